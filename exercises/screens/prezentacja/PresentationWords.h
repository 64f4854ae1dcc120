#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class ExerciseDocument;

// One word of a picture presentation (the screen's `TSlowko`).
struct TSlowko {
    QString sampleFile;
    QString word;
    // Mode 8: the last answer confirmed for the word, trimmed.
    QString learnerAnswer;
    QString translation;
    QPoint position;
    // The word's own clickable area in picture coordinates, by mode.
    QRect area;
    QRect hotArea;
    // Answered: found, placed, typed, or revealed by "Sprawdź".
    bool done = false;
    // Mode 4: -1 until the word's drag label is made, then 0.
    int dealt = -1;
};

// What a presentation document gives its screen.
struct PresentationDocument {
    QString Picture;
    bool HotAreasOn = false;
    std::vector<TSlowko> Words;
    // The document broke off (a missing or non-numeric "X", "Y" or
    // "hot_rect" field); the words before it were read.
    bool Failed = false;

    // The picture's name and the hot-area switch (bit 32 of "param2").
    static PresentationDocument ReadHeader(const ExerciseDocument& document);
    // Reads the words, their areas by mode; `textSize` measures a word in
    // the picture's font (mode 1 areas).
    void ReadWords(const ExerciseDocument& document, int mode, const std::function<QSize(const QString&)>& textSize);
};

// The word's area in picture coordinates: in mode 1 the word's own text, in
// modes 2 and 8 the cube (115 x 25), in mode 4 the cube below its top 5 pixels.
QRect WordArea(const QPoint& position, int mode, const QSize& textSize);

// "left,top,right,bottom", each strictly an integer; throws ContentError otherwise.
QRect HotRect(const QString& text);
