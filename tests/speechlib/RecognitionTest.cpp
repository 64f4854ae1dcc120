#include "RecognitionTestSupport.h"
#include "platform/WaveFile.h"
#include "speechlib/Fonetra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using kurs::test::RecognitionFolder;
using kurs::test::spokenFile;

namespace {

std::string text(const char* value)
{
    // Turns null into "<null>" so that null answers can be compared and printed as strings.
    return value == nullptr ? "<null>" : value;
}

// The words of the segment and their times and scores.
struct Word {
    std::string name;
    std::uint32_t start;
    std::uint32_t end;
    double score;
};

std::vector<Word> recognisedWords()
{
    std::vector<Word> words;
    // Words are numbered from 1 to VX_N4_Words(), and WordTime gives a [start, end] pair.
    for (std::uint32_t w = 1; w <= VX_N4_Words(); ++w)
        words.push_back({text(VX_STRING_Word(w)), VX_P32N4_WordTime(w)[0], VX_P32N4_WordTime(w)[1], VX_R8_WordScore(w)});
    return words;
}

// The speech library over a program folder with the file source, loaded with
// the network and dictionary of "I am fine".
class Recognition : public testing::Test {
protected:
    void SetUp() override
    {
        VX_V_DebugMode(3);
        folder_.writePhrase(kurs::test::iAmFine());
        // The error log is printed when either start-up step fails.
        ASSERT_EQ(VX_I4_InitSR(folder_.config().c_str()), 0) << VX_STRING_ErrorLog();
        ASSERT_GE(VX_I4_NewResource("tmp.lat", "tmp.dct"), 0) << VX_STRING_ErrorLog();
    }

    void TearDown() override
    {
        // Background recognition is stopped before the library exits.
        VX_V_StopBGRecognize();
        VX_V_Exit();
        // Undoes the word-name output that WordNamesInsteadOfOutputSymbols turns on, so it does
        // not carry into later tests.
        VX_V_DebugDictionary(0);
    }

    std::string recognise(const std::string& wave)
    {
        // The file source takes a file by answering -1.
        EXPECT_EQ(VX_I4_NewSoundFile(wave.c_str()), -1) << "the file source takes the file";
        return text(VX_STRING_Recognize());
    }

    RecognitionFolder folder_;
};

TEST_F(Recognition, TheSpokenPhraseFollowsItsNetworkWordByWord)
{
    EXPECT_EQ(recognise(spokenFile("fine")), "I am fine ");
    EXPECT_EQ(text(VX_STRING_Words()), "<s> I am fine </s> ");
    EXPECT_EQ(text(VX_STRING_Outputs()), "I am fine ");
    EXPECT_EQ(text(VX_STRING_Phones()), "sil ay ae m f ay n sil ");
    const std::vector<Word> words = recognisedWords();
    // The five words are <s>, I, am, fine and </s>.
    ASSERT_EQ(words.size(), 5u);
    double phraseScores = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        SCOPED_TRACE(words[w].name);
        EXPECT_LT(words[w].start, words[w].end);
        if (w > 0)
            EXPECT_EQ(words[w].start, words[w - 1].end) << "times increase word after word";
        // Only the three words of the phrase are checked against 50 and averaged; the sentence
        // markers are left out.
        if (w > 0 && w + 1 < words.size()) {
            EXPECT_GE(words[w].score, 50.0);
            phraseScores += words[w].score;
        }
        RecordProperty("score_" + words[w].name, std::to_string(words[w].score));
    }
    EXPECT_GE(phraseScores / 3, 65.0);
    EXPECT_EQ(VX_N4_Time(), words.back().end);
    const uint16_t* phonesPerWord = VX_P32N2_PhonesPerWord();
    ASSERT_NE(phonesPerWord, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(phonesPerWord, phonesPerWord + 5), (std::vector<uint16_t>{1, 1, 2, 3, 1}));
    // The integer score is the truncated real score, and the score array is zero-based, so [3] is
    // word 4.
    EXPECT_EQ(VX_N4_WordScore(2), static_cast<uint32_t>(std::trunc(VX_R8_WordScore(2))));
    EXPECT_EQ(VX_P32R8_WordScores()[3], VX_R8_WordScore(4));
}

