#pragma once

#include "TileBoard.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QWidget;

// Lets the learner drag tile widgets (children of one parent, the screen)
// with the left mouse button: the widgets follow a TileBoard, which decides
// where each tile lands. A screen adds its tile widgets and its targets, and
// hears about every drop.
class TTileDragger : public QObject {
    Q_OBJECT
public:
    explicit TTileDragger(QObject* parent = nullptr);

    TileBoard& Board() { return board_; }
    const TileBoard& Board() const { return board_; }

    // Removes every tile and target (the widgets stay with their owner).
    void Clear();
    // Adds a tile widget dealt at its present geometry; returns its number.
    int AddTile(QWidget* tile);
    QWidget* TileWidget(int tile) const { return widgets_.at(tile); }
    int TileCount() const { return static_cast<int>(widgets_.size()); }
    // Decides, at a release, which targets may take the tile (besides being
    // empty, unless the board swaps); unset, every target may.
    void SetAccepts(std::function<bool(int tile, int target)> accepts) { accepts_ = std::move(accepts); }
    // Moves every tile widget to where the board has it.
    void SyncWidgets();

    // The drag driven from elsewhere (a press on the place a hidden tile
    // fills, whose moves go to that place's widget): points are in the
    // parent's coordinates. Press is false when the board refuses the drag.
    bool Press(int tile, const QPoint& point);
    void MoveTo(const QPoint& point);
    void Release(const QPoint& point);

signals:
    void dragStarted(int tile);
    // The dragged tile moved; the screen may repaint what lies under it.
    void dragMoved(int tile);
    void dropped(const TileBoard::Drop& drop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int TileOf(QObject* widget) const;

    TileBoard board_;
    std::vector<QWidget*> widgets_;
    std::function<bool(int, int)> accepts_;
};
