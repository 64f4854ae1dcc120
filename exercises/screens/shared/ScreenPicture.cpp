/*
 * Returns the skin picture of that name; when the skin has none, returns a transparent image of
 * the designed size with a one-pixel outline, so layouts keep their geometry.
 */
#include "ScreenPicture.h"

#include "app/Skin.h"

#include <QPainter>

QImage ScreenPicture(const QString& name, const QSize& designedSize)
{
    QImage picture = SkinPicture(name);
    if (!picture.isNull())
        return picture;
    picture = QImage(designedSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(0x06, 0x36, 0x63));
    // drawRect with a one-pixel pen reaches one pixel past the rect's width, so shrinking by one
    // keeps the right and bottom edges inside the image.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}
