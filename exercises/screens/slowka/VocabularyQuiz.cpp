/*
 * Holds the quiz state of modes 2, 4 and 8 for one list of entries. Start resets every flag and
 * count and draws the first entry. Choose (mode 2) or CheckTyped (modes 4 and 8) records one
 * answer through Count, which sets answered_ so that a second answer to the same question is
 * ignored. Next marks the entry done and draws among the undone ones until none remain, and in
 * mode 2 it rebuilds the options.
 */
#include "VocabularyQuiz.h"

#include "exercises/ScreenRules.h"

#include "course/SkrotyTable.h"

#include <algorithm>
#include <utility>

using vocabulary::TSlowka;

VocabularyQuiz::VocabularyQuiz(int mode, std::vector<TSlowka> entries)
    : mode_(mode)
    , entries_(std::move(entries))
{
}

void VocabularyQuiz::Start(QRandomGenerator& random)
{
    for (TSlowka& entry : entries_) {
        entry.done = false;
        entry.offered = false;
    }
    correct_ = wrong_ = 0;
    lastWrong_ = false;
    answered_ = false;
    chosen_ = -1;
    options_.clear();
    // An empty list keeps current_ at -1, which PrepareOptions and CheckTyped treat as nothing to
    // ask, so bounded is never called with 0 here.
    current_ = entries_.empty() ? -1 : static_cast<int>(random.bounded(Count()));
    if (mode_ == 2)
        PrepareOptions(random);
}

void VocabularyQuiz::PrepareOptions(QRandomGenerator& random)
{
    options_.clear();
    answered_ = false;
    chosen_ = -1;
    if (current_ < 0)
        return;
    for (TSlowka& entry : entries_)
        entry.offered = false;
    // The asked entry is flagged first so the loop below cannot draw it again as a wrong option.
    entries_[current_].offered = true;
    options_.push_back({entries_[current_].translation, true, {}});
    // Every option is a different entry, so the draw always ends.
    const int wanted = std::min(4, Count());
    // With three entries, wanted is 3: the right translation plus two other entries.
    while (static_cast<int>(options_.size()) < wanted) {
        const int k = static_cast<int>(random.bounded(Count()));
        if (entries_[k].offered)
            continue;
        entries_[k].offered = true;
        options_.push_back({entries_[k].translation, false, {}});
    }
    const int r = static_cast<int>(random.bounded(static_cast<int>(options_.size())));
    // The right option starts at index 0; swapping it with a random index r puts it at r, and r =
    // 0 leaves it first.
    std::swap(options_[0], options_[r]);
}

bool VocabularyQuiz::Choose(int option)
{
    if (answered_ || option < 0 || option >= static_cast<int>(options_.size()))
        return false;
    chosen_ = option;
    const bool right = options_[option].correct;
    Count(right);
    return right;
}

bool VocabularyQuiz::CheckTyped(const QString& answer, bool caseSensitive, const SkrotyTable& skroty)
{
    if (answered_ || current_ < 0)
        return false;
    const bool right = IsRightWord(entries_[current_].word, answer, caseSensitive, skroty);
    Count(right);
    // Choose leaves marking done to Next, but a typed answer marks its entry done at once; Next
    // marking it again changes nothing.
    entries_[current_].done = true;
    return right;
}

void VocabularyQuiz::Count(bool right)
{
    answered_ = true;
    lastWrong_ = !right;
    if (right)
        ++correct_;
    else
        ++wrong_;
}

bool VocabularyQuiz::UndoneLeft() const
{
    return std::any_of(entries_.begin(), entries_.end(), [](const TSlowka& entry) { return !entry.done; });
}

int VocabularyQuiz::DrawUndone(QRandomGenerator& random) const
{
    // Drawn among the undone entries, so the draw takes one step.
    std::vector<int> undone;
    for (int k = 0; k < Count(); ++k)
        if (!entries_[k].done)
            undone.push_back(k);
    return undone.empty() ? -1 : undone[random.bounded(static_cast<int>(undone.size()))];
}

bool VocabularyQuiz::Next(QRandomGenerator& random)
{
    if (current_ >= 0)
        entries_[current_].done = true;
    const int next = DrawUndone(random);
    if (next < 0)
        return false;
    current_ = next;
    answered_ = false;
    chosen_ = -1;
    if (mode_ == 2)
        PrepareOptions(random);
    return true;
}

int VocabularyQuiz::Percent() const
{
    return ExerciseScore(correct_, wrong_);
}

bool IsRightWord(const QString& expected, const QString& answer, bool caseSensitive, const SkrotyTable& skroty)
{
    const QString a = NormalizeAnswer(answer.trimmed());
    const QString e = NormalizeAnswer(expected);
    const QString normalised = skroty.NormalizeWords(a);
    // The answer counts as right both with and without the word normalisation, while the expected
    // word only passes through NormalizeAnswer.
    if (caseSensitive)
        return e == normalised || e == a;
    const QString upper = UpperAsciiLetters(e);
    return upper == UpperAsciiLetters(normalised) || upper == UpperAsciiLetters(a);
}
