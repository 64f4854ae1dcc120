/*
 * Tests the shared exercise screen machinery through CountingScreen, a minimal subclass whose
 * document body gives its own right and wrong counts, so the check score, the check and again
 * cycle of btnSpr, the file error messages and the media buttons can be asserted without a real
 * exercise type. Each test writes Dane1/cw.xml into the program folder that SetUp makes current,
 * opens a new CountingScreen on it with OpenExerciseScreen and closes it afterwards. The base
 * class drives the subclass through its overrides: LoadExercise on each read of the file,
 * EvaluateAnswers on a check and ReleaseExercise before a reread, and the counters record those
 * calls.
 */
#include "../course/CourseFixture.h"

#include "exercises/TExerciseScreen.h"
#include "exercises/ExerciseDocument.h"
#include "exercises/MediaButtonSetup.h"

#include "app/Screens.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"

#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// A screen whose body says how many items the learner got right and wrong.
class CountingScreen : public TExerciseScreen {
public:
    CountingScreen() : TExerciseScreen(QStringLiteral("frmTest"), Traits{.MissingFileCode = 4}) {}
    // Loads counts LoadExercise calls and Releases counts ReleaseExercise calls, so a test can
    // tell whether "again" reread the file and released the previous load first.
    int Loads = 0;
    int Releases = 0;
    QString Text;

protected:
    void LoadExercise(const ExerciseDocument& document) override
    {
        ++Loads;
        // Reads the text and both counts from the body's <tresc>, <dobrze> and <zle> children,
        // which Exercise fills in.
        Text = document.Body().ChildText(QStringLiteral("tresc"));
        correct_ = document.Body().ChildInt(QStringLiteral("dobrze"));
        wrong_ = document.Body().ChildInt(QStringLiteral("zle"));
        // Instruction 0 is the <polecenie id="0"> element. Its "Wpisz~słowa" shows as
        // "Wpisz\n\rsłowa", so the tilde becomes a line break.
        SetInstruction(document.Instruction(0));
        SetUpMediaButtons(document.Header().Multimedia);
    }
    void StartExercise() override {}
    // The score comes straight from the counts read at load time, so each case chooses its score
    // by choosing the numbers it writes.
    void EvaluateAnswers(int& correct, int& wrong) override
    {
        correct = correct_;
        wrong = wrong_;
    }
    void ReleaseExercise() override { ++Releases; }

private:
    int correct_ = 0;
    int wrong_ = 0;
};

// QString::arg fills the lowest-numbered marker left, not the first one in the text. .arg(correct)
// and .arg(wrong) take %1 and %2, then .arg(text, multimedia) puts text into %3 and multimedia
// into %4, even though %4 comes first in the string.
QByteArray Exercise(int correct, int wrong, const QString& text = QStringLiteral("pierwszy"),
                    const QString& multimedia = {})
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><typ_cw>4</typ_cw>"
                          "<multimedia>%4</multimedia></config><body><polecenie id=\"0\">Wpisz~słowa</polecenie>"
                          "<tresc>%3</tresc><dobrze>%1</dobrze><zle>%2</zle></body></cwiczenie>")
        .arg(correct)
        .arg(wrong)
        .arg(text, multimedia)
        .toUtf8();
}

class ScreenFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
    }
    QString Path() const { return folder.Path() + QStringLiteral("/Dane1/cw.xml"); }
    ProgramFolder folder;
};

TEST_F(ScreenFramework, CheckCycleScoresRoundingHalvesToEvenAndAgainRereadsTheFile)
{
    struct Case {
        int Correct, Wrong, Score;
        bool CorrectionShown;
    };
    // Rounding half to even: 1 of 8 is 12.5, giving 12, and 3 of 8 is 37.5, giving 38. With 0
    // right and 0 wrong the score is 0. With 4 right and none wrong it is 100, the one case where
    // btnPopraw stays hidden.
    for (const Case c : {Case{1, 7, 12, true}, Case{3, 5, 38, true}, Case{0, 0, 0, true}, Case{4, 0, 100, false}}) {
        SCOPED_TRACE(c.Score);
        folder.Write(QStringLiteral("Dane1/cw.xml"), Exercise(c.Correct, c.Wrong));
        auto* screen = new CountingScreen;
        screen->OpenExerciseScreen(Path(), 0);
        EXPECT_FALSE(screen->PanelWynik()->isVisible());
        EXPECT_EQ(screen->Polecenie()->Caption(), QStringLiteral("Wpisz\n\rsłowa"));
        // The first click is the check. It shows the result panel and sets btnSpr's Tag to 1.
        screen->btnSprClick();
        EXPECT_TRUE(screen->PanelWynik()->isVisible());
        EXPECT_EQ(screen->PanelWynik()->Wynik(), c.Score);
        EXPECT_EQ(screen->btnSpr()->Tag(), 1);
        EXPECT_EQ(screen->btnPopraw()->isVisible(), c.CorrectionShown);
        screen->close();
    }

    folder.Write(QStringLiteral("Dane1/cw.xml"), Exercise(1, 1));
    auto* screen = new CountingScreen;
    screen->OpenExerciseScreen(Path(), 0);
    screen->btnSprClick();
    // The file changes between the two clicks, so the second click ("again") can only show
    // "zmieniony" if it reads the document from disk again.
    folder.Write(QStringLiteral("Dane1/cw.xml"), Exercise(1, 1, QStringLiteral("zmieniony")));
    screen->btnSprClick(); // "Jeszcze raz"
    EXPECT_EQ(screen->Text, QStringLiteral("zmieniony"));
    // Two loads and one release: the second click released the first load before loading again,
    // and it cleared the Tag and hid the panel.
    EXPECT_EQ(screen->Loads, 2);
    EXPECT_EQ(screen->Releases, 1);
    EXPECT_EQ(screen->btnSpr()->Tag(), 0);
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    screen->close();
}

