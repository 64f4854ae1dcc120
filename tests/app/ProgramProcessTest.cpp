/*
 * Runs the built program as its own process on a private display, in a temporary copy of the
 * program folder that a test may change. ProgramCopy copies the files and starts the program with
 * the display's environment, its own runtime folder and any extra variables. FinishAfterMessage
 * waits for a message window by caption, presses Return and returns the exit code. The tests cover
 * refused screens, a second instance, a missing resource file, no sound input, damaged Config.txt,
 * leftover temporary files and the error report of a failed start.
 */
#include "../support/VirtualDisplay.h"

#include "course/TextCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A copy of the assembled program folder, so a test can take files away.
class ProgramCopy {
public:
    // Copies every file, hidden ones too, through all subfolders, and keeps each file's
    // permissions so the program stays executable.
    ProgramCopy()
    {
        const QString source = QStringLiteral(KURS_PROGRAM_DIR);
        QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Cutting the source prefix leaves the path relative to the program folder, starting
            // with a slash, which is then joined to the copy's folder.
            const QString target = dir_.path() + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
            QFile::setPermissions(target, QFile(file).permissions());
        }
        // Owner-only, or Qt falls back to a runtime folder shared by every test on the machine.
        QDir().mkpath(runtime());
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Path() const { return dir_.path(); }
    QString runtime() const { return dir_.path() + QStringLiteral("/.runtime"); }

    // Starts the program on the display with its own runtime folder, where the
    // single-instance lock lives.
    // Extra variables (a sound server's address, say) override the display's.
    void Start(QProcess& process, const VirtualDisplay& display, const QString& runtimeDir = {},
               const QProcessEnvironment& extra = {}) const
    {
        // Display variables first, then the runtime folder, then the extras, so each later insert
        // overrides an earlier one.
        QProcessEnvironment env = display.Environment();
        // By default the copy's own runtime folder; two starts of one copy share it and so the
        // lock.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.isEmpty() ? runtime() : runtimeDir);
        env.insert(extra);
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(Path());
        process.start(Path() + QStringLiteral("/ZalpionyKurs"), {});
        ASSERT_TRUE(process.waitForStarted(5000));
    }

private:
    QTemporaryDir dir_;
};

// Returns the exit code, or -1 after a failure when the program has not ended within 15 s; it is
// killed first so it does not outlive the test.
int FinishAfterMessage(QProcess& process, const VirtualDisplay& display, const QString& caption)
{
    const QString window = display.WaitForWindow(QStringLiteral("^%1$").arg(caption));
    EXPECT_FALSE(window.isEmpty()) << "no message window " << caption.toStdString();
    // Return is pressed only when the window was found; the wait for the end still runs either
    // way.
    if (!window.isEmpty())
        display.PressKey(window, QStringLiteral("Return"));
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the program did not end after its message";
        return -1;
    }
    return process.exitCode();
}

struct RefusalCase {
    const char* Name;
    int Width;
    int Height;
    int FontDpi;
    int ExitCode; // -1: the program starts
};

class ScreenChecks : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ScreenChecks, RefuseUnsuitableScreensWithTheirExitCodes)
{
    const RefusalCase& c = GetParam();
    VirtualDisplay display(c.Width, c.Height, c.FontDpi);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    QProcess process;
    program.Start(process, display);
    // For screens that are accepted, the backdrop appearing with the process still running is the
    // pass; the program is then killed.
    if (c.ExitCode < 0) {
        EXPECT_FALSE(display.WaitForWindow(QStringLiteral("^Kurs językowy$")).isEmpty());
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
        return;
    }
    EXPECT_EQ(FinishAfterMessage(process, display, QStringLiteral("Ostrzeżenie")), c.ExitCode);
}

// Each instance is named by its Name field in the test output.
INSTANTIATE_TEST_SUITE_P(Program, ScreenChecks,
                         ::testing::Values(RefusalCase{"Screen1280x720Starts", 1280, 720, 96, -1},
                                           RefusalCase{"Screen1024x768Starts", 1024, 768, 96, -1},
                                           RefusalCase{"Scaled192DpiDesktopStarts", 2048, 1536, 192, -1},
                                           RefusalCase{"Screen800x600Refused", 800, 600, 96, 4},
                                           RefusalCase{"Dpi120Refused", 1280, 1024, 120, 5}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Program, SecondInstanceWarnsAndExitsWithThree)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    QProcess first;
    program.Start(first, display);
    ASSERT_FALSE(display.WaitForWindow(QStringLiteral("^Kurs językowy$")).isEmpty());
    QProcess second;
    // A second start of the same copy shares its runtime folder and so meets the first one's lock.
    program.Start(second, display);
    EXPECT_EQ(FinishAfterMessage(second, display, QStringLiteral("Ostrzeżenie")), 3);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();

    // The lock dies with the process that held it: a new start after a kill runs.
    QProcess third;
    program.Start(third, display);
    EXPECT_FALSE(display.WaitForWindow(QStringLiteral("^Kurs językowy$")).isEmpty());
    EXPECT_EQ(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished();
}

TEST(Program, MissingResourceLibraryStopsWithItsMessage)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    // Without resource.rcc the program shows "Błąd" and exits with 0 without writing error.txt, so
    // it is handled as a message and not as an unhandled error.
    ASSERT_TRUE(QFile::remove(program.Path() + QStringLiteral("/resource.rcc")));
    QProcess process;
    program.Start(process, display);
    EXPECT_EQ(FinishAfterMessage(process, display, QStringLiteral("Błąd")), 0);
    EXPECT_FALSE(QFile::exists(program.Path() + QStringLiteral("/Config/error.txt")));
}

