#pragma once

#include "engine/AcousticModel.h"
#include "engine/PronunciationCalibration.h"
#include "engine/ScoreMatrix.h"

#include <optional>
#include <vector>

namespace kurs::engine {

// Goodness of pronunciation. A phone's contrast is how much better its frames
// fit it than the phones a learner is likely to say in its place: per frame,
// the log-likelihood of the phone's best state less that of the best
// competitor's best state, averaged over the phone's frames. The calibration
// says where the contrast of each phone falls on correct speech, so that a
// phone the model always hears poorly is not blamed on the learner; when the
// phrase's model recording has the same phone at the same place, the
// difference to its contrast is judged as well, which takes out what the
// phrase's sounds around the phone do to it.
//
// (Scoring against the full phone loop, or against every single phone, was a
// weaker judge: on correct speech many phones are heard as some other phone
// about as often as the wrong phones a learner says.)
class PronunciationScorer {
public:
    PronunciationScorer(const std::vector<PhoneModel>& phones, const PronunciationCalibration& calibration,
                        int silence);

    // Nats per frame for `phone` over frames first..last; 0 for an empty or
    // out-of-range stretch.
    double contrast(const ScoreMatrix& scores, int phone, int first, int last) const;

    // 0..1 from the contrast, and the model recording's contrast of the same
    // phone when there is one. Correct speech mostly scores 0.8 .. 1; each
    // spread below the calibrated mean takes 1 / kSpreadsToZero off.
    double goodness(int phone, double contrast, std::optional<double> modelContrast) const;
    static constexpr double kSpreadsToZero = 5.0;

private:
    double phoneLikelihood(const ScoreMatrix& scores, int phone, std::size_t frame) const;

    const std::vector<PhoneModel>& phones_;
    const PronunciationCalibration& calibration_;
    std::vector<int> everyCompetitor_;
};

} // namespace kurs::engine
