/*
 * Prints flashcards by replaying the page painter onto printers. PrintSide runs one
 * high-resolution print job per page, scaling the page's screen-pixel drawing over the printable
 * area. PrintFlashcards prints the Polish side of every page in range first, then the foreign
 * side, with the turn-over callback between the two sides.
 */
#include "FlashcardPrinting.h"

#include <QPainter>
#include <QPrinter>

namespace {

bool PrintSide(const QString& printerName, const FlashcardSheet& sheet, const std::vector<_fiszka>& cards,
               FlashcardSheet::Side side, const FlashcardLook& look, const FlashcardPrintRange& range)
{
    for (int page = range.From; page <= range.To; ++page) {
        // A fresh QPrinter per page makes every page its own job, named by side and page number.
        QPrinter printer(QPrinter::HighResolution);
        if (!printerName.isEmpty())
            printer.setPrinterName(printerName);
        printer.setDocName(QStringLiteral("Fiszki %1 %2").arg(side == FlashcardSheet::Polish ? QStringLiteral("PL")
                                                                                             : QStringLiteral("obce"))
                               .arg(page));
        printer.setFullPage(false);
        QPainter painter;
        // A job that cannot start ends the whole print; pages already sent stay printed.
        if (!painter.begin(&printer))
            return false;
        const QRectF area = printer.pageRect(QPrinter::DevicePixel);
        // The +1 matches the painter's extra row and column for the border; for example, a
        // 4760-pixel-wide area over a 794-wide page scales by 4760/795, about 5.99.
        painter.scale(area.width() / (sheet.Page().width() + 1), area.height() / (sheet.Page().height() + 1));
        PaintFlashcardPage(painter, sheet, cards, page, side, look);
        painter.end();
    }
    return true;
}

} // namespace

// The foreign side is attempted only when every Polish page started; turnOver runs only for a
// manual feeder and when it is set.
bool PrintFlashcards(const QString& printerName, const FlashcardSheet& sheet, const std::vector<_fiszka>& polish,
                     const std::vector<_fiszka>& foreign, const FlashcardLook& look, const FlashcardPrintRange& range,
                     const std::function<void()>& turnOver)
{
    if (!PrintSide(printerName, sheet, polish, FlashcardSheet::Polish, look, range))
        return false;
    if (range.ManualFeeder && turnOver)
        turnOver();
    return PrintSide(printerName, sheet, foreign, FlashcardSheet::Foreign, look, range);
}
