#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

struct GrammarQuestion;

// Where the current question's text and answers go in "Obszar".
struct GrammarQuestionLayout {
    struct Word {
        QString Text;
        QPoint TopLeft;
    };
    std::vector<Word> QuestionWords;
    std::vector<QPoint> Marks;              // per answer, display order
    std::vector<std::vector<Word>> AnswerWords;

    // Lays the question out in an area `width` wide and sets the answers' hit
    // rectangles. The question text ends at its first double space.
    static GrammarQuestionLayout Make(GrammarQuestion& question, const QFont& font, QSize mark, int width);
    // The first answer whose hit rectangle holds the point (right and bottom
    // edges excluded), or -1.
    static int AnswerAt(const GrammarQuestion& question, const QPoint& point);
};
