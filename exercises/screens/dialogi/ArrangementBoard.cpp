/*
 * Keeps the order of the lines on an arrangement board: order_[k] is the line at place k, and
 * place k is right when it holds line k. Move shifts lines and marks each one it touches as moved;
 * Check marks the right places and stops further moves; Correct puts every line in its place and
 * keeps, for each wrong place, the text of the moved line that stood there as the answer.
 */
#include "ArrangementBoard.h"

#include <QStringList>

ArrangementBoard::ArrangementBoard(std::vector<int> order)
    : order_(std::move(order))
    , moved_(order_.size(), false)
    , right_(order_.size(), false)
    , answers_(order_.size())
{
}

void ArrangementBoard::Move(int from, int to)
{
    if (checked_ || corrected_ || from < 0 || to < 0 || from >= Count() || to >= Count())
        return;
    const int line = order_[from];
    const int step = from < to ? 1 : -1;
    for (int k = from; k != to; k += step) {
        order_[k] = order_[k + step];
        moved_[order_[k]] = true;
    }
    order_[to] = line;
    moved_[line] = true;
}

int ArrangementBoard::Check()
{
    int right = 0;
    for (int k = 0; k < Count(); ++k) {
        right_[k] = order_[k] == k;
        right += right_[k] ? 1 : 0;
    }
    checked_ = true;
    return right;
}

void ArrangementBoard::Correct(const std::vector<QString>& texts)
{
    for (int k = 0; k < Count(); ++k) {
        const int shown = order_[k];
        // texts must hold a text for every line index, since the line shown at each place is
        // looked up in it.
        answers_[k] = !right_[k] && moved_[shown] ? texts[shown] : QString();
        order_[k] = k;
    }
    checked_ = false;
    corrected_ = true;
}

QString ArrangementHint(const QString& hintOne, const QString& answer)
{
    if (answer.isEmpty())
        return QStringLiteral("<B>Brak odpowiedzi.</B>");
    QStringList pieces;
    QString rest = answer;
    // Answers over 100 characters break at the first space at or after index 100, each piece on
    // its own line; a long stretch with no space stays whole.
    while (rest.size() > 100) {
        const int cut = rest.indexOf(u' ', 100);
        if (cut < 0)
            break;
        pieces.append(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    pieces.append(rest);
    return hintOne + QStringLiteral(" <BR> <B>") + pieces.join(QStringLiteral(" <BR> ")) + QStringLiteral("</B>");
}
