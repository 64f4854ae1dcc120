#pragma once

#include <QString>

class QPrinter;

// What the printed sheets of the exercise screens share.

// The sheet's title: the name of the package the navigation shows, or of its
// current element when no package is open; `documentTitle` without a navigation.
QString PrintedSheetTitle(const QString& documentTitle);

// The footer of every sheet: "Kurs językowy – " and today's date.
QString PrintedSheetFooter();

// Prints the HTML sheet as `docName` with 20 mm margins, at most 40 pages.
void PrintSheet(QPrinter& printer, const QString& html, const QString& docName);
