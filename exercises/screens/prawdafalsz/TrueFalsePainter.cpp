/*
 * Draws the true/false table in a fixed order: the top and right pictures, then the captions, then
 * each row's sign, marks and words, then the two table lines, and last the bottom picture. Words
 * are optionally registered for look-up as they are drawn. Rows are read from both the layout and
 * the table by the same index, so the layout must come from this table.
 */
#include "TrueFalsePainter.h"

#include "exercises/ScreenRules.h"

#include <QPainter>

void PaintTrueFalse(QPainter& p, const TrueFalseTable& table, const TrueFalseLayout& layout, const TrueFalseLook& look,
                    TPozycjeSlowek* words)
{
    if (!look.TopPicture.isNull())
        p.drawImage(layout.TopPicture, look.TopPicture);
    if (!look.RightPicture.isNull())
        p.drawImage(layout.RightPicture, look.RightPicture);

    const QFontMetrics bold(look.BoldFont);
    p.setFont(look.BoldFont);
    p.setPen(QColor(0x06, 0x36, 0x63));
    // Layout points are top-left corners, so the ascent is added to reach the text baseline.
    p.drawText(layout.Caption1 + QPoint(0, bold.ascent()), table.Caption1);
    p.drawText(layout.Caption2 + QPoint(0, bold.ascent()), table.Caption2);

    const QFontMetrics metrics(look.Font);
    p.setFont(look.Font);
    // Signs appear only in the checked view. The corrected view replaces the learner's answers
    // with the right column. An unanswered row (255) matches neither 1 nor 0, so both of its marks
    // stay empty.
    const bool checked = table.CurrentView() == TrueFalseTable::View::Checked;
    const bool corrected = table.CurrentView() == TrueFalseTable::View::Corrected;
    for (size_t r = 0; r < layout.Rows.size(); ++r) {
        const TrueFalseLayout::Row& row = layout.Rows[r];
        const TTrueFalseItem& item = table.Rows[r];
        if (checked)
            p.drawImage(row.Sign, item.IsRight() ? look.Right : look.Wrong);
        bool first = item.Answer == 1;
        bool second = item.Answer == 0;
        if (corrected) {
            first = item.CorrectFirst;
            second = !item.CorrectFirst;
        }
        p.drawImage(row.First, first ? look.Selected : look.Empty);
        p.drawImage(row.Second, second ? look.Selected : look.Empty);
        p.setPen(QColor(34, 34, 34));
        for (const TrueFalseLayout::Word& word : row.Words) {
            p.drawText(word.Rect.left(), word.Rect.top() + metrics.ascent(), word.Text);
            if (words != nullptr)
                words->Add(word.Text, word.Rect);
        }
    }
    // The lines are filled after the rows, so they lie over anything the rows drew beneath them.
    p.fillRect(layout.VerticalLine, QColor(0xB8, 0xC8, 0xD8));
    p.fillRect(layout.HorizontalLine, QColor(0xB8, 0xC8, 0xD8));
    if (!look.BottomPicture.isNull())
        p.drawImage(layout.BottomPicture, look.BottomPicture);
}
