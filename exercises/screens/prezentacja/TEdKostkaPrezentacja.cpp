/*
 * A cube of the presentation screen, painted by `PaintCube` from the screen's pictures; it reports
 * left clicks, pointer entry and pointer exit through its signals. It keeps a reference to those
 * pictures, so they must outlive it.
 */
#include "TEdKostkaPrezentacja.h"

#include <QMouseEvent>
#include <QPainter>

TEdKostkaPrezentacja::TEdKostkaPrezentacja(const PresentationPictures& pictures, QWidget* parent)
    : QWidget(parent)
    , pictures_(pictures)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Sets a starting kind, so the widget has that kind's size before any caption is set.
    setTypKostki(ktZnakZapytania);
}

void TEdKostkaPrezentacja::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void TEdKostkaPrezentacja::setTypKostki(TKostkaTyp kind)
{
    kind_ = kind;
    // The kind sets the size; callers that need another width resize after this call.
    resize(CubeSize(kind));
    update();
}

void TEdKostkaPrezentacja::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintCube(p, size(), kind_, caption_, font(), pictures_);
}

void TEdKostkaPrezentacja::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(this);
}

void TEdKostkaPrezentacja::enterEvent(QEnterEvent*)
{
    emit entered(this);
}

void TEdKostkaPrezentacja::leaveEvent(QEvent*)
{
    emit left(this);
}
