/*
 * Drives the antonym drag-and-drop exercise screen with real mouse events. Each test writes a
 * document of word=antonym pairs into the course folder, opens the screen from it, drags cards
 * into slots, then checks and corrects. The fixture makes the folder current before each test.
 * Afterwards it closes the screen only if the QPointer still holds it. ModalWindows collects
 * message boxes so a failed load can be read as text.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/LearnerSettings.h"
#include "exercises/screens/pary/TfrmAntonimy.h"

#include "course/AppState.h"

#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QPointer>
#include <QTest>

namespace {

// Pairs are numbered from 1 in their para elements, and the document type matches the one later
// passed to TfrmAntonimy::Open.
QByteArray AntonymDocument(const QStringList& pairs)
{
    Doc doc;
    doc.Typ = 7;
    doc.Body = QStringLiteral("<html/><polecenie id=\"0\">Przeciągnij przeciwieństwa.</polecenie><pary>");
    for (int i = 0; i < pairs.size(); ++i)
        doc.Body += QStringLiteral("<para id=\"%1\">%2</para>").arg(i + 1).arg(pairs[i]);
    doc.Body += QStringLiteral("</pary>");
    return doc.Xml();
}

class AntonymScreen : public ::testing::Test {
protected:
    void SetUp() override { folder.MakeCurrent(); }
    void TearDown() override
    {
        if (screen)
            screen->close();
    }
    TfrmAntonimy* Open(const QStringList& pairs)
    {
        folder.Write(QStringLiteral("Dane1/l04_przeciwienstwa.xml"), AntonymDocument(pairs));
        screen = TfrmAntonimy::Open(App().DanePath(QStringLiteral("l04_przeciwienstwa.xml")), 7);
        return screen;
    }
    // Drags card k with the mouse (press, moves in steps, release) to a window point.
    void Drag(int k, const QPoint& to)
    {
        QWidget* card = screen->CardWidget(k);
        const QPoint grab(6, 6);
        QTest::mousePress(card, Qt::LeftButton, {}, grab);
        const QPoint from = card->mapToParent(grab);
        // Four moves at quarter steps end exactly on the target. From (10, 10) to (110, 50), step
        // 2 reaches (60, 30). Points are mapped into card coordinates, and the left button is
        // reported held.
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, QPointF(card->mapFromParent(at)), QPointF(screen->mapToGlobal(at)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(card, &move);
        }
        QTest::mouseRelease(card, Qt::LeftButton, {}, card->mapFromParent(to));
    }
    // Aims 8 pixels inside the slot's corner so that the drop lands within the slot.
    QPoint Slot(int row) const { return screen->Layout().SlotInWindow(row).topLeft() + QPoint(8, 8); }
    void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    ProgramFolder folder;
    ModalWindows modal;
    QPointer<TfrmAntonimy> screen;
};

TEST_F(AntonymScreen, CardsDraggedIntoSlotsAreScoredAndCorrected)
{
    ASSERT_NE(Open({"behind=in front of", "below=above", "outside=inside", "near=far from", "bottom=top"}), nullptr);
    ASSERT_EQ(screen->Exercise().Count(), 5);
    EXPECT_EQ(screen->Exercise().RowText(1), QStringLiteral(" above"));
    EXPECT_EQ(screen->CardWidget(0)->objectName(), QStringLiteral("slowo0"));

    // Right drops for 0 and 1, a wrong one (2 into row 3), 4 left at home.
    Drag(0, Slot(0));
    Drag(1, Slot(1));
    Drag(2, Slot(3));
    EXPECT_EQ(screen->CardWidget(0)->pos(), screen->Layout().SlotInWindow(0).topLeft()) << "snapped to the slot";
    // '*' marks a filled row before checking, whether right or not.
    EXPECT_EQ(screen->Exercise().State(3), u'*');

    // Onto a taken slot: home again; outside every slot: home.
    Drag(3, Slot(0));
    EXPECT_EQ(screen->CardWidget(3)->geometry(), screen->Layout().CardHomes[3]);
    EXPECT_EQ(screen->Board().Targets()[0].Tile, 0) << "two cards never lie in one slot";
    // This point lies outside every slot.
    Drag(3, QPoint(600, 190));
    EXPECT_EQ(screen->CardWidget(3)->geometry(), screen->Layout().CardHomes[3]);

    // A card dragged out of its slot empties it.
    Drag(1, Slot(4));
    Drag(1, Slot(1));
    EXPECT_EQ(screen->Exercise().State(4), u' ');

    Press(screen->btnSpr());
    // Two right rows of five give 40; wrong and empty rows then show as '0', right ones as '1'.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 40) << "two of five right";
    EXPECT_TRUE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(screen->Exercise().State(0), u'1');
    EXPECT_EQ(screen->Exercise().State(2), u'0');
    const QPoint before = screen->CardWidget(4)->pos();
    Drag(4, Slot(4));
    EXPECT_EQ(screen->CardWidget(4)->pos(), before) << "checked cards do not move";
    EXPECT_EQ(screen->Exercise().RowHover(3, QStringLiteral("Twoja odpowiedź:"), QStringLiteral("brak odpowiedzi")),
              QStringLiteral("Twoja odpowiedź: <B>outside</B>"));
    EXPECT_EQ(screen->Exercise().RowHover(4, QStringLiteral("Twoja odpowiedź:"), QStringLiteral("brak odpowiedzi")),
              QStringLiteral("<B>brak odpowiedzi</B>"));

    // Correction hides the result and puts every card in its own slot, while the row states keep
    // the check's findings.
    Press(screen->btnPopraw());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(screen->CardWidget(k)->pos(), screen->Layout().SlotInWindow(k).topLeft()) << "card " << k;
    EXPECT_EQ(screen->Exercise().State(2), u'0') << "the rows keep what the check found";
}

TEST_F(AntonymScreen, AllRightScoresAHundredWithoutCorrection)
{
    ASSERT_NE(Open({"hot=cold", "big=small"}), nullptr);
    Drag(0, Slot(0));
    Drag(1, Slot(1));
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 100);
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
}

struct Refusal {
    const char* Name;
    QStringList Pairs;
};

class AntonymRefusals : public AntonymScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AntonymRefusals, ADocumentThatCannotBeLaidOutGivesTheLoadMessage)
{
    // A pair without '=' cannot be laid out, so opening shows one load message naming the file.
    Open(GetParam().Pairs);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (l04_przeciwienstwa.xml)"));
}

INSTANTIATE_TEST_SUITE_P(Pairs, AntonymRefusals,
                         ::testing::Values(Refusal{"pair_without_separator", {"hot=cold", "lonely"}},
                                           Refusal{"only_pair_without_separator", {"lonely"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
