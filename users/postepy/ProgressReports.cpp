/*
 * Builds the progress reports. Report layouts are read from XML as lists of Level.Field columns,
 * and the course tree is walked into rows that each hold a lesson and an element below it. Each
 * report's rows go into their own table in a private in-memory SQLite database, and fixed SELECT
 * statements, sorted through ReportSort where needed, read the tables back as text. A
 * ReportDatabase gets its definitions at construction, is filled by BuildReports and is then
 * queried with Run. Problems with single cells are collected as messages that TakeProblems hands
 * out.
 */
#include "ProgressReports.h"

#include "course/FieldOf.h"
#include "course/TNawigacjaDrzewa.h"
#include "course/TElement.h"
#include "course/XmlReading.h"

#include <QDomDocument>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

const QStringList kLevels = {QStringLiteral("Lekcja"), QStringLiteral("Paczka"), QStringLiteral("Cwiczenie")};
// The index of a field picks both its SQL type in SqlType and its branch in ReportCellValue, so
// these lists must keep the same order; the index of a level in kLevels is the ReportPath slot
// that supplies its values.
const QStringList kFields = {QStringLiteral("Nr"),     QStringLiteral("Nazwa"),  QStringLiteral("Typ"),
                             QStringLiteral("Poziom"), QStringLiteral("Postep"), QStringLiteral("Data")};

bool PassThrough(const TElement& e)
{
    // Elements of kind 6 or 10 outside a package add no level of their own: Visit walks their
    // children at the same depth.
    return !e.ElementPaczki && (e.Kind == 6 || e.Kind == 10);
}

// depth is the number of path slots already filled. The lesson starts at depth 1, and a child
// placed in Elements[1] is visited at depth 2, where recursion stops. A row therefore holds at
// most a lesson and one element below it. Example: a lesson with two children that have results
// gives two rows, each (lesson, child).
void Visit(const TElement& e, int depth, ReportPath& path, std::vector<ReportPath>& rows)
{
    if (PassThrough(e)) {
        if (!e.HasResult || e.Date.isEmpty())
            return;
        for (int slot = 1; slot <= e.ChildCount; ++slot)
            if (const TElement* c = e.Child(slot); c && c->HasResult)
                Visit(*c, depth, path, rows);
        return;
    }
    if (e.HasChildren() && e.HasResult && depth < 2) {
        for (int slot = 1; slot <= e.ChildCount; ++slot) {
            const TElement* c = e.Child(slot);
            if (!c || !c->HasResult || e.Date.isEmpty())
                continue;
            ReportPath deeper = path;
            deeper.Elements[depth] = c;
            Visit(*c, depth + 1, deeper, rows);
        }
        return;
    }
    // The row copies only the slots filled so far, so e appears in it only through the slot its
    // caller set.
    ReportPath row;
    for (int d = 0; d < depth; ++d)
        row.Elements[d] = path.Elements[d];
    rows.push_back(row);
}

QString DisplayName(const TElement& e)
{
    return FieldOf(3, e.Name, u'=');
}

} // namespace

QString ReportColumn::SqlType() const
{
    static const QStringList types = {QStringLiteral("integer"), QStringLiteral("char (40)"), QStringLiteral("char (20)"),
                                      QStringLiteral("integer"), QStringLiteral("integer"),   QStringLiteral("date")};
    // An unknown field gives indexOf -1, and QList::value then returns an empty string.
    return types.value(kFields.indexOf(Field));
}

std::vector<ReportDefinition> ReadReportDefinitions(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        throw ContentError(QStringLiteral("Cannot read %1").arg(path));
    std::vector<ReportDefinition> definitions;
    const QDomElement raporty = document.documentElement().firstChildElement(QStringLiteral("raporty"));
    for (QDomElement raport = raporty.firstChildElement(QStringLiteral("raport")); !raport.isNull();
         raport = raport.nextSiblingElement(QStringLiteral("raport"))) {
        ReportDefinition definition;
        for (QDomElement pole = raport.firstChildElement(QStringLiteral("pole")); !pole.isNull();
             pole = pole.nextSiblingElement(QStringLiteral("pole"))) {
            // A column reads "Level.Field". Only the level is checked here; an unknown field is
            // reported as a problem later, when the tables are created and filled.
            const QStringList parts = pole.text().trimmed().split(u'.');
            if (parts.size() != 2 || !(kLevels.contains(parts[0]) || parts[0] == QStringLiteral("Test")))
                throw ContentError(QStringLiteral("Unknown report column %1").arg(pole.text()));
            definition.push_back({parts[0], parts[1]});
        }
        definitions.push_back(std::move(definition));
    }
    // Report k is always stored in table Raport_k for k from 1 to 6, so fewer than six reports is
    // an error and any extra reports are dropped.
    if (definitions.size() < 6)
        throw ContentError(QStringLiteral("%1 defines fewer than six reports").arg(path));
    definitions.resize(6);
    return definitions;
}

