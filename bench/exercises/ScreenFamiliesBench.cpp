// Opening the pair, opposites, true/false, sentence-gap, test and the four
// dialogue screens (load, layout, first paint; the dialogue of 12 lines)
// beside a bare window with the same background, and one drag step (a mouse
// move while dragging and the repaint it causes) beside repainting the same
// rectangle without the move; offscreen with the resource library of the
// built program folder.
#include "ScreenBench.h"

#include "exercises/screens/dialogi/TDialogueArea.h"
#include "exercises/screens/dialogi/TfrmDialogi_Dop.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TfrmDialogi_Rozum.h"
#include "exercises/screens/dialogi/TfrmDialogi_Ukl.h"
#include "exercises/screens/pary/TfrmAntonimy.h"
#include "exercises/screens/pary/TfrmLaczenie.h"
#include "exercises/screens/prawdafalsz/TfrmTFGr.h"
#include "exercises/screens/test/TfrmTest.h"
#include "exercises/screens/zdania/TfrmZdaniaDD.h"

#include "course/AppState.h"

#include "controls/TAALabel.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace {

// Document text is written as UTF-8, so the Polish letters in these bodies survive into the files.
void Write(const QString& path, const QString& content) { WriteBenchFile(path, content.toUtf8()); }

// %1 is the exercise type, %2 param1, %3 the body placed after the shared instruction; Document(2,
// 0, pary) gives type 2 with the pairs body.
QString Document(int typ, int param1, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id><multimedia/>"
                          "<nazwa id=\"0\">Ćwiczenie</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>%1</typ_cw>"
                          "<param1>%2</param1><param2>0</param2></config><body><html/>"
                          "<polecenie id=\"0\">Wykonaj ćwiczenie.</polecenie>%3</body></cwiczenie>")
        .arg(typ)
        .arg(param1)
        .arg(body);
}

// A program folder with one exercise of each screen, of the size of a lesson's.
class BenchFolder : public BenchProgramFolder {
public:
    // Builds every document once; the folder lives for the whole process through Folder().
    BenchFolder()
        : BenchProgramFolder(true)
    {
        // Eight pair entries; the last has three parts, kept as written.
        const char* const pairs[] = {"hello=cześć", "good morning=dzień dobry", "good night=dobranoc",
                                     "goodbye=do widzenia", "thank you=dziękuję", "sorry=przepraszam",
                                     "please=proszę", "hi=cześć=hello"};
        QString pary = QStringLiteral("<pary>");
        for (const char* pair : pairs)
            pary += QStringLiteral("<para id=\"1\">%1</para>").arg(QString::fromUtf8(pair));
        pary += QStringLiteral("</pary>");
        Write(App().DanePath(QStringLiteral("pary.xml")), Document(2, 0, pary));
        // The opposites screen reads the same pair body as matching pairs, under type 7.
        Write(App().DanePath(QStringLiteral("antonimy.xml")), Document(7, 0, pary));
        QString rows = QStringLiteral("<kolumna id=\"1\">Prawda</kolumna><kolumna id=\"2\">Fałsz</kolumna>");
        QString zdania = QStringLiteral("<zdania>");
        QString grupy = QStringLiteral("<grupy>");
        for (int i = 0; i < 8; ++i) {
            // Eight true/false rows whose odp alternates 0, 1, 0, ...; the trailing number keeps
            // every sentence distinct.
            rows += QStringLiteral("<zdanie id=\"1\" odp=\"%1\"><tresc>Anna lives in a small house near the sea number %2."
                                   "</tresc></zdanie>")
                        .arg(i % 2)
                        .arg(i);
            // Each sentence's gap tag differs, <is0> up to <is7>.
            zdania += QStringLiteral("<zdanie id=\"1\"><![CDATA[My brother <is%1> ten years old and he likes football .]]>"
                                     "</zdanie>")
                          .arg(i);
            // Eight identical test groups of three answers, each with poprawne 2.
            grupy += QStringLiteral("<grupa id=\"1\"><naglowek>How many people are there in Emma's family?</naglowek>"
                                    "<poprawne>2</poprawne><odpowiedz id=\"1\">three</odpowiedz>"
                                    "<odpowiedz id=\"2\">four</odpowiedz><odpowiedz id=\"3\">five</odpowiedz></grupa>");
        }
        Write(App().DanePath(QStringLiteral("pf.xml")), Document(31, 0, rows));
        Write(App().DanePath(QStringLiteral("zdania.xml")), Document(5, 0, zdania + QStringLiteral("</zdania>")));
        Write(App().DanePath(QStringLiteral("test.xml")), Document(3, 1, grupy + QStringLiteral("</grupy>")));
        Write(App().DanePath(QStringLiteral("dialog.xml")), Dialogue());
    }

