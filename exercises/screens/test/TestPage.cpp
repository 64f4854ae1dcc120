/*
 * Holds the test's questions and the learner's marks, without widgets. Read builds the questions
 * in document order, and Shuffle reorders them for display. Choose changes marks only while the
 * view is Answering. Check scores the marks and moves the view to Checked, after which Choose no
 * longer changes anything; Correct then switches to the corrected view.
 */
#include "TestPage.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/RandomOrder.h"

#include "course/XmlReading.h"

bool TestPage::IsCorrectNumber(const QString& correctNumbers, int k)
{
    // A trailing comma is added to both sides, so the number is matched together with its
    // delimiter; e.g. "2,4" and k 4 give "2,4," containing "4,".
    return (correctNumbers + u',').contains(QString::number(k) + u',');
}

TestPage TestPage::Read(const ExerciseDocument& document, int instructionLanguage)
{
    TestPage page;
    page.SingleAnswer = document.Config().ChildInt(QStringLiteral("param1")) != 0;
    page.Multimedia = TrimText(document.Header().Multimedia);
    page.Instruction = document.Instruction(instructionLanguage);
    for (const ExerciseNode& grupa : document.Body().Child(QStringLiteral("grupy")).Children(QStringLiteral("grupa"))) {
        TGrupa question;
        question.Question = grupa.ChildText(QStringLiteral("naglowek"));
        question.CorrectNumbers = grupa.ChildText(QStringLiteral("poprawne")).trimmed();
        bool number = false;
        // Only whether the whole text parses as an integer is checked; the parsed value itself is
        // not kept.
        question.CorrectNumbers.toInt(&number);
        if (!number)
            throw ContentError(QStringLiteral("\"poprawne\" is not a number: %1").arg(question.CorrectNumbers));
        int k = 0;
        for (const ExerciseNode& odpowiedz : grupa.Children(QStringLiteral("odpowiedz"))) {
            // k counts every "odpowiedz", empty ones included, so an empty third answer is skipped
            // but the fourth one is still number 4.
            ++k;
            if (odpowiedz.Text().isEmpty())
                continue;
            // Correct is fixed here, before Shuffle, so any reordering carries it along with the
            // answer's text.
            question.Answers.push_back({odpowiedz.Text(), false, IsCorrectNumber(question.CorrectNumbers, k), {}});
        }
        page.Questions.push_back(std::move(question));
    }
    if (page.Questions.empty())
        throw ContentError(QStringLiteral("A test without questions"));
    return page;
}

void TestPage::Shuffle()
{
    std::vector<TGrupa> shuffled;
    // Questions are moved to their new positions, while answers are copied into the new vector.
    for (int q : RandomOrder(static_cast<int>(Questions.size())))
        shuffled.push_back(std::move(Questions[q]));
    Questions = std::move(shuffled);
    for (TGrupa& question : Questions) {
        std::vector<TGrupaItem> answers;
        for (int a : RandomOrder(static_cast<int>(question.Answers.size())))
            answers.push_back(question.Answers[a]);
        question.Answers = std::move(answers);
    }
}

void TestPage::Choose(int question, int answer)
{
    if (view_ != View::Answering)
        return;
    std::vector<TGrupaItem>& answers = Questions.at(question).Answers;
    if (!SingleAnswer) {
        answers.at(answer).Selected = !answers.at(answer).Selected;
        return;
    }
    // In single-answer mode the clicked answer ends up as the only selected one, and clicking it
    // again keeps it selected.
    for (int a = 0; a < static_cast<int>(answers.size()); ++a)
        answers[a].Selected = a == answer;
}

void TestPage::Check(int& right, int& wrong)
{
    view_ = View::Checked;
    right = 0;
    wrong = 0;
    for (const TGrupa& question : Questions) {
        if (!SingleAnswer) {
            // In multiple-answer mode the whole question is judged at once; e.g. correct answers 1
            // and 3 with only 1 marked counts as one wrong.
            bool same = true;
            for (const TGrupaItem& answer : question.Answers)
                same = same && answer.Selected == answer.Correct;
            (same ? right : wrong) += 1;
            continue;
        }
        // In single-answer mode every selected correct answer adds one right, and at most one
        // wrong is added per question.
        bool wrongCounted = false;
        for (const TGrupaItem& answer : question.Answers) {
            if (answer.Selected && answer.Correct)
                ++right;
            else if (answer.Selected != answer.Correct && !wrongCounted) {
                ++wrong;
                wrongCounted = true;
            }
        }
    }
}
