/*
 * Paints the skin pictures for the result panel, the notebook marks, the scroll bar, the progress
 * bars and the contents window's rows, icons and headers. Each group follows the same sequence:
 * get an image from blank(), paint it with a QPainter (usually after prepare()), then hand it to
 * SkinWriter::picture under a fixed name. Small lambdas build families of variants from a flag or
 * value, and sliceThree cuts the header cells into named pieces. drawPanels, the only function
 * outside the anonymous namespace, runs the four groups in a fixed order.
 */
#include "Drawings.h"
#include "Palette.h"
#include "SkinPainting.h"
#include "SkinWriter.h"

#include <QPainterPath>

using namespace Skin;

namespace {

// Dark olive used only by the notebook separator, where it fades in and out through its alpha.
const QColor Olive(0x4E, 0x55, 0x00);

// Builds a rounded card filled with a top-to-bottom gradient, optionally with a soft shadow below
// it.
QImage card(int w, int h, double radius, const QColor& top, const QColor& bottom, const QColor& border, bool shadow)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    prepare(p);
    // With a shadow, the card is inset so the 6-pixel blur and 2-pixel downward offset stay inside
    // the image. For 259 x 90 the card is (3, 2, 253, 83). Without a shadow, the half-pixel
    // offsets put a 1-pixel border on pixel centres so it stays sharp.
    const QRectF r = shadow ? QRectF(3, 2, w - 6, h - 7) : QRectF(0.5, 0.5, w - 1, h - 1);
    if (shadow)
        softShadow(p, rounded(r, radius), 6, QPointF(0, 2), withAlpha(Palette::Navy900, 80));
    // A fully transparent border colour means no outline at all, rather than an invisible 1-pixel
    // pen.
    p.setPen(border.alpha() ? QPen(border, 1) : QPen(Qt::NoPen));
    p.setBrush(vertical(r.top(), r.bottom(), top, bottom));
    p.drawRoundedRect(r, radius, radius);
    return img;
}

// The result panel: a white card with a green edge; the bar picture is a
// ring that fills with the score in steps of five.
void drawResultPanel(SkinWriter& out)
{
    // With a shadow, card places the card at (3, 2, 253, 83). The clip below repeats those numbers
    // so the green edge follows the card's rounded corners.
    QImage bg = card(259, 90, 12, Palette::White, Palette::Grey50, Palette::Grey200, true);
    {
        QPainter p(&bg);
        prepare(p);
        QPainterPath clip = rounded(QRectF(3, 2, 253, 83), 12);
        p.setClipPath(clip);
        // A 6-pixel stripe down the left edge; the clip trims its corners to the card's radius 12.
        p.fillRect(QRectF(3, 2, 6, 83), vertical(2, 85, Palette::GreenLight, Palette::Green));
    }
    out.picture(QStringLiteral("WYKRES_BG"), bg);

    // Draws one ring picture for a score from 0 to 100. A grey 9-pixel track always shows, and the
    // coloured arc covers the scored share of it.
    auto ring = [](int value) {
        QImage img = blank(68, 80);
        QPainter p(&img);
        prepare(p);
        const QRectF r(8, 8, 52, 52);
        p.setPen(QPen(Palette::Grey100, 9, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
        // A zero score draws no arc, so the track stays fully grey.
        if (value > 0) {
            QConicalGradient g(r.center(), 90);
            g.setColorAt(0, Palette::GreenLight);
            g.setColorAt(1, Palette::Green);
            p.setPen(QPen(QBrush(g), 9, Qt::SolidLine, Qt::RoundCap));
            // Qt angles are in sixteenths of a degree, and the arc starts at 12 o'clock (90°) and
            // runs clockwise because the span is negative. For value 25 the span is -(5760 * 25 /
            // 100) = -1440, a quarter turn.
            p.drawArc(r, 90 * 16, -static_cast<int>(360 * 16 * value / 100.0));
        }
        p.setPen(Qt::NoPen);
        // The inner disc is the ring rectangle shrunk by 9 on each side, (17, 17, 34, 34). It
        // turns green only for a full score, where it carries a white tick instead of the star.
        p.setBrush(value == 100 ? Palette::Green : Palette::Grey50);
        p.drawEllipse(r.adjusted(9, 9, -9, -9));
        if (value == 100) {
            p.setPen(QPen(Palette::White, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(26, 34.5), QPointF(32, 40.5), QPointF(42, 28)}));
        } else {
            // A star that turns gold as the score grows.
            const QColor star = Skin::mix(Palette::Grey300, Palette::Gold, value / 100.0);
            // Ten points alternate between radius 10 and 4.5, starting straight up (-π/2) and
            // stepping 36° (π/5), which gives a five-pointed star centred at (34, 35).
            QPolygonF poly;
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5;
                const double rad = k % 2 ? 4.5 : 10;
                poly << QPointF(34 + rad * std::cos(a), 35 + rad * std::sin(a));
            }
            p.setBrush(star);
            p.drawPolygon(poly);
        }
        return img;
    };
    // 0 and 5 are written by hand so their names keep the two-digit form. The loop's %1 gives 10
    // to 95 unpadded, and 100 is written last, making 21 ring pictures in all.
    out.picture(QStringLiteral("WYKRES_00"), ring(0));
    out.picture(QStringLiteral("WYKRES_05"), ring(5));
    for (int v = 10; v <= 95; v += 5)
        out.picture(QStringLiteral("WYKRES_%1").arg(v), ring(v));
    out.picture(QStringLiteral("WYKRES_100"), ring(100));
}

