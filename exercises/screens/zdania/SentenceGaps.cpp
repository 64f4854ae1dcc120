/*
 * Reads a sentence-gaps exercise and tracks which word tile sits in which sentence's gap. Read
 * builds one sentence and one tile per "zdanie" node, tile n carrying the answer of sentence n,
 * and every tile starts at home. Dropped and Place move tiles and judge them. Check and Correct
 * switch view_, which changes how Place records LastPlaced and which mark MarkOf returns, so Check
 * is meant to run before Correct.
 */
#include "SentenceGaps.h"

#include "exercises/ExerciseDocument.h"

#include "course/XmlReading.h"

QString SentenceGaps::AnswerOf(const QString& sentence)
{
    // For "I <am> here" open is 2 and close is 5, so mid(3, 2) gives "am". A missing ">" (close
    // -1) or one before the "<" gives an empty answer.
    const qsizetype open = sentence.indexOf(u'<');
    const qsizetype close = sentence.indexOf(u'>');
    if (open < 0 || close < open)
        return {};
    return sentence.mid(open + 1, close - open - 1);
}

SentenceGaps SentenceGaps::Read(const ExerciseDocument& document, int instructionLanguage)
{
    SentenceGaps gaps;
    gaps.Multimedia = TrimText(document.Header().Multimedia);
    gaps.Instruction = document.Instruction(instructionLanguage);
    for (const ExerciseNode& zdanie : document.Body().Child(QStringLiteral("zdania")).Children(QStringLiteral("zdanie"))) {
        TZdanie sentence;
        sentence.Text = zdanie.Text();
        sentence.Answer = AnswerOf(sentence.Text);
        if (sentence.Answer.trimmed().isEmpty())
            throw ContentError(QStringLiteral("A sentence without a gap: %1").arg(sentence.Text));
        gaps.sentences_.push_back(sentence);
        // The new tile has Sentence -1 and Correct false, so it starts at home.
        gaps.tiles_.push_back({sentence.Answer, -1, false});
    }
    if (gaps.sentences_.empty())
        throw ContentError(QStringLiteral("No sentences"));
    return gaps;
}

QStringList SentenceGaps::Answers() const
{
    QStringList answers;
    for (const TZdanie& sentence : sentences_)
        answers << sentence.Answer;
    return answers;
}

bool SentenceGaps::Filled(int s) const
{
    for (const TKafelek& tile : tiles_)
        if (tile.Sentence == s)
            return true;
    return false;
}

int SentenceGaps::Occurrences(const QString& word) const
{
    int count = 0;
    for (const TZdanie& sentence : sentences_)
        count += sentence.Answer == word;
    return count;
}

void SentenceGaps::Place(int n, int s, bool byLearner)
{
    TKafelek& tile = tiles_[n];
    tile.Sentence = s;
    sentences_[s].Placed = tile.Word;
    if (!byLearner) {
        // Placed by the correction: always where it belongs.
        tile.Correct = true;
        return;
    }
    // What the learner put there last is kept for the correction view.
    if (view_ != View::Correcting)
        sentences_[s].LastPlaced = tile.Word;
    // A word that answers only one sentence is right only in its own sentence (s == n). A repeated
    // word is right in any sentence with that answer: with answers "a", "b", "a", tile 0 placed in
    // sentence 2 counts as correct.
    tile.Correct = Occurrences(tile.Word) == 1 ? s == n : tile.Word == sentences_[s].Answer;
}

void SentenceGaps::Dropped(int n, int s)
{
    TKafelek& tile = tiles_[n];
    // The gap the tile leaves is emptied before the tile is placed again.
    if (tile.Sentence >= 0)
        sentences_[tile.Sentence].Placed.clear();
    tile.Sentence = -1;
    tile.Correct = false;
    if (s >= 0)
        Place(n, s, true);
}

void SentenceGaps::Check(int& right, int& wrong)
{
    view_ = View::Scored;
    right = 0;
    wrong = 0;
    for (const TKafelek& tile : tiles_)
        (tile.Correct ? right : wrong) += 1;
}

std::vector<int> SentenceGaps::Correct()
{
    view_ = View::Correcting;
    // A tile pushed out of a gap by a later placement is placed again in the next pass.
    for (int pass = 0; pass < Count(); ++pass) {
        bool moved = false;
        for (int n = 0; n < Count(); ++n) {
            TKafelek& tile = tiles_[n];
            if (tile.Correct && tile.Sentence >= 0)
                continue;
            // A tile already lying in a gap whose answer is its own word is kept there.
            if (tile.Sentence >= 0 && sentences_[tile.Sentence].Answer == tile.Word) {
                tile.Correct = true;
                continue;
            }
            int target = n;
            // Sentence n already shows this word from a tile with the same word, so the tile looks
            // for another empty sentence with the same answer and otherwise stays aimed at n.
            if (sentences_[n].Placed == tile.Word && Filled(n)) {
                for (int s = 0; s < Count(); ++s) {
                    if (s != n && !Filled(s) && sentences_[s].Answer == tile.Word) {
                        target = s;
                        break;
                    }
                }
            }
            // Any tile evicted from the target goes home and is placed in a later pass, which is
            // why the loop runs up to Count() passes.
            for (TKafelek& other : tiles_) {
                if (&other != &tile && other.Sentence == target) {
                    other.Sentence = -1;
                    other.Correct = false;
                }
            }
            if (tile.Sentence >= 0)
                sentences_[tile.Sentence].Placed.clear();
            // byLearner is false, so the tile is marked correct and LastPlaced keeps the learner's
            // word.
            Place(n, target, false);
            moved = true;
        }
        if (!moved)
            break;
    }
    std::vector<int> where;
    for (const TKafelek& tile : tiles_)
        where.push_back(tile.Sentence);
    return where;
}

SentenceGaps::Mark SentenceGaps::MarkOf(int n) const
{
    const TKafelek& tile = tiles_[n];
    switch (view_) {
    case View::Arranging:
        return Mark::None;
    case View::Scored:
        return tile.Sentence < 0 ? Mark::None : tile.Correct ? Mark::Right : Mark::Wrong;
    case View::Correcting: {
        // The information mark shows where the learner had left a different word in the tile's own
        // sentence.
        const QString& last = sentences_[n].LastPlaced;
        return tile.Correct && !last.isEmpty() && last != tile.Word ? Mark::Info : Mark::None;
    }
    }
    return Mark::None;
}

QString SentenceGaps::InfoHover(int n, const QString& hintPut) const
{
    if (MarkOf(n) != Mark::Info)
        return {};
    return hintPut + QStringLiteral(" <B>") + sentences_[n].LastPlaced + QStringLiteral("</B>");
}
