/*
 * Lays out a gap text as positioned draw items. Walker steps once through the tokens, keeping a
 * pen position (x_, y_), bold and italic state, and the indent or right margin left by a side
 * picture. It emits words, answers, empty fields, drop-downs, marks and pictures into a
 * GapLayoutResult, along with one rectangle per gap token. Markup tokens only change that state;
 * text and gaps are measured with QFontMetrics and wrapped at the right edge. LayOutGapText is the
 * entry point, and GapLineHeight and GapDropDownWidth give the measures the layout and the screen
 * share.
 */
#include "GapLayout.h"

#include "course/FieldOf.h"
#include "exercises/ScreenRules.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

// The running state of one layout pass.
class Walker {
public:
    // GapRects gets one slot per token so indices match the token list; slots of non-gap tokens
    // stay empty rectangles.
    Walker(const std::vector<TWyrazTekstu>& tokens, const GapLayoutParams& params)
        : tokens_(tokens)
        , p_(params)
        , rules_{params.CourseLanguage, true, true}
        , lineHeight_(GapLineHeight(params.Font))
    {
        result_.LineHeight = lineHeight_;
        result_.GapRects.resize(tokens.size());
    }

    GapLayoutResult Run()
    {
        TopAndRightPictures();
        for (size_t i = 0; i < tokens_.size(); ++i)
            Token(static_cast<int>(i));
        BottomPicture();
        // result_ is moved out, so each Walker is run once.
        return std::move(result_);
    }

private:
    QFont FontOf(bool bold, bool italic) const
    {
        QFont f = p_.Font;
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    }
    int Width(const QString& text, bool bold, bool italic) const
    {
        return QFontMetrics(FontOf(bold, italic)).horizontalAdvance(text);
    }
    // Italic text gets 4 extra pixels in each space after a word.
    int SpaceWidth() const { return QFontMetrics(p_.Font).horizontalAdvance(u' ') + (italic_ ? 4 : 0); }
    // rightMargin_ is zero or negative, so Right() narrows the line beside a right picture: a
    // 100-wide picture in a 430-wide area gives 430 - 110 = 320.
    int Right() const { return p_.AreaWidth + rightMargin_; }

    void NewLine()
    {
        y_ += lineHeight_;
        x_ = leftIndent_;
        // Once a new line starts at or below the lowest side picture, the indent and margin are
        // dropped and x returns to 0, so the text flows under the picture at full width.
        if (y_ >= pictureBottom_ && (leftIndent_ != 0 || rightMargin_ != 0)) {
            x_ -= leftIndent_;
            leftIndent_ = 0;
            rightMargin_ = 0;
        }
        lineUsed_ = false;
        trailingSpace_ = 0;
    }
    // Breaks the line before something `width` wide when it would pass `limit`.
    void BreakBefore(int width, int limit)
    {
        // A break happens only when something already lies past the indent, so a word wider than
        // the whole line is placed on a fresh line and overflows instead of breaking again.
        if (x_ > leftIndent_ && x_ + width > limit)
            NewLine();
    }
    void Add(GapDrawItem item)
    {
        lineUsed_ = true;
        result_.Items.push_back(std::move(item));
    }
    void Advance(int width, bool spaceAfter)
    {
        x_ += width;
        // The trailing space is remembered so that attached punctuation can take it back.
        trailingSpace_ = spaceAfter ? SpaceWidth() : 0;
        x_ += trailingSpace_;
    }

    void TopAndRightPictures()
    {
        if (!p_.TopPicture.isNull()) {
            Add({GapDrawItem::Picture, QRect(QPoint((p_.AreaWidth - p_.TopPicture.width()) / 2, y_), p_.TopPicture.size()),
                 {}, false, false, {}, -1, p_.TopPicture});
            // The top picture is centred and pushes the text down by its height plus 20. lineUsed_
            // is reset because a picture is not a text line.
            y_ += p_.TopPicture.height() + 20;
            lineUsed_ = false;
        }
        if (!p_.RightPicture.isNull()) {
            // The right picture sits at the right edge at the current y, but no margin is set
            // here, so the text is not wrapped around it by this step.
            Add({GapDrawItem::Picture,
                 QRect(QPoint(p_.AreaWidth - p_.RightPicture.width(), y_), p_.RightPicture.size()), {}, false, false, {},
                 -1, p_.RightPicture});
            lineUsed_ = false;
        }
    }

