#pragma once

#include <QString>

#include <vector>

// The arrangement game: the lines of a dialogue in the learner's order. A
// line dragged onto another place moves there and the lines between shift
// by one; every line that moved has an answer of the learner. The check marks
// each place; the corrections restore the document order and keep, for each
// wrong place, what the learner had put there. No widgets.
class ArrangementBoard {
public:
    // `order` lists document line numbers in the order they are shown.
    explicit ArrangementBoard(std::vector<int> order = {});

    int Count() const { return static_cast<int>(order_.size()); }
    // The document line shown at a place.
    int LineAt(int place) const { return order_[place]; }
    // Moves the line at place `from` to place `to`; the lines between shift
    // towards `from`. Every line that moved counts as answered.
    void Move(int from, int to);
    bool Moved(int line) const { return moved_[line]; }

    // Marks every place; returns the number of right places.
    int Check();
    bool Checked() const { return checked_; }
    bool Right(int place) const { return right_[place]; }

    // The document order, each wrong place keeping the learner's answer: the
    // text of the line that stood there when the learner had moved it, else empty.
    void Correct(const std::vector<QString>& texts);
    bool Corrected() const { return corrected_; }
    const QString& LearnerAnswer(int place) const { return answers_[place]; }

private:
    std::vector<int> order_;
    std::vector<bool> moved_;
    std::vector<bool> right_;
    std::vector<QString> answers_;
    bool checked_ = false;
    bool corrected_ = false;
};

// The learner's answer of a corrected place as its hover text shows it: cut
// at the first space at or after every 100th character, pieces joined by
// " <BR> "; "<B>Brak odpowiedzi.</B>" when the learner gave none.
QString ArrangementHint(const QString& hintOne, const QString& answer);
