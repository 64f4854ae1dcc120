#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One card of one side (the window's `_fiszka`).
struct _fiszka {
    QString text;
    // The card's place on its page, 1-based.
    int position = 0;
    // The card's number over the whole lesson, 1-based (not used by the layout).
    int number = 0;
};

// The grid of cards on a page: columns and rows, the page size in screen
// pixels, which page and place each card takes and the box of a place on
// either side.
class FlashcardSheet {
public:
    static constexpr int MinColumns = 2, MaxColumns = 4;
    static constexpr int MinRows = 4, MaxRows = 8;
    enum Side { Polish = 1, Foreign = 2 };

    FlashcardSheet() = default;
    FlashcardSheet(const QSize& page, int columns, int rows);

    // The printer's physical page in screen pixels: DPI x size / printer DPI.
    static QSize PageInScreenPixels(int screenDpi, const QSize& physicalPixels, int printerDpiX, int printerDpiY);

    const QSize& Page() const { return page_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int PerPage() const { return columns_ * rows_; }
    int CardWidth() const { return page_.width() / columns_; }
    int CardHeight() const { return page_.height() / rows_; }
    // N cards fill this many pages (0 for none).
    int PageCount(int cards) const;
    // Card n (1-based over all cards): its page and its place on the page.
    int PageOf(int n) const { return (n - 1) / PerPage() + 1; }
    int PositionOf(int n) const { return (n - 1) % PerPage() + 1; }
    // The box of place k (1-based): cards run down a column, then the next;
    // the Polish side mirrors the columns left to right.
    QRect CardBox(int k, Side side) const;

private:
    QSize page_{794, 1123};
    int columns_ = 2;
    int rows_ = 5;
};

// The cards of one side, numbered and placed.
std::vector<_fiszka> MakeCards(const QStringList& texts, const FlashcardSheet& sheet);

// The text a card shows: in the German edition the first bracketed part (a
// plural after the noun) is cut together with the space before it; spaces trimmed.
QString CardText(const QString& text, bool germanEdition);

// The lines of a card's text: words joined while the line plus 5 pixels stays
// narrower than the card; at most five lines.
QStringList WrapCardText(const QString& text, int cardWidth, const std::function<int(const QString&)>& width);
