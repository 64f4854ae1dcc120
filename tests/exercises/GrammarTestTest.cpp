/*
 * Drives the grammar test screen on generated question-group documents and checks its scoring,
 * keyboard handling, early finishing, question layout, refusal of bad documents and the rounding
 * of lesson percentages. The fixture opens a document of type 56, finds answers by their text and
 * clicks the centres of their rectangles on the answer area. Answer picks an answer of the wanted
 * correctness and presses the next button twice: the first press judges and the second moves on.
 */
#include "ScreenOnDocument.h"

#include "exercises/screens/testy/LessonStatistics.h"
#include "exercises/screens/testy/TfrmTestGramatyka.h"

#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"

#include <QImage>
#include <QPainter>

namespace {

class GrammarTestScreen : public ScreenOnDocument<TfrmTestGramatyka> {
protected:
    TfrmTestGramatyka* Open(const QString& param1, const std::vector<QuestionGroup>& questions)
    {
        // Both the document builder and OpenDocument get type 56, and the file is named g.xml,
        // which is the name the load-error message quotes.
        return OpenDocument(QStringLiteral("g.xml"), QuestionGroupsDocument(56, param1, questions), 56);
    }
    int AnswerOf(const QString& text) const
    {
        // Returns the index of the first answer with this text, or -1 when none has it. Indices
        // follow the answer list after empty answers are dropped, as the empty-answer test shows.
        const auto& answers = screen->Test().Current().Answers;
        for (int a = 0; a < static_cast<int>(answers.size()); ++a)
            if (answers[a].Text == text)
                return a;
        return -1;
    }
    void Click(const QString& answer)
    {
        const int a = AnswerOf(answer);
        // A fatal assertion here returns only from Click, so the calling test goes on. The answer
        // text is streamed to name the one that was not found.
        ASSERT_GE(a, 0) << answer.toStdString();
        // Clicks the centre of that answer's rectangle, which is given in the coordinates of the
        // answer area.
        QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->AnswerRect(a).center());
    }
    // Answers the current question right or wrong and moves on.
    void Answer(bool right)
    {
        // Takes the first answer whose correctness matches. If none matches, nothing is clicked
        // and the next press judges an unanswered question.
        const auto& answers = screen->Test().Current().Answers;
        for (const TGrupaItem& answer : answers)
            if (answer.Correct == right) {
                Click(answer.Text);
                break;
            }
        // The first press shows the verdict. The second moves to the next question, or finishes
        // after the last one, as the keyboard test and the first test's Evaluated check show.
        Press(screen->btnNext());
        Press(screen->btnNext());
    }
};

TEST_F(GrammarTestScreen, LessonsAreListedAscendingWithTheirSharesAndTheAverageIsTheScore)
{
    ASSERT_NE(Open(QStringLiteral("1"), {{"Four A?", "1", {"yes", "no"}, 4},
                                         {"Two?", "1", {"yes", "no"}, 2},
                                         {"Four B?", "1", {"yes", "no"}, 4}}),
              nullptr);
    // The loop reads each question's lesson instead of relying on input order. It answers lesson 2
    // right, the first lesson-4 question right and the second one wrong.
    bool lesson4Right = false;
    for (int q = 0; q < 3; ++q) {
        const GrammarQuestion& question = screen->Test().Current();
        const bool right = question.Lesson == 2 || !lesson4Right;
        lesson4Right = lesson4Right || question.Lesson == 4;
        Answer(right);
    }
    ASSERT_TRUE(screen->Test().Evaluated()) << "\"Dalej\" after the last question finishes";
    // Rows are sorted by lesson with the average last. Lesson 2 is 1/1 = 100 and lesson 4 is 1/2 =
    // 50. The average over all questions is 2/3, rounded to 67, which is also the score.
    const std::vector<StatisticsRow> rows = screen->Test().Statistics();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Label, QStringLiteral("Lekcja 2"));
    EXPECT_EQ(rows[0].Percent, 100);
    EXPECT_EQ(rows[1].Label, QStringLiteral("Lekcja 4"));
    EXPECT_EQ(rows[1].Percent, 50);
    EXPECT_EQ(rows[2].Label, QStringLiteral("Średnio"));
    EXPECT_EQ(rows[2].Percent, 67);
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 67);
    EXPECT_TRUE(screen->Statystyka()->isVisible());
    EXPECT_FALSE(screen->Obszar()->isVisible());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
}

TEST_F(GrammarTestScreen, DigitKeysChooseAndJudgeAtOnceAndEnterWaitsForAChoice)
{
    ASSERT_NE(Open(QStringLiteral("1"), {{"Pick?", "2", {"a", "b", "c"}}, {"Other?", "1", {"x", "y", "z"}}}), nullptr);
    screen->show();
    // Key 4 has no fourth answer to pick among three, and Enter before any choice leaves the next
    // button's tag at 0.
    QTest::keyClick(screen, Qt::Key_4);
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_EQ(screen->btnNext()->Tag(), 0) << "no answer beyond three, and Enter needs a choice";
    EXPECT_FALSE(screen->Test().AnySelected());
    const QString first = screen->Test().Current().Answers[0].Text;
    const bool firstRight = screen->Test().Current().Answers[0].Correct;
    // Key 1 selects the first answer and judges it at once. It sets the tag to 1 and shows praise
    // or the correct answer, depending on that answer.
    QTest::keyClick(screen, Qt::Key_1);
    EXPECT_TRUE(screen->Test().Current().Answers[0].Selected) << first.toStdString();
    EXPECT_EQ(screen->btnNext()->Tag(), 1);
    EXPECT_EQ(screen->Wynik()->Caption(), firstRight ? QStringLiteral("Bardzo dobrze!") : QStringLiteral("Poprawnie:"));
    // With a verdict shown, Enter moves to the second question.
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_EQ(screen->Test().CurrentIndex(), 1);
    EXPECT_EQ(screen->Strona()->Caption(), QStringLiteral("Pytanie 2 / 2 (lekcja 1)"));
}

