#pragma once

#include "engine/PhoneSet.h"

#include <string>
#include <vector>

namespace kurs::engine {

// Where a phone's contrast (PronunciationScorer::contrast) falls on correct
// speech: its mean and spread, in nats per frame.
struct ContrastSpread {
    double mean = 0.0;
    double spread = 1.0;
};

// How each phone of a language is judged: the phones a learner is likely to
// say in its place (its competitors; none listed means every other phone but
// silence) and how its contrast falls on correct speech, alone and measured
// against the same phone of a model recording of the same phrase. Measured at
// build time from correct synthetic speech of several voices and shipped in
// the model file as the member kMember.
//
// Text form, one phone a line, "#" starts a comment line:
//   phone alone_mean alone_spread model_mean model_spread [competitor ...]
// Phones without a line keep the defaults: every competitor, mean 0, spread
// kDefaultSpread.
class PronunciationCalibration {
public:
    struct Phone {
        std::vector<int> competitors;
        ContrastSpread alone;
        ContrastSpread againstModel;
    };

    static constexpr const char* kMember = "pronunciation_calibration";
    static constexpr double kDefaultSpread = 2.0;
    // Smallest spread kept: a phone measured on few, alike renderings must not
    // turn small differences into large ones.
    static constexpr double kLeastSpread = 0.5;

    PronunciationCalibration() = default;
    explicit PronunciationCalibration(std::size_t phoneCount);

    // Throws EngineFailure (HAPI_ERR_FORMAT) on a malformed line or a phone the
    // phone set lacks.
    static PronunciationCalibration parse(const std::string& text, const PhoneSet& phones);
    std::string text(const PhoneSet& phones) const;

    const Phone& phone(int id) const;
    Phone& phone(int id);

private:
    std::vector<Phone> phones_;
    Phone default_;
};

} // namespace kurs::engine
