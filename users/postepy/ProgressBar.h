#pragma once

class QPainter;

// The small progress bar of the reports and of the tests' statistics: a bar
// 52 x 6 with its top at y + 9, the empty track with its left
// round(percent / 2) pixels filled (halves to even; 100 % fills 50 pixels).
void DrawProgressBar(QPainter& painter, int x, int y, double percent);