std::vector<ReportPath> CollectReportRows(const TElement& root)
{
    std::vector<ReportPath> rows;
    for (int slot = 1; slot <= root.ChildCount; ++slot) {
        const TElement* lesson = root.Child(slot);
        if (!lesson || !lesson->HasChildren() || !lesson->HasResult)
            continue;
        ReportPath path;
        path.Elements[0] = lesson;
        Visit(*lesson, 1, path, rows);
    }
    return rows;
}

QString ReportKindName(int kind)
{
    // The navigation's category words, capitalised as the reports show them.
    QString name = KindName(kind);
    // An empty name means an unknown kind and gives the error text with the number.
    if (name.isEmpty())
        return QStringLiteral("Błąd: %1").arg(kind);
    name[0] = name[0].toUpper();
    return name;
}

QString ReportExerciseTypeName(int typCw)
{
    switch (typCw) {
    case 2: return QStringLiteral("Łączenie w pary");
    case 3:
    case 30:
    case 33: return QStringLiteral("Test");
    case 4:
    case 10: return QStringLiteral("Wpisywanie");
    case 5: return QStringLiteral("Zdania drag & drop");
    case 6:
    case 31: return QStringLiteral("Prawda / fałsz");
    case 7: return QStringLiteral("Antonimy");
    case 9: return QStringLiteral("Układanka");
    case 51: return QStringLiteral("Podręcznik");
    default: return QStringLiteral("Błąd: %1").arg(typCw);
    }
}

int ReportKindNumber(const QString& kindName)
{
    // Matching is exact and case-sensitive, and an unknown name gives 0. The names are converted
    // from UTF-8 because several of them carry Polish letters.
    static const std::pair<const char*, int> numbers[] = {
        {"Rozumienie", 1}, {"Dialog", 2}, {"Zdania", 3},   {"Prezentacja", 4},       {"Gramatyka", 6},
        {"Słówka", 7},     {"Film", 8},   {"Pisanie", 9},  {"Ciekawostka", 10},      {"Słówka dodatkowe", 11},
        {"Słówka zwroty", 12}, {"Literki", 13}, {"Test", 14}, {"Czytanie", 16}};
    for (const auto& [name, number] : numbers)
        if (kindName == QString::fromUtf8(name))
            return number;
    return 0;
}

QString ReportDate(const QString& date)
{
    // The dash-separated parts are reversed, so "a-b-c" becomes "c-b-a"; text with no dash comes
    // back unchanged.
    QStringList fields = date.split(u'-');
    std::reverse(fields.begin(), fields.end());
    return fields.join(u'-');
}

QVariant ReportCellValue(const ReportColumn& column, const ReportPath& path, QString* problem)
{
    const int position = kLevels.indexOf(column.Level);
    const int field = kFields.indexOf(column.Field);
    // A known level with an unknown field is reported as a problem. An unknown level such as Test,
    // the exercise level at position 2, or an empty slot gives a null cell and no message.
    if (position >= 0 && field < 0) {
        if (problem)
            *problem = QStringLiteral("stMapFieldName2FieldIdx() - Nieznane pole ") + column.Field;
        return QVariant();
    }
    if (position < 0 || position > 1 || path.Elements[position] == nullptr)
        return QVariant();
    const TElement& e = *path.Elements[position];
    switch (field) {
    // Nr is answered only for a lesson; for anything else the switch breaks and reaches the
    // unsupported-field message below.
    case 0:
        if (position == 0)
            return e.Id;
        break;
    case 1:
        // A lesson name drops its first two space-separated words, so "X Y rest" gives "rest".
        if (position == 0)
            return DisplayName(e).section(u' ', 2);
        return DisplayName(e);
    case 2:
        // This is the value the fixed queries filter on: kind 98 gives 'test', which report 6
        // selects, and every other kind gives 'lekcja'.
        if (position == 0)
            return e.Kind == 98 ? QStringLiteral("test") : QStringLiteral("lekcja");
        return column.Level == QStringLiteral("Paczka") ? ReportKindName(e.Kind) : ReportExerciseTypeName(e.TypCw);
    case 3: return e.Level;
    case 4: return e.Score;
    case 5: return e.Date.isEmpty() ? QVariant() : QVariant(ReportDate(e.Date));
    }
    if (problem)
        *problem = QStringLiteral("stGetElementValueByTypeAndIndex() - nieobsługiwany typ pola elementu.");
    return QVariant();
}

