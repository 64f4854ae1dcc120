#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

class QWidget;

// What the exercise screen benchmarks share: a private program folder, the
// timed open-and-paint loop and the offscreen start-up of the program.

// Writes `content` to `path`, making its folders; throws when it cannot.
void WriteBenchFile(const QString& path, const QByteArray& content);

// A temporary program folder made the current one (course language 1), the
// built program's Gfx folder linked into it when `linkGfx` is set.
class BenchProgramFolder {
public:
    explicit BenchProgramFolder(bool linkGfx);
    QString Root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Opens a screen with `open` and paints it in every timed iteration, closing
// it untimed; skips with an error when the screen does not open.
void OpenAndPaintEachIteration(benchmark::State& state, const std::function<QWidget*()>& open);

// Runs the benchmarks offscreen, after the skin fonts were registered and
// warmed and the built program's resource library loaded, as at the program's
// start-up.
int RunScreenBenchmarks(int argc, char** argv);
