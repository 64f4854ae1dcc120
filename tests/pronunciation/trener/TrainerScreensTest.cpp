/*
 * Tests the pronunciation trainer's lesson-list screen and lesson screen against files written
 * into the fixture's folder, checking the Polish messages they report, the scrolling layout and
 * the scores they keep. Open builds the lesson screen first, because the list is constructed with
 * a reference to it, and then loads the list. Show displays the list and drains the event queue so
 * that work the showing posts has run before anything is checked. The last test closes the list
 * and builds a fresh pair of screens over the same folder, so what it reads back can only come
 * from stored statistics.
 */
#include "../../users/WindowTestSupport.h"

#include "pronunciation/trener/TfrmLekcja.h"
#include "pronunciation/trener/TfrmWyborLekcji.h"

#include "controls/TWOwnrScrllBar.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the bytes of a UTF-16 text file: the FF FE byte-order mark, then each line with CR LF
// appended, its 16-bit code units copied as raw bytes, two per unit. On a little-endian host,
// {"a"} gives FF FE 61 00 0D 00 0A 00.
QByteArray Wide(const QStringList& lines)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        const QString withEnd = line + QStringLiteral("\r\n");
        bytes.append(reinterpret_cast<const char*>(withEnd.utf16()), withEnd.size() * 2);
    }
    return bytes;
}

// The lesson list and the lesson screen over a program folder of the test's making.
class TrainerScreens : public WindowFixture {
protected:
    void Open()
    {
        // The list is given the lesson screen by reference, so the lesson screen must already
        // exist.
        lesson = std::make_unique<TfrmLekcja>(user, nullptr);
        list = std::make_unique<TfrmWyborLekcji>(user, *lesson, nullptr);
        list->LoadLessonList();
    }
    // Shows the list; `answer` answers the message its showing brings up.
    void Show(bool answer = false)
    {
        list->show();
        if (answer)
            AnswerMessage();
        // A second pass handles events that were posted while the first pass ran.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    TUser user{};
    // Declared before list, so list, which refers to it, is destroyed first.
    std::unique_ptr<TfrmLekcja> lesson;
    std::unique_ptr<TfrmWyborLekcji> list;
};

TEST_F(TrainerScreens, MissingLessonListIsReportedInPolish)
{
    Open();
    Show(true);
    // The list file is named with backslashes, relative to the program folder.
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Brak pliku listy lekcji wymowy: Lekcje\\Lekcje.txt.")});
    EXPECT_TRUE(list->Lessons().isEmpty());
    EXPECT_TRUE(list->isVisible()) << "the screen stays, with an empty list";
}

TEST_F(TrainerScreens, MissingLessonFileIsReportedWhenTheLessonIsOpened)
{
    folder.Write(QStringLiteral("Lekcje/Lekcje.txt"), Wide({QStringLiteral("Powitania=brak.txt")}));
    Open();
    Show(true); // what could not be read
    // Drops what the showing reported, so only the message from opening the lesson is compared.
    Messages.clear();
    AnswerMessage();
    // Lesson numbers start at 1; this is the only entry, and its file brak.txt was never written.
    list->OpenSelectedLesson(1);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("Brak pliku lekcji: brak.txt.")});
    EXPECT_TRUE(list->isVisible());
}

TEST_F(TrainerScreens, SeventeenLessonsShowFifteenRowsBesideTheScrollBarAndTheStatisticsAreKept)
{
    QStringList lines;
    // Each lesson file holds one phrase line with four fields separated by '='.
    for (int k = 1; k <= 17; ++k) {
        lines << QStringLiteral("Lekcja %1=l%1.txt").arg(k);
        folder.Write(QStringLiteral("Lekcje/l%1.txt").arg(k), Wide({QStringLiteral("Hello!=Cześć!=Hello=h.wav")}));
    }
    folder.Write(QStringLiteral("Lekcje/Lekcje.txt"), Wide(lines));
    Open();
    Show();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(" ").toStdString();
    EXPECT_TRUE(list->SB()->isVisible());
    // Seventeen lessons in fifteen visible rows leave 17 - 15 = 2 scroll positions.
    EXPECT_EQ(list->SB()->Max(), 2);
    EXPECT_EQ(list->Menu()->width(), 534);
    EXPECT_EQ(list->Menu()->height(), 16 * 24);

    // Lessons() is zero-based, so lesson 17 is stored[16].
    list->SetPhraseScore(17, 0, 64);
    list->LessonClosed(17, 64, false);
    QVector<TLekcja> stored = list->Lessons();
    EXPECT_EQ(stored[16].Score, 64);
    list->close();
    TfrmLekcja otherLesson(user, nullptr);
    TfrmWyborLekcji again(user, otherLesson, nullptr);
    again.LoadLessonList();
    again.LoadStatistics();
    EXPECT_EQ(again.Lessons()[16].Score, 64);
    EXPECT_EQ(again.Lessons()[16].Phrases[0].Score, 64);
    // The statistics keep the day the lesson was closed, which here is today.
    EXPECT_EQ(again.Lessons()[16].Date.date(), QDate::currentDate());
}

} // namespace
