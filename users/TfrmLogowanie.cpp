/*
 * Runs the login window: a fixed 1024×768 frameless screen that first lists the stored profiles
 * and then, once one is signed in, offers the installed course languages. CreateControls builds
 * every widget once. PrepareLoginScreen reloads the user list and background, then ShowProfileList
 * or ShowLanguageChoice shows one set of widgets and hides the other, with state_ telling
 * paintEvent and UpdateScrollBar which mode is current. Mouse work on the list goes through
 * RowListMouse into HoverAt and ListaMouseUp, which lead to SignIn, EditProfile or DeleteProfile;
 * each asks for the password first and rebuilds the list only after a successful write. Choosing a
 * language emits languageChosen, hides the window and hands over to the main menu.
 */
#include "TfrmLogowanie.h"

#include "HintOr.h"
#include "LanguageChoice.h"
#include "ProfileDirectory.h"
#include "ProfileListLayout.h"
#include "ProfileRowPainter.h"
#include "ResultsStore.h"
#include "SafeFileWriter.h"
#include "TfrmInputPass.h"
#include "TfrmNewUser.h"

#include "app/BarButton.h"
#include "aids/TfrmPomoc.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"

#include "controls/ResourceLibrary.h"
#include "controls/RowListMouse.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdListBox.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>

#include <functional>
#include <stdexcept>

namespace {

// The dark card that holds the profile list, so that its white names read
// well on the light background.
constexpr QRect kCard{48, 86, 496, 662};
// The list sits at (72, 212) and is 400 wide, inside kCard; the scroll bar goes 8 px to its right,
// at x 480, and the bottom buttons at y 676 stay above the card's bottom edge at 86 + 662 = 748.
// kWelcomeX starts the right-hand column.
constexpr int kListX = 72;
constexpr int kListY = 212;
constexpr int kListWidth = 400;
constexpr int kBottomButtonY = 676;
constexpr int kWelcomeX = 604;
// Installed-language logos stack downwards from y 356, one every 92 px, and the courses label sits
// 34 px above the first, at y 322.
constexpr int kFirstLogoY = 356;
constexpr int kLogoStep = 92;

const QColor kNavy = QColor::fromRgb(0x06, 0x36, 0x63);
const QColor kPaleBlue = QColor::fromRgb(0xC4, 0xE2, 0xF6);

// A widget that leaves its painting to its owner.
class PaintedPanel : public QWidget {
public:
    using QWidget::QWidget;
    // May stay empty; the panel then paints nothing.
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (OnPaint)
            OnPaint(painter);
    }
};

// Builds the whole-window background: a light fill, the picture placed just below the bar
// (TEdBelka::Height), and the dark rounded card with a translucent shadow 4 px lower. A null
// picture leaves only the fill and the card. Rows and the scroll bar are painted against parts of
// this image, so it is made at the window's 1024×768 size.
QImage ComposeBackground(const QImage& picture)
{
    QImage background(1024, 768, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor::fromRgb(0xE6, 0xEF, 0xF8));
    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);
    if (!picture.isNull())
        p.drawImage(0, TEdBelka::Height, picture);
    QPainterPath card;
    card.addRoundedRect(QRectF(kCard), 14, 14);
    // The shadow is the card's own path shifted down and filled before the card, so only its lower
    // 4 px show.
    p.fillPath(card.translated(0, 4), QColor(0, 0, 0, 45));
    QLinearGradient fill(0, kCard.top(), 0, kCard.bottom());
    fill.setColorAt(0, QColor::fromRgb(0x0B, 0x4A, 0x84));
    fill.setColorAt(1, QColor::fromRgb(0x05, 0x2A, 0x52));
    p.fillPath(card, fill);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawPath(card);
    return background;
}

} // namespace

