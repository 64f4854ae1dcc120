// The pronunciation lesson's work after the learner stops speaking, each
// beside its floor measured in the same run:
// - an attempt of a three-second phrase from its recorded sound to the drawn
//   chart (recognition with the scores, the analysis of the stored sound, the
//   curve and the chart), beside reading the same wave file;
// - the spectrogram of five seconds of the learner's curve, beside one pass
//   over the curve;
// - the chart with words, phones and both curves, beside copying its
//   background picture.
#include "pronunciation/PhraseRecognition.h"
#include "pronunciation/trener/AttemptAnalysis.h"
#include "pronunciation/trener/ChartPainter.h"
#include "pronunciation/trener/SpeechSystemFiles.h"
#include "pronunciation/trener/Spectrogram.h"

#include "controls/ResourceLibrary.h"
#include "speechlib/Fonetra.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

const QString kPhraseWords = QStringLiteral("There/is/a/cat/in/the/garden/and/a/dog/in/the/house");

// The picture library is a function-local static, so it is loaded from the program folder only on
// the first call and reused by every later call. The lambda can use it without capturing it
// because it is static.
ChartPictures LoadPictures()
{
    static ResourceLibrary library;
    if (!library.isLoaded())
        library.load(QStringLiteral(KURS_PROGRAM_DIR));
    return ChartPicturesFrom([](const QString& name) { return library.picture(name); });
}

// These labels are passed to DrawChart for every chart drawn here, so the timed chart and the
// attempt's chart paint the same texts.
const ChartTexts kTexts{"Słowa", "Ocena", "Nagranie", "Głoski", "Brak nagrania"};

// A QImage is created with uninitialised pixels, so it is filled with transparent first; otherwise
// any area DrawChart leaves unpainted would hold leftover memory. The size is the taller chart
// with room for the model's curve, even when no model is drawn.
QImage Draw(const ChartInput& input, const ChartPictures& pictures)
{
    QImage chart(Chart::kWidth, Chart::kHeightWithModel, QImage::Format_ARGB32_Premultiplied);
    chart.fill(Qt::transparent);
    QPainter p(&chart);
    DrawChart(p, input, pictures, kTexts);
    return chart;
}

// A program folder with the English engine files, reading wave files instead of the microphone.
struct SpeechFolder {
    // The folder and everything copied into it are removed when the struct is destroyed.
    QTemporaryDir dir;
    // This becomes true only when the engine files were prepared, the config was extended and the
    // recogniser's start returned 0. Any earlier return leaves it false.
    bool ready = false;
    SpeechFolder()
    {
        // Every file of the program's English folder is copied into the temporary folder, so the
        // engine files are prepared there and the program folder stays untouched.
        const QString languages = dir.filePath("Languages/English");
        QDir().mkpath(languages);
        const QDir source(QStringLiteral(KURS_PROGRAM_DIR "/Languages/English"));
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), languages + "/" + name);
        // A non-empty result is taken as failure, and the constructor stops with ready still
        // false.
        if (!SpeechSystemFiles::PrepareEngineFiles(dir.path(), 1).isEmpty())
            return;
        QFile config(dir.filePath("config.cfg"));
        // Append mode keeps whatever config.cfg already holds and adds the line at its end; it
        // also creates the file if it is missing.
        if (!config.open(QIODevice::Append))
            return;
        config.write("SOURCE = FILE\r\n");
        config.close();
        ready = VX_I4_InitSR(QFile::encodeName(dir.filePath("config.cfg")).constData()) == 0;
    }
    // The recogniser's exit runs whether or not the start succeeded.
    ~SpeechFolder() { VX_V_Exit(); }
};

void BM_AttemptToDrawnResult(benchmark::State& state)
{
    // The folder is built once, before timing starts, so copying the files and starting the
    // recogniser are not part of the measured time.
    SpeechFolder folder;
    if (!folder.ready) {
        state.SkipWithError("the recogniser did not start");
        return;
    }
    PhraseRecognition recognition(folder.dir.path(), [](const QString&) {});
    recognition.PreparePhrase(kPhraseWords);
    const ChartPictures pictures = LoadPictures();
    const QByteArray phrase = KURS_BENCH_PHRASE;
    // The recogniser is told to write this wave file, and AnalyseAttempt reads the same file back.
    // The path is encoded once for the first call and decoded again for the second.
    const QByteArray wave = QFile::encodeName(folder.dir.filePath("usr_tmp.wav"));
    int score = 0;
    for (auto _ : state) {
        VX_I4_NewSoundFile(phrase.constData());
        // Set anew each time, so that every attempt also decodes the model
        // recording, as the first attempt of a phrase does.
        VX_I4_ModelSound(phrase.constData());
        VX_V_SetWave(wave.constData());
        benchmark::DoNotOptimize(VX_STRING_Recognize());
        const AttemptAnalysis attempt = AnalyseAttempt(QString::fromLocal8Bit(wave));
        ChartInput input;
        // Both the learner's side and the result follow Recognised. The model fields keep whatever
        // a fresh ChartInput holds.
        input.LearnerPresent = input.ResultPresent = attempt.Recognised;
        // These pointers refer to members of attempt, so they stay valid only until the end of the
        // iteration, which is after Draw has used them.
        input.LearnerCurve = &attempt.LearnerCurve;
        input.Outcome = &attempt.Outcome;
        input.LearnerRateHz = attempt.RateHz;
        input.LearnerSamples = attempt.Samples;
        benchmark::DoNotOptimize(Draw(input, pictures));
        // Only the last attempt's score survives the loop, and it is reported as a counter.
        score = attempt.Score;
    }
    state.counters["score"] = score;
}

