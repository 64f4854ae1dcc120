/*
 * Turns a borrowed buffer of 16-bit samples into three frame tracks, each with its own minimum and
 * maximum and, for energy and pitch, a mean over selected frames. The energy track takes the
 * magnitudes of 1024-sample frames under a triangular window, stepping 308 samples. The pitch
 * track runs an average magnitude difference function on every third sample of those same frames.
 * The zero-crossing track counts downward crossings in 256-sample frames stepping 52. Pitch is
 * smoothed frame by frame as it is computed, then passes through a post pass. The segment queries
 * map milliseconds to track indices in proportion to n4_GetTime, so the rate must be set before
 * they are used.
 */
#include "speechlib/CT_DSP.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Energy and pitch frames: the factor is 1/308, so 11025 samples give 11025 / 308 + 1.5 = 37.29,
// which truncates to 37 frames.
constexpr std::uint32_t kEnergyFrame = 1024;
constexpr std::uint32_t kEnergyStep = 308;
constexpr float kEnergyStepFactor = 0.0032467532f;
// Zero-crossing frames: the factor is 1/52, so 11025 samples give 212.02 + 1.5, which truncates to
// 213 frames.
constexpr std::uint32_t kZeroXFrame = 256;
constexpr std::uint32_t kZeroXStep = 52;
constexpr float kZeroXStepFactor = 0.01923077f;
// Starting value of every minimum search; it stays there when no value is seen, as when every
// pitch frame is 0.
constexpr std::uint32_t kNoMinimum = 0x7FFF;
// Band in hertz kept by v_PitchPostSmooth: from frame 2 on, values below 30 or at or above 300
// become 0.
constexpr std::uint32_t kPitchLow = 30;
constexpr std::uint32_t kPitchHigh = 300;
// Lags of the difference function, rounded up to whole vectors of 16 sums.
constexpr std::uint32_t kAmdfLanes = 176;

// x lies within the fraction f of v: f x v > |x - v|.
bool isNear(double x, double v, double f)
{
    // Example: isNear(200, 210, 0.1) holds because 21 > |200 - 210| = 10.
    return f * v > std::fabs(x - v);
}

// The current value is half the two before it: an octave error downward.
bool isHalved(std::uint32_t c, std::uint32_t a, std::uint32_t b)
{
    // Example: c = 100, a = 210, b = 190 gives |200 - 210| = 10 < 21 and |200 - 190| = 10 < 38, so
    // it is true.
    return c < a && isNear(2.0 * c, a, 0.1) && c < b && isNear(2.0 * c, b, 0.2);
}

// The sums of absolute differences between every third sample of a frame and
// the same samples shifted by a lag of 3t; the gathered samples make the lag a
// plain offset of t. The loop runs over the lags innermost, so that the sums
// of neighbouring lags fill the vector lanes with no sum across lanes; built
// for AVX2 and AVX-512 as well, used where the processor has them.
// sampled must hold terms + lanes - 1 values (zeros past the frame's), sums lanes.
__attribute__((target_clones("arch=skylake-avx512", "avx2", "default")))
void amdfSums(const std::int16_t* sampled, std::uint32_t terms, std::uint32_t lanes, std::uint32_t* sums)
{
    // The loops only add, so the lanes must start at zero.
    std::fill(sums, sums + lanes, 0u);
    for (std::uint32_t j = 0; j < terms; ++j) {
        const std::int32_t reference = sampled[j];
        const std::int16_t* shifted = sampled + j;
        for (std::uint32_t t = 0; t < lanes; ++t)
            sums[t] += static_cast<std::uint32_t>(std::abs(reference - shifted[t]));
    }
}

} // namespace

// Leaves no samples, empty tracks and the default format; nothing is analysed until a b_ function
// runs.
CT_DSP::CT_DSP()
{
    v_Null();
    v_Init();
}

// Stores the pointer and count only; the tracks stay empty until v_Calculate or a b_ function.
CT_DSP::CT_DSP(const std::int16_t* samples, std::uint32_t count)
    : CT_DSP()
{
    m_samples = samples;
    m_sampleCount = count;
}

void CT_DSP::v_Null()
{
    m_samples = nullptr;
    m_energy.clear();
    m_zeroX.clear();
    m_pitch.clear();
}

