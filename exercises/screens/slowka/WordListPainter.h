#pragma once

#include "WordListLayout.h"

#include <QImage>

class QPainter;

// The screen's own pictures of the word list.
struct WordListIcons {
    QImage Speaker;
    QImage Microphone;
    QImage Recording;
    QImage Replay;
    QImage Plural;
    QImage PluralHot;

    // Draws the pictures (they are the screen's own, not the skin's).
    static WordListIcons Draw();
};

// Paints the list as laid out: per row the speaker, the microphone (or the
// recording mark while the row records), the replay picture of an own
// recording, the word in bold RGB 34 34 34, the plural icon (hot for
// `hotPluralRow`) and the translation in grey.
void PaintWordList(QPainter& painter, const WordListLayout& layout, const std::vector<vocabulary::TSlowka>& entries,
                   const QFont& font, const WordListIcons& icons, int hotPluralRow);