TEST_F(ScreenFramework, MissingAndDamagedFilesAreReportedAndNeverScored)
{
    // The message box window is a local TfrmMsgBox. A timer firing every 10 ms records its caption
    // and presses Return whenever it is the active modal widget, so each message the code shows is
    // answered and its modal loop returns.
    TfrmMsgBox box;
    SetMsgBoxWindow(&box);
    QStringList shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &box) {
            shown.append(box.lblTresc()->Caption());
            QTest::keyClick(&box, Qt::Key_Return);
        }
    });
    answer.start(10);
    int contentsShown = 0;
    // Counts how often the contents screen is shown, so the test can confirm that a missing file
    // sends the learner back to the contents.
    Screens::Register(Screens::ContentsFromExercise, [&] { ++contentsShown; });
    App().ScreenState = Screens::CurrentElement;
    EXPECT_FALSE(TExerciseScreen::CheckFileExists(Path(), 4));
    // The learner is back in the contents window, not on the bare backdrop.
    EXPECT_EQ(App().ScreenState, Screens::ContentsFromExercise);
    EXPECT_EQ(contentsShown, 1);
    // Registering an empty handler removes the counting lambda, which captures a local that goes
    // out of scope at the end of the test.
    Screens::Register(Screens::ContentsFromExercise, {});

    // <dobrze> holds "x" rather than a number. This file gives the load error message, and
    // Loaded() stays false.
    folder.Write(QStringLiteral("Dane1/cw.xml"), "<cwiczenie><config><typ_cw>4</typ_cw></config><body><dobrze>x</dobrze></body></cwiczenie>");
    auto* screen = new CountingScreen;
    screen->OpenExerciseScreen(Path(), 0);
    EXPECT_TRUE(screen->isVisible()) << "the screen stays open with what was read";
    EXPECT_FALSE(screen->Loaded());
    // Checking a document that did not load shows and records no score.
    screen->btnSprClick();
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_EQ(screen->btnSpr()->Tag(), 0);
    screen->close();
    // The timer is stopped and the message box is unregistered before the local box is destroyed
    // at the end of the test.
    answer.stop();
    SetMsgBoxWindow(nullptr);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Brak pliku ćwiczenia! (4)"),
                                  QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (cw.xml)")}));
}

TEST_F(ScreenFramework, MediaButtonsFollowTheFilesThatExist)
{
    const QString teksty = folder.Path() + QStringLiteral("/Media1/Teksty");
    const QString paczki = folder.Path() + QStringLiteral("/Dane1/Paczki");
    folder.Write(QStringLiteral("Media1/Teksty/l01.mp3"), "x");
    folder.Write(QStringLiteral("Media1/Teksty/film.mpg"), "x");
    folder.Write(QStringLiteral("Media1/Teksty/hello.wav"), "x");
    folder.Write(QStringLiteral("Dane1/Paczki/tekst1.xml"), "x");
    using Look = MediaButtonSetup::Look;
    // Each tuple is the value in <multimedia>, the expected look, the resolved file name, the
    // caption and the tag. l01.wav is absent but l01.mp3 exists, so it resolves to the mp3.
    // film.swf resolves to film.mpg. none.wav exists in neither form and is hidden. tekst2.xml is
    // missing from Paczki, so it keeps the Text look but gets no caption.
    const std::tuple<const char*, Look, const char*, const char*, int> cases[] = {
        {"l01.wav", Look::Sound, "l01.mp3", "Słuchaj", 2},
        {"hello.wav", Look::Sound, "hello.wav", "Słuchaj", 2},
        {"film.swf", Look::Film, "film.mpg", "Zobacz", 1},
        {"none.wav", Look::Hidden, "none.mp3", "", 0},
        {"", Look::Hidden, "", "", 0},
        {"tekst1.xml", Look::Text, "tekst1.xml", "Tekst", 0},
        {"tekst2.xml", Look::Text, "tekst2.xml", "", 0},
    };
    for (const auto& [value, look, resolved, caption, tag] : cases) {
        SCOPED_TRACE(value);
        const MediaButtonSetup setup = MediaButtonSetup::For(QString::fromUtf8(value), teksty, paczki);
        EXPECT_EQ(setup.Shows, look);
        EXPECT_EQ(setup.Value, QString::fromUtf8(resolved));
        EXPECT_EQ(setup.Caption, QString::fromUtf8(caption));
        EXPECT_EQ(setup.Tag, tag);
    }

    // With media present, both media buttons show and the instruction label starts 10 pixels right
    // of btnMedia2.
    folder.Write(QStringLiteral("Dane1/cw.xml"), Exercise(1, 0, QStringLiteral("a"), QStringLiteral("l01.wav")));
    auto* screen = new CountingScreen;
    screen->OpenExerciseScreen(Path(), 0);
    EXPECT_TRUE(screen->btnMedia()->isVisible());
    EXPECT_TRUE(screen->btnMedia2()->isVisible());
    EXPECT_EQ(screen->MediaItem(), QStringLiteral("l01.mp3"));
    EXPECT_EQ(screen->Polecenie()->x(), screen->btnMedia2()->geometry().right() + 10);
    screen->close();

    folder.Write(QStringLiteral("Dane1/cw.xml"), Exercise(1, 0));
    screen = new CountingScreen;
    screen->OpenExerciseScreen(Path(), 0);
    EXPECT_FALSE(screen->btnMedia()->isVisible());
    EXPECT_FALSE(screen->btnMedia2()->isVisible());
    // Without media, both buttons are hidden and the label sits at x 40.
    EXPECT_EQ(screen->Polecenie()->x(), 40);
    screen->close();
}

} // namespace
