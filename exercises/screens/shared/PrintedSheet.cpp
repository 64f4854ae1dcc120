/*
 * Builds what printed exercise sheets share: a title taken from the navigation's package or
 * current element, a footer with today's date, and the printing of an HTML sheet through a
 * QTextDocument. Callers put the title and footer into their HTML first, then hand it to
 * PrintSheet, which sets up the printer and prints.
 */
#include "PrintedSheet.h"

#include "course/FieldOf.h"
#include "course/TElement.h"
#include "course/navigation/TfrmNawigacja.h"

#include <QDate>
#include <QPrinter>
#include <QTextDocument>

QString PrintedSheetTitle(const QString& documentTitle)
{
    if (TfrmNawigacja* navigation = TfrmNawigacja::Instance()) {
        const TNawigacjaDrzewa& state = navigation->State();
        // An open package takes precedence over the current element; with neither, or with no
        // navigation instance, the document's own title is returned.
        const TElement* shown = state.Package != nullptr ? state.Package : state.Current;
        if (shown != nullptr)
            return FieldOf(3, shown->Name, u'=');
    }
    return documentTitle;
}

QString PrintedSheetFooter()
{
    return QStringLiteral("Kurs językowy – %1").arg(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
}

void PrintSheet(QPrinter& printer, const QString& html, const QString& docName)
{
    QTextDocument sheet;
    sheet.setHtml(html);
    printer.setDocName(docName);
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    // Pages 1 to 40 only, so a long list prints at most 40 pages.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 40);
    sheet.print(&printer);
}
