/*
 * Recognises one utterance and turns each decoded path into a RecognitionResult with a goodness
 * per phone and per word. recognise resamples the samples to the model's rate, scores them once
 * into a matrix and decodes; every partial path and the final path go through resultOf with that
 * same matrix and scorer. contrastsOf decodes the same way without deliveries and keeps only each
 * word's phone contrasts. A later recognise of the same phrase takes those contrasts as its model
 * to judge phones against.
 */
#include "engine/Recogniser.h"

#include "engine/PronunciationScorer.h"
#include "engine/Resampler.h"
#include "engine/ViterbiDecoder.h"

#include <algorithm>
#include <optional>

namespace kurs::engine {
namespace {

// A word's score leans this far from the mean of its phones towards its worst
// phone: one phone said wrong must show in the word however long the word is.
constexpr double kWorstPhoneShare = 0.25;

// The model recording's contrast of the phone at `phone` of the word at
// `index` of the path, when the model's path has the same word there.
std::optional<double> modelContrast(const PhraseContrasts* model, std::size_t index, const DecodedWord& word,
                                    std::size_t phone)
{
    // The model's words are matched by position in the path, then by node and pronunciation entry.
    // Any mismatch, or a phone index past the model word's phones, leaves the phone judged alone.
    if (model == nullptr || index >= model->words.size())
        return std::nullopt;
    const PhraseContrasts::Word& same = model->words[index];
    if (same.node != word.node || same.entry != word.entry || phone >= same.phones.size())
        return std::nullopt;
    return same.phones[phone];
}

RecognitionResult resultOf(const DecodedPath& path, const DecodingGraph& graph, const ScoreMatrix& scores,
                           const PronunciationScorer& scorer, const PhraseContrasts* model)
{
    RecognitionResult result;
    result.frames = path.frames;
    // A path with an impossible score reports 0 instead of converting kImpossible.
    result.score = path.score == kImpossible ? 0.0 : natsOfUnits(path.score);
    for (std::size_t index = 0; index < path.words.size(); ++index) {
        const DecodedWord& decoded = path.words[index];
        ResultWord word;
        word.id = static_cast<int>(decoded.entry);
        word.name = graph.word(decoded.node);
        word.output = graph.pronunciation(decoded.entry).output;
        double weighted = 0.0;
        // Starts at 1, the top of the goodness range, so each phone can only lower it.
        double worst = 1.0;
        int frames = 0;
        for (std::size_t k = 0; k < decoded.phones.size(); ++k) {
            const DecodedPhone& phone = decoded.phones[k];
            ResultPhone scored;
            scored.phoneId = phone.phoneId;
            scored.startFrame = phone.startFrame;
            scored.endFrame = phone.endFrame;
            // endFrame is inclusive, so frames 10..13 count as 4.
            const int length = phone.endFrame - phone.startFrame + 1;
            const double contrast = scorer.contrast(scores, phone.phoneId, phone.startFrame, phone.endFrame);
            scored.goodness = scorer.goodness(phone.phoneId, contrast, modelContrast(model, index, decoded, k));
            scored.logLikelihood = natsOfUnits(phone.acoustic);
            weighted += scored.goodness * length;
            worst = std::min(worst, scored.goodness);
            frames += length;
            word.logLikelihood += scored.logLikelihood;
            word.phones.push_back(scored);
        }
        const double mean = frames > 0 ? weighted / frames : 0.0;
        // E.g. phones of goodness 1.0 over 8 frames and 0.2 over 2 frames: mean (8 + 0.4) / 10 =
        // 0.84, worst 0.2, word 0.84 + 0.25 × (0.2 - 0.84) = 0.68. A word without phones scores 0.
        word.goodness = frames > 0 ? mean + kWorstPhoneShare * (worst - mean) : 0.0;
        result.words.push_back(std::move(word));
    }
    return result;
}

int silenceOf(const AcousticModel& model)
{
    // -1 when the model has no "sil" phone, which leaves every phone in the scorer's fallback
    // competitor list.
    return model.phones().find("sil").value_or(-1);
}

} // namespace

Recogniser::Recogniser(std::shared_ptr<AcousticModel> model, std::shared_ptr<const DecodingGraph> graph)
    : model_(std::move(model))
    , graph_(std::move(graph))
{
}

bool Recogniser::recognise(const std::vector<std::int16_t>& samples, std::uint32_t rateHz, int partialPeriodMs,
                           const Delivery& partial, const Delivery& final, const PhraseContrasts* model)
{
    const ScoreMatrix scores = model_->score(resampled(samples, rateHz, AcousticModel::kRateHz));
    const PronunciationScorer scorer(model_->phoneModels(), model_->calibration(), silenceOf(*model_));
    ViterbiDecoder decoder(*graph_, model_->phoneModels());
    // Milliseconds become frames at 10 ms a frame, so 250 ms gives 25 frames and anything from 1
    // to 19 ms gives 1. A period of 0 or less turns partials off, as does an empty partial
    // delivery.
    const int partialFrames = partialPeriodMs > 0 ? std::max(1, partialPeriodMs / 10) : 0;
    // The lambda returns what partial answers, so a false from it stops the decoder.
    const DecodedPath path = decoder.decode(scores, partial ? partialFrames : 0, [&](const DecodedPath& partialPath) {
        return partial(resultOf(partialPath, *graph_, scores, scorer, model));
    });
    // After a stop the final delivery is never called.
    if (decoder.stopped())
        return false;
    // The result of recognise is whatever final answers.
    return final(resultOf(path, *graph_, scores, scorer, model));
}

PhraseContrasts Recogniser::contrastsOf(const std::vector<std::int16_t>& samples, std::uint32_t rateHz)
{
    const ScoreMatrix scores = model_->score(resampled(samples, rateHz, AcousticModel::kRateHz));
    const PronunciationScorer scorer(model_->phoneModels(), model_->calibration(), silenceOf(*model_));
    ViterbiDecoder decoder(*graph_, model_->phoneModels());
    PhraseContrasts contrasts;
    // Words are kept in path order together with their node and entry, the keys modelContrast
    // checks when this is passed to recognise.
    for (const DecodedWord& decoded : decoder.decode(scores).words) {
        PhraseContrasts::Word word{decoded.node, decoded.entry, {}};
        for (const DecodedPhone& phone : decoded.phones)
            word.phones.push_back(scorer.contrast(scores, phone.phoneId, phone.startFrame, phone.endFrame));
        contrasts.words.push_back(std::move(word));
    }
    return contrasts;
}

} // namespace kurs::engine