void CT_DSP::v_Init()
{
    m_sampleCount = 0;
    // Every field starts from its value-initialised state; only the rate and byte rate are set
    // here.
    m_soundInfo = tWAVEFORMATEX{};
    m_soundInfo.samplesPerSec = 11025;
    m_soundInfo.avgBytesPerSec = 22050;
    m_energyCount = 0;
    m_energyMean = 0.0f;
    m_energyMax = 0;
    m_energyMin = kNoMinimum;
    m_zeroXCount = 0;
    m_zeroXMean = 0.0f;
    m_zeroXMax = 0;
    m_zeroXMin = kNoMinimum;
    m_pitchCount = 0;
    m_pitchMean = 0.0f;
    m_pitchMax = 0;
    m_pitchMin = kNoMinimum;
    m_bridge = true;
}

void CT_DSP::v_Exit()
{
    m_energy = {};
    m_zeroX = {};
    m_pitch = {};
    v_Null();
}

void CT_DSP::v_Set()
{
    // v_Exit empties the tracks and drops the pointer, then v_Init resets the counts, statistics
    // and format, which would otherwise still describe the dropped tracks.
    v_Exit();
    v_Init();
}

void CT_DSP::v_Set(const std::int16_t* samples, std::uint32_t count)
{
    // The format goes back to 11025 samples per second here, so a rate set earlier has to be set
    // again afterwards.
    v_Set();
    m_samples = samples;
    m_sampleCount = count;
}

void CT_DSP::v_SetRate(std::uint32_t rate)
{
    m_soundInfo.samplesPerSec = rate;
    // Derived from blockAlign as it is now held; set the format before the rate when both change.
    m_soundInfo.avgBytesPerSec = rate * m_soundInfo.blockAlign;
}

void CT_DSP::v_SetSoundInfo(const tWAVEFORMATEX& format)
{
    m_soundInfo = format;
}

void CT_DSP::v_Calculate()
{
    b_Energy();
    b_Pitch();
    b_ZeroX();
}

void CT_DSP::v_SetBridge(bool bridge)
{
    m_bridge = bridge;
    // Reruns the whole pitch analysis, the difference function of every frame included.
    b_Pitch();
}

std::uint32_t CT_DSP::n4_GetTime() const
{
    // A rate of 0 gives a duration of 0, which makes every segment query return null or 0.
    if (m_soundInfo.samplesPerSec == 0)
        return 0;
    // 64-bit so that sounds longer than about three minutes keep their duration.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(m_sampleCount) * 1000u / m_soundInfo.samplesPerSec);
}

const std::int16_t* CT_DSP::qci2_GetData(std::uint32_t i) const
{
    // The index is in int16 elements: with blockAlign 2, i = 3 reads element 6.
    const std::uint64_t index = static_cast<std::uint64_t>(i) * m_soundInfo.blockAlign;
    if (m_samples == nullptr || index >= m_sampleCount)
        return nullptr;
    return m_samples + index;
}

std::uint32_t CT_DSP::n_FrameCount(std::uint32_t samples, float stepFactor)
{
    // Always at least 1: 0 samples give 0 + 1.5, truncated to one frame.
    return static_cast<std::uint32_t>(static_cast<float>(samples) * stepFactor + 1.5f);
}

// The triangular window of an energy frame, built by the same stepwise sum as
// ever so that every windowed sample keeps its value.
const float* CT_DSP::qcr_Window()
{
    // Built on the first call and shared by every later call.
    static const std::vector<float> window = [] {
        std::vector<float> w(kEnergyFrame);
        const float step = 1.0f / static_cast<float>(kEnergyFrame + 1);
        float x = 0.0f;
        for (float& value : w) {
            x += step;
            value = r_Triangle(x);
        }
        return w;
    }();
    return window.data();
}

float CT_DSP::r_Triangle(float x)
{
    // Rises from 0 to 1 at x = 0.5 and falls back; for example 0.25 and 0.75 both give 0.5.
    return x < 0.5f ? 2.0f * x : 2.0f - 2.0f * x;
}