TEST_F(Recognition, TwoIndexQueriesAddressThePhonesOfOneWord)
{
    ASSERT_EQ(recognise(spokenFile("fine")), "I am fine ");
    // WordPhone(2, 1) is phone (phones of word 1) + 1.
    EXPECT_EQ(text(VX_STRING_WordPhone(2, 1)), text(VX_STRING_Phone(2)));
    // Words 1 to 3 have 1 + 1 + 2 = 4 phones, so phone 3 of word 4 is phone 7 of the segment, "n".
    // Phone 2 of word 4 is phone 6.
    EXPECT_EQ(text(VX_STRING_WordPhone(4, 3)), "n");
    EXPECT_EQ(VX_P32N4_WordPhoneTime(4, 3)[0], VX_P32N4_PhoneTime(7)[0]);
    EXPECT_EQ(VX_R8_WordPhoneScore(4, 2), VX_R8_PhoneScore(6));
    EXPECT_EQ(VX_N4_WordPhoneScore(4, 2), VX_N4_PhoneScore(6));
    // Word 1 has one phone: its phone 2 is not phone 3 of the segment.
    EXPECT_EQ(VX_STRING_WordPhone(1, 2), nullptr);
    // Word 6 and phone 0 are out of range and give null or 0. WordTime of a missing word still
    // returns a pair, holding zeros.
    EXPECT_EQ(VX_STRING_WordPhone(6, 1), nullptr);
    EXPECT_EQ(VX_STRING_WordPhone(2, 0), nullptr);
    EXPECT_EQ(VX_P32N4_WordPhoneTime(6, 1), nullptr);
    EXPECT_EQ(VX_R8_WordPhoneScore(6, 1), 0.0);
    EXPECT_EQ(VX_STRING_Word(6), nullptr);
    EXPECT_EQ(VX_STRING_Word(0), nullptr);
    EXPECT_EQ(VX_P32N4_WordTime(6)[0], 0u);
    EXPECT_EQ(VX_P32N4_WordTime(6)[1], 0u);
    EXPECT_EQ(VX_P32N4_PhoneTime(9)[1], 0u);
    EXPECT_EQ(VX_R8_PhoneScore(9), 0.0);
    EXPECT_EQ(VX_N4_PhonesPerWord(6), 0u);
}

TEST_F(Recognition, AnUnrelatedSentenceTakesTheGarbagePath)
{
    // The unrelated sentence is matched by the garbage word P__GV_GBGE_ between the sentence
    // markers.
    EXPECT_EQ(recognise(spokenFile("unrelated")), "") << "garbage words have no output symbols";
    EXPECT_EQ(text(VX_STRING_Word(1)), "<s>");
    EXPECT_EQ(text(VX_STRING_Word(2)), "P__GV_GBGE_");
    EXPECT_EQ(text(VX_STRING_Word(VX_N4_Words())), "</s>");
}

// The scores of the words of the phrase (without <s> and </s>) and of the
// phones of "fine".
struct PhraseScores {
    std::vector<double> words;
    std::vector<double> finePhones;
};

PhraseScores phraseScores()
{
    PhraseScores scores;
    // Words 2 to Words() - 1 leave out <s> and </s>. Word 4 is "fine", whose phones are f, ay and
    // n.
    for (std::uint32_t w = 2; w + 1 <= VX_N4_Words(); ++w)
        scores.words.push_back(VX_R8_WordScore(w));
    for (std::uint32_t p = 1; p <= VX_N4_PhonesPerWord(4); ++p)
        scores.finePhones.push_back(VX_R8_WordPhoneScore(4, p));
    return scores;
}

