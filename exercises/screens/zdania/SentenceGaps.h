#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ExerciseDocument;

// One sentence of the sentence-gaps exercise: its text with the answer
// between "<" and ">", the word the learner put into its gap and the one
// put there last before the correction.
struct TZdanie {
    QString Text;
    QString Answer;
    QString Placed;
    QString LastPlaced;
};

// One word tile; tile n carries the answer of sentence n.
struct TKafelek {
    QString Word;
    int Sentence = -1; // the sentence whose gap holds it
    bool Correct = false;
};

// The drag-and-drop sentence gaps (typ 5) without widgets.
class SentenceGaps {
public:
    enum class View { Arranging, Scored, Correcting };
    enum class Mark { None, Right, Wrong, Info };

    QString Multimedia;
    QString Instruction;

    // Throws ContentError for a document without sentences or with a
    // sentence without a gap (its tile would carry no word).
    static SentenceGaps Read(const ExerciseDocument& document, int instructionLanguage);
    // The answer of a sentence text: between the first "<" and the first ">".
    static QString AnswerOf(const QString& sentence);

    int Count() const { return static_cast<int>(sentences_.size()); }
    const TZdanie& Sentence(int s) const { return sentences_[s]; }
    const TKafelek& Tile(int n) const { return tiles_[n]; }
    QStringList Answers() const;
    // Whether sentence s's gap holds a tile.
    bool Filled(int s) const;

    // Tile n was released: it leaves the gap it sat in and lies in gap s
    // (-1: it went home).
    void Dropped(int n, int s);
    void Check(int& right, int& wrong);
    // The correction: wrong tiles go to a gap where they are right; returns
    // the sentence of every tile, by tile.
    std::vector<int> Correct();
    View CurrentView() const { return view_; }
    // The mark tile n shows: right or wrong once scored (placed tiles only),
    // the information mark in the correction where its own sentence had
    // held another word.
    Mark MarkOf(int n) const;
    // The hover text of a tile with the information mark.
    QString InfoHover(int n, const QString& hintPut) const;

private:
    void Place(int n, int s, bool byLearner);
    int Occurrences(const QString& word) const;

    std::vector<TZdanie> sentences_;
    std::vector<TKafelek> tiles_;
    View view_ = View::Arranging;
};
