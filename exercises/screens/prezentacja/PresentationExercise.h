#pragma once

#include "PresentationWords.h"

#include <QRandomGenerator>

#include <vector>

// The rules of the picture presentation, without widgets: which word lies
// under the pointer, the target of mode 2, the drops of mode 4, the typed
// answers of mode 8, and the counts behind the score.
class PresentationExercise {
public:
    enum class Outcome {
        Nothing, // nothing counted (no word there, an empty answer)
        Right,
        Wrong,
    };

    PresentationExercise() = default;
    PresentationExercise(int mode, bool hotAreasOn, std::vector<TSlowko> words);

    int Mode() const { return mode_; }
    bool HotAreasOn() const { return hotAreasOn_; }
    std::vector<TSlowko>& Words() { return words_; }
    const std::vector<TSlowko>& Words() const { return words_; }
    int Count() const { return static_cast<int>(words_.size()); }
    int CorrectCount() const { return correct_; }
    int WrongCount() const { return wrong_; }
    int PlacedCount() const { return placed_; }
    bool Finished() const { return finished_; }
    int Target() const { return target_; }

    // The word under a point of the picture: the first, in document order,
    // whose area holds it and that is not done, or whose hot area holds it
    // (hot areas on, done or not); -1 for none.
    int WordAt(const QPoint& picturePoint) const;

    // Mode 2: a new target among the words not done (-1 when none is left).
    int PickTarget(QRandomGenerator& random);
    // Mode 2: a click on word `hovered`; the target is found or the click is wrong.
    Outcome Click(int hovered);

    // Mode 4: the label of word `label` dropped at a point of the picture.
    // The first word that the point hits decides (its area while not done,
    // or its hot area with hot areas on): the label's own word takes it.
    Outcome Drop(int label, const QPoint& picturePoint);

    // Mode 8: the answer typed for word `k` (trimmed here). Equal as it
    // stands when case counts, otherwise in capitals: right; another
    // non-empty answer: wrong; an empty one counts nothing.
    Outcome Confirm(int k, const QString& answer, bool caseSensitive);
    // The first word after `k`, wrapping round, that is not done; -1 for none.
    int NextOpen(int k) const;
    // "Sprawdź": every word is done; right are those whose last answer equals
    // the word exactly (letter case included). Replaces the counts.
    void CheckAll();

    // round(C / (C + W) x 100), halves to even.
    int Score() const;

private:
    void Right(int k);

    int mode_ = 1;
    bool hotAreasOn_ = false;
    std::vector<TSlowko> words_;
    int correct_ = 0;
    int wrong_ = 0;
    int placed_ = 0;
    bool finished_ = false;
    int target_ = -1;
};

// Mode 4: the place of each drag label in dealing order, two rows on the tray.
// With i the labels dealt before it, a label goes in the first row while
// (i + 1) x (width + 4) + 59 < the tray's width, otherwise in the second
// row, whose columns start again at 0.
std::vector<QPoint> LabelPlaces(int count, int labelWidth, const QRect& tray);
// Mode 4: the width of the drag labels: 145, or the widest word + 10.
int LabelWidth(const std::vector<int>& wordWidths);
