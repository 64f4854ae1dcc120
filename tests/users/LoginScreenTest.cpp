/*
 * Drives the login screen TfrmLogowanie inside WindowFixture. The fixture's signedIn, TfrmNewUser
 * dialog and TfrmInputPass prompt are shared with the screen. Modal windows are answered by
 * WhenModal callbacks, which receive the modal widget and are set up before the call that opens
 * the window, and message boxes by AnswerMessage, with their texts compared through Messages and
 * Titles. Tests follow profile creation, deletion and sign-in through to the stored ids and files,
 * the language buttons and hand-over to the main menu, list scrolling, and the profile dialog's
 * avatar, captions and validation.
 */
#include "WindowTestSupport.h"

#include "users/AvatarColourSlider.h"
#include "users/ProfileDirectory.h"
#include "users/ProfileListLayout.h"
#include "users/ProfileRowPainter.h"
#include "users/SafeFileWriter.h"
#include "users/TfrmInputPass.h"
#include "users/TfrmLogowanie.h"
#include "users/TfrmNewUser.h"
#include "users/UserFiles.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "controls/TAALabel.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdBelka.h"
#include "controls/TEdListBox.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>

namespace {

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
}

class LoginScreen : public WindowFixture {
protected:
    // A counting MainMenu handler lets tests see when the screen hands over to the main menu.
    void SetUp() override
    {
        WindowFixture::SetUp();
        menuShown = 0;
        Screens::Register(Screens::MainMenu, [this] { ++menuShown; });
        // The screen writes the chosen profile into signedIn and opens the fixture's dialog and
        // prompt. This is why tests can answer those windows through WhenModal and then read
        // signedIn.
        login = std::make_unique<TfrmLogowanie>(signedIn, dialog, prompt);
        login->ShowLoginScreen(TfrmLogowanie::ProfileListMode);
    }
    void TearDown() override
    {
        // The handler captures this, so it is cleared before the fixture goes away, and a later
        // screen change cannot reach a destroyed fixture.
        Screens::Register(Screens::MainMenu, {});
        WindowFixture::TearDown();
    }

    // Fills the profile dialog when it comes up and confirms it.
    void FillProfileDialog(const QString& name, const QString& password = {}, bool man = false)
    {
        // Captures by value because the callback runs later, inside the dialog's modal loop, after
        // this function has returned.
        WhenModal([this, name, password, man](QWidget* modal) {
            ASSERT_EQ(modal, &dialog);
            dialog.eLogin()->setText(name);
            if (man)
                dialog.rbMezczyzna()->Click();
            if (!password.isEmpty()) {
                // Ticks the password box first, then types the same text in both fields so that
                // they match.
                dialog.chHaslo()->Click();
                dialog.eHaslo()->setText(password);
                dialog.ePowtorz()->setText(password);
            }
            Click(dialog.btnOK());
        });
    }

    void TypePassword(const QString& text)
    {
        WhenModal([this, text](QWidget* modal) {
            ASSERT_EQ(modal, &prompt);
            prompt.Edit()->setText(text);
            Click(prompt.btnOK());
        });
    }

    void CreateProfile(const QString& name, const QString& password = {})
    {
        // The dialog's answer is set up before the button that opens it is pressed.
        FillProfileDialog(name, password);
        if (!password.isEmpty())
            QTimer::singleShot(0, [this, password] { TypePassword(password); });
        login->btnStworzProfilClick();
    }

    void BackToProfiles() { Click(login->btnWroc()); }

    std::vector<std::uint32_t> Ids() const
    {
        // Ids in list order, which is also the order of the rows.
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < Profiles().List().Count(); ++i)
            ids.push_back(Profiles().List().At(i).Id);
        return ids;
    }

    TUser signedIn;
    TfrmNewUser dialog;
    TfrmInputPass prompt;
    std::unique_ptr<TfrmLogowanie> login;
    int menuShown = 0;
};

