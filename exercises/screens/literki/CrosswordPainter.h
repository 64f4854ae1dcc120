#pragma once

#include <QChar>
#include <QColor>
#include <QRect>

class QFont;
class QPainter;

// The pictures a crossword tile shows.
enum class TilePicture {
    Normal,         // Kostka1
    Hover,          // Kostka2
    RevealedWord,   // Kostka3: a word the learner did not find
    Selected,       // Kostka4: clicked, or a found word
    RevealedFiller, // Kostka5
};

// The state of one tile (the screen's `TKostka`). Setting one of selected,
// wrong or not-used sets the other two to the opposite value.
struct TKostkaState {
    QChar Letter;
    TilePicture Picture = TilePicture::Normal;
    bool Selected = false;
    bool Wrong = false;
    bool NotUsed = false;
    bool Blocked = false;

    void SetSelected(bool on) { Selected = on, Wrong = !on, NotUsed = !on; }
    void SetWrong(bool on) { Wrong = on, Selected = !on, NotUsed = !on; }
    void SetNotUsed(bool on) { NotUsed = on, Selected = !on, Wrong = !on; }
    // The letter's colour by the flags.
    QColor LetterColour() const;
};

// Where tiles lie on the screen (rows and columns 1..15): 30 x 30 pixels
// from (166, 216).
QRect CrosswordTileRect(int row, int column);
// The frame around a revealed word: 3 pixels beyond its first and last tiles.
QRect CrosswordWordFrame(const QRect& firstTile, const QRect& lastTile);

// Paints a tile's picture and its letter (Trebuchet MS 18 bold) into `rect`.
void PaintCrosswordTile(QPainter& painter, const QRect& rect, const TKostkaState& tile, const QFont& letterFont);
