#pragma once

#include "TrueFalseTable.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

// Where everything of the true/false table lies, in the coordinates of the
// table area ("Obszar", 660 wide).
struct TrueFalseLayout {
    struct Params {
        int AreaWidth = 660;
        QFont Font;          // Verdana 9
        QFont BoldFont;      // the captions
        QSize Mark{23, 23};  // "Stan_0" / "Stan_1"
        int SignWidth = 23;  // "IMG_OK"
        int LineWidth = 2;   // the vertical table line
        QSize TopPicture, RightPicture, BottomPicture; // empty when missing
    };
    struct Word {
        QString Text;
        QRect Rect;
    };
    struct Row {
        int Top = 0;
        QRect Marks;     // both marks: the row position
        QPoint First;    // top-left of the first column's mark
        QPoint Second;   // top-left of the second's
        QPoint Sign;     // the right/wrong sign
        std::vector<Word> Words;
    };

    int ColumnWidth = 0; // f
    int TableTop = 0;    // T
    QPoint Caption1, Caption2; // top-left of the caption texts
    QPoint TopPicture, RightPicture, BottomPicture;
    QRect VerticalLine, HorizontalLine;
    std::vector<Row> Rows;
    int Height = 0;

    static TrueFalseLayout Make(const TrueFalseTable& table, const Params& params);

    // The row and column (true = first) whose mark holds the point; row -1 when none.
    std::pair<int, bool> MarkAt(const QPoint& point, const QSize& mark) const;
};
