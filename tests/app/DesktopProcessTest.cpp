// The built program on a private X server, with and without a window
// manager: what the learner sees of its windows on a desktop.
#include "../support/ProgramDriver.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Screen positions on the 1024 x 768 display.
constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
// These positions hold only for the 1024 x 768 display that UnderAWindowManager starts.
constexpr int ExpandAllX = 283, ExpandAllY = 739;           // "Rozwiń całe drzewo"
constexpr int GapRowY = 581;                                 // lesson 1, "Wpisywanie", with the tree expanded
constexpr int MinimiseX = 965, MinimiseY = 24;               // the exercise bar's minimise button

// Anchored patterns, so a window matches only when its whole title is exactly this text.
const QString Backdrop = QStringLiteral("^Kurs językowy$");
const QString ProgramWindow = QStringLiteral("^Zalpiony kurs$");
const QString ExitQuestion = QStringLiteral("^Wyjście$");

// Kills only a process still running, and waits so it has ended before the display object goes
// away.
void Stop(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

TEST(Desktop, TheBackdropCoversTheScreenWithoutAWindowManagerAndWindowsCarryTheirCaption)
{
    // No window manager is started here, so the program's own placement decides the backdrop's
    // size.
    VirtualDisplay display(1280, 1024);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    QProcess process;
    program.Start(process, display);
    const QString backdrop = display.WaitForWindow(Backdrop);
    ASSERT_FALSE(backdrop.isEmpty());
    // The backdrop's geometry must equal the whole 1280 x 1024 screen.
    EXPECT_EQ(display.WindowGeometry(backdrop), QRect(0, 0, 1280, 1024)) << "the whole screen, its label in the middle";
    EXPECT_EQ(display.WindowTitle(backdrop), QStringLiteral("Kurs językowy"));

    const QString login = display.WaitForWindow(ProgramWindow);
    ASSERT_FALSE(login.isEmpty());
    // The program window's title must be the caption with nothing added.
    EXPECT_EQ(display.WindowTitle(login), QStringLiteral("Zalpiony kurs")) << "the caption alone";
    Stop(process);
}

class UnderAWindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window manager is started before the program, so it manages the program's windows
        // from the first one onward.
        ASSERT_TRUE(display.IsRunning());
        ASSERT_TRUE(display.StartWindowManager());
        program.Start(process, display);
        // A failure here ends the test at once, since every step after it needs a started learner
        // profile.
        ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));
    }
    void TearDown() override { Stop(process); }

    void OpenTheGapExercise() const
    {
        // From the main menu: open contents, expand the whole tree, then click the gap exercise
        // row at x 350.
        learner.Click(ContentsButtonX, ContentsButtonY);
        learner.Click(ExpandAllX, ExpandAllY);
        learner.Click(350, GapRowY);
        // Retries a 500 ms lookup until the program window is found again after the exercise
        // opens.
        ASSERT_TRUE(WaitFor([&] { return !display.WaitForWindow(ProgramWindow, 500).isEmpty(); }));
    }

    // Alt+F4 as the window manager handles it: the question comes, and "Nie" keeps the program.
    void CloseByTheWindowManagerAndStay(const char* where) const
    {
        // Labels any failure below with the place the close was tried from.
        SCOPED_TRACE(where);
        learner.Key(QStringLiteral("alt+F4"));
        EXPECT_FALSE(display.WaitForWindow(ExitQuestion, 5000).isEmpty()) << "no question before closing";
        // Escape answers the exit question "Nie".
        learner.Key(QStringLiteral("Escape"));
        // The question must be gone before the program window is checked, so its title cannot be
        // confused.
        EXPECT_TRUE(display.WaitUntilNoWindow(ExitQuestion));
        EXPECT_FALSE(display.WaitForWindow(ProgramWindow, 3000).isEmpty()) << "the window stays";
        EXPECT_EQ(process.state(), QProcess::Running);
    }

    VirtualDisplay display{1024, 768};
    FreshProgram program;
    Learner learner{display, QString()};
    QProcess process;
};

TEST_F(UnderAWindowManager, MinimiseOnAnExerciseBarMinimisesTheBackdropToo)
{
    OpenTheGapExercise();
    // Minimising the exercise bar must take both the program window and the backdrop off the
    // display's window list.
    learner.Click(MinimiseX, MinimiseY);
    EXPECT_TRUE(display.WaitUntilNoWindow(ProgramWindow)) << "the exercise stays on screen";
    EXPECT_TRUE(display.WaitUntilNoWindow(Backdrop)) << "the black backdrop stays over the desktop";
}

TEST_F(UnderAWindowManager, ClosingThroughTheWindowManagerAsksFirstAndRecordsTheExercise)
{
    // Each window the learner passes through is closed by the window manager once and kept: main
    // menu, contents and the exercise.
    CloseByTheWindowManagerAndStay("main menu");
    learner.Click(ContentsButtonX, ContentsButtonY);
    CloseByTheWindowManagerAndStay("contents window");
    learner.Click(ExpandAllX, ExpandAllY);
    learner.Click(350, GapRowY);
    ASSERT_FALSE(display.WaitForWindow(ProgramWindow).isEmpty());
    CloseByTheWindowManagerAndStay("exercise");

    learner.Key(QStringLiteral("alt+F4"));
    ASSERT_FALSE(display.WaitForWindow(ExitQuestion, 5000).isEmpty());
    // The final close is answered "Tak", so the program must end by itself with exit code 0.
    learner.Key(QStringLiteral("Return")); // "Tak"
    ASSERT_TRUE(process.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(process.exitCode(), 0);
    // The learner's first profile's statistics file must hold an entry for the exercise left open.
    const QByteArray results = FileContents(program.Path(QStringLiteral("/Users/1_stat1.xml")));
    EXPECT_TRUE(results.contains("l01_wpisywanie.xml=4")) << "the exercise left last is recorded: " << results.constData();
}

} // namespace
