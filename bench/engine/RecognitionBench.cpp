// One recognition of a three-second phrase read from a wave file, as the
// pronunciation lesson runs it: decoding in the phrase's network, the phone
// alignment and the pronunciation scores of every word and phone. Reports the
// real-time factor (wall time per second of speech) and the memory the engine
// holds (resident memory added by starting it and recognising once).
#include "RecognitionFolder.h"

#include "speechlib/Fonetra.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::pair<std::string, std::string>> kPhrase = {
    {"There", "dh eh r"}, {"is", "ih z"},     {"a", "ah"},      {"cat", "k ae t"}, {"in", "ih n"},
    {"the", "dh ah"},     {"garden", "g aa r d ah n"}, {"and", "ah n d"}, {"a", "ah"}, {"dog", "d ao g"},
    {"in", "ih n"},       {"the", "dh ah"},   {"house", "hh aw s"}};

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void BM_RecognisePhraseFromFile(benchmark::State& state)
{
    const BenchRecognitionFolder folder;
    folder.writePhrase(kPhrase);

    // Measured when the process first starts the engine: later starts reuse
    // memory the first one gave back.
    static const double before = residentMegabytes();
    if (VX_I4_InitSR(folder.config().c_str()) != 0 || VX_I4_NewResource("bench.lat", "bench.dct") < 0) {
        state.SkipWithError("the recogniser did not start");
        return;
    }
    const std::string phrase = KURS_BENCH_PHRASE;
    const double seconds = static_cast<double>(fs::file_size(phrase) - 44) / (2 * 22050.0);
    VX_I4_NewSoundFile(phrase.c_str());
    const std::string recognised = VX_STRING_Recognize();
    static const double engine = residentMegabytes() - before;
    if (recognised != "There is a cat in the garden and a dog in the house ") {
        state.SkipWithError(("recognised \"" + recognised + "\"").c_str());
        return;
    }
    for (auto _ : state) {
        VX_I4_NewSoundFile(phrase.c_str());
        benchmark::DoNotOptimize(VX_STRING_Recognize());
        benchmark::DoNotOptimize(VX_R8_PhoneScore(VX_N4_Phones()));
    }
    state.counters["speech_s"] = seconds;
    state.counters["real_time_factor"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["engine_MB"] = engine;
    VX_V_Exit();
}

BENCHMARK(BM_RecognisePhraseFromFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
