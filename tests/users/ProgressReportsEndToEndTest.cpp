// The progress reports of the built program: a learner studies, opens
// "Postępy w nauce" from the main menu and reads the rows of the reports.
#include "../support/ProgramDriver.h"
#include "../support/ReportsScreen.h"

#include "course/Rounding.h"

#include <QDomDocument>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int ExpandAllX = 283, ExpandAllY = 739;           // "Rozwiń całe drzewo"
constexpr int GapRowY = 581;                                 // lesson 1, "Wpisywanie", with the tree expanded
constexpr int PairsRowY = 605;                               // "Łączenie w pary" below it
constexpr int CheckX = 927, CheckY = 500;                    // "Sprawdź"
constexpr int CollapseAllX = 446, CollapseAllY = 739;       // "Zwiń całe drzewo"
// With the tree collapsed, the test lesson's row (a click opens it) and then
// the rows of its vocabulary and grammar tests.
constexpr int TestLessonRowY = 294, VocabularyTestRowY = 342, GrammarTestRowY = 366;
constexpr int VocabularyTestCheckX = 907, VocabularyTestCheckY = 191; // the vocabulary test's "Sprawdź"

// The stored score of the results file's entry `name`, -1 when there is none.
int StoredScore(const QByteArray& results, const QString& name)
{
    QDomDocument document;
    if (!document.setContent(results))
        return -1;
    for (QDomElement plik = document.documentElement().firstChildElement(QStringLiteral("plik")); !plik.isNull();
         plik = plik.nextSiblingElement(QStringLiteral("plik")))
        if (plik.attribute(QStringLiteral("nazwa")) == name) {
            bool ok = false;
            const int score = plik.firstChildElement(QStringLiteral("dane"))
                                  .firstChildElement(QStringLiteral("postep"))
                                  .text()
                                  .toInt(&ok);
            return ok ? score : -1;
        }
    return -1;
}

