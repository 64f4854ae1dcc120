#pragma once

#include "users/postepy/ProgressBar.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;

// One line of a test's statistics panel.
struct StatisticsRow {
    QString Label;
    int Percent = 0;
    int BlankLinesBefore = 0;
};

// round(correct / total x 100), halves to the even neighbour; 0 without questions.
int SharePercent(int correct, int total);

// The label at (x, y), the bar at (x + 110, y) and "N%" ending at x + 210.
void DrawStatisticsRow(QPainter& painter, int x, int y, int percent, const QString& label);
// The statistics panel of the tests: the grey icon, "STATYSTYKA" and the rows.
void PaintStatistics(QPainter& painter, const QImage& icon, const std::vector<StatisticsRow>& rows);
