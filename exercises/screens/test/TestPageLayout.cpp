/*
 * Computes where each question's picture, words and answer marks go, top to bottom in unscrolled
 * page coordinates. Make walks the questions in display order and asks Params::Picture for
 * question n. It flows the question and answer texts word by word around a side picture. It writes
 * each answer's Hit rectangle back into the page and records the mark tops per question and
 * answer. AnswerAt searches those Hit rectangles, so it reflects the page order of the last Make.
 */
#include "TestPageLayout.h"

#include <QFontMetrics>
#include <QStringList>

TestPageLayout TestPageLayout::Make(TestPage& page, const Params& params)
{
    TestPageLayout layout;
    const QFontMetrics metrics(params.Font);
    // h is the height of one text line, used for the gap after each question.
    const int h = metrics.boundingRect(QStringLiteral("Xy")).height();
    const int a = params.AreaWidth;
    const int markW = params.Mark.width();
    const int markH = params.Mark.height();
    int y = 0;
    int indent = 0;
    int rightMargin = 0;
    // Words run from `startX`, wrapping at the right margin.
    auto flow = [&](const QString& text, int startX, int step) {
        int x = startX;
        // Splitting keeps empty pieces between double spaces: they draw nothing but still advance
        // x by 4.
        for (const QString& word : text.split(u' ')) {
            const int w = metrics.horizontalAdvance(word);
            // Wraps only when not at startX, so an overlong word stays on its line; moving y here
            // also moves the caller's y.
            if (x + w > a - rightMargin && x > startX) {
                y += step;
                x = startX;
            }
            if (!word.isEmpty())
                layout.Words.push_back({word, QRect(x, y + 7, w, metrics.height())});
            x += w + 4;
        }
    };
    for (int q = 0; q < static_cast<int>(page.Questions.size()); ++q) {
        TGrupa& question = page.Questions[q];
        const int n = q + 1;
        auto [picture, placement] = params.Picture ? params.Picture(n) : std::pair<QImage, Placement>{};
        // A null picture forces None, whatever placement was returned for it.
        if (picture.isNull())
            placement = Placement::None;
        int sideHeight = 0;
        // indent and rightMargin are reset for every question, so a side picture narrows only its
        // own question's text.
        indent = 0;
        rightMargin = 0;
        switch (placement) {
        case Placement::None:
        case Placement::Bottom:
            break;
        case Placement::Left:
            layout.Pictures.push_back({picture, QPoint(0, y)});
            indent = picture.width();
            sideHeight = picture.height();
            break;
        case Placement::Right:
            // A right picture ends 10 px before the area's right edge, and those same 10 px are
            // part of rightMargin.
            layout.Pictures.push_back({picture, QPoint(a - picture.width() - 10, y)});
            rightMargin = picture.width() + 10;
            sideHeight = picture.height();
            break;
        case Placement::Top:
            // A top picture gets a 32 px gap above it and is centred horizontally.
            y += 32;
            layout.Pictures.push_back({picture, QPoint((a - picture.width()) / 2, y)});
            y += picture.height();
            break;
        }
        // The side picture's bottom is taken before the texts move y down.
        const int sideBottom = sideHeight + y;

        flow(question.Question, indent + 16, markH);
        y += 2 * h + 6;
        std::vector<int> tops;
        for (TGrupaItem& answer : question.Answers) {
            const int top = y + 3;
            tops.push_back(top);
            // Hit starts at x 36 and spans the mark, 4 px and the answer text measured as one
            // line, and is markH tall from the answer's top.
            answer.Hit = QRect(QPoint(36, top),
                               QPoint(36 + markW + 4 + metrics.horizontalAdvance(answer.Text) - 1, top + markH - 1));
            flow(answer.Text, indent + markW + 40, markH + 4);
            // Each answer adds markH + 4 on top of any wrap lines that flow has added.
            y += markH + 4;
        }
        layout.MarkTops.push_back(tops);
        y += markH + 4;
        if (placement == Placement::Bottom) {
            layout.Pictures.push_back({picture, QPoint((a - picture.width()) / 2, y)});
            y += picture.height() + 4;
        }
        // A side picture taller than its texts pushes the next question 24 px below the picture;
        // e.g. a picture 200 high at y 100 with texts ending at 250 gives y 324.
        if (sideHeight > 0 && sideBottom >= y)
            y = sideBottom + 24;
    }
    layout.TotalHeight = y;
    return layout;
}

std::pair<int, int> TestPageLayout::AnswerAt(const TestPage& page, const QPoint& pagePoint)
{
    for (int q = 0; q < static_cast<int>(page.Questions.size()); ++q) {
        const std::vector<TGrupaItem>& answers = page.Questions[q].Answers;
        for (int a = 0; a < static_cast<int>(answers.size()); ++a)
            if (answers[a].Hit.contains(pagePoint))
                return {q, a};
    }
    return {-1, -1};
}
