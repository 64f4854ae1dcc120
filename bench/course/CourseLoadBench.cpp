// Loading a generated course of 100 lessons and 2,000 exercise documents
// (lessons, exercises, packages with their elements, flat list).
#include "course/CourseModel.h"
#include "course/LoadFeedback.h"

#include "bench/support/GeneratedCourse.h"


#include <benchmark/benchmark.h>

namespace {

// Counts the errors the load reports instead of showing them, so they can be reported as a
// counter.
class QuietFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override { ++errors; }
    int errors = 0;
};

void BM_LoadCourse(benchmark::State& state)
{
    // Static, so the course is generated once and reused by all five repetitions.
    static GeneratedCourse course;
    CourseModel model;
    // Hints are loaded once, outside the timed loop.
    model.LoadHints(course.Path() + QStringLiteral("/Config/definitions.xml"), 0);
    const CourseModel::Source source{course.Path(), QStringLiteral("/Unity1"), QStringLiteral("/Dane1"), 0};
    QuietFeedback feedback;
    for (auto _ : state) {
        // Each iteration starts with NewTree, then loads lessons before exercises.
        model.NewTree();
        model.LoadLessons(source, feedback, nullptr);
        benchmark::DoNotOptimize(model.LoadExercises(source, feedback, nullptr));
    }
    // Taken from the last iteration; errors add up over every iteration of this repetition.
    state.counters["elements"] = static_cast<double>(model.FlatList().size());
    state.counters["errors"] = feedback.errors;
}
BENCHMARK(BM_LoadCourse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
