// The analysis against a straightforward reference written from the rules of
// the tracks, frame by frame: each frame copied out of the sound with silence
// around it, windowed, and measured with plain loops.
#include "SoundTestSupport.h"
#include "speechlib/CT_DSP.h"
#include "speechlib/CT_Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The sample rate of every synthetic signal, also passed to the reference as the rate that turns
// lags into frequencies.
constexpr std::uint32_t kRate = 11025;

// The three per-frame tracks and their means, in the same form CT_DSP reports them.
struct Tracks {
    std::vector<std::uint16_t> energy, zeroX, pitch;
    float energyMean = 0.0f, zeroXMean = 0.0f, pitchMean = 0.0f;
};

// Truncates samples * stepFactor + 1.5, so even an empty sound gets one frame; 11025 samples at
// 1/308 give 35.8 + 1.5, which is 37 frames.
std::uint32_t frameCount(std::size_t samples, float stepFactor)
{
    return static_cast<std::uint32_t>(static_cast<float>(samples) * stepFactor + 1.5f);
}

// Copies length samples starting at offset. Positions before the start or past the end of the
// sound read as 0, which lets the first frame be centred on sample 0 by starting it at a negative
// offset.
std::vector<std::int16_t> frameAt(const std::vector<std::int16_t>& sound, std::int64_t offset, std::uint32_t length)
{
    std::vector<std::int16_t> frame(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        const std::int64_t at = offset + i;
        frame[i] = at >= 0 && at < static_cast<std::int64_t>(sound.size()) ? sound[static_cast<std::size_t>(at)] : 0;
    }
    return frame;
}

// Applies a triangular window. x runs through step, 2*step, up to N*step with step = 1/(N+1), so
// the end weights are small but never 0. For N = 3, x is 0.25, 0.5 and 0.75, giving weights 0.5, 1
// and 0.5. Each product is truncated toward zero.
void applyTriangle(std::vector<std::int16_t>& frame)
{
    const float step = 1.0f / static_cast<float>(frame.size() + 1);
    float x = 0.0f;
    for (std::int16_t& s : frame) {
        x += step;
        const float w = x < 0.5f ? 2.0f * x : 2.0f - 2.0f * x;
        s = static_cast<std::int16_t>(w * static_cast<float>(s));
    }
}

// The lag of the deepest valley of the average magnitude difference over every
// third sample, or 0 when the frame has no clear period.
std::int32_t referenceLag(const std::vector<std::int16_t>& frame)
{
    // Lags 0, 3, 6 and so on are measured, and each sum is copied into the two slots after its
    // lag; the extra three slots let the last lag write lag + 2. Reading frame[j + lag] stays
    // below 2 * half, which is the frame size or less.
    const std::uint32_t half = static_cast<std::uint32_t>(frame.size() / 2);
    std::vector<std::uint32_t> d(half + 3, 0);
    std::uint32_t largest = 0;
    for (std::uint32_t lag = 0; lag < half; lag += 3) {
        std::uint32_t sum = 0;
        for (std::uint32_t j = 1; j < half; j += 3)
            sum += static_cast<std::uint32_t>(std::abs(frame[j] - frame[j + lag]));
        d[lag] = d[lag + 1] = d[lag + 2] = sum;
        largest = std::max(largest, sum);
    }
    // The thresholds are rounded percentages of the largest difference: with largest 1000, high is
    // 600 and low is 100.
    const auto high = static_cast<std::uint32_t>(0.6 * largest + 0.5);
    const auto low = static_cast<std::uint32_t>(0.1 * largest + 0.5);
    // Starting at 1 skips the zero difference at lag 0 and climbs out of the valley around it. If
    // the curve never reaches high, the frame has no period.
    std::uint32_t i = 1;
    while (i < half && d[i] < high)
        ++i;
    if (i >= half)
        return 0;
    std::uint32_t smallest = largest;
    std::int32_t best = 0;
    // Keeps the lowest value seen until it falls to low or below. The result is accepted only if
    // that minimum is at most half the largest: with largest 1000, a minimum of 400 gives its lag,
    // while 550 gives 0.
    for (; i < half && smallest > low; ++i)
        if (d[i] < smallest) {
            smallest = d[i];
            best = static_cast<std::int32_t>(i);
        }
    return 0.5 * largest >= smallest ? best : 0;
}

// True when x lies strictly within the fraction f of v. With v = 0 it is never true. For example,
// near(200, 210, 0.1) holds because 10 < 21.
bool near(double x, double v, double f) { return f * v > std::fabs(x - v); }

// An octave drop: c is below both earlier values, and 2c is within 10% of the first and within 20%
// of the second.
bool halved(std::uint32_t c, std::uint32_t a, std::uint32_t b)
{
    return c < a && near(2.0 * c, a, 0.1) && c < b && near(2.0 * c, b, 0.2);
}

