/*
 * Turns a frame-by-senone score matrix into per-phone contrasts and those into a 0..1 goodness,
 * using the calibration. The constructor fixes the fallback competitor list once. contrast
 * compares the phone's best senone with the best competitor's frame by frame, and goodness
 * measures the contrast, and its difference to a model recording's contrast, in spreads below the
 * calibrated means. The scorer keeps references to the phone models and the calibration, so both
 * must outlive it.
 */
#include "engine/PronunciationScorer.h"

#include <algorithm>
#include <limits>

namespace kurs::engine {
namespace {

// How far below the calibrated mean the contrast is, in spreads; 0 at or
// above it, since a phone said better than usual is not better pronounced.
double shortfall(double contrast, const ContrastSpread& spread)
{
    // E.g. mean 1.0, spread 0.5, contrast 0.25: (0.25 - 1.0) / 0.5 = -1.5 spreads.
    return std::min(0.0, (contrast - spread.mean) / spread.spread);
}

} // namespace

PronunciationScorer::PronunciationScorer(const std::vector<PhoneModel>& phones,
                                         const PronunciationCalibration& calibration, int silence)
    : phones_(phones)
    , calibration_(calibration)
{
    // With silence -1, meaning the model has no silence phone, every phone is kept.
    for (int id = 0; id < static_cast<int>(phones.size()); ++id) {
        if (id != silence)
            everyCompetitor_.push_back(id);
    }
}

double PronunciationScorer::phoneLikelihood(const ScoreMatrix& scores, int phone, std::size_t frame) const
{
    // A lower cost is a better fit, so the smallest cost over the phone's senones is its best
    // state, negated into a log-likelihood.
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    for (const int senone : phones_[static_cast<std::size_t>(phone)].senones)
        best = std::min(best, scores.cost(frame, static_cast<std::size_t>(senone)));
    return -natsOfUnits(best);
}

double PronunciationScorer::contrast(const ScoreMatrix& scores, int phone, int first, int last) const
{
    if (phone < 0 || static_cast<std::size_t>(phone) >= phones_.size() || first < 0 || last < first
        || static_cast<std::size_t>(last) >= scores.frames())
        return 0.0;
    const std::vector<int>& listed = calibration_.phone(phone).competitors;
    const std::vector<int>& competitors = listed.empty() ? everyCompetitor_ : listed;
    double sum = 0.0;
    for (int t = first; t <= last; ++t) {
        const auto frame = static_cast<std::size_t>(t);
        double competitor = -std::numeric_limits<double>::infinity();
        // The phone itself is skipped even when listed. A frame with no other competitor adds
        // nothing to the sum, yet still counts in the divisor.
        for (const int other : competitors) {
            if (other != phone)
                competitor = std::max(competitor, phoneLikelihood(scores, other, frame));
        }
        if (competitor != -std::numeric_limits<double>::infinity())
            sum += phoneLikelihood(scores, phone, frame) - competitor;
    }
    return sum / (last - first + 1);
}

double PronunciationScorer::goodness(int phone, double contrast, std::optional<double> modelContrast) const
{
    const PronunciationCalibration::Phone& calibrated = calibration_.phone(phone);
    double spreads = shortfall(contrast, calibrated.alone);
    if (modelContrast)
        spreads = (spreads + shortfall(contrast - *modelContrast, calibrated.againstModel)) / 2;
    // -1 spread gives 1 - 1/5 = 0.8, five or more spreads below clamp to 0, and a contrast at or
    // above the means gives 1.
    return std::max(0.0, 1.0 + spreads / kSpreadsToZero);
}

} // namespace kurs::engine
