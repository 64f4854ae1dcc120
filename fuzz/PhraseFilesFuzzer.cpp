// The pronunciation trainer's files: the input as a phrase lesson file, as
// the lesson list Lekcje.txt, and as a learner's phrase statistics, which are
// read into a small lesson list and written back.
#include "FuzzInput.h"

#include "course/XmlReading.h"
#include "pronunciation/trener/PhraseLessons.h"
#include "pronunciation/trener/PhraseStatistics.h"
#include "users/SafeFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        ReadLessonFile(WriteFuzzInput(data, size, QStringLiteral("Lekcje/lekcja1.txt")));
        LoadLessonList(FuzzFolder() + QStringLiteral("/Lekcje"));
    } catch (const ContentError&) {
    }
    try {
        WriteFuzzInput(data, size, QStringLiteral("Lekcje/Lekcje.txt"));
        QStringList missing;
        LoadLessonList(FuzzFolder() + QStringLiteral("/Lekcje"), &missing);
    } catch (const ContentError&) {
    }

    // Two lessons of two and three phrases: the file may hold fewer or more.
    QVector<TLekcja> lessons(2);
    lessons[0].Phrases.resize(2);
    lessons[1].Phrases.resize(3);
    lessons[1].Phrases[2].Score = 91;
    lessons[1].Score = 30;
    lessons[1].Date = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    SafeFileWriter writer;
    const QString statistics = WriteFuzzInput(data, size, QStringLiteral("Users/1_t_stat.xml"));
    try {
        PhraseStatistics::LoadStatistics(statistics, FuzzFolder() + QStringLiteral("/Lekcje/Statystyka.xml_"), lessons,
                                         writer);
        PhraseStatistics::SaveStatistics(statistics, lessons, writer);
        PhraseStatistics::LoadStatistics(statistics, QString(), lessons, writer);
    } catch (const StatisticsFileError&) {
    } catch (const FileWriteError&) {
    }
    PhraseStatistics::ParseDate(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
