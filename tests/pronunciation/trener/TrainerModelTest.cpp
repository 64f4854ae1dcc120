/*
 * Unit tests for the trainer's model code, with no user interface involved. They cover attempt
 * scoring and acceptance, lesson averages, the phones to draw, wave curves and their
 * normalisation, the spectrogram, lesson list reading and layout, engine file preparation and the
 * analysis of a recorded attempt. The helpers build synthetic inputs: recognition outcomes framed
 * by "<s>" and "</s>", 44-byte PCM wave files, sine tones and UTF-16 text files in temporary
 * directories.
 */
#include "pronunciation/trener/AttemptAnalysis.h"
#include "pronunciation/trener/LessonList.h"
#include "pronunciation/trener/PhraseLessons.h"
#include "pronunciation/trener/RecognitionOutcome.h"
#include "pronunciation/trener/Spectrogram.h"
#include "pronunciation/trener/SpeechSystemFiles.h"
#include "pronunciation/trener/WaveCurve.h"

#include "course/XmlReading.h"
#include "speechlib/Fonetra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

RecognisedUnit Unit(const char* name, std::uint32_t start, std::uint32_t end, double score = 0)
{
    // Times are in milliseconds and the score defaults to 0, as the sentence markers need.
    return RecognisedUnit{QString::fromLatin1(name), start, end, score};
}

// A recognition of `words` between the sentence start and end.
RecognitionOutcome Sentence(const QVector<RecognisedUnit>& words)
{
    RecognitionOutcome outcome;
    // "<s>" runs from 0 to the first word's start, or to 100 when there are no words; for words
    // spanning 100 to 600 it is 0 to 100 ms.
    outcome.Words.push_back(Unit("<s>", 0, words.isEmpty() ? 100 : words.front().StartMs));
    outcome.Words += words;
    const std::uint32_t end = words.isEmpty() ? 100 : words.back().EndMs;
    // "</s>" lasts 100 ms from the last word's end, so words spanning 100 to 600 give 600 to 700.
    outcome.Words.push_back(Unit("</s>", end, end + 100));
    return outcome;
}

struct ScoreCase {
    const char* name;
    QVector<RecognisedUnit> words;
    // The expected whole-number phrase score; the name becomes the test's suffix through the
    // lambda below.
    int score;
};

class PhraseScoreTable : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(PhraseScoreTable, WeighsRoundedWordScoresByDuration)
{
    EXPECT_EQ(PhraseScore(Sentence(GetParam().words)), GetParam().score);
}

