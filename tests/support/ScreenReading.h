#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Reading a screenshot as a learner reads the screen: where tiles and text
// lines lie, and which of a few known words a box shows. Screens deal their
// tiles and answers in a new random order every run, so a test of the built
// program has to look before it drags or clicks.

struct Stretch {
    int First = 0, Last = 0; // inclusive
    int Middle() const { return (First + Last) / 2; }
};

// Stretches of row `y` between `x0` and `x1` whose pixels all match `isPart`,
// at least `minLength` long.
std::vector<Stretch> StretchesAlongRow(const QImage& shot, int y, int x0, int x1, int minLength,
                              bool (*isPart)(const QColor&));

// The text lines of a band of columns: stretches of rows between `y0` and `y1`
// in which some pixel of columns `x0`..`x1` is dark ink.
std::vector<Stretch> TextLinesIn(const QImage& shot, int x0, int x1, int y0, int y1);

// Which of `candidates`, drawn in `font`, the box shows: the word whose
// shape of ink is nearest to the ink in the box (ink being what stands out
// from the box's most common colour, dark or light).
QString ReadWord(const QImage& shot, const QRect& box, const QStringList& candidates, const QFont& font);
