#pragma once

#include "VocabularyEntries.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The word list of mode 1 laid out in the area "Obszar": per row the
// pictures, the bold word, the plural icon, the bullet and the translation
// wrapped word by word.
struct WordListLayout {
    struct Text {
        QString Text;
        QPoint TopLeft;
        bool Bold = false;
    };
    struct Row {
        int Top = 0;
        std::vector<Text> Texts;
        QRect PluralIcon; // empty when the row shows none
    };
    std::vector<Row> Rows;
    // The list's height counted from its first row, whatever the scroll.
    int TotalHeight = 0;
    int LineHeight = 0;
};

struct WordListParams {
    int AreaWidth = 490;
    int ScrollOffset = 0;
    bool German = false;
    QFont Font;
    QSize PluralIcon{16, 16};
};

// Lays the entries out and stores each one's row and plural icon rectangle
// (in the area's coordinates after scrolling).
WordListLayout LayOutWordList(std::vector<vocabulary::TSlowka>& entries, const WordListParams& params);

// The scroll bar's maximum for a list of that height in an area: 0 when it
// fits, otherwise (total - area) div 10 + 1 (one position is 10 pixels).
int WordListScrollMaximum(int totalHeight, int areaHeight);

// The zones of a row under the pointer.
enum class WordListZone {
    None,
    Speaker,      // the speaker picture (with its hover text)
    Record,       // the microphone
    OwnRecording, // the replay picture of an own recording
    Plural,       // the plural icon
    Word,         // the row's text: plays the word like the speaker, no hover text
};

struct WordListHit {
    int Row = -1;
    WordListZone Zone = WordListZone::None;
};

// What lies at a point of the area.
WordListHit WordListHitAt(const std::vector<vocabulary::TSlowka>& entries, const QPoint& point);
