/*
 * Tests of the report layer without a window. A hand-built TElement tree is turned into report
 * rows by CollectReportRows, and ReportCellValue reads one cell of a row by level and field.
 * ReportDatabase fills its tables from the shipped definitions and answers the six ReportQuery
 * kinds, and ReportSort's header-click cycle is checked against real query results. Each test
 * builds its own Course, so no state passes between tests. ReadReportDefinitions must throw on a
 * damaged or missing file.
 */
#include "users/postepy/ProgressReports.h"

#include "course/TElement.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <deque>

namespace {

// A small course tree built by hand.
class Tree {
public:
    TElement& Root() { return root_; }
    // Links the new element under `parent` by pre-incrementing ChildCount, so children fill
    // Children from slot 1 upward. A score below zero leaves HasResult false, which is how a tree
    // element without a result is made. The name gets the "x=y=" prefix; the cell values expected
    // below are the part after the second '='.
    TElement& Add(TElement& parent, int id, const QString& name, int kind, int score, const QString& date, int typCw = 0)
    {
        TElement& e = elements_.emplace_back();
        e.Id = id;
        e.Name = QStringLiteral("x=y=") + name;
        e.Kind = kind;
        e.TypCw = typCw;
        e.Score = score;
        e.Date = date;
        e.HasResult = score >= 0;
        e.Parent = &parent;
        parent.Children[++parent.ChildCount] = &e;
        return e;
    }

private:
    TElement root_;
    // A deque, because emplace_back on it keeps earlier elements in place, so the references
    // returned by Add and the Parent and Children pointers stay valid as the tree grows.
    std::deque<TElement> elements_;
};

// Two lessons and a test: lesson 1 with a dialogue (scored), a grammar
// pass-through group of two exercises (one scored) and an unscored text;
// lesson 2 without results; the test lesson with its vocabulary test.
struct Course {
    Tree tree;
    Course()
    {
        // Lesson 1's score of 70 is the value that report kind 1 is expected to show for it.
        TElement& lesson1 = tree.Add(tree.Root(), 1, QStringLiteral("Lekcja 1. Moja rodzina"), 99, 70, QStringLiteral("01-03-2026"));
        tree.Add(lesson1, 11, QStringLiteral("Dialog: O'Brien's family"), 2, 80, QStringLiteral("01-03-2026"));
        TElement& grammar = tree.Add(lesson1, 12, QStringLiteral("Gramatyka"), 6, 60, QStringLiteral("02-03-2026"));
        tree.Add(grammar, 121, QStringLiteral("Ćwiczenie 1"), 0, 60, QStringLiteral("02-03-2026"), 3);
        // Score -1 means no result, so the group holds one scored exercise and still gives a
        // single row.
        tree.Add(grammar, 122, QStringLiteral("Ćwiczenie 2"), 0, -1, QString(), 4);
        tree.Add(lesson1, 13, QStringLiteral("Ciekawostka"), 10, -1, QString());
        TElement& lesson2 = tree.Add(tree.Root(), 2, QStringLiteral("Lekcja 2. Dom"), 99, -1, QString());
        tree.Add(lesson2, 21, QStringLiteral("Dialog"), 2, -1, QString());
        TElement& test = tree.Add(tree.Root(), 5000, QStringLiteral("Test 1. Powtórka"), 98, 55, QStringLiteral("05-03-2026"));
        tree.Add(test, 5001, QStringLiteral("Test ze słówek"), 14, 55, QStringLiteral("05-03-2026"), 55);
    }
};

// Read from the source tree's content directory, so these tests follow the definitions file as it
// ships.
std::vector<ReportDefinition> ShippedDefinitions()
{
    return ReadReportDefinitions(QStringLiteral(KURS_SOURCE_DIR "/content/Config/stat.xml"));
}

TEST(ProgressReports, RowsAreLessonsAndTheirScoredChildrenPassingThroughGroups)
{
    Course course;
    const std::vector<ReportPath> rows = CollectReportRows(course.tree.Root());
    // Three rows: the dialogue, the grammar group and the vocabulary test. The unscored text and
    // lesson 2, which has no results, give no row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Elements[1]->Id, 11);
    EXPECT_EQ(rows[1].Elements[1]->Id, 12) << "the group's one scored exercise gives one row (lesson, group)";
    EXPECT_EQ(rows[2].Elements[0]->Id, 5000);
    EXPECT_EQ(rows[2].Elements[1]->Id, 5001);
}

TEST(ProgressReports, CellValuesFollowTheColumnLevelAndField)
{
    Course course;
    // The first row is the pair (lesson 1, dialogue 11). Its dates are stored as dd-mm-yyyy and
    // read back as yyyy-mm-dd.
    const ReportPath row = CollectReportRows(course.tree.Root()).front();
    const struct {
        const char* Level;
        const char* Field;
        QVariant Value;
    } cases[] = {
        {"Lekcja", "Nr", 1},
        {"Lekcja", "Nazwa", QStringLiteral("Moja rodzina")},
        {"Lekcja", "Typ", QStringLiteral("lekcja")},
        {"Paczka", "Nazwa", QStringLiteral("Dialog: O'Brien's family")},
        {"Paczka", "Typ", QStringLiteral("Dialog")},
        {"Paczka", "Postep", 80},
        {"Paczka", "Data", QStringLiteral("2026-03-01")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportCellValue({QString::fromLatin1(c.Level), QString::fromLatin1(c.Field)}, row), c.Value)
            << c.Level << "." << c.Field;
    QString problem;
    // Paczka has no Nr field, so the value is an invalid QVariant and the reason comes back
    // through `problem`.
    EXPECT_FALSE(ReportCellValue({QStringLiteral("Paczka"), QStringLiteral("Nr")}, row, &problem).isValid());
    EXPECT_EQ(problem, QStringLiteral("stGetElementValueByTypeAndIndex() - nieobsługiwany typ pola elementu."));
    EXPECT_EQ(ReportDate(QStringLiteral("31-12-2025")), QStringLiteral("2025-12-31"));
    // A kind with no name is shown as "Błąd: " followed by its number.
    EXPECT_EQ(ReportKindName(17), QStringLiteral("Błąd: 17"));
    EXPECT_EQ(ReportKindName(11), QStringLiteral("Słówka dodatkowe"));
    EXPECT_EQ(ReportExerciseTypeName(31), QStringLiteral("Prawda / fałsz"));
}

TEST(ProgressReports, TheSixQueriesAnswerFromTheFilledTables)
{
    Course course;
    // The tables are filled from the tree before any query runs, and Error stays empty while the
    // queries succeed.
    ReportDatabase database(ShippedDefinitions());
    ASSERT_TRUE(database.BuildReports(course.tree.Root())) << database.Error().toStdString();
    const struct {
        int Kind;
        QString Key;
        std::vector<QStringList> Rows;
    } cases[] = {
        {1, {}, {{"1", "Moja rodzina", "70"}}},
        {2, "1", {{"1", "Moja rodzina", "Dialog", "Dialog: O'Brien's family", "2026-03-01", "80"},
                  {"1", "Moja rodzina", "Gramatyka", "Gramatyka", "2026-03-02", "60"}}},
        {3, {}, {{"Dialog", "80"}, {"Gramatyka", "60"}}},
        {4, {}, {{"1", "Moja rodzina", "Dialog", "Dialog: O'Brien's family", "2026-03-01", "80"},
                 {"1", "Moja rodzina", "Gramatyka", "Gramatyka", "2026-03-02", "60"}}},
        {5, "Dialog", {{"Dialog", "Moja rodzina", "Dialog: O'Brien's family", "80"}}},
        {6, {}, {{"Test ze słówek", "2026-03-05", "55"}}},
    };
    for (const auto& c : cases) {
        // Kind 2 takes the lesson number as key and kind 5 the group type name. Kind 3 averages
        // per group type, here Dialog 80 and Gramatyka 60.
        const ReportTable table = database.Run(ReportQuery(c.Kind, c.Key));
        EXPECT_TRUE(database.Error().isEmpty()) << database.Error().toStdString();
        EXPECT_EQ(table.Rows, c.Rows) << "kind " << c.Kind;
    }
    // A key that tries to widen the match returns no rows rather than every row.
    EXPECT_TRUE(database.Run(ReportQuery(5, QStringLiteral("x' OR '1'='1"))).Rows.empty())
        << "a quote in the key stays inside the literal";
}

TEST(ProgressReports, AHeaderClickSortsDescendingThenAscendingThenNot)
{
    Course course;
    ReportDatabase database(ShippedDefinitions());
    ASSERT_TRUE(database.BuildReports(course.tree.Root()));
    // ReportSort keeps the direction between clicks. Each Click on the same column returns the
    // base query for the next state: DESC, then ASC, then unsorted.
    ReportSort sort;
    const QString base = ReportQuery(3);
    const QStringList expected[] = {{"Dialog", "Gramatyka"}, {"Gramatyka", "Dialog"}, {"Dialog", "Gramatyka"}};
    const char* directions[] = {"DESC", "ASC", ""};
    for (int click = 0; click < 3; ++click) {
        const QString query = sort.Click(base, QStringLiteral("AVGPaczka_Postep"));
        EXPECT_EQ(sort.Direction(), QString::fromLatin1(directions[click]));
        QStringList order;
        for (const QStringList& row : database.Run(query).Rows)
            order << row[0];
        EXPECT_EQ(order, expected[click]) << query.toStdString();
    }
    // A column name beginning with AVG gives an aggregate expression: AVGPaczka_Postep becomes
    // AVG(Paczka_Postep).
    EXPECT_EQ(ReportSort::Expression(QStringLiteral("AVGPaczka_Postep")), QStringLiteral("AVG(Paczka_Postep)"));
}

// A file whose one report has a single field, and a path to a file that does not exist, must both
// throw.
TEST(ProgressReports, ADamagedDefinitionFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stat.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<statystyki><raporty><raport><pole>Lekcja.Nr</pole></raport></raporty></statystyki>");
    file.close();
    EXPECT_THROW(ReadReportDefinitions(path), std::exception);
    EXPECT_THROW(ReadReportDefinitions(dir.filePath(QStringLiteral("missing.xml"))), std::exception);
}

} // namespace
