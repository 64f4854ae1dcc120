/*
 * A hidden child panel at a fixed place. On each paint it asks the callback for rows, so it shows
 * the test's state at that moment.
 */
#include "TStatisticsPanel.h"

#include "exercises/screens/shared/ScreenPicture.h"

#include <QPainter>

TStatisticsPanel::TStatisticsPanel(QWidget* screen, std::function<std::vector<StatisticsRow>()> rows)
    : QWidget(screen)
    , rows_(std::move(rows))
    , icon_(ScreenPicture(QStringLiteral("STAT_ICO_GRAY"), QSize(64, 64)))
{
    setObjectName(QStringLiteral("Statystyka"));
    setGeometry(242, 166, 383, 467);
    hide();
}

void TStatisticsPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintStatistics(p, icon_, rows_());
}
