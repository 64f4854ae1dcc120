/*
 * Holds the shared pieces of the screen benchmarks. RunScreenBenchmarks prepares an offscreen
 * application and then runs each registered benchmark. Those benchmarks build a
 * BenchProgramFolder, which points the global app state at a temporary directory, and time opening
 * screens with OpenAndPaintEachIteration.
 */
#include "ScreenBench.h"

#include "app/Skin.h"

#include "course/AppState.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include <stdexcept>

void WriteBenchFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.write(content);
}

BenchProgramFolder::BenchProgramFolder(bool linkGfx)
{
    // Resetting the global state first keeps settings from an earlier folder out of this one; dir_
    // already exists here, so Root() is valid.
    App() = AppState{};
    App().ExeDir = Root();
    App().CourseLanguage = 1;
    // Called after the language is set, since the language folders are derived from it.
    App().FormatLanguageFolders();
    if (linkGfx)
        QFile::link(QStringLiteral(KURS_PROGRAM_DIR "/Gfx"), Root() + QStringLiteral("/Gfx"));
}

void OpenAndPaintEachIteration(benchmark::State& state, const std::function<QWidget*()>& open)
{
    for (auto _ : state) {
        QWidget* screen = open();
        if (screen == nullptr) {
            state.SkipWithError("the exercise did not open");
            break;
        }
        benchmark::DoNotOptimize(screen->grab());
        // Closing and processing events happens with timing paused, so teardown does not count and
        // does not spill into the next timed open.
        state.PauseTiming();
        screen->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

int RunScreenBenchmarks(int argc, char** argv)
{
    // Set before the QApplication is constructed; later it would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterSkinFonts();
    WarmUpSkinFonts();
    Resources().load(QStringLiteral(KURS_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
