#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The samples of a chart, normalised for drawing.
using Curve = std::vector<std::int16_t>;

// Reads a wave file with the canonical 44-byte header: 16-bit samples as they
// are, 8-bit samples (unsigned) centred and scaled to 16 bits. Only when the
// whole header arrives and the samples are 8 or 16 bits are `curve` and
// `rateHz` replaced (answer true); a data size beyond the file's end is cut
// to what the file holds.
bool ReadWaveCurve(const QString& file, Curve& curve, int& rateHz);

// Scales the curve so that its loudest point reaches 48 (integer division);
// answers the peak before scaling. A silent curve (peak 0) stays all zeros.
int NormaliseCurve(Curve& curve);

// The learner's curve from the speech library's analysis of the last attempt
// (VX_V_InitDsp done): every second sample of the whole recording, however
// long it is.
Curve LearnerCurveFromLibrary();

// Samples per second of a recording of `samples` lasting `timeMs`; 0 without time.
int SampleRateOf(std::uint32_t samples, std::uint32_t timeMs);
