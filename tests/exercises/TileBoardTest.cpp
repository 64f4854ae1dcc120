/*
 * Tests the tile board that places dragged tiles on targets, and the dragger that moves real
 * widgets with it. The `Board` fixture deals two 50x24 tiles into a tray along the top of a
 * 400x300 area and puts three targets below them. Most tests go through `Drag`, which presses a
 * tile at its centre, moves it in two steps and releases it. Each test then reads the returned
 * `Drop` record together with the `Tile` and `Target` fields that link the two sides. The last
 * test runs `TTileDragger` with real mouse events on child widgets and collects its `dropped`
 * signals.
 */
#include "exercises/screens/shared/TTileDragger.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Two tiles dealt in a tray at the top, three targets below them.
class Board : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bounds must be set before tiles are dealt, because dragged tiles are kept inside
        // these bounds.
        board.SetBounds(QRect(0, 0, 400, 300));
        // The tiles' homes are (10,10) and (70,10). The targets lie at x = 10, 110 and 210 on y =
        // 200, so each target sits well below the tray.
        for (int i = 0; i < 2; ++i)
            board.AddTile(QPoint(10 + i * 60, 10), QSize(50, 24));
        for (int i = 0; i < 3; ++i)
            board.AddTarget(QRect(10 + i * 100, 200, 50, 24));
    }
    // Drags a tile by its centre to `to` and releases it there.
    TileBoard::Drop Drag(int tile, const QPoint& to)
    {
        // A press counts only if it lands on the tile. Moving through the midpoint first gives the
        // board a real drag path. For tile 0, centred at (34,21), going to target 1's centre
        // (134,211), the midpoint is (84,116).
        EXPECT_TRUE(board.Press(tile, board.Tiles()[tile].Rect.center()));
        board.Move((board.Tiles()[tile].Rect.center() + to) / 2);
        board.Move(to);
        return board.Release(to);
    }
    QPoint TargetCentre(int target) const { return board.Targets()[target].Rect.center(); }
    QPoint Home(int tile) const { return board.Tiles()[tile].Home; }

    TileBoard board;
};

TEST_F(Board, ATileDroppedInAnEmptyTargetLiesThereAndLeavesItWhenDraggedAway)
{
    const TileBoard::Drop drop = Drag(0, TargetCentre(1));
    EXPECT_EQ(drop.Tile, 0);
    EXPECT_EQ(drop.Target, 1);
    EXPECT_EQ(drop.From, -1);
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), board.Targets()[1].Rect.topLeft());
    EXPECT_EQ(board.Targets()[1].Tile, 0);

    // (200,100) lies between the tray, which ends at y = 33, and the targets, which start at y =
    // 200, so no target is hit.
    const TileBoard::Drop away = Drag(0, QPoint(200, 100));
    EXPECT_EQ(away.From, 1);
    EXPECT_EQ(away.Target, -1);
    EXPECT_EQ(board.Targets()[1].Tile, -1) << "the target it left is empty again";
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), Home(0)) << "dropped outside every target, it goes home";
}

TEST_F(Board, ADropOnAnOccupiedTargetSendsTheTileHomeOrSwapsByTheRule)
{
    Drag(0, TargetCentre(0));
    Drag(1, TargetCentre(2));

    // Target 0 already holds tile 0. Under the default rule tile 1 goes home, and it also frees
    // target 2, which it came from.
    const TileBoard::Drop home = Drag(1, TargetCentre(0));
    EXPECT_EQ(home.Target, -1);
    EXPECT_EQ(board.Tiles()[1].Rect.topLeft(), Home(1));
    EXPECT_EQ(board.Targets()[2].Tile, -1);
    EXPECT_EQ(board.Targets()[0].Tile, 0) << "two tiles never lie in one target";

    // With the swap rule the displaced tile moves to the target that the dropped tile left.
    board.SetOccupiedDrop(TileBoard::OccupiedDrop::Swap);
    Drag(1, TargetCentre(2));
    const TileBoard::Drop swap = Drag(1, TargetCentre(0));
    EXPECT_EQ(swap.Target, 0);
    EXPECT_EQ(swap.From, 2);
    EXPECT_EQ(swap.Swapped, 0);
    EXPECT_EQ(board.Targets()[0].Tile, 1);
    EXPECT_EQ(board.Targets()[2].Tile, 0) << "the other tile takes the place the dropped one came from";
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), board.Targets()[2].Rect.topLeft());
}

TEST_F(Board, DraggedTilesStayInsideTheBoundsAndLockedTilesDoNotMove)
{
    // (15,15) lies inside tile 0, whose rect is (10,10,50,24).
    ASSERT_TRUE(board.Press(0, QPoint(15, 15)));
    board.Move(QPoint(-100, 900));
    // A drag far outside is clamped so that the whole tile stays in bounds. The tile is 24 high in
    // a 300-high area, so it ends at the left edge with its top at 276.
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), QPoint(0, 300 - 24));
    board.Release(QPoint(-100, 900));

    board.SetLocked(true);
    // Once the board is locked, neither a direct press nor a hit test finds a tile.
    EXPECT_FALSE(board.Press(1, board.Tiles()[1].Rect.center()));
    EXPECT_EQ(board.PressAt(board.Tiles()[1].Rect.center()), -1);
}

