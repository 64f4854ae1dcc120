/*
 * Works out the lesson list's layout and paints its cells without any widget. RowCount,
 * ColumnsFor, ScrollMaximum and LessonIndexAt share one rule: screen row 0 is the title and rows 1
 * to 15 show lessons, starting at the scroll position firstShown. Rows turns the lessons into
 * numbered row records. PaintTitleCell paints the header, and PaintRowCell paints one column of a
 * row record from the list's pictures.
 */
#include "pronunciation/trener/LessonList.h"

#include "course/Rounding.h"
#include "pronunciation/trener/PhraseStatistics.h"

#include <QPainter>

#include <algorithm>

namespace LessonList {

namespace {

const QColor kGrey(0x78, 0x78, 0x78);

QFont CellFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13); // 10 points at 96 DPI
    return font;
}

} // namespace

int RowCount(int lessons)
{
    // With 3 lessons this gives 4 rows. With 20 lessons it gives min(21, 16) = 16, and the rest
    // are reached by scrolling.
    return std::min(lessons + 1, kMaxRows);
}

Columns ColumnsFor(int lessons)
{
    // RowCount reaches kMaxRows at 15 lessons, but the second test needs 16 or more. So exactly 15
    // lessons fill every row and keep the wide columns (576 px in all). Only a longer list takes
    // the narrower name and score columns (534 px), leaving room for the scroll bar.
    if (RowCount(lessons) == kMaxRows && lessons > kMaxRows - 1)
        return Columns{{40, 250, 134, 110}, true};
    return Columns{{40, 280, 134, 122}, false};
}

int ScrollMaximum(int lessons)
{
    // Fifteen lessons fit below the title. For 20 lessons the maximum is 5, so lessons 5 to 19
    // (0-based) are shown and the last one sits in row 15.
    return std::max(0, lessons - (kMaxRows - 1));
}

QVector<TDaneWiersz> Rows(const QVector<TLekcja>& lessons)
{
    QVector<TDaneWiersz> rows;
    for (int i = 0; i < lessons.size(); ++i)
        rows.push_back(TDaneWiersz{i + 1, lessons[i].Name, lessons[i].Score, lessons[i].Date, lessons[i]});
    return rows;
}

int LessonIndexAt(int row, int firstShown, int lessons)
{
    // The title row and any row past the sixteenth map to no lesson.
    if (row < 1 || row >= kMaxRows)
        return -1;
    // For example, with firstShown 5, screen row 1 shows lesson index 5 and row 15 shows index 19.
    const int index = firstShown + row - 1;
    return index >= 0 && index < lessons ? index : -1;
}

int ScoreFillWidth(int score)
{
    // Halves round to even: 75 gives 37.5, which becomes 38, and 73 gives 36.5, which becomes 36.
    // Out-of-range scores are clamped first, so the fill is 0 to 50 px.
    return RoundHalfEven(std::clamp(score, 0, 100) / 2.0);
}

QString ScoreText(int score)
{
    // The number is right-aligned in four places with spaces, so 7 becomes "   7 %" and 100
    // becomes " 100 %".
    return QStringLiteral("%1 %").arg(score, 4);
}

void PaintTitleCell(QPainter& p, const QRect& cell, const QString& title, const Pictures& pictures)
{
    const int left = pictures.HeaderLeft.width();
    const int right = pictures.HeaderRight.width();
    // The left cap keeps its own width, the middle is stretched over the rest, and the right cap
    // is placed against the cell's right edge. That edge is right() + 1 because QRect::right() is
    // the last pixel inside the rectangle.
    p.drawImage(QRect(cell.left(), cell.top(), left, cell.height()), pictures.HeaderLeft);
    p.drawImage(QRect(cell.left() + left, cell.top(), cell.width() - left - right, cell.height()), pictures.HeaderMiddle);
    p.drawImage(QRect(cell.right() + 1 - right, cell.top(), right, cell.height()), pictures.HeaderRight);
    p.setFont(CellFont());
    // The header pictures are navy: the titles are white to be read.
    p.setPen(Qt::white);
    p.drawText(cell, Qt::AlignCenter, title);
}

void PaintRowCell(QPainter& p, const QRect& cell, Column column, const TDaneWiersz& row, bool hover,
                  const Pictures& pictures)
{
    p.drawImage(cell, hover ? pictures.RowHover : pictures.Row);
    p.setFont(CellFont());
    // Only the lesson name is black; the number, date and score are grey.
    p.setPen(column == NameColumn ? QColor(Qt::black) : kGrey);
    switch (column) {
    case NumberColumn:
        p.drawText(cell, Qt::AlignCenter, QString::number(row.Number));
        break;
    case NameColumn:
        // The name is indented 10 px from the cell's left edge.
        p.drawText(cell.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, row.Name);
        break;
    case DateColumn:
        p.drawText(cell, Qt::AlignCenter, PhraseStatistics::DateCellText(row.Date));
        break;
    case ScoreColumn: {
        // The bar's background sits 5 px in from the left and 8 px down inside the cell; the fill
        // is drawn at the same point.
        const QPoint bar(cell.left() + 5, cell.top() + 8);
        p.drawImage(bar, pictures.BarBackground);
        const int fill = ScoreFillWidth(row.Score);
        // Scores 0 and 1 give a fill of 0, because 0.5 rounds to 0, so only the empty bar is
        // drawn.
        if (fill > 0)
            p.drawImage(bar, pictures.BarFill, QRect(0, 0, fill, 10));
        // The score text is right-aligned 3 px inside the cell's right edge and starts 4 px below
        // its top.
        p.drawText(QRect(cell.left(), cell.top() + 4, cell.width() - 3, cell.height() - 4),
                   Qt::AlignRight | Qt::AlignTop, ScoreText(row.Score));
        break;
    }
    }
}

} // namespace LessonList
