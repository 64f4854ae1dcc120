/*
 * Checks that PhraseStatistics keeps a learner's lesson and phrase scores and dates in a UTF-16LE
 * XML file with a byte-order mark. Each fixture test first puts a template with an empty root into
 * a fresh temporary directory. It then calls LoadStatistics, which creates the statistics file
 * from that template when the file is absent, and SaveStatistics in turn. Results are checked both
 * in the TLekcja vectors and in the XML read back with QDomDocument. The loose test covers the
 * date text, where year 1899 stands for no date.
 */
#include "pronunciation/trener/PhraseStatistics.h"

#include "users/SafeFileWriter.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one lesson for each count, named "Lekcja N" with N from 1, each holding that many default
// phrases; {2, 3} gives lessons of two and three phrases.
QVector<TLekcja> Lessons(const QVector<int>& phraseCounts)
{
    QVector<TLekcja> lessons;
    for (int count : phraseCounts) {
        TLekcja lesson;
        lesson.Name = QStringLiteral("Lekcja %1").arg(lessons.size() + 1);
        lesson.Phrases.resize(count);
        lessons.push_back(lesson);
    }
    return lessons;
}

QByteArray Utf16(const QString& text)
{
    // The two bytes are the UTF-16LE byte-order mark; the string's code units follow at two bytes
    // each.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper ends only this helper on failure, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so the comparisons fail instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomElement Root(const QString& path)
{
    // The document is static so the returned element still has a live document after return; each
    // call replaces its content, so only the latest root may be used.
    static QDomDocument document;
    document.setContent(Read(path));
    return document.documentElement();
}

class PhraseStatisticsTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("1_t_stat.xml")); }
    QString Template() const { return dir_.filePath(QStringLiteral("Statystyka.xml_")); }
    void SetUp() override
    {
        // LoadStatistics copies this template when the learner's statistics file does not exist
        // yet.
        Write(Template(), Utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<statystyka/>\r\n")));
    }
    QTemporaryDir dir_;
    SafeFileWriter writer_;
};

TEST_F(PhraseStatisticsTest, NewProfileGetsEveryLessonAtZeroWithTodaysDate)
{
    QVector<TLekcja> lessons = Lessons({2, 3});
    // Set before loading to show that a new profile resets every lesson score to 0.
    lessons[0].Score = 55;
    PhraseStatistics::LoadStatistics(Path(), Template(), lessons, writer_);

    EXPECT_TRUE(Read(Path()).startsWith("\xFF\xFE")) << "UTF-16LE with its byte-order mark";
    const QDomElement root = Root(Path());
    EXPECT_EQ(root.tagName(), QStringLiteral("statystyka"));
    int count = 0;
    for (QDomElement lesson = root.firstChildElement("lekcja"); !lesson.isNull();
         lesson = lesson.nextSiblingElement("lekcja"), ++count) {
        EXPECT_EQ(lesson.attribute("id").toInt(), count + 1);
        EXPECT_EQ(lesson.attribute("wynik"), QStringLiteral("0"));
        int phrases = 0;
        for (QDomElement phrase = lesson.firstChildElement("fraza"); !phrase.isNull();
             phrase = phrase.nextSiblingElement("fraza"), ++phrases) {
            EXPECT_EQ(phrase.attribute("id").toInt(), phrases + 1);
            EXPECT_EQ(phrase.text(), QStringLiteral("0"));
        }
        // Lessons({2, 3}) gave the first lesson two phrases and the second three.
        EXPECT_EQ(phrases, count == 0 ? 2 : 3);
    }
    EXPECT_EQ(count, 2);
    for (const TLekcja& lesson : lessons) {
        EXPECT_EQ(lesson.Score, 0);
        EXPECT_EQ(lesson.Date.date(), QDate::currentDate());
        EXPECT_EQ(PhraseStatistics::DateCellText(lesson.Date), QDate::currentDate().toString("dd.MM.yyyy"));
    }
}

TEST_F(PhraseStatisticsTest, ScoresAndDatesSurviveASaveAndAReload)
{
    QVector<TLekcja> lessons = Lessons({2, 1});
    PhraseStatistics::LoadStatistics(Path(), Template(), lessons, writer_);
    lessons[1].Score = 73;
    // The time carries seconds, so the reload must keep the full date and time even though
    // DateCellText shows only the day.
    lessons[1].Date = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    lessons[1].Phrases[0].Score = 73;
    lessons[0].Phrases[1].Score = 12;
    PhraseStatistics::SaveStatistics(Path(), lessons, writer_);

    // Fresh lessons, so every value checked below can only come from the file.
    QVector<TLekcja> again = Lessons({2, 1});
    PhraseStatistics::LoadStatistics(Path(), Template(), again, writer_);
    EXPECT_EQ(again[1].Score, 73);
    EXPECT_EQ(again[1].Date, lessons[1].Date);
    EXPECT_EQ(again[1].Phrases[0].Score, 73);
    EXPECT_EQ(again[0].Phrases[1].Score, 12);
    EXPECT_EQ(PhraseStatistics::DateCellText(again[1].Date), QStringLiteral("14.03.2026"));
}

