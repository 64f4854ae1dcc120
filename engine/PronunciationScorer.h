#pragma once

#include "engine/AcousticModel.h"
#include "engine/ScoreMatrix.h"

#include <vector>

namespace kurs::engine {

// Goodness of pronunciation: how well the frames of a phone fit it, against
// each other phone over the same frames. (A free loop of all phones over the
// frames was a weaker judge: it splits the frames into pieces of other phones
// and wins on correct speech too.)
class PronunciationScorer {
public:
    // Every phone of `phones` competes, except the silence phone (-1: none).
    PronunciationScorer(const std::vector<PhoneModel>& phones, int silence);

    // 0..1 for `phone` over frames first..last.
    double phoneGoodness(const ScoreMatrix& scores, int phone, int first, int last) const;

    // Best score of one phone model filling frames first..last exactly
    // (entering at first, leaving after last); kImpossible when the stretch is
    // shorter than the model can be.
    static Score alignScore(const ScoreMatrix& scores, const PhoneModel& model, int first, int last);

    // 0..1 from the expected phone's score and the best competitor's score of
    // the same `frames` frames: 1 when no competitor fits better, falling by
    // half for every kHalvingNatsPerFrame the competitor wins per frame.
    static double goodness(Score expected, Score competitor, int frames);
    static constexpr double kHalvingNatsPerFrame = 2.0;

private:
    const std::vector<PhoneModel>& phones_;
    int silence_;
};

} // namespace kurs::engine
