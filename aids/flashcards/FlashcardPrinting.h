#pragma once

#include "FlashcardPainter.h"

#include <QString>

#include <functional>
#include <vector>

// What the print settings give: the pages and the paper feeder.
struct FlashcardPrintRange {
    int From = 1;
    int To = 1;
    // "Ręczny podajnik ": the learner turns the sheets over between the sides.
    bool ManualFeeder = true;
};

// Prints the pages on the printer `printerName` (the default printer when
// empty), one print job per page: first the Polish side of every page, then,
// after `turnOver` when the feeder is manual, the foreign side. Each page is
// stretched over the printer's printable area. False when a job could not start.
bool PrintFlashcards(const QString& printerName, const FlashcardSheet& sheet, const std::vector<_fiszka>& polish,
                     const std::vector<_fiszka>& foreign, const FlashcardLook& look, const FlashcardPrintRange& range,
                     const std::function<void()>& turnOver);