TEST_F(PhraseStatisticsTest, LessonsAddedLaterStartAtZeroAndNothingStoredIsLost)
{
    // Written when the course had one lesson of two phrases.
    Write(Path(), Utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<statystyka>"
                                       "<lekcja id=\"1\" wynik=\"70\" data=\"01.02.2026 10:00:00\">"
                                       "<fraza id=\"1\">50</fraza><fraza id=\"2\">90</fraza></lekcja>"
                                       "</statystyka>\r\n")));
    // The course now has three lessons and lesson 1 has a third phrase; the stored file covers
    // only lesson 1 with two phrases.
    QVector<TLekcja> lessons = Lessons({3, 2, 1});
    PhraseStatistics::LoadStatistics(Path(), Template(), lessons, writer_);
    EXPECT_EQ(lessons[0].Score, 70);
    EXPECT_EQ(lessons[0].Phrases[1].Score, 90);
    EXPECT_EQ(lessons[0].Phrases[2].Score, 0) << "a phrase added to the lesson";
    EXPECT_EQ(lessons[1].Score, 0);
    // A lesson with no element in the file has no valid date, and its cell shows "-".
    EXPECT_FALSE(lessons[1].Date.isValid());
    EXPECT_EQ(PhraseStatistics::DateCellText(lessons[1].Date), QStringLiteral("-"));

    lessons[2].Score = 40;
    lessons[2].Phrases[0].Score = 40;
    PhraseStatistics::SaveStatistics(Path(), lessons, writer_);
    QVector<TLekcja> again = Lessons({3, 2, 1});
    PhraseStatistics::LoadStatistics(Path(), Template(), again, writer_);
    EXPECT_EQ(again[0].Score, 70);
    EXPECT_EQ(again[0].Phrases[0].Score, 50);
    EXPECT_EQ(again[0].Date, QDateTime(QDate(2026, 2, 1), QTime(10, 0)));
    EXPECT_EQ(again[2].Score, 40);
    EXPECT_EQ(again[2].Phrases[0].Score, 40);
}

TEST_F(PhraseStatisticsTest, ElementsBeyondTheLessonsAreKept)
{
    QVector<TLekcja> three = Lessons({1, 1, 1});
    PhraseStatistics::LoadStatistics(Path(), Template(), three, writer_);
    three[2].Score = 88;
    PhraseStatistics::SaveStatistics(Path(), three, writer_);
    // A copy of the program whose course lists only the first lesson.
    QVector<TLekcja> one = Lessons({1});
    PhraseStatistics::LoadStatistics(Path(), Template(), one, writer_);
    PhraseStatistics::SaveStatistics(Path(), one, writer_);
    // After a save by a one-lesson course, the third lesson's score of 88 must still load, so
    // saving keeps lesson elements it has no TLekcja for.
    PhraseStatistics::LoadStatistics(Path(), Template(), three, writer_);
    EXPECT_EQ(three[2].Score, 88);
}

TEST_F(PhraseStatisticsTest, DamagedFileIsReportedAndLeftAsItIs)
{
    // Cut off inside an attribute, so the XML cannot be parsed.
    const QByteArray damaged = Utf16(QStringLiteral("<statystyka><lekcja id=\"1\" wynik="));
    Write(Path(), damaged);
    QVector<TLekcja> lessons = Lessons({1});
    EXPECT_THROW(PhraseStatistics::LoadStatistics(Path(), Template(), lessons, writer_), StatisticsFileError);
    EXPECT_THROW(PhraseStatistics::SaveStatistics(Path(), lessons, writer_), StatisticsFileError);
    // Neither the failed load nor the failed save may rewrite the file.
    EXPECT_EQ(Read(Path()), damaged);
}

TEST(PhraseStatisticsDates, YearOf1899MeansNoDate)
{
    EXPECT_FALSE(PhraseStatistics::ParseDate(QStringLiteral("30.12.1899 00:00:00")).isValid());
    // An invalid QDateTime is written as this 1899 text, which ParseDate turns back into an
    // invalid value, so "no date" survives a round trip.
    EXPECT_EQ(PhraseStatistics::DateText(QDateTime()), QStringLiteral("30.12.1899 00:00:00"));
    // A date without a time parses as midnight.
    EXPECT_EQ(PhraseStatistics::ParseDate(QStringLiteral("05.06.2026")), QDateTime(QDate(2026, 6, 5), QTime(0, 0)));
    EXPECT_FALSE(PhraseStatistics::ParseDate(QStringLiteral("nonsense")).isValid());
}

} // namespace