    // Twelve lines of two speakers, a gap in each.
    static QString Dialogue()
    {
        // Both speakers get the same tryb_znikania value, and each of the groups 1, 4, 8 and 16
        // gets the same instruction.
        QString body = QStringLiteral("<tryb_znikania id=\"1\">2</tryb_znikania><tryb_znikania id=\"2\">2</tryb_znikania>"
                                      "<polecenia>");
        for (int group : {1, 4, 8, 16})
            body += QStringLiteral("<typ id=\"%1\"><polecenie id=\"0\">Posłuchaj dialogu.</polecenie></typ>").arg(group);
        body += QStringLiteral("</polecenia>");
        for (int k = 0; k < 12; ++k)
            body += QStringLiteral("<kwestia osoba=\"%1\" sampel=\"d%2.wav\" visible=\"1\"><tresc><![CDATA[Line %2: my "
                                   "brother <is> ten years old and he likes playing football with his friends.]]></tresc>"
                                   "<tlumaczenie id=\"0\">Kwestia %2</tlumaczenie></kwestia>")
                        .arg(k % 2 + 1)
                        .arg(k);
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id>"
                              "<nazwa id=\"0\">Dialog</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>100</typ_cw>"
                              "<param1>2</param1><param2>29</param2></config><body>%1</body></cwiczenie>")
            .arg(body);
    }
};

BenchFolder& Folder()
{
    // Built lazily on the first call, which comes inside a benchmark after RunScreenBenchmarks
    // created the application and loaded resources; that call happens before the timed loop, so
    // the build is never timed.
    static BenchFolder folder;
    return folder;
}

// Opens and paints a screen in every timed iteration.
void Open(benchmark::State& state, const std::function<QWidget*(const QString&)>& open, const char* file)
{
    // Called only to make sure the folder exists and App() points at it before DanePath resolves
    // the file name.
    Folder();
    const QString path = App().DanePath(QString::fromLatin1(file));
    // The path is resolved once; each timed iteration only opens and paints.
    OpenAndPaintEachIteration(state, [&] { return open(path); });
}

// The floor: a bare window of the screens' size painting the same background.
class BareWindow : public QWidget {
public:
    BareWindow()
    {
        // Decoded once, as the screens keep their backgrounds.
        static const QImage background(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg_rozumienie.png")));
        background_ = background;
        // The screens' size, so the floor paints an area as large as theirs.
        setFixedSize(1024, 768);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 50, background_);
    }

private:
    QImage background_;
};

void BM_FloorBareWindow(benchmark::State& state)
{
    Folder();
    for (auto _ : state) {
        // Allocated on the heap so that the delete can be placed in the untimed section below.
        auto* window = new BareWindow;
        window->show();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        delete window;
        // Processing events with timing paused, as the shared loop does after closing a screen.
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorBareWindow)->Unit(benchmark::kMillisecond);

void BM_OpenMatchingPairs(benchmark::State& state)
{
    // The four dialogue cases below all open the same dialog.xml, each through a different screen
    // with its own type number.
    Open(state, [](const QString& path) { return TfrmLaczenie::Open(path, 2); }, "pary.xml");
}
BENCHMARK(BM_OpenMatchingPairs)->Unit(benchmark::kMillisecond);

void BM_OpenOpposites(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmAntonimy::Open(path, 7); }, "antonimy.xml");
}
BENCHMARK(BM_OpenOpposites)->Unit(benchmark::kMillisecond);

void BM_OpenTrueFalse(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmTFGr::Open(path, 31); }, "pf.xml");
}
BENCHMARK(BM_OpenTrueFalse)->Unit(benchmark::kMillisecond);

void BM_OpenSentenceGaps(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmZdaniaDD::Open(path, 5); }, "zdania.xml");
}
BENCHMARK(BM_OpenSentenceGaps)->Unit(benchmark::kMillisecond);

void BM_OpenTestPage(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmTest::Open(path, 3); }, "test.xml");
}
BENCHMARK(BM_OpenTestPage)->Unit(benchmark::kMillisecond);

void BM_OpenDialoguePresentation(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmDialogi_Prez::Open(path, 11); }, "dialog.xml");
}
BENCHMARK(BM_OpenDialoguePresentation)->Unit(benchmark::kMillisecond);