TfrmLogowanie::TfrmLogowanie(TUser& signedIn, TfrmNewUser& profileDialog, TfrmInputPass& passwordPrompt,
                             QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , signedIn_(signedIn)
    , profileDialog_(profileDialog)
    , passwordPrompt_(passwordPrompt)
    , rowPainter_(std::make_unique<ProfileRowPainter>(Resources()))
{
    // Object names are used for lookup: PrepareLoginScreen finds the help button by its name.
    setObjectName(QStringLiteral("frmLogowanie"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    CreateControls();
    SkinWindow(this);
    // Centres the window on the primary screen; with no screen it stays where Qt put it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmLogowanie::~TfrmLogowanie() = default;

// Makes a skinned white-caption button at (x, y); only its width is set, the height stays what the
// button took for its size `rozmiar`.
TEdResButton* TfrmLogowanie::AddButton(const QString& name, const QString& caption, int x, int y, int width,
                                       int rozmiar)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    button->setRozmiar(static_cast<TRozmiar>(rozmiar));
    button->setSkladowe(el3);
    button->move(x, y);
    button->resize(width, button->height());
    button->setCaption(caption);
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 17, true));
    button->setFontColor(Qt::white);
    return button;
}

void TfrmLogowanie::CreateControls()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));
    belka_->setPokazZalogowanie(false);

    auto* help = AddBarButton(this, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), 840, 105,
                              QStringLiteral("glyphHelp"));
    auto* minimise = AddBarButton(this, QStringLiteral("btnMinimalizuj"), QString(), 946, 34,
                                  QStringLiteral("glyphMinimize"));
    auto* quit = AddBarButton(this, QStringLiteral("btnZamknij"), QString(), 980, 34, QStringLiteral("glyphZamknij"));
    // The help button, F1 in keyPressEvent and the dialog all open the same help page.
    connect(help, &TEdResButton::clicked, this, [this] { OpenHelp(QStringLiteral("\\Pomoc\\log.html"), this); });
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(quit, &TEdResButton::clicked, this, [] { ConfirmExit(); });

    heading_ = new TAALabel(this);
    heading_->setObjectName(QStringLiteral("lblNaglowek"));
    heading_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 27, true));
    heading_->setFontColor(Qt::white);
    heading_->move(kListX, 110);
    heading_->setAutoSize(true);

    info_ = new TAALabel(this);
    info_->setObjectName(QStringLiteral("lblInformacja"));
    info_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 15));
    info_->setFontColor(kPaleBlue);
    info_->setGeometry(kListX, 150, 430, 40);
    info_->setWordWrap(true);

    // The greeting pair takes the same place as heading_ and info_; ShowProfileList and
    // ShowLanguageChoice swap the two pairs, so they are never shown together.
    greeting_ = new TAALabel(this);
    greeting_->setObjectName(QStringLiteral("lblPowitanie"));
    greeting_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 27, true));
    greeting_->setFontColor(Qt::white);
    greeting_->move(kListX, 110);
    greeting_->setAutoSize(true);
    greeting_->hide();
    greetingInfo_ = new TAALabel(this);
    greetingInfo_->setObjectName(QStringLiteral("lblPowitanieOpis"));
    greetingInfo_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 15));
    greetingInfo_->setFontColor(kPaleBlue);
    greetingInfo_->setGeometry(kListX, 150, 430, 40);
    greetingInfo_->setWordWrap(true);
    greetingInfo_->setCaption(QStringLiteral("Wybierz po prawej stronie język, którego chcesz się uczyć."));
    greetingInfo_->hide();

    lista_ = new TEdListBox(this);
    lista_->setObjectName(QStringLiteral("Lista"));
    lista_->setGeometry(kListX, kListY, kListWidth, 0);
    lista_->setItemHeight(ProfileListLayout::RowHeight);
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    lista_->setAutoFillBackground(false);
    lista_->viewport()->setAutoFillBackground(false);
    lista_->viewport()->setMouseTracking(true);
    lista_->viewport()->setToolTip(QStringLiteral(" "));
    // Rows are owner drawn; the range check skips any row the list asks for that Profiles() no
    // longer holds. The rect is also moved into window coordinates, adding the list's position and
    // the viewport's offset inside it, so the row painter can line it up with background_.
    lista_->OnDrawItem = [this](QPainter& painter, const QRect& rect, int row, bool selected) {
        if (row < 0 || row >= Profiles().List().Count())
            return;
        const QRect inWindow = rect.translated(lista_->geometry().topLeft() + lista_->viewport()->pos());
        rowPainter_->Paint(painter, rect, inWindow, background_, Profiles().List().At(row), selected);
    };
    // Keeps the custom bar in step when the list scrolls by itself, by wheel or keys. The
    // inequality check stops a loop with the changed handler below, which sets the list's top
    // index from the bar.
    connect(lista_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (sb_->isVisible() && sb_->Position() != top)
            sb_->setPosition(top);
    });

    sb_ = new TWOwnrScrllBar(this);
    sb_->setObjectName(QStringLiteral("SB"));
    sb_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    sb_->setCtrl3D(false);
    // The bar is as tall as VisibleRows rows of RowHeight, whatever the list's own height.
    sb_->setGeometry(kListX + kListWidth + 8, kListY, 21, ProfileListLayout::RowHeight * ProfileListLayout::VisibleRows);
    sb_->setMin(0);
    sb_->setMax(1);
    sb_->setPosition(0);
    sb_->setSmallChange(1);
    // RowListMouse reports hover, release and leaving for the list. Released gets a viewport
    // point, which is turned into a point relative to the row's own top-left before hit testing.
    auto* mouse = new RowListMouse(lista_, sb_);
    mouse->Hovered = [this](const QPoint& point) { HoverAt(point); };
    mouse->Released = [this](int row, const QPoint& point) {
        ListaMouseUp(row, point - lista_->visualRect(lista_->model()->index(row, 0)).topLeft());
    };
    // Leaving the list clears the shared hint text that HoverAt sets.
    mouse->Left = [] { App().HintWindowText.clear(); };
    sb_->setLargeChange(ProfileListLayout::VisibleRows);
    sb_->hide();
    connect(sb_, &TWOwnrScrllBar::changed, this, [this] { lista_->setTopIndex(sb_->Position()); });

    create_ = AddButton(QStringLiteral("btnStworzProfil"), QStringLiteral("Utwórz nowy profil użytkownika"), kListX,
                        kBottomButtonY, 340, roz50);
    connect(create_, &TEdResButton::clicked, this, &TfrmLogowanie::btnStworzProfilClick);

    // In language-choice mode this panel stands where the signed-in row was, drawn by the same row
    // painter from signedIn_.
    auto* panel = new PaintedPanel(this);
    panel->setObjectName(QStringLiteral("UserPoZalogowaniu"));
    panel->setGeometry(kListX, kListY, 320, 76);
    panel->OnPaint = [this, panel](QPainter& painter) { rowPainter_->PaintSignedIn(painter, signedIn_, panel->width()); };
    panel->hide();
    signedInPanel_ = panel;

    back_ = AddButton(QStringLiteral("btnWrocDoProfili"), QStringLiteral("Wróć do wyboru profilu"), kListX,
                      kBottomButtonY, 300, roz50);
    back_->hide();
    // Back returns to the profile list; signedIn_ keeps the last signed-in profile until another
    // SignIn.
    connect(back_, &TEdResButton::clicked, this, [this] {
        App().ScreenState = Screens::Login;
        ShowProfileList();
    });

    welcomeTitle_ = new TAALabel(this);
    welcomeTitle_->setObjectName(QStringLiteral("lblWitaj"));
    welcomeTitle_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 34, true));
    welcomeTitle_->setFontColor(kNavy);
    welcomeTitle_->move(kWelcomeX, 120);
    welcomeTitle_->setAutoSize(true);
    welcomeTitle_->setCaption(QStringLiteral("Kurs językowy"));
    welcomeText_ = new TAALabel(this);
    welcomeText_->setObjectName(QStringLiteral("lblWitajOpis"));
    welcomeText_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 17));
    welcomeText_->setFontColor(kNavy);
    welcomeText_->setGeometry(kWelcomeX, 172, 380, 60);
    welcomeText_->setWordWrap(true);
    welcomeText_->setAutoSize(true);
    welcomeText_->setCaption(QStringLiteral("Każdy uczeń ma własny profil, w którym program zapisuje jego wyniki. "
                                            "Wybierz swój profil albo utwórz nowy, a potem wybierz język, "
                                            "którego chcesz się uczyć."));
    coursesLabel_ = new TAALabel(this);
    coursesLabel_->setObjectName(QStringLiteral("lblKursy"));
    coursesLabel_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 17, true));
    coursesLabel_->setFontColor(kNavy);
    coursesLabel_->move(kWelcomeX, kFirstLogoY - 34);
    coursesLabel_->setAutoSize(true);
    coursesLabel_->setCaption(QStringLiteral("Zainstalowane kursy:"));

    languageLabel_ = new TAALabel(this);
    languageLabel_->setObjectName(QStringLiteral("lblWybierzJezyk"));
    languageLabel_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 22, true));
    languageLabel_->setFontColor(kNavy);
    languageLabel_->setGeometry(LanguageChoiceLayout::ButtonX, 190, 250, 60);
    languageLabel_->setWordWrap(true);
    languageLabel_->setAutoSize(true);
    languageLabel_->setCaption(QStringLiteral("Wybierz język,          którego chcesz się uczyć:"));
    languageLabel_->hide();
    // One button per course language, numbered from 1: button k is stored at index k-1 and carries
    // k as its tag, and LanguageButton reads it back the same way. All start hidden;
    // ShowLanguageChoice places and shows the ones the layout asks for.
    for (int language = 1; language <= kCourseLanguageCount; ++language) {
        auto* button = AddButton(QStringLiteral("btnJezyk%1").arg(language), CourseLanguageName(language),
                                 LanguageChoiceLayout::ButtonX, 0, 250, rozWyborJezyka);
        button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 21, true));
        button->setAlignment(taLeftJustify);
        button->setKorektaCaption(18);
        button->setTag(language);
        button->hide();
        connect(button, &TEdResButton::clicked, this, [this, language] { btnAngielskiClick(language); });
        languageButtons_[language - 1] = button;
    }
}