// Draws the notebook separator line and three small square badges: a tick, a cross and a percent
// sign.
void drawNotebook(SkinWriter& out)
{
    QImage sep = blank(155, 6);
    {
        QPainter p(&sep);
        QLinearGradient g(0, 0, 155, 0);
        g.setColorAt(0, withAlpha(Olive, 0));
        g.setColorAt(0.15, withAlpha(Olive, 140));
        g.setColorAt(0.85, withAlpha(Olive, 140));
        g.setColorAt(1, withAlpha(Olive, 0));
        // The 1.5-pixel line is transparent at both ends and holds alpha 140 between 15% and 85%
        // of the 155-pixel width.
        p.fillRect(QRectF(0, 2, 155, 1.5), g);
    }
    out.picture(QStringLiteral("ZESZYT_SEP"), sep);
    // Each badge is a 22 x 22 rounded square in the given colour. The white 2.3-pixel pen is set
    // before mark runs, so the tick and cross are drawn with it; the percent sign passes its own
    // colour to centredText.
    auto badge = [](const QColor& colour, const std::function<void(QPainter&)>& mark) {
        QImage img = blank(22, 22);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, 20, 20), 6, 6);
        p.setPen(QPen(Palette::White, 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        mark(p);
        return img;
    };
    out.picture(QStringLiteral("ZESZYT_OK"), badge(Palette::Green, [](QPainter& p) {
        p.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(9.5, 14.5), QPointF(16, 7.5)}));
    }));
    out.picture(QStringLiteral("ZESZYT_BAD"), badge(Palette::Red, [](QPainter& p) {
        p.drawLine(QPointF(7, 7), QPointF(15, 15));
        p.drawLine(QPointF(15, 7), QPointF(7, 15));
    }));
    out.picture(QStringLiteral("ZESZYT_XFA"), badge(Palette::Blue500, [](QPainter& p) {
        centredText(p, QRectF(1, 1, 20, 20), QStringLiteral("%"), QStringLiteral("Lato"), 13, true, Palette::White);
    }));
}

