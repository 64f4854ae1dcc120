#pragma once

#include "TestPageLayout.h"

class QPainter;
class TPozycjeSlowek;

struct TestPageLook {
    QFont Font;
    QImage Empty, Selected; // "Stan_0", "Stan_1"
    QImage Right, Wrong;    // "IMG_OK", "IMG_Zle"
};

// Paints the page scrolled by `offset` pixels and registers its words (area
// coordinates) in `words`.
void PaintTestPage(QPainter& painter, const TestPage& page, const TestPageLayout& layout, const TestPageLook& look,
                   int offset, TPozycjeSlowek* words = nullptr);