QString ReportQuery(int kind, const QString& key)
{
    // Query k always reads table Raport_k, and an unknown kind gives an empty string.
    switch (kind) {
    case 1:
        return QStringLiteral("SELECT Lekcja_Nr, Lekcja_Nazwa, Lekcja_Postep FROM Raport_1 WHERE Lekcja_Typ = 'lekcja' "
                              "GROUP BY Lekcja_Nr, Lekcja_Nazwa, Lekcja_Postep");
    case 2: {
        bool number = false;
        // A key that is not a number becomes NULL, and a comparison with NULL matches no row, so
        // the report is then empty.
        const int lesson = key.toInt(&number);
        return QStringLiteral("SELECT Lekcja_Nr, Lekcja_Nazwa, Paczka_Typ, Paczka_Nazwa, Paczka_Data, Paczka_Postep FROM "
                              "Raport_2 WHERE Lekcja_Typ = 'lekcja' AND Lekcja_Nr = %1 GROUP BY Lekcja_Nr, Lekcja_Nazwa, "
                              "Paczka_Typ, Paczka_Nazwa, Paczka_Poziom, Paczka_Data, Paczka_Postep")
            .arg(number ? QString::number(lesson) : QStringLiteral("NULL"));
    }
    case 3:
        return QStringLiteral("SELECT Paczka_Typ, AVG(Paczka_Postep) AS AVGPaczka_Postep FROM Raport_3 WHERE Lekcja_Typ = "
                              "'lekcja'GROUP BY Paczka_Typ");
    case 4:
        return QStringLiteral("SELECT Lekcja_Nr, Lekcja_Nazwa, Paczka_Typ, Paczka_Nazwa, Paczka_Data, AVG(Paczka_Postep) AS "
                              "AVGPaczka_Postep FROM Raport_4 WHERE Lekcja_Typ = 'lekcja' GROUP BY Lekcja_Nr, Lekcja_Nazwa, "
                              "Paczka_Typ, Paczka_Nazwa, Paczka_Poziom, Paczka_Data");
    case 5: {
        QString literal = key;
        // Single quotes are doubled so that the key stays a single SQL string literal.
        literal.replace(u'\'', QStringLiteral("''"));
        return QStringLiteral("SELECT Paczka_Typ, Lekcja_Nazwa, Paczka_Nazwa, AVG(Paczka_Postep) AS AVGPaczka_Postep FROM "
                              "Raport_5 WHERE Paczka_Typ = '%1' GROUP BY Paczka_Typ, Lekcja_Nazwa, Paczka_Nazwa")
            .arg(literal);
    }
    case 6:
        return QStringLiteral("SELECT Paczka_Nazwa, Paczka_Data, Paczka_Postep FROM Raport_6 WHERE Lekcja_Typ = 'test'");
    }
    return QString();
}

QString ReportSort::Expression(const QString& columnName)
{
    // An averaged column such as AVGPaczka_Postep is sorted by the aggregate AVG(Paczka_Postep),
    // which is found by dropping the first three characters of the name.
    return columnName.contains(QStringLiteral("AVG")) ? QStringLiteral("AVG(%1)").arg(columnName.mid(3)) : columnName;
}