    void BottomPicture()
    {
        // The text ends one line below y_ if the last line holds anything. The bottom picture goes
        // below that or below the lowest side picture, whichever is lower.
        int bottom = lineUsed_ ? y_ + lineHeight_ : y_;
        bottom = std::max(bottom, pictureBottom_);
        if (!p_.BottomPicture.isNull()) {
            Add({GapDrawItem::Picture,
                 QRect(QPoint((p_.AreaWidth - p_.BottomPicture.width()) / 2, bottom), p_.BottomPicture.size()), {},
                 false, false, {}, -1, p_.BottomPicture});
            bottom += p_.BottomPicture.height() + 20;
        }
        result_.TotalHeight = bottom;
    }

    // The next word of the text after token i, for the look-ahead.
    QString NextWord(int i) const
    {
        // The look-ahead stops at gaps and markup, which then give an empty string.
        const size_t next = static_cast<size_t>(i) + 1;
        if (next >= tokens_.size() || tokens_[next].IsGap || tokens_[next].MarkupKind != TWyrazTekstu::None)
            return {};
        return tokens_[next].Text;
    }

    void Token(int i)
    {
        const TWyrazTekstu& t = tokens_[i];
        switch (t.MarkupKind) {
        case TWyrazTekstu::LineBreak:
            x_ = leftIndent_;
            NewLine();
            return;
        case TWyrazTekstu::ImageLeft:
        case TWyrazTekstu::ImageRight:
            // ImageLeft and ImageRight open a picture block: text tokens until ImageEnd are
            // treated as picture names, not as words.
            pictureMode_ = true;
            pictureSide_ = t.MarkupKind;
            picturePlaced_ = false;
            return;
        case TWyrazTekstu::ImageEnd:
            // The text goes on beside the picture; without one it simply goes on.
            if (picturePlaced_)
                x_ = leftIndent_;
            pictureMode_ = false;
            return;
        case TWyrazTekstu::ItalicOn:
            italic_ = true;
            return;
        case TWyrazTekstu::ItalicOff:
            italic_ = false;
            return;
        case TWyrazTekstu::BoldOn:
            bold_ = true;
            return;
        case TWyrazTekstu::BoldOff:
            bold_ = false;
            return;
        case TWyrazTekstu::Move:
            Move(t.Text);
            return;
        default:
            break;
        }
        if (t.IsGap)
            Gap(i);
        else if (pictureMode_)
            InlinePicture(t.Text);
        else
            Word(i, t.Text, bold_, italic_, GapColours::Text, GapDrawItem::Word);
    }

    void Move(const QString& tag)
    {
        // The default step is 30 px. A tag "…=N>" sets the distance |x - N| from the current
        // position, with N clamped to 0..AreaWidth. At x 100, "=250" moves 150 and "=40" moves 60,
        // both to the right.
        int d = 30;
        const qsizetype eq = tag.indexOf(u'=');
        const qsizetype close = tag.lastIndexOf(u'>');
        if (eq >= 0 && close > eq) {
            bool ok = false;
            // A position outside the area means nothing here; held to it, the
            // value read from the document cannot overflow what follows.
            const int n = std::clamp(tag.mid(eq + 1, close - eq - 1).trimmed().toInt(&ok), 0, std::max(0, p_.AreaWidth));
            if (ok)
                d = std::abs(x_ - n);
        }
        // A step that would pass AreaWidth - 12 starts a new line first and then moves from its
        // start.
        if (x_ + d > p_.AreaWidth - 12)
            NewLine();
        x_ += d;
        trailingSpace_ = 0;
    }

