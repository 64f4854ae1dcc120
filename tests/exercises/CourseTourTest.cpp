// The course tour: the built program on the demo courses, every element of
// every lesson opened the way a learner moves on (the navigation bar's next
// button, the next-lesson button at a lesson's end, a package's further pages
// from the contents list), one screenshot each under
// screenshots/tour/<lesson>-<n>-<typ>.png (the German
// course under tour/de). On the way the learner answers the pairs and the
// true/false tables the quick way, checks them and the gap texts, and answers
// the grammar tests with their first answers, so that the progress reports, opened from the main
// menu at the end of the English tour, have rows in every one of their six
// kinds (tour/reports-<kind>.png). No element may show a message.
#include "../support/DemoCourse.h"
#include "../support/ReportsScreen.h"

#include "app/ContentsList.h"
#include "course/CourseModel.h"
#include "course/LoadFeedback.h"
#include "course/TElement.h"
#include "course/TNawigacjaDrzewa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

// Types checked on the way at the standard place of "Sprawdź", whatever was answered.
const std::set<int> CheckedOnTheTour = {2, 4, 31};
constexpr int CheckX = 927, CheckY = 500;
// The grammar test, answered from the keyboard: its first answer, then Enter,
// as often as a test may have questions (keys do nothing once it is evaluated).
constexpr int GrammarTestType = 56, GrammarTestMostQuestions = 40;

constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int NextX = 131, NextY = 23;                       // next / next-lesson arrow of the navigation bar

// Every message window the program shows has its caption as its title.
const QString MessageTitles = QStringLiteral("^(Uwaga!|Błąd|Ostrzeżenie|Informacja)$");

// How the tour reaches an element.
enum class Way { Contents, Next, NextLesson };

struct Stop {
    TElement* Element = nullptr;
    Way How = Way::Contents;
};

// The elements in the order the navigation's buttons visit them. The buttons
// open a package at its first page; its other pages follow it, opened from
// the contents list, and the last of them moves on with the next button.
std::vector<Stop> Walk(const CourseModel& model)
{
    std::vector<Stop> stops;
    TNawigacjaDrzewa navigation(model);
    TElement* first = nullptr;
    for (TElement* entry : model.FlatList())
        if (entry->Kind != 6 && (entry->ElementPaczki || TNawigacjaDrzewa::IsStandaloneKind(entry->Kind))) {
            first = entry;
            break;
        }
    TElement* target = first;
    Way how = Way::Contents;
    while (target != nullptr
           && std::none_of(stops.begin(), stops.end(), [&](const Stop& s) { return s.Element == target; })) {
        stops.push_back({target, how});
        const TElement* package = target->Parent;
        if (target->ElementPaczki && package != nullptr)
            for (int slot = 2; slot <= package->ChildCount; ++slot)
                stops.push_back({package->Children[slot], Way::Contents});
        navigation.SetCurrentElement(target);
        if (navigation.Next != nullptr) {
            target = TNawigacjaDrzewa::OpeningOf(navigation.Next);
            how = Way::Next;
        } else if (navigation.NextLesson != nullptr) {
            target = navigation.NextLessonTarget();
            how = Way::NextLesson;
        } else {
            target = nullptr;
        }
    }
    return stops;
}

int LessonOf(const CourseModel& model, const TElement* element)
{
    const TElement* lesson = TDrzewo::FindChild(model.Tree().Root(), element->Id);
    return lesson != nullptr ? lesson->Id : element->Id;
}

// Answers a checked screen the quick way, so that the scores differ: each
// left card of the pairs joined to the right card of its row, the first
// column of every row of a true/false table; gap texts stay empty.
void AnswerSomething(const Learner& learner, int type)
{
    if (type == 2) {
        for (int row = 0; row < 8; ++row) {
            learner.Click(295, 237 + 52 * row);
            learner.Click(508, 237 + 52 * row);
        }
    } else if (type == 31) {
        for (int row = 0; row < 6; ++row)
            learner.Click(149, 285 + 24 * row);
    }
}

// Walks one language's course in the running program, from its contents
// window, saving the screenshots under `shots`. Fails on any message;
// returns the elements whose screens opened.
std::vector<const TElement*> TourOf(const CourseModel& model, const VirtualDisplay& display, const QString& shots)
{
    const Learner learner(display, shots);
    const std::vector<Stop> stops = Walk(model);
    EXPECT_GT(stops.size(), 10u);
    std::vector<const TElement*> opened;
    bool inContents = true;
    std::map<int, int> perLesson;
    for (const Stop& stop : stops) {
        const TElement* element = stop.Element;
        const int lesson = LessonOf(model, element);
        const QString name = QStringLiteral("%1-%2-%3.png").arg(lesson).arg(++perLesson[lesson]).arg(element->TypCw);
        const std::string where = name.toStdString() + " (" + element->FileName.toStdString() + ")";
        if (stop.How == Way::Contents || inContents) {
            if (!inContents)
                learner.Key(QStringLiteral("Escape")); // the screen's way back to the contents window
            if (OpenFromContents(learner, model, element) < 0) {
                ADD_FAILURE() << "no contents row for " << where;
                continue;
            }
        } else {
            learner.Click(NextX, NextY);
        }
        learner.Shot(name);

        const QString box = display.WaitForWindow(MessageTitles, 300);
        if (!box.isEmpty()) {
            ADD_FAILURE() << where << ": the element shows a message window \"" << display.WindowTitle(box).toStdString()
                          << "\"";
            break;
        }
        if (CheckedOnTheTour.count(element->TypCw) > 0) {
            AnswerSomething(learner, element->TypCw);
            learner.Click(CheckX, CheckY);
        }
        if (element->TypCw == GrammarTestType) {
            for (int question = 0; question < GrammarTestMostQuestions; ++question) {
                learner.Key(QStringLiteral("1"));
                learner.Key(QStringLiteral("Return"));
            }
        }
        if (CheckedOnTheTour.count(element->TypCw) > 0 || element->TypCw == GrammarTestType) {
            learner.Shot(QStringLiteral("%1-%2-%3-checked.png").arg(lesson).arg(perLesson[lesson]).arg(element->TypCw));
            EXPECT_TRUE(display.WaitForWindow(MessageTitles, 300).isEmpty()) << where << ": a message after checking";
        }
        opened.push_back(element);
        inContents = false;
    }
    // Leaving the last screen records it too.
    if (!inContents)
        learner.Key(QStringLiteral("Escape"));
    std::printf("tour of %s: %zu elements\n", qPrintable(shots), stops.size());
    return opened;
}

