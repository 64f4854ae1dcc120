/*
 * Keeps the learner's moves in the opposites exercise, where card k belongs in row k. cardIn_
 * records which card each row holds, and right_ records which cards sit in their own row. Check
 * switches the view so that State and RowHover report results.
 */
#include "AntonymExercise.h"

#include "course/XmlReading.h"

AntonymExercise::AntonymExercise(const std::vector<TPara>& pairs)
{
    for (const TPara& pair : pairs) {
        if (!pair.HasSeparator)
            throw ContentError(QStringLiteral("A pair without \"=\": %1").arg(pair.Left));
        cards_.push_back(pair.Left);
        rows_.push_back(QStringLiteral(" ") + pair.Right);
    }
    right_.assign(cards_.size(), false);
    cardIn_.assign(cards_.size(), -1);
}

void AntonymExercise::Lifted(int card)
{
    // A card can be in at most one slot, so every slot holding it is emptied.
    for (int& in : cardIn_)
        if (in == card)
            in = -1;
    right_[card] = false;
}

void AntonymExercise::Dropped(int card, int row)
{
    Lifted(card);
    if (row < 0)
        return;
    cardIn_[row] = card;
    right_[card] = row == card;
}

QChar AntonymExercise::State(int row) const
{
    if (view_ == View::Answering)
        return cardIn_[row] >= 0 ? u'*' : u' ';
    // right_ can be indexed by row because the card that belongs in row k is card k.
    return right_[row] ? u'1' : u'0';
}

void AntonymExercise::Check(int& right, int& wrong)
{
    view_ = View::Checked;
    right = 0;
    wrong = 0;
    for (int k = 0; k < Count(); ++k)
        (right_[k] ? right : wrong) += 1;
}

QString AntonymExercise::RowHover(int row, const QString& hintPut, const QString& hintEmpty) const
{
    if (view_ == View::Answering || right_[row])
        return {};
    const int put = cardIn_[row];
    return put >= 0 ? hintPut + QStringLiteral(" <B>") + cards_[put] + QStringLiteral("</B>")
                    : QStringLiteral("<B>") + hintEmpty + QStringLiteral("</B>");
}
