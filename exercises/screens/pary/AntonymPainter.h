#pragma once

#include "AntonymExercise.h"
#include "AntonymLayout.h"

#include "exercises/screens/shared/ThreePartPicture.h"

#include <QFont>
#include <QImage>

class QPainter;
class TPozycjeSlowek;

struct AntonymLook {
    QFont RowFont; // Tahoma 11
    ThreePartPicture Slot;
    QImage Right, Wrong, Info;
};

// Paints the rows of the opposites screen in area coordinates: the slot
// frames of empty and wrongly answered rows, the marks after the check, the
// dash and the row words, which are registered in `words` when given.
void PaintAntonymRows(QPainter& painter, const AntonymLayout& layout, const AntonymExercise& exercise,
                      const AntonymLook& look, TPozycjeSlowek* words = nullptr);

// Paints a card: the tile picture with its word centred.
void PaintAntonymCard(QPainter& painter, const QRect& rect, const QString& word, const ThreePartPicture& tile,
                      const QFont& font);
