#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <vector>

struct TElement;

// One column of a report table: a level ("Lekcja", "Paczka", "Cwiczenie")
// and a field ("Nr", "Nazwa", "Typ", "Poziom", "Postep", "Data").
struct ReportColumn {
    QString Level;
    QString Field;

    QString Name() const { return Level + u'_' + Field; }
    QString SqlType() const;
};

using ReportDefinition = std::vector<ReportColumn>;

// The six table layouts of "Config/stat.xml"; throws ContentError when the
// file cannot be read, lacks one of the six or has a column that is not a
// level and a field joined by "." with a known level. A column of an unknown
// field is kept: its table gets it without a type and its cells stay empty
// after a message (ReportDatabase::TakeProblems).
std::vector<ReportDefinition> ReadReportDefinitions(const QString& path);

// A row of every report: a lesson and one of its children (empty for a
// lesson without children).
struct ReportPath {
    std::array<const TElement*, 2> Elements{};
};

// The rows of the reports from the course tree: lessons with results and
// their children with results, passing through elements of kinds 6 and 10.
std::vector<ReportPath> CollectReportRows(const TElement& root);

// The value of a column for a row: a null variant when the element is missing,
// the field is unknown or the level does not support it (then `problem` gets
// the message that says so).
QVariant ReportCellValue(const ReportColumn& column, const ReportPath& path, QString* problem = nullptr);

// "dd-mm-yyyy" as "yyyy-mm-dd" (fields split at "-" and reversed).
QString ReportDate(const QString& date);
// Names of kinds and exercise types in the reports.
QString ReportKindName(int kind);
QString ReportExerciseTypeName(int typCw);
// The kind number back from a kind name (0 for any other text), for the icons.
int ReportKindNumber(const QString& kindName);

// The query of report kind 1..6; "%s" of kinds 2 and 5 filled with `key`
// (a lesson number for kind 2 is used as a number, a group name for kind 5 is
// quoted as an SQL literal so that quotes in names cannot break the query).
QString ReportQuery(int kind, const QString& key = QString());

// The sort of a report by a clicked column: descending, ascending, none.
class ReportSort {
public:
    // The expression a column sorts by ("AVGPaczka_Postep" sorts by AVG(Paczka_Postep)).
    static QString Expression(const QString& columnName);
    // Clicking a column: returns the query to run.
    QString Click(const QString& baseQuery, const QString& columnName);
    void Clear() { key_.clear(); direction_.clear(); }
    const QString& Direction() const { return direction_; }

private:
    QString key_;
    QString direction_;
};

// A query's answer.
struct ReportTable {
    QStringList Columns;
    std::vector<QStringList> Rows;
};

// The in-memory SQLite database of the reports.
class ReportDatabase {
public:
    explicit ReportDatabase(std::vector<ReportDefinition> definitions);
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // Refills table k (1..6) from the rows in one transaction with bound
    // values; false with `Error()` set when SQLite refuses.
    bool Fill(int k, const std::vector<ReportPath>& rows);
    // Refills all six tables.
    bool BuildReports(const TElement& root);
    // Runs a query; an empty table with `Error()` set when it fails.
    ReportTable Run(const QString& query);
    const QString& Error() const { return error_; }
    const std::vector<ReportDefinition>& Definitions() const { return definitions_; }
    // The messages of columns the tables could not be given (an unknown
    // field, a field the level does not support), each once, since the last
    // call; the tables are made and filled without those values.
    QStringList TakeProblems();

private:
    void NoteProblem(const QString& message);

    std::vector<ReportDefinition> definitions_;
    QString connection_;
    QString error_;
    QStringList problems_;
};
