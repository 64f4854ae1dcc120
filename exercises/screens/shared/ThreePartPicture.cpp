/*
 * Draws a three-part picture across a rectangle. The left end keeps its own width but takes at
 * most half the rectangle, the right end keeps its own width within what remains, and the middle
 * stretches over the rest. For example, ends 10 and 12 wide in a rect 100 wide give 10, 78 and 12;
 * in a rect 16 wide they give 8, 0 and 8.
 */
#include "ThreePartPicture.h"

#include <QPainter>

#include <algorithm>

void ThreePartPicture::Draw(QPainter& painter, const QRect& rect) const
{
    if (IsNull() || rect.isEmpty())
        return;
    const int left = std::min(Left.width(), rect.width() / 2);
    const int right = std::min(Right.width(), rect.width() - left);
    if (left > 0)
        painter.drawImage(QRect(rect.left(), rect.top(), left, rect.height()), Left);
    const int middle = rect.width() - left - right;
    if (middle > 0)
        painter.drawImage(QRect(rect.left() + left, rect.top(), middle, rect.height()), Middle);
    if (right > 0)
        painter.drawImage(QRect(rect.right() + 1 - right, rect.top(), right, rect.height()), Right);
}
