#pragma once

#include "TrueFalseLayout.h"

#include <QImage>

class QPainter;
class TPozycjeSlowek;

struct TrueFalseLook {
    QFont Font, BoldFont;
    QImage Empty, Selected; // "Stan_0", "Stan_1"
    QImage Right, Wrong;    // "IMG_OK", "IMG_Zle"
    QImage TopPicture, RightPicture, BottomPicture;
};

// Paints the table in area coordinates and registers its words in `words`.
void PaintTrueFalse(QPainter& painter, const TrueFalseTable& table, const TrueFalseLayout& layout,
                    const TrueFalseLook& look, TPozycjeSlowek* words = nullptr);
