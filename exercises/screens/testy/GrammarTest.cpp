/*
 * Builds the grammar test from the exercise document and then holds the learner's progress: the
 * current question index, each answer's selection and, after Evaluate, each question's verdict.
 * Read comes first. GrammarQuestionLayout::Make must run after Shuffle, because the answers carry
 * their hit rectangles with them. Evaluate must come before CorrectCount, Statistics or Score,
 * since until then no question's Correct flag is set.
 */
#include "GrammarTest.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/RandomOrder.h"

#include "course/XmlReading.h"

#include <algorithm>

GrammarTest GrammarTest::Read(const ExerciseDocument& document, int instructionLanguage)
{
    GrammarTest test;
    test.SingleAnswer = document.Config().ChildInt(QStringLiteral("param1")) != 0;
    test.Instruction = document.Instruction(instructionLanguage);
    for (const ExerciseNode& grupa : document.Body().Child(QStringLiteral("grupy")).Children(QStringLiteral("grupa"))) {
        GrammarQuestion question;
        question.Lesson = grupa.IntAttribute(QStringLiteral("id"));
        question.Question = grupa.ChildText(QStringLiteral("naglowek"));
        question.CorrectNumbers = grupa.ChildText(QStringLiteral("poprawne")).trimmed();
        // k counts every answer node, empty ones included, so each answer keeps its document
        // number. With answers one, empty and three, the third is still checked as number 3.
        int k = 0;
        for (const ExerciseNode& odpowiedz : grupa.Children(QStringLiteral("odpowiedz"))) {
            ++k;
            if (odpowiedz.Text().isEmpty())
                continue;
            question.Answers.push_back(
                {odpowiedz.Text(), false, TestPage::IsCorrectNumber(question.CorrectNumbers, k), {}});
        }
        // Without a correct answer the question could neither be judged nor corrected.
        if (std::none_of(question.Answers.begin(), question.Answers.end(), [](const TGrupaItem& a) { return a.Correct; }))
            throw ContentError(QStringLiteral("A question without a correct answer: %1").arg(question.Question));
        if (std::find(test.Lessons.begin(), test.Lessons.end(), question.Lesson) == test.Lessons.end())
            test.Lessons.push_back(question.Lesson);
        test.Questions.push_back(std::move(question));
    }
    if (test.Questions.empty())
        throw ContentError(QStringLiteral("A grammar test without questions"));
    // Lessons are collected distinct in document order and sorted once at the end.
    std::sort(test.Lessons.begin(), test.Lessons.end());
    return test;
}

void GrammarTest::Shuffle()
{
    std::vector<GrammarQuestion> shuffled;
    // Questions are moved into the order of the indices RandomOrder returns. Each question's
    // answers are then copied into a new order in the same way, together with their flags and hit
    // rectangles.
    for (int q : RandomOrder(static_cast<int>(Questions.size())))
        shuffled.push_back(std::move(Questions[q]));
    Questions = std::move(shuffled);
    for (GrammarQuestion& question : Questions) {
        std::vector<TGrupaItem> answers;
        for (int a : RandomOrder(static_cast<int>(question.Answers.size())))
            answers.push_back(question.Answers[a]);
        question.Answers = std::move(answers);
    }
}

bool GrammarTest::Next()
{
    // On the last question the index stays put, so Current stays valid.
    if (current_ + 1 >= static_cast<int>(Questions.size()))
        return false;
    ++current_;
    return true;
}

void GrammarTest::Choose(int answer)
{
    // After Evaluate, choices are frozen. An index out of range is ignored, such as the -1 that
    // AnswerAt returns for a click outside every answer.
    if (evaluated_)
        return;
    std::vector<TGrupaItem>& answers = Current().Answers;
    if (answer < 0 || answer >= static_cast<int>(answers.size()))
        return;
    if (!SingleAnswer) {
        answers[answer].Selected = !answers[answer].Selected;
        return;
    }
    for (int a = 0; a < static_cast<int>(answers.size()); ++a)
        answers[a].Selected = a == answer;
}

bool GrammarTest::AnySelected() const
{
    const auto& answers = Current().Answers;
    return std::any_of(answers.begin(), answers.end(), [](const TGrupaItem& a) { return a.Selected; });
}

bool GrammarTest::IsRight(const GrammarQuestion& question) const
{
    // In single-answer mode the first selected answer decides, and nothing selected counts as
    // wrong.
    if (SingleAnswer) {
        for (const TGrupaItem& answer : question.Answers)
            if (answer.Selected)
                return answer.Correct;
        return false;
    }
    // In multiple-answer mode every answer's selection must match its correctness, and at least
    // one answer must be selected. With correct answers 1 and 3, choosing only 1 fails at answer
    // 3.
    bool any = false;
    for (const TGrupaItem& answer : question.Answers) {
        if (answer.Selected != answer.Correct)
            return false;
        any = any || answer.Selected;
    }
    return any;
}

QString GrammarTest::FirstCorrectText() const
{
    for (const TGrupaItem& answer : Current().Answers)
        if (answer.Correct)
            return answer.Text;
    return QString();
}

void GrammarTest::Evaluate()
{
    evaluated_ = true;
    for (GrammarQuestion& question : Questions)
        question.Correct = IsRight(question);
}

int GrammarTest::CorrectCount() const
{
    return static_cast<int>(std::count_if(Questions.begin(), Questions.end(), [](const GrammarQuestion& q) { return q.Correct; }));
}

std::vector<StatisticsRow> GrammarTest::Statistics() const
{
    std::vector<StatisticsRow> rows;
    for (int lesson : Lessons) {
        int correct = 0;
        int total = 0;
        for (const GrammarQuestion& question : Questions) {
            if (question.Lesson != lesson)
                continue;
            ++total;
            correct += question.Correct ? 1 : 0;
        }
        rows.push_back({QStringLiteral("Lekcja %1").arg(lesson), SharePercent(correct, total), 0});
    }
    // The average is the share over all questions, not the mean of the lesson rows. For example, 2
    // of 3 in one lesson and 1 of 1 in another give 3 of 4.
    rows.push_back({QStringLiteral("Średnio"), Score(), 1});
    return rows;
}

int GrammarTest::Score() const
{
    return SharePercent(CorrectCount(), static_cast<int>(Questions.size()));
}
