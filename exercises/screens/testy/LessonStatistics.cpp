/*
 * Turns correct counts into percentages and draws the tests' statistics panel. PaintStatistics
 * places a title and one DrawStatisticsRow per row to the right of the icon.
 */
#include "LessonStatistics.h"

#include "controls/SkinFonts.h"
#include "exercises/ScreenRules.h"

#include <QFontMetrics>
#include <QPainter>

int SharePercent(int correct, int total)
{
    return ExerciseScore(correct, total - correct);
}

void DrawStatisticsRow(QPainter& painter, int x, int y, int percent, const QString& label)
{
    const QFontMetrics metrics(painter.font());
    painter.drawText(x, y + metrics.ascent(), label);
    DrawProgressBar(painter, x + 110, y, percent);
    const QString value = QStringLiteral("%1%").arg(percent);
    // Subtracting the value's width right-aligns it, so it ends at x + 210 whatever its number of
    // digits.
    painter.drawText(x + 210 - metrics.horizontalAdvance(value), y + metrics.ascent(), value);
}

void PaintStatistics(QPainter& painter, const QImage& icon, const std::vector<StatisticsRow>& rows)
{
    painter.drawImage(0, 0, icon);
    const int x = icon.width() + 20;
    // With a 64x64 icon, the text column starts at x 84 and the title's top at y 44.
    int y = icon.height() - 20;
    const QFont title = SkinFont(QStringLiteral("Georgia"), 14);
    painter.setFont(title);
    painter.setPen(QColor::fromRgb(0xE3, 0x39, 0x6B));
    const QFontMetrics titleMetrics(title);
    painter.drawText(x, y + titleMetrics.ascent(), QStringLiteral("STATYSTYKA"));
    y += 2 * titleMetrics.height();
    const QFont rowFont = SkinFont(QStringLiteral("Tahoma"), 11);
    painter.setFont(rowFont);
    painter.setPen(QColor::fromRgb(0x35, 0x35, 0x35));
    // Rows are one and a half line heights apart, and the integer division drops any half pixel.
    const int h = 3 * QFontMetrics(rowFont).height() / 2;
    for (const StatisticsRow& row : rows) {
        y += row.BlankLinesBefore * h;
        DrawStatisticsRow(painter, x, y, row.Percent, row.Label);
        y += h;
    }
}
