/*
 * Turns a sound curve into an 800 x 128 spectrogram picture and supplies the 101-colour scale it
 * is painted with. BuildSpectrogram pads the curve with zeros to a power of two, runs Fft256 over
 * 256-value frames a hop apart, scales each frame's bin magnitudes to 0..255 against that frame's
 * loudest bin, then averages every level with its eight neighbours and looks up its colour. The
 * transform tables and the colour scale are built once in function statics and shared by every
 * call.
 */
#include "pronunciation/trener/Spectrogram.h"

#include "course/Rounding.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 128;
// Samples per frame and the transform size; Fft256 reverses 8 bits, so it only works for 256.
constexpr int kFrame = 256;

// A 256-point radix-2 transform with its twiddles and bit reversal computed once.
class Fft256 {
public:
    // The twiddles are e^(-2πik/256) for k below 128; reversed_ holds each index with its 8 bits
    // mirrored, e.g. 1 becomes 128 and 3 becomes 192.
    Fft256()
    {
        for (int k = 0; k < kFrame / 2; ++k)
            twiddle_[k] = std::polar(1.0, -2.0 * M_PI * k / kFrame);
        for (int i = 0; i < kFrame; ++i) {
            int r = 0;
            for (int b = 0; b < 8; ++b)
                r |= ((i >> b) & 1) << (7 - b);
            reversed_[i] = r;
        }
    }

    // Reads exactly 256 values from in, places them in bit-reversed order, then combines pairs in
    // butterflies of size 2, 4, ... 256; k * step picks e^(-2πik/size) from the 256-point table.
    void Transform(const std::int16_t* in, std::array<std::complex<double>, kFrame>& out) const
    {
        for (int i = 0; i < kFrame; ++i)
            out[reversed_[i]] = std::complex<double>(in[i], 0.0);
        for (int size = 2; size <= kFrame; size *= 2) {
            const int half = size / 2;
            const int step = kFrame / size;
            for (int start = 0; start < kFrame; start += size) {
                for (int k = 0; k < half; ++k) {
                    const std::complex<double> t = twiddle_[k * step] * out[start + k + half];
                    out[start + k + half] = out[start + k] - t;
                    out[start + k] += t;
                }
            }
        }
    }

private:
    std::array<std::complex<double>, kFrame / 2> twiddle_;
    std::array<int, kFrame> reversed_;
};

} // namespace

const std::array<QColor, 101>& SpectrogramColourScale()
{
    // Four bands of 25 steps blend linearly between neighbouring anchors, e.g. i = 30 is band 1,
    // five steps from yellow: (255, 210 + 5 * 45 / 25, 40 + 5 * 45 / 25) = (255, 219, 49); i = 100
    // clamps to band 3 and lands on the last anchor.
    static const std::array<QColor, 101> scale = [] {
        const int anchors[5][3] = {{255, 50, 50}, {255, 210, 40}, {255, 255, 85}, {210, 255, 125}, {125, 210, 255}};
        std::array<QColor, 101> colours;
        for (int i = 0; i <= 100; ++i) {
            const int band = std::min(i / 25, 3);
            const int a = 25 * band;
            int channel[3];
            for (int c = 0; c < 3; ++c)
                channel[c] = anchors[band][c] + (i - a) * (anchors[band + 1][c] - anchors[band][c]) / 25;
            colours[i] = QColor(channel[0], channel[1], channel[2]);
        }
        return colours;
    }();
    return scale;
}

QImage BuildSpectrogram(const Curve& curve)
{
    const std::array<QColor, 101>& scale = SpectrogramColourScale();
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(scale[100]);
    if (curve.size() < 2)
        return picture;
    // The smallest power of two above the highest index, at most 2^20.
    const size_t highest = curve.size() - 1;
    size_t n = 1;
    while (n <= highest && n < (size_t(1) << 20))
        n *= 2;
    // With 100000 values: highest 99999 gives n = 131072, hop = 65536 / 800 = 81, frames = 130816
    // / 81 - 1 = 1614, lastPixel = min(1612, 799) = 799, so 801 frames are computed, the last
    // ending inside the padded buffer.
    const size_t hop = (n / 2) / kWidth;
    if (hop == 0 || n < kFrame)
        return picture;
    const long frames = static_cast<long>((n - kFrame) / hop) - 1; // frames 0 .. frames
    const long lastPixel = std::min<long>(frames - 2, kWidth - 1);
    if (lastPixel < 1)
        return picture;

    // Levels of frames 0 .. lastPixel + 1, the neighbours of the last column included.
    const long computed = lastPixel + 2;
    std::vector<std::int16_t> padded(n, 0);
    std::copy(curve.begin(), curve.begin() + std::min(curve.size(), n), padded.begin());
    // Each frame has kHeight + 1 levels; the extra zero is the row below the last, read by the 3 x
    // 3 sum at k = 127.
    std::vector<std::array<std::uint8_t, kHeight + 1>> levels(computed);
    static const Fft256 fft;
    std::array<std::complex<double>, kFrame> spectrum;
    for (long f = 0; f < computed; ++f) {
        fft.Transform(padded.data() + f * hop, spectrum);
        double loudest = 0;
        for (const auto& x : spectrum)
            loudest = std::max(loudest, std::abs(x));
        // A silent frame would divide by zero; with 1 all its levels come out 0.
        if (loudest == 0)
            loudest = 1;
        for (int b = 0; b < kHeight; ++b)
            levels[f][b] = static_cast<std::uint8_t>(std::clamp(2.0 * std::abs(spectrum[b]) * 255.0 / loudest, 0.0, 255.0));
        levels[f][kHeight] = 0;
    }
    // Column 0 and row 0 keep the fill colour; j stops at lastPixel so j + 1 stays within the
    // computed frames.
    for (long j = 1; j <= lastPixel; ++j) {
        auto* line = reinterpret_cast<QRgb*>(picture.bits());
        for (int k = 1; k < kHeight; ++k) {
            int sum = 0;
            for (long dj = -1; dj <= 1; ++dj)
                for (int dk = -1; dk <= 1; ++dk)
                    sum += levels[j + dj][k + dk];
            const int a = RoundHalfEven(sum / 9.0);
            // A level of 255 maps to colour 0 (red), a level of 0 to colour 100 (light blue).
            line[k * kWidth + j] = scale[(255 - a) * 100 / 255].rgb();
        }
    }
    return picture;
}
