/*
 * Loads the grid's skin pictures from the resource library once, and paints a ReportBrowser's
 * current grid from them. PaintReportGrid draws each row's background, using the hover picture for
 * the hovered record row. It then hands every cell to DrawHeaderCell for row 0 or to DrawDataCell,
 * which picks the look from the column's role. Pictures the library lacks are null images and are
 * skipped where drawn. The painter's state is saved around the whole paint, so the caller's pen
 * and font are left as they were.
 */
#include "ReportGridPainter.h"

#include "ProgressBar.h"
#include "ReportBrowser.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor kGridColour = QColor::fromRgb(0xF7, 0xF7, 0xF7);
const QColor kNavyText = QColor::fromRgb(0x00, 0x29, 0x6E);

QImage PictureOf(const ResourceLibrary& library, const QString& name)
{
    // A null image when the library is not loaded or lacks the name; every caller tests isNull, or
    // leaves drawing to ThreePartPicture.
    return library.isLoaded() && library.hasPicture(name) ? library.picture(name) : QImage();
}

ThreePartPicture ThreePartsOf(const ResourceLibrary& library, const QString& pattern)
{
    // The pattern's "%1" becomes 1, 2 and 3, so "naglUp%1" names naglUp1, naglUp2 and naglUp3.
    return {PictureOf(library, pattern.arg(1)), PictureOf(library, pattern.arg(2)), PictureOf(library, pattern.arg(3))};
}

void DrawHeaderCell(QPainter& painter, const ReportBrowser& browser, const ReportGridPictures& pictures, int column,
                    const QRect& cell)
{
    // The sorted column uses the pressed-looking header, and only it gets an arrow.
    const bool sorted = browser.SortedColumn() == column;
    (sorted ? pictures.HeaderDown : pictures.HeaderUp).Draw(painter, cell);
    if (sorted) {
        // Any direction other than "ASC" shows the descending arrow.
        const QImage& arrow =
            browser.SortDirection() == QStringLiteral("ASC") ? pictures.SortAscending : pictures.SortDescending;
        if (!arrow.isNull())
            painter.drawImage(cell.right() - 8 - arrow.width(), cell.top() + (cell.height() - arrow.height()) / 2, arrow);
    }
    painter.setPen(Qt::white);
    painter.drawText(QRect(cell.left() + 10, cell.top() + 4, cell.width() - 15, cell.height() - 4),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, browser.Columns()[column].Header);
}

void DrawMoreButton(QPainter& painter, const ReportBrowser& browser, const ReportGridPictures& pictures,
                    const ReportGridCell& cell, const QRect& rect)
{
    // Pressed wins over hover, and both compare the whole cell, so only that exact button changes
    // look.
    const ThreePartPicture& look = browser.Pressed() == cell   ? pictures.MorePressed
                                   : browser.Hovered() == cell ? pictures.MoreHover
                                                               : pictures.More;
    const QRect button = rect.adjusted(10, 2, -10, -2);
    look.Draw(painter, button);
    // Saved and restored so the bold 8-point font does not carry into the row's later cells, which
    // use the row font set by PaintReportGrid.
    painter.save();
    painter.setFont(SkinFont(QStringLiteral("Tahoma"), 8, true));
    painter.setPen(Qt::white);
    painter.drawText(button, Qt::AlignCenter, QStringLiteral("Więcej"));
    painter.restore();
}

