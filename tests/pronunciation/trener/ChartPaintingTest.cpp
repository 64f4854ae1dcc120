/*
 * Paints the pronunciation trainer's chart into images and checks single pixels: markers and score
 * bars for recognised words and phones, the amplitude curves, the texts of empty charts, label
 * placement and spectrogram mode. A final test checks the score cell of the lesson list. Painted
 * holds the curves, the recognition outcome and the spectrogram images, and a ChartInput that
 * points at those members; its Paint method sizes an image by ShowModel and calls DrawChart with
 * pictures from the shared ResourceLibrary. Tests change the input flags between paints and
 * compare against an image painted with results turned off.
 */
#include "pronunciation/trener/ChartPainter.h"
#include "pronunciation/trener/LessonList.h"
#include "pronunciation/trener/Spectrogram.h"

#include "controls/ResourceLibrary.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRate = 22050;
constexpr std::uint32_t kSamples = 26460; // 1.2 s

ResourceLibrary& Library()
{
    // Loaded on first use from the program folder and then shared by every test. If loading fails,
    // isLoaded stays false and the next call tries again.
    static ResourceLibrary library;
    if (!library.isLoaded())
        library.load(QStringLiteral(KURS_PROGRAM_DIR));
    return library;
}

ChartPictures Pictures()
{
    return ChartPicturesFrom([](const QString& name) { return Library().picture(name); });
}

// Test 746 replaces only Recording, so the other labels stay fixed across both paints.
const ChartTexts kTexts{"Słowa", "Ocena", "Nagranie", "Głoski", "Brak nagrania"};

RecognisedUnit Unit(const char* name, std::uint32_t start, std::uint32_t end, double score = 0)
{
    return RecognisedUnit{QString::fromLatin1(name), start, end, score};
}

// "Hello world" as the library reports it.
RecognitionOutcome HelloWorld()
{
    RecognitionOutcome o;
    // ChartColumnOf maps 100 to column 66 and 600 to column 400. That matches 1200 spanning 800
    // columns: 100 · 800 / 1200 = 66.7, truncated to 66. The "<s>" and "</s>" words and the "sil"
    // and "sp" phones have no score.
    o.Words = {Unit("<s>", 0, 100), Unit("HELLO", 100, 600, 80), Unit("world", 600, 1100, 42), Unit("</s>", 1100, 1200)};
    o.Phones = {Unit("sil", 0, 100),    Unit("hh", 100, 250, 90), Unit("sp", 250, 300, 10), Unit("eh", 300, 450, 35),
                Unit("l", 450, 520, 60), Unit("ow", 520, 600, 75), Unit("w", 600, 700, 50), Unit("er", 700, 900, 20),
                Unit("l", 900, 1000, 65), Unit("d", 1000, 1100, 95), Unit("sil", 1100, 1200)};
    return o;
}

Curve Sine(size_t length)
{
    Curve curve(length);
    for (size_t i = 0; i < length; ++i)
        curve[i] = std::int16_t(std::lround(48 * std::sin(double(i) / 2.0)));
    return curve;
}

struct Painted {
    // The learner curve is half the model's length. Both default-construct from Sine, and input
    // points at these members, so a copied Painted would still point into the original.
    Curve learner = Sine(kSamples / 2);
    Curve model = Sine(kSamples);
    RecognitionOutcome outcome = HelloWorld();
    QImage learnerSpectrogram;
    QImage modelSpectrogram;
    ChartInput input;

    Painted()
    {
        // All three charts start present; tests switch them off to get plain or empty pictures.
        input.LearnerPresent = input.ModelPresent = input.ResultPresent = true;
        input.LearnerCurve = &learner;
        input.ModelCurve = &model;
        input.Outcome = &outcome;
        input.LearnerRateHz = kRate;
        input.LearnerSamples = kSamples;
        input.LearnerSpectrogram = &learnerSpectrogram;
        input.ModelSpectrogram = &modelSpectrogram;
    }

    QImage Paint()
    {
        // The height depends on ShowModel: 307 pixels without the model chart, according to test
        // 723.
        QImage chart(Chart::kWidth, input.ShowModel ? Chart::kHeightWithModel : Chart::kHeightWithoutModel,
                     QImage::Format_ARGB32_Premultiplied);
        chart.fill(Qt::transparent);
        QPainter p(&chart);
        DrawChart(p, input, Pictures(), kTexts);
        return chart;
    }
};

void Save(const QImage& image, const char* name)
{
    QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    image.save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + QLatin1String(name));
}

QRgb Rgb(const QImage& image, int x, int y)
{
    // Masks off the alpha byte so colours compare as plain RGB.
    return image.pixel(x, y) & 0xFFFFFF;
}

