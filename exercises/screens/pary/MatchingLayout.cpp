/*
 * Computes the pixel geometry of the matching-pairs board from the client size, the widest card
 * text and the knob size, and answers hit tests against it. Left cards end at the line area's left
 * edge and right cards start just past its right edge. Knobs sit inside the area's edges. The
 * caller's row vectors give each column its own row order.
 */
#include "MatchingLayout.h"

#include <QFontMetrics>

#include <algorithm>

MatchingLayout MatchingLayout::Make(const QSize& client, const QFont& font, const QStringList& texts,
                                    const std::vector<int>& leftRows, const std::vector<int>& rightRows,
                                    const QSize& knob)
{
    MatchingLayout layout;
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The card width is the widest text, but at least 100, plus 55; for example, a widest text of
    // 140 gives 195.
    layout.CardWidth = std::max(widest, 100) + 55;
    const int n = static_cast<int>(leftRows.size());
    // For example, with CardWidth 195 and 22 px knobs, w = 390 + 44 + 254 = 688, and 5 rows give h
    // = 5*52 + 16 = 276.
    const int w = 2 * layout.CardWidth + 2 * knob.width() + 254;
    const int h = n * RowPitch + 16;
    // The board is centred in the client area, then shifted 110 px left and 35 px down.
    const int left = client.width() / 2 - w / 2 - 110;
    const int top = client.height() / 2 - h / 2 + 35;
    layout.Board = QRect(left, top, w, h);
    // The line area starts 12 + CardWidth + 50 px from the board's left edge, and it is 12 px
    // inset at the top and bottom.
    layout.LineArea = QRect(left + 12 + layout.CardWidth + 50, top + 12, 2 * knob.width() + 130, h - 24);
    const QRect& area = layout.LineArea;
    for (int k = 0; k < n; ++k) {
        const int leftTop = area.top() + leftRows[k] * RowPitch;
        const int rightTop = area.top() + rightRows[k] * RowPitch;
        // This centres the knob on the card vertically: (44 - 22) / 2 = 11 px down.
        const int knobDown = (CardHeight - knob.height()) / 2;
        layout.LeftCards.emplace_back(area.left() - layout.CardWidth, leftTop, layout.CardWidth, CardHeight);
        layout.LeftKnobs.emplace_back(QPoint(area.left(), leftTop + knobDown), knob);
        // area.right() is inclusive, so the right card starts on the first pixel past the area,
        // and its knob fills the area's last knob width.
        layout.RightCards.emplace_back(area.right() + 1, rightTop, layout.CardWidth, CardHeight);
        layout.RightKnobs.emplace_back(QPoint(area.right() + 1 - knob.width(), rightTop + knobDown), knob);
    }
    return layout;
}

namespace {

int CardAt(const std::vector<QRect>& cards, const std::vector<QRect>& knobs, const QPoint& point)
{
    // A press on a card's knob counts as a press on that card; the lowest matching index wins.
    for (int k = 0; k < static_cast<int>(cards.size()); ++k)
        if (cards[k].contains(point) || knobs[k].contains(point))
            return k;
    return -1;
}

} // namespace

int MatchingLayout::LeftCardAt(const QPoint& point) const
{
    return CardAt(LeftCards, LeftKnobs, point);
}

int MatchingLayout::RightCardAt(const QPoint& point) const
{
    return CardAt(RightCards, RightKnobs, point);
}
