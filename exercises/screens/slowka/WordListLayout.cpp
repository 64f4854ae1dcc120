/*
 * Lays the word list out row by row for painting and hit testing. LayOutWordList walks the entries
 * from top to bottom and puts each row's texts and plural icon in the returned layout. It also
 * writes each entry's rowRect and pluralIconRect back into the entries. WordListHitAt reads only
 * those stored rectangles, so its result matches the last layout and that layout's scroll offset.
 * WordListScrollMaximum turns a TotalHeight into a scroll range.
 */
#include "WordListLayout.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

using vocabulary::TSlowka;

namespace {

constexpr int kTextLeft = 80;
// Gap put before the plural icon, the bullet and the translation, measured from 0 rather than from
// kTextLeft; e.g. a word 40 px wide puts the icon at x 125.
constexpr int kAfterWord = 85;

} // namespace

WordListLayout LayOutWordList(std::vector<TSlowka>& entries, const WordListParams& params)
{
    WordListLayout layout;
    QFont bold = params.Font;
    bold.setBold(true);
    const QFontMetrics regular(params.Font);
    const QFontMetrics heavy(bold);
    // One line's height is the regular font's box around "Xy"; it is used both for translation
    // wraps and for each row's bottom.
    const int line = regular.boundingRect(QStringLiteral("Xy")).height();
    layout.LineHeight = line;
    // Rows start above the area by the scroll offset, so the stored rectangles are in scrolled
    // area coordinates; TotalHeight adds the offset back.
    int y = -params.ScrollOffset;
    for (TSlowka& entry : entries) {
        WordListLayout::Row row;
        row.Top = y;
        row.Texts.push_back({entry.word, QPoint(kTextLeft, y), true});
        int w = heavy.horizontalAdvance(entry.word);
        // Reset on every layout, so a row that no longer shows the icon (German off, or no plural)
        // is not hit-tested with an old rectangle.
        entry.pluralIconRect = QRect();
        if (params.German && entry.hasPlural) {
            entry.pluralIconRect = QRect(QPoint(w + kAfterWord, y), params.PluralIcon);
            row.PluralIcon = entry.pluralIconRect;
            w += params.PluralIcon.width() + 5;
        }
        const QString bullet = QStringLiteral("•");
        row.Texts.push_back({bullet, QPoint(w + kAfterWord, y), false});
        w += regular.horizontalAdvance(bullet) + 5;
        int x = w + kAfterWord;
        int lineTop = y;
        // Translation words wrap greedily, and wrapped lines start at kTextLeft, not after the
        // bullet; a word that is first on its line stays there even when wider than the area,
        // because x is then kTextLeft.
        for (const QString& word : entry.translation.split(u' ', Qt::SkipEmptyParts)) {
            const int width = regular.horizontalAdvance(word);
            if (x + width > params.AreaWidth && x > kTextLeft) {
                lineTop += line;
                x = kTextLeft;
            }
            row.Texts.push_back({word, QPoint(x, lineTop), false});
            x += width + 4;
        }
        // Row bottom is the last translation line plus one line plus 8 px; e.g. y 0, a single line
        // of 15 px, so the next row starts at 23.
        const int end = lineTop + line + 8;
        entry.rowRect = QRect(2, y, params.AreaWidth, std::max(0, end - y));
        layout.Rows.push_back(row);
        y = end;
    }
    layout.TotalHeight = y + params.ScrollOffset;
    return layout;
}

int WordListScrollMaximum(int totalHeight, int areaHeight)
{
    // One scroll position is 10 px; e.g. total 620 and area 490 give 130 / 10 + 1 = 14.
    return totalHeight > areaHeight ? (totalHeight - areaHeight) / 10 + 1 : 0;
}

WordListHit WordListHitAt(const std::vector<TSlowka>& entries, const QPoint& point)
{
    // The first row whose rectangle holds the point decides; inside it the plural icon wins, then
    // fixed x bands apply (below 16, 19–39, 43–67 only with an own recording, above 68), and the
    // gaps between bands give None.
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        const TSlowka& entry = entries[k];
        if (!entry.rowRect.contains(point))
            continue;
        const int x = point.x();
        if (!entry.pluralIconRect.isEmpty() && entry.pluralIconRect.contains(point))
            return {k, WordListZone::Plural};
        if (x < 16)
            return {k, WordListZone::Speaker};
        if (x >= 19 && x <= 39)
            return {k, WordListZone::Record};
        if (x >= 43 && x <= 67 && entry.hasOwnRecording)
            return {k, WordListZone::OwnRecording};
        if (x > 68)
            return {k, WordListZone::Word};
        return {k, WordListZone::None};
    }
    // Outside every row: Row -1 and Zone None from the struct's defaults.
    return {};
}