// This floor only reads the same recorded phrase into a curve: no recognition, analysis or
// drawing.
void BM_AttemptFloor_ReadTheWave(benchmark::State& state)
{
    for (auto _ : state) {
        Curve curve;
        int rate = 0;
        ReadWaveCurve(QStringLiteral(KURS_BENCH_PHRASE), curve, rate);
        benchmark::DoNotOptimize(curve.data());
    }
}

// Five seconds of the learner's curve (every second sample of 22050 Hz).
Curve FiveSeconds()
{
    // The curve holds 55125 samples. The product of the two sines stays within [-40, 40]. The fast
    // sine repeats about every 21 samples, and the slow one, about every 8976, makes the loudness
    // rise and fall roughly six times.
    Curve curve(5 * 11025);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = std::int16_t(std::lround(40 * std::sin(i * 0.3) * std::sin(i * 0.0007)));
    return curve;
}

void BM_BuildSpectrogram5s(benchmark::State& state)
{
    const Curve curve = FiveSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSpectrogram(curve));
}

void BM_SpectrogramFloor_OnePass(benchmark::State& state)
{
    const Curve curve = FiveSeconds();
    for (auto _ : state) {
        // The peak is kept and passed to DoNotOptimize so the pass over the curve cannot be
        // dropped.
        int peak = 0;
        for (std::int16_t v : curve)
            peak = std::max(peak, std::abs(int(v)));
        benchmark::DoNotOptimize(peak);
    }
}

RecognitionOutcome Outcome()
{
    RecognitionOutcome o;
    // The synthetic result works as follows. "<s>" spans 0–200, each of the thirteen words takes
    // 200 (200–2800), and "</s>" spans 2800–3000.
    o.Words.push_back({"<s>", 0, 200, 0});
    const char* words[] = {"There", "is", "a", "cat", "in", "the", "garden", "and", "a", "dog", "in", "the", "house"};
    std::uint32_t t = 200;
    for (const char* w : words) {
        o.Words.push_back({w, t, t + 200, 70});
        t += 200;
    }
    o.Words.push_back({"</s>", t, t + 200, 0});
    o.Phones.push_back({"sil", 0, 200, 0});
    // Phones start every 70 from 200, and min clips the last one at t. That gives 38 "ah" phones,
    // the last running from 2790 to 2800.
    for (std::uint32_t p = 200; p < t; p += 70)
        o.Phones.push_back({"ah", p, std::min(p + 70, t), 60});
    o.Phones.push_back({"sil", t, t + 200, 0});
    return o;
}

void BM_DrawChart(benchmark::State& state)
{
    const ChartPictures pictures = LoadPictures();
    // As in FiveSeconds, the learner's curve holds every second sample. Its 33075 points stand for
    // the 66150 samples at 22050 Hz given below, while the model's curve has one point per sample.
    const Curve learner(3 * 11025, 20);
    const Curve model(3 * 22050, 30);
    const RecognitionOutcome outcome = Outcome();
    ChartInput input;
    input.LearnerPresent = input.ModelPresent = input.ResultPresent = true;
    input.LearnerCurve = &learner;
    input.ModelCurve = &model;
    input.Outcome = &outcome;
    input.LearnerRateHz = 22050;
    input.LearnerSamples = 3 * 22050;
    for (auto _ : state)
        benchmark::DoNotOptimize(Draw(input, pictures));
}

// This floor only copies the large background into an image of the chart's size, with no words,
// phones or curves.
void BM_DrawChartFloor_Background(benchmark::State& state)
{
    const ChartPictures pictures = LoadPictures();
    for (auto _ : state) {
        QImage chart(Chart::kWidth, Chart::kHeightWithModel, QImage::Format_ARGB32_Premultiplied);
        chart.fill(Qt::transparent);
        QPainter p(&chart);
        p.drawImage(QPoint(0, 0), pictures.BackgroundBig);
        p.end();
        benchmark::DoNotOptimize(chart);
    }
}

// The attempt is timed by wall clock rather than by CPU time, so time spent waiting, for example
// on the wave file being written and read, is counted too.
BENCHMARK(BM_AttemptToDrawnResult)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AttemptFloor_ReadTheWave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSpectrogram5s)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpectrogramFloor_OnePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChartFloor_Background)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The platform must be set before QGuiApplication is built, so that painting on images works
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
