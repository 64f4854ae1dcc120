#pragma once

#include "ProgramDriver.h"

#include "course/CourseModel.h"
#include "course/LoadFeedback.h"

class TElement;

// Where the contents window lists its rows on the 1024 x 768 display.
constexpr int ContentsExpandAllX = 283, ContentsExpandAllY = 739; // "Rozwiń całe drzewo"
constexpr int ContentsListX = 203, ContentsListY = 161;
constexpr int ContentsRowNameX = ContentsListX + 150; // inside every row's name, where a click opens

class SilentFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString& message) override { errors.push_back(message); }
    std::vector<QString> errors;
};

// The demo course as the program loads it, for the order of a walk and the
// rows of the contents list.
struct DemoCourse {
    DemoCourse(const QString& programDir, int language);
    CourseModel model;
    SilentFeedback feedback;
};

// Shows the element's row in the contents window with the whole tree
// expanded: the list is wheeled to its top, then down until the row shows.
// Returns the row's y on the screen, or -1 when the element has no row.
int ShowInContents(const Learner& learner, const CourseModel& model, const TElement* element);
// Opens the element by a click on the row ShowInContents shows; its y, or -1.
int OpenFromContents(const Learner& learner, const CourseModel& model, const TElement* element);
