#pragma once

#include "ProgressReports.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// What a column of the grid shows, known by its name.
enum class ReportColumnRole { Other, Number, Lesson, Exercise, Task, Progress, Date, More };

struct ReportGridColumn {
    QString Name; // the query's column ("" for the "Więcej" buttons)
    QString Header;
    int Width = 0;
    ReportColumnRole Role = ReportColumnRole::Other;
};

// A cell of the grid: row 0 is the header, rows 1.. the shown records.
struct ReportGridCell {
    int Row = -1;
    int Column = -1;
    bool IsNone() const { return Row < 0 || Column < 0; }
    bool operator==(const ReportGridCell&) const = default;
};

// The reports window without its widgets: the shown report kind, its query
// and answer, the sort, the drill-down, the first shown record, the grid's
// columns and cells, and what a click, a double click or the scroll bar does.
class ReportBrowser {
public:
    static constexpr int RowHeight = 26;
    // Room of the grid for this many records below the header.
    static constexpr int RoomRows = 21;
    static constexpr QRect GridRect{239, 142, 714, (RoomRows + 1) * RowHeight};

    explicit ReportBrowser(ReportDatabase& database);

    static QString CaptionOf(int kind);
    // The header and start width of a column of the query.
    static ReportGridColumn ColumnFor(const QString& name);

    int Kind() const { return kind_; }
    QString Caption() const { return CaptionOf(kind_); }
    bool BackVisible() const { return kind_ == 2 || kind_ == 5; }

    // Runs and shows report kind 1..6 (kinds 2 and 5 with the drill-down key):
    // the sort, the hovered and pressed cells and the scroll are cleared.
    void ShowReport(int kind, const QString& key = QString());
    // Shows the current kind again (the window's activation).
    void Refresh() { ShowReport(kind_, key_); }
    // A click on header cell `column`: descending, ascending, unsorted.
    void ClickHeader(int column);
    // Shows kind 2 from a row of kind 1, kind 5 from a row of kind 3; false
    // for other kinds and rows that show no record.
    bool DrillDown(int row);
    // "Wróć": from kind 2 to 1, from 5 to 3.
    void Back();

    // The mouse, in the grid's coordinates. A press keeps the cell; a release
    // on the pressed "Więcej" cell drills down. True when the report changed.
    void HoverAt(QPoint point) { hovered_ = CellAt(point); }
    void Leave() { hovered_ = {}; }
    // The hover text of the hovered cell: the group's name over its kind
    // picture (the "ZADANIE" column shows no text), empty elsewhere.
    QString HoverText() const;
    void PressAt(QPoint point);
    bool ReleaseAt(QPoint point);
    bool DoubleClickAt(QPoint point);

    // Whether any test results are stored (the "Wyniki testów" button).
    bool HasTestResults();

    int RecordCount() const { return static_cast<int>(table_.Rows.size()); }
    int ShownRows() const;
    bool ScrollBarVisible() const { return RecordCount() > RoomRows; }
    // The scroll bar's maximum: records - shown rows + 2.
    int ScrollMaximum() const { return RecordCount() - ShownRows() + 2; }
    // Position p shows records from number p on (the first for p <= 1), never
    // past the last full page.
    void ScrollTo(int position);
    int FirstShown() const { return first_; }

    const std::vector<ReportGridColumn>& Columns() const { return columns_; }
    // The text of a cell of a shown row (1..), as the query gave it.
    QString CellText(int row, int column) const;
    int SortedColumn() const { return sortedColumn_; }
    const QString& SortDirection() const { return sort_.Direction(); }
    ReportGridCell Hovered() const { return hovered_; }
    ReportGridCell Pressed() const { return pressed_; }
    // The query's error of the last run; the grid is then empty.
    const QString& Error() const { return error_; }

    // Cells in the grid's coordinates.
    QRect CellRect(int row, int column) const;
    ReportGridCell CellAt(QPoint point) const;
    bool HasMoreColumn() const { return kind_ == 1 || kind_ == 3; }

private:
    void Run(const QString& query);
    void SetUpColumns();

    ReportDatabase& database_;
    int kind_ = 1;
    QString key_;
    QString baseQuery_;
    ReportSort sort_;
    int sortedColumn_ = -1;
    ReportTable table_;
    QString error_;
    std::vector<ReportGridColumn> columns_;
    int first_ = 0;
    ReportGridCell hovered_;
    ReportGridCell pressed_;
};

// A number of the reports as the grid shows it: "%4.1f" with a decimal
// comma and " %" (66.666... gives "66,7 %"); the number is read with a
// decimal point or comma. False when the text is no number.
bool ReportPercent(const QString& text, double* value);
QString ReportPercentText(double value);
// "yyyy-mm-dd" as "dd.mm.yyyy".
QString ReportShownDate(const QString& stored);
