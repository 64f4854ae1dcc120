/*
 * Runs the built program from a private copy of its folder and acts as a learner on the virtual
 * display. FreshProgram copies the folder into a temporary directory without the learners under
 * Users. It then starts the program there with its own runtime folder. Learner turns clicks,
 * holds, drags, typing, keys and wheel turns into xdotool runs, and most of these end with a pause
 * so the program can react before the next step. WaitFor polls a condition, so the sign-in helpers
 * can wait on files the program writes: the profile's statistics file and the loading log.
 */
#include "ProgramDriver.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

FreshProgram::FreshProgram()
{
    const QString source = QStringLiteral(KURS_PROGRAM_DIR);
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The relative path keeps its leading slash, so only the source folder's own top-level
        // Users folder matches the skip below.
        const QString relative = file.mid(source.size());
        if (relative.startsWith(QStringLiteral("/Users/")))
            continue;
        const QString target = dir_.path() + relative;
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
        // Permissions are set from the source file, so the copied program keeps its executable
        // bits.
        QFile::setPermissions(target, QFile(file).permissions());
    }
    // Users is recreated empty, so the copied program starts with a folder that holds no profiles.
    QDir().mkpath(dir_.path() + QStringLiteral("/Users"));
    MakePrivateRuntimeFolder(dir_.path() + QStringLiteral("/.runtime"));
}

void MakePrivateRuntimeFolder(const QString& path)
{
    // Qt refuses a runtime folder that others may read and falls back to one
    // shared by every test on the machine, where the single-instance lock of
    // another test's program would refuse this one.
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FreshProgram::Start(QProcess& process, const VirtualDisplay& display) const
{
    QProcessEnvironment env = display.Environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path(QStringLiteral("/.runtime")));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Path());
    process.start(Path(QStringLiteral("/ZalpionyKurs")), {});
    ASSERT_TRUE(process.waitForStarted(5000));
}

bool FreshProgram::CourseLoaded() const
{
    // Any log with two such markers counts, including one from an earlier run. For this reason
    // StartAgainAndSignIn deletes the log before it starts the program.
    return FileContents(Path(QStringLiteral("/Config/log.txt"))).count("Zako") >= 2;
}

Learner::Learner(const VirtualDisplay& display, QString screenshotDir)
    : display_(display)
    , screenshotDir_(std::move(screenshotDir))
{
}

void Learner::Click(int x, int y) const
{
    Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    // The pause between the move and the press lets the pointer's arrival register before the
    // button goes down.
    QThread::msleep(150);
    Xdo({QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(400);
}

void Learner::Hold(int x, int y, int heldMs) const
{
    Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(150);
    Xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(static_cast<unsigned long>(heldMs));
    Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(400);
}

void Learner::Drag(int fromX, int fromY, int toX, int toY) const
{
    Xdo({QStringLiteral("mousemove"), QString::number(fromX), QString::number(fromY)});
    QThread::msleep(150);
    Xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(100);
    constexpr int Steps = 8;
    for (int step = 1; step <= Steps; ++step) {
        // Integer steps: dragging from x 100 to 300 passes 125, 150, … and ends at exactly 300 on
        // step 8, because step / Steps reaches 1.
        Xdo({QStringLiteral("mousemove"), QString::number(fromX + (toX - fromX) * step / Steps),
             QString::number(fromY + (toY - fromY) * step / Steps)});
        QThread::msleep(40);
    }
    QThread::msleep(100);
    Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(400);
}

void Learner::RightClick(int x, int y) const
{
    Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(150);
    Xdo({QStringLiteral("click"), QStringLiteral("3")});
    QThread::msleep(400);
}

void Learner::Type(const QString& text) const
{
    Xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

void Learner::Key(const QString& key) const
{
    Xdo({QStringLiteral("key"), key});
    QThread::msleep(200);
}

void Learner::Wheel(int x, int y, int notches) const
{
    if (notches == 0)
        return;
    Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    QThread::msleep(100);
    // X reports wheel turns as button 5 (down) and button 4 (up), pressed |notches| times 5 ms
    // apart; notches of -3 gives three clicks of button 4.
    Xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(std::abs(notches)), QStringLiteral("--delay"),
         QStringLiteral("5"), notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
    QThread::msleep(200);
}

void Learner::Shot(const QString& name) const
{
    // Waits 700 ms before the capture so that the screen's last redraw is included.
    QThread::msleep(700);
    QDir().mkpath(screenshotDir_);
    display_.Screenshot(screenshotDir_ + QLatin1Char('/') + name);
}

bool Learner::CreateProfileAndStart(const FreshProgram& program, const QString& name) const
{
    if (display_.WaitForWindow(QStringLiteral("^Zalpiony kurs$")).isEmpty())
        return false;
    Click(240, 700); // "Utwórz nowy profil użytkownika"
    Type(name);
    Click(606, 521); // "Utwórz profil"
    // The first profile's statistics file shows that the profile has been created before a
    // language is chosen.
    if (!WaitFor([&] { return QFileInfo::exists(program.Path(QStringLiteral("/Users/1_stat1.xml"))); }))
        return false;
    Click(868, 307); // the first language of the choice
    return WaitFor([&] { return program.CourseLoaded(); });
}

bool Learner::StartAgainAndSignIn(const FreshProgram& program, QProcess& process) const
{
    // The loading log of the earlier run would answer at once.
    QFile::remove(program.Path(QStringLiteral("/Config/log.txt")));
    program.Start(process, display_);
    if (display_.WaitForWindow(QStringLiteral("^Zalpiony kurs$")).isEmpty())
        return false;
    Click(240, 250); // the profile's row
    Click(868, 307); // the first course language
    return WaitFor([&] { return program.CourseLoaded(); });
}

void Learner::QuitThroughTheCloseButton(QProcess& process, int y) const
{
    Click(997, y);
    Key(QStringLiteral("Return")); // "Tak" in "Czy na pewno zamknąć program?"
    // Waits up to 15 s for the program to exit. If it does not, the process is killed and FAIL
    // returns from this function, so the exit code is then not checked.
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished();
        FAIL() << "the program did not end";
    }
    EXPECT_EQ(process.exitCode(), 0);
}

void Learner::Xdo(const QStringList& arguments) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(display_.Environment());
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Waits up to 10 s for xdotool to finish; callers get no result.
    xdotool.waitForFinished(10000);
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true even with a
    // zero timeout. A false result can come up to about 100 ms after the timeout.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(100);
    }
    return true;
}

QByteArray FileContents(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which CourseLoaded reads as not loaded.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
