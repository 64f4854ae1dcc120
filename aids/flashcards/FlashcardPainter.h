#pragma once

#include "FlashcardSheet.h"

#include <QColor>

#include <vector>

class QPainter;

// How the cards look: the window's settings.
struct FlashcardLook {
    int FontPoints = 12;
    QColor LineColour = Qt::black; // black or grey #C0C0C0
    bool CutLines = true;
    bool GermanEdition = false;
};

// Draws page `page` (1-based) of one side onto a page-sized surface: white
// page, the cards of the page centred in their boxes, the border and, when
// on, the cut lines across the page.
void PaintFlashcardPage(QPainter& painter, const FlashcardSheet& sheet, const std::vector<_fiszka>& cards, int page,
                        FlashcardSheet::Side side, const FlashcardLook& look);
