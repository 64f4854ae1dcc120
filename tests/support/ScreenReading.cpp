/*
 * Finds runs of colour and lines of text in screenshots, and tells which of several known words a
 * box shows. ReadWord takes the box's most common colour as its background and turns whatever
 * differs from it into a trimmed Ink mask. Each candidate is drawn black on white in the given
 * font and trimmed the same way, and the candidate with the fewest mismatched cells wins.
 * StretchesAlongRow and TextLinesIn scan one pixel row, or a band of columns, for runs of matching
 * pixels.
 */
#include "ScreenReading.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

bool DarkInk(const QColor& c)
{
    // Ink means a channel sum below 360, an average under 120; mid-grey at 128 does not count.
    return c.red() + c.green() + c.blue() < 3 * 120;
}

int Distance(const QColor& a, const QColor& b)
{
    // Sum of channel differences, from 0 to 765.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// A mask of ink pixels trimmed to their bounding box.
struct Ink {
    int Width = 0, Height = 0;
    std::vector<bool> Cells;
    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < Width && y < Height && Cells[static_cast<size_t>(y * Width + x)];
    }
};

Ink Trimmed(const QImage& image, const QColor& background)
{
    // Pixels within 150 of the background are treated as background, so faint antialiased edges
    // drop out of the mask.
    constexpr int Threshold = 150;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Distance(image.pixelColor(x, y), background) > Threshold)
                bounds |= QRect(x, y, 1, 1);
    Ink ink;
    if (bounds.isEmpty())
        return ink;
    ink.Width = bounds.width();
    ink.Height = bounds.height();
    ink.Cells.resize(static_cast<size_t>(ink.Width * ink.Height));
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            ink.Cells[static_cast<size_t>(y * ink.Width + x)] =
                Distance(image.pixelColor(bounds.x() + x, bounds.y() + y), background) > Threshold;
    return ink;
}

QColor MostCommonColour(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xF0F0F0];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    // Adds 8 to each channel to give the middle of the bucket, e.g. 0xE3E7E9 → bucket 0xE0E0E0 →
    // 0xE8E8E8.
    return QColor(best | 0x080808);
}

// Mismatched cells of two masks laid top-left on top-left, the best of the
// small shifts that rounding of glyph positions may cause.
int Mismatch(const Ink& a, const Ink& b)
{
    int best = INT_MAX;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int wrong = 0;
            // The extra row and column, with loops starting at -1, cover both masks at every
            // shift; At reads false outside a mask.
            const int width = std::max(a.Width, b.Width + dx) + 1, height = std::max(a.Height, b.Height + dy) + 1;
            for (int y = -1; y < height; ++y)
                for (int x = -1; x < width; ++x)
                    wrong += a.At(x, y) != b.At(x - dx, y - dy);
            best = std::min(best, wrong);
        }
    return best;
}

} // namespace

std::vector<Stretch> StretchesAlongRow(const QImage& shot, int y, int x0, int x1, int minLength, bool (*isPart)(const QColor&))
{
    std::vector<Stretch> runs;
    int start = -1;
    // The loop runs one past x1 with part forced false, so a run that reaches x1 is still closed.
    // With minLength 3, matching pixels 10..12 give {10, 12}.
    for (int x = x0; x <= x1 + 1; ++x) {
        const bool part = x <= x1 && isPart(shot.pixelColor(x, y));
        if (part && start < 0)
            start = x;
        if (!part && start >= 0) {
            if (x - start >= minLength)
                runs.push_back({start, x - 1});
            start = -1;
        }
    }
    return runs;
}

std::vector<Stretch> TextLinesIn(const QImage& shot, int x0, int x1, int y0, int y1)
{
    std::vector<Stretch> lines;
    int start = -1;
    // The pass at y1 + 1 skips the inner scan and closes a line that reaches y1.
    for (int y = y0; y <= y1 + 1; ++y) {
        bool ink = false;
        for (int x = x0; y <= y1 && x <= x1 && !ink; ++x)
            ink = DarkInk(shot.pixelColor(x, y));
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            lines.push_back({start, y - 1});
            start = -1;
        }
    }
    return lines;
}

QString ReadWord(const QImage& shot, const QRect& box, const QStringList& candidates, const QFont& font)
{
    const QImage part = shot.copy(box);
    const Ink seen = Trimmed(part, MostCommonColour(part));
    QString best;
    int fewest = INT_MAX;
    for (const QString& word : candidates) {
        const QFontMetrics metrics(font);
        // The 4-pixel margin keeps glyphs off the image edges; trimming then removes placement
        // from the comparison.
        QImage drawn(metrics.horizontalAdvance(word) + 8, metrics.height() + 8, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + metrics.ascent(), word);
        painter.end();
        const int wrong = Mismatch(seen, Trimmed(drawn, Qt::white));
        // A strict comparison keeps the earliest candidate on ties; with no candidates the result
        // is an empty string.
        if (wrong < fewest) {
            fewest = wrong;
            best = word;
        }
    }
    return best;
}
