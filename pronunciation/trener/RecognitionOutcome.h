#pragma once

#include <QString>
#include <QVector>

#include <cstdint>

// One recognised word or phone as the speech library reports it.
struct RecognisedUnit {
    QString Name;
    std::uint32_t StartMs = 0;
    std::uint32_t EndMs = 0;
    double Score = 0;
};

// The words and phones of the last recognition. The first and the last word
// are the sentence's start and end; the first phone is the start's silence.
struct RecognitionOutcome {
    QVector<RecognisedUnit> Words;
    QVector<RecognisedUnit> Phones;
};

// The word of the recognition network that stands for anything else said.
inline const QString kGarbageWord = QStringLiteral("P__GV_GBGE_");

// Copies the last recognition's words and phones out of the speech library.
RecognitionOutcome ReadRecognitionOutcome();

// The attempt counts when sound was heard and the first word after the
// sentence start is a word of the phrase.
bool IsRecognised(const RecognitionOutcome& outcome, bool soundHeard);

// The phrase's score: the words between the sentence start and end, each
// scored by its rounded score (halves to even) and weighted by its duration,
// in integer division; 0 when those words last no time at all.
int PhraseScore(const RecognitionOutcome& outcome);

// Positions (0-based) of the phones the chart marks: those between the
// sentence start's silence and the sentence end's, leaving out the short
// pauses "sp" (an engine that ends with a pause and the silence loses only
// the pause).
QVector<int> DrawnPhones(const RecognitionOutcome& outcome);
