/*
 * Tests the acoustic model built into a recognition folder against recorded speech. They cover
 * per-frame senone scores, repeatable scoring, silence against a phrase in full recognition, the
 * pronunciation calibration stored in the model file, and how the built archive differs from the
 * packed one. The whole suite shares one PhoneSet and one AcousticModel, loaded once from the
 * folder's files. The folder itself is created at static initialisation. Teardown releases the
 * model first, then the phone set it was built from, then the folder whose files both came from.
 */
#include "RecognitionTestSupport.h"
#include "engine/AcousticModel.h"
#include "engine/ModelArchive.h"
#include "engine/DecodingGraph.h"
#include "engine/EngineFailure.h"
#include "engine/PhoneSet.h"
#include "engine/PronunciationDictionary.h"
#include "engine/Recogniser.h"
#include "engine/Resampler.h"
#include "engine/TextLines.h"
#include "engine/WordNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace kurs::engine;
using kurs::test::RecognitionFolder;

namespace {

class Model : public testing::Test {
protected:
    // Runs once before every test of the suite; the phone list is read first because the model
    // constructor takes it.
    static void SetUpTestSuite()
    {
        phones_ = std::make_unique<PhoneSet>(PhoneSet::read(folder_->file("english.list")));
        model_ = std::make_shared<AcousticModel>(*phones_, folder_->file("english.mmf"));
    }
    static void TearDownTestSuite()
    {
        model_.reset();
        phones_.reset();
        folder_.reset();
    }

    // The spoken files are made at 22050 Hz, so their samples are converted to
    // AcousticModel::kRateHz before they reach score, which takes no rate.
    static std::vector<std::int16_t> speech16k(const std::string& name)
    {
        std::uint32_t rate = 0;
        const std::vector<std::int16_t> samples = kurs::test::waveSamples(kurs::test::spokenFile(name), &rate);
        return resampled(samples, rate, AcousticModel::kRateHz);
    }

