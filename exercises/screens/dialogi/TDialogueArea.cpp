/*
 * Paints one stored picture at its top-left corner and passes mouse presses, moves and releases to
 * callbacks the owning screen sets; an event with no callback set is dropped.
 */
#include "TDialogueArea.h"

#include <QMouseEvent>
#include <QPainter>

TDialogueArea::TDialogueArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Obszar"));
    // Move events arrive even when no button is held.
    setMouseTracking(true);
}

void TDialogueArea::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TDialogueArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void TDialogueArea::mousePressEvent(QMouseEvent* event)
{
    if (OnPress)
        OnPress(event);
}

void TDialogueArea::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMove)
        OnMove(event);
}

void TDialogueArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnRelease)
        OnRelease(event);
}
