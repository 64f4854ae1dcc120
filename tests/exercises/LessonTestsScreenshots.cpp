// Renders the vocabulary test and the grammar test of the demo course in the
// built program folder (a question, a verdict, the statistics) into
// <build>/screenshots/ for a person to look at.
#include "../course/CourseFixture.h"

#include "exercises/screens/testy/TfrmSlowkaTest.h"
#include "exercises/screens/testy/TfrmTestGramatyka.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdResButton.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

class LessonTestsScreenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterSkinFonts();
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        ASSERT_TRUE(Resources().load(App().ExeDir));
        QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    }
    void SetUp() override
    {
        App().CourseLanguage = 1;
        App().FormatLanguageFolders();
        Course().LoadHints(App().ExeDir + QStringLiteral("/Config/definitions.xml"), 0);
        RecordingFeedback feedback;
        Course().NewTree();
        const CourseModel::Source source{App().ExeDir, App().UnityDir, App().DaneDir, 0};
        Course().LoadLessons(source, feedback, nullptr);
        Course().LoadExercises(source, feedback, nullptr);
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
    }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        navigation.reset();
    }
    QString Element(const QString& fileName)
    {
        for (TElement* element : Course().FlatList()) {
            if (element->FileName.endsWith(fileName, Qt::CaseInsensitive)) {
                navigation->SetCurrentElement(element);
                return App().DanePath(element->FileName);
            }
        }
        ADD_FAILURE() << "no element " << fileName.toStdString();
        return {};
    }
    static void Save(QWidget* window, const QString& name)
    {
        ASSERT_TRUE(window->grab().toImage().save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + name));
    }
    static void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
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
