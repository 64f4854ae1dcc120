/*
 * Lays out and paints a page of dictionary entries in two columns, headwords from x 10 and
 * translations from x 200, starting at entry `first` and stopping when the box is full.
 * LayOutDictionary is pure geometry driven by a width callback, so it needs no painter.
 * PaintDictionary supplies Verdana metrics and draws ordinary words in black and class markers,
 * shown as their abbreviations, in italic grey. DictionaryScrollMax gives the scroll range for a
 * number of entries.
 */
#include "DictionaryLayout.h"

#include "controls/SkinFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int HeadwordX = 10;
constexpr int TranslationX = 200;
constexpr int WordGap = 4;

bool IsClassMarker(const QString& token)
{
    // Only the brackets at positions 0 and 2 are checked, so any token such as "[2]" or "[2]x"
    // counts as a marker.
    return token.size() >= 3 && token.at(0) == u'[' && token.at(2) == u']';
}

// Places the words of one column from `left`, wrapping to `left` when a word
// would end beyond `right`; returns the number of lines used.
int LayOutColumn(const QString& text, int left, int right, int top, int lineHeight,
                 const std::function<int(const QString&, bool)>& width, std::vector<DictionaryWord>& out)
{
    int x = left;
    int line = 0;
    bool any = false;
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts)) {
        const bool marker = IsClassMarker(token);
        const QString shown = marker ? ClassAbbreviation(token.at(1).digitValue()) : token;
        if (shown.isEmpty())
            continue; // class 4 has no abbreviation and takes no room
        const int w = width(shown, marker);
        if (any && x + w > right) {
            ++line;
            x = left;
        }
        out.push_back({QPoint(x, top + line * lineHeight), shown, marker});
        x += w + WordGap;
        any = true;
    }
    // At least one line is reported, even for an empty column.
    return line + 1;
}

} // namespace

DictionaryPage LayOutDictionary(const std::vector<TDane>& entries, int first, QSize box, int lineHeight,
                                const std::function<int(const QString& word, bool marker)>& width)
{
    DictionaryPage page;
    // The line height is clamped to 1 so that the division below cannot divide by zero; a
    // 300-pixel box with 15-pixel lines gives 20 visible rows.
    page.LineHeight = std::max(1, lineHeight);
    page.VisibleRows = box.height() / page.LineHeight;
    int top = 0;
    for (int i = std::max(0, first); i < static_cast<int>(entries.size()); ++i) {
        std::vector<DictionaryWord> words;
        const int headwordLines =
            LayOutColumn(entries[i].Headword, HeadwordX, TranslationX, top, page.LineHeight, width, words);
        const int translationLines =
            LayOutColumn(entries[i].Translation, TranslationX, box.width(), top, page.LineHeight, width, words);
        // An entry takes the height of its taller column.
        const int lines = std::max(headwordLines, translationLines);
        // Lines below the box are left out, and drawing ends with them.
        const int bottom = box.height();
        for (const DictionaryWord& word : words)
            if (word.TopLeft.y() + page.LineHeight <= bottom)
                page.Words.push_back(word);
        top += lines * page.LineHeight;
        // Stops once another line would not fit, so an entry that only partly fits is still laid
        // out, with its lower lines dropped.
        if (top + page.LineHeight > bottom)
            break;
    }
    return page;
}

int DictionaryScrollMax(int count, int visibleRows)
{
    // For example, 25 entries with 20 visible rows give 5; 21 entries give 0, since 21 is not
    // greater than 21.
    return count > visibleRows + 1 ? count - visibleRows : 0;
}

QFont DictionaryFont()
{
    return SkinFont(QStringLiteral("Verdana"), 10);
}

QFont DictionaryMarkerFont()
{
    QFont font = DictionaryFont();
    font.setItalic(true);
    return font;
}

DictionaryPage PaintDictionary(QPainter& painter, const std::vector<TDane>& entries, int first, QSize box)
{
    const QFont plain = DictionaryFont();
    const QFont marker = DictionaryMarkerFont();
    const QFontMetrics plainMetrics(plain);
    const QFontMetrics markerMetrics(marker);
    const DictionaryPage page = LayOutDictionary(
        entries, first, box, plainMetrics.boundingRect(QStringLiteral("Xy")).height(),
        [&](const QString& word, bool isMarker) {
            return (isMarker ? markerMetrics : plainMetrics).horizontalAdvance(word);
        });
    painter.save();
    for (const DictionaryWord& word : page.Words) {
        painter.setFont(word.Marker ? marker : plain);
        painter.setPen(word.Marker ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black));
        const QFontMetrics& metrics = word.Marker ? markerMetrics : plainMetrics;
        // TopLeft is the top of the line, while drawText takes a baseline, so the ascent is added.
        painter.drawText(word.TopLeft + QPoint(0, metrics.ascent()), word.Text);
    }
    painter.restore();
    return page;
}
