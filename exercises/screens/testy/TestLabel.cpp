/*
 * Creates a label owned by the parent, hidden and with an empty caption. It is fixed to the given
 * rectangle and lets mouse events through to the widgets beneath it.
 */
#include "TestLabel.h"

#include "controls/TAALabel.h"

TAALabel* AddTestLabel(QWidget* parent, const QString& name, const QRect& place, const QFont& font, const QColor& colour)
{
    auto* label = new TAALabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setFontColor(colour);
    label->setGeometry(place);
    label->setAutoSize(false);
    label->setCaption(QString());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}
