/*
 * Draws a pronunciation attempt's chart: the background, the learner's frame and, when ShowModel
 * is set, the model's, each holding an amplitude curve or a spectrogram, then the band labels, and
 * finally the word and phone results. Results are drawn only when a result is present and the
 * spectrogram isn't shown. Times turn into chart columns through ChartColumnOf, and each score
 * picks one of 21 bar pictures in steps of 5. ChartPicturesFrom loads all the pictures from a name
 * lookup, and DrawChart only reads them.
 */
#include "pronunciation/trener/ChartPainter.h"

#include "course/Rounding.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kLabelColour(0x69, 0x69, 0x69);
const QColor kEmptyTextColour(0xA8, 0xA8, 0xA8);
const QColor kWordColour(0x37, 0x37, 0x37);
const QColor kBaseLineColour(0xDC, 0xDC, 0xDC);
const QColor kCurveColour(200, 255, 165);

QFont Tahoma(int points, bool bold = false)
{
    QFont font(QStringLiteral("Tahoma"));
    // Points at the 96 DPI the windows are designed for.
    font.setPixelSize(points * 96 / 72);
    font.setBold(bold);
    return font;
}

int ScoreIndex(int score)
{
    // 77 gives 15, the picture for 75; 100 gives 20; anything below 0 gives 0 and anything above
    // 100 gives 20, so the index always fits the 21 pictures.
    return std::clamp(score, 0, 100) / 5;
}

void DrawFrame(QPainter& p, int y, bool present, const ChartPictures& pictures, const ChartTexts& texts)
{
    p.drawImage(QPoint(62, y), present ? pictures.WaveActive : pictures.WaveInactive);
    if (!present) {
        p.setFont(Tahoma(11));
        p.setPen(kEmptyTextColour);
        p.drawText(QRect(Chart::kCurveX, y + 2, Chart::kCurveWidth, Chart::kCurveHeight), Qt::AlignCenter,
                   texts.NoRecording);
    }
}

void DrawCurveOrSpectrogram(QPainter& p, int y, const Curve* curve, const QImage* spectrogram, bool spectrogramMode)
{
    // In spectrogram mode no curve is drawn, even when there is no spectrogram.
    if (spectrogramMode) {
        if (spectrogram != nullptr && !spectrogram->isNull())
            p.drawImage(QRect(Chart::kCurveX, y, Chart::kCurveWidth, Chart::kCurveHeight), *spectrogram);
        return;
    }
    if (curve != nullptr)
        DrawAmplitude(p, Chart::kCurveX, y, *curve);
}

void DrawLabel(QPainter& p, int x, int y, const QString& text)
{
    const QFontMetrics metrics(p.font());
    // drawText takes a baseline, so adding the ascent makes y the top of the text.
    p.drawText(QPoint(x, y + metrics.ascent()), text);
}

