#include "DialogueLayout.h"

#include "exercises/ScreenRules.h"

#include <QStringList>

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
        if (input.FlowsText) {
            const std::vector<QString> tokens = DialogueTokens(input.Text);
            for (size_t i = 0; i < tokens.size(); ++i) {
                const QString& token = tokens[i];
                if (token.trimmed().isEmpty())
                    continue;
                const QString next = i + 1 < tokens.size() ? tokens[i + 1] : QString();
                const int w = m.Width(token);
                const QString mark = FlowTextRules::LeadingMark(next);
                const bool overflows = x + w > m.AreaWidth;
                const bool markWouldStartRow = !mark.isEmpty() && x + w + m.Width(mark) > m.AreaWidth - 10;
                // A word wider than the whole row stays on the row it starts.
                if ((overflows || markWouldStartRow) && x > line.TextStart) {
                    y += RowHeight;
                    ++line.Rows;
                    x = line.TextStart;
                }
                const int drawX = rules.Attaches(token) ? x - m.SpaceWidth : x;
                line.Words.push_back({token, QPoint(drawX, y)});
                const bool joinsNext = next.startsWith(u'-')
                    || (token.endsWith(u'\'') && m.CourseLanguage != 3)
                    || (m.CourseLanguage == 5 && next.startsWith(u'.'));
                if (joinsNext)
                    x -= m.SpaceWidth;
                x += w + m.SpaceWidth;
            }
        }
        layout.lines_.push_back(line);
        y += RowHeight;
    }
    layout.total_ = y;
    return layout;
}
