// The report definitions of "Config/stat.xml": whatever reads as six reports
// is filled from a small course tree (names and dates from the input's tail)
// into SQLite, queried, drilled into and sorted by every column.
#include "FuzzInput.h"

#include "course/TElement.h"
#include "course/XmlReading.h"
#include "users/postepy/ProgressReports.h"

#include <QCoreApplication>

#include <deque>

namespace {

// The last bytes of an input name the elements and give their dates, so
// quotes, odd dates and long texts reach the database too.
constexpr std::size_t TailSize = 48;

struct SmallCourse {
    TElement Root;
    std::deque<TElement> Elements;

    TElement& Add(TElement& parent, int id, const QString& name, int kind, int score, const QString& date, int typCw)
    {
        TElement& e = Elements.emplace_back();
        e.Id = id;
        e.Name = name;
        e.Kind = kind;
        e.TypCw = typCw;
        e.Score = score;
        e.Date = date;
        e.HasResult = score >= 0;
        e.Parent = &parent;
        parent.Children[++parent.ChildCount] = &e;
        return e;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The database driver is a plugin: it needs an application object.
    static int argc = 1;
    static char name[] = "fuzz_report_definitions";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const std::size_t tail = size < TailSize ? size : TailSize;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + size - tail), static_cast<qsizetype>(tail));
    const QString date = text.left(10);
    std::vector<ReportDefinition> definitions;
    try {
        definitions = ReadReportDefinitions(WriteFuzzInput(data, size - tail, QStringLiteral("Config/stat.xml")));
    } catch (const ContentError&) {
        return 0;
    }

    SmallCourse course;
    TElement& lesson = course.Add(course.Root, 1, QStringLiteral("x=y=") + text, 99, 70, date, 0);
    TElement& group = course.Add(lesson, 11, text, 6, 60, QStringLiteral("02-03-2026"), 0);
    course.Add(group, 111, text.right(5), 0, 55, date, 3);
    course.Add(lesson, 12, QStringLiteral("Ciekawostka"), 10, -1, QString(), 0);
    course.Add(course.Root, 5000, text, 98, 40, date, 55);

    ReportDatabase database(std::move(definitions));
    if (!database.BuildReports(course.Root))
        return 0;
    for (int kind = 1; kind <= 6; ++kind) {
        const QString key = kind == 2 ? QStringLiteral("1") : kind == 5 ? text : QString();
        const QString query = ReportQuery(kind, key);
        const ReportTable table = database.Run(query);
        ReportSort sort;
        for (const QString& column : table.Columns)
            for (int click = 0; click < 3; ++click)
                database.Run(sort.Click(query, column));
    }
    return 0;
}