TEST_F(LoginScreen, CreatingAProfileSignsInAsItAndOffersTheInstalledLanguages)
{
    EXPECT_EQ(login->Heading()->Caption(), QStringLiteral("Brak profili użytkowników:"));
    CreateProfile(QStringLiteral("Ania"));

    EXPECT_EQ(signedIn.Id, 1u);
    EXPECT_EQ(signedIn.Name, QStringLiteral("Ania"));
    EXPECT_EQ(signedIn.Gender, QStringLiteral("K"));
    EXPECT_EQ(signedIn.Avatar, 11);
    EXPECT_EQ(login->State(), TfrmLogowanie::LanguageChoiceMode);
    EXPECT_EQ(App().ScreenState, Screens::LanguageChoice);
    // The fresh results file: 2 bytes of byte order mark and 46 UTF-16 characters, 94 bytes in
    // all, as ProfilesTest spells out.
    EXPECT_EQ(QFileInfo(UsersPath(QStringLiteral("1_stat1.xml"))).size(), 94);

    EXPECT_TRUE(login->LanguageButton(1)->isVisible());
    // Buttons stack 75 pixels apart at the same x: 272, then 347.
    EXPECT_EQ(login->LanguageButton(1)->pos(), QPoint(743, 272));
    EXPECT_TRUE(login->LanguageButton(2)->isVisible());
    EXPECT_EQ(login->LanguageButton(2)->pos(), QPoint(743, 347));
    EXPECT_FALSE(login->LanguageButton(3)->isVisible());
    EXPECT_EQ(App().EditionLanguage, 2);

    EXPECT_FALSE(login->Lista()->isVisible());
    EXPECT_FALSE(login->SB()->isVisible());
    EXPECT_TRUE(login->UserPoZalogowaniu()->isVisible());
    // Ania is the first row, so the signed-in panel stands exactly where the list begins.
    EXPECT_EQ(login->UserPoZalogowaniu()->y(), login->Lista()->y());
    EXPECT_EQ(login->Belka()->Zalogowany(), QStringLiteral("Ania"));
    EXPECT_TRUE(login->Belka()->PokazZalogowanie());

    BackToProfiles();
    EXPECT_EQ(login->State(), TfrmLogowanie::ProfileListMode);
    EXPECT_EQ(login->Heading()->Caption(), QStringLiteral("Wybierz swój profil użytkownika:"));
    EXPECT_TRUE(login->Lista()->isVisible());
}

TEST_F(LoginScreen, AfterADeletionTheNewProfileGetsTheNextNumberAndIsSignedIn)
{
    for (const char* name : {"Ania", "Bartek", "Celina"}) {
        CreateProfile(QString::fromUtf8(name));
        BackToProfiles();
    }
    // Answered yes before DeleteProfile opens the confirmation. Its text is HintText(76), and
    // Messages records it.
    AnswerMessage(true);
    // 1 is a row index: Bartek, whose id is 2, hence the check on 2_stat1.xml.
    login->DeleteProfile(1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], HintText(76));
    EXPECT_EQ(Titles[0], HintText(33));
    EXPECT_FALSE(QFile::exists(UsersPath(QStringLiteral("2_stat1.xml"))));

    CreateProfile(QStringLiteral("Dorota"));
    // Dorota gets 4, not the freed 2, because numbers go on from the last profile.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 3, 4}));
    EXPECT_EQ(signedIn.Id, 4u);
    EXPECT_EQ(signedIn.Name, QStringLiteral("Dorota"));
    // Its row was the third one, so the panel stands where that row was.
    EXPECT_EQ(login->UserPoZalogowaniu()->y(), login->Lista()->y() + 2 * ProfileListLayout::RowHeight);
}

TEST_F(LoginScreen, DeletingNeedsATakAndThePassword)
{
    CreateProfile(QStringLiteral("Ola"), QStringLiteral("kot"));
    BackToProfiles();
    // Wrong password: the message, nothing deleted.
    TypePassword(QStringLiteral("pies"));
    // Deferred like the password prompt in CreateProfile, so the message answer is set up only
    // after the prompt's answer. This matches the order in which the two windows appear.
    QTimer::singleShot(0, [this] { AnswerMessage(); });
    login->DeleteProfile(0);
    // Right password but "Nie".
    TypePassword(QStringLiteral("kot"));
    QTimer::singleShot(0, [this] { AnswerMessage(false); });
    login->DeleteProfile(0);
    // HintText(75) is the wrong-password message and HintText(76) the deletion question. The
    // second attempt reached the question only because the password was right.
    EXPECT_EQ(Messages, (QStringList{HintText(75), HintText(76)}));
    // After both attempts, profile 1 and its files remain.
    EXPECT_EQ(Ids(), std::vector<std::uint32_t>{1});
    EXPECT_TRUE(QFile::exists(UsersPath(QStringLiteral("1_config.xml"))));
}

