/*
 * Holds the reports window's state without any widgets. ShowReport gets a kind's base query from
 * ReportQuery, runs it on the shared ReportDatabase and builds the grid's columns from the names
 * of the answer's columns. A header click asks ReportSort for a re-sorted query while the base
 * query stays; the "Więcej" column drills from kind 1 to 2 and from 3 to 5, keyed by the row's
 * first cell, and Back goes the other way. Points map to cells through the column widths and
 * RowHeight, with row 0 the header, and first_ offsets the shown rows into the records.
 */
#include "ReportBrowser.h"

#include <algorithm>
#include <utility>

ReportBrowser::ReportBrowser(ReportDatabase& database)
    : database_(database)
{
}

QString ReportBrowser::CaptionOf(int kind)
{
    // Kinds outside 1..6 get an empty caption.
    switch (kind) {
    case 1: return QStringLiteral("Wyniki ogólne");
    case 2: return QStringLiteral("Wyniki dla lekcji");
    case 3: return QStringLiteral("Wyniki grup ćwiczeń");
    case 4: return QStringLiteral("Statystyki szczegółowe");
    case 5: return QStringLiteral("Wyniki dla grupy");
    case 6: return QStringLiteral("Wyniki testów");
    }
    return QString();
}

ReportGridColumn ReportBrowser::ColumnFor(const QString& name)
{
    using R = ReportColumnRole;
    // Exact names are tested before the substring tests, so a name such as "AVGPaczka_Postep"
    // still falls to the "Postep" case. The widths are start widths that SetUpColumns scales.
    if (name == QStringLiteral("Lekcja_Nazwa"))
        return {name, QStringLiteral("LEKCJA"), 150, R::Lesson};
    if (name == QStringLiteral("Lekcja_Nr"))
        return {name, QStringLiteral("NR"), 60, R::Number};
    if (name == QStringLiteral("Lekcja_Typ"))
        return {name, QStringLiteral("TYP"), 80, R::Other};
    if (name == QStringLiteral("Paczka_Nazwa"))
        return {name, QStringLiteral("ĆWICZENIE"), 150, R::Exercise};
    if (name == QStringLiteral("Paczka_Typ"))
        return {name, QStringLiteral("ZADANIE"), 90, R::Task};
    if (name.contains(QStringLiteral("Postep")))
        return {name, QStringLiteral("POSTĘP"), 120, R::Progress};
    if (name.contains(QStringLiteral("Data")))
        return {name, QStringLiteral("DATA"), 125, R::Date};
    return {name, QStringLiteral("???"), 50, R::Other};
}

void ReportBrowser::ShowReport(int kind, const QString& key)
{
    kind_ = kind;
    // The key is kept only for the drill-down kinds, so Refresh of another kind never carries a
    // stale key into its query.
    key_ = kind == 2 || kind == 5 ? key : QString();
    sort_.Clear();
    sortedColumn_ = -1;
    hovered_ = {};
    pressed_ = {};
    baseQuery_ = ReportQuery(kind, key_);
    Run(baseQuery_);
    // This must follow Run because the columns come from the new answer; a failed query leaves no
    // columns.
    SetUpColumns();
}

void ReportBrowser::Run(const QString& query)
{
    table_ = database_.Run(query);
    error_ = database_.Error();
    // Each new query or re-sort shows its answer from the first record.
    first_ = 0;
}

void ReportBrowser::SetUpColumns()
{
    columns_.clear();
    // The grid holds at most eleven columns of the query.
    for (const QString& name : table_.Columns.mid(0, 11))
        columns_.push_back(ColumnFor(name));
    // The button column goes after the query's columns and only when at least one exists.
    if (HasMoreColumn() && !columns_.empty())
        columns_.push_back({QString(), QString(), 120, ReportColumnRole::More});
    int sum = 0;
    for (const ReportGridColumn& column : columns_)
        sum += column.Width;
    // Widths are scaled to the grid's width less 5. For example, columns of 150 and 120 (sum 270)
    // become 709*150/270 = 393 and 709*120/270 = 315; integer division may leave a few pixels
    // spare.
    if (sum > 0) {
        for (ReportGridColumn& column : columns_)
            column.Width = (GridRect.width() - 5) * column.Width / sum;
    }
}

