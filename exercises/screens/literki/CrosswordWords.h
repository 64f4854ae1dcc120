#pragma once

#include <QString>

#include <optional>
#include <vector>

class ExerciseDocument;

// One word of the crossword (the screen's `TSlowka`).
struct TSlowka {
    QString Word;        // upper-cased, as on the board
    QString Translation; // Polish
    bool Found = false;
    // In the eligible list: already chosen; in the chosen list: placed on the board.
    bool ChosenOrPlaced = false;
    int Id = 0;
    QString Sample;
};

// The form of a vocabulary entry that can hide in the board: without a
// leading article, in German without the bracketed plural, trimmed; none
// when it is not one word (a space or "-") of 4 to 14 characters. The result
// is not yet upper-cased.
std::optional<QString> CrosswordForm(const QString& tresc, int courseLanguage);

// The eligible words of a vocabulary document, in document order, with the
// translation in `translationLanguage`. Reads as far as it can: `failed` is
// set when the document breaks off (what was read before stays).
std::vector<TSlowka> ReadCrosswordWords(const ExerciseDocument& document, int courseLanguage, int translationLanguage,
                                        bool* failed = nullptr);
