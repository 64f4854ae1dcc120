#pragma once

#include "PairsDocument.h"

#include <vector>

// The connections of the matching-pairs screen, without widgets. Card k
// (0..n-1) is pair k of the dealt order; left card k and right card k
// belong to the same pair. A line runs from a left knob to a right knob.
class MatchingBoard {
public:
    enum class View { Answering, Checked, Corrected };

    MatchingBoard() = default;
    explicit MatchingBoard(std::vector<TPara> pairs);

    int Count() const { return static_cast<int>(pairs_.size()); }
    const TPara& Pair(int k) const { return pairs_[k]; }

    // A press on left knob k (or its card): it becomes the current start
    // knob; a connection it had is removed; a line pending from it is
    // dropped, otherwise a line starts from it.
    void PressLeft(int k);
    // A press on right knob j (or its card) while a line is pending: the two
    // are connected unless j is already taken. True when connected.
    bool PressRight(int j);
    // A press on the line area: the pending line is dropped.
    void DropPending() { current_ = -1; }
    // The left knob a line is pending from, -1 none.
    int Current() const { return current_; }

    // The right card left card k is connected to, -1 none.
    int ConnectionOf(int k) const { return connection_[k]; }
    // The left card connected to right card j, -1 none.
    int LeftOf(int j) const;
    // Whether left card k's text is one that right card j takes.
    bool Matches(int k, int j) const { return pairs_[j].Takes(pairs_[k].Left); }
    bool IsRight(int k) const { return connection_[k] >= 0 && Matches(k, connection_[k]); }

    // Locks the board and counts: a left card rightly connected counts right,
    // every other (wrongly connected or loose) wrong.
    void Check(int& right, int& wrong);
    // The corrections: for every left card not rightly connected, the first
    // right card that takes its text (-1 when none does).
    void Correct();
    int CorrectionOf(int k) const { return correction_[k]; }
    View CurrentView() const { return view_; }

private:
    std::vector<TPara> pairs_;
    std::vector<int> connection_;
    std::vector<int> correction_;
    int current_ = -1;
    View view_ = View::Answering;
};
