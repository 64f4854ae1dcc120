// A learner's results file: reading, looking entries up, recording a result
// with the parents' means, writing it back, and reading it again after
// another computer wrote it.
#include "FuzzInput.h"

#include "users/ResultsStore.h"
#include "users/SafeFileWriter.h"

#include "course/TDrzewo.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteFuzzInput(data, size, QStringLiteral("1_stat1.xml"));
    TDrzewo tree;
    TElement* lesson = tree.Append(nullptr);
    lesson->FileName = QStringLiteral("lekcja01.xml");
    std::vector<TElement*> elements{lesson};
    for (int i = 0; i < 3; ++i) {
        TElement* exercise = tree.Append(lesson);
        exercise->FileName = QStringLiteral("l01_%1.xml").arg(i);
        exercise->TypCw = i == 2 ? 51 : 4;
        elements.push_back(exercise);
    }
    ResultsStore store;
    try {
        store.Open(path);
        for (TElement* e : elements)
            store.LoadElementResult(*e);
        store.LoadElementResult(store.LastLesson());
        store.Record(*elements[1], 77);
        // The same bytes again, as another computer would leave them: the
        // next record reads the file again (by parts when in this layout).
        const QString again = WriteFuzzInput(data, size, QStringLiteral("1_stat1.xml"));
        QFile(again).setFileTime(QDateTime::fromSecsSinceEpoch(1000000000), QFileDevice::FileModificationTime);
        store.Record(*elements[2], std::nullopt);
    } catch (const ResultsFileError&) {
    } catch (const FileWriteError&) {
    }
    return 0;
}