TEST_F(Board, TheFrontTileIsPickedAndATargetMovedByScrollingCarriesItsTile)
{
    Drag(0, TargetCentre(0));
    // Tile 1 dragged over tile 0 stays in front of it.
    ASSERT_TRUE(board.Press(1, board.Tiles()[1].Rect.center()));
    board.Move(TargetCentre(0));
    // While it is being dragged, tile 1 is hit first at a point it shares with tile 0.
    EXPECT_EQ(board.TileAt(TargetCentre(0)), 1);
    // (390,290) is inside the bounds but on no target, so tile 1 goes home. That leaves tile 0 as
    // the only tile at target 0.
    board.Release(QPoint(390, 290));
    EXPECT_EQ(board.TileAt(TargetCentre(0)), 0);

    // Moving target 0 moves the tile that lies in it, which must end at the target's new top-left.
    board.SetTargetRect(0, QRect(10, 150, 50, 24));
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), QPoint(10, 150));
}

TEST_F(Board, AReleaseRefusedByTheScreenSendsTheTileHome)
{
    ASSERT_TRUE(board.Press(0, board.Tiles()[0].Rect.center()));
    board.Move(TargetCentre(1));
    // The screen's check refuses target 1, so the drop falls back to sending the tile home.
    const TileBoard::Drop drop = board.Release(TargetCentre(1), [](int target) { return target != 1; });
    EXPECT_EQ(drop.Target, -1);
    EXPECT_EQ(board.Tiles()[0].Rect.topLeft(), Home(0));
}

TEST_F(Board, AReleaseOutsideTheDropAreaSendsTheTileHomeEvenOverATarget)
{
    // The drop area covers x 0..199 and y 190..289. Targets 0 and 1 lie inside it, and target 2 at
    // x = 210 lies outside.
    board.SetDropArea(QRect(0, 190, 200, 100)); // the first two targets lie in it
    EXPECT_EQ(Drag(0, TargetCentre(1)).Target, 1);
    const TileBoard::Drop outside = Drag(1, TargetCentre(2));
    EXPECT_EQ(outside.Target, -1);
    EXPECT_EQ(board.Tiles()[1].Rect.topLeft(), Home(1));
}

// The widgets follow the pointer and land where the board puts them.
TEST(TileDragger, TileWidgetsAreDraggedWithTheMouseAndDropsAreReported)
{
    QWidget screen;
    screen.resize(400, 300);
    QWidget* tiles[2];
    TTileDragger dragger;
    for (int i = 0; i < 2; ++i) {
        // Each widget is a child of the screen, so positions are in the screen's coordinates, like
        // the board's.
        tiles[i] = new QWidget(&screen);
        tiles[i]->setGeometry(10 + i * 60, 10, 50, 24);
        dragger.AddTile(tiles[i]);
    }
    dragger.Board().AddTarget(QRect(100, 200, 50, 24));
    // The bounds are set after the tiles are added and follow the screen's size.
    dragger.Board().SetBounds(screen.rect());
    screen.show();
    std::vector<TileBoard::Drop> drops;
    QObject::connect(&dragger, &TTileDragger::dropped, [&](const TileBoard::Drop& d) { drops.push_back(d); });

    QTest::mousePress(tiles[0], Qt::LeftButton, {}, QPoint(5, 5));
    for (int step = 1; step <= 5; ++step) {
        // Each move carries Qt::LeftButton as a held button, so the dragger sees a drag in
        // progress. The positions are relative to tile 0 at the moment the event is sent.
        QMouseEvent move(QEvent::MouseMove, QPointF(5 + step * 20, 5 + step * 40), tiles[0]->mapToGlobal(QPointF(0, 0)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(tiles[0], &move);
    }
    EXPECT_NE(tiles[0]->pos(), QPoint(10, 10));
    // The release position is given in the tile's own coordinates. Subtracting the tile's current
    // position makes it land on screen point (120,210), which lies inside the target
    // (100,200,50,24).
    const QPoint overTarget = QPoint(120, 210) - tiles[0]->pos();
    QTest::mouseRelease(tiles[0], Qt::LeftButton, {}, overTarget);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].Target, 0);
    // After the drop the widget is placed at the target's top-left.
    EXPECT_EQ(tiles[0]->pos(), QPoint(100, 200));

    // A right-button click on tile 1 must neither start a drag nor report a drop.
    QTest::mouseClick(tiles[1], Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(drops.size(), 1u) << "only the left button drags";
}

} // namespace