TEST_F(LoginScreen, AWrongPasswordShowsTheMessageAndSignsNobodyIn)
{
    CreateProfile(QStringLiteral("Ola"), QStringLiteral("kot"));
    ASSERT_EQ(signedIn.Name, QStringLiteral("Ola"));
    BackToProfiles();
    // Cleared, so that only a later successful sign-in can set it again.
    signedIn = TUser{};

    // Differs from "kot" only in letter case and is refused, so the check is case sensitive.
    TypePassword(QStringLiteral("Kot"));
    QTimer::singleShot(0, [this] { AnswerMessage(); });
    login->SignIn(0);
    EXPECT_EQ(Messages, QStringList{HintText(75)});
    EXPECT_EQ(Titles, QStringList{HintText(59)});
    EXPECT_EQ(login->State(), TfrmLogowanie::ProfileListMode);
    EXPECT_EQ(signedIn.Id, 0u);

    // A cancelled prompt says nothing.
    WhenModal([this](QWidget*) { Click(prompt.btnAnuluj()); });
    login->SignIn(0);
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(login->State(), TfrmLogowanie::ProfileListMode);

    // Spaces around the password do not count.
    TypePassword(QStringLiteral(" kot  "));
    login->SignIn(0);
    EXPECT_EQ(login->State(), TfrmLogowanie::LanguageChoiceMode);
    EXPECT_EQ(signedIn.Name, QStringLiteral("Ola"));
}

TEST_F(LoginScreen, AWideNameStaysInsideTheGreetingAndTheSignedInPanel)
{
    // Fifteen wide letters: the most the name field accepts, as the dialog test's maxLength check
    // shows.
    const QString wide = QStringLiteral("WWWWWWWWWWWWWWW");
    CreateProfile(wide);
    ASSERT_EQ(login->State(), TfrmLogowanie::LanguageChoiceMode);
    ASSERT_EQ(signedIn.Name, wide) << "the profile keeps the whole name";

    auto* greeting = login->findChild<TAALabel*>(QStringLiteral("lblPowitanie"));
    auto* description = login->findChild<TAALabel*>(QStringLiteral("lblPowitanieOpis"));
    ASSERT_NE(greeting, nullptr);
    ASSERT_NE(description, nullptr);
    // The name is cut so that an ellipsis comes just before the closing "!".
    EXPECT_TRUE(greeting->Caption().endsWith(QStringLiteral("\u2026!"))) << greeting->Caption().toStdString();
    // The cut greeting fits the description label's width.
    EXPECT_LE(QFontMetrics(greeting->font()).horizontalAdvance(greeting->Caption()), description->width());
    // A short name passes through whole.
    EXPECT_EQ(TfrmLogowanie::GreetingFor(QStringLiteral("Ola"), QFontMetrics(greeting->font()), description->width()),
              QStringLiteral("Cześć, Ola!"));

    // The signed-in panel's name, painted alone: none of it reaches the panel's right edge.
    QWidget* panel = login->findChild<QWidget*>(QStringLiteral("UserPoZalogowaniu"));
    ASSERT_NE(panel, nullptr);
    QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
    // A transparent canvas means any pixel with alpha above zero was painted by the name.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        ProfileRowPainter(Resources()).PaintSignedIn(painter, signedIn, panel->width());
    }
    int drawn = 0;
    int atTheEdge = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++drawn;
                // Counts painted pixels in the last 8 columns, the band that must stay empty.
                atTheEdge += x >= image.width() - 8;
            }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(atTheEdge, 0);
}

TEST_F(LoginScreen, ANameTakenInAnotherLetterCaseKeepsTheDialogOpen)
{
    CreateProfile(QStringLiteral("Ania"));
    BackToProfiles();
    bool stillOpen = false;
    // Inside one modal run: the message answer is set up before OK is clicked, the dialog's
    // visibility is read, then Cancel ends the run so btnStworzProfilClick can return.
    WhenModal([this, &stillOpen](QWidget*) {
        dialog.eLogin()->setText(QStringLiteral("ANIA"));
        AnswerMessage();
        Click(dialog.btnOK());
        stillOpen = dialog.isVisible();
        Click(dialog.btnAnuluj());
    });
    login->btnStworzProfilClick();
    EXPECT_TRUE(stillOpen);
    // "ANIA" counts as taken by "Ania": HintText(60) is shown and no profile is added.
    EXPECT_EQ(Messages, QStringList{HintText(60)});
    EXPECT_EQ(Profiles().List().Count(), 1);
}

