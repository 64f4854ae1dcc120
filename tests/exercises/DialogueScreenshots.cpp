// Renders the dialogue screens of the demo course in the built program folder
// into <build>/screenshots/ for a person to look at.
#include "../course/CourseFixture.h"

#include "exercises/screens/dialogi/TDialogueArea.h"
#include "exercises/screens/dialogi/TfrmDialogi_Dop.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TfrmDialogi_Rozum.h"
#include "exercises/screens/dialogi/TfrmDialogi_Ukl.h"

#include "app/Skin.h"

#include "course/TElement.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdResButton.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class DialogueScreenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterSkinFonts();
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        App().CourseLanguage = 1;
        App().FormatLanguageFolders();
        ASSERT_TRUE(Resources().load(App().ExeDir));
        Course().LoadHints(App().ExeDir + QStringLiteral("/Config/definitions.xml"), 0);
        QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
        RecordingFeedback feedback;
        Course().NewTree();
        const CourseModel::Source source{App().ExeDir, App().UnityDir, App().DaneDir, 0};
        Course().LoadLessons(source, feedback, nullptr);
        Course().LoadExercises(source, feedback, nullptr);
        ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
    }
    void SetUp() override
    {
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        navigation.reset();
    }
    // The first demo element of a type.
    TElement* FirstOfType(int typ)
    {
        for (TElement* element : Course().FlatList())
            if (element->TypCw == typ)
                return element;
        ADD_FAILURE() << "no element of type " << typ;
        return nullptr;
    }
    static void Save(QWidget* window, const char* name)
    {
        ASSERT_TRUE(window->grab().toImage().save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }

    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
    QPointer<TfrmDialogi_Prez> screen;
};

TEST_F(DialogueScreenshots, PresentationPlayingTheWholeDialogue)
{
    TElement* element = FirstOfType(11);
    ASSERT_NE(element, nullptr);
    navigation->SetCurrentElement(element);
    screen = TfrmDialogi_Prez::Open(App().DanePath(element->FileName), 11);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->Lines().empty());
    Save(screen, "dialogue-presentation.png");
    QTest::mouseClick(screen->btnMedia(), Qt::LeftButton, {}, screen->btnMedia()->rect().center());
    Save(screen, "dialogue-presentation-playing.png");
    QTest::mouseClick(screen->btnMedia(), Qt::LeftButton, {}, screen->btnMedia()->rect().center());

    // The microphone of the second line held: it records, then the line has the learner's voice.
    const QPoint microphone(screen->Layout().Lines()[1].IconX[0] + 4, screen->Lines()[1].HitRect.top() + 8);
    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, microphone);
    QTest::qWait(900);
    Save(screen, "dialogue-presentation-recording.png");
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, microphone);
    Save(screen, "dialogue-presentation-recorded.png");

    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, QPoint(260, screen->Lines()[2].HitRect.top() + 8));
    Save(screen, "dialogue-presentation-translation.png");
}

TEST_F(DialogueScreenshots, ComprehensionWithOneLineFound)
{
    TElement* element = FirstOfType(14);
    ASSERT_NE(element, nullptr);
    navigation->SetCurrentElement(element);
    QPointer<TfrmDialogi_Rozum> game = TfrmDialogi_Rozum::Open(App().DanePath(element->FileName), 14);
    ASSERT_NE(game, nullptr);
    Save(game, "dialogue-comprehension.png");
    for (const TKwestia& line : game->Lines()) {
        if (!line.Shown && line.Sound == game->Game().CurrentSound()) {
            game->LinePressed(line.Index);
            break;
        }
    }
    Save(game, "dialogue-comprehension-found.png");
    game->close();
}

TEST_F(DialogueScreenshots, ArrangementCheckedAndCorrected)
{
    TElement* element = FirstOfType(26);
    ASSERT_NE(element, nullptr);
    navigation->SetCurrentElement(element);
    QPointer<TfrmDialogi_Ukl> arrangement = TfrmDialogi_Ukl::Open(App().DanePath(element->FileName), 26);
    ASSERT_NE(arrangement, nullptr);
    Save(arrangement, "dialogue-arrangement.png");
    QTest::mouseClick(arrangement->btnSpr(), Qt::LeftButton, {}, arrangement->btnSpr()->rect().center());
    Save(arrangement, "dialogue-arrangement-checked.png");
    QTest::mouseClick(arrangement->btnPopraw(), Qt::LeftButton, {}, arrangement->btnPopraw()->rect().center());
    Save(arrangement, "dialogue-arrangement-corrected.png");
    arrangement->close();
}

TEST_F(DialogueScreenshots, CompletionFilledCheckedAndCorrected)
{
    TElement* element = FirstOfType(18);
    ASSERT_NE(element, nullptr);
    navigation->SetCurrentElement(element);
    QPointer<TfrmDialogi_Dop> completion = TfrmDialogi_Dop::Open(App().DanePath(element->FileName), 18);
    ASSERT_NE(completion, nullptr);
    ASSERT_GE(completion->TileCount(), 3);
    Save(completion, "dialogue-completion.png");
    // Two tiles into their own gaps, the third into the wrong one.
    const auto drop = [&completion](int tile, int gap) {
        QWidget* widget = completion->TileWidget(tile);
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint to = completion->GapInWindow(gap).center();
        QMouseEvent move(QEvent::MouseMove, QPointF(widget->mapFromParent(to)), QPointF(completion->mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromParent(to));
    };
    drop(0, 0);
    drop(1, 1);
    drop(2, 3);
    Save(completion, "dialogue-completion-filled.png");
    QTest::mouseClick(completion->btnSpr(), Qt::LeftButton, {}, completion->btnSpr()->rect().center());
    Save(completion, "dialogue-completion-checked.png");
    QTest::mouseClick(completion->btnPopraw(), Qt::LeftButton, {}, completion->btnPopraw()->rect().center());
    Save(completion, "dialogue-completion-corrected.png");
    completion->close();
}

} // namespace