// A label of the band left of the charts: drawn smaller when it would run
// into the charts' frame, and cut short when even the smallest size is too
// wide.
void DrawBandLabel(QPainter& p, int y, const QString& text)
{
    constexpr int kX = 12;
    constexpr int kClearOfFrame = 4;
    constexpr int kSmallestPixels = 9;
    // The room runs from x 12 to 4 pixels short of the curve's left edge.
    const int room = Chart::kCurveX - kClearOfFrame - kX;
    const QFont band = p.font();
    QFont font = band;
    // Shrinks one pixel at a time, but not below 9 pixels; whatever still doesn't fit is cut short
    // with an ellipsis.
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > kSmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    // The baseline uses the band font's ascent, so a shrunken label keeps the same baseline as the
    // others.
    p.drawText(QPoint(kX, y + QFontMetrics(band).ascent()), QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    p.setFont(band);
}

void DrawResults(QPainter& p, const ChartInput& input, const ChartPictures& pictures)
{
    const RecognitionOutcome& outcome = *input.Outcome;
    // With no samples every column would be 0, and with no words there is nothing to place.
    if (input.LearnerSamples == 0 || outcome.Words.isEmpty())
        return;
    const std::uint32_t wordOrigin = outcome.Words.front().StartMs;
    // The first and the last word are skipped: with 4 words only words 1 and 2 are drawn, and with
    // 2 or fewer none are.
    for (int w = 1; w + 1 < outcome.Words.size(); ++w) {
        const RecognisedUnit& word = outcome.Words[w];
        const int x1 = ChartColumnOf(word.StartMs, wordOrigin, input.LearnerRateHz, input.LearnerSamples);
        const int x2 = ChartColumnOf(word.EndMs, wordOrigin, input.LearnerRateHz, input.LearnerSamples);
        const int score = RoundHalfEven(word.Score);
        p.drawImage(QPoint(x1 + 64, 71), pictures.WordArrow);
        p.setFont(Tahoma(11));
        p.setPen(kWordColour);
        DrawLabel(p, x1 + 74, 64, word.Name.toLower());
        // Bars stop 4 pixels short of the word's end; the percentage is drawn only on a bar of
        // positive width.
        const int width = x2 - x1 - 4;
        DrawScoreBar(p, x1 + 67, 103, width, score, pictures.Wide, pictures.WideLeft, pictures.WideRight);
        if (width > 0) {
            p.setFont(Tahoma(8, true));
            p.setPen(Qt::white);
            p.drawText(QRect(x1 + 67, 103, width, pictures.Wide[0].height()), Qt::AlignCenter,
                       QString::number(score) + QLatin1Char('%'));
        }
    }
    // With fewer than 3 phones no phone row is drawn; DrawnPhones chooses which of the rest are
    // shown.
    if (outcome.Phones.size() < 3)
        return;
    const std::uint32_t phoneOrigin = outcome.Phones.front().StartMs;
    p.setFont(Tahoma(11));
    for (int index : DrawnPhones(outcome)) {
        const RecognisedUnit& phone = outcome.Phones[index];
        const int x1 = ChartColumnOf(phone.StartMs, phoneOrigin, input.LearnerRateHz, input.LearnerSamples);
        const int x2 = ChartColumnOf(phone.EndMs, phoneOrigin, input.LearnerRateHz, input.LearnerSamples);
        p.drawImage(QPoint(x1 + 64, 206), pictures.PhonemeMarker);
        p.setPen(kWordColour);
        const QFontMetrics metrics(p.font());
        const int textWidth = metrics.horizontalAdvance(phone.Name);
        // Centres the label between the phone's start and end columns, shifted by the same 64
        // pixels as the pictures.
        DrawLabel(p, 64 + (x1 + x2 - textWidth) / 2, 265, phone.Name);
        DrawScoreBar(p, x1 + 67, 292, x2 - x1 - 4, RoundHalfEven(phone.Score), pictures.Narrow, pictures.NarrowLeft,
                     pictures.NarrowRight);
    }
}

} // namespace

ChartPictures ChartPicturesFrom(const std::function<QImage(const QString& name)>& picture)
{
    ChartPictures p;
    p.BackgroundBig = picture(QStringLiteral("imgBackgroundBig"));
    p.BackgroundSmall = picture(QStringLiteral("imgBackgroundSmall"));
    p.WaveActive = picture(QStringLiteral("imgWaveActive"));
    p.WaveInactive = picture(QStringLiteral("imgWaveInactive"));
    p.WordArrow = picture(QStringLiteral("imgWordArrow"));
    p.PhonemeMarker = picture(QStringLiteral("imgPhonemeMarker"));
    for (int k = 0; k <= 20; ++k) {
        // k*5 padded to three digits: k 1 gives 005 and k 20 gives 100.
        const QString score = QStringLiteral("%1").arg(k * 5, 3, 10, QLatin1Char('0'));
        p.Wide[k] = picture(QStringLiteral("imgPSzer") + score);
        p.Narrow[k] = picture(QStringLiteral("imgPWaski") + score);
    }
    p.WideLeft = picture(QStringLiteral("imgPSzerL"));
    p.WideRight = picture(QStringLiteral("imgPSzerP"));
    p.NarrowLeft = picture(QStringLiteral("imgPWaskiL"));
    p.NarrowRight = picture(QStringLiteral("imgPWaskiP"));
    return p;
}

