/*
 * Tests the Viterbi decoder, the checks a DecodingGraph makes on its network, and the
 * pronunciation scorer, all on a small synthetic model. The model has four phones, each with three
 * senones of its own and the same transitions. Score matrices are built so that one phone fits
 * each frame at cost 0 and every other costs kMismatch, which lets the expected paths, frame spans
 * and scores be worked out by hand. Helpers turn a DecodedPath into phone names and frame spans,
 * or into a word string, so expectations read as text. The Decoding fixture builds graphs from
 * lattice text and one shared dictionary, and the parameterised refusal tests reuse it. The last
 * tests cover calibration text and the goodness formula.
 */
#include "engine/DecodingGraph.h"
#include "engine/EngineFailure.h"
#include "engine/Hapi.h"
#include "engine/PronunciationDictionary.h"
#include "engine/PronunciationScorer.h"
#include "engine/ViterbiDecoder.h"
#include "engine/WordNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace kurs::engine;

namespace {

// Four phones, each with three senones of its own and the same transitions.
const PhoneSet kPhones({"a", "b", "c", "sil"});
// Cost of each senone of a phone that does not fit the frame; the scorer test turns it into nats
// with natsOfUnits.
constexpr Score kMismatch = 60;

// Phone p owns senones 3p, 3p+1 and 3p+2. State k may only stay (-1) or move to k+1 (-2), where
// k+1 == 3 leaves the phone. So no state can be skipped and a phone needs at least three frames.
std::vector<PhoneModel> models()
{
    std::vector<PhoneModel> result(kPhones.size());
    for (std::size_t p = 0; p < result.size(); ++p) {
        for (std::size_t k = 0; k < 3; ++k) {
            result[p].senones[k] = static_cast<int>(3 * p + k);
            result[p].transitions[k].fill(kImpossible);
            result[p].transitions[k][k] = -1;
            result[p].transitions[k][k + 1] = -2;
        }
    }
    return result;
}

// Frames in which one phone fits (cost 0) and the others do not.
ScoreMatrix framesOf(const std::vector<std::pair<std::string, int>>& stretches)
{
    std::vector<std::int16_t> costs;
    for (const auto& [phone, frames] : stretches) {
        const int fitting = *kPhones.find(phone);
        for (int t = 0; t < frames; ++t) {
            // 12 is four phones times three senones, and s / 3 is the phone owning senone s; costs
            // are laid out frame after frame, 12 per frame.
            for (int s = 0; s < 12; ++s)
                costs.push_back(static_cast<std::int16_t>(s / 3 == fitting ? 0 : kMismatch));
        }
    }
    return ScoreMatrix(12, std::move(costs));
}

struct Phones {
    std::string names;
    std::vector<std::pair<int, int>> frames;
};

// Joins the phones of every word in path order; frame spans are inclusive, so four frames from 0
// give {0, 3}.
Phones phonesOf(const DecodedPath& path)
{
    Phones phones;
    for (const DecodedWord& word : path.words) {
        for (const DecodedPhone& phone : word.phones) {
            phones.names += (phones.names.empty() ? "" : " ") + kPhones.name(static_cast<std::size_t>(phone.phoneId));
            phones.frames.emplace_back(phone.startFrame, phone.endFrame);
        }
    }
    return phones;
}

std::string wordsOf(const DecodedPath& path, const DecodingGraph& graph)
{
    std::string words;
    for (const DecodedWord& word : path.words)
        words += (words.empty() ? "" : " ") + graph.word(word.node);
    return words;
}

class Decoding : public testing::Test {
protected:
    DecodingGraph graph(const std::string& lattice, double scale = 1.0)
    {
        return DecodingGraph(parseLattice(lattice, "test.lat"), PronunciationDictionary::parse(dictionary_, kPhones, "test.dct"),
                             scale);
    }

