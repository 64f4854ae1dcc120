// Drawing one flashcard page (32 cards of two-word texts, 4 x 8, cut lines,
// the mirrored Polish side) into the page picture, beside the floor: the same
// 32 texts drawn once each at fixed places on the same picture.
#include "aids/flashcards/FlashcardPainter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

const QSize kPage(794, 1123);

QStringList Texts()
{
    QStringList texts;
    for (int n = 1; n <= 32; ++n)
        texts.append(QStringLiteral("dzień dobry %1 (po południu)").arg(n));
    return texts;
}

void DrawPage(benchmark::State& state)
{
    const FlashcardSheet sheet(kPage, 4, 8);
    const std::vector<_fiszka> cards = MakeCards(Texts(), sheet);
    const FlashcardLook look;
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        PaintFlashcardPage(painter, sheet, cards, 1, FlashcardSheet::Polish, look);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(DrawPage)->Unit(benchmark::kMillisecond);

void DrawPageFloor(benchmark::State& state)
{
    const QStringList texts = Texts();
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setBold(true);
    font.setPixelSize(16);
    for (auto _ : state) {
        QPicture picture;
        QPainter painter(&picture);
        painter.fillRect(QRect(QPoint(0, 0), kPage), Qt::white);
        painter.setFont(font);
        for (int n = 0; n < texts.size(); ++n)
            painter.drawText(QPoint(20 + (n / 8) * 198, 60 + (n % 8) * 140), texts[n]);
        painter.end();
        benchmark::DoNotOptimize(picture.size());
    }
}
BENCHMARK(DrawPageFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