    void InlinePicture(const QString& name)
    {
        // A missing Picture callback or an image that cannot be found leaves the layout unchanged.
        const QImage image = p_.Picture ? p_.Picture(name.trimmed()) : QImage();
        if (image.isNull())
            return;
        if (lineUsed_)
            NewLine();
        // The picture starts at x 0 on a fresh line. A left picture indents the following lines by
        // its width plus 10, and a right picture narrows them by the same amount, until NewLine
        // reaches pictureBottom_.
        x_ = 0;
        QPoint at(0, y_);
        if (pictureSide_ == TWyrazTekstu::ImageLeft) {
            leftIndent_ = image.width() + 10;
        } else {
            at.setX(p_.AreaWidth - image.width());
            rightMargin_ = -(image.width() + 10);
        }
        pictureBottom_ = std::max(pictureBottom_, y_ + image.height());
        picturePlaced_ = true;
        result_.Items.push_back({GapDrawItem::Picture, QRect(at, image.size()), {}, false, false, {}, -1, image});
    }

    // Running text: attached punctuation, the look-ahead for marks that must
    // not begin a line, and the break at the right edge.
    void Word(int i, const QString& text, bool bold, bool italic, const QColor& colour, GapDrawItem::Kind kind)
    {
        const int w = Width(text, bold, italic);
        // Attached punctuation removes the space left after the previous word on the same line.
        if (rules_.Attaches(text) && lineUsed_)
            x_ -= trailingSpace_;
        int needed = w;
        const QString mark = FlowTextRules::LeadingMark(NextWord(i));
        // If the next word starts with a mark that must not begin a line, and this word plus the
        // mark would pass AreaWidth - 10, needed is inflated past the room left, so the word moves
        // to the next line with the mark. Example: x 380, Right 430, width 40, mark 8 gives 428 >
        // 420, needed = 51, and 380 + 51 > 430 forces the break.
        if (!mark.isEmpty() && x_ + w + Width(mark, bold_, italic_) > p_.AreaWidth - 10)
            needed = Right() - x_ + 1;
        BreakBefore(needed, Right());
        // The item keeps token index i, so drawn words and answers can be traced back to their
        // tokens.
        Add({kind, QRect(x_, y_, w, lineHeight_), text, bold, italic, colour, i, {}});
        Advance(w, rules_.SpaceAfter(text));
    }

