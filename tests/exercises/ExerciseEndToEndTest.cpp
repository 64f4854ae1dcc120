#include "../support/ProgramDriver.h"

#include <QDate>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Screen positions on the 1024 x 768 display.
constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int ExpandAllX = 283, ExpandAllY = 739;           // "Rozwiń całe drzewo"
constexpr int GapRowY = 581;                                 // lesson 1, "Wpisywanie", with the tree expanded
constexpr int PairsRowY = 605;                               // "Łączenie w pary" below it
constexpr int TrueFalseRowY = 629;                           // "Prawda czy fałsz"
constexpr int CheckX = 927, CheckY = 500;                    // "Sprawdź"
constexpr int ListenX = 927, ListenY = 220;                  // "Słuchaj"
constexpr int TranslateX = 927, TranslateY = 388;            // "Tłumacz"
constexpr int NextX = 131, NextY = 23;                       // the navigation bar's next arrow
constexpr int DictionaryX = 769, DictionaryY = 24;           // the contents window's "Słownik"
constexpr int SettingsX = 753, SettingsY = 24;               // main menu "Ustawienia"
constexpr int RightClickBoxX = 418, RightClickBoxY = 238;    // settings: "Uruchom słownik prawym przyciskiem myszki"
constexpr int SettingsOkX = 606, SettingsOkY = 566;          // settings: "OK"
constexpr int NameWordX = 280, NameWordY = 299;              // "name" in the gap exercise's text

// The row's score bar (the column "Wykonano") is green where it is filled.
bool ScoreBarFilledAt(const QString& screenshot, int y)
{
    const QImage image(screenshot);
    const QColor pixel = image.pixelColor(620, y);
    return pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue();
}

void OpenTheGapExercise(const Learner& learner)
{
    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(ExpandAllX, ExpandAllY);
    learner.Click(350, GapRowY);
}

