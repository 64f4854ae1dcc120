#pragma once

#include "engine/AcousticModel.h"
#include "engine/DecodingGraph.h"
#include "engine/RecognitionResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kurs::engine {

// The phone contrasts (PronunciationScorer::contrast) of a recording decoded
// in a network, word by word of its best path.
struct PhraseContrasts {
    struct Word {
        int node = 0;
        std::size_t entry = 0;
        std::vector<double> phones;
    };
    std::vector<Word> words;
};

// One recognition: the utterance is brought to the model's rate, scored by the
// acoustic model, decoded in its network, and every phone of the best path is
// scored for pronunciation. Partial results come every partial period of audio
// while the utterance is decoded, the final result at the end.
class Recogniser {
public:
    // Answers false to stop the recognition.
    using Delivery = std::function<bool(const RecognitionResult& result)>;

    Recogniser(std::shared_ptr<AcousticModel> model, std::shared_ptr<const DecodingGraph> graph);

    // False when a delivery stopped it. Throws EngineFailure when the acoustic
    // decoder fails. With the contrasts of the phrase's model recording
    // (contrastsOf), a word said at the same place of both paths, in the same
    // pronunciation, has its phones judged against the model's as well.
    bool recognise(const std::vector<std::int16_t>& samples, std::uint32_t rateHz, int partialPeriodMs,
                   const Delivery& partial, const Delivery& final, const PhraseContrasts* model = nullptr);

    // Throws EngineFailure when the acoustic decoder fails.
    PhraseContrasts contrastsOf(const std::vector<std::int16_t>& samples, std::uint32_t rateHz);

private:
    std::shared_ptr<AcousticModel> model_;
    std::shared_ptr<const DecodingGraph> graph_;
};

} // namespace kurs::engine
