/*
 * Paints the test page from a layout, scrolled up by offset: pictures first, then words, then each
 * answer's mark. In the Answering and Checked views the marks show the learner's selections; in
 * the Corrected view they show the correct answers. In the Checked view, each selected answer also
 * gets a right or wrong picture at x 10. When words is given, each drawn word is registered there
 * in area coordinates.
 */
#include "TestPagePainter.h"

#include "exercises/ScreenRules.h"

#include <QPainter>

void PaintTestPage(QPainter& p, const TestPage& page, const TestPageLayout& layout, const TestPageLook& look, int offset,
                   TPozycjeSlowek* words)
{
    const QPoint up(0, -offset);
    for (const TestPageLayout::Drawn& picture : layout.Pictures)
        p.drawImage(picture.At + up, picture.Picture);
    const QFontMetrics metrics(look.Font);
    p.setFont(look.Font);
    p.setPen(QColor(34, 34, 34));
    for (const TestPageLayout::Word& word : layout.Words) {
        const QRect r = word.Rect.translated(up);
        // Word rectangles hold the text's top, so the ascent is added to reach the baseline.
        p.drawText(r.left(), r.top() + metrics.ascent(), word.Text);
        if (words != nullptr)
            words->Add(word.Text, r);
    }
    const TestPage::View view = page.CurrentView();
    // Bounded by both counts; MarkTops needs one entry per answer of each question, as Make
    // produces.
    for (size_t q = 0; q < page.Questions.size() && q < layout.MarkTops.size(); ++q) {
        const std::vector<TGrupaItem>& answers = page.Questions[q].Answers;
        for (size_t a = 0; a < answers.size(); ++a) {
            const TGrupaItem& answer = answers[a];
            const int top = layout.MarkTops[q][a] - offset;
            bool marked = answer.Selected;
            if (view == TestPage::View::Corrected)
                marked = answer.Correct;
            p.drawImage(36, top, marked ? look.Selected : look.Empty);
            if (view == TestPage::View::Checked && answer.Selected)
                p.drawImage(10, top, answer.Correct ? look.Right : look.Wrong);
        }
    }
}
