// The progress reports on a course of 2,000 elements with 2,000 stored
// results: refilling the six tables (row collection, cell values, one
// transaction per table) beside the floor, the same INSERTs of already
// computed values through one prepared statement per table in one
// transaction into the same in-memory database; then each of the six queries.
#include "users/postepy/ProgressReports.h"

#include "course/TElement.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <deque>

namespace {

// 20 lessons of 99 scored exercises each.
struct ScoredCourse {
    // The elements are kept in a deque because emplace_back on it never moves existing elements,
    // so the Parent and Children pointers stay valid. A vector could reallocate them.
    TElement root;
    std::deque<TElement> elements;

    // 20 lessons and 20 × 99 exercises give 2,000 elements.
    ScoredCourse()
    {
        for (int l = 1; l <= 20; ++l) {
            // The names carry non-ASCII letters and, for exercises, an apostrophe, so the report
            // cells hold such text.
            TElement& lesson = Add(root, l, QStringLiteral("x=y=Lekcja %1. Zażółć gęślą jaźń").arg(l), 99);
            for (int e = 1; e <= 99; ++e)
                Add(lesson, l * 1000 + e, QStringLiteral("x=y=Ćwiczenie O'Brien %1").arg(e), 1 + e % 16);
        }
    }
    TElement& Add(TElement& parent, int id, const QString& name, int kind)
    {
        TElement& e = elements.emplace_back();
        e.Id = id;
        e.Name = name;
        e.Kind = kind;
        // For example, id 3045 gets score 3045 % 101 = 15, and its day is 1 + 3045 % 28 = 22,
        // written as "22".
        e.Score = id % 101;
        e.Date = QStringLiteral("%1-03-2026").arg(1 + id % 28, 2, 10, QChar(u'0'));
        e.HasResult = true;
        e.Parent = &parent;
        // The pre-increment places the first child at index 1, so ChildCount always equals the
        // last index used.
        parent.Children[++parent.ChildCount] = &e;
        return e;
    }
};

std::vector<ReportDefinition> Definitions()
{
    return ReadReportDefinitions(QStringLiteral(KURS_SOURCE_DIR "/content/Config/stat.xml"));
}

void BM_BuildReports(benchmark::State& state)
{
    ScoredCourse course;
    ReportDatabase database(Definitions());
    for (auto _ : state)
        benchmark::DoNotOptimize(database.BuildReports(course.root));
}
BENCHMARK(BM_BuildReports)->Unit(benchmark::kMillisecond);

// The rows and all cell values are computed once, before timing, so the loop measures only the
// deletes, the prepared INSERTs and the commits.
void BM_BuildReportsFloor(benchmark::State& state)
{
    ScoredCourse course;
    const std::vector<ReportDefinition> definitions = Definitions();
    const std::vector<ReportPath> rows = CollectReportRows(course.root);
    std::vector<std::vector<QVariantList>> values(definitions.size());
    for (size_t k = 0; k < definitions.size(); ++k)
        for (const ReportPath& row : rows) {
            QVariantList cells;
            for (const ReportColumn& column : definitions[k])
                cells << ReportCellValue(column, row);
            values[k].push_back(cells);
        }
    ReportDatabase database(definitions); // the same tables in the same kind of database
    // A connection under its own name is used, so it is looked up and removed by that name without
    // touching any other connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    for (size_t k = 0; k < definitions.size(); ++k) {
        QStringList columns;
        for (const ReportColumn& column : definitions[k])
            columns << column.Name() + u' ' + column.SqlType();
        // Tables are numbered from 1, so definition k goes to Raport_k+1, the same way the loop
        // below addresses them.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Raport_%1 (%2)").arg(k + 1).arg(columns.join(QStringLiteral(", "))));
    }
    for (auto _ : state) {
        for (size_t k = 0; k < definitions.size(); ++k) {
            QSqlQuery query(db);
            // Each iteration first empties the table, so every pass inserts the same number of
            // rows into an empty table.
            query.exec(QStringLiteral("DELETE FROM Raport_%1").arg(k + 1));
            db.transaction();
            QStringList names, marks;
            for (const ReportColumn& column : definitions[k]) {
                names << column.Name();
                marks << QStringLiteral("?");
            }
            query.prepare(QStringLiteral("INSERT INTO Raport_%1 (%2) VALUES (%3)")
                              .arg(k + 1)
                              .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
            for (const QVariantList& cells : values[k]) {
                // Values are bound by position, which relies on cells following the column order
                // of definitions[k], as they were built above.
                for (int c = 0; c < cells.size(); ++c)
                    query.bindValue(c, cells[c]);
                query.exec();
            }
            db.commit();
        }
    }
    db.close();
    // The handle is released before removeDatabase, because Qt warns about removing a connection
    // that a QSqlDatabase still refers to.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
}
BENCHMARK(BM_BuildReportsFloor)->Unit(benchmark::kMillisecond);

void BM_ReportQuery(benchmark::State& state)
{
    ScoredCourse course;
    ReportDatabase database(Definitions());
    database.BuildReports(course.root);
    // DenseRange passes kinds 1 to 6. Kind 2 is given "7" as its second argument, and every other
    // kind gets "Dialog".
    const int kind = static_cast<int>(state.range(0));
    const QString query = ReportQuery(kind, kind == 2 ? QStringLiteral("7") : QStringLiteral("Dialog"));
    for (auto _ : state)
        benchmark::DoNotOptimize(database.Run(query).Rows.size());
}
BENCHMARK(BM_ReportQuery)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt's SQL drivers and the database connections need an application object to exist first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
