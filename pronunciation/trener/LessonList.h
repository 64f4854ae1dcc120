#pragma once

#include "pronunciation/trener/PhraseLessons.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>

class QPainter;

// One row of the lesson list.
struct TDaneWiersz {
    int Number = 0; // 1-based lesson number
    QString Name;
    int Score = 0;
    QDateTime Date;
    TLekcja Lesson;
};

// The lesson list's rows, columns and cells, without widgets.
namespace LessonList {

inline constexpr int kMaxRows = 16; // the title row and 15 lessons
inline constexpr int kRowHeight = 24;
enum Column { NumberColumn, NameColumn, DateColumn, ScoreColumn };

struct Columns {
    std::array<int, 4> Widths;
    bool ScrollBar;
    int Width() const { return Widths[0] + Widths[1] + Widths[2] + Widths[3]; }
};

// Rows on screen (title included): lessons + 1, at most 16.
int RowCount(int lessons);
// Narrower columns beside a scroll bar when the list is full.
Columns ColumnsFor(int lessons);
// The scroll bar's largest position: the last lesson can reach the bottom row.
int ScrollMaximum(int lessons);
QVector<TDaneWiersz> Rows(const QVector<TLekcja>& lessons);
// The lesson shown in screen row `row` (1-based below the title) when the
// list starts at `firstShown`; -1 for the title row or past the lessons.
int LessonIndexAt(int row, int firstShown, int lessons);

// The score column: the bar's fill width (score / 2, halves to even) and the
// text, the score padded to four places followed by " %".
int ScoreFillWidth(int score);
QString ScoreText(int score);

// The pictures of the list.
struct Pictures {
    QImage HeaderLeft, HeaderMiddle, HeaderRight; // naglUp1..3
    QImage Row, RowHover;                         // Wiersz_L1_UP, Wiersz_L1_Hover
    QImage BarBackground, BarFill;                // IMG_PRTlo, IMG_PR
};

// Paints one cell: a title (row 0) or a lesson row's column.
void PaintTitleCell(QPainter& painter, const QRect& cell, const QString& title, const Pictures& pictures);
void PaintRowCell(QPainter& painter, const QRect& cell, Column column, const TDaneWiersz& row, bool hover,
                  const Pictures& pictures);

} // namespace LessonList
