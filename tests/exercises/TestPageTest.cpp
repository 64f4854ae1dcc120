/*
 * Tests the multiple-choice test page (type 3) on documents built by QuestionGroupsDocument. It
 * covers choosing answers, scoring on check, the correction view, pictures placed by their file
 * names, scrolling, right-click word lookup and documents refused at load. Choose finds a question
 * and an answer by their text in Page(), scrolls if the answer lies below the visible area, then
 * clicks the centre of its rectangle. param1 picks the mode: with "1" a new choice replaces the
 * old one, with "0" choices toggle and several can be held.
 */
#include "ScreenOnDocument.h"

#include "exercises/screens/test/TfrmTest.h"

#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdProgress.h"
#include "controls/TWOwnrScrllBar.h"

#include <QImage>

namespace {

// Right answers are 1-based positions: "2" is "is", "1" is "am", "3" is "are".
const std::vector<QuestionGroup> ToBe = {{"She ___ my sister.", "2", {"am", "is", "are"}},
                                         {"I ___ twelve.", "1", {"am", "is", "are"}},
                                         {"They ___ from Spain.", "3", {"am", "is", "are"}}};

class TestPageScreen : public ScreenOnDocument<TfrmTest> {
protected:
    TfrmTest* Open(const QString& param1, const std::vector<QuestionGroup>& questions)
    {
        // Every document is x.xml and opened as type 3, the name the refusal message quotes.
        return OpenDocument(QStringLiteral("x.xml"), QuestionGroupsDocument(3, param1, questions), 3);
    }
    int QuestionOf(const QString& text) const
    {
        for (int q = 0; q < static_cast<int>(screen->Page().Questions.size()); ++q)
            if (screen->Page().Questions[q].Question == text)
                return q;
        return -1;
    }
    int AnswerOf(int q, const QString& text) const
    {
        const auto& answers = screen->Page().Questions[q].Answers;
        for (int a = 0; a < static_cast<int>(answers.size()); ++a)
            if (answers[a].Text == text)
                return a;
        return -1;
    }
    void Choose(const QString& question, const QString& answer)
    {
        const int q = QuestionOf(question);
        const int a = AnswerOf(q, answer);
        // Scrolled so that the answer shows.
        if (screen->AnswerOnScreen(q, a).bottom() >= screen->Obszar()->height()) {
            TWOwnrScrllBar* bar = screen->ScrollBar();
            bar->setPosition(std::min(bar->Max(), screen->Page().Questions[q].Answers[a].Hit.top() / 10));
        }
        QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->AnswerOnScreen(q, a).center());
    }
    // Writes a solid-colour image of the given size into Gfx/Cw/1. A failed ASSERT here only ends
    // this helper, not the test.
    void Picture(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QDir().mkpath(folder.Path() + QStringLiteral("/Gfx/Cw/1"));
        ASSERT_TRUE(image.save(folder.Path() + QStringLiteral("/Gfx/Cw/1/") + name));
    }
};

TEST_F(TestPageScreen, TwoRightAndOneWrongScoreSixtySevenAndTheCorrectionShowsTheRightAnswers)
{
    // "is", "am" and "is" give two right and one wrong answer: 2 of 3 is 66.7, shown as 67.
    ASSERT_NE(Open(QStringLiteral("1"), ToBe), nullptr);
    ASSERT_EQ(screen->Page().Questions.size(), 3u);
    Choose(QStringLiteral("She ___ my sister."), QStringLiteral("am"));
    Choose(QStringLiteral("She ___ my sister."), QStringLiteral("is")); // single answer: replaces "am"
    Choose(QStringLiteral("I ___ twelve."), QStringLiteral("am"));
    Choose(QStringLiteral("They ___ from Spain."), QStringLiteral("is"));
    const int she = QuestionOf(QStringLiteral("She ___ my sister."));
    EXPECT_FALSE(screen->Page().Questions[she].Answers[AnswerOf(she, QStringLiteral("am"))].Selected);

    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 67);
    EXPECT_TRUE(screen->btnPopraw()->isVisible());
    // Once checked, the page ignores clicks, so "are" stays unselected.
    Choose(QStringLiteral("They ___ from Spain."), QStringLiteral("are"));
    const int they = QuestionOf(QStringLiteral("They ___ from Spain."));
    EXPECT_FALSE(screen->Page().Questions[they].Answers[AnswerOf(they, QStringLiteral("are"))].Selected)
        << "a checked page takes no answers";

    Press(screen->btnPopraw());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(screen->Page().CurrentView(), TestPage::View::Corrected) << "the marks now show the correct answers";
}

struct ScoreCase {
    const char* Name;
    QString Param1;
    std::vector<QuestionGroup> Questions;
    std::vector<std::pair<QString, QString>> Clicks;
    int Score;
};

class TestPageScores : public TestPageScreen, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(TestPageScores, AreCountedByTheMode)
{
    const ScoreCase& c = GetParam();
    ASSERT_NE(Open(c.Param1, c.Questions), nullptr);
    for (const auto& [question, answer] : c.Clicks)
        Choose(question, answer);
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), c.Score);
}

