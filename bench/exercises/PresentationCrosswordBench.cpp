// Opening the picture screen (mode 4, ten words on an 860 x 560 picture:
// load, cubes, labels, first paint) beside a bare window that loads and
// paints the same picture; generating a crossword board beside the bare
// filling of 225 cells with random letters.
#include "ScreenBench.h"

#include "exercises/screens/literki/CrosswordBoard.h"
#include "exercises/screens/prezentacja/TfrmPrezentacja.h"

#include "course/AppState.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// A program folder with one presentation of ten words on a drawn 860 x 560 picture.
class BenchPresentation : public BenchProgramFolder {
public:
    // Passing false leaves the built program's Gfx folder unlinked, so the only graphics are the
    // screen's frame image copied below and the drawn scene.
    BenchPresentation()
        : BenchProgramFolder(false)
    {
        const QString root = Root();
        QDir().mkpath(root + QStringLiteral("/Gfx/Prezentacje"));
        QFile::copy(QStringLiteral(KURS_PROGRAM_DIR "/Gfx/new_prezentacja.png"), root + QStringLiteral("/Gfx/new_prezentacja.png"));
        // The scene is a pale backdrop with ten coloured cards, 140 x 170 each, in two rows of
        // five.
        QImage scene(860, 560, QImage::Format_RGB32);
        scene.fill(QColor(0xE8, 0xF1, 0xFA));
        {
            QPainter p(&scene);
            // Cards start 172 pixels apart from x = 16, at top 20 for k < 5 and 300 otherwise; k =
            // 7 gives left 16 + 172 * 2 = 360, so the card spans 360..500 by 300..470.
            for (int k = 0; k < 10; ++k)
                p.fillRect(QRect(16 + 172 * (k % 5), k < 5 ? 20 : 300, 140, 170), QColor::fromHsv(k * 36, 120, 230));
        }
        // Saving finishes the scene before the XML names it, so the screen finds the file when it
        // opens.
        scene.save(root + QStringLiteral("/Gfx/Prezentacje/scene.png"));
        QString words;
        for (int k = 0; k < 10; ++k) {
            const int left = 16 + 172 * (k % 5);
            const int top = k < 5 ? 20 : 300;
            // Each word's hot_rect is exactly its card and X, Y sit 4 pixels in from the left and
            // 22 below the card's bottom; for k = 7 that is X = 364, Y = 492, hot_rect
            // 360,300,500,470.
            words += QStringLiteral("<slowko id=\"%1\" sampel=\"w%1.wav\" X=\"%2\" Y=\"%3\"><hot_rect>%4,%5,%6,%7</hot_rect>"
                                    "<tresc>word%1</tresc><tlumaczenie id=\"0\">słowo %1</tlumaczenie></slowko>")
                         .arg(k)
                         .arg(left + 4)
                         .arg(top + 192)
                         .arg(left)
                         .arg(top)
                         .arg(left + 140)
                         .arg(top + 170);
        }
        // The document goes to the language data folder that the base constructor set up, which is
        // where Document() later looks for it.
        WriteBenchFile(App().DanePath(QStringLiteral("prezentacja.xml")),
                       QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id><multimedia/>"
                                      "<nazwa id=\"0\">Prezentacja</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>100</typ_cw>"
                                      "<param1>4</param1><param2>15</param2></config><body><obrazek>scene.png</obrazek>%1"
                                      "</body></cwiczenie>")
                           .arg(words)
                           .toUtf8());
    }
    QString Document() const { return App().DanePath(QStringLiteral("prezentacja.xml")); }
    QString Picture() const { return Root() + QStringLiteral("/Gfx/Prezentacje/scene.png"); }
};

void BM_OpenPictureScreen(benchmark::State& state)
{
    BenchPresentation course;
    // The folder is built outside the timed loop; the library may call the benchmark function more
    // than once, building a fresh folder each time.
    OpenAndPaintEachIteration(state, [&] { return TfrmPrezentacja::Open(course.Document(), 44); });
}
BENCHMARK(BM_OpenPictureScreen)->Unit(benchmark::kMillisecond);

// The floor: a bare window of the screen's size that loads the picture and paints it.
void BM_FloorBarePictureWindow(benchmark::State& state)
{
    // Same folder as the screen case, so both decode the same 860 x 560 picture.
    BenchPresentation course;
    for (auto _ : state) {
        // The window lives on the stack and owns the label, so its destruction at the end of each
        // iteration is inside the timed region.
        QWidget window;
        window.resize(1024, 768);
        auto* label = new QLabel(&window);
        // The picture is decoded from its file in every iteration, the same work the screen does
        // when it loads.
        label->setPixmap(QPixmap::fromImage(QImage(course.Picture())));
        label->setGeometry(41, 139, 860, 560);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(BM_FloorBarePictureWindow)->Unit(benchmark::kMillisecond);

// Eighteen words with only Word set, the one field this benchmark fills before choosing and
// building.
std::vector<TSlowka> LessonWords()
{
    std::vector<TSlowka> words;
    for (const char* text : {"TEACHER", "MOTHER", "KITCHEN", "BEDROOM", "SISTER", "BROTHER", "GOODBYE", "PLATFORM",
                             "TICKET", "WINDOW", "SANDWICH", "ORANGE", "GRANDMOTHER", "BABY", "HOUSE", "GARDEN",
                             "BREAKFAST", "SUITCASE"}) {
        TSlowka word;
        word.Word = QString::fromLatin1(text);
        words.push_back(word);
    }
    return words;
}

void BM_GenerateBoard(benchmark::State& state)
{
    // A fixed seed makes each run draw the same numbers, though later iterations continue the
    // sequence rather than repeating the first.
    QRandomGenerator random(1);
    const std::vector<TSlowka> lesson = LessonWords();
    for (auto _ : state) {
        // A fresh copy in each iteration, so nothing ChooseWords does to its non-const list
        // carries over to the next one.
        std::vector<TSlowka> eligible = lesson;
        // The generator is shared by choosing and building, so the words chosen change what the
        // board build draws.
        std::vector<TSlowka> chosen = CrosswordBoard::ChooseWords(eligible, random);
        benchmark::DoNotOptimize(CrosswordBoard::Build(chosen, random));
    }
}
BENCHMARK(BM_GenerateBoard)->Unit(benchmark::kMicrosecond);

// The floor: one random letter or blank for each of the 225 cells.
void BM_FloorFillCells(benchmark::State& state)
{
    QRandomGenerator random(1);
    std::array<QChar, 225> cells{};
    for (auto _ : state) {
        for (QChar& cell : cells) {
            // bounded(27) gives 0..26: 26 leaves the cell blank and any other value is a letter,
            // e.g. 2 gives 'C'.
            const int pick = static_cast<int>(random.bounded(27));
            cell = pick == 26 ? QChar() : QChar(u'A' + pick);
        }
        benchmark::DoNotOptimize(cells);
    }
}
BENCHMARK(BM_FloorFillCells)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunScreenBenchmarks(argc, argv); }
