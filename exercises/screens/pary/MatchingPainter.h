#pragma once

#include "MatchingBoard.h"
#include "MatchingLayout.h"

#include <QFont>
#include <QImage>

#include <optional>

class TPozycjeSlowek;

// Painting of the matching-pairs board, testable offscreen. The board is
// painted into an image whose origin is the layout's board rectangle.
struct MatchingLook {
    QFont CardFont;       // Trebuchet MS 14
    QSize Knob{22, 22};
};

// The background under the board, the cards and the knobs (what does not
// change while a line follows the mouse). Registers every card word in
// `words` (window coordinates) when given.
QImage PaintMatchingCards(const QImage& backgroundBehindBoard, const MatchingLayout& layout, const MatchingBoard& board,
                          const MatchingLook& look, TPozycjeSlowek* words = nullptr);

// The lines over the line area of `canvas`: every connection (black while
// answering; after the check black when right, red when wrong), the red
// corrections, and the pending line from the current knob to `looseEnd`
// (window coordinates).
void DrawMatchingLines(QImage& canvas, const MatchingLayout& layout, const MatchingBoard& board,
                       const std::optional<QPoint>& looseEnd);

// The knob picture: empty, or filled once a line starts or ends there.
QImage MatchingKnob(const QSize& size, bool filled);