// unmarked: two right, one never answered, so 67. two_numbers: picking only "b" of answers 2 and
// 12 gives 50. set_equal: Letters has exactly b and l, but Animals has "red" beside "cat", so 1 of
// 2 questions is right. toggle: the second click on "c" removes it, leaving {b, l}, which is 100.
INSTANTIATE_TEST_SUITE_P(
    Pages, TestPageScores,
    ::testing::Values(
        ScoreCase{"unmarked_question_counts_once", "1", ToBe, {{"She ___ my sister.", "is"}, {"I ___ twelve.", "am"}}, 67},
        ScoreCase{"two_numbers_in_poprawne", "1", {{"Pick", "12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}}},
                  {{"Pick", "b"}}, 50},
        // "12" marks answers 2 and 12: the one way a question has two correct answers.
        ScoreCase{"multiple_answers_set_equal", "0",
                  {{"Letters?", "12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}},
                   {"Animals?", "2", {"red", "cat"}}},
                  {{"Letters?", "b"}, {"Letters?", "l"}, {"Animals?", "cat"}, {"Animals?", "red"}}, 50},
        ScoreCase{"multiple_answers_toggle", "0",
                  {{"Letters?", "12", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"}}},
                  {{"Letters?", "b"}, {"Letters?", "c"}, {"Letters?", "c"}, {"Letters?", "l"}}, 100}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TestPageScreen, QuestionPicturesStandBesideAboveAndBelowByTheirNames)
{
    Picture(QStringLiteral("x_1_R.png"), QSize(120, 60));
    Picture(QStringLiteral("x_2_B.png"), QSize(200, 50));
    Picture(QStringLiteral("x_3_L.png"), QSize(80, 300));
    ASSERT_NE(Open(QStringLiteral("1"), {{QString("A long question that wraps before the picture ").repeated(3), "1", {"a", "b"}},
                                         {"Second?", "1", {"a", "b"}},
                                         {"Third?", "1", {"a", "b"}},
                                         {"Fourth?", "1", {"a", "b"}}}),
              nullptr);
    const TestPageLayout& layout = screen->Layout();
    ASSERT_EQ(layout.Pictures.size(), 3u) << "pictures follow the display position";
    // The right-hand picture of the first question sits at 642 - 120 - 10 = 512, at the top.
    EXPECT_EQ(layout.Pictures[0].At, QPoint(642 - 120 - 10, 0)) << "right of the first question";
    for (const TestPageLayout::Word& word : layout.Words)
        if (word.Rect.top() < 60)
            EXPECT_LE(word.Rect.right(), 642 - 130) << "texts wrap 10 pixels left of the picture";
    // The bottom picture is 200 wide and centred: (642 - 200) / 2 = 221.
    EXPECT_EQ(layout.Pictures[1].At.x(), (642 - 200) / 2) << "a bottom picture is centred";
    EXPECT_GT(layout.Pictures[1].At.y(), screen->Page().Questions[1].Answers.back().Hit.bottom())
        << "below the answers of the second question";
    // The left picture is 300 tall, and the fourth question's answers must start below its bottom.
    const int leftBottom = layout.Pictures[2].At.y() + 300;
    EXPECT_EQ(screen->Page().Questions[3].Answers.front().Hit.top() > leftBottom, true);
    EXPECT_TRUE(screen->ScrollBar()->isVisible()) << "the page is taller than 490";
}

TEST_F(TestPageScreen, AShortPageHasNoScrollBarAndARightClickWithTheSettingOffLooksNothingUp)
{
    // A navigation window with a LookUpWord hook stands in the program, so a right-click lookup
    // can be seen in `looked`.
    Course().NewTree();
    QTimer backdrop;
    TfrmNawigacja navigation(backdrop);
    navigation.NewState();
    QStringList looked;
    navigation.LookUpWord = [&](const QString& word) { looked << word; };
    ASSERT_NE(Open(QStringLiteral("1"), ToBe), nullptr);
    EXPECT_FALSE(screen->ScrollBar()->isVisible());
    const TestPageLayout::Word& word = screen->Layout().Words.front();
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, word.Rect.center());
    EXPECT_TRUE(looked.isEmpty());
    // The settings source returns `settings` at each call, so turning the option on after the
    // screen opened takes effect at the next right-click.
    settings.DictionaryOnRightClick = true;
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, word.Rect.center());
    // The looked-up word is the clicked word as WordForLookup turns it.
    EXPECT_EQ(looked, QStringList{WordForLookup(word.Text)});
    screen->close();
}

struct Refusal {
    const char* Name;
    QString Param1;
    std::vector<QuestionGroup> Questions;
};

class TestPageRefusals : public TestPageScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TestPageRefusals, GiveTheLoadMessage)
{
    Open(GetParam().Param1, GetParam().Questions);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (x.xml)"));
}

// A <poprawne> of "2,4", no <grupa>, an empty param1 and a non-numeric param1 "tak" are each
// refused with the load message.
INSTANTIATE_TEST_SUITE_P(Documents, TestPageRefusals,
                         ::testing::Values(Refusal{"poprawne_not_a_number", "1", {{"Q", "2,4", {"a", "b", "c", "d"}}}},
                                           Refusal{"no_grupa", "1", {}},
                                           Refusal{"param1_empty", "", ToBe},
                                           Refusal{"param1_not_a_number", "tak", ToBe}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