void CT_DSP::v_WindowedFrame(std::uint32_t k, std::uint32_t stride, std::int16_t* frame) const
{
    // Samples before the start and past the end of the sound count as silence.
    const std::int64_t offset = static_cast<std::int64_t>(k) * kEnergyStep - kEnergyFrame / 2;
    const float* window = qcr_Window();
    // Stride 1 fills 1024 positions; stride 3 takes samples 1, 4, ..., 1021, which is 1025 / 3 =
    // 341 positions.
    const std::uint32_t first = stride == 1 ? 0 : 1;
    const std::uint32_t length = (kEnergyFrame - first + stride - 1) / stride;
    // The run of frame positions i whose sample lies inside the sound.
    auto position = [&](std::int64_t sample) {
        // The smallest position i whose sample base + stride × i is at or after sample, clamped to
        // 0..length.
        const std::int64_t i = (sample - offset - first + stride - 1) / static_cast<std::int64_t>(stride);
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(i, 0, length));
    };
    // Example: frame k = 0, stride 1, 700 samples: the offset is -512, so begin = 512 and end =
    // 1212, clamped to 1024. Positions 512..1023 then hold samples 0..511 under the window.
    const std::uint32_t begin = offset + first >= 0 ? 0 : position(0);
    const std::uint32_t end = position(m_sampleCount);
    std::fill(frame, frame + begin, 0);
    const std::int64_t base = offset + first;
    if (stride == 1) {
        for (std::uint32_t i = begin; i < end; ++i)
            frame[i] = static_cast<std::int16_t>(window[i] * static_cast<float>(m_samples[base + i]));
    } else {
        for (std::uint32_t i = begin; i < end; ++i)
            frame[i] = static_cast<std::int16_t>(window[first + stride * i]
                                                 * static_cast<float>(m_samples[base + std::int64_t{stride} * i]));
    }
    // end is never below begin, since m_sampleCount ≥ 0; std::max still keeps the tail fill from
    // starting before the filled run.
    std::fill(frame + std::max(begin, end), frame + length, 0);
}

bool CT_DSP::b_Energy()
{
    if (m_samples == nullptr)
        return false;
    // m_energyMean is not reset here; the running mean below picks it up as its start.
    const std::uint32_t count = n_FrameCount(m_sampleCount, kEnergyStepFactor);
    m_energy.assign(count, 0);
    m_energyCount = count;
    m_energyMin = kNoMinimum;
    m_energyMax = 0;

    std::vector<std::int16_t> frame(kEnergyFrame);
    std::vector<double> means(count);
    std::int16_t peak = -32768;
    for (std::uint32_t k = 0; k < count; ++k) {
        v_WindowedFrame(k, 1, frame.data());
        // The mean of the magnitudes, summed exactly: no chain of divisions.
        std::uint32_t sum = 0;
        // At most 1024 × 32768 = 33554432, which fits in 32 bits.
        for (const std::int16_t sample : frame)
            sum += static_cast<std::uint32_t>(std::abs(static_cast<std::int32_t>(sample)));
        const double mean = static_cast<double>(sum) / kEnergyFrame;
        means[k] = mean;
        peak = std::max(peak, static_cast<std::int16_t>(mean + 0.5));
    }

    // Half the peak frame's level: a peak mean of 999 gives 50 × 3 = 150, so only frames whose
    // energy is above 150 enter the mean.
    const int threshold = static_cast<int>(50.0 * std::log10(static_cast<double>(peak) + 1.0));
    float energyMean = m_energyMean;
    std::uint32_t loud = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        // 100 × log10(mean + 1), rounded: a mean of 999 gives 300, and the largest possible mean,
        // 32768, still fits in 16 bits.
        const auto energy = static_cast<std::uint16_t>(static_cast<int>(100.0 * std::log10(means[k] + 1.0) + 0.5));
        m_energy[k] = energy;
        if (energy > threshold) {
            ++loud;
            // A running mean over the loud frames; the first loud frame replaces any earlier value
            // outright, and with none the earlier value stays.
            energyMean += (static_cast<float>(energy) - energyMean) / static_cast<float>(loud);
        }
        m_energyMax = std::max<std::uint32_t>(m_energyMax, energy);
        m_energyMin = std::min<std::uint32_t>(m_energyMin, energy);
    }
    m_energyMean = energyMean;
    return true;
}