void DrawDataCell(QPainter& painter, const ReportBrowser& browser, const ReportGridPictures& pictures,
                  const ReportGridCell& cell, const QRect& rect)
{
    const ReportGridColumn& column = browser.Columns()[cell.Column];
    const QString text = browser.CellText(cell.Row, cell.Column);
    const QRect textBox(rect.left() + 10, rect.top() + 4, rect.width() - 15, rect.height() - 4);
    // The metrics belong to the row font that PaintReportGrid set before this call.
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    switch (column.Role) {
    case ReportColumnRole::More:
        DrawMoreButton(painter, browser, pictures, cell, rect);
        return;
    case ReportColumnRole::Progress: {
        double percent = 0;
        // A progress cell whose text is not a number stays blank.
        if (!ReportPercent(text, &percent))
            return;
        // The bar starts 5 px in and 1 px above the cell; the percent is redrawn right-aligned
        // with a 3 px margin, in the grid's own format.
        DrawProgressBar(painter, rect.left() + 5, rect.top() - 1, percent);
        painter.drawText(QRect(rect.left(), rect.top() + 4, rect.width() - 3, rect.height() - 4),
                         Qt::AlignRight | Qt::AlignTop, ReportPercentText(percent));
        return;
    }
    case ReportColumnRole::Task: {
        // The cell text is a kind name. An unknown name gives kind 0, so "Typ_100"; a missing icon
        // draws nothing. The column never shows text.
        const QImage icon = pictures.KindIcons.value(QStringLiteral("Typ_%1").arg(100 + ReportKindNumber(text)));
        if (!icon.isNull())
            painter.drawImage(rect.left() + (rect.width() - icon.width()) / 2, rect.top() + 1, icon);
        return;
    }
    case ReportColumnRole::Number:
        painter.setPen(kNavyText);
        painter.drawText(rect, Qt::AlignCenter, text);
        return;
    case ReportColumnRole::Lesson:
        // Lessons only change colour, then fall through to the elided drawing below.
        painter.setPen(kNavyText);
        break;
    case ReportColumnRole::Date:
        // Dates are converted for display and drawn without eliding.
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, ReportShownDate(text));
        return;
    default:
        break;
    }
    // Text too wide for the box is cut with an ellipsis on the right, on one line.
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, textBox.width()));
}

} // namespace

ReportGridPictures ReportGridPictures::From(const ResourceLibrary& library)
{
    ReportGridPictures pictures;
    pictures.HeaderUp = ThreePartsOf(library, QStringLiteral("naglUp%1"));
    pictures.HeaderDown = ThreePartsOf(library, QStringLiteral("naglDown%1"));
    pictures.SortAscending = PictureOf(library, QStringLiteral("IMG_SortAsc"));
    pictures.SortDescending = PictureOf(library, QStringLiteral("IMG_SortDesc"));
    pictures.Row = PictureOf(library, QStringLiteral("Wiersz_L1_UP"));
    pictures.RowHover = PictureOf(library, QStringLiteral("Wiersz_L1_Hover"));
    pictures.More = ThreePartsOf(library, QStringLiteral("WIECEJ0%1_N"));
    pictures.MoreHover = ThreePartsOf(library, QStringLiteral("WIECEJ0%1_H"));
    pictures.MorePressed = ThreePartsOf(library, QStringLiteral("WIECEJ0%1_P"));
    // Only the icons the library has go into the hash, so a lookup of another kind gives a null
    // image.
    for (int kind = 100; kind <= 116; ++kind) {
        const QString name = QStringLiteral("Typ_%1").arg(kind);
        const QImage icon = PictureOf(library, name);
        if (!icon.isNull())
            pictures.KindIcons.insert(name, icon);
    }
    return pictures;
}

void PaintReportGrid(QPainter& painter, const ReportBrowser& browser, const ReportGridPictures& pictures)
{
    const int columns = static_cast<int>(browser.Columns().size());
    // One more row than the shown records, for the header.
    const int rows = browser.ShownRows() + 1;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the header and the shown rows are filled, so the area below a short report is left as
    // the parent paints it.
    painter.fillRect(QRect(0, 0, ReportBrowser::GridRect.width(), rows * ReportBrowser::RowHeight), kGridColour);
    QFont font = SkinFont(QStringLiteral("Tahoma"), 10);
    for (int row = 0; row < rows; ++row) {
        // The row picture spans the grid's width less 5, the same base that SetUpColumns scales
        // the columns to.
        const QRect line(0, row * ReportBrowser::RowHeight, ReportBrowser::GridRect.width() - 5, ReportBrowser::RowHeight);
        const QImage& background = row > 0 && browser.Hovered().Row == row ? pictures.RowHover : pictures.Row;
        if (!background.isNull())
            painter.drawImage(line, background);
        // Only the header row is bold; the font is set per row before its cells.
        font.setBold(row == 0);
        painter.setFont(font);
        for (int column = 0; column < columns; ++column) {
            const QRect cell = browser.CellRect(row, column);
            if (row == 0)
                DrawHeaderCell(painter, browser, pictures, column, cell);
            else
                DrawDataCell(painter, browser, pictures, {row, column}, cell);
        }
    }
    painter.restore();
}
