/*
 * Applies the picture presentation's rules to a list of words, keeping running right and wrong
 * counts plus a placed count that marks the exercise finished when every word is done. Click, Drop
 * and Confirm each return Nothing when they count nothing, so callers can tell a miss from no
 * event. The free functions place and size the mode-4 drag labels.
 */
#include "PresentationExercise.h"

#include "exercises/ScreenRules.h"

#include <QDateTime>

PresentationExercise::PresentationExercise(int mode, bool hotAreasOn, std::vector<TSlowko> words)
    : mode_(mode)
    , hotAreasOn_(hotAreasOn)
    , words_(std::move(words))
{
}

int PresentationExercise::WordAt(const QPoint& picturePoint) const
{
    for (int k = 0; k < Count(); ++k) {
        const TSlowko& word = words_[k];
        if ((!word.done && word.area.contains(picturePoint)) || (hotAreasOn_ && word.hotArea.contains(picturePoint)))
            return k;
    }
    return -1;
}

// The loop ends only if some word is not done; a placed count below Count is taken to mean one is
// left.
int PresentationExercise::PickTarget(QRandomGenerator& random)
{
    if (placed_ >= Count()) {
        target_ = -1;
        return -1;
    }
    int pick = -1;
    do
        pick = static_cast<int>(random.bounded(Count()));
    while (words_[pick].done);
    target_ = pick;
    return pick;
}

void PresentationExercise::Right(int k)
{
    words_[k].done = true;
    ++correct_;
    ++placed_;
    if (placed_ >= Count())
        finished_ = true;
}

PresentationExercise::Outcome PresentationExercise::Click(int hovered)
{
    if (finished_ || hovered < 0 || hovered >= Count())
        return Outcome::Nothing;
    // Any click on another word counts as wrong, and the target stays the same.
    if (hovered == target_) {
        Right(hovered);
        return Outcome::Right;
    }
    ++wrong_;
    return Outcome::Wrong;
}

PresentationExercise::Outcome PresentationExercise::Drop(int label, const QPoint& picturePoint)
{
    if (finished_)
        return Outcome::Nothing;
    const int deciding = WordAt(picturePoint);
    if (deciding < 0)
        return Outcome::Nothing;
    if (deciding == label) {
        Right(label);
        return Outcome::Right;
    }
    ++wrong_;
    return Outcome::Wrong;
}

// The trimmed answer is stored even when it is empty or wrong, because CheckAll later judges the
// last stored answer. For example, with "Dom" and " dom ", the stored answer is "dom", which is
// right when case is ignored.
PresentationExercise::Outcome PresentationExercise::Confirm(int k, const QString& answer, bool caseSensitive)
{
    if (finished_ || k < 0 || k >= Count())
        return Outcome::Nothing;
    const QString typed = answer.trimmed();
    words_[k].learnerAnswer = typed;
    const QString& word = words_[k].word;
    const bool equal = caseSensitive ? word == typed : word.toUpper() == typed.toUpper();
    if (equal) {
        Right(k);
        return Outcome::Right;
    }
    if (typed.isEmpty())
        return Outcome::Nothing;
    ++wrong_;
    return Outcome::Wrong;
}

// Tries each following index once, ending with k itself. With 4 words and k = 2, it checks 3, 0, 1
// and then 2.
int PresentationExercise::NextOpen(int k) const
{
    for (int step = 1; step <= Count(); ++step) {
        const int next = (k + step) % Count();
        if (!words_[next].done)
            return next;
    }
    return -1;
}

// Counts from scratch. Answers never confirmed still hold their stored value and count as wrong
// unless that value equals the word.
void PresentationExercise::CheckAll()
{
    correct_ = 0;
    wrong_ = 0;
    for (TSlowko& word : words_) {
        word.done = true;
        (word.learnerAnswer == word.word ? correct_ : wrong_) += 1;
    }
    placed_ = Count();
    finished_ = true;
}

int PresentationExercise::Score() const
{
    return ExerciseScore(correct_, wrong_);
}

// The horizontal step between labels is labelWidth + 19. Example: a tray 700 wide with labels 145
// wide gives a step of 164, and the tests give 223, 387, 551 and then 715, which is at least 700.
// So three labels fill the first row, and from the fourth on every label goes into the second row,
// whose length is not limited.
std::vector<QPoint> LabelPlaces(int count, int labelWidth, const QRect& tray)
{
    std::vector<QPoint> places;
    const int width = labelWidth + 15;
    int column = 0;
    bool secondRow = false;
    for (int i = 0; i < count; ++i) {
        int top = tray.top() - 26 + 10;
        if (secondRow || (i + 1) * (width + 4) + 59 >= tray.width()) {
            if (!secondRow)
                column = 0;
            secondRow = true;
            top = tray.top() - 26 + 45;
        }
        places.emplace_back(tray.left() + column * (width + 4) + 59, top);
        ++column;
    }
    return places;
}

// Widths 100 and 150 give max(145, 110, 160) = 160.
int LabelWidth(const std::vector<int>& wordWidths)
{
    int width = 145;
    for (int w : wordWidths)
        width = std::max(width, w + 10);
    return width;
}
