/*
 * Lays out a dialogue line by line, one token at a time. Each line's icons come first; its tokens
 * then move an x cursor forward from the line's text margin. A token wraps to a new row when it,
 * or the mark that must follow it, would pass the area's width. Each line ends by moving y down
 * one row, and that final y becomes the total height.
 */
#include "DialogueLayout.h"

#include "exercises/ScreenRules.h"

#include <QStringList>

// Empty tokens from double spaces are kept here; Make skips them.
std::vector<QString> DialogueTokens(const QString& text)
{
    std::vector<QString> tokens;
    for (const QString& token : text.split(u' '))
        tokens.push_back(token);
    return tokens;
}

DialogueLayout DialogueLayout::Make(const std::vector<Input>& inputs, const Metrics& m)
{
    const FlowTextRules rules{.CourseLanguage = m.CourseLanguage};
    DialogueLayout layout;
    int y = 0;
    for (const Input& input : inputs) {
        Line line;
        line.Top = y;
        int x = m.Left;
        for (int width : input.IconWidths) {
            line.IconX.push_back(x);
            x += width + 2 * m.SpaceWidth;
        }
        line.TextStart = x;
        // This is a copy, because a full stop taken along is cut from the next token.
        std::vector<Token> tokens = input.Tokens;
        if (tokens.empty() && input.FlowsText)
            for (const QString& text : DialogueTokens(input.Text))
                tokens.push_back({text, false});
        for (size_t i = 0; i < tokens.size(); ++i) {
            QString token = tokens[i].Text;
            const bool gap = tokens[i].Gap;
            if (!gap && token.trimmed().isEmpty())
                continue;
            QString next = i + 1 < tokens.size() ? tokens[i + 1].Text : QString();
            const int w = gap ? m.GapWidth : m.Width(token);
            // The mark is whatever must stay on the row with this word; the completion checks only
            // for a following full stop.
            const QString mark = !gap && m.LooksAheadForFullStopOnly
                ? (next.startsWith(u'.') ? QStringLiteral(".") : QString())
                : FlowTextRules::LeadingMark(next);
            // Example: with AreaWidth 630, a 40-pixel word at x 600 overflows (640 > 630) and,
            // unless it is the row's first word, moves to a new row.
            const bool overflows = x + w > m.AreaWidth;
            const bool markWouldStartRow = !mark.isEmpty() && x + w + m.Width(mark) > m.AreaWidth - 10;
            // A word wider than the whole row stays on the row it starts.
            if ((overflows || markWouldStartRow) && x > line.TextStart) {
                y += RowHeight;
                ++line.Rows;
                x = line.TextStart;
            }
            int width = w;
            if (m.KeepsFullStopOnRow && !gap && next.startsWith(u'.')
                && x + m.Width(token + u'.') > m.AreaWidth - 10) {
                // The full stop goes with the word; what follows it stays a token of its own.
                token += u'.';
                next = next.mid(1);
                tokens[i + 1].Text = next;
                width = m.Width(token);
            }
            if (gap)
                x += m.GapMarkRoom;
            // Tokens that the rules attach to the word before are drawn one space to the left.
            const int drawX = !gap && rules.Attaches(token) ? x - m.SpaceWidth : x;
            line.Words.push_back({token, QPoint(drawX, y), gap, static_cast<int>(i)});
            // Hyphens, apostrophe endings (except in course language 3) and, in language 5, a
            // following full stop cancel the space, so the next token sits right against this one.
            const bool joinsNext = next.startsWith(u'-')
                || (token.endsWith(u'\'') && m.CourseLanguage != 3)
                || (m.CourseLanguage == 5 && next.startsWith(u'.'));
            if (joinsNext)
                x -= m.SpaceWidth;
            x += width + m.SpaceWidth;
        }
        layout.lines_.push_back(line);
        y += RowHeight;
    }
    layout.total_ = y;
    return layout;
}