int ChartColumnOf(std::uint32_t timeMs, std::uint32_t originMs, int rateHz, std::uint32_t samples)
{
    if (samples == 0)
        return 0;
    // Milliseconds become sample counts at rateHz in 64 bits, and the count since the origin is
    // scaled to the chart's width: at 16000 Hz, 500 ms from an origin of 100 ms is 6400 samples,
    // which out of 64000 samples is a tenth of kCurveWidth.
    const qint64 sample = qint64(timeMs) * rateHz / 1000;
    const qint64 origin = qint64(originMs) * rateHz / 1000;
    return static_cast<int>((sample - origin) * Chart::kCurveWidth / qint64(samples));
}

void DrawScoreBar(QPainter& p, int x, int y, int width, int score, const std::array<QImage, 21>& pieces,
                  const QImage& leftCap, const QImage& rightCap)
{
    if (width <= 0)
        return;
    const QImage& piece = pieces[ScoreIndex(score)];
    p.drawImage(QPoint(x, y), leftCap);
    int at = x + leftCap.width();
    if (piece.width() > 0) {
        // Only whole pieces fit: width 50, caps 5 each and a 4-pixel piece give 10 pieces, and the
        // right cap at x+45; a picture of zero width leaves only the two caps.
        const int count = (width - leftCap.width() - rightCap.width()) / piece.width();
        for (int k = 0; k < count; ++k, at += piece.width())
            p.drawImage(QPoint(at, y), piece);
    }
    p.drawImage(QPoint(at, y), rightCap);
}

void DrawAmplitude(QPainter& p, int x, int y, const Curve& curve)
{
    const int middle = y + Chart::kCurveHeight / 2;
    p.setPen(kBaseLineColour);
    p.drawLine(x, middle, x + Chart::kCurveWidth - 1, middle);
    const size_t length = curve.size();
    if (length < 2)
        return;
    // Curve values per column; a curve no longer than kCurveWidth gives 0, and only the base line
    // is drawn.
    const size_t group = (length - 1) / Chart::kCurveWidth;
    if (group == 0)
        return;
    p.setPen(kCurveColour);
    for (int c = 0; c < Chart::kCurveWidth; ++c) {
        const size_t start = size_t(c) * group;
        // Stops when the columns would run past the curve's last value.
        if (start >= length - 1)
            break;
        const auto [low, high] = std::minmax_element(curve.begin() + start, curve.begin() + start + group);
        const int top = std::max<int>(*high, 0);
        const int bottom = std::min<int>(*low, 0);
        if (top == 0 && bottom == 0)
            continue; // silence keeps the base line
        // Values are used directly as pixel offsets from the middle line, positive above and
        // negative below, so the curve has to be scaled to the chart's height already.
        p.drawLine(x + c, middle - top, x + c, middle - bottom);
    }
}

void DrawChart(QPainter& p, const ChartInput& input, const ChartPictures& pictures, const ChartTexts& texts)
{
    p.drawImage(QPoint(0, 0), input.ShowModel ? pictures.BackgroundBig : pictures.BackgroundSmall);
    // The learner's frame is at y 127 and the model's at y 367; an absent recording shows the
    // NoRecording text in its frame.
    DrawFrame(p, 127, input.LearnerPresent, pictures, texts);
    if (input.ShowModel)
        DrawFrame(p, 367, input.ModelPresent, pictures, texts);
    if (input.LearnerPresent)
        DrawCurveOrSpectrogram(p, Chart::kLearnerCurveY, input.LearnerCurve, input.LearnerSpectrogram,
                               input.SpectrogramMode);
    if (input.ShowModel && input.ModelPresent)
        DrawCurveOrSpectrogram(p, Chart::kModelCurveY, input.ModelCurve, input.ModelSpectrogram, input.SpectrogramMode);

    // The labels' band is 60 pixels wide; the substitute of Tahoma runs wider.
    QFont labels = Tahoma(11);
    labels.setPixelSize(12);
    p.setFont(labels);
    p.setPen(kLabelColour);
    DrawBandLabel(p, 66, texts.Words);
    DrawBandLabel(p, 101, texts.Score);
    DrawBandLabel(p, 181, texts.Recording);
    DrawBandLabel(p, 265, texts.Phones);
    if (input.ShowModel)
        DrawBandLabel(p, 424, texts.Recording);

    // DrawResults reads Outcome directly, so it is called only when Outcome is set.
    if (input.ResultPresent && !input.SpectrogramMode && input.Outcome != nullptr)
        DrawResults(p, input, pictures);
}
