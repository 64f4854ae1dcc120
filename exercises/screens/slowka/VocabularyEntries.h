#pragma once

#include <QRect>
#include <QString>

#include <vector>

class ExerciseDocument;

namespace vocabulary {

// One entry of a vocabulary document (the screen's `TSlowka`; the namespace
// keeps it apart from the crossword's record of the same name).
struct TSlowka {
    QString word;
    bool hasPlural = false;
    // "die " and the plural written in brackets after the word.
    QString plural;
    QRect pluralIconRect;
    QString translation;
    // Asked already (modes 2, 4, 8).
    bool done = false;
    // Its translation is among the options of the current question (mode 2).
    bool offered = false;
    QString sampleFile;
    bool hasOwnRecording = false;
    bool recordingNow = false;
    QRect rowRect;
};

} // namespace vocabulary

// A "tresc" text split into the word and the plural in brackets after it:
// "Haus (Häuser)" gives "Haus" and "die Häuser"; a text without "(" is the word.
struct PluralSplit {
    QString Word;
    bool HasPlural = false;
    QString Plural;
};
PluralSplit SplitPlural(const QString& tresc);

// What a vocabulary document gives the screen.
struct VocabularyDocument {
    QString Instruction;
    std::vector<vocabulary::TSlowka> Entries;

    // The entries in file order and the instruction of `mode` in the
    // instruction language (after the instruction-text rule). Translations
    // are Polish. Throws ContentError on a damaged document.
    static VocabularyDocument Read(const ExerciseDocument& document, int mode, int instructionLanguage);
};