TEST_F(LoginScreen, TheModifyIconChangesTheProfileInPlace)
{
    CreateProfile(QStringLiteral("Ania"));
    BackToProfiles();
    WhenModal([this](QWidget*) {
        EXPECT_EQ(dialog.eLogin()->text(), QStringLiteral("Ania"));
        // The surrounding spaces test that the stored name is trimmed to "Anna".
        dialog.eLogin()->setText(QStringLiteral("  Anna "));
        dialog.rbMezczyzna()->Click();
        dialog.Slider()->setValue(3);
        Click(dialog.btnNastepny());
        Click(dialog.btnOK());
    });
    // A release at (90, 60) on row 0 lands on the modify icon and opens the dialog in modify mode.
    login->ListaMouseUp(0, QPoint(90, 60));
    const TUser stored = Profiles().List().At(0);
    // The id stays 1: modifying changes the profile in place.
    EXPECT_EQ(stored.Id, 1u);
    EXPECT_EQ(stored.Name, QStringLiteral("Anna"));
    EXPECT_EQ(stored.Gender, QStringLiteral("M"));
    EXPECT_EQ(stored.Avatar, 24);
    EXPECT_EQ(login->State(), TfrmLogowanie::ProfileListMode);
}

TEST_F(LoginScreen, OneInstalledLanguageIsChosenWithoutButtons)
{
    // One character per language, 1 to 5. Only position 2 is set, so language 2 is the only one
    // installed and is chosen without any button.
    App().InstalledLanguages = QStringLiteral("01000");
    QSignalSpy chosen(login.get(), &TfrmLogowanie::languageChosen);
    CreateProfile(QStringLiteral("Ania"));
    ASSERT_EQ(chosen.count(), 1);
    // The signal's first argument is the language number chosen.
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    EXPECT_EQ(App().CourseLanguage, 2);
    EXPECT_EQ(App().EditionLanguage, 2);
    for (int language = 1; language <= 5; ++language)
        EXPECT_FALSE(login->LanguageButton(language)->isVisible());
    // With the choice made, the login screen hides and the main menu handler runs once.
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(App().ScreenState, Screens::MainMenu);
    EXPECT_EQ(menuShown, 1);
}

TEST_F(LoginScreen, ThreeLanguagesGiveThreeButtonsAndAChoiceStartsTheCourse)
{
    // Positions 1, 3 and 5 are set, so three buttons appear.
    App().InstalledLanguages = QStringLiteral("10101");
    CreateProfile(QStringLiteral("Ania"));
    std::vector<int> ys;
    for (int language : {1, 3, 5}) {
        ASSERT_TRUE(login->LanguageButton(language)->isVisible());
        ys.push_back(login->LanguageButton(language)->y());
    }
    // The same 75-pixel step as with two languages: 272, 347, 422.
    EXPECT_EQ(ys, (std::vector<int>{272, 347, 422}));
    EXPECT_EQ(login->LanguageButton(3)->Caption(), QStringLiteral("Włoski"));

    QSignalSpy chosen(login.get(), &TfrmLogowanie::languageChosen);
    QTest::mouseClick(login->LanguageButton(3), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 3);
    EXPECT_EQ(App().CourseLanguage, 3);
    // The course language follows the button. The edition language is a separate value that the
    // test fixes at 5.
    EXPECT_EQ(App().EditionLanguage, 5);
    // The chosen button stays pressed.
    EXPECT_TRUE(login->LanguageButton(3)->Down());
    EXPECT_EQ(menuShown, 1);
}

