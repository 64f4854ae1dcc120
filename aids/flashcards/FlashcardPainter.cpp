/*
 * Draws one page of flashcards in page pixels onto any painter. The page number selects a slice of
 * the cards, and each card goes into the box CardBox gives its place. Its text is trimmed by
 * CardText, wrapped by WrapCardText and centred line by line. The page border and, when enabled,
 * the cut lines are drawn last, on top of the cards.
 */
#include "FlashcardPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

void PaintFlashcardPage(QPainter& painter, const FlashcardSheet& sheet, const std::vector<_fiszka>& cards, int page,
                        FlashcardSheet::Side side, const FlashcardLook& look)
{
    const int W = sheet.Page().width();
    const int H = sheet.Page().height();
    const int CW = sheet.CardWidth();
    const int CH = sheet.CardHeight();
    // One pixel beyond W and H, so the border later drawn at x=W and y=H also lands on white.
    painter.fillRect(QRect(0, 0, W + 1, H + 1), Qt::white);
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setBold(true);
    // Sizes in the page's own pixels (96 per inch), so that the page scales
    // onto any printer as it shows on the screen.
    font.setPixelSize((look.FontPoints * 96 + 36) / 72);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.setPen(Qt::black);

    // With 10 cards a page, page 2 covers cards 11..20, capped at the card count; a page past the
    // end makes first exceed last and draws no cards.
    const int first = (page - 1) * sheet.PerPage() + 1;
    const int last = std::min(page * sheet.PerPage(), static_cast<int>(cards.size()));
    for (int n = first; n <= last; ++n) {
        const _fiszka& card = cards[n - 1];
        const QRect box = sheet.CardBox(card.position, side);
        painter.fillRect(box, Qt::white);
        const QString text = CardText(card.text, look.GermanEdition);
        const QStringList lines =
            WrapCardText(text, CW, [&metrics](const QString& line) { return metrics.horizontalAdvance(line); });
        const int h1 = metrics.boundingRect(text).height();
        const int h = metrics.height();
        const int L = static_cast<int>(lines.size());
        // Block height is the whole text's bounding height plus each line and a 5-pixel gap after
        // it, plus 5. With h1=h=19 and 2 lines that is 72, so a 224-high card starts at 76+30
        // below its top.
        const int total = h1 + L * h + 5 + L * 5;
        int top = box.top() + (CH - total) / 2 + 30;
        for (const QString& line : lines) {
            const int x = box.left() + (CW - metrics.horizontalAdvance(line)) / 2;
            // drawText takes a baseline, so the ascent is added to the line's top.
            painter.drawText(QPoint(x, top + metrics.ascent()), line);
            top += h + 5;
        }
    }

    // A pen width of 0 is cosmetic: one device pixel wide whatever scale the printer applies.
    painter.setPen(QPen(look.LineColour, 0));
    painter.drawPolyline(QPolygon({QPoint(0, 0), QPoint(W, 0), QPoint(W, H), QPoint(0, H), QPoint(0, 0)}));
    if (look.CutLines) {
        for (int i = 1; i < sheet.Columns(); ++i)
            painter.drawLine(i * (W / sheet.Columns()), 0, i * (W / sheet.Columns()), H);
        for (int j = 1; j < sheet.Rows(); ++j)
            painter.drawLine(0, j * (H / sheet.Rows()), W, j * (H / sheet.Rows()));
    }
}