// ThreeWords lasts 100, 300 and 100 ms, so (80·100 + 40·300 + 90·100) / 500 = 29000 / 500 = 58.
// The single-word cases show that halves round to even, 72.5 to 72 and 73.5 to 74. Only "<s>" and
// "</s>", or words of zero length, score 0 with no division by zero.
INSTANTIATE_TEST_SUITE_P(
    Trainer, PhraseScoreTable,
    ::testing::Values(
        ScoreCase{"ThreeWords", {Unit("a", 100, 200, 80), Unit("b", 200, 500, 40), Unit("c", 500, 600, 90)}, 58},
        ScoreCase{"HalfRoundsDownToEven", {Unit("a", 100, 200, 72.5)}, 72},
        ScoreCase{"HalfRoundsUpToEven", {Unit("a", 100, 200, 73.5)}, 74},
        ScoreCase{"OnlyStartAndEnd", {}, 0},
        ScoreCase{"WordsWithoutDuration", {Unit("a", 300, 300, 90)}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trainer, AttemptCountsOnlyWithSoundAndAPhraseWordAfterTheStart)
{
    // An attempt counts only if the recording had sound and a real phrase word follows "<s>". The
    // garbage word, an empty word name or an empty outcome all fail.
    const RecognitionOutcome phrase = Sentence({Unit("hello", 100, 500, 90)});
    EXPECT_TRUE(IsRecognised(phrase, true));
    EXPECT_FALSE(IsRecognised(phrase, false)) << "a silent recording";
    EXPECT_FALSE(IsRecognised(Sentence({Unit("P__GV_GBGE_", 100, 500, 90)}), true)) << "the garbage word";
    EXPECT_FALSE(IsRecognised(Sentence({Unit("", 100, 500, 90)}), true)) << "no word";
    EXPECT_FALSE(IsRecognised(RecognitionOutcome{}, true)) << "nothing recognised";
}

TEST(Trainer, LessonAverageIsTheIntegerMeanOfThePhraseScores)
{
    // (58 + 0 + 0 + 91) / 4 = 149 / 4 = 37.25, so the mean is cut to 37; an empty lesson gives 0,
    // not a division by zero.
    QVector<TFraza> phrases(4);
    const int scores[] = {58, 0, 0, 91};
    for (int i = 0; i < 4; ++i)
        phrases[i].Score = scores[i];
    EXPECT_EQ(LessonAverage(phrases), 37);
    EXPECT_EQ(LessonAverage({}), 0) << "a lesson without phrases";
}

TEST(Trainer, PhonesBetweenTheSilencesAreDrawnWithoutShortPauses)
{
    RecognitionOutcome outcome;
    // Indices 0 to 7; the drawn ones are hh, eh, l and ow at 1, 3, 4 and 5. The outer "sil"
    // entries and the "sp" pauses are left out.
    for (const char* phone : {"sil", "hh", "sp", "eh", "l", "ow", "sp", "sil"})
        outcome.Phones.push_back(Unit(phone, 0, 0));
    EXPECT_EQ(DrawnPhones(outcome), (QVector<int>{1, 3, 4, 5})) << "a pause before the end's silence";
    outcome.Phones.remove(6);
    EXPECT_EQ(DrawnPhones(outcome), (QVector<int>{1, 3, 4, 5})) << "the last phone of the last word is drawn";
    // Only "sil" and "hh" remain, with no closing silence, and nothing is drawn.
    outcome.Phones.resize(2);
    EXPECT_TRUE(DrawnPhones(outcome).isEmpty());
}

// A canonical 44-byte wave file.
QByteArray Wave(int rateHz, int bits, const QByteArray& data, quint32 claimedBytes)
{
    // Mono PCM header: chunk size 36 + data, fmt size 16, format 1, one channel, byte rate
    // rate·bits/8 and block align bits/8. The data size field is claimedBytes, so a test can give
    // a size that differs from the real data.
    QByteArray header(44, '\0');
    auto* h = reinterpret_cast<uchar*>(header.data());
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(36 + data.size(), h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint32>(rateHz, h + 24);
    qToLittleEndian<quint32>(rateHz * bits / 8, h + 28);
    qToLittleEndian<quint16>(bits / 8, h + 32);
    qToLittleEndian<quint16>(bits, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(claimedBytes, h + 40);
    return header + data;
}

QByteArray Samples16(const std::vector<std::int16_t>& samples)
{
    // Each sample is stored as two little-endian bytes, as a 16-bit wave file needs.
    QByteArray bytes(int(samples.size() * 2), '\0');
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], bytes.data() + 2 * i);
    return bytes;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(Trainer, WaveCurvesAreReadFrom8And16BitFilesOnly)
{
    QTemporaryDir dir;
    // Both values are pre-filled so the test can show that a successful read replaces them.
    Curve curve{7};
    int rate = 1;
    const QByteArray sixteen = Samples16({100, -200, 300});
    ASSERT_TRUE(ReadWaveCurve(WriteFile(dir, "16.wav", Wave(22050, 16, sixteen, sixteen.size())), curve, rate));
    EXPECT_EQ(curve, (Curve{100, -200, 300}));
    EXPECT_EQ(rate, 22050);

    // 8-bit samples are unsigned with 0x80 as silence: (byte − 128)·256 maps 0x80 to 0, 0xFF to
    // 127·256 and 0x00 to −128·256.
    ASSERT_TRUE(ReadWaveCurve(WriteFile(dir, "8.wav", Wave(11025, 8, QByteArray("\x80\xFF\x00", 3), 3)), curve, rate));
    EXPECT_EQ(curve, (Curve{0, 127 * 256, -128 * 256})) << "unsigned bytes centred on silence";
    EXPECT_EQ(rate, 11025);

    // The header claims a million bytes, but only six follow, so only three samples are read.
    ASSERT_TRUE(ReadWaveCurve(WriteFile(dir, "cut.wav", Wave(22050, 16, sixteen, 1000000)), curve, rate));
    EXPECT_EQ(curve.size(), 3u) << "a data size beyond the file is cut to the file";

    // Marker values that the refused reads below (24-bit data, a header cut to 30 bytes, a missing
    // file) must leave unchanged.
    curve = {5};
    rate = 8000;
    EXPECT_FALSE(ReadWaveCurve(WriteFile(dir, "24.wav", Wave(22050, 24, sixteen, sixteen.size())), curve, rate));
    EXPECT_FALSE(ReadWaveCurve(WriteFile(dir, "short.wav", Wave(22050, 16, {}, 0).left(30)), curve, rate));
    EXPECT_FALSE(ReadWaveCurve(dir.filePath("missing.wav"), curve, rate));
    EXPECT_EQ(curve, Curve{5}) << "a refused file leaves the curve";
    EXPECT_EQ(rate, 8000);
}

TEST(Trainer, NormalisingBringsThePeakTo48AndLeavesSilenceAlone)
{
    // The peak magnitude 2000 is returned, and each sample is scaled by 48/2000: 1000 to 24, −2000
    // to −48, 500 to 12.
    Curve curve{1000, -2000, 500};
    EXPECT_EQ(NormaliseCurve(curve), 2000);
    EXPECT_EQ(curve, (Curve{24, -48, 12}));
    Curve silent(100, 0);
    // A zero peak returns 0 and leaves the curve as it is, with no division by zero.
    EXPECT_EQ(NormaliseCurve(silent), 0);
    EXPECT_EQ(silent, Curve(100, 0));
}

TEST(Trainer, SampleRateOfALongAttemptKeepsItsWholeLength)
{
    // Four seconds at 22050 Hz: more samples than 16 bits can count.
    EXPECT_EQ(SampleRateOf(88200, 4000), 22050);
    // 88200 samples over 4000 ms is 88200·1000/4000 = 22050 Hz, and 88200 does not fit in 16 bits;
    // a time of zero gives 0.
    EXPECT_EQ(SampleRateOf(88200, 0), 0);
}

TEST(Trainer, SpectrogramColourScaleRunsFromRedToLightBlue)
{
    // Entries 0 to 100 run from strong to silent.
    const auto& scale = SpectrogramColourScale();
    EXPECT_EQ(scale[0], QColor(255, 50, 50));
    EXPECT_EQ(scale[25], QColor(255, 210, 40));
    EXPECT_EQ(scale[50], QColor(255, 255, 85));
    EXPECT_EQ(scale[75], QColor(210, 255, 125));
    EXPECT_EQ(scale[100], QColor(125, 210, 255));
    // Entry 10 lies between entries 0 and 25: green 50 + 10·160/25 = 114 and blue 50 + 10·(−10)/25
    // = 46, in integer arithmetic.
    EXPECT_EQ(scale[10], QColor(255, 50 + 10 * 160 / 25, 50 + 10 * (40 - 50) / 25));
}

Curve Tone(double hz, double seconds, int rateHz, double amplitude = 48)
{
    // The default amplitude of 48 matches the peak that normalising gives.
    Curve curve(size_t(seconds * rateHz));
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = std::int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * double(i) / rateHz)));
    return curve;
}

