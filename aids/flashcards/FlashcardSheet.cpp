/*
 * Holds the grid geometry of a flashcard page: clamped column and row counts, a page size in
 * screen pixels, page and place numbers for cards and the box of each place on either side.
 * MakeCards numbers a list of texts against a sheet. CardText and WrapCardText prepare each card's
 * text for the painter.
 */
#include "FlashcardSheet.h"

#include <algorithm>

// Out-of-range counts are clamped silently: 6 columns become 4 and 2 rows become 4.
FlashcardSheet::FlashcardSheet(const QSize& page, int columns, int rows)
    : page_(page)
    , columns_(std::clamp(columns, MinColumns, MaxColumns))
    , rows_(std::clamp(rows, MinRows, MaxRows))
{
}

// A non-positive DPI gives an empty size, which callers treat as "keep the default". For example,
// 4960 device pixels at 600 DPI becomes 96*4960/600 = 793.
QSize FlashcardSheet::PageInScreenPixels(int screenDpi, const QSize& physicalPixels, int printerDpiX, int printerDpiY)
{
    if (printerDpiX <= 0 || printerDpiY <= 0)
        return {};
    return {screenDpi * physicalPixels.width() / printerDpiX, screenDpi * physicalPixels.height() / printerDpiY};
}

int FlashcardSheet::PageCount(int cards) const
{
    // Rounds up: 23 cards at 10 a page make 3 pages.
    return cards <= 0 ? 0 : (cards + PerPage() - 1) / PerPage();
}

// Places run down a column: with 5 rows, place 7 is column 1, row 1. The Polish side mirrors
// columns, so with 2 columns that card sits at x 0 there but at x 1+width on the foreign side. The
// two sides then line up back to back.
QRect FlashcardSheet::CardBox(int k, Side side) const
{
    const int column = (k - 1) / rows_;
    const int row = (k - 1) % rows_;
    const int width = CardWidth();
    const int height = CardHeight();
    if (side == Polish)
        return {(columns_ - column - 1) * width, 1 + row * height, width, height};
    return {1 + column * width, 1 + row * height, width, height};
}

std::vector<_fiszka> MakeCards(const QStringList& texts, const FlashcardSheet& sheet)
{
    std::vector<_fiszka> cards;
    cards.reserve(texts.size());
    // n counts from 1; each card keeps its place on its page and its number over the whole list.
    for (int n = 1; n <= texts.size(); ++n)
        cards.push_back({texts[n - 1], sheet.PositionOf(n), n});
    return cards;
}

// Only the first '(' and the first ')' count, and nothing is cut when ')' comes first. With the
// German edition, "Tisch (Tische) m" becomes "Tisch m".
QString CardText(const QString& text, bool germanEdition)
{
    QString result = text;
    const qsizetype open = result.indexOf(u'(');
    const qsizetype close = result.indexOf(u')');
    if (germanEdition && open >= 0 && close > open) {
        // The bracket with the space before it; words after it keep their space.
        const qsizetype from = open > 0 && result[open - 1] == u' ' ? open - 1 : open;
        result.remove(from, close + 1 - from);
    }
    return result.trimmed();
}

// Splits on single spaces, so the first word always starts a line even when wider than the card.
// Once a sixth line would be needed, the rest of the text is dropped.
QStringList WrapCardText(const QString& text, int cardWidth, const std::function<int(const QString&)>& width)
{
    constexpr int kMaxLines = 5;
    QStringList lines;
    for (const QString& word : text.split(u' ')) {
        if (lines.isEmpty()) {
            lines.append(word);
            continue;
        }
        const QString joined = lines.last() + u' ' + word;
        if (width(joined) + 5 < cardWidth) {
            lines.last() = joined;
        } else {
            if (lines.size() == kMaxLines)
                break;
            lines.append(word);
        }
    }
    return lines;
}