// The test speech is made without dither, so every build scores the same
// attempts; with dither the scores moved by a few points from build to build.
TEST_F(Recognition, AWrongVowelMakesItsWordAndItsVowelTheLowest)
{
    for (const bool withModel : {false, true}) {
        SCOPED_TRACE(withModel ? "against the model recording" : "judged alone");
        // The second round scores against the model recording, which ModelSound accepts by
        // answering -1.
        if (withModel)
            ASSERT_EQ(VX_I4_ModelSound(spokenFile("fine-model").c_str()), -1);
        ASSERT_EQ(recognise(spokenFile("fine")), "I am fine ");
        const PhraseScores fine = phraseScores();
        ASSERT_EQ(recognise(spokenFile("fun")), "I am fine ") << "said wrong, the phrase is still the best path";
        const PhraseScores fun = phraseScores();
        ASSERT_EQ(fun.words.size(), 3u);
        ASSERT_EQ(fun.finePhones.size(), 3u);
        for (std::size_t p = 0; p < 3; ++p)
            RecordProperty((withModel ? "model_phone" : "phone") + std::to_string(p + 1),
                           std::to_string(fine.finePhones[p]) + " -> " + std::to_string(fun.finePhones[p]));
        // fun.words[2] is "fine" said as "fun": it must fall more than 10 points below the correct
        // attempt and below "I" and "am". finePhones[1] is "ay".
        EXPECT_LT(fun.words[2], fine.words[2] - 10.0);
        EXPECT_LT(fun.words[2], std::min(fun.words[0], fun.words[1])) << "fine is the lowest word of I am fun";
        EXPECT_LT(fun.finePhones[1], std::min(fun.finePhones[0], fun.finePhones[2])) << "ay is the lowest phone of fine";
        for (const double score : fine.words)
            EXPECT_GE(score, 70.0) << "said right";
    }
}

TEST_F(Recognition, ACorrectAttemptInABritishVoiceIsRecognisedAndScoredAsRight)
{
    ASSERT_EQ(VX_I4_ModelSound(spokenFile("fine-model").c_str()), -1);
    ASSERT_EQ(recognise(spokenFile("fine-british")), "I am fine ") << "not the garbage path";
    for (const double score : phraseScores().words)
        EXPECT_GE(score, 60.0);
}

