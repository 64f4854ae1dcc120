/*
 * Draws crossword tiles. The geometry helpers put tile (row, column) on a 30-pixel grid whose
 * first tile is at (166, 216), and frame a found word around its end tiles. PaintCrosswordTile
 * paints a rounded gradient face with colours taken from the tile's picture state, and a letter
 * coloured by the tile's flags.
 */
#include "CrosswordPainter.h"

#include <QLinearGradient>
#include <QPainter>

QColor TKostkaState::LetterColour() const
{
    // One colour with no flag set, a second with only NotUsed set, and a third whenever Selected
    // or Wrong is set.
    if (!Selected && !Wrong && !NotUsed)
        return QColor(0x55, 0x3E, 0x0C);
    if (NotUsed && !Selected && !Wrong)
        return QColor(0x19, 0x51, 0x22);
    return QColor(0x4A, 0x10, 0x00);
}

QRect CrosswordTileRect(int row, int column)
{
    // Row 2, column 3 gives the rectangle (226, 246, 30, 30).
    return {166 + 30 * (column - 1), 216 + 30 * (row - 1), 30, 30};
}

QRect CrosswordWordFrame(const QRect& firstTile, const QRect& lastTile)
{
    // The frame reaches 3 pixels beyond both tiles; it takes the first tile's top-left and the
    // last tile's bottom-right, for a word across or down.
    return QRect(firstTile.topLeft() - QPoint(3, 3), lastTile.bottomRight() + QPoint(3, 3));
}

namespace {

struct TileColours {
    QColor top;
    QColor bottom;
    QColor edge;
};

TileColours ColoursOf(TilePicture picture)
{
    switch (picture) {
    case TilePicture::Hover: return {QColor(0xFF, 0xF4, 0xC2), QColor(0xFF, 0xD8, 0x6A), QColor(0xD9, 0x9A, 0x1E)};
    case TilePicture::Selected: return {QColor(0xF6, 0xA6, 0x3C), QColor(0xD9, 0x73, 0x14), QColor(0x9C, 0x4A, 0x06)};
    case TilePicture::RevealedWord: return {QColor(0xFF, 0xC9, 0xC4), QColor(0xF2, 0x8E, 0x86), QColor(0xC2, 0x4A, 0x40)};
    case TilePicture::RevealedFiller: return {QColor(0xEC, 0xE8, 0xE0), QColor(0xD6, 0xD0, 0xC4), QColor(0xB5, 0xAD, 0x9E)};
    // Normal, like any value not listed, falls through to the default colours below.
    case TilePicture::Normal: break;
    }
    return {QColor(0xFF, 0xFB, 0xEF), QColor(0xF3, 0xE4, 0xC0), QColor(0xC9, 0xB1, 0x7A)};
}

} // namespace

void PaintCrosswordTile(QPainter& painter, const QRect& rect, const TKostkaState& tile, const QFont& letterFont)
{
    // The painter's pen, brush, font and hints are restored at the end, so the caller's settings
    // are kept.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TileColours colours = ColoursOf(tile.Picture);
    // The 1.5-pixel inset keeps the one-pixel antialiased outline inside the tile rectangle.
    const QRectF face = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, 4, 4);
    // A blank cell gets only the face.
    if (!tile.Letter.isNull()) {
        painter.setFont(letterFont);
        painter.setPen(tile.LetterColour());
        // The letter is centred across and set 1 pixel below the tile's top.
        painter.drawText(QRectF(rect.x(), rect.y() + 1, rect.width(), rect.height() - 2),
                         Qt::AlignHCenter | Qt::AlignTop, QString(tile.Letter));
    }
    painter.restore();
}