TEST(Trainer, SpectrogramOfA1kHzToneHasItsBandInTheRowOfItsBin)
{
    // The model's curve holds every sample at 22050 Hz: 1 kHz lies in bin 11.6.
    const QImage picture = BuildSpectrogram(Tone(1000, 3.0, 22050));
    ASSERT_EQ(picture.size(), QSize(800, 128));
    const auto& scale = SpectrogramColourScale();
    // The scale entry of a pixel: 0 is the strongest level.
    auto entry = [&](int x, int y) {
        const QColor colour(picture.pixel(x, y));
        // Gives the scale index of the pixel's colour; a colour not in the scale gives the scale's
        // size.
        return int(std::find(scale.begin(), scale.end(), colour) - scale.begin());
    };
    const int column = 400;
    // Row 0 is left out of the search, so the search starts at row 1.
    int strongest = 1;
    for (int row = 1; row < 128; ++row) {
        ASSERT_LE(entry(column, row), 100) << "every pixel has a colour of the scale";
        if (entry(column, row) < entry(column, strongest))
            strongest = row;
    }
    EXPECT_GE(strongest, 11);
    EXPECT_LE(strongest, 12);
    EXPECT_LT(entry(column, strongest), 25) << "strong levels are red to orange";
    EXPECT_GE(entry(column, 80), 90) << "far from the tone: light blue, near silence";
    // Column 0 is frame 0, which stays the silence colour even in the tone's row.
    EXPECT_EQ(QColor(picture.pixel(0, 12)), scale[100]) << "frame 0 stays blank";
}

