#pragma once

#include "SentenceLayout.h"

#include "exercises/screens/shared/ThreePartPicture.h"

#include <QImage>

class QPainter;
class TPozycjeSlowek;

struct SentenceLook {
    QFont Font;            // Verdana 9
    ThreePartPicture Gap;  // the gap frame
    QImage Picture;        // the exercise picture, null when none
};

// The bullet before every sentence.
QImage SentenceBullet();

// Paints the sentence area scrolled by `offset` pixels: bullets, words, gap
// frames and the picture; registers the words (area coordinates) in `words`.
void PaintSentences(QPainter& painter, const SentenceLayout& layout, const SentenceLook& look, int offset,
                    TPozycjeSlowek* words = nullptr);

// Paints a word tile: the tile picture and its word centred at y 4.
void PaintWordTile(QPainter& painter, const QRect& rect, const QString& word, const ThreePartPicture& tile,
                   const QFont& font, const QImage& mark);
