// The dictionary of a full course: loading 13,000 stored entries (with the
// progress feedback the window gives) beside reading the same lines alone,
// and one search over them beside one pass comparing every headword.
#include "aids/dictionary/DictionaryData.h"

#include "course/LoadFeedback.h"
#include "course/ReadWideLine.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int EntryCount = 13000;

// A LoadFeedback whose error report does nothing, so a bad line cannot stop a run with a box; only
// ShowLoadError is overridden.
class NoFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override {}
};

// A stored dictionary of EntryCount entries: words, phrases and class markers.
struct StoredDictionary {
    StoredDictionary()
    {
        path = dir.path() + QStringLiteral("/Slownik.txtde");
        // The file starts with the UTF-16 little-endian byte order mark, and each character below
        // is appended low byte first to match it.
        QByteArray bytes("\xFF\xFE", 2);
        static const char* stems[] = {"house", "garden", "travel", "speak", "window", "teacher", "bright", "quickly"};
        for (int i = 1; i <= EntryCount; ++i) {
            // Cycles 1 to 6: i = 5 gives 6, i = 6 gives 1; the same digit is the entry's class
            // marker and the first bracketed number of its translation.
            const int digit = 1 + i % 6;
            // For i = 9 this gives "garden9 " (9 % 3 is 0, so the suffix is empty); for i = 10 it
            // gives "travel10 away".
            const QString headword = QStringLiteral("%1%2 %3").arg(QString::fromLatin1(stems[i % 8])).arg(i).arg(i % 3 ? QStringLiteral("away") : QString());
            const QString translation = QStringLiteral("[%1] tłumaczenie numer %2 [2] inne znaczenie").arg(digit).arg(i);
            const QString line = EncodeDictionaryLine(i, digit, headword, translation) + QStringLiteral("\r\n");
            for (QChar c : line) {
                bytes.append(static_cast<char>(c.unicode() & 0xFF));
                bytes.append(static_cast<char>(c.unicode() >> 8));
            }
        }
        // The QFile closes when it leaves scope, so the bytes are on disk before the constructor
        // returns.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // Removes the folder and the file when the object is destroyed, which for the static below is
    // at program exit.
    QTemporaryDir dir;
    QString path;
};

// A function-local static: the file is written on the first call only and shared by every
// benchmark.
const StoredDictionary& Stored()
{
    static const StoredDictionary stored;
    return stored;
}

void BM_LoadDictionary(benchmark::State& state)
{
    NoFeedback feedback;
    for (auto _ : state) {
        // A new DictionaryData each iteration, so every load starts empty; the entry count passed
        // to DoNotOptimize keeps the load from being dropped.
        DictionaryData data;
        data.WczytajDane(Stored().path, feedback, QStringLiteral("Wczytuję słownik..."));
        benchmark::DoNotOptimize(data.Entries().size());
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

// Floor: the same file read line by line, nothing parsed.
void BM_Floor_ReadLines(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(Stored().path);
        file.open(QIODevice::ReadOnly);
        qsizetype characters = 0;
        while (!file.atEnd())
            characters += ReadWideLine(file).size();
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_Floor_ReadLines)->Unit(benchmark::kMillisecond);

void BM_SearchHeadwords(benchmark::State& state)
{
    NoFeedback feedback;
    DictionaryData data;
    // Loaded once, outside the timed loop, so only the search is measured.
    data.WczytajDane(Stored().path, feedback, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(data.Search(QStringLiteral("gardens"), 1, false, false).size());
}
BENCHMARK(BM_SearchHeadwords)->Unit(benchmark::kMillisecond);

void BM_SearchTranslationsWholeWords(benchmark::State& state)
{
    NoFeedback feedback;
    DictionaryData data;
    data.WczytajDane(Stored().path, feedback, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(data.Search(QStringLiteral("numer"), 1, true, true).size());
}
BENCHMARK(BM_SearchTranslationsWholeWords)->Unit(benchmark::kMillisecond);

// Floor: one pass comparing every headword with the text.
void BM_Floor_OnePassOverHeadwords(benchmark::State& state)
{
    NoFeedback feedback;
    DictionaryData data;
    data.WczytajDane(Stored().path, feedback, {});
    for (auto _ : state) {
        int found = 0;
        // Matches every i with i % 8 == 1: 1625 of the 13,000 entries.
        for (const TDane& entry : data.Entries())
            found += entry.Headword.contains(QStringLiteral("garden")) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Floor_OnePassOverHeadwords)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main, which runs every registered benchmark.
BENCHMARK_MAIN();
