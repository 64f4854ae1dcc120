/*
 * Draws the list's pictures in code and paints a laid-out word list. WordListIcons::Draw renders
 * each picture once onto its own transparent canvas. PaintWordList pairs layout rows with entries
 * by index, stamps the pictures at fixed x positions relative to each row's top, and draws every
 * recorded text. The recordingNow and hasOwnRecording flags are read at paint time, so a repaint
 * shows their changes, while the texts and the plural icon position come from the layout.
 */
#include "WordListPainter.h"

#include <QPainter>
#include <QPainterPath>

using vocabulary::TSlowka;

namespace {

const QColor kWordColour(0x34, 0x34, 0x34);
const QColor kGrey(0x8C, 0x8C, 0x8B);
const QColor kBlue(0x1F, 0x6F, 0xB5);

// Premultiplied ARGB filled with transparency, so only the drawn shapes cover what lies behind
// when the image is painted.
QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawSpeaker()
{
    QImage image = Canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    QPainterPath body;
    body.moveTo(1, 6);
    body.lineTo(4, 6);
    body.lineTo(8, 2);
    body.lineTo(8, 14);
    body.lineTo(4, 10);
    body.lineTo(1, 10);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 1.4));
    // Qt arc angles are in sixteenths of a degree: each arc starts at -60° and sweeps 120°, so
    // both open to the right of the body, the second one larger.
    p.drawArc(QRectF(6, 4.5, 5, 7), -60 * 16, 120 * 16);
    p.drawArc(QRectF(5, 2, 9, 12), -60 * 16, 120 * 16);
    return image;
}

QImage DrawMicrophone(const QColor& colour)
{
    QImage image = Canvas(16, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(5, 2, 6, 10), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.4));
    // Starting at 180° and sweeping 180° counter-clockwise draws the lower half circle, under the
    // rounded body.
    p.drawArc(QRectF(3, 5, 10, 10), 180 * 16, 180 * 16);
    p.drawLine(QPointF(8, 15), QPointF(8, 18));
    p.drawLine(QPointF(5, 18), QPointF(11, 18));
    return image;
}

QImage DrawReplay()
{
    // The canvas is 24 px wide although the circle ends near x 17, leaving empty space on the
    // right.
    QImage image = Canvas(24, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0F, 0xAE, 0x20));
    p.drawEllipse(QRectF(2, 0.5, 15, 15));
    p.setBrush(Qt::white);
    QPainterPath play;
    play.moveTo(7.5, 4);
    play.lineTo(13, 8);
    play.lineTo(7.5, 12);
    play.closeSubpath();
    p.drawPath(play);
    return image;
}

QImage DrawPluralIcon(bool hot)
{
    QImage image = Canvas(18, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = hot ? QColor(0xE3, 0x39, 0x6B) : QColor(0xF0, 0x8C, 0x00);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 15), 3, 3);
    p.setPen(Qt::white);
    // If Tahoma is not installed, Qt substitutes another font, so the label's exact width can
    // vary.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 18, 16), Qt::AlignCenter, QStringLiteral("Pl"));
    return image;
}

} // namespace

// Microphone and Recording are the same drawing in two colours, and Plural and PluralHot differ
// only in fill, so the painter can swap them without changing positions.
WordListIcons WordListIcons::Draw()
{
    WordListIcons icons;
    icons.Speaker = DrawSpeaker();
    icons.Microphone = DrawMicrophone(QColor(0x55, 0x55, 0x55));
    icons.Recording = DrawMicrophone(QColor(0xE0, 0x10, 0x10));
    icons.Replay = DrawReplay();
    icons.Plural = DrawPluralIcon(false);
    icons.PluralHot = DrawPluralIcon(true);
    return icons;
}

void PaintWordList(QPainter& painter, const WordListLayout& layout, const std::vector<TSlowka>& entries,
                   const QFont& font, const WordListIcons& icons, int hotPluralRow)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(font);
    // The loop stops at the shorter of the two vectors, so a layout made from a list of a
    // different length never indexes past either.
    for (size_t k = 0; k < layout.Rows.size() && k < entries.size(); ++k) {
        const WordListLayout::Row& row = layout.Rows[k];
        const TSlowka& entry = entries[k];
        // Picture x positions are fixed per row (speaker 2, microphone 24 and 2 px above the row
        // top, replay 42), independent of the layout.
        painter.drawImage(2, row.Top + 3, icons.Speaker);
        painter.drawImage(24, row.Top - 2, entry.recordingNow ? icons.Recording : icons.Microphone);
        if (entry.hasOwnRecording)
            painter.drawImage(42, row.Top, icons.Replay);
        if (!row.PluralIcon.isEmpty())
            painter.drawImage(row.PluralIcon.topLeft(),
                              static_cast<int>(k) == hotPluralRow ? icons.PluralHot : icons.Plural);
        for (const WordListLayout::Text& text : row.Texts) {
            painter.setFont(text.Bold ? bold : font);
            painter.setPen(text.Bold ? kWordColour : kGrey);
            // TopLeft holds the text's top while drawText takes a baseline, so the regular font's
            // ascent is added; bold texts use that same ascent.
            painter.drawText(text.TopLeft + QPoint(0, metrics.ascent()), text.Text);
        }
    }
}
