/*
 * Draws a question from a layout that Make produced: the question words, then each answer's
 * selected or empty mark followed by its words. Layout positions are top-left corners, so the font
 * ascent is added to turn them into drawText baselines.
 */
#include "GrammarTestPainter.h"

#include "GrammarTest.h"

#include <QFontMetrics>
#include <QPainter>

void PaintGrammarQuestion(QPainter& painter, const GrammarQuestion& question, const GrammarQuestionLayout& layout,
                          const GrammarTestLook& look)
{
    painter.setFont(look.Font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(look.Font).ascent();
    for (const GrammarQuestionLayout::Word& word : layout.QuestionWords)
        painter.drawText(word.TopLeft + QPoint(0, ascent), word.Text);
    for (size_t a = 0; a < question.Answers.size() && a < layout.Marks.size(); ++a) {
        painter.drawImage(layout.Marks[a], question.Answers[a].Selected ? look.Selected : look.Empty);
        for (const GrammarQuestionLayout::Word& word : layout.AnswerWords[a])
            painter.drawText(word.TopLeft + QPoint(0, ascent), word.Text);
    }
}
