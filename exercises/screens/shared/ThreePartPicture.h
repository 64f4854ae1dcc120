#pragma once

#include <QImage>
#include <QRect>

class QPainter;

// A picture cut into a left end, a stretched middle and a right end (tiles,
// gap frames, slots).
struct ThreePartPicture {
    QImage Left, Middle, Right;

    bool IsNull() const { return Middle.isNull(); }
    int Height() const { return Middle.isNull() ? 0 : Middle.height(); }
    // Draws the three parts over `rect`: the ends at their own widths, the
    // middle stretched between them, all stretched to the rectangle's height.
    void Draw(QPainter& painter, const QRect& rect) const;
};
