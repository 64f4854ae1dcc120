// The results store on a course of 2,020 elements whose learner has 2,000
// stored results: loading them all into the course (with the progress
// window, as at the start of a course) and recording one checked exercise.
// Then recording one result in files of 2,000 and 8,000 entries, lock and
// check for other writers included, once as usual and once after another
// computer wrote the file (so it is read again), beside the floor: the safe
// write of the same bytes alone (unbuffered write, fsync, rename).
#include "users/RecordExerciseResult.h"
#include "users/ResultsStore.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include "app/TfrmProgress.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/LoadFeedback.h"
#include "course/TDrzewo.h"

#include "controls/TEdProgress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utime.h>

namespace {

class QuietFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override {}
};

// 20 lessons of 10 packages of 9 exercises; every package and exercise has a
// stored result in Users/1_stat1.xml.
struct StoredCourse {
    QTemporaryDir dir;
    std::vector<TElement*> exercises;

    // The program folder is pointed at the temporary folder, with Users inside it, before the path
    // of the results file is requested at the end.
    StoredCourse()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Users"));
        App().ExeDir = dir.path();
        App().CourseLanguage = 1;
        CourseModel& course = Course();
        // The shared course tree is started anew, and every element below is added to it.
        course.NewTree();
        QString entries;
        // Each call appends one entry with a fixed date and time; type becomes the dane id and
        // score the postep value.
        auto entry = [&entries](const QString& name, int type, int score) {
            entries += QStringLiteral("<plik nazwa=\"%1\"><dane id=\"%2\"><data>01-02-2026</data><postep>%3</postep>"
                                      "<czas>00:00:00</czas></dane></plik>\n")
                           .arg(name)
                           .arg(type)
                           .arg(score);
        };
        // 200 packages and 1,800 exercises give 2,000 entries; the 20 lessons bring the tree to
        // 2,020 elements.
        for (int l = 1; l <= 20; ++l) {
            TElement* lesson = course.Tree().Append(nullptr);
            lesson->Kind = 99;
            lesson->NodeType = TElement::NodeLesson;
            lesson->FileName = QStringLiteral("lekcja%1.xml").arg(l, 2, 10, QLatin1Char('0'));
            for (int p = 1; p <= 10; ++p) {
                TElement* package = course.Tree().Append(lesson);
                package->NodeType = TElement::NodePackage;
                package->Kind = 1;
                package->FileName = QStringLiteral("lekcja%1_%2.xml").arg(l, 2, 10, QLatin1Char('0')).arg(p);
                entry(package->FileName, 0, 50);
                for (int e = 1; e <= 9; ++e) {
                    TElement* exercise = course.Tree().Append(package);
                    exercise->TypCw = 4;
                    exercise->ElementPaczki = true;
                    exercise->NodeType = TElement::NodePackageElement;
                    exercise->FileName = QStringLiteral("Paczki\\l%1_p%2_e%3.xml").arg(l, 2, 10, QLatin1Char('0')).arg(p).arg(e);
                    // For the last exercise (l 20, p 10, e 9) this gives (140 + 30 + 9) % 101 =
                    // 78, the score scoreOfLast should show after loading.
                    entry(exercise->FileName, 4, (l * 7 + p * 3 + e) % 101);
                    exercises.push_back(exercise);
                }
            }
        }
        // The flat list is built once, after every element was appended; the element count below
        // is read from it.
        course.BuildFlatList();
        QFile file(ResultsFileOf(1, 1));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenia>\n%1</cwiczenia>\n")
                       .arg(entries)
                       .toUtf8());
    }
};

// One instance is built on first use and shared by both benchmarks that use it, along with the
// global course it fills.
StoredCourse& Stored()
{
    static StoredCourse course;
    return course;
}

void BM_LoadAllResults(benchmark::State& state)
{
    StoredCourse& course = Stored();
    TfrmProgress progress;
    // The progress window is registered only for the duration of the loop and cleared afterwards,
    // because the window is local and is destroyed when the function returns.
    SetProgressWindow(&progress);
    for (auto _ : state)
        LoadAllResults(1);
    SetProgressWindow(nullptr);
    state.counters["elements"] = static_cast<double>(Course().FlatList().size());
    state.counters["scoreOfLast"] = course.exercises.back()->Score;
}
BENCHMARK(BM_LoadAllResults)->Unit(benchmark::kMillisecond);