    void Gap(int i)
    {
        const TWyrazTekstu& gap = tokens_[i];
        const bool chosen = p_.Variant == GapText::Variant::Chosen;
        const int space = SpaceWidth();
        if (p_.View == GapView::Answering) {
            // An empty gap is a field of FieldWidth, or a drop-down of DropDownWidth plus its
            // caps, wrapped at AreaWidth - 12 rather than at Right().
            const int emptyWidth = chosen ? p_.DropDownWidth + GapSizes::DropDownCaps : GapSizes::FieldWidth;
            if (gap.LearnerAnswer.isEmpty()) {
                BreakBefore(emptyWidth, p_.AreaWidth - 12);
                const QRect rect(x_, y_ + (lineHeight_ - GapSizes::FieldHeight) / 2, emptyWidth, GapSizes::FieldHeight);
                Add({chosen ? GapDrawItem::DropDown : GapDrawItem::EmptyField, rect, {}, false, false, {}, i, {}});
                result_.GapRects[i] = rect;
                Advance(emptyWidth, true);
                return;
            }
            // A chosen answer keeps the room of its drop-down, so the text does not jump.
            const int w = Width(gap.LearnerAnswer, true, false);
            BreakBefore(std::max(w, chosen ? emptyWidth : 0), Right());
            Word(i, gap.LearnerAnswer, true, false, GapColours::Answer, GapDrawItem::Answer);
            const QRect drawn = result_.Items.back().Rect;
            const int fieldTop = drawn.y() + (lineHeight_ - GapSizes::FieldHeight) / 2;
            if (chosen) {
                // The pen moves to at least the end of the closed drop-down, so the text after a
                // short chosen answer starts where it did before the choice.
                x_ = std::max(x_, drawn.x() + p_.DropDownWidth + space + GapSizes::DropDownCaps);
                result_.GapRects[i] = QRect(drawn.x(), fieldTop, emptyWidth, GapSizes::FieldHeight);
            } else {
                // A typed answer's gap rectangle is at least 20 px wide, however short the answer
                // is.
                result_.GapRects[i] = QRect(drawn.x(), fieldTop, std::max(drawn.width(), 20), GapSizes::FieldHeight);
            }
            return;
        }

        // Without an IsRight callback, right is false for every gap.
        const bool right = p_.IsRight && p_.IsRight(gap);
        QString text;
        GapDrawItem::Kind mark = GapDrawItem::MarkRight;
        bool withMark = true;
        QColor colour = GapColours::Right;
        // Checked view shows the learner's answer, or underscores when it is empty, with a right
        // or wrong mark. Otherwise, for correction, a right answer is shown plain with no mark,
        // and a wrong one is replaced by the key's first alternative before "/" with an info mark.
        if (p_.View == GapView::Checked) {
            text = gap.LearnerAnswer.isEmpty() ? QStringLiteral("______") : gap.LearnerAnswer;
            mark = right ? GapDrawItem::MarkRight : GapDrawItem::MarkWrong;
            colour = right ? GapColours::Right : GapColours::Wrong;
        } else if (right) {
            text = gap.LearnerAnswer;
            withMark = false;
        } else {
            text = FieldOf(1, gap.Answer, u'/').trimmed();
            mark = GapDrawItem::MarkInfo;
        }
        const int markWidth = withMark ? p_.MarkSize.width() + space : 0;
        const int w = Width(text, true, false);
        BreakBefore(markWidth + w, Right());
        const int start = x_;
        if (withMark) {
            Add({mark, QRect(QPoint(x_, y_ + (lineHeight_ - p_.MarkSize.height()) / 2), p_.MarkSize), {}, false, false,
                 {}, i, {}});
            x_ += markWidth;
        }
        Add({GapDrawItem::Answer, QRect(x_, y_, w, lineHeight_), text, true, false, colour, i, {}});
        // The gap rectangle covers both the mark and the answer text.
        result_.GapRects[i] = QRect(start, y_, x_ + w - start, lineHeight_);
        Advance(w, true);
    }

    const std::vector<TWyrazTekstu>& tokens_;
    const GapLayoutParams& p_;
    const FlowTextRules rules_;
    const int lineHeight_;
    GapLayoutResult result_;
    int x_ = 0;
    // The text starts 4 px down from the top of the area.
    int y_ = 4;
    int leftIndent_ = 0;
    int rightMargin_ = 0;
    // This is the lowest y of the side pictures placed so far; the indent and margin hold until a
    // new line reaches it.
    int pictureBottom_ = 0;
    bool pictureMode_ = false;
    bool picturePlaced_ = false;
    int pictureSide_ = TWyrazTekstu::ImageLeft;
    bool bold_ = false;
    bool italic_ = false;
    bool lineUsed_ = false;
    int trailingSpace_ = 0;
};

} // namespace

int GapLineHeight(const QFont& font)
{
    // The line height is the bounding height of "Xy", covering both an ascender and a descender,
    // plus 8 px.
    return QFontMetrics(font).boundingRect(QStringLiteral("Xy")).height() + 8;
}

GapLayoutResult LayOutGapText(const std::vector<TWyrazTekstu>& tokens, const GapLayoutParams& params)
{
    return Walker(tokens, params).Run();
}

int GapDropDownWidth(const std::vector<TWyrazTekstu>& tokens, const QFont& listFont)
{
    QFont bold = listFont;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const TWyrazTekstu& t : tokens)
        if (t.IsGap)
            for (const QString& alternative : GapText::Alternatives(t))
                widest = std::max(widest, metrics.horizontalAdvance(alternative));
    // All drop-downs share one width: the widest bold alternative of any gap plus 60, never below
    // FieldWidth.
    return std::max(widest + 60, GapSizes::FieldWidth);
}
