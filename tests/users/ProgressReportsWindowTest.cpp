// The progress reports window over a course tree built in memory: the grid's
// painting read from pixels, the sort cycle, the scroll bar, the drill-down
// and back, the test results button, and the messages of damaged definitions.
#include "WindowTestSupport.h"

#include "../exercises/ModalWindows.h"

#include "users/postepy/ProgressBar.h"
#include "users/postepy/ReportGridPainter.h"
#include "users/postepy/TfrmPostepy.h"

#include "app/Skin.h"
#include "app/TfrmProgress.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QPainter>
#include <QWheelEvent>

namespace {

// The definitions file from the program directory, used by every window opened here unless a test
// passes its own path.
const QString kShippedDefinitions = QStringLiteral(KURS_PROGRAM_DIR "/Config/stat.xml");

// Adds an element with a result (score -1: none) below `parent`.
TElement* Add(TElement* parent, int id, const QString& name, int kind, int score, const QString& date, int typCw = 0)
{
    // Appends to the shared course tree: a null parent puts the element at the top level. The name
    // is built as "<id>=1=<name>", and the reports show only the part after the second '='.
    TElement* e = Course().Tree().Append(parent);
    e->Id = id;
    e->Name = QStringLiteral("%1=1=%2").arg(id).arg(name);
    e->Kind = kind;
    e->TypCw = typCw;
    e->Score = score;
    e->Date = date;
    e->HasResult = score >= 0;
    return e;
}

// `lessons` lessons, each with a dialogue and a grammar group (lesson 1's
// name with an apostrophe), and a test lesson with its two tests.
void BuildCourse(int lessons, bool withTests = true)
{
    // Clears the shared tree first, so a course built in one test never leaks into the next.
    Course().NewTree();
    for (int n = 1; n <= lessons; ++n) {
        const QString name = n == 1 ? QStringLiteral("Lekcja 1. O'Brien i rodzina") : QStringLiteral("Lekcja %1. Dom %1").arg(n);
        // Lesson n scores 40 + n. Lesson 1's 41 gives a bar of 41 / 2 = 20.5, which rounds half to
        // even to 20 green pixels.
        TElement* lesson = Add(nullptr, n, name, 99, 40 + n, QStringLiteral("05-03-2010"));
        Add(lesson, 100 * n + 1, QStringLiteral("Dialog: w domu"), 2, 90, QStringLiteral("05-03-2010"));
        // Each grammar group has two scored exercises, so it appears once in the lesson report but
        // adds two exercise rows to the group report.
        TElement* grammar = Add(lesson, 100 * n + 2, QStringLiteral("Gramatyka: czasowniki"), 6, 50, QStringLiteral("06-03-2010"));
        Add(grammar, 100 * n + 21, QStringLiteral("Czas przeszły"), 0, 33, QStringLiteral("06-03-2010"), 4);
        Add(grammar, 100 * n + 22, QStringLiteral("Czas przyszły"), 0, 67, QStringLiteral("07-03-2010"), 3);
    }
    if (withTests) {
        // Two tests under one test lesson give the two rows of report 6. Without them the test
        // button stays hidden.
        TElement* test = Add(nullptr, 9000, QStringLiteral("Test 1. Powtórka"), 98, 55, QStringLiteral("08-03-2010"));
        Add(test, 9001, QStringLiteral("Test ze słówek"), 14, 60, QStringLiteral("08-03-2010"), 55);
        Add(test, 9002, QStringLiteral("Test z gramatyki"), 14, 50, QStringLiteral("08-03-2010"), 56);
    }
}

// QRect's right and bottom are inclusive, so QRect(0, 12, 60, 1) counts exactly one row of 60
// pixels.
int CountPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Blue must exceed red by more than 60, so greys and white are not counted.
bool Bluish(const QColor& c)
{
    return c.blue() > c.red() + 60;
}

class ReportsWindow : public WindowFixture {
protected:
    // Fonts and the resource library are loaded once for the whole suite. The screenshot directory
    // is made here so that Save can write into it.
    static void SetUpTestSuite()
    {
        RegisterSkinFonts();
        ASSERT_TRUE(Resources().load(QStringLiteral(KURS_PROGRAM_DIR)));
        QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    }
    // The progress window is registered and the message-box handler created before each test.
    // TearDown undoes these steps in the reverse order.
    void SetUp() override
    {
        WindowFixture::SetUp();
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        App().CourseLanguage = 1;
        user.Name = QStringLiteral("Ola");
        SetProgressWindow(&progress);
        modals.emplace();
    }
    void TearDown() override
    {
        modals.reset();
        SetProgressWindow(nullptr);
        WindowFixture::TearDown();
    }
    // OpenReports is only expected to succeed, not asserted, so the window is returned for the
    // test's checks even when opening fails.
    std::unique_ptr<TfrmPostepy> Open(int lessons, bool withTests = true, const QString& definitions = kShippedDefinitions)
    {
        BuildCourse(lessons, withTests);
        auto window = std::make_unique<TfrmPostepy>(user, definitions);
        EXPECT_TRUE(window->OpenReports());
        return window;
    }
    // The centre of a grid cell in the grid's coordinates.
    static QPoint CellCentre(TfrmPostepy& window, int row, int column)
    {
        // Row 0 is the header row; data rows start at 1.
        return window.Browser().CellRect(row, column).center();
    }
    static void Click(TfrmPostepy& window, int row, int column)
    {
        QTest::mouseClick(window.Grid(), Qt::LeftButton, {}, CellCentre(window, row, column));
    }
    static QStringList FirstCells(TfrmPostepy& window, int column)
    {
        QStringList cells;
        // Only the rows on screen are read (1 to ShownRows), not every record of the report.
        for (int row = 1; row <= window.Browser().ShownRows(); ++row)
            cells << window.Browser().CellText(row, column);
        return cells;
    }
    // Returns -1 when no column has this header, which the callers assert against.
    static int ColumnOf(TfrmPostepy& window, const QString& header)
    {
        const auto& columns = window.Browser().Columns();
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            if (columns[c].Header == header)
                return c;
        return -1;
    }
    static void Save(QWidget& window, const QString& name)
    {
        ASSERT_TRUE(window.grab().toImage().save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + name));
    }