bool CT_DSP::b_ZeroX()
{
    if (m_samples == nullptr)
        return false;
    const std::uint32_t count = n_FrameCount(m_sampleCount, kZeroXStepFactor);
    m_zeroX.assign(count, 0);
    m_zeroXCount = count;
    m_zeroXMax = 0;
    m_zeroXMin = kNoMinimum;

    // A frame counts the downward crossings between its neighbouring samples,
    // with silence around the sound. The crossings are counted once over the
    // whole sound; a frame's count is the difference of two running totals.
    // crossingsBefore[p] counts the pairs (q, q + 1) with q < p - 1, where
    // sample -1 and sample n are silence.
    const std::int64_t n = m_sampleCount;
    std::vector<std::uint32_t> crossingsBefore(static_cast<std::size_t>(n) + 2, 0);
    // Pair -1 is (silence, sample 0); pair n - 1 (sample n - 1, silence) never crosses downward.
    crossingsBefore[1] = n > 0 && m_samples[0] < 0 ? 1 : 0;
    // Pair q is stored at index q + 2, so index 0 holds no pairs and index 1 holds only the pair
    // before sample 0.
    for (std::int64_t q = 0; q < n; ++q) {
        const bool down = q + 1 < n && m_samples[q] >= 0 && m_samples[q + 1] < 0;
        crossingsBefore[static_cast<std::size_t>(q + 2)] = crossingsBefore[static_cast<std::size_t>(q + 1)] + (down ? 1 : 0);
    }
    // The total of the pairs starting before sample p, for any p.
    auto totalBefore = [&crossingsBefore, n](std::int64_t p) -> std::uint32_t {
        return crossingsBefore[static_cast<std::size_t>(std::clamp<std::int64_t>(p + 1, 0, n + 1))];
    };
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::int64_t first = static_cast<std::int64_t>(k) * kZeroXStep - kZeroXFrame / 2;
        // Frame k = 0 spans samples -128..127: the difference counts pairs starting at -128..126,
        // so both samples of each pair lie in the frame. There are at most 255 such pairs.
        const auto crossings = static_cast<std::uint16_t>(totalBefore(first + kZeroXFrame - 1) - totalBefore(first));
        m_zeroX[k] = crossings;
        // Exponential smoothing, not an arithmetic mean.
        m_zeroXMean += (static_cast<float>(crossings) - m_zeroXMean) / 256.0f;
        m_zeroXMax = std::max<std::uint32_t>(m_zeroXMax, crossings);
        m_zeroXMin = std::min<std::uint32_t>(m_zeroXMin, crossings);
    }
    return true;
}

std::int32_t CT_DSP::i_amdfPitch(const std::int16_t* sampled, std::uint32_t length, std::uint32_t* differences)
{
    const std::uint32_t half = length / 2;
    // For length 1024: half = 512, terms = 171, lags = 171. Only 171 of the 176 lanes are used.
    const std::uint32_t terms = half > 1 ? (half + 1) / 3 : 0;
    const std::uint32_t lags = half > 3 ? (half - 1) / 3 + 1 : 1;

    std::uint32_t sums[kAmdfLanes];
    amdfSums(sampled, terms, kAmdfLanes, sums);
    std::uint32_t largest = 0;
    for (std::uint32_t t = 0; t < lags; ++t) {
        // Sampled lag t is full-rate lag 3t, so each sum stands for three neighbouring lags. This
        // fills differences[0..512], within the 515 values b_Pitch allocates.
        differences[3 * t] = differences[3 * t + 1] = differences[3 * t + 2] = sums[t];
        largest = std::max(largest, sums[t]);
    }

    // Example: largest 10000 gives high 6000 and low 1000; a minimum counts only if it is at most
    // 5000.
    const auto high = static_cast<std::uint32_t>(0.6 * largest + 0.5);
    const auto low = static_cast<std::uint32_t>(0.1 * largest + 0.5);
    std::uint32_t i = 1;
    // Walks past the dip around lag 0 until the differences climb to 60% of the largest; with no
    // such climb the frame is unvoiced (0).
    while (i < half && differences[i] < high)
        ++i;
    if (i >= half)
        return 0;
    std::uint32_t smallest = largest;
    std::int32_t bestLag = 0;
    // The scan keeps the deepest lag and stops as soon as it reaches 10% of the largest. A silent
    // frame (largest 0) ends with bestLag 0.
    for (; i < half && smallest > low; ++i) {
        if (differences[i] < smallest) {
            smallest = differences[i];
            bestLag = static_cast<std::int32_t>(i);
        }
    }
    return 0.5 * largest >= smallest ? bestLag : 0;
}

