/*
 * Computes the opposites screen's geometry. Cards are dealt into lines of equal-width slots at the
 * top. Below them, each row has a mark, a slot and its words wrapped within the area width, and
 * the rows together give the area its height.
 */
#include "AntonymLayout.h"

#include <QFontMetrics>

#include <algorithm>

AntonymLayout AntonymLayout::Make(const QStringList& cards, const QStringList& rows, const std::vector<int>& dealt,
                                  const QFont& cardFont, const QFont& rowFont, int markWidth, int firstTop)
{
    AntonymLayout layout;
    const QFontMetrics cardMetrics(cardFont);
    int widest = 0;
    for (const QString& card : cards)
        widest = std::max(widest, cardMetrics.horizontalAdvance(card));
    // Every card gets the width of the widest card's text plus 30 pixels.
    layout.CardWidth = widest + 30;

    // The lines of cards end within the area, clear of the navigation's side tabs.
    const int left = AreaLeft + markWidth - 4 + 8;
    // At least one card fits per line. Example: markWidth 20 gives left 124; with CardWidth 100,
    // (760 − 124) / 106 = 6 cards per line.
    const int perLine = std::max(1, (AreaLeft + AreaWidth - left) / (layout.CardWidth + 6));
    layout.CardHomes.resize(cards.size());
    int lastBottom = firstTop;
    for (int i = 0; i < static_cast<int>(dealt.size()); ++i) {
        const QRect home(left + (i % perLine) * (layout.CardWidth + 6), firstTop + (i / perLine) * 30,
                         layout.CardWidth, CardHeight);
        layout.CardHomes[dealt[i]] = home;
        lastBottom = home.bottom() + 1;
    }

    const QFontMetrics rowMetrics(rowFont);
    const int space = rowMetrics.horizontalAdvance(u' ');
    int y = 0;
    for (const QString& text : rows) {
        Row row;
        row.Top = y;
        row.Slot = QRect(markWidth + 4, y, layout.CardWidth, CardHeight);
        row.Mark = QRect(0, y, markWidth, CardHeight);
        // A row's words start 28 pixels to the right of its slot's end.
        const int x0 = row.Slot.right() + 1 + 19 + 8;
        int x = x0;
        const int textTop = y + (CardHeight - rowMetrics.height()) / 2;
        int line = 0;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
            const int w = rowMetrics.horizontalAdvance(word);
            // A word that would pass AreaWidth starts a new line, unless it is the first word on
            // its line, which stays there even when it is too wide.
            if (x + w > AreaWidth && x > x0) {
                ++line;
                x = x0;
            }
            row.Words.push_back({word, QRect(x, textTop + line * RowHeight, w, rowMetrics.height())});
            x += w + space;
        }
        y += RowHeight * (line + 1);
        layout.Rows.push_back(row);
    }
    // The area starts 20 pixels below the last line of cards and is as tall as all the rows
    // together.
    layout.Area = QRect(AreaLeft, lastBottom + 20, AreaWidth, y);
    return layout;
}

int AntonymLayout::MarkAt(const QPoint& areaPoint) const
{
    for (int r = 0; r < static_cast<int>(Rows.size()); ++r)
        if (Rows[r].Mark.contains(areaPoint))
            return r;
    return -1;
}