void ReportBrowser::ClickHeader(int column)
{
    // The button column has no query column to sort by.
    if (column < 0 || column >= static_cast<int>(columns_.size()) || columns_[column].Role == ReportColumnRole::More)
        return;
    sortedColumn_ = column;
    const QString query = sort_.Click(baseQuery_, columns_[column].Name);
    // Once ReportSort's cycle is back to no order, no header is marked.
    if (sort_.Direction().isEmpty())
        sortedColumn_ = -1;
    Run(query);
}

bool ReportBrowser::DrillDown(int row)
{
    if (!HasMoreColumn() || row < 1 || row > ShownRows())
        return false;
    // The first column of the shown row is the key: a lesson number for kind 2, a group name for
    // kind 5.
    const QString key = CellText(row, 0);
    ShowReport(kind_ == 1 ? 2 : 5, key);
    return true;
}

void ReportBrowser::Back()
{
    if (kind_ == 2)
        ShowReport(1);
    else if (kind_ == 5)
        ShowReport(3);
}

QString ReportBrowser::HoverText() const
{
    // The short-circuit keeps the header and no-cell cases from indexing columns_.
    if (hovered_.Row < 1 || columns_[hovered_.Column].Role != ReportColumnRole::Task)
        return QString();
    return CellText(hovered_.Row, hovered_.Column);
}

void ReportBrowser::PressAt(QPoint point)
{
    pressed_ = CellAt(point);
}

bool ReportBrowser::ReleaseAt(QPoint point)
{
    // The press is cleared whatever follows, so a later release cannot reuse it.
    const ReportGridCell pressed = std::exchange(pressed_, {});
    const ReportGridCell released = CellAt(point);
    // Press and release must hit the same cell.
    if (released.IsNone() || !(released == pressed))
        return false;
    if (released.Row == 0) {
        ClickHeader(released.Column);
        return true;
    }
    if (HasMoreColumn() && columns_[released.Column].Role == ReportColumnRole::More)
        return DrillDown(released.Row);
    return false;
}

bool ReportBrowser::DoubleClickAt(QPoint point)
{
    const ReportGridCell cell = CellAt(point);
    // A double click anywhere on a record row drills down, not only on its button.
    return cell.Row >= 1 && DrillDown(cell.Row);
}

bool ReportBrowser::HasTestResults()
{
    return !database_.Run(ReportQuery(6)).Rows.empty();
}

int ReportBrowser::ShownRows() const
{
    return std::min(RecordCount(), RoomRows);
}

void ReportBrowser::ScrollTo(int position)
{
    // With 30 records and 21 shown rows, the last page starts at 9; position 12 gives first_ 9,
    // and position 5 gives 4 (records 5 on).
    const int lastPage = std::max(0, RecordCount() - ShownRows());
    first_ = std::clamp(position - 1, 0, lastPage);
}

QString ReportBrowser::CellText(int row, int column) const
{
    // Row 1 with first_ 4 shows record index 4.
    const int record = first_ + row - 1;
    if (row < 1 || record >= RecordCount())
        return QString();
    // value() gives an empty string for a column the row lacks.
    return table_.Rows[record].value(column);
}

QRect ReportBrowser::CellRect(int row, int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += columns_[c].Width;
    return QRect(left, row * RowHeight, columns_[column].Width, RowHeight);
}

ReportGridCell ReportBrowser::CellAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0)
        return {};
    const int row = point.y() / RowHeight;
    // Row ShownRows() itself is the last shown record; rows below it are outside the grid.
    if (row > ShownRows())
        return {};
    int left = 0;
    // The first column whose right edge lies past x holds the point; past the last column there is
    // no cell.
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        left += columns_[c].Width;
        if (point.x() < left)
            return {row, c};
    }
    return {};
}

bool ReportPercent(const QString& text, double* value)
{
    QString number = text.trimmed();
    // A decimal comma is read as a point, so "66,7" reads as 66.7.
    number.replace(u',', u'.');
    bool ok = false;
    *value = number.toDouble(&ok);
    return ok && !number.isEmpty();
}

QString ReportPercentText(double value)
{
    // The width 4 pads short numbers ("5.0" becomes " 5.0"), and trimmed() removes that, giving
    // "5,0 %".
    return QString::asprintf("%4.1f", value).trimmed().replace(u'.', u',') + QStringLiteral(" %");
}

QString ReportShownDate(const QString& stored)
{
    // A text without "-" is a single field and comes back unchanged.
    QStringList fields = stored.split(u'-');
    std::reverse(fields.begin(), fields.end());
    return fields.join(u'.');
}