TEST_F(Recognition, TheModelRecordingBelongsToThePhraseAndOnlyAReadableOneIsTaken)
{
    ASSERT_EQ(recognise(spokenFile("fun")), "I am fine ");
    const PhraseScores alone = phraseScores();
    ASSERT_EQ(VX_I4_ModelSound(spokenFile("fine-model").c_str()), -1);
    ASSERT_EQ(recognise(spokenFile("fun")), "I am fine ");
    // The model recording must change the phone scores of the same attempt.
    EXPECT_NE(phraseScores().finePhones, alone.finePhones) << "the model recording weighs in";

    // Loading the phrase again forgets its model recording.
    ASSERT_GE(VX_I4_NewResource("tmp.lat", "tmp.dct"), 0);
    ASSERT_EQ(recognise(spokenFile("fun")), "I am fine ");
    EXPECT_EQ(phraseScores().finePhones, alone.finePhones);

    folder_.writeFile("not-a-wave.wav", "RIFF, but no wave");
    // Each refusal answers 0 and also drops the model recording accepted just before it, so the
    // scores match those judged alone.
    for (const char* refused : {"not-a-wave.wav", "missing.wav", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(text(refused));
        ASSERT_EQ(VX_I4_ModelSound(spokenFile("fine-model").c_str()), -1);
        EXPECT_EQ(VX_I4_ModelSound(refused), 0);
        ASSERT_EQ(recognise(spokenFile("fun")), "I am fine ") << "the phrase is judged alone";
        EXPECT_EQ(phraseScores().finePhones, alone.finePhones);
    }
}

TEST_F(Recognition, TheHeardAudioIsStoredAsAWaveFile)
{
    VX_V_SetWave("usr_tmp.wav");
    ASSERT_EQ(recognise(spokenFile("fine")), "I am fine ");
    std::uint32_t rate = 0;
    std::uint32_t spokenRate = 0;
    // The stored wave must hold exactly the samples and the rate of the file that was recognised.
    EXPECT_EQ(kurs::test::waveSamples(folder_.file("usr_tmp.wav"), &rate),
              kurs::test::waveSamples(spokenFile("fine"), &spokenRate));
    EXPECT_EQ(rate, spokenRate);
    // No working file with a .tmp suffix may be left behind.
    EXPECT_FALSE(std::filesystem::exists(folder_.file("usr_tmp.wav.tmp")));

    VX_V_SetWave(nullptr);
    std::filesystem::remove(folder_.file("usr_tmp.wav"));
    ASSERT_EQ(recognise(spokenFile("fine")), "I am fine ");
    EXPECT_FALSE(std::filesystem::exists(folder_.file("usr_tmp.wav"))) << "no wave name, no file";
}

TEST_F(Recognition, ARefusedNetworkOrDictionaryLeavesThePreviousOnesInPlace)
{
    folder_.writeFile("bad.lat", kurs::test::latticeText({{"I", "ay"}, {"unknown", "ay"}}));
    // Three refusals follow: a network word missing from the dictionary, a dictionary that does
    // not exist and a network that does not exist. Afterwards the original network must still
    // recognise the phrase.
    EXPECT_LT(VX_I4_NewResource("bad.lat", "tmp.dct"), 0);
    EXPECT_EQ(text(VX_STRING_LastError()), "the word unknown of the network is not in the dictionary");
    EXPECT_LT(VX_I4_NewResource("tmp.lat", "missing.dct"), 0);
    EXPECT_NE(text(VX_STRING_LastError()).find("missing.dct"), std::string::npos);
    EXPECT_LT(VX_I4_NewResource("missing.lat", nullptr), 0);
    EXPECT_EQ(recognise(spokenFile("fine")), "I am fine ");
}

TEST_F(Recognition, CalibratingAFileSourceAnswersMinusOneWithoutAskingTheEngine)
{
    folder_.writeFile("bad.lat", kurs::test::latticeText({{"unknown", "ay"}}));
    VX_I4_NewResource("bad.lat", nullptr);
    // The refused network leaves a negative status, which calibration must not overwrite.
    const int32_t status = VX_I4_Status();
    ASSERT_LT(status, 0);
    EXPECT_EQ(VX_I4_Calibrate(1), -1);
    EXPECT_EQ(VX_I4_Calibrate(0), -1);
    EXPECT_EQ(VX_I4_Status(), status) << "the engine's status would have been cleared by a calibration";
    EXPECT_EQ(text(VX_STRING_Status()), "the word unknown of the network is not in the dictionary");
}

TEST_F(Recognition, ASecondInitialisationOnlyReportsTheStatus)
{
    // With a context already open, a second InitSR answers 0 and keeps that context, even for a
    // path that does not exist.
    EXPECT_EQ(VX_I4_InitSR("/nonexistent/other.cfg"), 0);
    EXPECT_EQ(text(VX_STRING_Status()), "OK");
    EXPECT_EQ(recognise(spokenFile("fine")), "I am fine ");
}

TEST_F(Recognition, WordNamesInsteadOfOutputSymbols)
{
    VX_V_DebugDictionary(1);
    EXPECT_EQ(recognise(spokenFile("fine")), "<s> I am fine </s> ");
}

TEST_F(Recognition, PartialResultsAreReportedOnce)
{
    ASSERT_EQ(recognise(spokenFile("unrelated")), "");
    // CheckTmp hands out the latest partial result once; the next call gets an empty string.
    EXPECT_EQ(text(VX_STRING_CheckTmp()), text(VX_STRING_Outputs()));
    EXPECT_EQ(text(VX_STRING_CheckTmp()), "") << "no new partial result since";
}

TEST_F(Recognition, BackgroundRecognitionReportsEachSpokenResult)
{
    ASSERT_EQ(VX_I4_NewSoundFile(spokenFile("fine").c_str()), -1);
    // While background recognition runs, a second start fails and Recognize answers null.
    ASSERT_TRUE(VX_B_StartBGRecognize());
    EXPECT_FALSE(VX_B_StartBGRecognize()) << "one background recognition at a time";
    EXPECT_EQ(VX_STRING_Recognize(), nullptr) << "no synchronous recognition meanwhile";
    std::string heard;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polls every 20 ms for up to 10 seconds until a result arrives.
    while (heard.empty() && std::chrono::steady_clock::now() < until) {
        heard = text(VX_STRING_Check());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    VX_V_StopBGRecognize();
    EXPECT_EQ(heard, "I am fine ");
    EXPECT_EQ(text(VX_STRING_Check()), "") << "stopping clears the ready result";
    // After stopping, background recognition stays refused until VX_V_ResetBGRecognize.
    EXPECT_FALSE(VX_B_BGRecognize());
    VX_V_ResetBGRecognize();
    EXPECT_TRUE(VX_B_BGRecognize());
    EXPECT_EQ(recognise(spokenFile("fine")), "I am fine ") << "synchronous recognition works again";
}

TEST_F(Recognition, ABackgroundPassOfSilenceIsNotReported)
{
    // 44100 samples of low noise: (i * 7919 % 61) lies in 0..60, so the values run from -30 to 30.
    std::vector<std::int16_t> quiet(22050 * 2);
    for (std::size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = static_cast<std::int16_t>((i * 7919 % 61) - 30);
    kurs::sound::WaveFormat format;
    ASSERT_TRUE(kurs::sound::writeWaveFile(folder_.file("quiet.wav"), format,
                                           reinterpret_cast<const std::uint8_t*>(quiet.data()), quiet.size() * 2));
    ASSERT_EQ(VX_I4_NewSoundFile("quiet.wav"), -1);
    ASSERT_TRUE(VX_B_StartBGRecognize());
    // Wait for the first finished pass; a loaded machine may need longer than one would think.
    std::string phones;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (phones.empty() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        phones = text(VX_STRING_Phones());
    }
    // Gives a later pass time to finish, so a result it reported would be seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string heard = text(VX_STRING_Check());
    VX_V_StopBGRecognize();
    EXPECT_EQ(heard, "");
    EXPECT_NE(phones, "") << "the passes did run";
    // A pass over silence may yield only "sil" phones and must report no result.
    EXPECT_EQ(phones.find_first_not_of("sil "), std::string::npos) << phones;
}

TEST(RecognitionWithoutContext, AnswersNullZeroAndMinusOne)
{
    VX_V_DebugMode(3);
    EXPECT_EQ(VX_STRING_Recognize(), nullptr);
    EXPECT_EQ(VX_I4_LastError(), -1);
    EXPECT_EQ(text(VX_STRING_LastError()), "HAPI not initialized");
    EXPECT_EQ(VX_I4_Status(), -1);
    EXPECT_EQ(text(VX_STRING_Status()), "HAPI not initialized");
    EXPECT_EQ(VX_I4_Calibrate(1), -1);
    // Without a context, NewSoundFile answers 0 instead of the -1 of an accepted file, and Exit
    // answers 0.
    EXPECT_EQ(VX_I4_NewSoundFile("x.wav"), 0);
    EXPECT_EQ(VX_I4_NewResource("tmp.lat", "tmp.dct"), -1);
    EXPECT_EQ(VX_N4_Words(), 0u);
    EXPECT_EQ(VX_STRING_Word(1), nullptr);
    EXPECT_EQ(VX_P32N4_WordTime(1), nullptr);
    EXPECT_EQ(VX_N4_Time(), 0u);
    EXPECT_FALSE(VX_B_StartBGRecognize());
    EXPECT_EQ(text(VX_STRING_Check()), "");
    EXPECT_EQ(VX_V_Exit(), 0);
}

TEST(RecognitionWithoutContext, AMissingConfigurationFileIsNamed)
{
    VX_V_DebugMode(3);
    kurs::test::TemporaryFolder folder;
    EXPECT_EQ(VX_I4_InitSR(folder.file("nothing.cfg").c_str()), -1);
    EXPECT_EQ(VX_I4_LastError(), -106);
    EXPECT_EQ(text(VX_STRING_LastError()), "config file not found:\nnothing.cfg");
    // The current folder changes to that of the configuration even when the file is missing.
    EXPECT_EQ(std::filesystem::current_path(), folder.path()) << "the configuration folder became current";
}

TEST(RecognitionWithoutContext, ABrokenConfigurationLeavesNoContext)
{
    VX_V_DebugMode(3);
    // An unreadable BEAM value makes initialisation fail and leaves no context.
    RecognitionFolder folder("BEAM = wide\r\n");
    EXPECT_EQ(VX_I4_InitSR(folder.config().c_str()), -1);
    EXPECT_EQ(text(VX_STRING_LastError()), "HAPI not initialized");
    EXPECT_EQ(VX_I4_Status(), -1);
}

} // namespace