// Reloads the background and logos from the content folders on each PrepareLoginScreen; a missing
// file gives a null QImage, and paintEvent skips null logos. The bar gets a copy of the background
// under its own geometry, so its owner-drawn track matches what lies behind it; this needs sb_'s
// geometry, set in CreateControls.
void TfrmLogowanie::LoadBackground()
{
    background_ = ComposeBackground(QImage(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg.png"))));
    for (int language = 1; language <= kCourseLanguageCount; ++language)
        logos_[language - 1] = QImage(App().ContentPath(QStringLiteral("/Gfx/Loga"),
                                                        QStringLiteral("logo_%1.png").arg(language)));
    if (Resources().isLoaded())
        sb_->UseLibraryPictures(Resources());
    sb_->setIMG_BKG(background_.copy(sb_->geometry()));
}

void TfrmLogowanie::ShowLoginScreen(int mode)
{
    show();
    raise();
    activateWindow();
    PrepareLoginScreen(mode);
}

// Order matters: the users folder is set before LoadUserList, and RefreshList needs the fresh list
// and background before a mode is shown. Hint texts replace the fallback captions where a hint
// exists. Any mode other than LanguageChoiceMode shows the profile list.
void TfrmLogowanie::PrepareLoginScreen(int mode)
{
    Profiles().SetUsersFolder(App().ContentPath(QStringLiteral("/Users"), QString()));
    Profiles().LoadUserList();
    LoadBackground();
    RefreshList();
    create_->setCaption(HintOr(65, QStringLiteral("Utwórz nowy profil użytkownika")));
    if (auto* help = findChild<TEdResButton*>(QStringLiteral("btnPomoc")))
        help->setCaption(HintOr(27, QStringLiteral("Pomoc")));
    if (mode == LanguageChoiceMode)
        ShowLanguageChoice();
    else
        ShowProfileList();
}

// Rebuilds the items from Profiles() while keeping the scroll position: the old top index is read
// before clear() and, once the bar is updated, put back clamped to ScrollMax. For example, a top
// of 5 with ScrollMax now 3 after a deletion becomes 3. The list is resized for the count via
// ListHeight, and the heading and info switch to the empty-list wording when there is no profile.
void TfrmLogowanie::RefreshList()
{
    const UserList& users = Profiles().List();
    const int top = lista_->TopIndex();
    lista_->clear();
    for (int i = 0; i < users.Count(); ++i)
        lista_->addItem(users.At(i).Name);
    lista_->resize(kListWidth, ProfileListLayout::ListHeight(users.Count()));
    lista_->doItemsLayout();
    heading_->setCaption(users.IsEmpty() ? QStringLiteral("Brak profili użytkowników:")
                                         : QStringLiteral("Wybierz swój profil użytkownika:"));
    info_->setCaption(users.IsEmpty()
                          ? QStringLiteral("Utwórz swój profil przyciskiem na dole, a program zacznie zapisywać "
                                           "Twoje wyniki.")
                          : QStringLiteral("Kliknij swój profil, aby się zalogować. Ikony pod nazwą pozwalają "
                                           "zmienić albo usunąć profil."));
    UpdateScrollBar();
    if (sb_->isVisible())
        lista_->setTopIndex(std::min(top, ProfileListLayout::ScrollMax(users.Count())));
}

// The bar shows only in profile-list mode and when ScrollBarShown allows it for this count; its
// maximum and position are then clamped to ScrollMax. When hidden, the list goes back to its first
// row, so no rows stay scrolled out of reach.
void TfrmLogowanie::UpdateScrollBar()
{
    const int count = Profiles().List().Count();
    if (ProfileListLayout::ScrollBarShown(state_ == ProfileListMode, count)) {
        sb_->setMax(ProfileListLayout::ScrollMax(count));
        sb_->setPosition(std::min(sb_->Position(), ProfileListLayout::ScrollMax(count)));
        sb_->show();
    } else {
        sb_->hide();
        lista_->setTopIndex(0);
    }
}

// state_ is set first because UpdateScrollBar and paintEvent read it. sb_ is not among the widgets
// shown here; UpdateScrollBar decides. update() repaints the window, since the rule, empty slot
// and logos are painted only in this mode.
void TfrmLogowanie::ShowProfileList()
{
    state_ = ProfileListMode;
    signedInPanel_->hide();
    languageLabel_->hide();
    for (TEdResButton* button : languageButtons_)
        button->hide();
    back_->hide();
    greeting_->hide();
    greetingInfo_->hide();
    belka_->setPokazZalogowanie(false);
    for (QWidget* w : std::initializer_list<QWidget*>{heading_, info_, create_, lista_, welcomeTitle_, welcomeText_,
                                                      coursesLabel_})
        w->show();
    UpdateScrollBar();
    update();
}

// Hides the list-mode widgets, the bar included, and shows the signed-in panel. A PanelTop of 0
// means not yet placed: it is worked out from the signed-in row, the list's top index and the
// list's y, so the panel first appears where the row was, and is kept in signedIn_ for later
// returns.
void TfrmLogowanie::ShowLanguageChoice()
{
    state_ = LanguageChoiceMode;
    for (QWidget* w : std::initializer_list<QWidget*>{heading_, info_, create_, lista_, sb_, welcomeTitle_, welcomeText_,
                                                      coursesLabel_})
        w->hide();
    if (signedIn_.PanelTop == 0)
        signedIn_.PanelTop = ProfileListLayout::PanelTop(signedInRow_, lista_->TopIndex(), lista_->y());
    signedInPanel_->move(kListX, signedIn_.PanelTop);
    signedInPanel_->show();
    signedInPanel_->update();
    update();

    // The layout comes from the installed-language flags. When it names a single language, that
    // language is chosen at once and no buttons are shown; btnAngielskiClick then hides the
    // window.
    const LanguageChoiceLayout layout = LayOutLanguageChoice(App().InstalledLanguages);
    if (layout.EditionLanguage > 0)
        App().EditionLanguage = layout.EditionLanguage;
    if (layout.OnlyLanguage > 0) {
        btnAngielskiClick(layout.OnlyLanguage);
        return;
    }
    // Every button is released and hidden first, undoing the pressed look btnAngielskiClick
    // leaves. Only then are the layout's buttons moved, captioned and shown.
    for (TEdResButton* button : languageButtons_) {
        button->setDown(false);
        button->hide();
    }
    for (const LanguageChoiceLayout::Button& spec : layout.Buttons) {
        TEdResButton* button = LanguageButton(spec.Language);
        button->move(spec.X, spec.Y);
        button->setCaption(spec.Caption);
        button->show();
    }
    languageLabel_->show();
    back_->show();
    // The greeting is fitted to greetingInfo_'s width, so a long name ends in an ellipsis.
    greeting_->setCaption(GreetingFor(signedIn_.Name, QFontMetrics(greeting_->font()), greetingInfo_->width()));
    greeting_->show();
    greetingInfo_->show();

    belka_->ShowSignedIn(signedIn_.Gender, signedIn_.Avatar, signedIn_.Name);
}

// A profile whose HasPassword is anything other than 1 passes without a prompt. Cancelling the
// prompt gives false with no message; a wrong password shows a message and gives false. The typed
// text must equal the stored password exactly.
bool TfrmLogowanie::PasswordCheck(const TUser& user)
{
    if (user.HasPassword != 1)
        return true;
    QString text;
    if (!passwordPrompt_.AskPassword(text))
        return false;
    if (text != user.Password) {
        ShowMsgBox(HintOr(75, QStringLiteral("Nieprawidłowe hasło.")), HintOr(59, QStringLiteral("Informacja")),
                   TfrmMsgBox::Information);
        return false;
    }
    return true;
}

// Only FileWriteError is caught and turned into an error box naming `what`; any other exception
// leaves this method.
bool TfrmLogowanie::WriteOrSay(const QString& what, const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const FileWriteError& error) {
        ShowErrorBox(WriteFailureMessage(error, what), QStringLiteral("Błąd"));
        return false;
    }
}

// An out-of-range index, such as -1 from IndexOfId, does nothing. signedIn_ refers to the caller's
// TUser, so the copy made here is seen outside this window. PanelTop is reset so
// ShowLanguageChoice places the panel again at this row.
void TfrmLogowanie::SignIn(int index)
{
    if (index < 0 || index >= Profiles().List().Count())
        return;
    const TUser user = Profiles().List().At(index);
    if (!PasswordCheck(user))
        return;
    signedIn_ = user;
    signedIn_.PanelTop = 0;
    signedInRow_ = index;
    App().ScreenState = Screens::LanguageChoice;
    ShowLanguageChoice();
}

// Works on a copy of the row. The list is rewritten and refreshed only if the password, the dialog
// and the write all succeed, so a cancel or a failed write leaves the list on screen unchanged.
void TfrmLogowanie::EditProfile(int index)
{
    if (index < 0 || index >= Profiles().List().Count())
        return;
    TUser record = Profiles().List().At(index);
    if (!PasswordCheck(record))
        return;
    if (!profileDialog_.RunProfileDialog(record, true, Profiles().List()))
        return;
    if (WriteOrSay(QStringLiteral("zmian w profilu"), [&] { Profiles().ModifyProfile(index, record); }))
        RefreshList();
}

// The password is asked before the confirmation, and the list refreshes only after the write
// succeeds.
void TfrmLogowanie::DeleteProfile(int index)
{
    if (index < 0 || index >= Profiles().List().Count())
        return;
    const TUser user = Profiles().List().At(index);
    if (!PasswordCheck(user))
        return;
    if (!ShowMsgBox(HintOr(76, QStringLiteral("Czy na pewno usunąć ten profil?")),
                    HintOr(33, QStringLiteral("Usuwanie profilu")), TfrmMsgBox::Question))
        return;
    if (WriteOrSay(QStringLiteral("listy profili"), [&] { Profiles().DeleteProfile(index); }))
        RefreshList();
}

// A new profile starts as gender K and avatar 0; RunProfileDialog in create mode sets its own
// avatar defaults. After a successful write the new profile is found by Id and signed in at once,
// which asks for its password if one was set. profileCreated is emitted after SignIn, so when the
// layout has a single language, languageChosen is emitted and the window hidden first.
void TfrmLogowanie::btnStworzProfilClick()
{
    TUser entered;
    entered.Gender = QStringLiteral("K");
    entered.Avatar = 0;
    if (!profileDialog_.RunProfileDialog(entered, false, Profiles().List()))
        return;
    TUser profile;
    if (!WriteOrSay(QStringLiteral("nowego profilu"), [&] { profile = Profiles().CreateProfile(entered); }))
        return;
    RefreshList();
    SignIn(Profiles().List().IndexOfId(profile.Id));
    emit profileCreated(profile);
}

// CourseLanguage is set, the course tree reset and the last lesson cleared before languageChosen
// is emitted, whose handlers load the course. The wait cursor covers the emit, since same-thread
// handlers run before it returns. LanguageButton uses std::array::at, so a language outside the
// array's range throws std::out_of_range.
void TfrmLogowanie::btnAngielskiClick(int language)
{
    LanguageButton(language)->setDown(true);
    Course().NewTree();
    Results().ResetLastLesson();
    App().CourseLanguage = language;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit languageChosen(language);
    QApplication::restoreOverrideCursor();
    hide();
    App().ScreenState = Screens::MainMenu;
    ShowCurrentScreen();
}

// inRow is relative to the row's top-left; HitTest sorts it into the modify icon, the delete icon
// or the rest of the row.
void TfrmLogowanie::ListaMouseUp(int row, QPoint inRow)
{
    switch (ProfileListLayout::HitTest(inRow)) {
    case ProfileListLayout::RowSpot::Modify:
        EditProfile(row);
        break;
    case ProfileListLayout::RowSpot::Delete:
        DeleteProfile(row);
        break;
    case ProfileListLayout::RowSpot::Row:
        SignIn(row);
        break;
    }
}

// Makes the current row follow the mouse, with -1 over no row clearing it. Sets the shared hint to
// the name of the icon under the mouse, or to empty text, and shows a hand cursor over any row.
void TfrmLogowanie::HoverAt(QPoint viewportPos)
{
    const QModelIndex index = lista_->indexAt(viewportPos);
    const int row = index.isValid() ? index.row() : -1;
    if (lista_->currentRow() != row)
        lista_->setCurrentRow(row);
    QString hint;
    if (row >= 0) {
        const QRect rowRect = lista_->visualRect(index);
        switch (ProfileListLayout::HitTest(viewportPos - rowRect.topLeft())) {
        case ProfileListLayout::RowSpot::Modify: hint = QStringLiteral("Modyfikuj"); break;
        case ProfileListLayout::RowSpot::Delete: hint = QStringLiteral("Usuń"); break;
        case ProfileListLayout::RowSpot::Row: break;
        }
    }
    App().HintWindowText = hint;
    lista_->viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The background is always drawn. Only profile-list mode adds the rule under the heading, a dashed
// placeholder where the first row goes when there is no profile, and the logos.
void TfrmLogowanie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, background_);
    if (state_ != ProfileListMode)
        return;
    // A thin rule between the heading and the list; with no profile yet, the
    // place where they will appear.
    p.fillRect(QRect(kListX, kListY - 14, 426, 1), QColor(255, 255, 255, 60));
    if (Profiles().List().IsEmpty()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 90), 1.5, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 12));
        const QRectF slot(kListX + 0.5, kListY + 0.5, kListWidth - 1, ProfileListLayout::RowHeight - 1);
        p.drawRoundedRect(slot, 10, 10);
        p.setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 16));
        p.setPen(QColor(255, 255, 255, 150));
        p.drawText(slot, Qt::AlignCenter, QStringLiteral("Tu pojawią się profile uczniów"));
    }
    // InstalledLanguages holds one flag per language, character k-1 for language k. Only '1'
    // counts; a string shorter than the language number, or a missing logo, skips that language
    // without leaving a gap. For example, "101" with both logos present puts logo 1 at y 356 and
    // logo 3 at y 448.
    int y = kFirstLogoY;
    const QString installed = App().InstalledLanguages;
    for (int language = 1; language <= kCourseLanguageCount; ++language) {
        if (language > installed.size() || installed.at(language - 1) != u'1' || logos_[language - 1].isNull())
            continue;
        p.drawImage(kWelcomeX, y, logos_[language - 1]);
        y += kLogoStep;
    }
}

