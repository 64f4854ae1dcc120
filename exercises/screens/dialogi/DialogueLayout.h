#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

// Where the rows of a dialogue go: each line starts a new 25-pixel row with
// its icons, then its text flows over as many rows as it needs, every row of
// a line starting at the same text margin. Every line is laid out, drawn or
// not, so that hit rectangles and the total height are right. No widgets.
class DialogueLayout {
public:
    static constexpr int RowHeight = 25;

    // A token that flows; a gap takes the gap width whatever its text.
    struct Token {
        QString Text;
        bool Gap = false;
    };
    struct Input {
        QString Text;
        std::vector<int> IconWidths; // each icon takes its width and two spaces
        bool FlowsText = true;       // false: a hidden line keeps one row for its frame
        std::vector<Token> Tokens;   // given (the completion): these flow instead of Text
    };
    struct Word {
        QString Text;
        QPoint Pos; // top left of its row, in layout (unscrolled) coordinates
        bool Gap = false;
        int Token = 0; // its place among the line's tokens
    };
    struct Line {
        int Top = 0;        // top of the first row
        int Rows = 1;
        int TextStart = 0;  // left margin of every row of the line
        std::vector<int> IconX;
        std::vector<Word> Words;
    };

    struct Metrics {
        int AreaWidth = 630;
        int Left = 8;      // where each line's first icon goes
        int SpaceWidth = 4;
        int CourseLanguage = 1;
        std::function<int(const QString&)> Width;
        // The completion: the width of every gap, and the room a check mark
        // takes before each gap once checked.
        int GapWidth = 0;
        int GapMarkRoom = 0;
        // The completion looks ahead only for a full stop after an ordinary word.
        bool LooksAheadForFullStopOnly = false;
        // The comprehension: a word that a following "." would push past the
        // row's end takes the full stop along, so that no row starts with it.
        bool KeepsFullStopOnRow = false;
    };

    static DialogueLayout Make(const std::vector<Input>& lines, const Metrics& metrics);

    const std::vector<Line>& Lines() const { return lines_; }
    // The y reached after the last line.
    int TotalHeight() const { return total_; }

private:
    std::vector<Line> lines_;
    int total_ = 0;
};

// Splits a line's text into the tokens that flow (at single spaces).
std::vector<QString> DialogueTokens(const QString& text);
