/*
 * Paints what a SentenceLayout describes, shifted up by the scroll offset: first the bullets, then
 * the gap frames, then the words, then the picture. It can also register each word's painted
 * rectangle. It builds the round bullet image and paints one word tile with its optional mark.
 */
#include "SentencePainter.h"

#include "exercises/ScreenRules.h"

#include <QPainter>

QImage SentenceBullet()
{
    QImage bullet(10, 10, QImage::Format_ARGB32_Premultiplied);
    bullet.fill(Qt::transparent);
    QPainter p(&bullet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x02, 0xAD, 0xE4));
    p.drawEllipse(QRectF(1, 1, 8, 8));
    return bullet;
}

void PaintSentences(QPainter& p, const SentenceLayout& layout, const SentenceLook& look, int offset, TPozycjeSlowek* words)
{
    // The bullet is built once, on the first call, and reused.
    static const QImage bullet = SentenceBullet();
    const QFontMetrics metrics(look.Font);
    for (const QPoint& at : layout.Bullets)
        p.drawImage(at + QPoint(0, (metrics.height() - bullet.height()) / 2 - offset), bullet);
    for (const QRect& gap : layout.Gaps) {
        // A null rect stands for a sentence without a gap.
        if (gap.isNull())
            continue;
        if (look.Gap.IsNull()) {
            p.setPen(QColor(0x02, 0xAD, 0xE4));
            // With a pen, QPainter::drawRect covers one pixel more in each direction, so shrinking
            // by 1 keeps the frame inside the gap.
            p.drawRect(gap.translated(0, -offset).adjusted(0, 0, -1, -1));
        } else {
            look.Gap.Draw(p, gap.translated(0, -offset));
        }
    }
    p.setFont(look.Font);
    p.setPen(QColor(34, 34, 34));
    for (const SentenceLayout::Word& word : layout.Words) {
        const QPoint at = word.At - QPoint(0, offset);
        // drawText takes a baseline, so the ascent is added to the word's top.
        p.drawText(at.x(), at.y() + metrics.ascent(), word.Text);
        if (words != nullptr)
            words->Add(word.Text, QRect(at, QSize(word.Width, metrics.height())));
    }
    if (!look.Picture.isNull())
        p.drawImage(layout.Picture - QPoint(0, offset), look.Picture);
}

void PaintWordTile(QPainter& p, const QRect& rect, const QString& word, const ThreePartPicture& tile, const QFont& font,
                   const QImage& mark)
{
    // With no tile picture, a flat fill is used.
    if (tile.IsNull())
        p.fillRect(rect, QColor(0x02, 0x6E, 0xC1));
    else
        tile.Draw(p, rect);
    p.setFont(font);
    p.setPen(QColor(34, 34, 34));
    const QFontMetrics metrics(font);
    p.drawText(QRect(rect.left(), rect.top() + 4, rect.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, word);
    if (!mark.isNull())
        p.drawImage(rect.topLeft() + QPoint(2, 0), mark.scaledToHeight(std::min(mark.height(), rect.height()), Qt::SmoothTransformation));
}
