/*
 * Builds the crossword's letter board and judges its pairs. ChooseWords draws up to MaxWords words
 * and flags them in the caller's list. Build then places them on up to FreshBoards empty boards,
 * keeps the fullest, fills the free cells with random letters or blanks, and writes back which
 * chosen words made it. owner_ ties each cell to a word index so Place can refuse overlapping
 * spots, and placements_ records where each word lies; FindsWord uses it to test a pair of tiles.
 * CrosswordMisses and CrosswordVerdict turn the counts into the result sentence.
 */
#include "CrosswordBoard.h"

#include <utility>

std::vector<TSlowka> CrosswordBoard::ChooseWords(std::vector<TSlowka>& eligible, QRandomGenerator& random)
{
    const int available = static_cast<int>(eligible.size());
    const int count = std::min(MaxWords, available);
    // A partial shuffle of the indices: each pick is uniform among those left.
    std::vector<int> order(available);
    for (int i = 0; i < available; ++i)
        order[i] = i;
    std::vector<TSlowka> chosen;
    for (int n = 0; n < count; ++n) {
        // A pick from the indices n..available-1 that are not yet chosen; with 20 words, the first
        // pick is among 0..19.
        const int pick = n + static_cast<int>(random.bounded(available - n));
        std::swap(order[n], order[pick]);
        // The caller's word is flagged as chosen, while the copy returned starts neither placed
        // nor found.
        eligible[order[n]].ChosenOrPlaced = true;
        TSlowka word = eligible[order[n]];
        word.ChosenOrPlaced = false;
        word.Found = false;
        chosen.push_back(word);
    }
    return chosen;
}

bool CrosswordBoard::Place(const QString& word, int number, QRandomGenerator& random)
{
    const int length = static_cast<int>(word.size());
    const bool horizontal = random.bounded(2) == 0;
    // With length 5 the spread is 8, so starts 0..7 put the first letter at 1..8 and the last at
    // 5..12. Lengths 12 to 14 get a single start.
    const int spread = std::abs(13 - length);
    const int starts = spread <= 1 ? 1 : spread;
    // Every line and start offset is looked at once, and one of the free
    // places is drawn: the same as drawing places until a free one comes up,
    // but it ends at once when the word fits nowhere.
    std::vector<CrosswordPlacement> free;
    // A line is a row for a horizontal word and a column for a vertical one.
    for (int line = 1; line <= Size; ++line) {
        for (int start = 0; start < starts; ++start) {
            // Every place looked at counts, whether it is free or not.
            ++tries_;
            const CrosswordPlacement place{horizontal ? line : start + 1, horizontal ? start + 1 : line, horizontal, length};
            bool empty = true;
            // The check stops at the first taken cell.
            for (int k = 1; k <= length && empty; ++k)
                empty = owner_[Index(place.RowOf(k), place.ColumnOf(k))] == -1;
            if (empty)
                free.push_back(place);
        }
    }
    // When no place is free, the board is left unchanged.
    if (free.empty())
        return false;
    const CrosswordPlacement place = free[random.bounded(static_cast<quint32>(free.size()))];
    for (int k = 1; k <= length; ++k) {
        const int cell = Index(place.RowOf(k), place.ColumnOf(k));
        cells_[cell] = word[k - 1];
        // Recording the owner is what keeps later words from overlapping this one.
        owner_[cell] = number;
    }
    placements_[number] = place;
    return true;
}

void CrosswordBoard::Fill(QRandomGenerator& random)
{
    for (int cell = 0; cell < Size * Size; ++cell) {
        if (owner_[cell] != -1)
            continue;
        // 26 letters and one blank, each as likely.
        const int pick = static_cast<int>(random.bounded(27));
        // A pick of 0 gives 'A', 25 gives 'Z' and 26 gives a blank. Cells that belong to words are
        // skipped.
        cells_[cell] = pick == 26 ? QChar() : QChar(u'A' + pick);
    }
}

CrosswordBoard CrosswordBoard::Build(std::vector<TSlowka>& chosen, QRandomGenerator& random)
{
    CrosswordBoard best;
    best.placements_.assign(chosen.size(), std::nullopt);
    int tries = 0;
    for (int fresh = 0; fresh < FreshBoards; ++fresh) {
        CrosswordBoard board;
        board.placements_.assign(chosen.size(), std::nullopt);
        bool all = true;
        for (int n = 0; n < static_cast<int>(chosen.size()); ++n)
            all = board.Place(chosen[n].Word, n, random) && all;
        tries += board.tries_;
        // The first board is always kept. A later board replaces it only with strictly more words
        // placed, so a tie keeps the earlier one.
        if (fresh == 0 || board.PlacedCount() > best.PlacedCount())
            best = board;
        if (all)
            break;
    }
    // The total covers every board built, not only the one kept.
    best.tries_ = tries;
    best.Fill(random);
    for (int n = 0; n < static_cast<int>(chosen.size()); ++n)
        chosen[n].ChosenOrPlaced = best.placements_[n].has_value();
    return best;
}

int CrosswordBoard::PlacedCount() const
{
    int placed = 0;
    for (const auto& place : placements_)
        placed += place.has_value();
    return placed;
}

bool FindsWord(const CrosswordTile& first, const CrosswordTile& second, const CrosswordBoard& board)
{
    // A filler (-1), two different words or an index beyond the board finds nothing.
    if (first.Word < 0 || first.Word != second.Word || first.Word >= board.WordCount())
        return false;
    const auto& place = board.PlacementOf(first.Word);
    if (!place)
        return false;
    const int last = place->Length;
    // For a 6-letter word, letters 1 and 6 in either order find it.
    return (first.Letter == 1 && second.Letter == last) || (first.Letter == last && second.Letter == 1);
}

int CrosswordMisses(int unfound, int tries, int hiddenWords)
{
    // With 2 words unfound, 9 pairs tried and 7 hidden words, this gives 2 + (9 − 7) = 4. Fewer
    // tries than hidden words add nothing.
    return unfound + std::max(0, tries - hiddenWords);
}

QString CrosswordVerdict(int misses)
{
    // The bands are 0, 1–2, 3–5, 6–10 and more. For example, 4 misses gives "Całkiem dobrze."
    if (misses <= 0)
        return QStringLiteral("Perfekcyjnie! Gratuluję wiedzy i spostrzegawczości.");
    if (misses <= 2)
        return QStringLiteral("Doskonale Ci poszło!");
    if (misses <= 5)
        return QStringLiteral("Całkiem dobrze.");
    if (misses <= 10)
        return QStringLiteral("Nieźle, ale możesz się poprawić.");
    return QStringLiteral("Nie martw się, następnym razem pójdzie Ci lepiej.");
}
