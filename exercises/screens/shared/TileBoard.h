#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

// Tiles dragged onto targets (gaps, slots, spots), without widgets: where
// each tile lies, which target holds it, which tile is in front, and what a
// press, a move and a release of the mouse do. Screens keep their own
// meaning of a tile (a word, a card) and ask the board where things are.
class TileBoard {
public:
    // A tile dropped on a target that already holds one.
    enum class OccupiedDrop {
        SendHome, // the dropped tile goes back to its home
        Swap,     // the two trade places: the other goes where the dropped tile came from
    };

    struct Tile {
        QRect Rect;     // where it lies now
        QPoint Home;    // top-left of where it was dealt
        int Target = -1; // the target holding it, -1 none
    };
    struct Target {
        QRect Rect;
        int Tile = -1; // the tile it holds, -1 none
    };
    // What a release did.
    struct Drop {
        int Tile = -1;    // the tile released (-1: no drag was going on)
        int From = -1;    // the target it was lifted from
        int Target = -1;  // the target it now lies in; -1 when it went home
        int Swapped = -1; // in swap mode, the tile that left the target for `From` (or home)
    };

    void Clear();
    // A tile of `size` dealt at `home`; returns its number (0, 1, ...).
    int AddTile(const QPoint& home, const QSize& size);
    int AddTarget(const QRect& rect);
    // Moves a target (scrolling); a tile lying in it moves along.
    void SetTargetRect(int target, const QRect& rect);
    // Dragged tiles are kept inside these bounds (the window's client area).
    void SetBounds(const QRect& bounds) { bounds_ = bounds; }
    void SetOccupiedDrop(OccupiedDrop rule) { occupiedDrop_ = rule; }
    // Releases outside this rectangle (a scrolled page) send the tile home;
    // unset, a release anywhere may hit a target.
    void SetDropArea(const QRect& area) { dropArea_ = area; }
    // While locked (after a check) presses start no drag.
    void SetLocked(bool locked) { locked_ = locked; }
    bool Locked() const { return locked_; }

    // The front-most tile whose rectangle holds the point, -1 none.
    int TileAt(const QPoint& point) const;
    // The first target, in order, whose rectangle holds the point and that
    // `accepts` (when given) allows; -1 none.
    int TargetAt(const QPoint& point, const std::function<bool(int target)>& accepts = {}) const;

    // Starts dragging `tile` grabbed at `point` and brings it to the front;
    // false when locked or the tile does not exist.
    bool Press(int tile, const QPoint& point);
    // Starts dragging the front-most tile under the point; -1 when none.
    int PressAt(const QPoint& point);
    int Dragged() const { return dragged_; }
    // Moves the dragged tile with the pointer, inside the bounds.
    void Move(const QPoint& point);
    // Ends the drag: the tile leaves the target it lay in; if the point lies
    // in a target that `accepts` allows (an empty one, or any one in swap
    // mode), it is placed there, otherwise it goes home.
    Drop Release(const QPoint& point, const std::function<bool(int target)>& accepts = {});
    void CancelDrag() { dragged_ = -1; }

    // Puts a tile into a target (leaving the one it lay in); the target's
    // previous tile, if another, goes home.
    void Place(int tile, int target);
    void SendHome(int tile);

    const std::vector<Tile>& Tiles() const { return tiles_; }
    const std::vector<Target>& Targets() const { return targets_; }
    // Tile numbers from the back to the front.
    const std::vector<int>& ZOrder() const { return zOrder_; }

private:
    void Lift(int tile);
    void PutInto(int tile, int target);
    void BringToFront(int tile);

    std::vector<Tile> tiles_;
    std::vector<Target> targets_;
    std::vector<int> zOrder_;
    QRect bounds_;
    QRect dropArea_;
    OccupiedDrop occupiedDrop_ = OccupiedDrop::SendHome;
    bool locked_ = false;
    int dragged_ = -1;
    QPoint grab_;
};
