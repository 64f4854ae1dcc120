/*
 * Tests the vocabulary test exercise (document type 55), first as the VocabularyTest model and
 * then on the TfrmSlowkaTest screen. WordsDocument builds lessons of words "w<lesson>_<n>", each
 * followed by a bracketed remark. VocabularyTestModel writes them to Dane1/s.xml and reads them
 * with RandomBelow. VocabularyTestScreen opens the same document on the screen and drives it with
 * clicks and keys. The model tests check how questions are split between choice and typing and how
 * options and typed answers are judged. The screen tests check verdicts, scores and statistics
 * rows.
 */
#include "ScreenOnDocument.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/testy/TfrmSlowkaTest.h"

#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"

#include <QLineEdit>

#include <set>

namespace {

// `count` words per lesson, "w<lesson>_<n>" translated as "t<lesson>_<n>".
QByteArray WordsDocument(const std::vector<std::pair<int, int>>& lessons)
{
    Doc doc;
    doc.Typ = 55;
    for (const auto& [lesson, count] : lessons)
        for (int n = 1; n <= count; ++n)
            doc.Body += QStringLiteral("<slowko id=\"%1\" sampel=\"\"><tresc> w%1_%2 (uwaga)</tresc>"
                                       "<tlumaczenie id=\"0\">t%1_%2</tlumaczenie></slowko>")
                            .arg(lesson)
                            .arg(n);
    return doc.Xml();
}

class VocabularyTestModel : public ::testing::Test {
protected:
    // The folder is made current first because Read opens the file through App().DanePath, which
    // has to resolve to this folder's Dane1.
    void SetUp() override { folder.MakeCurrent(); }
    VocabularyTest Read(const std::vector<std::pair<int, int>>& lessons)
    {
        folder.Write(QStringLiteral("Dane1/s.xml"), WordsDocument(lessons));
        const ExerciseDocument document = ExerciseDocument::Open(App().DanePath(QStringLiteral("s.xml")));
        return VocabularyTest::Read(document, 0, RandomBelow);
    }
    ProgramFolder folder;
};

TEST_F(VocabularyTestModel, EachLessonGivesFiveAndFiveDifferentWordsAndStatisticsGoByLessonNumber)
{
    // Lessons of 12 and 10 words give 20 questions, 10 by choice and 10 by typing. The lists keep
    // the lessons in input order, but the statistics rows list the lessons by number, then the
    // average, then choice, then typing.
    const VocabularyTest test = Read({{3, 12}, {1, 10}});
    EXPECT_EQ(test.QuestionCount, 20);
    ASSERT_EQ(test.Choice.size(), 10u);
    ASSERT_EQ(test.Typing.size(), 10u);
    EXPECT_EQ(test.Choice.front().Lesson, 3) << "the lists keep the order the lessons came in";
    std::set<QString> lesson1;
    for (const auto* list : {&test.Choice, &test.Typing})
        for (const TSlowkaTestu& word : *list)
            if (word.Lesson == 1)
                lesson1.insert(word.Word);
    EXPECT_EQ(lesson1.size(), 10u) << "all ten questions of a lesson are different words";
    EXPECT_TRUE(test.ShortLessons.empty());
    const std::vector<StatisticsRow> rows = test.Statistics();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Label, QStringLiteral("Lekcja 1"));
    EXPECT_EQ(rows[1].Label, QStringLiteral("Lekcja 3"));
    EXPECT_EQ(rows[2].Label, QStringLiteral("Średnio"));
    EXPECT_EQ(rows[3].Label, QStringLiteral("Wybór 1 z 4"));
    EXPECT_EQ(rows[4].Label, QStringLiteral("Wpisywanie"));
}

TEST_F(VocabularyTestModel, ALessonOfFewerThanTenWordsDrawsFewerQuestionsAndIsNamed)
{
    const struct {
        int Words, Choice, Typing;
    } cases[] = {{7, 4, 3}, {1, 1, 0}, {2, 1, 1}, {9, 5, 4}};
    for (const auto& c : cases) {
        const VocabularyTest test = Read({{2, c.Words}});
        EXPECT_EQ(test.Choice.size(), static_cast<size_t>(c.Choice)) << c.Words;
        EXPECT_EQ(test.Typing.size(), static_cast<size_t>(c.Typing)) << c.Words;
        EXPECT_EQ(test.ShortLessons, std::vector<int>{2});
    }
}

TEST_F(VocabularyTestModel, OptionsHoldTheRightTranslationOnceAndOthersFromTheChoiceList)
{
    VocabularyTest test = Read({{1, 10}});
    // Each of the five choice questions gets four distinct options, exactly one marked correct,
    // and that one carries the question's own translation.
    for (int current = 0; current < 5; ++current) {
        const std::vector<TOdpItem> options = test.BuildOptions(current, RandomBelow);
        ASSERT_EQ(options.size(), 4u);
        std::set<QString> texts;
        int right = 0;
        for (const TOdpItem& option : options) {
            texts.insert(option.Text);
            right += option.Correct ? 1 : 0;
            if (option.Correct)
                EXPECT_EQ(option.Text, test.Choice[current].Translation);
        }
        EXPECT_EQ(texts.size(), 4u);
        EXPECT_EQ(right, 1);
    }
    VocabularyTest small = Read({{1, 3}});
    EXPECT_EQ(small.BuildOptions(0, RandomBelow).size(), 2u) << "two choice questions give two options";
}