// A pixel of `picture` drawn at `at` in `chart` where the picture is opaque.
void ExpectPictureAt(const QImage& chart, const QImage& picture, QPoint at, const char* what)
{
    // Only the first opaque pixel in row order is compared, after which the function returns. A
    // picture with no opaque pixel is reported as a failure.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                EXPECT_EQ(Rgb(chart, at.x() + x, at.y() + y), picture.pixel(x, y) & 0xFFFFFF) << what;
                return;
            }
    ADD_FAILURE() << what << ": the picture has no opaque pixel";
}

TEST(TrainerChart, WordsAndPhonesHaveTheirMarkersAndBarsInTheirColours)
{
    ASSERT_TRUE(Library().isLoaded());
    Painted painted;
    const QImage chart = painted.Paint();
    Save(chart, "chart-amplitude.png");
    const ChartPictures pictures = Pictures();

    // "hello" spans pixels 66..400, "world" 400..733 of the 800.
    EXPECT_EQ(ChartColumnOf(100, 0, kRate, kSamples), 66);
    EXPECT_EQ(ChartColumnOf(600, 0, kRate, kSamples), 400);
    // The 64 is the left band in front of the 800 curve columns, the same offset used as 64..864
    // in test 723.
    ExpectPictureAt(chart, pictures.WordArrow, QPoint(66 + 64, 71), "arrow of hello");
    ExpectPictureAt(chart, pictures.WordArrow, QPoint(400 + 64, 71), "arrow of world");
    // The wide bars' middle row carries the colour of the score's step.
    EXPECT_EQ(Rgb(chart, 180, 103 + 8), 0x5ECA00u) << "hello, 80";
    EXPECT_EQ(Rgb(chart, 500, 103 + 8), 0xCD9A00u) << "world, 42";
    EXPECT_EQ(Rgb(chart, 180, 103), 0x747474u) << "the bar's grey top row";
    // Phones: hh at 66..166, its narrow bar from 66 + 67.
    ExpectPictureAt(chart, pictures.PhonemeMarker, QPoint(66 + 64, 206), "marker of hh");
    EXPECT_EQ(Rgb(chart, 180, 292 + 3), 0x37D812u) << "hh, 90";
    EXPECT_EQ(Rgb(chart, 270, 292 + 3), 0xE6BC00u) << "eh, 35";

    // "sp" (166..200) gets neither marker nor bar; "d", the last phone before the end's silence, has both.
    painted.input.ResultPresent = false;
    const QImage plain = painted.Paint();
    for (int x : {166 + 64 + 3, 240, 255})
        for (int y : {206, 210, 295})
            EXPECT_EQ(chart.pixel(x, y), plain.pixel(x, y)) << "sp at " << x << "," << y;
    const int d = ChartColumnOf(1000, 0, kRate, kSamples);
    ExpectPictureAt(chart, pictures.PhonemeMarker, QPoint(d + 64, 206), "marker of d");
    EXPECT_EQ(Rgb(chart, d + 80, 292 + 3), 0x19D01Au) << "d, 95";
    const int end = ChartColumnOf(1100, 0, kRate, kSamples);
    // The silence after "d" draws no bar at the end column.
    EXPECT_EQ(chart.pixel(end + 80, 295), plain.pixel(end + 80, 295)) << "nothing for the end's silence";
}

TEST(TrainerChart, AmplitudeCurveIsGreenAroundTheMiddleOfItsChart)
{
    Painted painted;
    painted.input.ResultPresent = false;
    const QImage chart = painted.Paint();
    const QRgb green = qRgb(200, 255, 165) & 0xFFFFFF;
    // The curve area is 128 pixels high, as counted in test 723, so its middle is 64 below the
    // top.
    const int learnerMiddle = Chart::kLearnerCurveY + 64;
    const int modelMiddle = Chart::kModelCurveY + 64;
    EXPECT_EQ(Rgb(chart, 64 + 100, learnerMiddle - 40), green);
    EXPECT_EQ(Rgb(chart, 64 + 100, learnerMiddle + 40), green);
    EXPECT_NE(Rgb(chart, 64 + 100, learnerMiddle - 55), green) << "no louder than 48";
    EXPECT_EQ(Rgb(chart, 64 + 700, modelMiddle + 40), green);

    // A flat zero learner curve leaves only the grey base line across the whole width.
    Curve silent(kSamples / 2, 0);
    painted.learner = silent;
    const QImage quiet = painted.Paint();
    EXPECT_EQ(Rgb(quiet, 64 + 100, learnerMiddle), 0xDCDCDCu) << "the base line alone";
    EXPECT_EQ(Rgb(quiet, 64 + 799, learnerMiddle), 0xDCDCDCu);
    EXPECT_NE(Rgb(quiet, 64 + 100, learnerMiddle - 10), green);
}