TEST(ProgressReportsEndToEnd, ALearnerStudiesAndReadsTheReportsFromTheMainMenu)
{
    using namespace ReportsScreen;
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    const Learner learner(display, shots);
    auto shot = [&](const QString& name) {
        learner.Shot(name);
        return QImage(shots + u'/' + name);
    };

    QProcess process;
    program.Start(process, display);
    ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));

    // Two exercises of lesson 1: the gap text with six of seven gaps right,
    // the pairs all joined right.
    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(ExpandAllX, ExpandAllY);
    learner.Click(350, GapRowY);
    for (const char* answer : {"is", "I'm", "in", "years", "My", "your"}) {
        learner.Type(QString::fromLatin1(answer));
        learner.Key(QStringLiteral("Return"));
    }
    learner.Type(QStringLiteral("to"));
    learner.Click(CheckX, CheckY);
    learner.Key(QStringLiteral("Escape"));
    learner.Click(350, PairsRowY);
    for (int row = 0; row < 8; ++row) {
        learner.Click(295, 237 + 52 * row);
        learner.Click(508, 237 + 52 * row);
    }
    learner.Click(CheckX, CheckY);
    learner.Key(QStringLiteral("Escape"));

    // From the contents window to the menu and its "Postępy w nauce".
    learner.Click(ContentsMenuButton.x(), ContentsMenuButton.y());
    learner.Click(MenuProgressButton.x(), MenuProgressButton.y());
    ASSERT_FALSE(display.WaitForWindow(QStringLiteral("^Zalpiony kurs$")).isEmpty());
    const QByteArray results = FileContents(program.Path(QStringLiteral("/Users/1_stat1.xml")));
    const int lesson = StoredScore(results, QStringLiteral("lekcja01.xml"));
    ASSERT_GT(lesson, 0) << results.constData();

    // "Wyniki ogólne": lesson 1 alone, its bar as long as its stored mean.
    QImage general = shot(QStringLiteral("reports-e2e-general.png"));
    EXPECT_EQ(RowsShown(general), 1);
    EXPECT_EQ(BarPixels(general, 1), RoundHalfEven(lesson / 2.0));

    // "Więcej" on lesson 1: its scored groups, each with its own bar.
    const int moreX = ReportBrowser::GridRect.width() - 60;
    learner.Click(Cell(1, moreX).x(), Cell(1, moreX).y());
    QImage lessonReport = shot(QStringLiteral("reports-e2e-lesson.png"));
    const int groups = RowsShown(lessonReport);
    EXPECT_GE(groups, 1);
    // A click on the "POSTĘP" header (the last column of this report) sorts descending.
    learner.Click(Cell(0, ReportBrowser::GridRect.width() - 40).x(), Cell(0, 0).y());
    QImage sorted = shot(QStringLiteral("reports-e2e-lesson-sorted.png"));
    for (int row = 2; row <= groups; ++row)
        EXPECT_GE(BarPixels(sorted, row - 1), BarPixels(sorted, row)) << "row " << row;
    EXPECT_NE(sorted.copy(ReportBrowser::GridRect.adjusted(0, 0, 0, -ReportBrowser::GridRect.height() + 26)),
              lessonReport.copy(ReportBrowser::GridRect.adjusted(0, 0, 0, -ReportBrowser::GridRect.height() + 26)))
        << "the sorted column's header changes";

    // "Wróć" to the lessons, then the groups and the details.
    learner.Click(BackButton.x(), BackButton.y());
    EXPECT_EQ(RowsShown(shot(QStringLiteral("reports-e2e-back.png"))), 1);
    learner.Click(ReportButton(3).x(), ReportButton(3).y());
    EXPECT_GE(RowsShown(shot(QStringLiteral("reports-e2e-groups.png"))), 1);
    learner.Click(ReportButton(4).x(), ReportButton(4).y());
    EXPECT_EQ(RowsShown(shot(QStringLiteral("reports-e2e-detailed.png"))), groups);

    // "Menu" goes back to the main menu.
    learner.Click(MenuButton.x(), MenuButton.y());
    learner.Shot(QStringLiteral("reports-e2e-menu.png"));

    // Both tests of the test lesson, from the keyboard: the grammar test's
    // answers picked first and second in turn; the vocabulary test's second
    // option for its first six questions, then "Sprawdź".
    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(CollapseAllX, CollapseAllY);
    learner.Click(350, TestLessonRowY);
    learner.Click(350, GrammarTestRowY);
    for (int question = 0; question < 40; ++question) {
        learner.Key(question % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
        learner.Key(QStringLiteral("Return"));
    }
    learner.Shot(QStringLiteral("reports-e2e-grammar-test.png"));
    learner.Key(QStringLiteral("Escape"));
    learner.Click(350, VocabularyTestRowY);
    for (int question = 0; question < 6; ++question) {
        learner.Key(QStringLiteral("2"));
        learner.Key(QStringLiteral("Return"));
    }
    learner.Click(VocabularyTestCheckX, VocabularyTestCheckY); // ends the test: the rest count as wrong
    learner.Shot(QStringLiteral("reports-e2e-vocabulary-test.png"));
    learner.Key(QStringLiteral("Escape"));

    // "Wyniki testów": a row for each test, with its stored score.
    learner.Click(ContentsMenuButton.x(), ContentsMenuButton.y());
    learner.Click(MenuProgressButton.x(), MenuProgressButton.y());
    learner.Click(ReportButton(6).x(), ReportButton(6).y());
    const QImage tests = shot(QStringLiteral("reports-e2e-tests.png"));
    const QByteArray after = FileContents(program.Path(QStringLiteral("/Users/1_stat1.xml")));
    const int grammar = StoredScore(after, QStringLiteral("powtorka01_3_test56.xml"));
    const int vocabulary = StoredScore(after, QStringLiteral("powtorka01_2_test55.xml"));
    ASSERT_GE(grammar, 0) << after.constData();
    ASSERT_GE(vocabulary, 0) << after.constData();
    ASSERT_EQ(RowsShown(tests), 2);
    // The rows come in the order the tables were filled: the vocabulary test, then the grammar test.
    EXPECT_EQ(BarPixels(tests, 1), RoundHalfEven(vocabulary / 2.0));
    EXPECT_EQ(BarPixels(tests, 2), RoundHalfEven(grammar / 2.0));
    learner.Click(MenuButton.x(), MenuButton.y());
    learner.QuitThroughTheCloseButton(process, 9);
}

} // namespace
