#include "engine/PronunciationScorer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kurs::engine {

PronunciationScorer::PronunciationScorer(const std::vector<PhoneModel>& phones, int silence)
    : phones_(phones)
    , silence_(silence)
{
}

double PronunciationScorer::phoneGoodness(const ScoreMatrix& scores, int phone, int first, int last) const
{
    const Score expected = alignScore(scores, phones_[static_cast<std::size_t>(phone)], first, last);
    Score competitor = kImpossible;
    for (int other = 0; other < static_cast<int>(phones_.size()); ++other) {
        if (other != phone && other != silence_)
            competitor = std::max(competitor, alignScore(scores, phones_[static_cast<std::size_t>(other)], first, last));
    }
    return goodness(expected, competitor, last - first + 1);
}

Score PronunciationScorer::alignScore(const ScoreMatrix& scores, const PhoneModel& model, int first, int last)
{
    std::array<Score, 3> state{kImpossible, kImpossible, kImpossible};
    for (int t = first; t <= last; ++t) {
        std::array<Score, 3> next{};
        for (std::size_t j = 0; j < 3; ++j) {
            Score value = t == first && j == 0 ? 0 : kImpossible;
            for (std::size_t i = 0; i <= j; ++i) {
                const Score transition = model.transitions[i][j];
                if (transition != kImpossible && state[i] != kImpossible)
                    value = std::max(value, state[i] + transition);
            }
            if (value != kImpossible)
                value -= scores.cost(static_cast<std::size_t>(t), static_cast<std::size_t>(model.senones[j]));
            next[j] = value;
        }
        state = next;
    }
    Score exit = kImpossible;
    for (std::size_t k = 0; k < 3; ++k) {
        const Score transition = model.transitions[k][3];
        if (transition != kImpossible && state[k] != kImpossible)
            exit = std::max(exit, state[k] + transition);
    }
    return exit;
}

double PronunciationScorer::goodness(Score expected, Score competitor, int frames)
{
    if (frames <= 0 || expected == kImpossible)
        return 0.0;
    if (competitor == kImpossible)
        return 1.0;
    const double lossPerFrame = natsOfUnits(std::max(0, competitor - expected)) / frames;
    return std::exp2(-lossPerFrame / kHalvingNatsPerFrame);
}

} // namespace kurs::engine