    TUser user;
    TfrmProgress progress;
    // Answers the message boxes and keeps their texts.
    std::optional<ModalWindows> modals;
};

// Worked values: 37 % fills 18.5 pixels, rounded to 18; 200/3 % fills 33.3, rounded to 33; 100 %
// fills 50 of the 52-pixel track. Row 12 lies inside the bar, which starts at y + 9.
TEST(ReportBar, FillsHalfAPixelPerPercentHalvesToEven)
{
    for (const auto& [percent, filled] : {std::pair{0.0, 0}, std::pair{37.0, 18}, std::pair{200.0 / 3, 33},
                                          std::pair{100.0, 50}}) {
        QImage image(60, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawProgressBar(painter, 0, 0, percent);
        painter.end();
        EXPECT_EQ(CountPixels(image, QRect(0, 12, 60, 1),
                              [](const QColor& c) { return c == QColor::fromRgb(0x0F, 0xAE, 0x20); }),
                  filled)
            << percent;
        EXPECT_EQ(image.pixelColor(0, 8), QColor(Qt::white)) << "the bar's top is at y + 9";
        EXPECT_NE(image.pixelColor(51, 12), QColor(Qt::white)) << "the track is 52 wide";
    }
}

TEST(ReportCells, NumbersAndDatesAsTheGridShowsThem)
{
    double value = 0;
    // Parsed percents are shown with one decimal place, a decimal comma and " %": 66.6666… becomes
    // "66,7 %".
    ASSERT_TRUE(ReportPercent(QStringLiteral("66.6666666666667"), &value));
    EXPECT_EQ(ReportPercentText(value), QStringLiteral("66,7 %"));
    ASSERT_TRUE(ReportPercent(QStringLiteral("5,5"), &value)) << "a decimal comma is read too";
    EXPECT_EQ(ReportPercentText(value), QStringLiteral("5,5 %"));
    // An empty text is not a percent, and the value is left alone.
    EXPECT_FALSE(ReportPercent(QString(), &value));
    EXPECT_EQ(ReportShownDate(QStringLiteral("2010-03-05")), QStringLiteral("05.03.2010"));
}

TEST_F(ReportsWindow, TheGeneralReportShowsLessonsWithBarsAndMoreButtons)
{
    auto window = Open(3);
    EXPECT_EQ(window->lRaport()->Caption(), QStringLiteral("Wyniki ogólne"));
    EXPECT_FALSE(window->btnWroc()->isVisible());
    EXPECT_TRUE(window->ReportButton(6)->isVisible());
    const auto& columns = window->Browser().Columns();
    ASSERT_EQ(columns.size(), 4u);
    QStringList headers;
    int width = 0;
    for (const ReportGridColumn& column : columns) {
        headers << column.Header;
        width += column.Width;
    }
    EXPECT_EQ(headers, (QStringList{"NR", "LEKCJA", "POSTĘP", ""}));
    // Integer arithmetic: 709 * 60 / 450 = 42540 / 450, which truncates to 94.
    EXPECT_EQ(columns[0].Width, 709 * 60 / 450);
    // The widths of all columns together must fit inside the grid, 5 pixels short of its full
    // width.
    EXPECT_LE(width, ReportBrowser::GridRect.width() - 5);
    EXPECT_EQ(FirstCells(*window, 1), (QStringList{"O'Brien i rodzina", "Dom 2", "Dom 3"}))
        << "names with a quote come back unchanged, without their first two words";

    const QImage grid = window->Grid()->grab().toImage();
    const QRect progress = window->Browser().CellRect(1, 2);
    // Lesson 1 scores 41 %: 20 green pixels on the bar's row.
    EXPECT_EQ(CountPixels(grid, QRect(progress.left(), progress.top() + 11, 60, 1),
                          [](const QColor& c) { return c == QColor::fromRgb(0x0F, 0xAE, 0x20); }),
              20);
    const QRect more = window->Browser().CellRect(1, 3);
    // Counted inside the cell with 12 pixels cut from each side and 4 from top and bottom. The
    // count must exceed four full rows of the cell's width.
    EXPECT_GT(CountPixels(grid, more.adjusted(12, 4, -12, -4), Bluish), more.width() * 4)
        << "a blue button in the last column";
    const QRect header = window->Browser().CellRect(0, 1);
    EXPECT_GT(CountPixels(grid, header.adjusted(2, 2, -2, -2), [](const QColor& c) { return c.lightness() < 90; }),
              header.width() * 10)
        << "the dark header picture";
    // Hovering row 2 must change only that row: the same x one RowHeight lower, in row 3, keeps
    // its unhovered colour.
    QTest::mouseMove(window->Grid(), CellCentre(*window, 2, 1));
    const QImage hovered = window->Grid()->grab().toImage();
    const QPoint edge(2, window->Browser().CellRect(2, 0).center().y());
    EXPECT_NE(hovered.pixelColor(edge), grid.pixelColor(edge)) << "the hovered row has its own picture";
    EXPECT_EQ(hovered.pixelColor(edge + QPoint(0, ReportBrowser::RowHeight)),
              grid.pixelColor(edge + QPoint(0, ReportBrowser::RowHeight)));
    Save(*window, QStringLiteral("reports-1-general.png"));
}

TEST_F(ReportsWindow, HeaderClicksSortDescendingAscendingAndBack)
{
    auto window = Open(3);
    // The first click on a header sorts it descending, so NR shows 3, 2, 1.
    Click(*window, 0, 0); // NR: descending
    EXPECT_EQ(FirstCells(*window, 0), (QStringList{"3", "2", "1"}));
    window->ShowReport(3);
    // In the groups report POSTĘP is looked up by its header, so the test does not depend on the
    // column order.
    const int progress = ColumnOf(*window, QStringLiteral("POSTĘP"));
    ASSERT_GE(progress, 0);
    const QImage unsorted = window->Grid()->grab().toImage();
    const QRect header = window->Browser().CellRect(0, progress);
    const struct {
        const char* Direction;
        QStringList Order;
    } clicks[] = {{"DESC", {"Dialog", "Gramatyka"}}, {"ASC", {"Gramatyka", "Dialog"}}, {"", {"Dialog", "Gramatyka"}}};
    for (const auto& click : clicks) {
        Click(*window, 0, progress);
        SCOPED_TRACE(click.Direction);
        EXPECT_EQ(window->Browser().SortDirection(), QString::fromLatin1(click.Direction));
        EXPECT_EQ(FirstCells(*window, 0), click.Order);
        const QImage grid = window->Grid()->grab().toImage();
        // The sort arrow is drawn in white near the header's right edge. The area checked is 14 by
        // 16 pixels, starting 20 pixels in from that edge.
        const int white = CountPixels(grid, QRect(header.right() - 20, header.top() + 5, 14, 16),
                                      [](const QColor& c) { return c.lightness() > 240; });
        if (*click.Direction) {
            EXPECT_GT(white, 20) << "the sort arrow";
            // The ascending arrow points up: its wide base is at the bottom.
            const int arrowTop = header.top() + (header.height() - 8) / 2;
            const QColor top = grid.pixelColor(header.right() - 8 - 9, arrowTop + 1);
            const QColor bottom = grid.pixelColor(header.right() - 8 - 9, arrowTop + 6);
            EXPECT_EQ(QStringLiteral("ASC") == QLatin1String(click.Direction), bottom.lightness() > top.lightness());
            EXPECT_NE(grid.pixelColor(header.left() + 3, header.center().y()),
                      unsorted.pixelColor(header.left() + 3, header.center().y()))
                << "the sorted column has the other header picture";
            EXPECT_EQ(window->Browser().SortedColumn(), progress);
        } else {
            EXPECT_EQ(grid.copy(header), unsorted.copy(header));
            EXPECT_EQ(window->Browser().SortedColumn(), -1);
        }
    }
    // After the three-click cycle one more click on POSTĘP sorts descending again. A click on the
    // last header, "Więcej", must leave that state as it is.
    Click(*window, 0, progress);
    Click(*window, 0, static_cast<int>(window->Browser().Columns().size()) - 1);
    EXPECT_EQ(window->Browser().SortDirection(), QStringLiteral("DESC")) << "the \"Więcej\" header does not sort";
    Save(*window, QStringLiteral("reports-3-groups-sorted.png"));
}

TEST_F(ReportsWindow, MoreDrillsDownAndBackReturns)
{
    auto window = Open(3);
    // Row 2's "Więcej" button (column 3) opens report kind 2 for lesson 2, so every row's number
    // reads 2.
    Click(*window, 2, 3);
    EXPECT_EQ(window->Browser().Kind(), 2);
    EXPECT_EQ(window->lRaport()->Caption(), QStringLiteral("Wyniki dla lekcji"));
    EXPECT_TRUE(window->btnWroc()->isVisible());
    EXPECT_EQ(FirstCells(*window, 3), (QStringList{"Dialog: w domu", "Gramatyka: czasowniki"}))
        << "the group's two scored exercises give two equal rows, grouped into one";
    EXPECT_EQ(FirstCells(*window, 0), (QStringList{"2", "2"}));
    const int date = ColumnOf(*window, QStringLiteral("DATA"));
    ASSERT_GE(date, 0);
    // The date cell shows the stored yyyy-mm-dd text, which is not the dd.mm.yyyy form that
    // ReportShownDate produces.
    EXPECT_EQ(window->Browser().CellText(1, date), QStringLiteral("2010-03-05")) << "stored as yyyy-mm-dd";
    Save(*window, QStringLiteral("reports-2-lesson.png"));
    QTest::mouseClick(window->btnWroc(), Qt::LeftButton, {}, window->btnWroc()->rect().center());
    EXPECT_EQ(window->Browser().Kind(), 1);
    EXPECT_FALSE(window->btnWroc()->isVisible());

    // A press on one button released on another does nothing.
    QTest::mousePress(window->Grid(), Qt::LeftButton, {}, CellCentre(*window, 1, 3));
    QTest::mouseRelease(window->Grid(), Qt::LeftButton, {}, CellCentre(*window, 2, 3));
    EXPECT_EQ(window->Browser().Kind(), 1);

    QTest::mouseClick(window->ReportButton(3), Qt::LeftButton, {}, window->ReportButton(3)->rect().center());
    EXPECT_EQ(window->lRaport()->Caption(), QStringLiteral("Wyniki grup ćwiczeń"));
    QTest::mouseMove(window->Grid(), CellCentre(*window, 2, 0));
    // The hint is set on hover alone: row 2's picture in column 0 names the group "Gramatyka".
    EXPECT_EQ(App().HintWindowText, QStringLiteral("Gramatyka")) << "the hint names the group under its picture";
    // A double click on a group row opens kind 5 for it. There are three rows because each of the
    // three lessons has a Gramatyka group.
    QTest::mouseDClick(window->Grid(), Qt::LeftButton, {}, CellCentre(*window, 2, 0));
    EXPECT_EQ(window->Browser().Kind(), 5);
    EXPECT_EQ(FirstCells(*window, 0), (QStringList{"Gramatyka", "Gramatyka", "Gramatyka"}));
    Save(*window, QStringLiteral("reports-5-group.png"));
    QTest::mouseClick(window->btnWroc(), Qt::LeftButton, {}, window->btnWroc()->rect().center());
    // "Wróć" from kind 5 returns to kind 3, the report the drill-down started from.
    EXPECT_EQ(window->Browser().Kind(), 3);

    QTest::mouseClick(window->ReportButton(4), Qt::LeftButton, {}, window->ReportButton(4)->rect().center());
    // Six records: three lessons, each with two scored groups.
    EXPECT_EQ(window->Browser().RecordCount(), 6);
    Save(*window, QStringLiteral("reports-4-detailed.png"));
    QTest::mouseClick(window->ReportButton(6), Qt::LeftButton, {}, window->ReportButton(6)->rect().center());
    // The tests report lists the two tests in the order their rows were stored.
    EXPECT_EQ(FirstCells(*window, 0), (QStringList{"Test ze słówek", "Test z gramatyki"}));
    Save(*window, QStringLiteral("reports-6-tests.png"));
    // None of these steps may raise a message box; any texts collected are printed if one appears.
    EXPECT_TRUE(modals->Messages.isEmpty()) << modals->Messages.join(u'\n').toStdString();
}

TEST_F(ReportsWindow, ThirtyLessonsScrollWithTheBarAndTheWheel)
{
    auto window = Open(30);
    ASSERT_EQ(window->Browser().RecordCount(), 30);
    // With 30 records and 21 rows shown, the scroll bar must appear. Position 5 puts record 5 in
    // the first row.
    EXPECT_EQ(window->Browser().ShownRows(), 21);
    ASSERT_TRUE(window->ScrollBar()->isVisible());
    EXPECT_EQ(window->ScrollBar()->Max(), 11);
    window->ScrollBar()->setPosition(5);
    EXPECT_EQ(window->Browser().CellText(1, 0), QStringLiteral("5"));
    // A wheel step of -120 on the grid is one notch down and moves the scroll bar by exactly one
    // position.
    QWheelEvent down(QPointF(100, 100), window->Grid()->mapToGlobal(QPointF(100, 100)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->Grid(), &down);
    EXPECT_EQ(window->ScrollBar()->Position(), 6);
    EXPECT_EQ(window->Browser().CellText(1, 0), QStringLiteral("6"));
    window->ScrollBar()->setPosition(11);
    EXPECT_EQ(window->Browser().CellText(21, 0), QStringLiteral("30")) << "the last position shows the last record";
    Save(*window, QStringLiteral("reports-1-scrolled.png"));
    window->ShowReport(6);
    // The tests report has two rows, which all fit on screen, so the scroll bar is hidden again.
    EXPECT_FALSE(window->ScrollBar()->isVisible());
}

TEST_F(ReportsWindow, WithoutResultsOnlyTheHeaderAndNoTestButton)
{
    // No scored element at all: the report has no records, yet all four columns of the definition
    // are still shown, and there are no test or scroll controls.
    BuildCourse(0, false);
    TElement* lesson = Add(nullptr, 1, QStringLiteral("Lekcja 1. Start"), 99, -1, QString());
    Add(lesson, 11, QStringLiteral("Dialog"), 2, -1, QString());
    TfrmPostepy window(user, kShippedDefinitions);
    ASSERT_TRUE(window.OpenReports());
    EXPECT_EQ(window.Browser().RecordCount(), 0);
    EXPECT_EQ(window.Browser().Columns().size(), 4u);
    EXPECT_FALSE(window.ReportButton(6)->isVisible());
    EXPECT_FALSE(window.ScrollBar()->isVisible());
    Save(window, QStringLiteral("reports-empty.png"));
}

TEST_F(ReportsWindow, RebuildingAfterNewResultsShowsThem)
{
    auto window = Open(1, false);
    EXPECT_FALSE(window->ReportButton(6)->isVisible());
    // The test is added after the first opening. Hiding the window and calling OpenReports again
    // rebuilds the tables, so the test button appears.
    TElement* test = Add(nullptr, 9000, QStringLiteral("Test 1. Powtórka"), 98, 70, QStringLiteral("09-03-2010"));
    Add(test, 9001, QStringLiteral("Test ze słówek"), 14, 70, QStringLiteral("09-03-2010"), 55);
    window->hide();
    ASSERT_TRUE(window->OpenReports());
    EXPECT_TRUE(window->ReportButton(6)->isVisible());
    // The rebuild sets the progress window's caption and leaves that window hidden afterwards.
    EXPECT_EQ(progress.caption(), QStringLiteral("Przygotowywanie statystyk ..."));
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(ReportsWindow, DamagedDefinitionsSayWhatIsWrong)
{
    const struct {
        const char* Name;
        QByteArray Poles;
        QStringList Expected;
    } cases[] = {
        {"unknown field", "<pole>Lekcja.Nr</pole><pole>Lekcja.Kolor</pole><pole>Lekcja.Typ</pole>",
         {"stMapFieldName2SQLType() - Nieznane pole Kolor", "stMapFieldName2FieldIdx() - Nieznane pole Kolor"}},
        {"field the level lacks", "<pole>Lekcja.Nr</pole><pole>Paczka.Nr</pole><pole>Lekcja.Typ</pole>",
         {"stGetElementValueByTypeAndIndex() - nieobsługiwany typ pola elementu."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        modals->Messages.clear();
        // The six report definitions in each file are identical, so every report meets the same
        // damaged fields.
        QByteArray xml = "<statystyki><raporty>";
        for (int k = 0; k < 6; ++k)
            xml += "<raport>" + c.Poles + "</raport>";
        xml += "</raporty></statystyki>";
        folder.Write(QStringLiteral("stat.xml"), xml);
        BuildCourse(2);
        TfrmPostepy window(user, folder.Path() + QStringLiteral("/stat.xml"));
        // BuildReports is called directly, so these messages come from filling the tables, not
        // from opening the window.
        window.BuildReports();
        EXPECT_EQ(modals->Messages, c.Expected);
        EXPECT_EQ(modals->Titles.last(), QStringLiteral("Błąd"));
        window.BuildReports();
        // A second build repeats only the fill messages. With two expected messages the total is 2
        // × 2 − 1 = 3, because the first message is not raised again; with one it is 2 × 1 = 2.
        EXPECT_EQ(modals->Messages.size(), 2 * c.Expected.size() - (c.Expected.size() > 1 ? 1 : 0))
            << "every build says again what it could not fill; the table is made once";
    }

    // Files the reports cannot be made from at all: cut short, and a column twice (SQLite refuses the table).
    QByteArray twice = "<statystyki><raporty>";
    for (int k = 0; k < 6; ++k)
        twice += "<raport><pole>Lekcja.Nr</pole><pole>Lekcja.Nr</pole></raport>";
    twice += "</raporty></statystyki>";
    // A truncated file and a column listed twice both make OpenReports fail. Each gives the single
    // DefinitionsMessage, and the window is never shown.
    for (const QByteArray& damaged : {QByteArray("<statystyki><raporty><raport><pole>Lekcja.Nr"), twice}) {
        modals->Messages.clear();
        folder.Write(QStringLiteral("stat.xml"), damaged);
        TfrmPostepy window(user, folder.Path() + QStringLiteral("/stat.xml"));
        EXPECT_FALSE(window.OpenReports()) << damaged.constData();
        EXPECT_EQ(modals->Messages, QStringList{TfrmPostepy::DefinitionsMessage()});
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
