/*
 * Loads the demo course into a CourseModel the way the program does, and brings an element's row
 * into view in the contents window. The row index comes from a ContentsList built over the same
 * model and fully expanded, which matches the window after its expand-all button. The wheel then
 * goes to the top and down again by a computed number of notches, so the row's screen y follows
 * from the row index and the scroll alone.
 */
#include "DemoCourse.h"

#include "app/ContentsList.h"
#include "course/TElement.h"

#include <algorithm>

DemoCourse::DemoCourse(const QString& programDir, int language)
{
    model.LoadHints(programDir + QStringLiteral("/Config/definitions.xml"), 0);
    model.NewTree();
    const CourseModel::Source source{programDir, QStringLiteral("/Unity%1").arg(language),
                                     QStringLiteral("/Dane%1").arg(language), 0};
    model.LoadLessons(source, feedback, nullptr);
    model.LoadExercises(source, feedback, nullptr);
}

int ShowInContents(const Learner& learner, const CourseModel& model, const TElement* element)
{
    learner.Click(ContentsExpandAllX, ContentsExpandAllY);
    ContentsList rows(model);
    rows.SetAllExpanded(true);
    int row = -1;
    for (int i = 0; i < rows.Count() && row < 0; ++i)
        if (rows.ElementAt(i) == element)
            row = i;
    if (row < 0)
        return -1;
    // Turning up by as many notches as there are rows reaches the top from any starting scroll.
    learner.Wheel(ContentsRowNameX, ContentsListY + 100, -rows.Count());
    // Rows on the first page need no scroll; a later row is brought to the middle of the list,
    // capped at ScrollMax. If VisibleRows were 10 and ScrollMax 30, row 25 would scroll by 20 and
    // be drawn 5 rows down.
    const int scroll = row < ContentsList::VisibleRows ? 0 : std::min(row - ContentsList::VisibleRows / 2, rows.ScrollMax());
    learner.Wheel(ContentsRowNameX, ContentsListY + 100, scroll);
    return ContentsListY + (row - scroll) * ContentsList::RowHeight + ContentsList::RowHeight / 2;
}

int OpenFromContents(const Learner& learner, const CourseModel& model, const TElement* element)
{
    const int y = ShowInContents(learner, model, element);
    if (y >= 0)
        learner.Click(ContentsRowNameX, y);
    return y;
}
