#pragma once

#include "DialogueLayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <functional>

class QPainter;

// Paints the rows of a dialogue into the drawing area's picture: the
// background under the area, each line's icons and its flowing text, shifted
// by the scroll offset; only rows inside the area are drawn. Testable offscreen.
struct DialoguePainter {
    // The text of the lines: dark on the light backgrounds of the dialogues,
    // the line that sounds in the program's blue.
    static QColor TextColour() { return QColor(0x12, 0x3A, 0x5E); }
    static QColor HighlightColour() { return QColor(0x07, 0x6B, 0xFF); }

    struct Icon {
        QImage Picture; // a null picture keeps its place and draws nothing
        int Dy = 0;     // below the row's top
    };

    QImage Background;   // the part of the screen's background under the area
    QFont Font;
    int ScrollOffset = 0;
    std::function<Icon(int line, int slot)> IconOf;
    std::function<QColor(int line)> ColourOf;
    // Draws a gap (the completion) whose row top is `top`; unset, gaps draw nothing.
    std::function<void(QPainter&, int line, const DialogueLayout::Word&, int top)> DrawGap;

    QImage Paint(const DialogueLayout& layout, const QSize& area) const;
    // The drawn top of a layout y.
    int DrawnY(int layoutY) const { return layoutY - ScrollOffset; }
};
