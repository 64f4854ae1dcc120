#pragma once

#include "DialogueLines.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

// One token of the completion dialogue: an ordinary word, a gap, or the
// "END" marker that starts each line.
struct TSlowo {
    int Speaker = 0;
    QString Word;         // the token as written; "END" for a line marker
    bool IsGap = false;
    QString Answer;       // a gap's text between "<" and ">"
    QRect HitRect;        // a gap's box in the area, set at every layout; empty otherwise
    bool Accepts = true;  // the gap is free for a tile
    QString PlacedText;   // the caption of the tile in the gap; after the corrections, the answer
    int PlacedTile = -1;  // the tile in the gap
    QString LearnerText;  // what the learner had placed, kept by the corrections
    bool Correct = false;
};

// The dialogue completion without widgets: the lines' gaps (as the document
// marks them, or chosen at random), the words and gaps in order, which tile
// lies in which gap, the check and the corrections.
class DialogueGaps {
public:
    // `random(n)` gives a uniformly random number in 0..n-1.
    using Random = std::function<int(int)>;
    static inline const QString LineMarker = QStringLiteral("END");

    // How many gaps a line of `tokens` tokens gets at random.
    static int TargetGaps(int tokens);
    // A line's raw text with its gaps chosen by the gap mode: 1 keeps the
    // document's marks; 2 adds random gaps beside them up to the target, never
    // next to another gap; 3 ignores the marks and chooses them all at random.
    // When no token qualifies any more, the gaps chosen so far stay.
    static QString RewriteGaps(const QString& text, int mode, const Random& random);
    // The words of a line: its marker, then ordinary words and gaps.
    static std::vector<TSlowo> SplitLine(const QString& text, int speaker);
    // Every line rewritten by the mode and split.
    static DialogueGaps Make(const std::vector<TKwestia>& lines, int mode, const Random& random);

    std::vector<TSlowo>& Words() { return words_; }
    const std::vector<TSlowo>& Words() const { return words_; }
    // The word numbers of the gaps, in order.
    const std::vector<int>& Gaps() const { return gaps_; }
    // The gap (its position in Gaps()) that holds a tile, -1 none.
    int GapOfTile(int tile) const;

    // A tile dropped into a gap, or lifted out of the one it lay in (gap -1).
    void Place(int tile, const QString& caption, int gap);
    void Lift(int tile);

    // Marks every gap; an empty gap is wrong.
    void Check(int& correct, int& wrong);
    bool Checked() const { return checked_; }
    // Every gap shows its answer; the learner's words are kept for the hover text.
    void Correct();
    bool Corrected() const { return corrected_; }
    // The hover text of a wrong gap's mark after the corrections.
    QString MarkHint(int gap, const QString& hintOne, const QString& hintTwo) const;

private:
    std::vector<TSlowo> words_;
    std::vector<int> gaps_;
    bool checked_ = false;
    bool corrected_ = false;
};

// Where the tiles are dealt beside the dialogue: rows from (760, 374), as many
// tiles of `tileWidth` (8 pixels apart) as fit before the window's right edge,
// rows 25 pixels apart. The k-th tile dealt goes to the k-th place.
std::vector<QPoint> CompletionPool(int count, int tileWidth, int clientWidth = 1024);
