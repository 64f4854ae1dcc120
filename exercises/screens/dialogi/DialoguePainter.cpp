/*
 * Renders a laid-out dialogue into a new image. It fills a fixed colour, draws the optional
 * background, then draws each line's icons and words in the line's colour. Callbacks supply the
 * icons, the colours and the drawing of gaps, and every y is shifted by the scroll offset.
 */
#include "DialoguePainter.h"

#include <QPainter>

QImage DialoguePainter::Paint(const DialogueLayout& layout, const QSize& area) const
{
    QImage picture(area, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x20, 0x60, 0x70));
    QPainter p(&picture);
    if (!Background.isNull())
        p.drawImage(0, 0, Background);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Font);
    const QFontMetrics metrics(Font);
    // A row counts as visible only when its top lies inside the area, so a row partly scrolled
    // above the top is skipped whole.
    const auto rowVisible = [&](int layoutY) {
        const int drawn = DrawnY(layoutY);
        return drawn >= 0 && drawn < area.height();
    };
    const std::vector<DialogueLayout::Line>& lines = layout.Lines();
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        const DialogueLayout::Line& line = lines[k];
        // Icons belong to the line's first row and are drawn only when that row is visible.
        if (rowVisible(line.Top)) {
            for (int slot = 0; slot < static_cast<int>(line.IconX.size()); ++slot) {
                const Icon icon = IconOf ? IconOf(k, slot) : Icon{};
                if (!icon.Picture.isNull())
                    p.drawImage(line.IconX[slot], DrawnY(line.Top) + icon.Dy, icon.Picture);
            }
        }
        const QColor colour = ColourOf ? ColourOf(k) : QColor(Qt::white);
        p.setPen(colour);
        for (const DialogueLayout::Word& word : line.Words) {
            if (!rowVisible(word.Pos.y()))
                continue;
            if (word.Gap) {
                if (DrawGap) {
                    // Saving and restoring keeps any pen or font changes made by DrawGap from
                    // reaching the words that follow.
                    p.save();
                    DrawGap(p, k, word, DrawnY(word.Pos.y()));
                    p.restore();
                }
                continue;
            }
            // The text sits in its 25-pixel row as the icons do, a little below the top.
            p.drawText(word.Pos.x(), DrawnY(word.Pos.y()) + 2 + metrics.ascent(), word.Text);
        }
    }
    return picture;
}