void BM_OpenDialogueComprehension(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmDialogi_Rozum::Open(path, 14); }, "dialog.xml");
}
BENCHMARK(BM_OpenDialogueComprehension)->Unit(benchmark::kMillisecond);

void BM_OpenDialogueCompletion(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmDialogi_Dop::Open(path, 18); }, "dialog.xml");
}
BENCHMARK(BM_OpenDialogueCompletion)->Unit(benchmark::kMillisecond);

void BM_OpenDialogueArrangement(benchmark::State& state)
{
    Open(state, [](const QString& path) { return TfrmDialogi_Ukl::Open(path, 26); }, "dialog.xml");
}
BENCHMARK(BM_OpenDialogueArrangement)->Unit(benchmark::kMillisecond);

// One step of a line following the mouse on the matching pairs, and its repaint.
void BM_DragStepMatchingLine(benchmark::State& state)
{
    Folder();
    // One screen serves every iteration; it is closed only after the loop.
    TfrmLaczenie* screen = TfrmLaczenie::Open(App().DanePath(QStringLiteral("pary.xml")), 2);
    QWidget* board = screen->Plansza();
    // The press on the first left card's centre happens once, before the loop, so every timed step
    // is a move while that drag is held.
    screen->BoardPressed(screen->Layout().LeftCards[0].center(), Qt::LeftButton);
    const QRect area = screen->Layout().LineArea;
    int step = 0;
    for (auto _ : state) {
        // x stays within left + 20..left + 139 and y within top + 10..top + height - 11; step 130
        // gives x = left + 30 and y = top + 10 + 910 % (height - 20). The area must be more than
        // 20 pixels high, or the modulo has no valid range.
        const QPoint at(area.left() + 20 + step % 120, area.top() + 10 + (step * 7) % (area.height() - 20));
        screen->BoardMoved(at);
        // Only the board is grabbed, the widget the line is drawn on.
        benchmark::DoNotOptimize(board->grab());
        ++step;
    }
    screen->close();
}
BENCHMARK(BM_DragStepMatchingLine)->Unit(benchmark::kMicrosecond);

