/*
 * Connects tile widgets to a TileBoard. It filters mouse events on each added widget, turns them
 * into board Press, Move and Release calls in the parent's coordinates, and moves the widgets to
 * where the board puts the tiles. Signals go out at a drag's start, at each move and at each drop.
 * Widget i in widgets_ is board tile i, so tiles are added through AddTile rather than to the
 * board directly, and Clear empties both together.
 */
#include "TTileDragger.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

TTileDragger::TTileDragger(QObject* parent)
    : QObject(parent)
{
}

void TTileDragger::Clear()
{
    // Removing the filter stops events from widgets that outlive this set of tiles from reaching
    // the dragger.
    for (QWidget* widget : widgets_)
        widget->removeEventFilter(this);
    widgets_.clear();
    board_.Clear();
}

int TTileDragger::AddTile(QWidget* tile)
{
    // The board tile's home is the widget's current position, so SendHome returns it to where it
    // was dealt.
    const int n = board_.AddTile(tile->pos(), tile->size());
    widgets_.push_back(tile);
    tile->installEventFilter(this);
    return n;
}

void TTileDragger::SyncWidgets()
{
    // Every widget is moved, not only the dragged one, because a swap or a send-home can move
    // other tiles as well.
    for (int i = 0; i < TileCount(); ++i)
        widgets_[i]->move(board_.Tiles()[i].Rect.topLeft());
}

int TTileDragger::TileOf(QObject* widget) const
{
    // -1 for widgets not added here; the event filter passes their events on.
    const auto it = std::find(widgets_.begin(), widgets_.end(), widget);
    return it == widgets_.end() ? -1 : static_cast<int>(it - widgets_.begin());
}

bool TTileDragger::Press(int tile, const QPoint& point)
{
    if (!board_.Press(tile, point))
        return false;
    // raise() puts the widget above its siblings, matching the board bringing the tile to the
    // front of its z-order.
    widgets_[tile]->raise();
    emit dragStarted(tile);
    return true;
}

void TTileDragger::MoveTo(const QPoint& point)
{
    const int tile = board_.Dragged();
    if (tile < 0)
        return;
    board_.Move(point);
    widgets_[tile]->move(board_.Tiles()[tile].Rect.topLeft());
    emit dragMoved(tile);
}

void TTileDragger::Release(const QPoint& point)
{
    const int tile = board_.Dragged();
    if (tile < 0)
        return;
    // The two-argument accepts_ is bound to the dragged tile, so the board sees a one-argument
    // predicate; an unset accepts_ becomes an empty function, which the board treats as accepting
    // every target.
    const TileBoard::Drop drop =
        board_.Release(point, accepts_ ? std::function<bool(int)>([&](int target) { return accepts_(tile, target); })
                                       : std::function<bool(int)>());
    // Release may have moved a swapped tile too, so all widgets are resynced before the screen
    // hears of the drop.
    SyncWidgets();
    emit dropped(drop);
}

bool TTileDragger::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const int tile = TileOf(watched);
    if (tile < 0)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Board coordinates are the parent's (the screen's).
    const QPoint point = widgets_[tile]->mapToParent(mouse->position().toPoint());
    switch (type) {
    case QEvent::MouseButtonPress:
        // The press is consumed only when it is a left press the board accepts; otherwise the
        // widget gets it.
        return mouse->button() == Qt::LeftButton && Press(tile, point);
    case QEvent::MouseMove:
        // Moves over a widget that is not being dragged, such as hovering with no drag, pass
        // through.
        if (board_.Dragged() != tile)
            return false;
        MoveTo(point);
        return true;
    default:
        // A release ends the drag only when it is the left button on the dragged tile's widget.
        if (mouse->button() != Qt::LeftButton || board_.Dragged() != tile)
            return false;
        Release(point);
        return true;
    }
}
