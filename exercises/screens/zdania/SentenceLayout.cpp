/*
 * Lays out a list of sentences, each holding at most one gap, as bullet points, word positions,
 * gap rectangles, a centred picture and a total height. Make cuts each sentence into
 * space-separated words and angle-bracket tokens. The first bracket token of a sentence becomes
 * its gap; later ones are shown as words without their brackets. It wraps to a new line when the
 * next item would pass the area width. DealTiles separately puts the answer tiles in rows, in a
 * given slot order.
 */
#include "SentenceLayout.h"

#include <QFontMetrics>

#include <algorithm>

// Only whole tokens match, so "end," does not attach because its comma is part of the word. Course
// language 5 uses its own list, where "." attaches but "," and "!" do not.
bool SentenceLayout::Attaches(const QString& token, int courseLanguage)
{
    static const QStringList marks = {QStringLiteral(","), QStringLiteral("..."), QStringLiteral(":"),
                                      QStringLiteral("!"), QStringLiteral("?")};
    static const QStringList french = {QStringLiteral("..."), QStringLiteral(":"), QStringLiteral(".")};
    return (courseLanguage == 5 ? french : marks).contains(token);
}

int SentenceLayout::TileWidth(const QStringList& answers, const QFont& boldFont, int markWidth)
{
    const QFontMetrics metrics(boldFont);
    int widest = 0;
    for (const QString& answer : answers)
        widest = std::max(widest, metrics.horizontalAdvance(answer));
    // This leaves room for a mark on each side. For example, widest 80 with markWidth 23 gives 80
    // + 46 + 12 = 138.
    return widest + 2 * markWidth + 12;
}

SentenceLayout SentenceLayout::Make(const QStringList& sentences, const Params& params)
{
    SentenceLayout layout;
    const QFontMetrics metrics(params.Font);
    const int space = metrics.horizontalAdvance(u' ');
    // The bullet sits at x 20. Words start 28 pixels after the bullet's width.
    const int start = params.BulletWidth + 28;
    const int w = params.TileWidth;
    // Starting one line above 4 means the first sentence's step lands on y 4. Each later sentence
    // starts one line below the previous line.
    int y = 4 - LineHeight;
    for (const QString& sentence : sentences) {
        y += LineHeight;
        layout.Bullets.emplace_back(20, y);
        int x = start;
        QRect gap;
        QString rest = sentence;
        while (!rest.isEmpty()) {
            QString token;
            if (rest.startsWith(u'<')) {
                const qsizetype close = rest.indexOf(u'>');
                // A '<' with no closing '>' takes the rest of the sentence as the token.
                token = close < 0 ? rest : rest.left(close + 1);
                rest.remove(0, token.size());
                // The space after a gap goes with it.
                if (rest.startsWith(u' '))
                    rest.remove(0, 1);
                // Only the first bracket token of a sentence becomes its gap. Later ones fall
                // through with their brackets stripped and are laid out as ordinary words.
                if (gap.isNull()) {
                    // The x > start test stops the wrap when the line is empty, so a gap wider
                    // than the area still goes on one line instead of wrapping forever.
                    if (x + w + space > params.AreaWidth && x > start) {
                        x = start;
                        y += LineHeight;
                    }
                    gap = QRect(x, y - 4, w, 22);
                    x += w + space;
                    continue;
                }
                token = token.mid(1, token.size() - 2);
            } else {
                const qsizetype next = rest.indexOf(u' ');
                token = next < 0 ? rest : rest.left(next);
                // Only one space is removed. Two spaces in a row leave an empty token, which is
                // skipped below.
                rest.remove(0, next < 0 ? rest.size() : next + 1);
            }
            if (token.isEmpty())
                continue;
            const int width = metrics.horizontalAdvance(token);
            // With AreaWidth 637, a word 50 wide at x 600 ends at 650, so it wraps to start on the
            // next line.
            if (width + x > params.AreaWidth && x > start) {
                x = start;
                y += LineHeight;
            }
            // Takes back the space added after the previous word, so the mark sits against it.
            // This does not happen at the start of a line.
            if (Attaches(token, params.CourseLanguage) && x > start)
                x -= space;
            layout.Words.push_back({token, QPoint(x, y), width});
            x += width + space;
        }
        // One entry is added per sentence, a null rect when the sentence has no gap, so Gaps
        // indexes match sentence indexes.
        layout.Gaps.push_back(gap);
    }
    // TotalHeight counts one extra line after the last sentence. A picture adds 20 above and 20
    // below its own height.
    y += LineHeight;
    if (!params.Picture.isEmpty()) {
        layout.Picture = QPoint((params.AreaWidth - params.Picture.width()) / 2, y + 20);
        y += params.Picture.height() + 40;
    }
    layout.TotalHeight = y;
    return layout;
}

std::vector<QRect> DealTiles(const std::vector<int>& order, int tileWidth, int areaLeft, int areaWidth, int firstTop)
{
    std::vector<QRect> homes(order.size());
    // With areaWidth 637 and tiles 138 wide, (637 - 20) / 143 gives 4 per row. Very wide tiles
    // still get 1 per row.
    const int perRow = std::max(1, (areaWidth - 20) / (tileWidth + 5));
    for (int slot = 0; slot < static_cast<int>(order.size()); ++slot) {
        const int c = slot % perRow;
        const int r = slot / perRow;
        // The result is indexed by tile, not by slot, so each value in order must be a valid index
        // below order.size().
        homes[order[slot]] = QRect(areaLeft + 20 + c * (tileWidth + 5), firstTop + r * (SentenceLayout::TileHeight + 8),
                                   tileWidth, SentenceLayout::TileHeight);
    }
    return homes;
}
