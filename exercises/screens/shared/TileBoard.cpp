/*
 * Keeps the geometry and occupancy of draggable tiles and their targets, with no widgets. Tiles
 * and targets are indices into tiles_ and targets_, linked both ways by Tile::Target and
 * Target::Tile, which Lift and PutInto keep in step. zOrder_ lists the tiles from back to front
 * for hit-testing. A drag is Press or PressAt, any number of Move calls and one Release; between
 * them dragged_ holds the tile and grab_ holds the pointer's offset from the tile's corner.
 */
#include "TileBoard.h"

#include <algorithm>

void TileBoard::Clear()
{
    tiles_.clear();
    targets_.clear();
    zOrder_.clear();
    dragged_ = -1;
    locked_ = false;
}

int TileBoard::AddTile(const QPoint& home, const QSize& size)
{
    // A new tile starts at its home with no target and goes to the top of zOrder_.
    tiles_.push_back({QRect(home, size), home, -1});
    const int tile = static_cast<int>(tiles_.size()) - 1;
    zOrder_.push_back(tile);
    return tile;
}

int TileBoard::AddTarget(const QRect& rect)
{
    targets_.push_back({rect, -1});
    return static_cast<int>(targets_.size()) - 1;
}

void TileBoard::SetTargetRect(int target, const QRect& rect)
{
    Target& t = targets_.at(target);
    t.Rect = rect;
    // A dragged tile keeps following the pointer; only a resting tile moves along with its target.
    if (t.Tile >= 0 && t.Tile != dragged_)
        tiles_[t.Tile].Rect.moveTopLeft(rect.topLeft());
}

int TileBoard::TileAt(const QPoint& point) const
{
    // zOrder_ is scanned from its end, so the front-most tile under the point wins.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if (tiles_[*it].Rect.contains(point))
            return *it;
    return -1;
}

int TileBoard::TargetAt(const QPoint& point, const std::function<bool(int)>& accepts) const
{
    // Where targets overlap, the lowest index that passes wins.
    for (int i = 0; i < static_cast<int>(targets_.size()); ++i)
        if (targets_[i].Rect.contains(point) && (!accepts || accepts(i)))
            return i;
    return -1;
}

void TileBoard::BringToFront(int tile)
{
    // Press checks the tile's range before calling this, and every added tile is in zOrder_, so
    // the find locates it.
    zOrder_.erase(std::find(zOrder_.begin(), zOrder_.end(), tile));
    zOrder_.push_back(tile);
}

bool TileBoard::Press(int tile, const QPoint& point)
{
    if (locked_ || tile < 0 || tile >= static_cast<int>(tiles_.size()))
        return false;
    dragged_ = tile;
    // The grab offset keeps the pressed spot under the pointer: a tile at (100,50) pressed at
    // (110,58) gets (10,8).
    grab_ = point - tiles_[tile].Rect.topLeft();
    BringToFront(tile);
    return true;
}

int TileBoard::PressAt(const QPoint& point)
{
    const int tile = TileAt(point);
    // TileAt's -1 fails Press's range check, so a press on an empty spot gives -1.
    return Press(tile, point) ? tile : -1;
}

void TileBoard::Move(const QPoint& point)
{
    if (dragged_ < 0)
        return;
    QRect& r = tiles_[dragged_].Rect;
    QPoint topLeft = point - grab_;
    // A default QRect is invalid, so without SetBounds the tile moves freely. The max keeps the
    // upper limit from dropping below the lower one when the tile is wider than the bounds.
    // Example: bounds with x from 0 to 799 and a tile 120 wide allow x from 0 to 680.
    if (bounds_.isValid()) {
        topLeft.setX(std::clamp(topLeft.x(), bounds_.left(), std::max(bounds_.left(), bounds_.right() + 1 - r.width())));
        topLeft.setY(std::clamp(topLeft.y(), bounds_.top(), std::max(bounds_.top(), bounds_.bottom() + 1 - r.height())));
    }
    r.moveTopLeft(topLeft);
}

void TileBoard::Lift(int tile)
{
    Tile& t = tiles_[tile];
    // Clears both ends of the tile–target link.
    if (t.Target >= 0)
        targets_[t.Target].Tile = -1;
    t.Target = -1;
}

void TileBoard::PutInto(int tile, int target)
{
    tiles_[tile].Target = target;
    tiles_[tile].Rect.moveTopLeft(targets_[target].Rect.topLeft());
    targets_[target].Tile = tile;
}

TileBoard::Drop TileBoard::Release(const QPoint& point, const std::function<bool(int)>& accepts)
{
    Drop drop;
    if (dragged_ < 0)
        return drop;
    const int tile = dragged_;
    // The drag ends before anything else, so a tile sent home is no longer the dragged one.
    dragged_ = -1;
    drop.Tile = tile;
    drop.From = tiles_[tile].Target;
    // Lifting first frees the target the tile came from, so a drop back onto it counts as a drop
    // onto an empty target.
    Lift(tile);
    const bool swapping = occupiedDrop_ == OccupiedDrop::Swap;
    const bool inArea = !dropArea_.isValid() || dropArea_.contains(point);
    // Outside the drop area no target is tried. In SendHome mode only empty targets qualify, so a
    // drop on an occupied one sends the tile home; in Swap mode occupied targets qualify too.
    const int target = !inArea ? -1 : TargetAt(point, [&](int i) {
        return (swapping || targets_[i].Tile < 0) && (!accepts || accepts(i));
    });
    if (target < 0) {
        SendHome(tile);
        return drop;
    }
    const int other = targets_[target].Tile;
    // Only in Swap mode can the chosen target still hold a tile here. That tile moves to the
    // dragged tile's old target, or home when the dragged tile came from none.
    if (other >= 0) {
        Lift(other);
        if (drop.From >= 0)
            PutInto(other, drop.From);
        else
            SendHome(other);
        drop.Swapped = other;
    }
    PutInto(tile, target);
    drop.Target = target;
    return drop;
}

void TileBoard::Place(int tile, int target)
{
    // Lifting first empties the tile's old target, so placing a tile where it already lies puts it
    // back with nothing sent home.
    Lift(tile);
    const int other = targets_.at(target).Tile;
    if (other >= 0 && other != tile)
        SendHome(other);
    PutInto(tile, target);
}

void TileBoard::SendHome(int tile)
{
    Lift(tile);
    // The tile is lifted from any target before it returns to the position where it was dealt.
    tiles_[tile].Rect.moveTopLeft(tiles_[tile].Home);
}
