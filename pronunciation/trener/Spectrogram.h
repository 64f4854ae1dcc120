#pragma once

#include "pronunciation/trener/WaveCurve.h"

#include <QColor>
#include <QImage>

#include <array>

// The spectrogram's 101 colours, from strong levels (0, red) through yellow
// and green to silence (100, light blue). Built once.
const std::array<QColor, 101>& SpectrogramColourScale();

// The spectrogram of a curve as an 800 x 128 picture: one column per frame of
// 256 values (frames a hop apart so that 800 of them cover the first half of
// the smallest power of two above the curve's length), one row per frequency
// bin with the low bins at the top, each level smoothed over its 3 x 3
// neighbours and relative to the loudest bin of its frame. The picture starts
// light blue; a curve too short for two frames leaves it so.
QImage BuildSpectrogram(const Curve& curve);
