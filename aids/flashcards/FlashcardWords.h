#pragma once

#include <QString>
#include <QStringList>

// The words of one lesson for the flashcards, read from the vocabulary
// documents of a course's data folder: foreign texts and their Polish
// translations in document order.
struct FlashcardWords {
    static constexpr int MaxCards = 8000;

    QStringList Foreign;
    QStringList Polish;
    // Documents that could not be read (file names), skipped.
    QStringList Failed;

    // Every *.xml of `daneFolder` (in listing order) whose name contains "sl"
    // or that is a vocabulary package, whose "grupa" is `lesson`: the first
    // "tresc" and "tlumaczenie" of each "slowko" of its body. At most
    // MaxCards words.
    static FlashcardWords Read(const QString& daneFolder, int lesson);
};
