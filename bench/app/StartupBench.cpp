// Start-up of the built program on a private X server: from starting the
// process to the login window on screen, beside the floor of a bare frameless
// window with the same background started the same way. Runs interleaved and
// prints the medians and their ratio. Needs the sound server the program's
// sound-input check asks for (scripts/run-benchmarks.sh starts the test one).
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

qint64 NowNs()
{
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

// Milliseconds from the start of the process to the trace of its first paint; -1 when none came.
double TimeToFirstPaint(const VirtualDisplay& display, const QString& program, const QStringList& arguments)
{
    QTemporaryDir scratch;
    const QString trace = scratch.path() + QStringLiteral("/trace");
    QProcessEnvironment env = display.Environment();
    env.insert(QStringLiteral("KURS_STARTUP_TRACE"), trace);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = NowNs();
    process.start(program, arguments);
    double elapsedMs = -1;
    for (int i = 0; i < 2000 && process.state() != QProcess::NotRunning; ++i) {
        QFile file(trace);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (!text.isEmpty()) {
                elapsedMs = static_cast<double>(text.toLongLong() - started) / 1e6;
                break;
            }
        }
        QThread::msleep(2);
    }
    process.kill();
    process.waitForFinished(5000);
    return elapsedMs;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    VirtualDisplay display(1024, 768, 96);
    if (!display.IsRunning()) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const QString programDir = QStringLiteral(KURS_PROGRAM_DIR);
    const QString program = programDir + QStringLiteral("/ZalpionyKurs");
    const QString floor = QStringLiteral(KURS_FLOOR_WINDOW);
    const QStringList floorArguments{programDir + QStringLiteral("/Gfx/bg.png")};
    // One start of each first, so that both find their files in the page cache.
    TimeToFirstPaint(display, program, {});
    TimeToFirstPaint(display, floor, floorArguments);
    std::vector<double> programMs, floorMs;
    for (int i = 0; i < runs; ++i) {
        programMs.push_back(TimeToFirstPaint(display, program, {}));
        floorMs.push_back(TimeToFirstPaint(display, floor, floorArguments));
        if (programMs.back() < 0 || floorMs.back() < 0) {
            std::fprintf(stderr, "a start did not paint (is the test sound server running?)\n");
            return 1;
        }
    }
    const double p = Median(programMs), f = Median(floorMs);
    std::printf("start-up, exec to the login window painted: median %.1f ms over %d runs\n", p, runs);
    std::printf("floor, a bare frameless 1024 x 768 window with the same background: median %.1f ms\n", f);
    std::printf("ratio %.2f\n", p / f);
    return 0;
}