// Octave and third errors against the two frames before, then the band 30..299 Hz,
// gaps after voiced frames bridged, and single peaks and dips levelled.
void smoothPitch(std::vector<std::uint16_t>& p, float& mean)
{
    // The pass works in place, so a corrected value becomes a or b for the next two frames. c / 2
    // and c / 3 are integer divisions: with a = b = 100 and c = 200, c / 2 is 100, so the frame is
    // reset to 100.
    for (std::size_t k = 2; k < p.size(); ++k) {
        const std::uint32_t c = p[k], a = p[k - 1], b = p[k - 2];
        const bool third = c < a && near(3.0 * c, a, 0.1) && c < b && near(3.0 * c, b, 0.2);
        const bool doubled = c > a && near(c / 2, a, 0.05) && c > b && near(c / 2, b, 0.01);
        const bool tripled = c > a && near(c / 3, a, 0.1) && c > b && near(c / 3, b, 0.2);
        if (halved(c, a, b) || third || doubled || tripled)
            p[k] = static_cast<std::uint16_t>((a + b) / 2);
    }
    // Frames 0 and 1 are never banded. The mean adds to whatever the caller passed in and counts
    // only values above 30, so a value of exactly 30 stays in the track but not in the mean.
    std::uint32_t kept = 0;
    for (std::size_t k = 2; k < p.size(); ++k) {
        if (halved(p[k], p[k - 1], p[k - 2]))
            p[k] = static_cast<std::uint16_t>((p[k - 1] + p[k - 2]) / 2);
        if (p[k] < 30 || p[k] >= 300)
            p[k] = 0;
        if (p[k] > 30)
            mean += (static_cast<float>(p[k]) - mean) / static_cast<float>(++kept);
    }
    // Leading zeros are skipped. Each later run of values below 30 is filled with the voiced value
    // before it. A run that reaches the end of the track is left as it is.
    std::size_t i = 0;
    while (i < p.size() && p[i] == 0)
        ++i;
    while (i < p.size()) {
        if (p[i] >= 30) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < p.size() && p[end] < 30)
            ++end;
        if (end == p.size())
            break;
        // Frames 0 and 1 escape the band, so a small nonzero value can open a run at index 0,
        // which has no value before it to copy.
        if (i > 0)
            std::fill(p.begin() + static_cast<std::ptrdiff_t>(i), p.begin() + static_cast<std::ptrdiff_t>(end), p[i - 1]);
        // end is a voiced frame, so scanning resumes after it.
        i = end + 1;
    }
    // Runs in place, so a levelled middle value is the left neighbour of the next check.
    for (std::size_t k = 2; k < p.size(); ++k) {
        const std::uint32_t e = p[k - 2], d = p[k - 1], c = p[k];
        if ((d > e && d > c) || (d < e && d < c))
            p[k - 1] = static_cast<std::uint16_t>((e + c) / 2);
    }
}

// Energy and pitch share 1024-sample triangle-windowed frames that advance 308 samples and start
// 512 before the sound. Zero crossings use plain 256-sample frames that advance 52 samples and
// start 128 before the sound.
Tracks reference(const std::vector<std::int16_t>& sound, std::uint32_t rate)
{
    Tracks t;
    const std::uint32_t energyFrames = frameCount(sound.size(), 0.0032467532f);
    std::vector<double> means;
    std::int16_t peak = -32768;
    for (std::uint32_t k = 0; k < energyFrames; ++k) {
        std::vector<std::int16_t> frame = frameAt(sound, std::int64_t{k} * 308 - 512, 1024);
        applyTriangle(frame);
        double sum = 0.0;
        for (const std::int16_t s : frame)
            sum += std::abs(s);
        means.push_back(sum / 1024.0);
        // The peak is the largest mean magnitude, rounded. Its initial value of -32768 is below
        // any mean.
        peak = std::max(peak, static_cast<std::int16_t>(means.back() + 0.5));
        const std::int32_t lag = referenceLag(frame);
        // Integer division: a lag of 74 gives 11025 / 74 = 148 Hz.
        t.pitch.push_back(lag == 0 ? 0 : static_cast<std::uint16_t>(rate / static_cast<std::uint32_t>(lag)));
    }
    // Energy is 100 * log10(mean + 1), rounded, and only frames above 50 * log10(peak + 1) enter
    // the mean. With a peak of 99 the threshold is 100, and a frame whose mean is 99 scores 200.
    const int threshold = static_cast<int>(50.0 * std::log10(peak + 1.0));
    std::uint32_t loud = 0;
    for (const double mean : means) {
        const auto e = static_cast<std::uint16_t>(static_cast<int>(100.0 * std::log10(mean + 1.0) + 0.5));
        t.energy.push_back(e);
        if (e > threshold)
            t.energyMean += (static_cast<float>(e) - t.energyMean) / static_cast<float>(++loud);
    }
    smoothPitch(t.pitch, t.pitchMean);

    for (std::uint32_t k = 0; k < frameCount(sound.size(), 0.01923077f); ++k) {
        const std::vector<std::int16_t> frame = frameAt(sound, std::int64_t{k} * 52 - 128, 256);
        std::uint16_t crossings = 0;
        for (std::size_t j = 0; j + 1 < frame.size(); ++j)
            crossings += frame[j] >= 0 && frame[j + 1] < 0 ? 1 : 0;
        t.zeroX.push_back(crossings);
        // An exponential average with weight 1/256, not a plain mean: a first frame of 10
        // crossings gives about 0.039.
        t.zeroXMean += (static_cast<float>(crossings) - t.zeroXMean) / 256.0f;
    }
    return t;
}