void TfrmLogowanie::WywolajWyjatek()
{
    // Reached by Alt+F8 in keyPressEvent; the exception leaves the key handler.
    throw std::runtime_error("Bu!");
}

// F1 opens help, Alt+F4 goes through ConfirmExit and Alt+F8 throws; these keys are accepted here,
// and every other key goes to QWidget.
void TfrmLogowanie::keyPressEvent(QKeyEvent* event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_F1) {
        OpenHelp(QStringLiteral("\\Pomoc\\log.html"), this);
    } else if (alt && event->key() == Qt::Key_F4) {
        ConfirmExit();
    } else if (alt && event->key() == Qt::Key_F8) {
        WywolajWyjatek();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// room is the width left after the fixed text. For example, width 430 with "Cześć, !" taking 60 px
// leaves 370 px for the name; a wider name is cut at the right with an ellipsis.
QString TfrmLogowanie::GreetingFor(const QString& name, const QFontMetrics& metrics, int width)
{
    const QString before = QStringLiteral("Cześć, ");
    const QString after = QStringLiteral("!");
    const int room = width - metrics.horizontalAdvance(before + after);
    return before + metrics.elidedText(name, Qt::ElideRight, room) + after;
}

// When RouteWindowSystemClose handles the close, QWidget's default handling is skipped.
void TfrmLogowanie::closeEvent(QCloseEvent* event)
{
    if (RouteWindowSystemClose(event))
        return;
    QWidget::closeEvent(event);
}
