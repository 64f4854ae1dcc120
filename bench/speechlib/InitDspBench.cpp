// Analysis speed on a minute of speech: the whole exported call (read the file,
// energy, pitch and zero-crossing tracks), the three tracks together and one by
// one, and the floor: one pass over the samples (the sum of their magnitudes).
#include "speechlib/CT_DSP.h"
#include "speechlib/CT_Sound.h"
#include "speechlib/Fonetra.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VX_V_InitDsp(benchmark::State& state)
{
    for (auto _ : state) {
        VX_V_InitDsp(KURS_BENCH_SPEECH);
        benchmark::DoNotOptimize(VX_P32N2_Pitch());
    }
    if (VX_N4_WaveTime() < 60000)
        state.SkipWithError("the speech file is shorter than a minute");
    state.counters["frames"] = VX_N4_PitchCount();
}
BENCHMARK(BM_VX_V_InitDsp)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The sound read once for the benchmarks below.
const CT_Sound& Speech()
{
    static CT_Sound sound(KURS_BENCH_SPEECH);
    static const bool read = sound.n_Read() != 0;
    (void)read;
    return sound;
}

const std::int16_t* Samples()
{
    return reinterpret_cast<const std::int16_t*>(Speech().qcc_GetBuffer());
}

template <bool (CT_DSP::*Track)()>
void BM_Track(benchmark::State& state)
{
    if (Speech().n_GetSamples() == 0) {
        state.SkipWithError("cannot read the speech file");
        return;
    }
    CT_DSP dsp;
    for (auto _ : state) {
        dsp.v_Set(Samples(), Speech().n_GetSamples());
        dsp.v_SetSoundInfo(*Speech().pcso_GetWaveFormat());
        if (Track == nullptr)
            dsp.v_Calculate();
        else
            (dsp.*Track)();
        benchmark::DoNotOptimize(dsp.qcn2_GetEnergy());
    }
}
BENCHMARK(BM_Track<nullptr>)->Name("BM_CT_DSP_Calculate")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Track<&CT_DSP::b_Energy>)->Name("BM_CT_DSP_Energy")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Track<&CT_DSP::b_Pitch>)->Name("BM_CT_DSP_Pitch")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Track<&CT_DSP::b_ZeroX>)->Name("BM_CT_DSP_ZeroX")->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The floor: one O(n) pass over the same samples.
void BM_Floor_OnePass(benchmark::State& state)
{
    const std::int16_t* samples = Samples();
    const std::uint32_t count = Speech().n_GetSamples();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (std::uint32_t i = 0; i < count; ++i)
            sum += static_cast<std::uint64_t>(samples[i] < 0 ? -samples[i] : samples[i]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Floor_OnePass)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