TEST_F(LoginScreen, MoreThanFiveProfilesScrollAndTheWheelMovesOneRow)
{
    UserList list;
    for (int i = 1; i <= 7; ++i) {
        TUser user;
        user.Id = i;
        user.Name = QStringLiteral("Uczeń %1").arg(i);
        list.Append(user);
    }
    // Written straight to usr.txt. PrepareLoginScreen reads the list again, and the rows come from
    // disk.
    list.Save(UsersPath(QStringLiteral("usr.txt")), DefaultFileWriter());
    login->PrepareLoginScreen(TfrmLogowanie::ProfileListMode);
    EXPECT_EQ(login->Lista()->count(), 7);
    // 375 pixels hold five rows. Seven profiles therefore scroll, and the scroll bar's maximum is
    // 7 - 5 = 2.
    EXPECT_EQ(login->Lista()->height(), 375);
    ASSERT_TRUE(login->SB()->isVisible());
    EXPECT_EQ(login->SB()->Max(), 2);

    // One wheel notch (-120) downwards.
    QWheelEvent down(QPointF(50, 50), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(login->Lista()->viewport(), &down);
    // The list and the scroll bar move together, by one row.
    EXPECT_EQ(login->Lista()->TopIndex(), 1);
    EXPECT_EQ(login->SB()->Position(), 1);

    // Signing in from the scrolled list puts the panel where the row was.
    login->SignIn(2);
    // Row 2 with row 1 at the top is the second visible row, so the panel sits one RowHeight below
    // the list's top.
    EXPECT_EQ(login->UserPoZalogowaniu()->y(), login->Lista()->y() + ProfileListLayout::RowHeight);
    EXPECT_FALSE(login->SB()->isVisible());
}

TEST(ProfileDialog, TheAvatarFollowsGenderSetAndColour)
{
    TfrmNewUser dialog;
    UserList users;
    struct Case {
        const char* Name;
        TUser Record;
        QString Picture;
        int Set;
        int Colour;
    };
    // TUser is given as id, name, gender, avatar. The picture name joins "C", the gender and the
    // avatar number, as in CK16 for K and 16. A new profile with avatar 0 shows CK11.
    const Case cases[] = {
        {"new profile", TUser{0, {}, QStringLiteral("K"), 0}, QStringLiteral("CK11"), 10, 0},
        {"first set, last colour", TUser{3, QStringLiteral("Ola"), QStringLiteral("K"), 16}, QStringLiteral("CK16"), 10, 5},
        {"second set", TUser{4, QStringLiteral("Jan"), QStringLiteral("M"), 23}, QStringLiteral("CM23"), 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TUser record = c.Record;
        QString picture;
        int set = 0;
        int colour = -1;
        WhenModal([&](QWidget*) {
            picture = dialog.AvatarPictureName();
            set = dialog.AvatarSet();
            colour = dialog.ColourIndex();
            // Rejecting ends the modal run, so RunProfileDialog returns and the next case can
            // start.
            dialog.reject();
        });
        // A nonzero id opens the dialog in modify mode.
        dialog.RunProfileDialog(record, c.Record.Id != 0, users);
        EXPECT_EQ(picture, c.Picture);
        EXPECT_EQ(set, c.Set);
        EXPECT_EQ(colour, c.Colour);
    }
}

TEST(ProfileDialog, CaptionAndConfirmButtonFollowCreatingOrModifying)
{
    TfrmNewUser dialog;
    UserList users;
    struct Case {
        bool Modify;
        QString Caption;
        QString Confirm;
    };
    const Case cases[] = {
        {false, QStringLiteral("Nowy profil użytkownika"), QStringLiteral("Utwórz profil")},
        {true, QStringLiteral("Zmiana profilu użytkownika"), QStringLiteral("Zapisz zmiany")},
        {false, QStringLiteral("Nowy profil użytkownika"), QStringLiteral("Utwórz profil")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Modify ? "modifying" : "creating");
        TUser record{c.Modify ? 3u : 0u, QStringLiteral("Ola"), QStringLiteral("K"), 11};
        QString caption;
        QString confirm;
        WhenModal([&](QWidget*) {
            caption = dialog.Frame()->Caption();
            confirm = dialog.btnOK()->Caption();
            dialog.reject();
        });
        dialog.RunProfileDialog(record, c.Modify, users);
        EXPECT_EQ(caption, c.Caption);
        EXPECT_EQ(confirm, c.Confirm);
    }
}

TEST(ProfileDialog, ConfirmNeedsANameAndReturnsTheStoredForm)
{
    TfrmNewUser dialog;
    UserList users;
    TUser record;
    record.Gender = QStringLiteral("K");
    bool enabledEmpty = true;
    bool enabledBlank = true;
    bool enabledNamed = false;
    WhenModal([&](QWidget*) {
        // OK is checked three times within one run: with an empty name, with spaces only, and with
        // a real name.
        enabledEmpty = dialog.btnOK()->isEnabled();
        dialog.eLogin()->setText(QStringLiteral("   "));
        enabledBlank = dialog.btnOK()->isEnabled();
        dialog.eLogin()->setText(QStringLiteral(" Kasia "));
        enabledNamed = dialog.btnOK()->isEnabled();
        Click(dialog.btnNastepny());
        dialog.Slider()->setValue(4);
        dialog.chHaslo()->Click();
        // Spaces around the first password field still match "abc" in the second field, and "abc"
        // is stored.
        dialog.eHaslo()->setText(QStringLiteral(" abc "));
        dialog.ePowtorz()->setText(QStringLiteral("abc"));
        // Return in the name field confirms the dialog, as OK does.
        QTest::keyClick(dialog.eLogin(), Qt::Key_Return);
    });
    ASSERT_TRUE(dialog.RunProfileDialog(record, false, users));
    EXPECT_FALSE(enabledEmpty);
    EXPECT_FALSE(enabledBlank);
    EXPECT_TRUE(enabledNamed);
    // The name is stored trimmed.
    EXPECT_EQ(record.Name, QStringLiteral("Kasia"));
    EXPECT_EQ(record.Avatar, 25);
    EXPECT_EQ(record.HasPassword, 1);
    EXPECT_EQ(record.Password, QStringLiteral("abc"));
    EXPECT_EQ(dialog.eLogin()->maxLength(), 15);
}

} // namespace
