/*
 * Computes pixel positions for a grammar question. The question words wrap within the given width,
 * and each answer gets a mark position and its own wrapped words. Make also writes each answer's
 * hit rectangle, which AnswerAt tests clicks against, so it must run again after the answers
 * change order.
 */
#include "GrammarQuestionLayout.h"

#include "GrammarTest.h"

#include <QFontMetrics>

GrammarQuestionLayout GrammarQuestionLayout::Make(GrammarQuestion& question, const QFont& font, QSize mark, int width)
{
    GrammarQuestionLayout layout;
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height() + 6;
    int x = 0;
    int y = 0;
    for (const QString& field : question.Question.split(u' ')) {
        // An empty field ends the question text, and whatever follows it is not laid out. A double
        // or leading space produces such a field.
        if (field.isEmpty())
            break;
        const int advance = metrics.horizontalAdvance(field + u' ');
        // A word moves to a new line only when it is not first on its line, so a word wider than
        // the area still gets placed.
        if (x > 0 && x + advance > width) {
            x = 0;
            y += lineHeight;
        }
        layout.QuestionWords.push_back({field, QPoint(x, y)});
        x += advance;
    }
    y += lineHeight;
    const int textLeft = mark.width() + 4;
    for (TGrupaItem& answer : question.Answers) {
        // The hit rectangle spans the mark and the answer's unbroken width, at the mark's height.
        // With a 23x23 mark it runs from y + 3 to y + 25 inclusive, which is 23 pixels.
        answer.Hit = QRect(QPoint(0, y + 3), QPoint(textLeft + metrics.horizontalAdvance(answer.Text) - 1, y + 2 + mark.height()));
        layout.Marks.push_back(QPoint(0, y + 3));
        std::vector<Word> words;
        x = textLeft;
        for (const QString& word : answer.Text.split(u' ', Qt::SkipEmptyParts)) {
            const int wordWidth = metrics.horizontalAdvance(word);
            if (x > textLeft && x + wordWidth > width) {
                y += mark.height() + 4;
                x = textLeft;
            }
            words.push_back({word, QPoint(x, y + 7)});
            x += wordWidth + 4;
        }
        layout.AnswerWords.push_back(std::move(words));
        y += mark.height() + 4;
    }
    return layout;
}

int GrammarQuestionLayout::AnswerAt(const GrammarQuestion& question, const QPoint& point)
{
    for (int a = 0; a < static_cast<int>(question.Answers.size()); ++a)
        if (question.Answers[a].Hit.contains(point))
            return a;
    return -1;
}