TEST(Trainer, SpectrogramOfSilenceOrATooShortCurveIsLightBlue)
{
    const QColor silence = SpectrogramColourScale()[100];
    // A second of zeros, 300 samples of a constant 20 (too short) and an empty curve must all give
    // only the silence colour at the sampled pixels.
    for (const Curve& curve : {Curve(22050, 0), Curve(300, 20), Curve{}}) {
        const QImage picture = BuildSpectrogram(curve);
        EXPECT_EQ(QColor(picture.pixel(400, 60)), silence);
        EXPECT_EQ(QColor(picture.pixel(1, 1)), silence);
    }
}

void WriteWide(const QString& path, const QStringList& lines)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        // Each line ends in CRLF and is stored as UTF-16 code units after the byte-order mark.
        const QString withEnd = line + QStringLiteral("\r\n");
        bytes.append(reinterpret_cast<const char*>(withEnd.utf16()), withEnd.size() * 2);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Trainer, LessonListReadsEveryLessonAndKeepsOneWhoseFileIsMissing)
{
    QTemporaryDir dir;
    // Each list line is "name=file"; b.txt is never written, so it stands for a missing lesson
    // file.
    WriteWide(dir.filePath("Lekcje.txt"), {QStringLiteral("Powitania=a.txt"), QStringLiteral("Brakująca=b.txt")});
    // A phrase line holds four '='-separated fields (text, hint, words, model file), and the empty
    // line between phrases is skipped.
    WriteWide(dir.filePath("a.txt"), {QStringLiteral("Hello!=Cześć!=Hello=h.wav"), QString(),
                                      QStringLiteral("Good morning!=Dzień dobry!=Good/morning=g.wav")});
    QStringList missing;
    const QVector<TLekcja> lessons = LoadLessonList(dir.path(), &missing);
    ASSERT_EQ(lessons.size(), 2);
    EXPECT_EQ(lessons[0].Name, QStringLiteral("Powitania"));
    ASSERT_EQ(lessons[0].Phrases.size(), 2) << "the empty line is no phrase";
    EXPECT_EQ(lessons[0].Phrases[1].Text, QStringLiteral("Good morning!"));
    EXPECT_EQ(lessons[0].Phrases[1].Hint, QStringLiteral("Dzień dobry!"));
    EXPECT_EQ(lessons[0].Phrases[1].Words, QStringLiteral("Good/morning"));
    EXPECT_EQ(lessons[0].Phrases[1].ModelFile, QStringLiteral("g.wav"));
    EXPECT_TRUE(lessons[1].Phrases.isEmpty());
    // The names of missing lesson files are gathered through the optional pointer, while the
    // lesson itself stays in the list with no phrases.
    EXPECT_EQ(missing, QStringList{QStringLiteral("b.txt")});

    QTemporaryDir empty;
    // No Lekcje.txt throws ContentError; the missing-file pointer is left out here.
    EXPECT_THROW(LoadLessonList(empty.path()), ContentError) << "without Lekcje.txt";
}

TEST(Trainer, LessonListOfSeventeenLessonsScrollsToTheLast)
{
    // With 17 lessons the list has 16 rows, a title row plus 15 lesson rows. The scroll maximum is
    // 17 − 15 = 2, and row r at position p shows lesson p + r − 1, counted from 0.
    EXPECT_EQ(LessonList::RowCount(17), 16);
    const LessonList::Columns narrow = LessonList::ColumnsFor(17);
    EXPECT_TRUE(narrow.ScrollBar);
    EXPECT_EQ(narrow.Widths, (std::array<int, 4>{40, 250, 134, 110}));
    EXPECT_EQ(LessonList::ScrollMaximum(17), 2);
    EXPECT_EQ(LessonList::LessonIndexAt(1, 2, 17), 2) << "position 2 starts with lesson 3";
    EXPECT_EQ(LessonList::LessonIndexAt(15, 2, 17), 16) << "and ends with lesson 17";
    EXPECT_EQ(LessonList::LessonIndexAt(0, 2, 17), -1) << "the title row";

    const LessonList::Columns wide = LessonList::ColumnsFor(5);
    EXPECT_FALSE(wide.ScrollBar);
    EXPECT_EQ(wide.Widths, (std::array<int, 4>{40, 280, 134, 122}));
    // Five lessons fit in six rows with no scroll bar, so the name and last columns are wider (280
    // and 122 against 250 and 110).
    EXPECT_EQ(LessonList::RowCount(5), 6);
    EXPECT_EQ(LessonList::ScrollMaximum(5), 0);
    // Row 6 at position 0 would be lesson index 5, past the fifth lesson, so it gives −1.
    EXPECT_EQ(LessonList::LessonIndexAt(6, 0, 5), -1) << "below the last lesson";
}

