#pragma once

#include "LessonStatistics.h"

#include "exercises/screens/test/TestPage.h"

#include <vector>

class ExerciseDocument;

// One question of the grammar test.
struct GrammarQuestion {
    int Lesson = 0;
    QString Question;
    std::vector<TGrupaItem> Answers; // display order
    QString CorrectNumbers;
    bool Correct = false; // set by Evaluate
};

// The grammar test (typ 56) without widgets: one question at a time, the
// verdict after each, the per-lesson statistics at the end.
class GrammarTest {
public:
    QString Instruction;
    bool SingleAnswer = true; // "param1" not 0
    std::vector<GrammarQuestion> Questions; // display order
    std::vector<int> Lessons;               // distinct, ascending

    // Throws ContentError when "param1" is not an integer, a "grupa" lacks its
    // lesson number, names no correct answer, or there is no "grupa" at all.
    static GrammarTest Read(const ExerciseDocument& document, int instructionLanguage);
    // Questions and the answers of each question in a new random order.
    void Shuffle();

    int CurrentIndex() const { return current_; }
    const GrammarQuestion& Current() const { return Questions.at(current_); }
    GrammarQuestion& Current() { return Questions.at(current_); }
    // Moves to the next question; false when the last one was showing.
    bool Next();

    // Single-answer mode selects the answer alone, multiple-answer mode toggles it.
    void Choose(int answer);
    bool AnySelected() const;
    // Whether the current question is answered right: single-answer mode
    // looks at the first selected answer, multiple-answer mode wants the
    // chosen set to be the correct set.
    bool CurrentRight() const { return IsRight(Current()); }
    // The text of the first correct answer in display order.
    QString FirstCorrectText() const;

    // Sets every question's correct flag; unanswered questions are wrong.
    void Evaluate();
    bool Evaluated() const { return evaluated_; }
    int CorrectCount() const;
    // "Lekcja N" per lesson ascending, then "Średnio" after a blank line.
    std::vector<StatisticsRow> Statistics() const;
    int Score() const;

private:
    bool IsRight(const GrammarQuestion& question) const;

    int current_ = 0;
    bool evaluated_ = false;
};