TEST(Program, NoSoundInputStopsWithTheDriverWarning)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    QProcessEnvironment noServer;
    // Points the sound server address at a socket path that no process serves, inside the copy's
    // runtime folder.
    noServer.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + program.runtime() + QStringLiteral("/no-server"));
    QProcess process;
    program.Start(process, display, {}, noServer);
    EXPECT_EQ(FinishAfterMessage(process, display, QStringLiteral("Ostrzeżenie")), 0);
}

// A Config.txt that names no installed language would leave the login
// without a language button: the program refuses it at once.
class DamagedConfig : public ::testing::TestWithParam<std::pair<const char*, QByteArray>> {};

TEST_P(DamagedConfig, StopsWithItsMessageBeforeTheLogin)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    QFile config(program.Path() + QStringLiteral("/Config/Config.txt"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
    config.write(GetParam().second);
    config.close();
    QProcess process;
    program.Start(process, display);
    EXPECT_EQ(FinishAfterMessage(process, display, QStringLiteral("Błąd")), 0);
    EXPECT_FALSE(QFile::exists(program.Path() + QStringLiteral("/Config/error.txt")));
}

// Each content is written over Config.txt and must end in "Błąd" with exit code 0 and no error
// report.
INSTANTIATE_TEST_SUITE_P(Program, DamagedConfig,
                         ::testing::Values(std::pair{"RandomBytes", QByteArray("\x8f\x01\xfe=\x93\x00\x17", 7)},
                                           std::pair{"Empty", QByteArray()},
                                           std::pair{"NoEqualsSign", QByteArray("Jezyki 01000\r\n")},
                                           std::pair{"NoLanguage", QByteArray("00000\r\n")},
                                           std::pair{"NoneInstalled", QByteArray("Jezyki=00000\r\n")}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(Program, LeftoverTemporaryFilesOfKilledWritesAreRemovedAtStart)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    const QString users = program.Path() + QStringLiteral("/Users");
    QDir().mkpath(users);
    // The leftovers carry an extra suffix after a .xml or .txt name; notes.txt.old has a like form
    // yet must be kept.
    const QStringList leftovers{QStringLiteral("1_stat1.xml.aB3xYz"), QStringLiteral("usr.txt.Q1w2E3")};
    const QStringList kept{QStringLiteral("usr.txt"), QStringLiteral("1_stat1.xml"), QStringLiteral("notes.txt.old")};
    for (const QString& name : leftovers + kept) {
        QFile file(users + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        // All these files are dated an hour back, while the young file below keeps its current
        // time.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    // A younger one may be another computer's write in progress.
    QFile young(users + QStringLiteral("/2_stat1.xml.Zz9Yy8"));
    ASSERT_TRUE(young.open(QIODevice::WriteOnly));
    young.close();

    QProcess process;
    program.Start(process, display);
    // The backdrop showing is taken as start-up having run, so the files are checked after killing
    // the program.
    EXPECT_FALSE(display.WaitForWindow(QStringLiteral("^Kurs językowy$")).isEmpty());
    process.kill();
    process.waitForFinished();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(users + u'/' + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(users + u'/' + name)) << name.toStdString();
    EXPECT_TRUE(young.exists());
}

TEST(Program, UnhandledErrorWritesTheReportWithSymbolisedFrames)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    ProgramCopy program;
    // Without Config.txt the start-up read fails, which the error handler reports.
    ASSERT_TRUE(QFile::remove(program.Path() + QStringLiteral("/Config/Config.txt")));
    QProcess process;
    program.Start(process, display);
    // The start-up read fails and is reported under "Uwaga", still with exit code 0.
    EXPECT_EQ(FinishAfterMessage(process, display, QStringLiteral("Uwaga")), 0);

    QFile report(program.Path() + QStringLiteral("/Config/error.txt"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QStringList lines = DecodeWindows1250(report.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Config.txt"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("ContentError"));
    // The first frame names the StartUp source file and ReadInstalledLanguages, where the read
    // failed.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("StartUp.ReadInstalledLanguages ("))) << lines[2].toStdString();
    const QRegularExpression frame(QStringLiteral("^[^ ]+\\..+ \\([1-9][0-9]*\\)$"));
    for (qsizetype i = 2; i < lines.size(); ++i)
        EXPECT_TRUE(frame.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

} // namespace
