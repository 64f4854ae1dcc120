/*
 * Drives the matching screen with real mouse events on its board widget. It covers drawing,
 * snapping and dropping lines, checking, correcting, starting again, reuse of one screen across
 * openings, and right-click dictionary lookup through the navigation controller's hooks. The
 * fixture opens generated pairs documents of type 2, finds board indices by card text, and clicks
 * layout points translated from window to board coordinates. Line colours are read from a grab of
 * the board taken just past the left knob.
 */
#include "ScreenOnDocument.h"

#include "exercises/screens/pary/TfrmLaczenie.h"

#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdProgress.h"

#include <QTimer>

#include <cmath>

namespace {

QString PairsBody(const QStringList& pairs)
{
    // Builds the exercise body: commands with ids 0 and 1, then one para element per pair text,
    // with ids counting from 1.
    QString body = QStringLiteral("<html/><polecenie id=\"0\">Połącz w pary.</polecenie>"
                                  "<polecenie id=\"1\">Match.</polecenie><pary>");
    for (int i = 0; i < pairs.size(); ++i)
        body += QStringLiteral("<para id=\"%1\">%2</para>").arg(i + 1).arg(pairs[i]);
    return body + QStringLiteral("</pary>");
}

class MatchingScreen : public ScreenOnDocument<TfrmLaczenie> {
protected:
    void TearDown() override
    {
        ScreenOnDocument::TearDown();
        // The navigation controller is destroyed only after the base tear-down, so it still exists
        // while the screen is shut down.
        navigation.reset();
    }
    TfrmLaczenie* Open(const QStringList& pairs)
    {
        Doc doc;
        // Type 2 goes into the document and to OpenDocument alike.
        doc.Typ = 2;
        doc.Body = PairsBody(pairs);
        return OpenDocument(QStringLiteral("pary.xml"), doc.Xml(), 2);
    }
    int Left(const QString& text) const
    {
        // Returns the first board index whose left card has this text, or -1 when none does, so
        // tests need not know the board's order.
        for (int k = 0; k < screen->Board().Count(); ++k)
            if (screen->Board().Pair(k).Left == text)
                return k;
        return -1;
    }
    int Right(const QString& text) const
    {
        // Works like Left but matches the right card.
        for (int k = 0; k < screen->Board().Count(); ++k)
            if (screen->Board().Pair(k).Right == text)
                return k;
        return -1;
    }
    // A point of the board widget from window coordinates.
    QPoint OnBoard(const QPoint& window) const { return window - screen->Plansza()->pos(); }
    void Click(const QPoint& window, Qt::MouseButton button = Qt::LeftButton)
    {
        // Mouse events go to the board widget, so the window point is first moved into the board's
        // coordinates.
        QTest::mouseClick(screen->Plansza(), button, {}, OnBoard(window));
    }
    void Connect(const QString& left, const QString& right)
    {
        // A click on the left card and then on the right card makes one connection. Both texts
        // must name cards on the board, because the index is used unchecked.
        Click(screen->Layout().LeftCards[Left(left)].center());
        Click(screen->Layout().RightCards[Right(right)].center());
    }
    // A navigation controller over an empty course, for its hooks.
    TfrmNawigacja& Navigation()
    {
        // Starts an empty course tree, then builds the controller and its state, so tests can set
        // its hooks.
        Course().NewTree();
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
        return *navigation;
    }
    QColor PixelOnLine(int k, int j) const
    {
        const QImage image = screen->Plansza()->grab().toImage();
        // Just past the left knob, where no line of another row passes.
        const QPointF a = screen->Layout().LeftKnobCentre(k), b = screen->Layout().RightKnobCentre(j);
        // This is the unit vector from the left knob to the right knob. Sampling 16 pixels along
        // it stays on this line near its start.
        const QPointF along = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        return image.pixelColor(OnBoard((a + along * 16).toPoint()));
    }

    // Passed to the navigation controller when it is built. It is declared first, so it is
    // destroyed after the controller.
    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
};

TEST_F(MatchingScreen, LinesAreDrawnKnobToKnobCheckedInColourAndCorrected)
{
    ASSERT_NE(Open({"house=dom", "cat=kot", "dog=pies", "sun=słońce"}), nullptr);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->Board().Count(), 4);

    // A press on a left card starts a line that follows the mouse and snaps to a right knob.
    const int house = Left(QStringLiteral("house"));
    Click(screen->Layout().LeftCards[house].center());
    EXPECT_EQ(screen->Board().Current(), house);
    const QPoint overCard = screen->Layout().RightCards[Right(QStringLiteral("kot"))].center();
    // A move with no button pressed over kot's right card. The loose end must snap to that card's
    // knob centre rather than stay at the mouse.
    QMouseEvent move(QEvent::MouseMove, QPointF(OnBoard(overCard)), QPointF(screen->mapToGlobal(overCard)), Qt::NoButton,
                     Qt::NoButton, {});
    QApplication::sendEvent(screen->Plansza(), &move);
    ASSERT_TRUE(screen->LooseEnd().has_value());
    EXPECT_EQ(*screen->LooseEnd(), screen->Layout().RightKnobCentre(Right(QStringLiteral("kot"))));
    Click(screen->Layout().LineArea.center());
    EXPECT_EQ(screen->Board().Current(), -1) << "a press on the line area drops the line";