TEST(ExerciseEndToEnd, AGapExerciseIsAnsweredCheckedAndItsScoreStaysAfterARestart)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    const Learner learner(display, shots);

    QProcess first;
    program.Start(first, display);
    ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));
    OpenTheGapExercise(learner);
    learner.Shot(QStringLiteral("gap-opened.png"));

    // The first gap has the keyboard; Enter moves on. Six right, the last wrong.
    for (const char* answer : {"is", "I'm", "in", "years", "My", "your"}) {
        learner.Type(QString::fromLatin1(answer));
        learner.Key(QStringLiteral("Return"));
    }
    learner.Type(QStringLiteral("to"));
    learner.Shot(QStringLiteral("gap-answered.png"));
    learner.Click(CheckX, CheckY);
    learner.Shot(QStringLiteral("gap-checked.png"));

    learner.Click(ListenX, ListenY);
    learner.Shot(QStringLiteral("gap-media-window.png"));
    learner.Click(TranslateX, TranslateY);
    learner.Shot(QStringLiteral("gap-translation.png"));
    learner.Key(QStringLiteral("Escape"));

    // The next element is the lesson's phrase list (a vocabulary package); the
    // result is recorded on the way, and Esc returns to the contents window.
    learner.Click(NextX, NextY);
    learner.Shot(QStringLiteral("gap-next-element.png"));
    learner.Key(QStringLiteral("Escape"));
    learner.Shot(QStringLiteral("gap-score-in-contents.png"));
    EXPECT_TRUE(ScoreBarFilledAt(shots + QStringLiteral("/gap-score-in-contents.png"), GapRowY));

    // The matching pairs: each left card joined to the right card of its row
    // (the line area lies between x 315 and 488 whatever the card width),
    // checked, and recorded when the learner leaves with Esc.
    learner.Click(350, PairsRowY);
    learner.Shot(QStringLiteral("pairs-opened.png"));
    for (int row = 0; row < 8; ++row) {
        learner.Click(295, 237 + 52 * row);
        learner.Click(508, 237 + 52 * row);
    }
    learner.Click(CheckX, CheckY);
    learner.Shot(QStringLiteral("pairs-checked.png"));
    learner.Key(QStringLiteral("Escape"));

    // The true/false table: the first five rows right, the last one wrong.
    learner.Click(350, TrueFalseRowY);
    learner.Shot(QStringLiteral("truefalse-opened.png"));
    const bool firstColumn[] = {true, false, true, false, true, false};
    for (int row = 0; row < 6; ++row)
        learner.Click(firstColumn[row] ? 149 : 218, 285 + 24 * row);
    learner.Click(CheckX, CheckY);
    learner.Shot(QStringLiteral("truefalse-checked.png"));
    learner.Key(QStringLiteral("Escape"));
    learner.Shot(QStringLiteral("truefalse-score-in-contents.png"));
    EXPECT_TRUE(ScoreBarFilledAt(shots + QStringLiteral("/truefalse-score-in-contents.png"), TrueFalseRowY));

    const QByteArray results = FileContents(program.Path(QStringLiteral("/Users/1_stat1.xml")));
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    const QByteArray stored = "<plik nazwa=\"Paczki\\l01_wpisywanie.xml\">\n  <dane id=\"4\">\n   <data>" + today +
                              "</data>\n   <postep>86</postep>";
    EXPECT_NE(results.indexOf(stored), -1) << results.constData();
    EXPECT_NE(results.indexOf("<plik nazwa=\"Paczki\\l01_pary.xml\">"), -1) << "the pairs are recorded on leaving";
    const qsizetype table = results.indexOf("<plik nazwa=\"Paczki\\l01_prawdafalsz.xml\">");
    ASSERT_NE(table, -1) << results.constData();
    EXPECT_EQ(results.indexOf("<postep>83</postep>", table), results.indexOf("<postep>", table)) << results.constData();
    learner.QuitThroughTheCloseButton(first, 24);

    // After a restart the row shows the score again.
    QFile::remove(program.Path(QStringLiteral("/Config/log.txt")));
    QProcess second;
    program.Start(second, display);
    ASSERT_FALSE(display.WaitForWindow(QStringLiteral("^Zalpiony kurs$")).isEmpty());
    learner.Click(240, 250); // the profile's row
    learner.Click(868, 307); // the course language
    ASSERT_TRUE(WaitFor([&] { return program.CourseLoaded(); }));
    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(ExpandAllX, ExpandAllY);
    learner.Shot(QStringLiteral("gap-score-after-restart.png"));
    EXPECT_TRUE(ScoreBarFilledAt(shots + QStringLiteral("/gap-score-after-restart.png"), GapRowY));
    learner.QuitThroughTheCloseButton(second, 24);
}

TEST(ExerciseEndToEnd, TheDictionaryOpensFromTheContentsAndFromARightClickOnAWord)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    const Learner learner(display, shots);

    QProcess process;
    program.Start(process, display);
    ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));

    // Right-click look-ups are a setting of the profile, off for a new one.
    learner.Shot(QStringLiteral("main-menu.png"));
    learner.Click(SettingsX, SettingsY);
    ASSERT_FALSE(display.WaitForWindow(QStringLiteral("^Ustawienia$"), 5000).isEmpty());
    learner.Click(RightClickBoxX, RightClickBoxY);
    learner.Shot(QStringLiteral("dictionary-setting.png"));
    learner.Click(SettingsOkX, SettingsOkY);
    EXPECT_TRUE(FileContents(program.Path(QStringLiteral("/Users/usr.txt"))).size() > 0);

    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(DictionaryX, DictionaryY);
    const QString window = display.WaitForWindow(QStringLiteral("^Słownik$"), 5000);
    ASSERT_FALSE(window.isEmpty());
    learner.Type(QStringLiteral("sandwiches"));
    learner.Key(QStringLiteral("Return"));
    learner.Shot(QStringLiteral("dictionary-from-contents.png"));
    learner.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(display.WaitUntilNoWindow(QStringLiteral("^Słownik$")));

    learner.Click(ExpandAllX, ExpandAllY);
    learner.Click(350, GapRowY);
    learner.RightClick(NameWordX, NameWordY);
    EXPECT_FALSE(display.WaitForWindow(QStringLiteral("^Słownik$"), 5000).isEmpty());
    learner.Shot(QStringLiteral("dictionary-right-click.png"));
    process.kill();
    process.waitForFinished();
}

} // namespace
