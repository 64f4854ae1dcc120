/*
 * Turns a presentation document into the data its screen works with. `ReadHeader` takes the
 * hot-area switch and the trimmed picture name. `ReadWords` builds one `TSlowko` per "slowko"
 * entry, computing each word's clickable area by mode with `WordArea` and its hot rectangle with
 * `HotRect`. An exception from any field ends the reading: the words read before it stay, and
 * `Failed` is set.
 */
#include "PresentationWords.h"

#include "exercises/ExerciseDocument.h"

#include "course/FieldOf.h"
#include "course/XmlReading.h"

#include <stdexcept>

namespace {

// Translations are Polish.
constexpr int kTranslationLanguage = 0;

// Converts edge coordinates to Qt's left, top, width, height form; for example edges 10, 20, 110,
// 70 give a 100 x 50 rectangle at (10, 20).
QRect FromEdges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

} // namespace

QRect WordArea(const QPoint& position, int mode, const QSize& textSize)
{
    const int x = position.x();
    const int y = position.y();
    switch (mode) {
    case 1: return FromEdges(x, y, x + textSize.width(), y + textSize.height());
    // The word at (100, 50) gets the rectangle (100, 55, 115, 20), since the top edge moves down 5
    // and the bottom edge stays at y + 25.
    case 4: return FromEdges(x, y + 5, x + 115, y + 25);
    default: return FromEdges(x, y, x + 115, y + 25);
    }
}

QRect HotRect(const QString& text)
{
    // Reads the comma-separated fields 1 to 4 in order as left, top, right, bottom.
    int edges[4];
    for (int n = 0; n < 4; ++n)
        edges[n] = XmlReading::ToInt(FieldOf(n + 1, text, u','), false);
    return FromEdges(edges[0], edges[1], edges[2], edges[3]);
}

PresentationDocument PresentationDocument::ReadHeader(const ExerciseDocument& document)
{
    PresentationDocument read;
    read.HotAreasOn = (document.Header().Param2 & 32) != 0;
    read.Picture = TrimText(document.Body().ChildText(QStringLiteral("obrazek")));
    return read;
}

void PresentationDocument::ReadWords(const ExerciseDocument& document, int mode,
                                     const std::function<QSize(const QString&)>& textSize)
{
    // Clears the words and the failure flag first, so each call reads the words afresh.
    Words.clear();
    Failed = false;
    try {
        for (const ExerciseNode& entry : document.Body().Children(QStringLiteral("slowko"))) {
            TSlowko word;
            word.sampleFile = entry.Attribute(QStringLiteral("sampel"));
            word.word = entry.ChildText(QStringLiteral("tresc"));
            word.translation = entry.LanguageText(QStringLiteral("tlumaczenie"), kTranslationLanguage);
            word.position = QPoint(entry.IntAttribute(QStringLiteral("X")), entry.IntAttribute(QStringLiteral("Y")));
            // `textSize` is called only in mode 1; the other modes give the area a fixed size.
            word.area = WordArea(word.position, mode, mode == 1 ? textSize(word.word) : QSize());
            word.hotArea = HotRect(entry.ChildText(QStringLiteral("hot_rect")));
            Words.push_back(word);
        }
    } catch (const std::exception&) {
        Failed = true;
    }
}