TEST(Trainer, ScoreCellShowsHalfTheScoreAsBarAndThePaddedNumber)
{
    // The bar is half the score rounded half to even, and the number is padded to four characters
    // before " %".
    EXPECT_EQ(LessonList::ScoreFillWidth(45), 22) << "22.5 rounds to even";
    EXPECT_EQ(LessonList::ScoreFillWidth(47), 24) << "23.5 rounds to even";
    EXPECT_EQ(LessonList::ScoreText(45), QStringLiteral("  45 %"));
    EXPECT_EQ(LessonList::ScoreText(100), QStringLiteral(" 100 %"));
}

} // namespace

namespace {

TEST(Trainer, EngineFilesOfTheCourseLanguageReplaceThoseInTheProgramFolder)
{
    QTemporaryDir program;
    // Language 1's engine files are placed under Languages/English; the old config.cfg and a
    // German model sit in the program folder.
    QDir(program.path()).mkpath(QStringLiteral("Languages/English"));
    const QStringList names = {"config.cfg", "tmp.lat", "tmp.dct", "tmp0.dct", "slownik.dct", "english.list", "english.mmf"};
    for (const QString& name : names)
        WriteFile(program, "Languages/English/" + name, name.toLatin1());
    WriteFile(program, "config.cfg", "old");
    WriteFile(program, "german.mmf", "another language's model");

    // An empty result means every file was copied; the old config.cfg is overwritten and the
    // German model is deleted.
    EXPECT_TRUE(SpeechSystemFiles::PrepareEngineFiles(program.path(), 1).isEmpty());
    for (const QString& name : names) {
        QFile copied(program.filePath(name));
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(copied.readAll(), name.toLatin1());
    }
    EXPECT_FALSE(QFile::exists(program.filePath("german.mmf")));
    // Language 2 has no engine files here, and the result has seven entries, one for each of the
    // seven names.
    EXPECT_EQ(SpeechSystemFiles::PrepareEngineFiles(program.path(), 2).size(), 7) << "no German files";
    // An edition with German installed too, whose engine files are not there.
    EXPECT_EQ(SpeechSystemFiles::EngineLanguage(program.path(), 2), 1);
    EXPECT_EQ(SpeechSystemFiles::EngineLanguage(program.path(), 1), 1);
}

} // namespace

namespace {

// An attempt of four seconds: 88,200 samples, more than 16 bits can count.
TEST(Trainer, LongAttemptKeepsItsWholeCurveAndTimeScale)
{
    QTemporaryDir dir;
    std::vector<std::int16_t> samples(88200);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::lround(8000 * std::sin(2 * M_PI * 300 * double(i) / 22050)));
    // 88200 samples at 22050 Hz, a 300 Hz sine with peak 8000, written as a 16-bit wave.
    const QString wave = WriteFile(dir, "usr_tmp.wav", Wave(22050, 16, Samples16(samples), samples.size() * 2));
    const AttemptAnalysis attempt = AnalyseAttempt(wave);
    EXPECT_EQ(attempt.Samples, 88200u);
    // Every second sample is kept, so 88200 samples give 44100 curve points, normalised to a peak
    // of 48.
    EXPECT_EQ(attempt.LearnerCurve.size(), 44100u) << "every second sample of the whole attempt";
    EXPECT_EQ(*std::max_element(attempt.LearnerCurve.begin(), attempt.LearnerCurve.end()), 48);
    // SampleRateOf with the time from VX_N4_WaveTime() must give back 22050 for the whole attempt.
    EXPECT_EQ(SampleRateOf(attempt.Samples, VX_N4_WaveTime()), 22050);
    EXPECT_FALSE(attempt.Recognised) << "nothing was recognised";
    EXPECT_EQ(attempt.Score, 0);
}

TEST(Trainer, SilentAttemptIsNotRecognisedAndScoresZero)
{
    QTemporaryDir dir;
    const std::vector<std::int16_t> samples(22050, 0);
    const QString wave = WriteFile(dir, "usr_tmp.wav", Wave(22050, 16, Samples16(samples), samples.size() * 2));
    const AttemptAnalysis attempt = AnalyseAttempt(wave);
    // One second of zeros gives 11025 curve points that stay at zero, since normalising leaves
    // silence alone.
    EXPECT_EQ(attempt.LearnerCurve, Curve(11025, 0)) << "a silent curve stays silent";
    EXPECT_FALSE(attempt.Recognised);
    EXPECT_EQ(attempt.Score, 0);
}

} // namespace