TEST_F(VocabularyTestModel, TypedAnswersAreNormalisedAndComparedByTheCaseSetting)
{
    const struct {
        const char* Word;
        const char* Typed;
        bool CaseSensitive;
        bool Right;
    } cases[] = {
        {"dom (remark)", " Dom!", false, true},
        {"dom (remark)", " Dom!", true, false},
        {"dom", "dom .", false, false}, // the full stop goes, the space stays
        {"dom", "dom", true, true},
        {"Ärger", "ärger", false, false}, // only a..z are folded
        {"good morning", "good morning.", true, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VocabularyTest::TypedRight(QString::fromUtf8(c.Word), QString::fromUtf8(c.Typed), c.CaseSensitive), c.Right)
            << c.Word << " / " << c.Typed;
}

class VocabularyTestScreen : public ScreenOnDocument<TfrmSlowkaTest> {
protected:
    TfrmSlowkaTest* Open(const std::vector<std::pair<int, int>>& lessons)
    {
        // Opens s.xml with the words document and type 55.
        return OpenDocument(QStringLiteral("s.xml"), WordsDocument(lessons), 55);
    }
    // Returns −1 when no option is marked correct.
    int RightOption() const
    {
        for (int i = 0; i < static_cast<int>(screen->Options().size()); ++i)
            if (screen->Options()[i].Correct)
                return i;
        return -1;
    }
};

TEST_F(VocabularyTestScreen, FinishingAfterOneRightChoiceGivesTenTwentyAndZero)
{
    ASSERT_NE(Open({{1, 10}}), nullptr);
    // One right choice, then the check button ends the test early. That is 1 of 10 questions for a
    // score of 10, 1 of 5 choice questions for 20% in rows[2], and 0% typing in rows[3], since a
    // single lesson puts the choice row at index 2.
    screen->ChooseOption(RightOption());
    EXPECT_EQ(screen->Werdykt()->Caption(), QStringLiteral("Bardzo dobrze!"));
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 10);
    const std::vector<StatisticsRow> rows = screen->Test().Statistics();
    EXPECT_EQ(rows[2].Percent, 20);
    EXPECT_EQ(rows[3].Percent, 0);
    EXPECT_TRUE(screen->Statystyka()->isVisible());
}

TEST_F(VocabularyTestScreen, BothStagesByKeysAndTypingEndInTheStatistics)
{
    ASSERT_NE(Open({{1, 10}}), nullptr);
    screen->show();
    for (int q = 1; q <= 5; ++q) {
        EXPECT_EQ(screen->QuestionNumber(), q);
        // Adding one modulo 4 always gives an option index other than the right one.
        const int wrong = (RightOption() + 1) % 4;
        // Keys 1 to 4 pick the option with index 0 to 3. Only the first question is answered
        // wrongly.
        QTest::keyClick(screen, static_cast<Qt::Key>(Qt::Key_1 + (q == 1 ? wrong : RightOption())));
        EXPECT_EQ(screen->Werdykt()->Caption(), q == 1 ? QStringLiteral("Źle!") : QStringLiteral("Bardzo dobrze!"));
        QTest::keyClick(screen, Qt::Key_Return);
    }
    ASSERT_TRUE(screen->SecondStage());
    for (int q = 6; q <= 10; ++q) {
        EXPECT_EQ(screen->QuestionNumber(), q);
        const QString word = screen->Test().Typing[screen->CurrentIndex()].Word;
        // The sixth question is answered wrongly, so the screen shows "Poprawnie:" with the word
        // minus its remark. The other four are typed right. With eight of ten right, the score is
        // 80, and choice and typing are 80% each.
        QTest::keyClicks(screen->AnswerField(), q == 6 ? QStringLiteral("nie to") : word.section(u'(', 0, 0).trimmed());
        QTest::keyClick(screen->AnswerField(), Qt::Key_Return);
        EXPECT_EQ(screen->Werdykt()->Caption(), q == 6 ? QStringLiteral("Poprawnie:") : QStringLiteral("Bardzo dobrze!"));
        if (q == 6)
            EXPECT_EQ(screen->Poprawnie()->Caption(), word.section(u'(', 0, 0).trimmed());
        Press(screen->btnDalej());
    }
    ASSERT_TRUE(screen->Finished());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 80);
    const std::vector<StatisticsRow> rows = screen->Test().Statistics();
    EXPECT_EQ(rows[2].Percent, 80);
    EXPECT_EQ(rows[3].Percent, 80);
}

TEST_F(VocabularyTestScreen, AShortLessonIsNamedOnScreen)
{
    ASSERT_NE(Open({{4, 6}}), nullptr);
    // A six-word lesson makes a six-question test, and the Uwaga label is shown naming lesson 4.
    EXPECT_EQ(screen->Test().QuestionCount, 6);
    EXPECT_FALSE(screen->Uwaga()->isHidden());
    EXPECT_TRUE(screen->Uwaga()->Caption().contains(QStringLiteral("Lekcja 4")));
}

} // namespace

namespace {

TEST_F(VocabularyTestScreen, ADocumentWithoutWordsGivesTheLoadMessageAndScoresNothing)
{
    // A document with no words gives exactly one load error message naming the file. Pressing
    // check afterwards shows no result panel.
    ASSERT_NE(Open({}), nullptr);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (s.xml)"));
    Press(screen->btnSpr());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
}

} // namespace
