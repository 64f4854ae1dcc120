/*
 * Builds the completion exercise's model. Each line's raw text is rewritten so that its gaps
 * follow the gap mode, then split into a line marker, ordinary words and gap tokens. All of these
 * go into one word list, with a separate index of the gaps. Tiles are placed into and lifted out
 * of gaps by gap number. Check marks each gap against its bracketed answer, and Correct swaps the
 * answers in while keeping the learner's text for MarkHint. CompletionPool only computes where the
 * tiles start.
 */
#include "DialogueGaps.h"

#include <QStringList>

namespace {

bool HasMark(const QString& token)
{
    return token.contains(u'<');
}

// Tokens of a line for the rewrite. Mode 2 keeps a marked gap, spaces and
// all, as one token; mode 3 drops the document's marks.
QStringList RewriteTokens(const QString& text, int mode)
{
    // The added space lets the last token end at a space like the others, so the plain branch
    // always finds one.
    const QString source = text + u' ';
    QStringList tokens;
    int k = 0;
    while (k < source.size()) {
        int end;
        // In mode 2 a gap such as "<two words>" stays one token; any text right after ">" with no
        // space before it starts the next token.
        if (mode == 2 && source[k] == u'<' && source.indexOf(u'>', k) >= 0) {
            end = source.indexOf(u'>', k) + 1;
            QString token = source.mid(k, end - k);
            if (end < source.size() && source[end] == u' ')
                ++end;
            tokens.append(token);
        } else {
            const int space = source.indexOf(u' ', k);
            QString token = source.mid(k, space - k);
            end = space + 1;
            if (mode == 3) {
                const int open = token.indexOf(u'<');
                if (open >= 0)
                    token.remove(open, 1);
                const int close = token.indexOf(u'>');
                if (close >= 0)
                    token.remove(close, 1);
            }
            tokens.append(token);
        }
        k = end;
    }
    // Double spaces give no words, so they must not count towards the gaps either.
    tokens.removeIf([](const QString& token) { return token.trimmed().isEmpty(); });
    return tokens;
}

void AddWords(std::vector<TSlowo>& words, const QString& text, int speaker)
{
    for (const QString& token : text.split(u' ')) {
        if (token.trimmed().isEmpty())
            continue;
        TSlowo word;
        word.Speaker = speaker;
        word.Word = token;
        words.push_back(word);
    }
}

} // namespace

// For example: 3 tokens get no gap, 8 get one, 15 get two and 30 get three.
int DialogueGaps::TargetGaps(int tokens)
{
    if (tokens < 4)
        return 0;
    if (tokens <= 11)
        return 1;
    if (tokens <= 21)
        return 2;
    return 3;
}

QString DialogueGaps::RewriteGaps(const QString& text, int mode, const Random& random)
{
    if (mode != 2 && mode != 3)
        return text;
    QStringList tokens = RewriteTokens(text, mode);
    const int count = static_cast<int>(tokens.size());
    const int target = TargetGaps(count);
    // Marks the text already holds count towards the target, so mode 2 adds only the gaps that are
    // missing.
    int gaps = static_cast<int>(std::count_if(tokens.begin(), tokens.end(), HasMark));
    while (gaps < target) {
        std::vector<int> candidates;
        // Recomputed after each new gap, since that gap rules out itself and its two neighbours.
        for (int k = 0; k < count; ++k) {
            const bool before = k > 0 && HasMark(tokens[k - 1]);
            const bool after = k + 1 < count && HasMark(tokens[k + 1]);
            if (!HasMark(tokens[k]) && !before && !after)
                candidates.push_back(k);
        }
        // No token qualifies any more: the line keeps the gaps it has.
        if (candidates.empty())
            break;
        QString& chosen = tokens[candidates[random(static_cast<int>(candidates.size()))]];
        chosen = u'<' + chosen + u'>';
        ++gaps;
    }
    static const QString punctuation = QStringLiteral("!,.:;?");
    QString joined;
    for (QString token : tokens) {
        // A gap made of a word and its punctuation leaves the punctuation outside.
        if (HasMark(token) && token.size() >= 2 && token.endsWith(u'>') && punctuation.contains(token[token.size() - 2]))
            token = token.left(token.size() - 2) + u'>' + token[token.size() - 2];
        // Every token is followed by a space, so the rewritten line ends with one; AddWords skips
        // the blank piece this leaves.
        joined += token + u' ';
    }
    return joined;
}

