/*
 * Renders the matching-pairs board in two stages. PaintMatchingCards draws the background, cards,
 * texts and knobs into an image the size of the board. DrawMatchingLines then draws the connection
 * lines over that image's line area. The split lets the screen keep the cards image while only the
 * lines are redrawn as the mouse moves. Both stages map window coordinates into the image by the
 * board's top-left corner.
 */
#include "MatchingPainter.h"

#include "exercises/ScreenRules.h"

#include "controls/TEZLine.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kCardText(34, 34, 34);
const QColor kCap(0x06, 0x36, 0x63);
const QColor kKnob(0x02, 0xAD, 0xE4);

void PaintCard(QPainter& p, const QRect& card, bool capOnLeft)
{
    // The half-pixel inset puts the 1 px border on pixel centres; the extra 2 px at the bottom
    // leave room for the shadow, which is drawn 2 px lower.
    const QRectF r = QRectF(card).adjusted(0.5, 0.5, -0.5, -2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x06, 0x36, 0x63, 40));
    p.drawRoundedRect(r.translated(0, 2), 8, 8);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, Qt::white);
    body.setColorAt(1, QColor(0xEE, 0xF3, 0xF8));
    p.setBrush(body);
    p.setPen(QPen(QColor(0xC9, 0xD6, 0xE3), 1));
    p.drawRoundedRect(r, 8, 8);
    // The outer end cap.
    QPainterPath whole;
    whole.addRoundedRect(r, 8, 8);
    QPainterPath cap;
    // The cap strip is EndCap - 8 wide, and intersecting it with the rounded card keeps the card's
    // rounded corners. The text rectangle, cut EndCap deep, therefore stays 8 px clear of the cap.
    cap.addRect(capOnLeft ? QRectF(r.left(), r.top(), MatchingLayout::EndCap - 8, r.height())
                          : QRectF(r.right() - MatchingLayout::EndCap + 8, r.top(), MatchingLayout::EndCap - 8, r.height()));
    QLinearGradient capFill(r.topLeft(), r.bottomLeft());
    capFill.setColorAt(0, kKnob);
    capFill.setColorAt(1, kCap);
    p.setPen(Qt::NoPen);
    p.setBrush(capFill);
    p.drawPath(whole.intersected(cap));
}

void PaintText(QPainter& p, const QRect& textRect, const QString& text, const QFont& font, TPozycjeSlowek* words)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    // The text is centred horizontally in the text rectangle and placed 10 px below its top, with
    // the ascent added for the baseline.
    int x = textRect.left() + (textRect.width() - width) / 2;
    const int y = textRect.top() + 10;
    p.setFont(font);
    p.setPen(kCardText);
    p.drawText(QPoint(x, y + metrics.ascent()), text);
    if (words == nullptr)
        return;
    // Word rectangles are estimated by stepping x by each word's width plus one space. Double
    // spaces give empty pieces that still advance x by one space but are not registered.
    const int space = metrics.horizontalAdvance(u' ');
    for (const QString& word : text.split(u' ')) {
        const int w = metrics.horizontalAdvance(word);
        if (!word.isEmpty())
            words->Add(word, QRect(x, y, w, metrics.height()));
        x += w + space;
    }
}

} // namespace

QImage MatchingKnob(const QSize& size, bool filled)
{
    // The image starts transparent, so the corners around the round knob show whatever is drawn
    // under it.
    QImage knob(size, QImage::Format_ARGB32_Premultiplied);
    knob.fill(Qt::transparent);
    QPainter p(&knob);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 px margin keeps the 2 px white outline inside the image; the inner disc is inset 4 px
    // further.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(kCap);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(filled ? kKnob : QColor(Qt::white));
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
    return knob;
}

QImage PaintMatchingCards(const QImage& backgroundBehindBoard, const MatchingLayout& layout, const MatchingBoard& board,
                          const MatchingLook& look, TPozycjeSlowek* words)
{
    QImage canvas(layout.Board.size(), QImage::Format_RGB32);
    // Without a background the canvas gets a flat fill. Otherwise the canvas is replaced by the
    // converted background and takes that image's size.
    if (backgroundBehindBoard.isNull())
        canvas.fill(QColor(0xEE, 0xF3, 0xF8));
    else
        canvas = backgroundBehindBoard.convertToFormat(QImage::Format_RGB32);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Layout rectangles are in window coordinates; this translation maps the board's top-left
    // corner to the image origin.
    p.translate(-layout.Board.topLeft());
    const QImage empty = MatchingKnob(look.Knob, false);
    const QImage filled = MatchingKnob(look.Knob, true);
    const bool answering = board.CurrentView() == MatchingBoard::View::Answering;
    for (int k = 0; k < board.Count(); ++k) {
        PaintCard(p, layout.LeftCards[k], true);
        PaintCard(p, layout.RightCards[k], false);
        PaintText(p, layout.LeftTextRect(k), board.Pair(k).Left, look.CardFont, words);
        PaintText(p, layout.RightTextRect(k), board.Pair(k).Right, look.CardFont, words);
        // A left knob shows filled once it is connected or while a line is pending from it.
        const bool started = board.ConnectionOf(k) >= 0 || board.Current() == k;
        p.drawImage(layout.LeftKnobs[k].topLeft(), started ? filled : empty);
        // A right knob is hidden while connected, and every one after the check.
        if (answering && board.LeftOf(k) < 0)
            p.drawImage(layout.RightKnobs[k].topLeft(), empty);
    }
    return canvas;
}

void DrawMatchingLines(QImage& canvas, const MatchingLayout& layout, const MatchingBoard& board,
                       const std::optional<QPoint>& looseEnd)
{
    // The lines are drawn onto a copy of the line area, and the result is painted back over the
    // same spot.
    const QRect area = layout.LineArea.translated(-layout.Board.topLeft());
    QImage lines = canvas.copy(area);
    const QPoint origin = layout.LineArea.topLeft();
    auto draw = [&](const QPoint& from, const QPoint& to, const QColor& colour) {
        TEZLine line;
        line.SetLine(colour, true, TEZLine::pmCopy, TEZLine::psSolid, false, 0.0, 1.0, 3.0);
        // The copy's origin is the line area's top-left corner in window coordinates, so window
        // points are shifted by it.
        const QPoint a = from - origin;
        const QPoint b = to - origin;
        line.DrawLine(a.x(), a.y(), b.x(), b.y(), lines);
    };
    const bool checked = board.CurrentView() != MatchingBoard::View::Answering;
    for (int k = 0; k < board.Count(); ++k) {
        const int j = board.ConnectionOf(k);
        if (j >= 0)
            draw(layout.LeftKnobCentre(k), layout.RightKnobCentre(j),
                 checked && !board.IsRight(k) ? QColor(0xFF, 0, 0) : QColor(Qt::black));
        if (board.CurrentView() == MatchingBoard::View::Corrected && board.CorrectionOf(k) >= 0)
            draw(layout.LeftKnobCentre(k), layout.RightKnobCentre(board.CorrectionOf(k)), QColor(0xFF, 0, 0));
    }
    // The pending line is drawn only when the caller supplies a loose end.
    if (board.Current() >= 0 && looseEnd)
        draw(layout.LeftKnobCentre(board.Current()), *looseEnd, Qt::black);
    QPainter p(&canvas);
    p.drawImage(area.topLeft(), lines);
}
