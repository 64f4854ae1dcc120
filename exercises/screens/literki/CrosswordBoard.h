#pragma once

#include "CrosswordWords.h"

#include <QChar>
#include <QRandomGenerator>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// Where a chosen word lies on the board (rows and columns 1..15).
struct CrosswordPlacement {
    int Row = 1;
    int Column = 1;
    bool Horizontal = true;
    int Length = 0;

    int RowOf(int letter) const { return Horizontal ? Row : Row + letter - 1; }
    int ColumnOf(int letter) const { return Horizontal ? Column + letter - 1 : Column; }
};

// The letter board of the crossword: up to fifteen words hidden across or
// down among random fillers. Words never cross or share a cell.
class CrosswordBoard {
public:
    static constexpr int Size = 15;
    static constexpr int MaxWords = 15;
    // Places looked at for one word at most: every line and start offset.
    static constexpr int PlacesPerWord = Size * 9;
    // Boards started afresh when a word did not fit; the fullest one is kept.
    static constexpr int FreshBoards = 20;

    CrosswordBoard() { owner_.fill(-1); }

    // Up to fifteen distinct words of `eligible` in random order (all of
    // them, shuffled, when there are fewer); marks them chosen.
    static std::vector<TSlowka> ChooseWords(std::vector<TSlowka>& eligible, QRandomGenerator& random);

    // Places the chosen words and fills the rest. A word that does not fit
    // starts a fresh board; after FreshBoards boards the one with the most
    // words placed stays and the words that did not fit are left out
    // (`ChosenOrPlaced` tells which are on the board).
    static CrosswordBoard Build(std::vector<TSlowka>& chosen, QRandomGenerator& random);

    // The letter in a cell, a null character for a blank one.
    QChar Cell(int row, int column) const { return cells_[Index(row, column)]; }
    // The chosen word a cell belongs to, -1 for a filler or a blank.
    int WordAt(int row, int column) const { return owner_[Index(row, column)]; }
    // The word's place; none for a word left out.
    const std::optional<CrosswordPlacement>& PlacementOf(int word) const { return placements_[word]; }
    int WordCount() const { return static_cast<int>(placements_.size()); }
    int PlacedCount() const;
    // Places looked at in all, over every fresh board.
    int PlacementTries() const { return tries_; }

private:
    static int Index(int row, int column) { return (row - 1) * Size + (column - 1); }
    bool Place(const QString& word, int number, QRandomGenerator& random);
    void Fill(QRandomGenerator& random);

    std::array<QChar, Size * Size> cells_{};
    std::array<int, Size * Size> owner_{};
    std::vector<std::optional<CrosswordPlacement>> placements_;
    int tries_ = 0;
};

// The two clicked tiles of a pair find a word when they are its first and its
// last letter, in either order. `letter` counts from 1; -1 is a filler.
struct CrosswordTile {
    int Word = -1;
    int Letter = 0;
};
bool FindsWord(const CrosswordTile& first, const CrosswordTile& second, const CrosswordBoard& board);

// The misses of a finished crossword: the words not found, and every pair of
// clicks beyond one per hidden word.
int CrosswordMisses(int unfound, int tries, int hiddenWords);
// The verdict sentence for a number of misses.
QString CrosswordVerdict(int misses);
