/*
 * Paints the opposites screen's rows and word cards with the caller's QPainter. Positions come
 * from AntonymLayout, each row's one-character state from AntonymExercise, and pictures and fonts
 * from AntonymLook. When a TPozycjeSlowek is given, the rows painter registers every word it
 * paints with its rectangle.
 */
#include "AntonymPainter.h"

#include "exercises/ScreenRules.h"

#include <QPainter>

void PaintAntonymRows(QPainter& p, const AntonymLayout& layout, const AntonymExercise& exercise, const AntonymLook& look,
                      TPozycjeSlowek* words)
{
    const bool corrected = exercise.CurrentView() == AntonymExercise::View::Corrected;
    p.setFont(look.RowFont);
    for (int r = 0; r < static_cast<int>(layout.Rows.size()); ++r) {
        const AntonymLayout::Row& row = layout.Rows[r];
        const QChar state = exercise.State(r);
        // Only rows in state ' ' or '0' get the empty slot frame, so a row in state '1' is drawn
        // without one.
        if (state == u' ' || state == u'0')
            look.Slot.Draw(p, row.Slot);
        if (state == u'0') {
            // A '0' row shows the info mark once corrected and the wrong mark before that; a '1'
            // row shows the right mark only until the correction.
            const QImage& mark = corrected ? look.Info : look.Wrong;
            p.drawImage(row.Mark.topLeft(), mark);
        } else if (state == u'1' && !corrected) {
            p.drawImage(row.Mark.topLeft(), look.Right);
        }
        const int dashY = row.Top + 12;
        p.setPen(QPen(Qt::black, 1));
        // Slot.right() is inclusive, hence the +1: the dash runs from 4 to 19 px past the slot, 12
        // px below the row top.
        p.drawLine(row.Slot.right() + 1 + 4, dashY, row.Slot.right() + 1 + 19, dashY);
        p.setPen(QColor(34, 34, 34));
        const QFontMetrics metrics(look.RowFont);
        for (const AntonymLayout::Word& word : row.Words) {
            // drawText with a point takes the baseline, so adding the ascent puts the text's top
            // on Rect.top().
            p.drawText(word.Rect.left(), word.Rect.top() + metrics.ascent(), word.Text);
            if (words != nullptr)
                words->Add(word.Text, word.Rect);
        }
    }
}

void PaintAntonymCard(QPainter& p, const QRect& rect, const QString& word, const ThreePartPicture& tile, const QFont& font)
{
    // A tile without a picture falls back to a flat blue fill under the white word.
    if (tile.IsNull())
        p.fillRect(rect, QColor(0x02, 0x6E, 0xC1));
    else
        tile.Draw(p, rect);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(rect.adjusted(0, 0, 0, -1), Qt::AlignCenter, word);
}