bool CT_DSP::b_Pitch()
{
    if (m_samples == nullptr)
        return false;
    const std::uint32_t count = n_FrameCount(m_sampleCount, kEnergyStepFactor);
    m_pitch.assign(count, 0);
    m_pitchCount = count;
    m_pitchMin = kNoMinimum;
    m_pitchMax = 0;
    m_pitchMean = 0.0f;

    // Only every third windowed sample (1, 4, 7, ...) takes part in the differences.
    std::vector<std::int16_t> sampled(kEnergyFrame / 3 + kAmdfLanes, 0);
    // The sampled buffer holds 341 windowed values plus zeros up to 517, covering the 171 + 176 -
    // 1 = 346 that amdfSums reads.
    std::vector<std::uint32_t> differences(kEnergyFrame / 2 + 3);
    for (std::uint32_t k = 0; k < count; ++k) {
        v_WindowedFrame(k, 3, sampled.data());
        const std::int32_t lag = i_amdfPitch(sampled.data(), kEnergyFrame, differences.data());
        // The lag is in full-rate samples: lag 100 at 11025 samples per second gives 110 Hz.
        m_pitch[k] = lag == 0 ? 0 : static_cast<std::uint16_t>(m_soundInfo.samplesPerSec / static_cast<std::uint32_t>(lag));
        // Runs in frame order, so frame k is judged against frames k - 1 and k - 2 as they stand
        // after their own smoothing.
        v_PitchSmooth(k);
    }
    v_PitchPostSmooth(count, kPitchLow, kPitchHigh);
    for (const std::uint16_t pitch : m_pitch) {
        if (pitch != 0) {
            m_pitchMax = std::max<std::uint32_t>(m_pitchMax, pitch);
            m_pitchMin = std::min<std::uint32_t>(m_pitchMin, pitch);
        }
    }
    return true;
}

// Replaces frame k by the mean of the two before it when it looks like a half, third, double or
// triple of both. Example: a = b = 100, c = 200 gives c / 2 = 100, near both, so frame k becomes
// 100.
void CT_DSP::v_PitchSmooth(std::uint32_t k)
{
    if (k < 2)
        return;
    const std::uint32_t c = m_pitch[k];
    const std::uint32_t a = m_pitch[k - 1];
    const std::uint32_t b = m_pitch[k - 2];
    const bool third = c < a && isNear(3.0 * c, a, 0.1) && c < b && isNear(3.0 * c, b, 0.2);
    const bool doubled = c > a && isNear(c / 2, a, 0.05) && c > b && isNear(c / 2, b, 0.01);
    const bool tripled = c > a && isNear(c / 3, a, 0.1) && c > b && isNear(c / 3, b, 0.2);
    if (isHalved(c, a, b) || third || doubled || tripled)
        m_pitch[k] = static_cast<std::uint16_t>((a + b) / 2);
}

void CT_DSP::v_PitchPostSmooth(std::uint32_t count, std::uint32_t low, std::uint32_t high)
{
    std::uint32_t kept = 0;
    // Starts at 2 because each step needs two earlier frames; frames 0 and 1 pass through this
    // loop unchanged.
    for (std::uint32_t k = 2; k < count; ++k) {
        const std::uint32_t a = m_pitch[k - 1];
        const std::uint32_t b = m_pitch[k - 2];
        if (isHalved(m_pitch[k], a, b))
            m_pitch[k] = static_cast<std::uint16_t>((a + b) / 2);
        if (m_pitch[k] < low || m_pitch[k] >= high)
            m_pitch[k] = 0;
        // The mean counts only values above low and is taken before bridging and flattening change
        // the track.
        if (m_pitch[k] > low) {
            ++kept;
            m_pitchMean += (static_cast<float>(m_pitch[k]) - m_pitchMean) / static_cast<float>(kept);
        }
    }
    if (m_bridge)
        v_BridgeSilence(m_pitch.data(), count, low);
    for (std::uint32_t k = 2; k < count; ++k) {
        const std::uint32_t e = m_pitch[k - 2];
        const std::uint32_t d = m_pitch[k - 1];
        const std::uint32_t c = m_pitch[k];
        // Flattens single-frame peaks and dips. Example: e = 100, d = 150, c = 110 makes d = 105,
        // and that new d is the e of the next step.
        if ((d > e && d > c) || (d < e && d < c))
            m_pitch[k - 1] = static_cast<std::uint16_t>((e + c) / 2);
    }
}

