// Renders the dialogue screens of the demo course in the built program folder
// into <build>/screenshots/ for a person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/screens/dialogi/TDialogueArea.h"
#include "exercises/screens/dialogi/TfrmDialogi_Dop.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TfrmDialogi_Rozum.h"
#include "exercises/screens/dialogi/TfrmDialogi_Ukl.h"

#include "course/TElement.h"

#include <QPointer>

namespace {

class DialogueScreenshots : public DemoCourseScreenshots {
protected:
    // The first demo element of a type, made current.
    TElement* FirstOfType(int typ)
    {
        // The lambda matches on the element's TypCw field alone, so the first element of that type
        // wins; the text passed along with it reads, for example, "of type 11".
        return MakeCurrent([typ](const TElement& element) { return element.TypCw == typ; },
                           "of type " + std::to_string(typ));
    }
};

TEST_F(DialogueScreenshots, PresentationPlayingTheWholeDialogue)
{
    // The same type number is passed again to Open below, so the screen is opened for the type the
    // element was chosen by.
    TElement* element = FirstOfType(11);
    ASSERT_NE(element, nullptr);
    QPointer<TfrmDialogi_Prez> screen = TfrmDialogi_Prez::Open(DocumentOf(element), 11);
    ASSERT_NE(screen, nullptr);
    // The steps below index Lines() at 1 and 2, so the demo element has to supply those lines.
    ASSERT_FALSE(screen->Lines().empty());
    Save(screen, QStringLiteral("dialogue-presentation.png"));
    // The first press is captured as the "playing" shot; the second press comes before the
    // microphone steps.
    Press(screen->btnMedia());
    Save(screen, QStringLiteral("dialogue-presentation-playing.png"));
    Press(screen->btnMedia());

    // The microphone of the second line held: it records, then the line has the learner's voice.
    const QPoint microphone(screen->Layout().Lines()[1].IconX[0] + 4, screen->Lines()[1].HitRect.top() + 8);
    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, microphone);
    // The 900 ms wait keeps the button held, so the next shot is taken while recording is still
    // under way.
    QTest::qWait(900);
    Save(screen, QStringLiteral("dialogue-presentation-recording.png"));
    // Releasing at the same point ends the hold; the following shot shows the line after
    // recording.
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, microphone);
    Save(screen, QStringLiteral("dialogue-presentation-recorded.png"));

    // A right click at x 260, 8 pixels into the third line, is followed by the "translation" shot.
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, QPoint(260, screen->Lines()[2].HitRect.top() + 8));
    Save(screen, QStringLiteral("dialogue-presentation-translation.png"));
}

TEST_F(DialogueScreenshots, ComprehensionWithOneLineFound)
{
    TElement* element = FirstOfType(14);
    ASSERT_NE(element, nullptr);
    QPointer<TfrmDialogi_Rozum> game = TfrmDialogi_Rozum::Open(DocumentOf(element), 14);
    ASSERT_NE(game, nullptr);
    Save(game, QStringLiteral("dialogue-comprehension.png"));
    for (const TKwestia& line : game->Lines()) {
        // The target is a line that is still hidden and whose sound is the one the game is
        // playing; pressing it once gives the "found" shot, and the loop stops at the first match.
        if (!line.Shown && line.Sound == game->Game().CurrentSound()) {
            game->LinePressed(line.Index);
            break;
        }
    }
    Save(game, QStringLiteral("dialogue-comprehension-found.png"));
    game->close();
}

TEST_F(DialogueScreenshots, ArrangementCheckedAndCorrected)
{
    TElement* element = FirstOfType(26);
    ASSERT_NE(element, nullptr);
    QPointer<TfrmDialogi_Ukl> arrangement = TfrmDialogi_Ukl::Open(DocumentOf(element), 26);
    ASSERT_NE(arrangement, nullptr);
    Save(arrangement, QStringLiteral("dialogue-arrangement.png"));
    Press(arrangement->btnSpr());
    Save(arrangement, QStringLiteral("dialogue-arrangement-checked.png"));
    Press(arrangement->btnPopraw());
    Save(arrangement, QStringLiteral("dialogue-arrangement-corrected.png"));
    arrangement->close();
}

TEST_F(DialogueScreenshots, CompletionFilledCheckedAndCorrected)
{
    TElement* element = FirstOfType(18);
    ASSERT_NE(element, nullptr);
    QPointer<TfrmDialogi_Dop> completion = TfrmDialogi_Dop::Open(DocumentOf(element), 18);
    ASSERT_NE(completion, nullptr);
    // The drop helper below uses tiles 0, 1 and 2, so three are needed.
    ASSERT_GE(completion->TileCount(), 3);
    Save(completion, QStringLiteral("dialogue-completion.png"));
    // Two tiles into their own gaps, the third into the wrong one.
    const auto drop = [&completion](int tile, int gap) {
        // Press, move and release make up the drag: the press grabs the tile 5 pixels into its
        // corner.
        QWidget* widget = completion->TileWidget(tile);
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint to = completion->GapInWindow(gap).center();
        // The gap centre is given in window coordinates and mapped into the tile through its
        // parent; the event carries no changed button but has the left button held, as in a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(widget->mapFromParent(to)), QPointF(completion->mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &move);
        // Releasing at the same mapped point drops the tile on the gap.
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromParent(to));
    };
    drop(0, 0);
    drop(1, 1);
    // Tile 2 goes to gap 3 rather than gap 2, so the check has one wrong answer to show and
    // correct.
    drop(2, 3);
    Save(completion, QStringLiteral("dialogue-completion-filled.png"));
    // Check, then correct, each captured, in the same order as on the arrangement screen.
    Press(completion->btnSpr());
    Save(completion, QStringLiteral("dialogue-completion-checked.png"));
    Press(completion->btnPopraw());
    Save(completion, QStringLiteral("dialogue-completion-corrected.png"));
    completion->close();
}

} // namespace
