/*
 * Computes every position of the true/false table once, from the caption and sentence texts and
 * the sizes of the fonts and pictures. The painter draws at these points and MarkAt hit-tests
 * against them, so both depend on the layout being built from the same table.
 */
#include "TrueFalseLayout.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

TrueFalseLayout TrueFalseLayout::Make(const TrueFalseTable& table, const Params& params)
{
    TrueFalseLayout layout;
    const QFontMetrics metrics(params.Font);
    // h is the text line height, used for the caption row and the header line.
    const int h = metrics.boundingRect(QStringLiteral("Xy")).height();
    const int a = params.AreaWidth;
    int y = 0;
    if (!params.TopPicture.isEmpty()) {
        layout.TopPicture = QPoint((a - params.TopPicture.width()) / 2, y);
        y += params.TopPicture.height() + 20;
    }
    if (!params.RightPicture.isEmpty())
        layout.RightPicture = QPoint(a - params.RightPicture.width(), y);

    layout.TableTop = y;
    const QFontMetrics bold(params.BoldFont);
    const int c1 = bold.horizontalAdvance(table.Caption1);
    const int c2 = bold.horizontalAdvance(table.Caption2);
    // The column width fits the wider caption plus 18. With captions 40 and 50 wide, f = 68, the
    // column centres are x1 = 40 and x2 = 108, and the captions start at 20 and 83.
    const int f = std::max(c1, c2) + 18;
    layout.ColumnWidth = f;
    const int x1 = f / 2 + 6;
    const int x2 = f + 6 + f / 2;
    layout.Caption1 = QPoint(x1 - c1 / 2, y);
    layout.Caption2 = QPoint(x2 - c2 / 2, y);
    y += h + 12;

    // With f = 68 and 23-pixel marks, the first mark sits at 29, the second at 97 and the sign at
    // 4. Sentence text starts at x0 = 146.
    const int m = x1 - params.Mark.width() / 2;
    const int x0 = 2 * f + 10;
    const int space = 4;
    for (const TTrueFalseItem& item : table.Rows) {
        Row row;
        row.Top = y;
        row.Sign = QPoint(m - params.SignWidth - 2, y);
        row.First = QPoint(m, y);
        row.Second = QPoint(m + f, y);
        row.Marks = QRect(QPoint(m, y), QPoint(m + f + params.Mark.width() - 1, y + params.Mark.height() - 1));
        int x = x0;
        for (const QString& word : item.Text.split(u' ')) {
            const int w = metrics.horizontalAdvance(word);
            // A word wraps only when it is not the first on its line, so a single word wider than
            // the line stays where it is and runs past the area. Empty words from doubled spaces
            // are not stored but still advance x by the gap.
            if (x + w > a && x > x0) {
                y += params.Mark.height() + 4;
                x = x0;
            }
            if (!word.isEmpty())
                row.Words.push_back({word, QRect(x, y + 5, w, metrics.height())});
            x += w + space;
        }
        y += params.Mark.height() + 4;
        layout.Rows.push_back(row);
    }
    // The vertical line spans from the caption row to the end of the last row, wrapped lines
    // included.
    layout.VerticalLine = QRect(f + 4, layout.TableTop, params.LineWidth, y - layout.TableTop);
    layout.HorizontalLine = QRect(QPoint(14, layout.TableTop + h + 4), QPoint(2 * f - 4, layout.TableTop + h + 6));
    y += 20;
    if (!params.BottomPicture.isEmpty()) {
        layout.BottomPicture = QPoint((a - params.BottomPicture.width()) / 2, y);
        y += params.BottomPicture.height() + 20;
    }
    layout.Height = y;
    return layout;
}

// Rows are searched in order, and the first column before the second, so the first hit wins.
std::pair<int, bool> TrueFalseLayout::MarkAt(const QPoint& point, const QSize& mark) const
{
    for (int r = 0; r < static_cast<int>(Rows.size()); ++r) {
        if (QRect(Rows[r].First, mark).contains(point))
            return {r, true};
        if (QRect(Rows[r].Second, mark).contains(point))
            return {r, false};
    }
    return {-1, false};
}
