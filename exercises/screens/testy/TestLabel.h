#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;
class TAALabel;

// A fixed-size, hidden label of the test screens that lets clicks through.
TAALabel* AddTestLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font, const QColor& colour);