TEST_F(GrammarTestScreen, CheckingWithoutAChoiceShowsTheFirstCorrectAnswerAndSkipsEmptyAnswers)
{
    ASSERT_NE(Open(QStringLiteral("1"), {{"Which?", "3", {"a", "", "b"}}}), nullptr);
    // The empty middle answer is dropped, which leaves two answers, and the correct answer shown
    // below is still b.
    ASSERT_EQ(screen->Test().Current().Answers.size(), 2u);
    // Pressing next with nothing chosen judges at once and shows the correct answer.
    Press(screen->btnNext());
    EXPECT_EQ(screen->Wynik()->Caption(), QStringLiteral("Poprawnie:"));
    EXPECT_EQ(screen->Poprawnie()->Caption(), QStringLiteral("b"));
    // Once a question is judged, a click selects nothing until the next press.
    Click(QStringLiteral("a"));
    EXPECT_FALSE(screen->Test().AnySelected()) << "the verdict stands until \"Dalej\"";
}

TEST_F(GrammarTestScreen, FinishingEarlyCountsTheUnansweredAsWrongAndAgainStartsANewRun)
{
    std::vector<QuestionGroup> five;
    for (int n = 1; n <= 5; ++n)
        five.push_back({QStringLiteral("Q%1?").arg(n), "1", {"right", "wrong"}});
    ASSERT_NE(Open(QStringLiteral("1"), five), nullptr);
    // One of five is answered right. The early check counts the other four as wrong, so the score
    // is 1/5 = 20 and the check button's tag turns to 1.
    Answer(true);
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 20);
    EXPECT_EQ(screen->btnSpr()->Tag(), 1);
    QTest::qWait(400); // the second click of a double click is ignored
    // This second press acts as again: it clears the verdict, hides the result and the statistics,
    // and starts over at the first question.
    Press(screen->btnSpr());
    EXPECT_FALSE(screen->Test().Evaluated());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_FALSE(screen->Statystyka()->isVisible());
    EXPECT_EQ(screen->Test().CurrentIndex(), 0);
    EXPECT_TRUE(screen->Obszar()->isVisible());
}

TEST_F(GrammarTestScreen, MultipleAnswerModeWantsTheChosenSetToBeTheCorrectSet)
{
    // Param1 0 selects the multiple-answer mode. c is clicked twice, and the expected 50 means
    // exactly one of the two questions counts as right.
    ASSERT_NE(Open(QStringLiteral("0"), {{"Letters?", "12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}},
                                         {"Animals?", "2", {"red", "cat"}}}),
              nullptr);
    for (int q = 0; q < 2; ++q) {
        if (screen->Test().Current().Question == QStringLiteral("Letters?")) {
            Click(QStringLiteral("b"));
            Click(QStringLiteral("c"));
            Click(QStringLiteral("c"));
            Click(QStringLiteral("l"));
        } else {
            Click(QStringLiteral("cat"));
            Click(QStringLiteral("red"));
        }
        Press(screen->btnNext());
        Press(screen->btnNext());
    }
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 50);
}

TEST_F(GrammarTestScreen, AQuestionEndsAtItsFirstDoubleSpace)
{
    ASSERT_NE(Open(QStringLiteral("1"), {{"Shown text  hidden part", "1", {"a", "b"}}}), nullptr);
    GrammarQuestion question = screen->Test().Current();
    // Lays out the question with 23 by 23 cells and a width of 430. Only Shown and text come
    // before the double space, so the hidden part gives no words.
    const GrammarQuestionLayout layout = GrammarQuestionLayout::Make(question, screen->font(), QSize(23, 23), 430);
    ASSERT_EQ(layout.QuestionWords.size(), 2u);
    EXPECT_EQ(layout.QuestionWords[1].Text, QStringLiteral("text"));
}

struct Refusal {
    const char* Name;
    QString Param1;
    std::vector<QuestionGroup> Questions;
};

class GrammarTestRefusals : public GrammarTestScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(GrammarTestRefusals, GiveTheLoadMessageAndScoreNothing)
{
    // The return value is ignored, because the screen stays open with the load message even for a
    // refused document.
    Open(GetParam().Param1, GetParam().Questions);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (g.xml)"));
    ASSERT_NE(screen, nullptr);
    // A check on a refused document shows no result panel.
    Press(screen->btnSpr());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Documents, GrammarTestRefusals,
                         ::testing::Values(Refusal{"no_grupa", "1", {}},
                                           Refusal{"no_correct_answer", "1", {{"Q", "5", {"a", "b"}}}},
                                           Refusal{"param1_not_a_number", "tak", {{"Q", "1", {"a", "b"}}}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LessonStatistics, SharesRoundHalvesToTheEvenNeighbour)
{
    const struct {
        int Correct, Total, Percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {7, 8, 88}, {2, 3, 67}, {0, 0, 0}, {5, 5, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(SharePercent(c.Correct, c.Total), c.Percent) << c.Correct << "/" << c.Total;
}

} // namespace
