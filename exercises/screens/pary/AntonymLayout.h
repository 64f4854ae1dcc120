#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Where the cards are dealt and where the rows, slots and words of the
// opposites screen lie.
struct AntonymLayout {
    static constexpr int CardHeight = 24;
    static constexpr int RowHeight = 27;
    static constexpr int AreaLeft = 100;
    static constexpr int AreaWidth = 660;
    static constexpr int FirstCardTop = 190 + 8;

    struct Word {
        QString Text;
        QRect Rect; // area coordinates
    };
    struct Row {
        int Top = 0;     // area coordinates
        QRect Slot;      // area coordinates, 24 high
        QRect Mark;      // where the row's mark goes
        std::vector<Word> Words;
    };

    int CardWidth = 0;
    std::vector<QRect> CardHomes; // window coordinates, by card
    QRect Area;                   // "Obszar", window coordinates
    std::vector<Row> Rows;

    // `dealt` lists the cards in the order they fill the lines; `markWidth`
    // is the width of the right/wrong marks; `cardFont` is Tahoma 10 bold,
    // `rowFont` Tahoma 11.
    // `firstTop` is where the first line of cards starts (below the instruction).
    static AntonymLayout Make(const QStringList& cards, const QStringList& rows, const std::vector<int>& dealt,
                              const QFont& cardFont, const QFont& rowFont, int markWidth, int firstTop = FirstCardTop);

    QRect SlotInWindow(int row) const { return Rows[row].Slot.translated(Area.topLeft()); }
    // The row whose mark (area coordinates) holds the point, -1 none.
    int MarkAt(const QPoint& areaPoint) const;
};
