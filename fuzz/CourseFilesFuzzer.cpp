// The course's other outside files: a lesson document loaded with the
// exercise documents it names, the hint table, the normalisation table, the
// course program's pronunciation dictionary, wide lines and Windows-1250.
#include "FuzzInput.h"

#include "course/CourseModel.h"
#include "course/HintTable.h"
#include "course/LoadFeedback.h"
#include "course/ReadWideLine.h"
#include "course/SkrotyTable.h"
#include "course/TextCodec.h"
#include "course/XmlReading.h"

#include "pronunciation/TDictionary.h"

#include <QBuffer>

namespace {

class QuietFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);

    // The same bytes as a lesson and as the exercise it names.
    WriteFuzzInput(data, size, QStringLiteral("Unity1/lekcja01.xml"));
    WriteFuzzInput(data, size, QStringLiteral("Dane1/lekcja01_1.xml"));
    {
        CourseModel course;
        QuietFeedback feedback;
        const CourseModel::Source source{FuzzFolder(), QStringLiteral("/Unity1"), QStringLiteral("/Dane1"), 1};
        course.NewTree();
        course.LoadLessons(source, feedback, nullptr);
        course.LoadExercises(source, feedback, nullptr);
    }
    try {
        HintTable hints;
        hints.Load(WriteFuzzInput(data, size, QStringLiteral("definitions.xml")), 1);
        for (const QString& entry : hints.Entries())
            FormatHint(entry, 1, 2);
    } catch (const ContentError&) {
    }
    {
        SkrotyTable skroty;
        skroty.Load(WriteFuzzInput(data, size, QStringLiteral("Skroty_1.txt")));
        skroty.NormalizeWords(DecodeWindows1250(bytes));
    }
    try {
        TDictionary dictionary;
        dictionary.LoadEntries(WriteFuzzInput(data, size, QStringLiteral("Slownik.dct")));
        dictionary.FindPronunciation(QStringLiteral("hello"));
    } catch (const ContentError&) {
    }
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        while (!buffer.atEnd())
            ReadWideLine(buffer);
        EncodeWindows1250(DecodeWindows1250(bytes));
    }
    return 0;
}
