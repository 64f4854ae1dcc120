#pragma once

#include "VocabularyEntries.h"

#include <QRandomGenerator>
#include <QRect>
#include <QString>

#include <vector>

class SkrotyTable;

namespace vocabulary {

// An answer option of mode 2 (the screen's `TOdpItem`).
struct TOdpItem {
    QString text;
    bool correct = false;
    QRect rect;
};

} // namespace vocabulary

// The questions of modes 2, 4 and 8 without widgets: which entry is asked,
// the options of mode 2, the typed answers of modes 4 and 8, and the counts.
class VocabularyQuiz {
public:
    VocabularyQuiz() = default;
    VocabularyQuiz(int mode, std::vector<vocabulary::TSlowka> entries);

    int Mode() const { return mode_; }
    std::vector<vocabulary::TSlowka>& Entries() { return entries_; }
    const std::vector<vocabulary::TSlowka>& Entries() const { return entries_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    // The entry asked now; -1 without entries.
    int Current() const { return current_; }
    const vocabulary::TSlowka* CurrentEntry() const { return current_ >= 0 ? &entries_[current_] : nullptr; }
    int CorrectCount() const { return correct_; }
    int WrongCount() const { return wrong_; }
    bool LastWrong() const { return lastWrong_; }
    // The current question has been answered.
    bool Answered() const { return answered_; }
    const std::vector<vocabulary::TOdpItem>& Options() const { return options_; }
    std::vector<vocabulary::TOdpItem>& Options() { return options_; }
    // The option chosen for the current question; -1 before.
    int Chosen() const { return chosen_; }

    // A new round: a random first entry, counts 0, every flag cleared; in
    // mode 2 the options of the first question.
    void Start(QRandomGenerator& random);

    // Mode 2: the current translation and up to three others not yet
    // offered, the right one at a random place. With fewer than four
    // entries there are as many options as entries.
    void PrepareOptions(QRandomGenerator& random);
    // Mode 2: the learner chose `option`; true when it is right. Ignored
    // (false) once the question is answered or for an option out of range.
    bool Choose(int option);

    // Modes 4 and 8: checks the typed answer against the current word.
    bool CheckTyped(const QString& answer, bool caseSensitive, const SkrotyTable& skroty);

    // Marks the current entry done and moves to a random entry not yet done;
    // false when every entry is done (the round is over). Mode 2 prepares
    // the options of the new question.
    bool Next(QRandomGenerator& random);
    bool UndoneLeft() const;

    // round(C / (C + W) x 100).
    int Percent() const;

private:
    int DrawUndone(QRandomGenerator& random) const;
    void Count(bool right);

    int mode_ = 1;
    std::vector<vocabulary::TSlowka> entries_;
    std::vector<vocabulary::TOdpItem> options_;
    int current_ = -1;
    int correct_ = 0;
    int wrong_ = 0;
    bool lastWrong_ = false;
    bool answered_ = false;
    int chosen_ = -1;
};

// Whether a typed answer is the expected word: both lose the characters
// answers ignore; the answer is also tried after the word normalisation;
// without the case setting both are compared in capitals.
bool IsRightWord(const QString& expected, const QString& answer, bool caseSensitive, const SkrotyTable& skroty);