    std::vector<PhoneModel> models_ = models();
    // x has two pronunciations (c, and a b), same1 and same2 share the pronunciation a, and empty
    // has none, which the refusal tests rely on.
    std::string dictionary_ = "<s> [] sil\n</s> [] sil\nx [X] c\nx [X] a b\ny [Y] c\nsame1 a\nsame2 a\nempty []\n";
    // <s> then x or y, then </s>.
    std::string choice_ = "N=6 L=6\nI=0 W=!NULL\nI=1 W=<s>\nI=2 W=x\nI=3 W=y\nI=4 W=</s>\nI=5 W=!NULL\n"
                          "J=0 S=0 E=1\nJ=1 S=1 E=2\nJ=2 S=1 E=3\nJ=3 S=2 E=4\nJ=4 S=3 E=4\nJ=5 S=4 E=5\n";
};

TEST_F(Decoding, FollowsTheAcousticsThroughWordsAndPronunciations)
{
    const DecodingGraph network = graph(choice_);
    ViterbiDecoder decoder(network, models_);
    // 4 + 5 + 6 + 4 = 19 frames, numbered 0 to 18; the a b frames pick x's second pronunciation
    // over c and over y.
    const DecodedPath path = decoder.decode(framesOf({{"sil", 4}, {"a", 5}, {"b", 6}, {"sil", 4}}));
    ASSERT_TRUE(path.complete);
    EXPECT_EQ(wordsOf(path, network), "<s> x </s>");
    EXPECT_EQ(network.pronunciation(path.words[1].entry).output, "X");
    const Phones phones = phonesOf(path);
    EXPECT_EQ(phones.names, "sil a b sil");
    const std::vector<std::pair<int, int>> expected = {{0, 3}, {4, 8}, {9, 14}, {15, 18}};
    EXPECT_EQ(phones.frames, expected);
    // A phone that fits its frames costs only its transitions.
    EXPECT_EQ(path.words[1].phones[0].acoustic, -1 * 2 - 2 * 3);
}

TEST_F(Decoding, LinkWeightsTimesTheScaleDecideBetweenEqualAcoustics)
{
    // same1 and same2 have identical acoustics, so only the links decide. With scale 4, same1's -3
    // becomes -12 and same2's -1 becomes -4, so same2 wins. Its six frames of a add 3 × -1 + 3 ×
    // -2 = -9.
    const std::string lattice = "N=4 L=4\nI=0 W=!NULL\nI=1 W=same1\nI=2 W=same2\nI=3 W=!NULL\n"
                                "J=0 S=0 E=1 l=-3\nJ=1 S=0 E=2 l=-1\nJ=2 S=1 E=3\nJ=3 S=2 E=3\n";
    const DecodingGraph network = graph(lattice, 4.0);
    ViterbiDecoder decoder(network, models_);
    const DecodedPath path = decoder.decode(framesOf({{"a", 6}}));
    ASSERT_TRUE(path.complete);
    EXPECT_EQ(wordsOf(path, network), "same2");
    EXPECT_EQ(path.score, unitsOfNats(-4.0) - 1 * 3 - 2 * 3);
}

TEST_F(Decoding, TooFewFramesLeaveTheEndUnreached)
{
    const DecodingGraph network = graph(choice_);
    ViterbiDecoder decoder(network, models_);
    // <s>, x or y and </s> each need at least three frames, nine in all, so five frames of sil
    // cannot reach the end; neither can an empty matrix.
    const DecodedPath path = decoder.decode(framesOf({{"sil", 5}}));
    EXPECT_FALSE(path.complete);
    EXPECT_TRUE(path.words.empty());
    EXPECT_FALSE(decoder.decode(ScoreMatrix(12, {})).complete);
}

TEST_F(Decoding, DeliversPartialPathsUntilTheSinkStops)
{
    const DecodingGraph network = graph(choice_);
    ViterbiDecoder decoder(network, models_);
    const ScoreMatrix scores = framesOf({{"sil", 4}, {"a", 5}, {"b", 6}, {"sil", 4}});
    std::vector<int> ends;
    // With an interval of 5 the sink sees partial paths after frames 5, 10 and 15 of the 19. Each
    // ends on the last frame given, and the final complete path is not sent to the sink.
    decoder.decode(scores, 5, [&](const DecodedPath& partial) {
        EXPECT_FALSE(partial.complete);
        ends.push_back(phonesOf(partial).frames.back().second);
        return true;
    });
    EXPECT_EQ(ends, (std::vector<int>{4, 9, 14}));
    // A decode that ran to its end leaves stopped() false, so the same decoder can be reused for
    // the next decode.
    EXPECT_FALSE(decoder.stopped());

    int calls = 0;
    // The sink returns false on its second call, which ends decoding early with an incomplete path
    // and stopped() true.
    const DecodedPath stopped = decoder.decode(scores, 5, [&](const DecodedPath&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(decoder.stopped());
    EXPECT_FALSE(stopped.complete);
}

struct BadGraph {
    const char* name;
    const char* lattice;
    const char* expected;
};

// Lets gtest print a row by its name instead of its raw bytes in failure messages.
void PrintTo(const BadGraph& row, std::ostream* out)
{
    *out << row.name;
}

class BadNetwork : public Decoding, public testing::WithParamInterface<BadGraph> {};

TEST_P(BadNetwork, IsRefused)
{
    try {
        graph(GetParam().lattice);
        FAIL() << "accepted";
    } catch (const EngineFailure& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
    }
}

// Each row holds a lattice and a piece of the EngineFailure message it must produce, and the test
// is named after the row.
INSTANTIATE_TEST_SUITE_P(Faults, BadNetwork,
    testing::Values(BadGraph{"WordNotInDictionary", "N=1 L=0\nI=0 W=fine\n",
                             "the word fine of the network is not in the dictionary"},
                    BadGraph{"WordWithoutPronunciation", "N=1 L=0\nI=0 W=empty\n",
                             "the word empty of the network has no pronunciation"},
                    BadGraph{"PositiveNullLoop",
                             "N=4 L=4\nI=0 W=x\nI=1 W=!NULL\nI=2 W=!NULL\nI=3 W=y\n"
                             "J=0 S=0 E=1\nJ=1 S=1 E=2 l=1\nJ=2 S=2 E=1\nJ=3 S=2 E=3\n",
                             "a loop of null nodes with a positive weight"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PronunciationScore, APhoneIsContrastedWithItsCompetitorsOverItsOwnFrames)
{
    const std::vector<PhoneModel> phoneModels = models();
    const ScoreMatrix scores = framesOf({{"a", 6}, {"b", 6}});
    const double mismatch = natsOfUnits(kMismatch);
    // Built only from the phone count; the expectations below show a contrasted with b and c but
    // never with sil.
    const PronunciationCalibration everyPhone(kPhones.size());
    const PronunciationScorer scorer(phoneModels, everyPhone, *kPhones.find("sil"));
    // Frames 0 to 5 are all a, where b and c each cost kMismatch more a frame, so the contrast is
    // one mismatch a frame. Frames 3 to 8 split three and three, and the two halves cancel.
    EXPECT_NEAR(scorer.contrast(scores, 0, 0, 5), mismatch, 1e-9) << "a said as a beats b and c by a mismatch a frame";
    EXPECT_NEAR(scorer.contrast(scores, 0, 6, 11), -mismatch, 1e-9) << "a expected where b was said";
    EXPECT_NEAR(scorer.contrast(scores, 0, 3, 8), 0.0, 1e-9) << "half of each";
    // Where silence fits, a loses nothing to the phones that compete: silence is not one.
    EXPECT_NEAR(scorer.contrast(framesOf({{"sil", 6}}), 0, 0, 5), 0.0, 1e-9);
    // A reversed range, a negative first frame and a last frame past the twelve frames each give
    // 0.
    for (const auto& [first, last] : {std::pair{5, 4}, std::pair{-1, 3}, std::pair{6, 12}})
        EXPECT_EQ(scorer.contrast(scores, 0, first, last), 0.0) << first << ".." << last << " is no stretch of frames";

    // With c as a's only competitor, b said in a's place is not held against a.
    const PronunciationCalibration onlyC =
        PronunciationCalibration::parse("a 0 1 0 1 c\n", kPhones);
    const PronunciationScorer likely(phoneModels, onlyC, *kPhones.find("sil"));
    EXPECT_NEAR(likely.contrast(scores, 0, 6, 11), 0.0, 1e-9);
}

TEST(PronunciationScore, GoodnessFallsWithTheSpreadsBelowCorrectSpeech)
{
    const std::vector<PhoneModel> phoneModels = models();
    // a's contrast on correct speech: 2 +- 0.5 alone, 0 +- 1 against the model's.
    const PronunciationCalibration calibration = PronunciationCalibration::parse("a 2 0.5 0 1\n", kPhones);
    const PronunciationScorer scorer(phoneModels, calibration, *kPhones.find("sil"));
    struct Case {
        double contrast;
        std::optional<double> model;
        double goodness;
    };
    // Goodness is 1 plus the average of the shortfalls in spreads below the means (each capped at
    // 0) divided by kSpreadsToZero, never below 0. For 1.5 against model 3.5, (-1 + -2) / 2 = -1.5
    // spreads gives 0.7.
    for (const Case& c : std::vector<Case>{
             {2.0, std::nullopt, 1.0},
             {3.5, std::nullopt, 1.0},        // better than usual is no better than right
             {1.5, std::nullopt, 0.8},        // one spread below
             {0.0, std::nullopt, 0.2},        // four spreads below
             {-1.0, std::nullopt, 0.0},       // never below 0
             {1.5, 1.5, 0.9},                 // as the model said it: only the alone part counts
             {1.5, 3.5, 0.7},                 // two under the model: (-1 + -2) / 2 spreads
             {2.0, -4.0, 1.0},                // better than the model's
         }) {
        SCOPED_TRACE(testing::Message() << c.contrast << " model " << (c.model ? *c.model : -99));
        EXPECT_NEAR(scorer.goodness(0, c.contrast, c.model), c.goodness, 1e-9);
    }
    // b has no calibration line: mean 0, the default spread.
    EXPECT_NEAR(scorer.goodness(1, -PronunciationCalibration::kDefaultSpread, std::nullopt),
                1.0 - 1.0 / PronunciationScorer::kSpreadsToZero, 1e-9);
}

TEST(PronunciationCalibrationText, IsReadBackAsWrittenAndRefusesMalformedLines)
{
    const PronunciationCalibration read = PronunciationCalibration::parse(
        "# comment\n\na -1.25 0.75 0.5 0.1 b c\r\nb 0 2 0 2\n", kPhones);
    EXPECT_EQ(read.phone(0).competitors, (std::vector<int>{1, 2}));
    EXPECT_DOUBLE_EQ(read.phone(0).alone.mean, -1.25);
    EXPECT_DOUBLE_EQ(read.phone(0).alone.spread, 0.75);
    EXPECT_DOUBLE_EQ(read.phone(0).againstModel.spread, PronunciationCalibration::kLeastSpread)
        << "a spread under the least is raised to it";
    // c has no line, so it gets no competitors and the default spread.
    EXPECT_TRUE(read.phone(2).competitors.empty());
    EXPECT_DOUBLE_EQ(read.phone(2).alone.spread, PronunciationCalibration::kDefaultSpread);
    // Writing what was read and reading it back gives the same text, so text and parse agree.
    const PronunciationCalibration again = PronunciationCalibration::parse(read.text(kPhones), kPhones);
    EXPECT_EQ(again.text(kPhones), read.text(kPhones));

    for (const char* bad : {"a 0 1 0\n", "a 0 1 0 x\n", "a 0,5 1 0 1\n", "a 0 1 0 1 q\n", "q 0 1 0 1\n", "a 0 1 0 nan\n"}) {
        SCOPED_TRACE(bad);
        try {
            PronunciationCalibration::parse(bad, kPhones);
            ADD_FAILURE() << "accepted";
        } catch (const EngineFailure& failure) {
            EXPECT_EQ(failure.code(), HAPI_ERR_FORMAT);
            EXPECT_NE(std::string(failure.what()).find("line 1"), std::string::npos) << failure.what();
        }
    }
}

} // namespace