std::vector<TSlowo> DialogueGaps::SplitLine(const QString& text, int speaker)
{
    std::vector<TSlowo> words;
    // The marker comes first, so every line, even an empty one, has a word that starts it.
    TSlowo marker;
    marker.Speaker = speaker;
    marker.Word = LineMarker;
    words.push_back(marker);
    QString rest = text;
    while (true) {
        const int open = rest.indexOf(u'<');
        const int close = open >= 0 ? rest.indexOf(u'>', open) : -1;
        // An unclosed "<" is no gap: the rest is read as words without it.
        if (open < 0 || close < 0)
            break;
        AddWords(words, rest.left(open), speaker);
        TSlowo gap;
        gap.Speaker = speaker;
        gap.Word = rest.mid(open, close - open + 1);
        gap.IsGap = true;
        // Word keeps the brackets while Answer drops them: "<went>" gives the answer "went".
        gap.Answer = gap.Word.mid(1, gap.Word.size() - 2);
        words.push_back(gap);
        rest = rest.mid(close + 1);
    }
    AddWords(words, QString(rest).remove(u'<'), speaker);
    return words;
}

DialogueGaps DialogueGaps::Make(const std::vector<TKwestia>& lines, int mode, const Random& random)
{
    DialogueGaps made;
    for (const TKwestia& line : lines) {
        for (TSlowo& word : SplitLine(RewriteGaps(line.Text, mode, random), line.Speaker)) {
            // The gap's number is the index the word takes in words_, read before the push.
            if (word.IsGap)
                made.gaps_.push_back(static_cast<int>(made.words_.size()));
            made.words_.push_back(std::move(word));
        }
    }
    return made;
}

int DialogueGaps::GapOfTile(int tile) const
{
    for (int g = 0; g < static_cast<int>(gaps_.size()); ++g)
        if (words_[gaps_[g]].PlacedTile == tile)
            return g;
    return -1;
}

void DialogueGaps::Lift(int tile)
{
    const int gap = GapOfTile(tile);
    if (gap < 0)
        return;
    TSlowo& word = words_[gaps_[gap]];
    word.PlacedText.clear();
    word.PlacedTile = -1;
    word.Accepts = true;
}

void DialogueGaps::Place(int tile, const QString& caption, int gap)
{
    // Lifting first keeps each tile in at most one gap. An out-of-range gap such as -1 leaves the
    // tile lifted only. A tile dropped on a taken gap overwrites that gap's tile number, so
    // GapOfTile no longer finds the earlier tile.
    Lift(tile);
    if (gap < 0 || gap >= static_cast<int>(gaps_.size()))
        return;
    TSlowo& word = words_[gaps_[gap]];
    word.PlacedText = caption;
    word.PlacedTile = tile;
    word.Accepts = false;
}

void DialogueGaps::Check(int& correct, int& wrong)
{
    correct = 0;
    wrong = 0;
    for (int index : gaps_) {
        TSlowo& word = words_[index];
        // The comparison is exact, case included; a gap left empty is wrong.
        word.Correct = !word.PlacedText.isEmpty() && word.PlacedText == word.Answer;
        (word.Correct ? correct : wrong) += 1;
    }
    checked_ = true;
}

void DialogueGaps::Correct()
{
    for (int index : gaps_) {
        TSlowo& word = words_[index];
        word.LearnerText = word.PlacedText;
        word.PlacedText = word.Answer;
    }
    corrected_ = true;
}

QString DialogueGaps::MarkHint(int gap, const QString& hintOne, const QString& hintTwo) const
{
    const TSlowo& word = words_[gaps_[gap]];
    // Example: a learner who placed "go" sees hintOne followed by a bold "go"; an empty gap shows
    // only hintTwo in bold.
    if (word.LearnerText.isEmpty())
        return QStringLiteral("<B>") + hintTwo + QStringLiteral("</B>");
    return hintOne + QStringLiteral(" <B>") + word.LearnerText + QStringLiteral("</B>");
}

std::vector<QPoint> CompletionPool(int count, int tileWidth, int clientWidth)
{
    std::vector<QPoint> places;
    int i = 0, j = 0;
    for (int k = 0; k < count; ++k) {
        // A new row starts when this tile plus the 8 pixels after it would pass clientWidth, but
        // never before a row's first tile. For example, tiles 92 pixels wide at width 1024 sit two
        // per row, at x 760 and 860, with rows at y 374, 399 and so on.
        if ((i + 1) * (tileWidth + 8) + 760 > clientWidth && i > 0) {
            i = 0;
            ++j;
        }
        places.emplace_back(760 + i * (tileWidth + 8), 374 + j * 25);
        ++i;
    }
    return places;
}
