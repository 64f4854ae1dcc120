// Renders the vocabulary test and the grammar test of the demo course in the
// built program folder (a question, a verdict, the statistics) into
// <build>/screenshots/ for a person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/screens/testy/TfrmSlowkaTest.h"
#include "exercises/screens/testy/TfrmTestGramatyka.h"

#include <QLineEdit>

namespace {

class LessonTestsScreenshots : public DemoCourseScreenshots {
protected:
    // Makes the element whose file name ends so current and returns the full path of its document.
    QString Element(const QString& fileName)
    {
        return DocumentOf(MakeCurrent(
            [&](const TElement& element) { return element.FileName.endsWith(fileName, Qt::CaseInsensitive); },
            fileName.toStdString()));
    }
};

TEST_F(LessonTestsScreenshots, VocabularyTest)
{
    TfrmSlowkaTest* screen = TfrmSlowkaTest::Open(Element(QStringLiteral("powtorka01_2_test55.xml")), 55);
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("test55-choice.png"));
    int right = 0;
    while (!screen->Options()[right].Correct)
        ++right;
    screen->ChooseOption((right + 1) % 4);
    Save(screen, QStringLiteral("test55-choice-wrong.png"));
    while (!screen->SecondStage()) {
        screen->btnDalejClick();
        if (!screen->SecondStage())
            screen->ChooseOption(0);
    }
    Save(screen, QStringLiteral("test55-typing.png"));
    QTest::keyClicks(screen->AnswerField(), QStringLiteral("wrong words"));
    screen->btnDalejClick();
    Save(screen, QStringLiteral("test55-typing-wrong.png"));
    Press(screen->btnSpr());
    Save(screen, QStringLiteral("test55-statistics.png"));
}

TEST_F(LessonTestsScreenshots, GrammarTest)
{
    TfrmTestGramatyka* screen = TfrmTestGramatyka::Open(Element(QStringLiteral("powtorka01_3_test56.xml")), 56);
    ASSERT_NE(screen, nullptr);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->AnswerRect(0).center());
    Save(screen, QStringLiteral("test56-question.png"));
    screen->btnNextClick();
    Save(screen, QStringLiteral("test56-verdict.png"));
    for (int q = 0; q < 4; ++q) {
        screen->btnNextClick();
        for (int a = 0; a < static_cast<int>(screen->Test().Current().Answers.size()); ++a)
            if (screen->Test().Current().Answers[a].Correct)
                QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->AnswerRect(a).center());
        screen->btnNextClick();
    }
    Press(screen->btnSpr());
    Save(screen, QStringLiteral("test56-statistics.png"));
}

} // namespace
