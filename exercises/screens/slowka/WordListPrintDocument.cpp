/*
 * Builds the print page as one HTML string: a heading with the escaped package title, a table with
 * one row per entry in the given order, and the escaped footer aligned right.
 */
#include "WordListPrintDocument.h"

#include "exercises/ScreenRules.h"

using vocabulary::TSlowka;

QString WordListPrintDocument::Html(const std::vector<TSlowka>& entries) const
{
    QString html = QStringLiteral(
        "<HTML><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=\"ISO-8859-2\">"
        "<STYLE type=\"text/css\">H2 {font-size: 20pt;}.kwestia{font-family: Times New Roman;font-size: 14pt;}"
        "</STYLE></head>");
    html += QStringLiteral("<H2>") + EscapeForPage(PackageTitle) + QStringLiteral("</h2><hr />");
    html += QStringLiteral("<P><TABLE>");
    // An empty list still yields the heading, an empty table and the footer.
    for (const TSlowka& entry : entries)
        html += QStringLiteral("<TR><TD><B>") + EscapeForPage(entry.word) + QStringLiteral("</B></TD><TD> ")
              + entry.translation + QStringLiteral("</TD></TR>");
    html += QStringLiteral("</TABLE></P>");
    html += QStringLiteral("<P ALIGN=\"right\">") + Footer.toHtmlEscaped() + QStringLiteral("</P>");
    html += QStringLiteral("</HTML>");
    return html;
}