    Connect(QStringLiteral("house"), QStringLiteral("dom"));
    Connect(QStringLiteral("cat"), QStringLiteral("kot"));
    // dog goes to the wrong card and sun stays loose, which gives 2 right out of 4 = 50 at the
    // check.
    Connect(QStringLiteral("dog"), QStringLiteral("słońce"));
    EXPECT_EQ(PixelOnLine(house, Right(QStringLiteral("dom"))), QColor(Qt::black));

    Press(screen->btnSpr());
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 50) << "two right, one wrong, one loose";
    EXPECT_TRUE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(PixelOnLine(house, Right(QStringLiteral("dom"))), QColor(Qt::black)) << "right lines stay black";
    const QColor wrongLine = PixelOnLine(Left(QStringLiteral("dog")), Right(QStringLiteral("słońce")));
    EXPECT_GT(wrongLine.red(), 200);
    EXPECT_LT(wrongLine.green(), 60) << "a wrong line turns red";
    Click(screen->Layout().LeftCards[Left(QStringLiteral("sun"))].center());
    EXPECT_EQ(screen->Board().Current(), -1) << "a checked board takes no lines";

    // The correction draws red lines from the cards that are not right, here from sun to słońce,
    // and hides the correction button.
    Press(screen->btnPopraw());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    const QColor correction = PixelOnLine(Left(QStringLiteral("sun")), Right(QStringLiteral("słońce")));
    EXPECT_GT(correction.red(), 200) << "the loose card gets a red line to its right card";

    QTest::qWait(QApplication::doubleClickInterval() + 50); // a later click, not the second of a double click
    // A second press of the check button starts again with a fresh board.
    Press(screen->btnSpr());
    EXPECT_FALSE(screen->PanelWynik()->isVisible()) << "again: a fresh board";
    EXPECT_EQ(screen->Board().ConnectionOf(house), -1);
}

TEST_F(MatchingScreen, AllRightScoresAHundredWithoutCorrectionAndIsNotRecordedAtTheCheck)
{
    int recorded = 0;
    TfrmNawigacja& nav = Navigation();
    // Counts calls of the record hook, to show that the check alone records nothing.
    nav.RecordExerciseResult = [&](QWidget*) { ++recorded; };
    ASSERT_NE(Open({"a=1", "b=2"}), nullptr);
    Connect(QStringLiteral("a"), QStringLiteral("1"));
    Connect(QStringLiteral("b"), QStringLiteral("2"));
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 100);
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(recorded, 0) << "the result is recorded when the learner leaves";
    screen->close();
}

TEST_F(MatchingScreen, AMissingOrDamagedFileShowsNoMessageAndTheScreenIsReused)
{
    // A missing file yields no screen, while a damaged one still returns the screen object.
    // Neither shows a message.
    EXPECT_EQ(TfrmLaczenie::Open(App().DanePath(QStringLiteral("brak.xml")), 2), nullptr);
    folder.Write(QStringLiteral("Dane1/zly.xml"), "<cwiczenie><config>");
    TfrmLaczenie* damaged = TfrmLaczenie::Open(App().DanePath(QStringLiteral("zly.xml")), 2);
    EXPECT_TRUE(modal.Messages.isEmpty());
    ASSERT_NE(Open({"a=1"}), nullptr);
    // The later opening returns the same object that the damaged opening did.
    EXPECT_EQ(screen.data(), damaged) << "one screen serves every opening";
    EXPECT_EQ(screen->Board().Count(), 1);
}

TEST_F(MatchingScreen, ARightClickOnACardWordReachesTheDictionaryWhenTheSettingIsOn)
{
    TfrmNawigacja& nav = Navigation();
    QStringList looked;
    nav.LookUpWord = [&](const QString& word) { looked << word; };
    ASSERT_NE(Open({"good morning=dzień dobry"}), nullptr);
    const QPoint card = screen->Layout().RightTextRect(0).center();
    // Right-clicks the right card's text while DictionaryOnRightClick is still off.
    Click(card, Qt::RightButton);
    EXPECT_TRUE(looked.isEmpty()) << "the setting is off";
    // Turning the setting on after opening is expected to take effect for the next click.
    settings.DictionaryOnRightClick = true;
    bool hit = false;
    // Finds the word dobry among the screen's word rectangles and right-clicks its centre. Only
    // that word should reach the lookup hook.
    for (const TPozycjeSlowek::Entry& entry : screen->WordPositions().Entries()) {
        if (entry.Text == u"dobry") {
            Click(entry.Rect.center(), Qt::RightButton);
            hit = true;
        }
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(looked, QStringList{QStringLiteral("dobry")});
    screen->close();
}

} // namespace