TEST(TrainerChart, EmptyChartsShowTheirTextAndTheModelChartCanBeHidden)
{
    Painted painted;
    painted.input.LearnerPresent = painted.input.ResultPresent = false;
    painted.input.ModelPresent = false;
    const QImage chart = painted.Paint();
    Save(chart, "chart-empty.png");
    auto textPixels = [](const QImage& image, int top) {
        int count = 0;
        for (int y = top; y < top + 128; ++y)
            for (int x = 64; x < 864; ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == 0xA8A8A8u;
        return count;
    };
    // Each empty chart must draw more than 20 pixels of its grey text inside its 800 × 128 area.
    EXPECT_GT(textPixels(chart, Chart::kLearnerCurveY), 20);
    EXPECT_GT(textPixels(chart, Chart::kModelCurveY), 20);

    painted.input.ShowModel = false;
    const QImage small = painted.Paint();
    EXPECT_EQ(small.height(), 307);
    Save(small, "chart-without-model.png");
}

TEST(TrainerChart, LabelsKeepClearOfTheChartFrameHoweverLong)
{
    for (const QString& recording : {QStringLiteral("Nagranie"), QStringLiteral("Nagranie ucznia")}) {
        SCOPED_TRACE(recording.toStdString());
        Painted painted;
        QImage chart(Chart::kWidth, Chart::kHeightWithModel, QImage::Format_ARGB32_Premultiplied);
        chart.fill(Qt::white);
        {
            QPainter p(&chart);
            ChartTexts texts = kTexts;
            texts.Recording = recording;
            DrawChart(p, painted.input, Pictures(), texts);
        }
        // Label ink is grey; the frame starts at the curve's left edge.
        int inBand = 0;
        int nearFrame = 0;
        for (int y = 170; y < 200; ++y)
            for (int x = 0; x < Chart::kCurveX; ++x) {
                const QColor c = chart.pixelColor(x, y);
                if (c.red() < 200 && qAbs(c.red() - c.blue()) < 16)
                    ++(x >= Chart::kCurveX - 3 ? nearFrame : inBand);
            }
        EXPECT_GT(inBand, 20) << "the label is drawn";
        EXPECT_EQ(nearFrame, 0);
        // The names of the words and phones, right of the band, keep their size.
        for (const int top : {64, 265}) {
            int ink = 0;
            for (int y = top; y < top + 14; ++y)
                for (int x = Chart::kCurveX; x < Chart::kWidth; ++x)
                    ink += chart.pixelColor(x, y).red() < 100 && chart.pixelColor(x, y).blue() < 100;
            EXPECT_GT(ink, 30) << "names at " << top;
        }
    }
}

TEST(TrainerChart, SpectrogramModeShowsThePicturesWithoutMarkers)
{
    Painted painted;
    painted.input.SpectrogramMode = true;
    painted.learnerSpectrogram = BuildSpectrogram(painted.learner);
    painted.modelSpectrogram = BuildSpectrogram(painted.model);
    const QImage chart = painted.Paint();
    Save(chart, "chart-spectrogram.png");
    // The spectrogram pixel at (300, 100) must appear offset by the curve origin, and the score
    // bar colour must not show over it.
    EXPECT_EQ(Rgb(chart, 64 + 300, Chart::kLearnerCurveY + 100), painted.learnerSpectrogram.pixel(300, 100) & 0xFFFFFF);
    EXPECT_NE(Rgb(chart, 180, 103 + 8), 0x5ECA00u) << "no score bars over a spectrogram";
}

TEST(TrainerLessonList, ScoreCellDrawsHalfTheScoreOfItsBar)
{
    const ResourceLibrary& l = Library();
    LessonList::Pictures pictures{l.picture("naglUp1"), l.picture("naglUp2"), l.picture("naglUp3"),
                                  l.picture("Wiersz_L1_UP"), l.picture("Wiersz_L1_Hover"), l.picture("IMG_PRTlo"),
                                  l.picture("IMG_PR")};
    QImage image(110, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    TDaneWiersz row;
    row.Score = 45;
    // The cell painted with score 0 serves as the baseline, so only what the score of 45 adds
    // differs from it.
    LessonList::PaintRowCell(p, QRect(0, 0, 110, 24), LessonList::ScoreColumn, row, false, pictures);
    p.end();
    QImage empty(110, 24, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::white);
    QPainter q(&empty);
    row.Score = 0;
    LessonList::PaintRowCell(q, QRect(0, 0, 110, 24), LessonList::ScoreColumn, row, false, pictures);
    q.end();
    // The fill covers 22 pixels from x = 5; the 23rd shows the bar's background.
    EXPECT_NE(image.pixel(5 + 20, 8 + 5), empty.pixel(5 + 20, 8 + 5));
    EXPECT_EQ(image.pixel(5 + 23, 8 + 5), empty.pixel(5 + 23, 8 + 5));
}

} // namespace