// Draws the scroll bar's arrow buttons, track pieces and thumb, plus the wide progress bar. W
// keeps the buttons and track pieces the same width.
void drawScrollBar(SkinWriter& out)
{
    const int W = 21;
    auto button = [W](bool up) {
        QImage img = blank(W, 18);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(1, 17, Palette::Blue500, Palette::Blue600));
        p.drawEllipse(QRectF(2, 0.5, 17, 17));
        p.setPen(QPen(Palette::White, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The chevron points up or down by swapping its y values around the button's centre.
        if (up)
            p.drawPolyline(QPolygonF({QPointF(7, 10.5), QPointF(10.5, 7), QPointF(14, 10.5)}));
        else
            p.drawPolyline(QPolygonF({QPointF(7, 7.5), QPointF(10.5, 11), QPointF(14, 7.5)}));
        return img;
    };
    out.picture(QStringLiteral("IMG_UP"), button(true));
    out.picture(QStringLiteral("IMG_DOWN"), button(false));

    // The track: a slim groove with rounded ends at its start and end.
    out.picture(QStringLiteral("IMG_RYNNA1"), [W] {
        // The groove's start piece: its rounded rectangle runs 3 to 14 in an 8-pixel-high image.
        // Only the top rounded end shows, and the bottom runs straight off the edge so it joins
        // the middle piece.
        QImage img = blank(W, 8);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Palette::Navy, 40));
        p.drawRoundedRect(QRectF(7.5, 3, 6, 11), 3, 3);
        return img;
    }());
    out.picture(QStringLiteral("IMG_RYNNA2"), [W] {
        QImage img = blank(W, 8);
        QPainter p(&img);
        // The middle piece fills its full height in the same 7.5 to 13.5 column, so stacked copies
        // form an unbroken groove.
        p.fillRect(QRectF(7.5, 0, 6, 8), withAlpha(Palette::Navy, 40));
        return img;
    }());
    out.picture(QStringLiteral("IMG_RYNNA3"), [W] {
        QImage img = blank(W, 8);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Palette::Navy, 40));
        // The end piece mirrors the start: the rectangle runs -6 to 5, so only its bottom rounded
        // end falls inside the image.
        p.drawRoundedRect(QRectF(7.5, -6, 6, 11), 3, 3);
        return img;
    }());

    QImage thumb = blank(19, 40);
    {
        QPainter p(&thumb);
        prepare(p);
        // The thumb's 10-pixel-wide body uses radius 5, so its top and bottom are full
        // half-circles.
        p.setPen(QPen(Palette::Navy700, 1));
        QLinearGradient g(5, 0, 14, 0);
        g.setColorAt(0, Palette::Blue500);
        g.setColorAt(1, Palette::Blue600);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(4.5, 0.5, 10, 39), 5, 5);
        p.setPen(QPen(withAlpha(Palette::White, 170), 1));
        // Three grip lines at y 17, 20 and 23, centred on the 40-pixel-high thumb.
        for (int k = -1; k <= 1; ++k)
            p.drawLine(QPointF(7.5, 20 + 3 * k), QPointF(11.5, 20 + 3 * k));
    }
    out.picture(QStringLiteral("IMG_SUWAK"), thumb);

    QImage progress = blank(200, 10);
    {
        QPainter p(&progress);
        prepare(p);
        QLinearGradient g(0, 0, 200, 0);
        g.setColorAt(0, Palette::Cyan);
        g.setColorAt(1, Palette::GreenLight);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0, 0, 200, 10), 5, 5);
        // A translucent white band along the upper part of the bar for a glossy look.
        p.fillRect(QRectF(4, 1, 192, 3), withAlpha(Palette::White, 70));
    }
    out.picture(QStringLiteral("IMG_Progress"), progress);
}

