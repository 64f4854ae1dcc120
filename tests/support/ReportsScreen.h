#pragma once

// Reading the progress reports window from a screenshot of the running
// program: where its buttons are and which grid rows show a record.
#include "users/postepy/ReportBrowser.h"

#include <QColor>
#include <QImage>
#include <QPoint>

namespace ReportsScreen {

constexpr QPoint MenuProgressButton{713, 294}; // main menu "Postępy w nauce"
constexpr QPoint ContentsMenuButton{474, 24};  // the contents window's "Menu"
constexpr QPoint BackButton{620, 24};          // "Wróć"
constexpr QPoint MenuButton{474, 24};          // the reports' "Menu"

// The side panel's button of report kind 1, 3, 4 or 6.
inline QPoint ReportButton(int kind)
{
    const int index = kind == 1 ? 0 : kind == 3 ? 1 : kind == 4 ? 2 : 3;
    return {116, 213 + 56 * index};
}

// The middle of grid cell (row, x offset) on the screen.
inline QPoint Cell(int row, int x)
{
    const QRect grid = ReportBrowser::GridRect;
    return {grid.left() + x, grid.top() + row * ReportBrowser::RowHeight + ReportBrowser::RowHeight / 2};
}

inline bool BarTrack(const QColor& c)
{
    return c == QColor::fromRgb(0xD9, 0xD9, 0xD9);
}

inline bool BarFill(const QColor& c)
{
    return c == QColor::fromRgb(0x0F, 0xAE, 0x20);
}

// The green pixels of the progress bars on grid row `row` (every report has a
// "POSTĘP" column; a bar lies on the row's twelfth pixel line).
inline int BarPixels(const QImage& screen, int row)
{
    const QRect grid = ReportBrowser::GridRect;
    const int y = grid.top() + row * ReportBrowser::RowHeight + 11;
    int green = 0;
    for (int x = grid.left(); x < grid.right(); ++x)
        green += BarFill(screen.pixelColor(x, y)) ? 1 : 0;
    return green;
}

// How many grid rows below the header show a record (a bar, full or empty).
inline int RowsShown(const QImage& screen)
{
    const QRect grid = ReportBrowser::GridRect;
    int rows = 0;
    for (int row = 1; row <= ReportBrowser::RoomRows; ++row) {
        const int y = grid.top() + row * ReportBrowser::RowHeight + 11;
        bool bar = false;
        for (int x = grid.left(); x < grid.right() && !bar; ++x)
            bar = BarTrack(screen.pixelColor(x, y)) || BarFill(screen.pixelColor(x, y));
        if (!bar)
            break;
        ++rows;
    }
    return rows;
}

} // namespace ReportsScreen
