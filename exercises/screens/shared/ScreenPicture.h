#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A picture of the resource library, or, where the library lacks it, a plain
// stand-in of the designed size, so that marks and slots keep their place.
QImage ScreenPicture(const QString& name, const QSize& designedSize);
