/*
 * Draws a grey 52 x 6 track, then a green fill from x + 1, and restores the caller's pen and brush
 * afterwards; 75 % gives 37.5, which rounds to 38 pixels.
 */
#include "ProgressBar.h"

#include "course/Rounding.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

void DrawProgressBar(QPainter& painter, int x, int y, double percent)
{
    const int filled = RoundHalfEven(std::clamp(percent, 0.0, 100.0) / 2.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(0xD9, 0xD9, 0xD9));
    painter.drawRect(x, y + 9, 52, 6);
    painter.setBrush(QColor::fromRgb(0x0F, 0xAE, 0x20));
    painter.drawRect(x + 1, y + 9, filled, 6);
    painter.restore();
}