// From the contents window to the progress reports: each of the six kinds,
// the drill-downs from a lesson and from a group, one screenshot each.
void PageThroughTheReports(const Learner& learner, const QString& shots)
{
    using namespace ReportsScreen;
    learner.Click(ContentsMenuButton.x(), ContentsMenuButton.y());
    learner.Click(MenuProgressButton.x(), MenuProgressButton.y());
    const QPoint more = Cell(1, ReportBrowser::GridRect.width() - 60);
    // Each report shows rows, and a grid other than the one before it.
    QImage before;
    auto expectRows = [&](const QString& name) {
        learner.Shot(name);
        const QImage shot(shots + u'/' + name);
        EXPECT_GE(RowsShown(shot), 1) << name.toStdString() << " shows no rows";
        EXPECT_NE(shot.copy(ReportBrowser::GridRect), before.copy(ReportBrowser::GridRect))
            << name.toStdString() << " shows the report before it";
        before = shot;
    };
    learner.Click(ReportButton(1).x(), ReportButton(1).y());
    expectRows(QStringLiteral("reports-1.png"));
    learner.Click(more.x(), more.y());
    expectRows(QStringLiteral("reports-2.png"));
    learner.Click(BackButton.x(), BackButton.y());
    learner.Click(ReportButton(3).x(), ReportButton(3).y());
    expectRows(QStringLiteral("reports-3.png"));
    learner.Click(more.x(), more.y());
    expectRows(QStringLiteral("reports-5.png"));
    learner.Click(BackButton.x(), BackButton.y());
    learner.Click(ReportButton(4).x(), ReportButton(4).y());
    expectRows(QStringLiteral("reports-4.png"));
    learner.Click(ReportButton(6).x(), ReportButton(6).y());
    expectRows(QStringLiteral("reports-6.png"));
}

// Leaving a screen records it: the learner's results file names the last
// element the tour opened as the one to continue from.
void ExpectContinuesFrom(const QString& resultsFile, const std::vector<const TElement*>& opened)
{
    ASSERT_FALSE(opened.empty());
    const QString last = QStringLiteral("<czas>%1=%2</czas>").arg(opened.back()->FileName).arg(opened.back()->TypCw);
    EXPECT_TRUE(WaitFor([&] { return QString::fromUtf8(FileContents(resultsFile)).contains(last); }, 5000))
        << last.toStdString() << " is not in " << FileContents(resultsFile).constData();
}

TEST(CourseTour, EveryElementOfTheDemoCoursesOpensWithoutAMessage)
{
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    QDir(shots).removeRecursively();
    const Learner learner(display, shots);

    // English, the first course language, for a new profile.
    {
        DemoCourse course(program.Path(), 1);
        ASSERT_TRUE(course.feedback.errors.empty()) << course.feedback.errors.front().toStdString();
        QProcess process;
        program.Start(process, display);
        ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));
        learner.Click(ContentsButtonX, ContentsButtonY);
        const auto opened = TourOf(course.model, display, shots);
        ExpectContinuesFrom(program.Path(QStringLiteral("/Users/1_stat1.xml")), opened);
        PageThroughTheReports(learner, shots);
        process.kill();
        process.waitForFinished();
    }

    // German, after signing in again.
    {
        DemoCourse course(program.Path(), 2);
        ASSERT_TRUE(course.feedback.errors.empty()) << course.feedback.errors.front().toStdString();
        QFile::remove(program.Path(QStringLiteral("/Config/log.txt")));
        QProcess process;
        program.Start(process, display);
        ASSERT_FALSE(display.WaitForWindow(QStringLiteral("^Zalpiony kurs$")).isEmpty());
        learner.Click(240, 250);         // the profile's row
        learner.Click(868, 307 + 75);    // the second course language
        ASSERT_TRUE(WaitFor([&] { return program.CourseLoaded(); }));
        learner.Click(ContentsButtonX, ContentsButtonY);
        const auto opened = TourOf(course.model, display, shots + QStringLiteral("/de"));
        ExpectContinuesFrom(program.Path(QStringLiteral("/Users/1_stat2.xml")), opened);
        process.kill();
        process.waitForFinished();
    }
}

} // namespace
