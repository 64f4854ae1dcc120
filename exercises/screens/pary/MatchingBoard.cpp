/*
 * Keeps the matching-pairs connections as two index vectors sized to the pair count, where -1
 * means none, plus the pending left knob. The board moves from Answering through Checked to
 * Corrected. Presses change connections only while answering, Check counts and leaves answering,
 * and Correct fills one correction per left card.
 */
#include "MatchingBoard.h"

MatchingBoard::MatchingBoard(std::vector<TPara> pairs)
    : pairs_(std::move(pairs))
    , connection_(pairs_.size(), -1)
    , correction_(pairs_.size(), -1)
{
}

void MatchingBoard::PressLeft(int k)
{
    if (view_ != View::Answering || k < 0 || k >= Count())
        return;
    const bool wasPending = current_ == k;
    connection_[k] = -1;
    // A second press on the pending knob cancels the line; the knob's old connection is removed in
    // both cases.
    current_ = wasPending ? -1 : k;
}

bool MatchingBoard::PressRight(int j)
{
    // A right card already held by another left card refuses the line, so each right card has at
    // most one left card.
    if (view_ != View::Answering || current_ < 0 || j < 0 || j >= Count() || LeftOf(j) >= 0)
        return false;
    connection_[current_] = j;
    current_ = -1;
    return true;
}

int MatchingBoard::LeftOf(int j) const
{
    for (int k = 0; k < Count(); ++k)
        if (connection_[k] == j)
            return k;
    return -1;
}

void MatchingBoard::Check(int& right, int& wrong)
{
    view_ = View::Checked;
    current_ = -1;
    right = 0;
    wrong = 0;
    for (int k = 0; k < Count(); ++k)
        (IsRight(k) ? right : wrong) += 1;
}

void MatchingBoard::Correct()
{
    view_ = View::Corrected;
    for (int k = 0; k < Count(); ++k) {
        correction_[k] = -1;
        if (IsRight(k))
            continue;
        for (int j = 0; j < Count(); ++j) {
            if (Matches(k, j)) {
                // Only the first right card that takes the text is kept, even when several do or
                // that card is connected elsewhere.
                correction_[k] = j;
                break;
            }
        }
    }
}