void CT_DSP::v_BridgeSilence(std::uint16_t* values, std::uint32_t count, std::uint32_t low)
{
    std::uint32_t i = 0;
    // Leading zeros stay, since there is no voiced value to carry forward.
    while (i < count && values[i] == 0)
        ++i;
    while (i < count) {
        if (values[i] >= low) {
            ++i;
            continue;
        }
        std::uint32_t end = i;
        while (end < count && values[end] < low)
            ++end;
        // A gap running to the end of the track is left unfilled.
        if (end == count)
            return;
        // Only a gap after a voiced value is filled.
        if (i > 0)
            std::fill(values + i, values + end, values[i - 1]);
        // values[end] is at or above low, so it can be skipped.
        i = end + 1;
    }
}

double CT_DSP::r8_Mean(const std::uint16_t* values, std::uint32_t count)
{
    double mean = 0.0;
    std::uint32_t n = 0;
    // Null gives 0; the running mean counts only the non-zero values.
    for (std::uint32_t i = 0; values != nullptr && i < count; ++i) {
        if (values[i] != 0) {
            ++n;
            mean += (values[i] - mean) / n;
        }
    }
    return mean;
}

const std::uint16_t* CT_DSP::qcn2_Segment(const std::vector<std::uint16_t>& values, std::uint32_t t) const
{
    const std::uint32_t duration = n4_GetTime();
    if (values.empty() || duration == 0)
        return nullptr;
    // Example: 37 frames over 1000 ms, t = 500 gives index 18; t = 1000 gives 37, which is null.
    const std::uint64_t index = static_cast<std::uint64_t>(t) * values.size() / duration;
    return index < values.size() ? values.data() + index : nullptr;
}

std::uint32_t CT_DSP::n_SegmentCount(const std::vector<std::uint16_t>& values, std::uint32_t t0,
                                     std::uint32_t t1) const
{
    const std::uint32_t duration = n4_GetTime();
    if (values.empty() || duration == 0 || t1 < t0)
        return 0;
    const std::uint64_t start = static_cast<std::uint64_t>(t0) * values.size() / duration;
    if (start >= values.size())
        return 0;
    // Example: t0 = 0, t1 = 99 with 37 frames over 1000 ms gives 100 × 37 / 1000 = 3 elements. A
    // short stretch can give 0.
    const std::uint64_t count = (static_cast<std::uint64_t>(t1) - t0 + 1) * values.size() / duration;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, values.size() - start));
}

const std::uint16_t* CT_DSP::qcn2_EnergySegment(std::uint32_t t) const { return qcn2_Segment(m_energy, t); }
const std::uint16_t* CT_DSP::qcn2_ZeroXSegment(std::uint32_t t) const { return qcn2_Segment(m_zeroX, t); }
const std::uint16_t* CT_DSP::qcn2_PitchSegment(std::uint32_t t) const { return qcn2_Segment(m_pitch, t); }

std::uint32_t CT_DSP::n_EnergySegmentCount(std::uint32_t t0, std::uint32_t t1) const
{
    return n_SegmentCount(m_energy, t0, t1);
}

std::uint32_t CT_DSP::n_ZeroXSegmentCount(std::uint32_t t0, std::uint32_t t1) const
{
    return n_SegmentCount(m_zeroX, t0, t1);
}

std::uint32_t CT_DSP::n_PitchSegmentCount(std::uint32_t t0, std::uint32_t t1) const
{
    return n_SegmentCount(m_pitch, t0, t1);
}

std::uint32_t CT_DSP::n4_Mean(std::uint32_t t0, std::uint32_t t1) const
{
    const std::uint16_t* slice = qcn2_PitchSegment(t0);
    if (slice == nullptr)
        return 0;
    // Averages the elements counted from t0's element onward, leaving out unvoiced zeros.
    return static_cast<std::uint32_t>(r8_Mean(slice, n_PitchSegmentCount(t0, t1)) + 0.5);
}

bool CT_DSP::b_Voiced(std::uint32_t t0, std::uint32_t t1) const
{
    const std::uint16_t* slice = qcn2_ZeroXSegment(t0);
    if (slice == nullptr)
        return false;
    // When the stretch covers no element, or only zeros, the mean is 0 and the result is true.
    return 0.2 * m_zeroXMax >= r8_Mean(slice, n_ZeroXSegmentCount(t0, t1));
}