void BM_RecordExerciseResult(benchmark::State& state)
{
    StoredCourse& course = Stored();
    // The results are loaded first, so recording starts from the state a loaded course has.
    LoadAllResults(1);
    QWidget screen;
    // The panel has screen as its parent, which deletes it along with the screen.
    auto* panel = new TEdProgress(&screen);
    panel->setObjectName(QStringLiteral("Panel_Wynik"));
    // The middle exercise is used, index 900 of 1,800.
    TElement* current = course.exercises[course.exercises.size() / 2];
    // The source is reset to empty after the loop, so nothing later calls a lambda that still
    // holds this element.
    ResultRecording::SetCurrentElementSource([current] { return current; });
    int score = 0;
    for (auto _ : state) {
        // The score cycles through 0 to 100, so successive records store different values.
        panel->setWynik(score++ % 101);
        panel->show();
        RecordExerciseResult(&screen);
    }
    ResultRecording::SetCurrentElementSource({});
    state.counters["fileBytes"] = static_cast<double>(QFileInfo(ResultsFileOf(1, 1)).size());
}
BENCHMARK(BM_RecordExerciseResult)->Unit(benchmark::kMillisecond);

// A results file of `entries` exercises in lessons of 100, and the tree.
struct SizedResults {
    // The struct has its own folder and tree, independent of the global course used above.
    QTemporaryDir dir;
    QString path;
    TDrzewo tree;
    std::vector<TElement*> exercises;

    explicit SizedResults(int entries)
    {
        path = dir.path() + QStringLiteral("/1_stat1.xml");
        QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenia>\n");
        TElement* lesson = nullptr;
        for (int i = 0; i < entries; ++i) {
            // A new lesson starts every 100 entries, giving 20 lessons for 2,000 entries and 80
            // for 8,000.
            if (i % 100 == 0) {
                lesson = tree.Append(nullptr);
                lesson->FileName = QStringLiteral("lekcja%1.xml").arg(i / 100);
                lesson->Kind = 99;
            }
            TElement* exercise = tree.Append(lesson);
            // For example, i = 1234 gives "l12_cw34.xml" with score 1234 % 101 = 22.
            exercise->FileName = QStringLiteral("l%1_cw%2.xml").arg(i / 100).arg(i % 100);
            exercise->TypCw = 4;
            exercises.push_back(exercise);
            xml += QStringLiteral(" <plik nazwa=\"%1\">\n  <dane id=\"4\">\n   <data>01-02-2026</data>\n"
                                  "   <postep>%2</postep>\n   <czas>00:00:00</czas>\n  </dane>\n </plik>\n")
                       .arg(exercise->FileName)
                       .arg(i % 101)
                       .toUtf8();
        }
        xml += "</cwiczenia>\n";
        DefaultFileWriter().WriteWhole(path, xml);
    }
};

// Makes the file look written by another computer: a new modification time.
void TouchAsAnotherComputer(const QString& path)
{
    // The counter grows on every call, so each touch sets an access and modification time
    // different from the previous one: a fixed base plus tick seconds.
    static long tick = 0;
    const struct utimbuf times {1700000000 + ++tick, 1700000000 + tick};
    ::utime(QFile::encodeName(path).constData(), &times);
}

void BM_RecordOneResult(benchmark::State& state)
{
    SizedResults sized(static_cast<int>(state.range(0)));
    const bool another = state.range(1) != 0;
    ResultsStore store;
    store.Open(sized.path);
    TElement* current = sized.exercises[sized.exercises.size() / 2];
    int score = 0;
    for (auto _ : state) {
        if (another) {
            // Touching the file is kept out of the measured time; only the recording that follows
            // it is timed.
            state.PauseTiming();
            TouchAsAnotherComputer(sized.path);
            state.ResumeTiming();
        }
        store.Record(*current, score++ % 101);
    }
    state.counters["fileBytes"] = static_cast<double>(QFileInfo(sized.path).size());
}
BENCHMARK(BM_RecordOneResult)
    ->ArgNames({"entries", "rereads"})
    ->Args({2000, 0})
    ->Args({8000, 0})
    ->Args({2000, 1})
    ->Args({8000, 1})
    ->Unit(benchmark::kMillisecond);

// The floor: writing the bytes of the same file safely, nothing else.
void BM_RecordFloorSafeWrite(benchmark::State& state)
{
    SizedResults sized(static_cast<int>(state.range(0)));
    ResultsStore store;
    store.Open(sized.path);
    // The bytes are taken from the opened store once, so each iteration only writes the same
    // document whole.
    const QByteArray bytes = store.DocumentBytes();
    for (auto _ : state)
        DefaultFileWriter().WriteWhole(sized.path, bytes);
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RecordFloorSafeWrite)->ArgName("entries")->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
