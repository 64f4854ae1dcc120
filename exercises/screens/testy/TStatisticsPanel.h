#pragma once

#include "LessonStatistics.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

// "Statystyka": the panel both tests show after their last question, with
// the shares per lesson (and per stage) that `rows` gives when it paints.
class TStatisticsPanel : public QWidget {
public:
    TStatisticsPanel(QWidget* screen, std::function<std::vector<StatisticsRow>()> rows);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<std::vector<StatisticsRow>()> rows_;
    QImage icon_;
};