    static inline std::unique_ptr<RecognitionFolder> folder_ = std::make_unique<RecognitionFolder>();
    static inline std::unique_ptr<PhoneSet> phones_;
    static inline std::shared_ptr<AcousticModel> model_;
};

TEST_F(Model, ScoresEverySenoneOfEveryTenMillisecondFrame)
{
    const std::vector<std::int16_t> samples = speech16k("fine");
    const ScoreMatrix scores = model_->score(samples);
    EXPECT_EQ(scores.senones(), model_->senoneCount());
    // A ten millisecond frame at 16 kHz is 160 samples, so 32000 samples give about 200 frames;
    // three frames of slack allow for the edges.
    EXPECT_NEAR(static_cast<double>(scores.frames()), samples.size() / 160.0, 3.0);
    for (std::size_t t = 0; t < scores.frames(); ++t) {
        // Starts at the largest 16-bit value so that min finds the cheapest senone of the frame,
        // which must not be negative.
        std::int32_t best = 32767;
        for (std::size_t s = 0; s < scores.senones(); ++s)
            best = std::min(best, scores.cost(t, s));
        ASSERT_GE(best, 0);
    }
    // Empty sound gives a matrix with no frames rather than failing.
    EXPECT_TRUE(model_->score({}).frames() == 0);
}

TEST_F(Model, GivesTheSameScoresForTheSameSoundEveryTime)
{
    const std::vector<std::int16_t> samples = speech16k("unrelated");
    const ScoreMatrix first = model_->score(samples);
    // Scoring another recording in between shows that score keeps nothing from one call to the
    // next.
    model_->score(speech16k("fun"));
    const ScoreMatrix again = model_->score(samples);
    ASSERT_EQ(first.frames(), again.frames());
    // Only every seventh frame and fifth senone are compared, which keeps the check short but
    // still spread over the matrix.
    for (std::size_t t = 0; t < first.frames(); t += 7) {
        for (std::size_t s = 0; s < first.senones(); s += 5)
            ASSERT_EQ(first.cost(t, s), again.cost(t, s)) << "frame " << t;
    }
}

TEST_F(Model, SilenceDoesNotSwallowSpeech)
{
    // The whole utterance as <s> and </s> only: the silence model must not
    // explain the spoken frames as cheaply as the phrase does.
    const PronunciationDictionary dictionary = PronunciationDictionary::parse(
        "<s> [] sil\r\n</s> [] sil\r\nI [I] ay\r\nam [am] ae m\r\nfine [fine] f ay n\r\n", *phones_, "test.dct");
    const auto silenceOnly = std::make_shared<const DecodingGraph>(
        parseLattice("N=2 L=1\nI=0 W=<s>\nI=1 W=</s>\nJ=0 S=0 E=1\n", "silence.lat"), dictionary, 1.0);
    const auto phrase = std::make_shared<const DecodingGraph>(
        parseLattice("N=5 L=4\nI=0 W=<s>\nI=1 W=I\nI=2 W=am\nI=3 W=fine\nI=4 W=</s>\n"
                     "J=0 S=0 E=1\nJ=1 S=1 E=2\nJ=2 S=2 E=3\nJ=3 S=3 E=4\n",
                     "phrase.lat"),
        dictionary, 1.0);
    std::uint32_t rate = 0;
    // Unlike speech16k, the raw samples go in with their own rate, which recognise is given to
    // deal with itself.
    const std::vector<std::int16_t> samples = kurs::test::waveSamples(kurs::test::spokenFile("fine"), &rate);
    double silenceScore = 0;
    double phraseScore = 0;
    // The sink returns true to keep recognition going, so the score kept is that of the last
    // result delivered.
    Recogniser(model_, silenceOnly).recognise(samples, rate, 0, {}, [&](const RecognitionResult& result) {
        silenceScore = result.score;
        return true;
    });
    Recogniser(model_, phrase).recognise(samples, rate, 0, {}, [&](const RecognitionResult& result) {
        phraseScore = result.score;
        return true;
    });
    // About ten nats a spoken frame.
    EXPECT_LT(silenceScore, phraseScore - 300.0);
}

TEST_F(Model, CarriesAPronunciationCalibrationMeasuredForEveryPhone)
{
    std::string listed;
    ASSERT_TRUE(readWholeFile(KURS_ENGLISH_COMPETITORS, listed));
    std::map<int, std::vector<int>> competitors;
    // Each line of the list names a phone and then its competitors; lines starting with '#' are
    // skipped.
    for (const std::string& line : splitLines(listed)) {
        const std::vector<std::string_view> fields = splitAt(line, " ");
        if (fields.empty() || fields[0].front() == '#')
            continue;
        for (std::size_t k = 1; k < fields.size(); ++k)
            competitors[*phones_->find(fields[0])].push_back(*phones_->find(fields[k]));
    }
    for (int id = 0; id < static_cast<int>(phones_->size()); ++id) {
        const std::string& name = phones_->name(static_cast<std::size_t>(id));
        SCOPED_TRACE(name);
        const PronunciationCalibration::Phone& phone = model_->calibration().phone(id);
        EXPECT_EQ(phone.competitors, competitors[id]);
        // For sil only the competitor list is checked, not the measured statistics.
        if (name == "sil")
            continue;
        EXPECT_NE(phone.alone.mean, 0.0) << "measured on the build's speech";
        EXPECT_GE(phone.alone.spread, PronunciationCalibration::kLeastSpread);
        EXPECT_LT(phone.alone.spread, 20.0) << "nats per frame";
        EXPECT_GE(phone.againstModel.spread, PronunciationCalibration::kLeastSpread);
    }
}

TEST_F(Model, ItsMeansAreAdaptedAndEverythingElseIsThePackedModels)
{
    const ModelMembers packed = readModelArchive(KURS_ENGLISH_PACKED_MODEL);
    const ModelMembers built = readModelArchive(folder_->file("english.mmf"));
    // Every member of the packed archive must also be in the built one with the same size; only
    // the bytes of "means" may differ.
    for (const auto& [name, bytes] : packed) {
        SCOPED_TRACE(name);
        ASSERT_EQ(built.count(name), 1u);
        EXPECT_EQ(built.at(name).size(), bytes.size());
        if (name == "means")
            EXPECT_NE(built.at(name), bytes);
        else
            EXPECT_EQ(built.at(name), bytes);
    }
}

TEST_F(Model, AModelFileWithoutCalibrationJudgesEveryPhoneAlike)
{
    ModelMembers members = readModelArchive(folder_->file("english.mmf"));
    // erase returning 1 proves the calibration member was there before it is dropped.
    ASSERT_EQ(members.erase(PronunciationCalibration::kMember), 1u);
    ASSERT_TRUE(writeModelArchive(folder_->file("plain.mmf"), members));
    const AcousticModel plain(*phones_, folder_->file("plain.mmf"));
    for (int id = 0; id < static_cast<int>(phones_->size()); ++id) {
        EXPECT_TRUE(plain.calibration().phone(id).competitors.empty());
        EXPECT_EQ(plain.calibration().phone(id).alone.spread, PronunciationCalibration::kDefaultSpread);
    }

    // A line naming the unknown competitor "nothing" makes the whole model construction throw, not
    // just that phone's calibration.
    members[PronunciationCalibration::kMember] = "aa 0 1 0 1 nothing\n";
    ASSERT_TRUE(writeModelArchive(folder_->file("damaged.mmf"), members));
    EXPECT_THROW(AcousticModel(*phones_, folder_->file("damaged.mmf")), EngineFailure);
}

} // namespace
