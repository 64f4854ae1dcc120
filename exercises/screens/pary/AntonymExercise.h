#pragma once

#include "PairsDocument.h"

#include <QChar>
#include <QString>

#include <vector>

// The opposites exercise (typ 7) without widgets: card k carries field 1 of
// pair k and belongs in the slot of row k, which shows " " + field 2.
// Where the cards lie is the tile board's business; this keeps what the
// learner did with them and what the check found.
class AntonymExercise {
public:
    enum class View { Answering, Checked, Corrected };

    AntonymExercise() = default;
    // Throws ContentError when a pair has no "=": its card would have no row.
    explicit AntonymExercise(const std::vector<TPara>& pairs);

    int Count() const { return static_cast<int>(cards_.size()); }
    const QString& Card(int k) const { return cards_[k]; }
    const QString& RowText(int k) const { return rows_[k]; }

    // The learner dropped card k into the slot of `row`, or (-1) it went home.
    void Dropped(int card, int row);
    // A card lifted out of a slot leaves it empty.
    void Lifted(int card);
    bool IsRight(int card) const { return right_[card]; }
    // The card the learner left in the row's slot, -1 none.
    int CardIn(int row) const { return cardIn_[row]; }

    // The row's state character: " " empty, "*" holds a card, after the
    // check "1" its own card is right, "0" it is not.
    QChar State(int row) const;
    void Check(int& right, int& wrong);
    // The correction view: every card goes to its own slot; the states stay
    // those of the check.
    void Correct() { view_ = View::Corrected; }
    View CurrentView() const { return view_; }

    // After the check, the hover text over the mark of a row whose own card
    // is not right: what the learner had put there (`hintPut` + " <B>" +
    // card + "</B>") or that nothing was put ("<B>" + `hintEmpty` + "</B>");
    // empty for a right row.
    QString RowHover(int row, const QString& hintPut, const QString& hintEmpty) const;

private:
    std::vector<QString> cards_;
    std::vector<QString> rows_;
    std::vector<bool> right_;
    std::vector<int> cardIn_;
    View view_ = View::Answering;
};
