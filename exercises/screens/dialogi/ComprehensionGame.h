#pragma once

#include "DialogueLines.h"

#include <QStringList>

#include <functional>
#include <vector>

// The comprehension game: some lines are hidden, their sounds are played in
// a random order and the learner points at the place of the line heard. The
// score grows while answering: found / (hidden + wrong clicks). No widgets.
class ComprehensionGame {
public:
    // `random(n)` gives a uniformly random number in 0..n-1.
    using Random = std::function<int(int)>;

    // How many lines are hidden at random for a dialogue of `lineCount` lines.
    static int TargetHidden(int lineCount);

    // Chooses the hidden lines by the hiding mode (1: as the document marks
    // them; 2: those and more at random up to the target; 3: the target at
    // random only; other modes: none), then shuffles the queue of their sounds
    // and picks where it starts. Random lines are never neighbours of hidden
    // ones; when no line qualifies any more, fewer lines are hidden.
    void Start(std::vector<TKwestia>& lines, int mode, const Random& random);

    // The sound the learner must find now; empty when all are found.
    QString CurrentSound() const;
    // A click on a hidden line: true when it was the line heard. A right answer
    // shows the line and moves on to the next sound.
    bool Answer(TKwestia& line);

    int Hidden() const { return hidden_; }
    int Correct() const { return correct_; }
    int Wrong() const { return wrong_; }
    bool Finished() const { return queue_.isEmpty(); }
    int Score() const;
    const QStringList& Queue() const { return queue_; }
    int Position() const { return position_; }

private:
    void HideAtRandom(std::vector<TKwestia>& lines, int count, const Random& random);

    QStringList queue_;
    int position_ = 0;
    int hidden_ = 0;
    int correct_ = 0;
    int wrong_ = 0;
};
