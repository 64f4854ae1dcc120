#pragma once

#include "DictionaryData.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QFont;
class QPainter;

// One word of the entry list as drawn: at its top-left corner, a class marker
// ("[2]") drawn as its abbreviation in grey italic.
struct DictionaryWord {
    QPoint TopLeft;
    QString Text;
    bool Marker = false;
};

struct DictionaryPage {
    std::vector<DictionaryWord> Words;
    int LineHeight = 0;
    int VisibleRows = 0;
};

// The entry list from entry `first` on, in a box of `box`: headwords from
// x 10 wrapping before x 200, translations from x 200 wrapping before the
// box's right edge, each word followed by 4 pixels; an entry takes as many
// lines as its taller column; no line falls below the box. `width` measures
// a word (marker words in the marker font).
DictionaryPage LayOutDictionary(const std::vector<TDane>& entries, int first, QSize box, int lineHeight,
                                const std::function<int(const QString& word, bool marker)>& width);

// The scroll bar's maximum for `count` entries of which `visibleRows` show.
int DictionaryScrollMax(int count, int visibleRows);

// The list's fonts: Verdana 10 and its italic for the class markers.
QFont DictionaryFont();
QFont DictionaryMarkerFont();

// Lays the list out in the list's fonts and paints it, black on transparent.
DictionaryPage PaintDictionary(QPainter& painter, const std::vector<TDane>& entries, int first, QSize box);