// The floor of that step: repainting the board without a move.
void BM_FloorRepaintMatchingBoard(benchmark::State& state)
{
    Folder();
    TfrmLaczenie* screen = TfrmLaczenie::Open(App().DanePath(QStringLiteral("pary.xml")), 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(screen->Plansza()->grab());
    screen->close();
}
BENCHMARK(BM_FloorRepaintMatchingBoard)->Unit(benchmark::kMicrosecond);

// Steps of the screen's first tile dragged over a stretch of the screen from
// `origin`, each with the repaint of what it covered and uncovered.
template <class Screen>
void DragFirstTile(benchmark::State& state, Screen* screen, QPoint origin, QSize stretch)
{
    QWidget* tile = screen->TileWidget(0);
    // The press sits 5 pixels inside the tile's corner and is never released, so the tile stays
    // dragged for every step.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), screen->mapToGlobal(tile->pos() + QPoint(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(tile, &press);
    int step = 0;
    for (auto _ : state) {
        // Steps walk the stretch from `origin`; with origin 150, 300 and stretch 400 x 200, step
        // 250 gives x = 150 + 250 = 400 and y = 300 + 750 % 200 = 450.
        const QPoint at(origin.x() + step % stretch.width(), origin.y() + (step * 3) % stretch.height());
        // The geometry is read before the move so the grab below covers both the place the tile
        // left and the place it reached.
        const QRect before = tile->geometry();
        // `at` is used both as a point in the tile's parent and as a point in the screen, so the
        // two agree when the tile sits directly on the screen. NoButton with LeftButton held is
        // how a move during a drag arrives.
        QMouseEvent move(QEvent::MouseMove, QPointF(tile->mapFromParent(at)), QPointF(screen->mapToGlobal(at)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(tile, &move);
        benchmark::DoNotOptimize(screen->grab(before.united(tile->geometry())));
        ++step;
    }
    screen->close();
}

// The floor of those steps: repainting a rectangle of about the tile's size
// at the same places without a move.
template <class Screen>
void RepaintTileSizedRects(benchmark::State& state, Screen* screen, QPoint origin, QSize stretch)
{
    // The tile's size is read once; the rectangles grow 8 pixels wider and taller than it and
    // follow the same path as the drag, but no event is sent.
    const QRect tile = screen->TileWidget(0)->geometry();
    int step = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->grab(QRect(origin.x() + step % stretch.width(),
                                                    origin.y() + (step * 3) % stretch.height(), tile.width() + 8,
                                                    tile.height() + 8)));
        ++step;
    }
    screen->close();
}

// One step of a sentence tile dragged across the screen, and its repaint.
void BM_DragStepSentenceTile(benchmark::State& state)
{
    Folder();
    // The template closes the screen after its loop, so the pointer needs no handling here.
    DragFirstTile(state, TfrmZdaniaDD::Open(App().DanePath(QStringLiteral("zdania.xml")), 5), {150, 300}, {400, 200});
}
BENCHMARK(BM_DragStepSentenceTile)->Unit(benchmark::kMicrosecond);

// The floor of that step.
void BM_FloorRepaintTileRect(benchmark::State& state)
{
    Folder();
    // Same screen, origin and stretch as the drag case, so both cover the same places.
    RepaintTileSizedRects(state, TfrmZdaniaDD::Open(App().DanePath(QStringLiteral("zdania.xml")), 5), {150, 300},
                          {400, 200});
}
BENCHMARK(BM_FloorRepaintTileRect)->Unit(benchmark::kMicrosecond);


// One step of a word tile dragged over a dialogue, and its repaint.
void BM_DragStepDialogueTile(benchmark::State& state)
{
    Folder();
    // The dialogue drag uses a larger stretch, 500 x 300 from 100, 250.
    DragFirstTile(state, TfrmDialogi_Dop::Open(App().DanePath(QStringLiteral("dialog.xml")), 18), {100, 250},
                  {500, 300});
}
BENCHMARK(BM_DragStepDialogueTile)->Unit(benchmark::kMicrosecond);

// The floor of that step.
void BM_FloorRepaintDialogueTileRect(benchmark::State& state)
{
    Folder();
    RepaintTileSizedRects(state, TfrmDialogi_Dop::Open(App().DanePath(QStringLiteral("dialog.xml")), 18), {100, 250},
                          {500, 300});
}
BENCHMARK(BM_FloorRepaintDialogueTileRect)->Unit(benchmark::kMicrosecond);


// One step of a dialogue line dragged over the others: its text follows the
// pointer and the drop mark moves; the screen repaints where they were and are.
void BM_DragStepDialogueLine(benchmark::State& state)
{
    Folder();
    TfrmDialogi_Ukl* screen = TfrmDialogi_Ukl::Open(App().DanePath(QStringLiteral("dialog.xml")), 26);
    QWidget* area = screen->Obszar();
    // The press goes to the first line's hit rectangle, in the area's coordinates, before the
    // loop.
    const QPoint start = screen->Lines()[0].HitRect.center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(area->mapToGlobal(start)), Qt::LeftButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(area, &press);
    int step = 0;
    for (auto _ : state) {
        // x runs 200..499 and y 10..509; step 80 gives 280 and 10 + 560 % 500 = 70.
        const QPoint at(200 + step % 300, 10 + (step * 7) % 500);
        // The caption and drop mark are read before the move so their old places are repainted
        // along with the new ones.
        const QRect before = screen->CursorCaption()->geometry().united(screen->KwestiaDrop()->geometry());
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(area->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(area, &move);
        benchmark::DoNotOptimize(
            screen->grab(before.united(screen->CursorCaption()->geometry()).united(screen->KwestiaDrop()->geometry())));
        ++step;
    }
    screen->close();
}
BENCHMARK(BM_DragStepDialogueLine)->Unit(benchmark::kMicrosecond);

// The floor of that step: repainting rectangles of the same size without a move.
void BM_FloorRepaintDialogueLineRect(benchmark::State& state)
{
    Folder();
    TfrmDialogi_Ukl* screen = TfrmDialogi_Ukl::Open(App().DanePath(QStringLiteral("dialog.xml")), 26);
    // The area's geometry offsets the path into screen coordinates, since grab takes the screen's
    // coordinates.
    const QRect area = screen->Obszar()->geometry();
    int step = 0;
    for (auto _ : state) {
        const QPoint at = area.topLeft() + QPoint(200 + step % 300, 10 + (step * 7) % 500);
        // A fixed 465 x 152 rectangle at the pointer's place united with a 400 x 6 strip on its
        // row, beginning 15 pixels left of the area; step 80 puts the rectangle at the area's top
        // left plus 280, 70.
        benchmark::DoNotOptimize(screen->grab(QRect(at, QSize(465, 152)).united(QRect(area.left() - 15, at.y(), 400, 6))));
        ++step;
    }
    screen->close();
}
BENCHMARK(BM_FloorRepaintDialogueLineRect)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunScreenBenchmarks(argc, argv); }