// The rows of the contents window are light cards on the window's
// background; a hovered row turns pale blue.
void drawContentsRows(SkinWriter& out)
{
    // Builds one row card with an optional left accent stripe and a faint line under it. The card
    // rectangle is h - 2 high, which leaves the bottom pixel row free for that line.
    auto band = [](int w, int h, const QColor& top, const QColor& bottom, const QColor& border, const QColor& accent) {
        QImage img = blank(w, h);
        QPainter p(&img);
        prepare(p);
        const QRectF r(0.5, 0.5, w - 1, h - 2);
        p.setPen(QPen(border, 1));
        p.setBrush(vertical(0, h, top, bottom));
        p.drawRoundedRect(r, 6, 6);
        // A fully transparent accent skips the stripe. Otherwise the clip keeps the 4-pixel stripe
        // inside the card's rounded left corners.
        if (accent.alpha()) {
            p.setClipPath(rounded(r, 6));
            p.fillRect(QRectF(0, 0, 4, h), accent);
        }
        // Clipping must be turned off first: the underline sits at y = h - 1, below the card
        // rectangle, and the clip would hide it.
        p.setClipping(false);
        // The underline starts and ends 6 pixels in, matching the corner radius so it does not
        // stick out past the curves.
        p.fillRect(QRectF(6, h - 1, w - 12, 1), withAlpha(Palette::Navy900, 25));
        return img;
    };
    out.picture(QStringLiteral("Tabka_UP"), band(798, 24, Palette::White, Palette::Grey100, Palette::Grey200, Palette::Cyan));
    out.picture(QStringLiteral("Tabka_Hover"), band(798, 24, QColor(0xE9, 0xF8, 0xFE), QColor(0xCD, 0xEE, 0xFB), Palette::Cyan, Palette::Blue500));
    out.picture(QStringLiteral("Tabka_UP_Disable"), band(798, 24, Palette::Grey50, Palette::Grey100, Palette::Grey200, Palette::Grey300));
    // QColor(0, 0, 0, 0) as the accent means these plain rows get no stripe.
    out.picture(QStringLiteral("Wiersz_L1_UP"), band(798, 24, withAlpha(Palette::White, 235), withAlpha(Palette::Grey50, 235), withAlpha(Palette::Grey200, 200), QColor(0, 0, 0, 0)));
    out.picture(QStringLiteral("Wiersz_L1_Hover"), band(798, 24, QColor(0xEE, 0xF9, 0xFE), QColor(0xDC, 0xF2, 0xFC), Palette::CyanLight, Palette::Cyan));
    out.picture(QStringLiteral("Wiersz_L2_Up"), band(798, 24, withAlpha(Palette::Grey50, 220), withAlpha(Palette::Grey100, 220), withAlpha(Palette::Grey200, 180), QColor(0, 0, 0, 0)));
    out.picture(QStringLiteral("Wiersz_L2_Hover"), band(798, 24, QColor(0xF1, 0xF9, 0xFD), QColor(0xE2, 0xF3, 0xFB), Palette::CyanLight, Palette::CyanLight));

    // Draws three book spines on a shelf, in colour or in greys when disabled.
    auto books = [](bool enabled) {
        QImage img = blank(24, 24);
        QPainter p(&img);
        prepare(p);
        const QColor a = enabled ? Palette::Blue500 : Palette::Grey300;
        const QColor b = enabled ? Palette::Green : Palette::Grey300;
        const QColor c = enabled ? Palette::Orange : Palette::Grey200;
        p.setPen(Qt::NoPen);
        p.setBrush(a);
        p.drawRoundedRect(QRectF(3, 5, 5, 16), 1.2, 1.2);
        p.setBrush(b);
        p.drawRoundedRect(QRectF(9, 3, 5, 18), 1.2, 1.2);
        // The third spine is leaned by rotating 14° about (16, 6). save and restore keep that
        // rotation off the shelf and highlight lines drawn after it.
        p.save();
        p.translate(16, 6);
        p.rotate(14);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(0, 0, 5, 15), 1.2, 1.2);
        p.restore();
        p.fillRect(QRectF(2, 21, 20, 1.6), enabled ? Palette::Navy : Palette::Grey300);
        p.setPen(QPen(withAlpha(Palette::White, 170), 1));
        p.drawLine(QPointF(4, 8), QPointF(7, 8));
        p.drawLine(QPointF(10, 6), QPointF(13, 6));
        return img;
    };
    out.picture(QStringLiteral("IMG_Books"), books(true));
    out.picture(QStringLiteral("IMG_Books_Disable"), books(false));

    auto plusMinus = [](bool plus) {
        QImage img = blank(10, 10);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(plus ? Palette::Blue500 : Palette::Navy);
        p.drawRoundedRect(QRectF(0, 0, 10, 10), 2.5, 2.5);
        p.fillRect(QRectF(2, 4.2, 6, 1.6), Palette::White);
        // Both signs share the horizontal bar; only the plus adds the vertical one, and the minus
        // uses navy instead of blue.
        if (plus)
            p.fillRect(QRectF(4.2, 2, 1.6, 6), Palette::White);
        return img;
    };
    out.picture(QStringLiteral("img_plus"), plusMinus(true));
    out.picture(QStringLiteral("img_minus"), plusMinus(false));

    // Draws a pill-shaped bar whose radius is half its height; for 52 x 6 the radius is 3. fill
    // picks the green gradient, otherwise the bar is plain grey.
    auto bar = [](int w, int h, bool fill) {
        QImage img = blank(w, h);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        if (fill) {
            QLinearGradient g(0, 0, w, 0);
            g.setColorAt(0, Palette::GreenLight);
            g.setColorAt(1, Palette::Green);
            p.setBrush(g);
        } else {
            p.setBrush(Palette::Grey200);
        }
        p.drawRoundedRect(QRectF(0, 0, w, h), h / 2.0, h / 2.0);
        return img;
    };
    out.picture(QStringLiteral("img_prtlo"), bar(52, 6, false));
    out.picture(QStringLiteral("img_pr"), bar(52, 6, true));
    {
        QImage track = blank(57, 17);
        QPainter p(&track);
        // The 52 x 10 bar is placed at the top-left of a larger 57 x 17 picture, so the rest stays
        // as blank() left it.
        p.drawImage(QPoint(0, 0), bar(52, 10, false));
        // Painting is ended before the image is handed to the writer, so the bar is fully drawn
        // into it.
        p.end();
        out.picture(QStringLiteral("IMG_PRTlo"), track);
        QImage fill = blank(57, 17);
        QPainter q(&fill);
        q.drawImage(QPoint(0, 0), bar(52, 10, true));
        q.end();
        out.picture(QStringLiteral("IMG_PR"), fill);
    }

    // Rows of the lesson contents pop-up, in the navy of the other windows.
    QImage item = blank(420, 22);
    {
        QPainter p(&item);
        // The top row gets a faint white highlight and the bottom row (y 21) a dark line, so
        // stacked items look separated.
        p.fillRect(QRect(0, 0, 420, 22), vertical(0, 22, Palette::Navy700, Palette::Navy));
        p.fillRect(QRect(0, 0, 420, 1), withAlpha(Palette::White, 28));
        p.fillRect(QRect(0, 21, 420, 1), withAlpha(Palette::Navy900, 160));
    }
    out.picture(QStringLiteral("ListItem"), item);
    QImage hover = blank(420, 22);
    {
        QPainter p(&hover);
        p.fillRect(QRect(0, 0, 420, 22), vertical(0, 22, Palette::Cyan, Palette::Blue600));
    }
    out.picture(QStringLiteral("ListItemHover"), hover);
    QImage marker = blank(12, 22);
    {
        QPainter p(&marker);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::White);
        // A small white triangle pointing right marks the selected item.
        p.drawPolygon(QPolygonF({QPointF(2, 6), QPointF(10, 11), QPointF(2, 16)}));
    }
    out.picture(QStringLiteral("ListItemSelected"), marker);

    // Header cells of the phrase list and the reports (navy), and of the
    // reports' sorted column (caption blue).
    auto header = [](const QColor& top, const QColor& bottom, int highlight) {
        // One 24 x 26 header cell with a rounded gradient body and a 1-pixel top highlight of the
        // given alpha.
        QImage img = blank(24, 26);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(vertical(0, 26, top, bottom));
        p.drawRoundedRect(QRectF(0, 0, 24, 26), 6, 6);
        p.fillRect(QRectF(0, 0, 24, 1), withAlpha(Palette::White, highlight));
        return img;
    };
    // sliceThree cuts the cell into pieces with 6-pixel ends, matching the corner radius. Each
    // piece is named from the index it passes.
    sliceThree(out, header(Palette::Navy700, Palette::Navy, 50), 6, 6,
               [](int k) { return QStringLiteral("naglUp%1").arg(k); });
    sliceThree(out, header(Palette::Cyan, Palette::Blue600, 70), 6, 6,
               [](int k) { return QStringLiteral("naglDown%1").arg(k); });
    for (bool ascending : {true, false}) {
        QImage arrow = blank(10, 8);
        QPainter p(&arrow);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::White);
        // The ascending arrow points up with its base at y 7; the descending one is its mirror
        // image.
        p.drawPolygon(ascending ? QPolygonF({QPointF(0, 7), QPointF(10, 7), QPointF(5, 1)})
                                : QPolygonF({QPointF(0, 1), QPointF(10, 1), QPointF(5, 7)}));
        // The painter is ended before the arrow is written, since it would otherwise still be
        // painting on the image.
        p.end();
        out.picture(ascending ? QStringLiteral("IMG_SortAsc") : QStringLiteral("IMG_SortDesc"), arrow);
    }
}

} // namespace

// Runs the four drawing groups in turn, all writing to the same out.
void drawPanels(SkinWriter& out)
{
    drawResultPanel(out);
    drawNotebook(out);
    drawScrollBar(out);
    drawContentsRows(out);
}