std::vector<std::uint16_t> track(const std::uint16_t* values, std::uint32_t count)
{
    // An empty vector stands for a null track pointer.
    return values == nullptr ? std::vector<std::uint16_t>{} : std::vector<std::uint16_t>(values, values + count);
}

std::vector<std::int16_t> noise(std::size_t count, int amplitude, unsigned seed)
{
    // Fixed seeds make every run produce the same samples.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> value(-amplitude, amplitude);
    std::vector<std::int16_t> samples(count);
    for (std::int16_t& s : samples)
        s = static_cast<std::int16_t>(value(random));
    return samples;
}

// A tone driven far past full scale: flat tops at both limits.
std::vector<std::int16_t> clipped(double hz, double seconds)
{
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double v = 90000.0 * std::sin(2.0 * M_PI * hz * static_cast<double>(i) / kRate);
        // Clamping before the cast keeps every value within the int16 range.
        samples[i] = static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
    return samples;
}

// A voice gliding from 120 to 240 Hz with a harmonic, in a little noise.
std::vector<std::int16_t> glide(double seconds)
{
    std::vector<std::int16_t> samples = noise(static_cast<std::size_t>(seconds * kRate), 300, 5);
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The frequency rises linearly over the signal. Because the phase is accumulated, the tone
        // stays continuous as the frequency changes.
        const double hz = 120.0 + 120.0 * static_cast<double>(i) / static_cast<double>(samples.size());
        phase += 2.0 * M_PI * hz / kRate;
        samples[i] = static_cast<std::int16_t>(samples[i] + 9000.0 * std::sin(phase) + 4000.0 * std::sin(2.0 * phase));
    }
    return samples;
}

std::vector<std::int16_t> speech()
{
    CT_Sound sound(KURS_TEST_SPEECH);
    // An unreadable file gives no samples, and the speech case asserts against that.
    if (sound.n_Read() == 0)
        return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(sound.qcc_GetBuffer());
    return {samples, samples + sound.n_GetSamples()};
}

struct SignalCase {
    std::string name;
    std::vector<std::int16_t> samples;
};

TEST(DspReference, EveryFrameOfEveryTrackMatchesTheStraightforwardAnalysis)
{
    const std::vector<SignalCase> cases{
        {"empty", {}},
        {"one_sample", {-5}},
        {"shorter_than_a_frame", kurs::test::tone(200.0, 0.02, kRate)},
        {"silence", std::vector<std::int16_t>(kRate, 0)},
        {"tone_150_hz", kurs::test::tone(150.0, 1.5, kRate)},
        {"tone_440_hz", kurs::test::tone(440.0, 1.0, kRate)},
        {"white_noise", noise(kRate, 20000, 3)},
        {"clipped_tone", clipped(180.0, 1.0)},
        {"full_scale_negative", std::vector<std::int16_t>(3000, -32768)},
        {"gliding_voice", glide(2.0)},
        {"speech", speech()},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.name == "speech")
            ASSERT_FALSE(c.samples.empty()) << "the test speech could not be read";
        CT_DSP dsp(c.samples.data(), static_cast<std::uint32_t>(c.samples.size()));
        // With no samples, no calculation is made.
        if (c.samples.empty()) {
            // Without samples nothing is analysed.
            EXPECT_FALSE(dsp.b_Energy());
            continue;
        }
        dsp.v_Calculate();
        const Tracks expected = reference(c.samples, kRate);
        EXPECT_EQ(track(dsp.qcn2_GetEnergy(), dsp.n_GetEnergy()), expected.energy);
        EXPECT_EQ(track(dsp.qcn2_GetZeroX(), dsp.n_GetZeroX()), expected.zeroX);
        EXPECT_EQ(track(dsp.qcn2_GetPitch(), dsp.n_GetPitch()), expected.pitch);
        EXPECT_FLOAT_EQ(dsp.r_GetEnergyMean(), expected.energyMean);
        EXPECT_FLOAT_EQ(dsp.r_GetZeroXMean(), expected.zeroXMean);
        EXPECT_FLOAT_EQ(dsp.r_GetPitchMean(), expected.pitchMean);
        // Every non-empty sound has at least one frame, so the dereferenced max and min elements
        // exist.
        EXPECT_EQ(dsp.n_GetEnergyMax(), *std::max_element(expected.energy.begin(), expected.energy.end()));
        EXPECT_EQ(dsp.n_GetZeroXMin(), *std::min_element(expected.zeroX.begin(), expected.zeroX.end()));
    }
}

} // namespace
