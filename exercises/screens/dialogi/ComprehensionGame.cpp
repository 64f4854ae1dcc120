/*
 * Runs the listening game without widgets. Start resets all counters, decides from the hiding mode
 * which lines are hidden, and queues their sounds in shuffled order. Answer then works through
 * that queue one sound at a time, counting right and wrong clicks. Score turns those counters into
 * a percentage. Every random choice goes through the passed `random(n)`.
 */
#include "ComprehensionGame.h"

#include <cmath>

// The thresholds follow the dialogue's length: for example, 12 lines give 4 hidden lines, and
// anything above 20 lines gives 7.
int ComprehensionGame::TargetHidden(int lineCount)
{
    if (lineCount <= 7)
        return 2;
    if (lineCount <= 11)
        return 3;
    if (lineCount <= 14)
        return 4;
    if (lineCount <= 17)
        return 5;
    if (lineCount <= 20)
        return 6;
    return 7;
}

void ComprehensionGame::HideAtRandom(std::vector<TKwestia>& lines, int count, const Random& random)
{
    const int n = static_cast<int>(lines.size());
    // Candidates are rebuilt after each hide, because a hidden line rules out itself and both its
    // neighbours. The dialogue's ends count as having shown neighbours, and a one-line dialogue
    // never qualifies.
    for (int step = 0; step < count; ++step) {
        std::vector<int> candidates;
        for (int k = 0; k < n; ++k) {
            const bool before = k > 0 ? lines[k - 1].Shown : true;
            const bool after = k + 1 < n ? lines[k + 1].Shown : true;
            if (n > 1 && lines[k].Shown && before && after)
                candidates.push_back(k);
        }
        // Fewer qualifying lines than wanted: stop with what is hidden.
        if (candidates.empty())
            return;
        TKwestia& chosen = lines[candidates[random(static_cast<int>(candidates.size()))]];
        chosen.Shown = false;
        queue_.append(chosen.Sound);
        ++hidden_;
    }
}

void ComprehensionGame::Start(std::vector<TKwestia>& lines, int mode, const Random& random)
{
    *this = ComprehensionGame{};
    const int target = TargetHidden(static_cast<int>(lines.size()));
    for (TKwestia& line : lines)
        line.Shown = mode == 3 ? true : line.Visible;
    if (mode == 1 || mode == 2) {
        for (TKwestia& line : lines) {
            if (!line.Shown) {
                queue_.append(line.Sound);
                ++hidden_;
            }
        }
        if (mode == 2 && hidden_ < target)
            HideAtRandom(lines, target - hidden_, random);
    } else if (mode == 3) {
        HideAtRandom(lines, target, random);
    } else {
        for (TKwestia& line : lines)
            line.Shown = true;
    }
    position_ = queue_.isEmpty() ? 0 : random(static_cast<int>(queue_.size()));
    for (int k = static_cast<int>(queue_.size()) - 1; k > 0; --k)
        queue_.swapItemsAt(k, random(k + 1));
}

QString ComprehensionGame::CurrentSound() const
{
    return position_ >= 0 && position_ < queue_.size() ? queue_[position_] : QString();
}

bool ComprehensionGame::Answer(TKwestia& line)
{
    // Clicks on lines already shown, and clicks after the last sound, count neither as right nor
    // as wrong.
    if (line.Shown || queue_.isEmpty())
        return false;
    if (line.Sound != CurrentSound()) {
        ++wrong_;
        return false;
    }
    ++correct_;
    line.Shown = true;
    queue_.removeAt(position_);
    // The sound that moved into this place is passed over in this round.
    ++position_;
    // Example: with queue a,b,c at position 0, answering a leaves b,c at position 1, so c is asked
    // next. Past the end the position wraps to 0, or becomes -1 once the queue is empty, so
    // CurrentSound gives an empty string.
    if (position_ >= queue_.size())
        position_ = queue_.isEmpty() ? -1 : 0;
    return true;
}

int ComprehensionGame::Score() const
{
    const int total = wrong_ + hidden_;
    if (total == 0)
        return 0;
    // Rounded to the nearest whole number: 3 found out of 3 hidden, with 1 wrong click, gives
    // 100*3/4 = 75.
    return static_cast<int>(std::nearbyint(100.0 * correct_ / total));
}
