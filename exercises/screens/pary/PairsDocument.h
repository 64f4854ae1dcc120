#pragma once

#include "exercises/screens/shared/RandomOrder.h"

#include <QString>
#include <QStringList>

#include <vector>

class ExerciseDocument;

// One "para" of the pairs family: fields separated by "=".
struct TPara {
    QString Left;  // field 1
    QString Right; // field 2
    // The left sides the right side takes: field 1, then fields 3, 4, ...
    QStringList Accepts;
    bool HasSeparator = false;

    static TPara Parse(const QString& text);
    bool Takes(const QString& left) const { return Accepts.contains(left); }
};

// What the pair screens read from a document of the pairs family.
struct PairsDocument {
    QString Multimedia;
    QString Instruction; // after the instruction-text rule
    std::vector<TPara> Pairs; // document order

    // `instructionId` is the id of the "polecenie" to take.
    static PairsDocument Read(const ExerciseDocument& document, int instructionId);
};