QString ReportSort::Click(const QString& baseQuery, const QString& columnName)
{
    const QString expression = Expression(columnName);
    // Clicks cycle per column: a new column sorts DESC, a second click switches to ASC, and a
    // third click clears the sort and returns the query unsorted.
    if (expression != key_) {
        key_ = expression;
        direction_ = QStringLiteral("DESC");
    } else if (direction_ == QStringLiteral("DESC")) {
        direction_ = QStringLiteral("ASC");
    } else {
        Clear();
        return baseQuery;
    }
    return baseQuery + QStringLiteral(" ORDER BY ") + key_ + u' ' + direction_;
}

ReportDatabase::ReportDatabase(std::vector<ReportDefinition> definitions)
    : definitions_(std::move(definitions))
{
    // Each instance gets its own connection name from a shared counter, because Qt registers
    // connections by name. The in-memory database lives only as long as this connection.
    static std::atomic<int> next{0};
    connection_ = QStringLiteral("raporty-%1").arg(next++);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open()) {
        error_ = db.lastError().text();
        return;
    }
    for (size_t k = 0; k < definitions_.size(); ++k) {
        QStringList columns;
        for (const ReportColumn& column : definitions_[k]) {
            // An unknown field is noted, but its column is still created with no declared type,
            // which SQLite accepts.
            if (column.SqlType().isEmpty())
                NoteProblem(QStringLiteral("stMapFieldName2SQLType() - Nieznane pole ") + column.Field);
            columns << column.Name() + u' ' + column.SqlType();
        }
        QSqlQuery create(db);
        if (!create.exec(QStringLiteral("CREATE TABLE Raport_%1 (%2)").arg(k + 1).arg(columns.join(QStringLiteral(", ")))))
            error_ = create.lastError().text();
    }
}

ReportDatabase::~ReportDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool ReportDatabase::Fill(int k, const std::vector<ReportPath>& rows)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // k counts from 1, as the table names do; at() throws for a k outside the definitions.
    const ReportDefinition& definition = definitions_.at(k - 1);
    QStringList names;
    QStringList marks;
    for (const ReportColumn& column : definition) {
        names << column.Name();
        marks << QStringLiteral("?");
    }
    QSqlQuery query(db);
    // The DELETE runs before the transaction starts, so if an insert fails and is rolled back, the
    // table is left empty rather than holding its old rows.
    if (!query.exec(QStringLiteral("DELETE FROM Raport_%1").arg(k)) || !db.transaction()) {
        error_ = db.lastError().text();
        return false;
    }
    query.prepare(QStringLiteral("INSERT INTO Raport_%1 (%2) VALUES (%3)")
                      .arg(k)
                      .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const ReportPath& row : rows) {
        for (int c = 0; c < static_cast<int>(definition.size()); ++c) {
            QString problem;
            // Values are bound by position in the definition's column order, which is the order of
            // the prepared column list.
            query.bindValue(c, ReportCellValue(definition[c], row, &problem));
            if (!problem.isEmpty())
                NoteProblem(problem);
        }
        if (!query.exec()) {
            error_ = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        error_ = db.lastError().text();
        return false;
    }
    return true;
}

bool ReportDatabase::BuildReports(const TElement& root)
{
    error_.clear();
    // The rows are collected once and shared by every table, and the first table that fails stops
    // the build with error_ set.
    const std::vector<ReportPath> rows = CollectReportRows(root);
    for (int k = 1; k <= static_cast<int>(definitions_.size()); ++k)
        if (!Fill(k, rows))
            return false;
    return true;
}

void ReportDatabase::NoteProblem(const QString& message)
{
    // Each distinct message is kept once, in the order it was first seen.
    if (!problems_.contains(message))
        problems_ << message;
}

QStringList ReportDatabase::TakeProblems()
{
    return std::exchange(problems_, {});
}

ReportTable ReportDatabase::Run(const QString& text)
{
    error_.clear();
    ReportTable table;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // On failure the returned table is empty and error_ holds the reason; otherwise every value is
    // returned as text.
    if (!query.exec(text)) {
        error_ = query.lastError().text();
        return table;
    }
    const QSqlRecord record = query.record();
    for (int c = 0; c < record.count(); ++c)
        table.Columns << record.fieldName(c);
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < record.count(); ++c)
            row << query.value(c).toString();
        table.Rows.push_back(row);
    }
    return table;
}
