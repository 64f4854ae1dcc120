#pragma once

#include "pronunciation/trener/RecognitionOutcome.h"
#include "pronunciation/trener/WaveCurve.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <cstdint>

class QPainter;

// The pictures of the resource library the chart is drawn with.
struct ChartPictures {
    QImage BackgroundBig;   // with the model chart
    QImage BackgroundSmall; // without it
    QImage WaveActive;
    QImage WaveInactive;
    QImage WordArrow;
    QImage PhonemeMarker;
    // Score-bar pieces by score / 5, and their end caps.
    std::array<QImage, 21> Wide;
    QImage WideLeft, WideRight;
    std::array<QImage, 21> Narrow;
    QImage NarrowLeft, NarrowRight;
};

// The chart's pictures by their names in the resource library.
ChartPictures ChartPicturesFrom(const std::function<QImage(const QString& name)>& picture);

// The chart's labels (hint texts 166 to 169) and the text of an empty chart (182).
struct ChartTexts {
    QString Words;
    QString Score;
    QString Recording;
    QString Phones;
    QString NoRecording;
};

// What one chart shows.
struct ChartInput {
    bool ShowModel = true;
    bool LearnerPresent = false;
    bool ModelPresent = false;
    bool ResultPresent = false;
    bool SpectrogramMode = false;
    const Curve* LearnerCurve = nullptr;
    const Curve* ModelCurve = nullptr;
    // Built by the caller once per phrase and chart, for the spectrogram mode.
    const QImage* LearnerSpectrogram = nullptr;
    const QImage* ModelSpectrogram = nullptr;
    // The recognised attempt, for the markers and the score bars.
    const RecognitionOutcome* Outcome = nullptr;
    int LearnerRateHz = 0;
    // Samples of the whole attempt (the curve holds every second one).
    std::uint32_t LearnerSamples = 0;
};

namespace Chart {
// The paint box's place on the lesson screen and its two heights.
inline constexpr int kLeft = 72;
inline constexpr int kTop = 144;
inline constexpr int kWidth = 878;
inline constexpr int kHeightWithModel = 522;
inline constexpr int kHeightWithoutModel = 307;
// The curves' areas inside the box.
inline constexpr int kCurveX = 64;
inline constexpr int kLearnerCurveY = 129;
inline constexpr int kModelCurveY = 369;
inline constexpr int kCurveWidth = 800;
inline constexpr int kCurveHeight = 128;
} // namespace Chart

// Paints the whole chart into the paint box's picture: background, both
// frames, the curves or spectrograms, the labels and, for a recognised
// attempt in the amplitude view, the word arrows with their score bars and
// the phone markers with theirs.
void DrawChart(QPainter& painter, const ChartInput& input, const ChartPictures& pictures, const ChartTexts& texts);

// A bar `width` pixels wide for `score` (0..100): the left cap, as many pieces
// of index score / 5 as fit between the caps, the right cap.
void DrawScoreBar(QPainter& painter, int x, int y, int width, int score, const std::array<QImage, 21>& pieces,
                  const QImage& leftCap, const QImage& rightCap);

// The amplitude drawing of a curve in an 800 x 128 area at (x, y).
void DrawAmplitude(QPainter& painter, int x, int y, const Curve& curve);

// Pixel column (0..800) of a time of the attempt.
int ChartColumnOf(std::uint32_t timeMs, std::uint32_t originMs, int rateHz, std::uint32_t samples);
