#pragma once

#include "GrammarQuestionLayout.h"

#include <QImage>

class QPainter;

struct GrammarTestLook {
    QFont Font;
    QImage Empty, Selected; // "Stan_0", "Stan_1"
};

// Paints the current question and its answers into "Obszar".
void PaintGrammarQuestion(QPainter& painter, const GrammarQuestion& question, const GrammarQuestionLayout& layout,
                          const GrammarTestLook& look);
