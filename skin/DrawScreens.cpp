/*
 * Paints the pictures for the sentence and presentation screens, the pronunciation chart and the
 * media seek bar, passing each finished image to SkinWriter::picture. strip draws a shadowed
 * rounded box and lets sliceThree cut it into three named pieces. scoreBars builds 21 colour steps
 * and two end caps for each bar size. drawScreenPictures, the entry point, calls these helpers and
 * draws the remaining single pictures inline.
 */
#include "Drawings.h"
#include "Palette.h"
#include "SkinPainting.h"
#include "SkinWriter.h"

#include <QPainterPath>

using namespace Skin;

namespace {

// A horizontal strip cut into a left end, a middle and a right end.
void strip(SkinWriter& out, int w, int h, int ends, double radius, const QColor& top, const QColor& bottom,
           const QColor& border, const QStringList& names, bool dashed = false)
{
    // Draws one box the full width w, then cuts it into pieces, so all three pieces share one
    // gradient and border.
    QImage img = blank(w, h);
    QPainter p(&img);
    prepare(p);
    // The box is h - 2 high, leaving room for the shadow copy drawn one pixel lower.
    const QRectF r(0.5, 0.5, w - 1, h - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(Palette::Navy900, 50));
    // The shadow is the same rounded shape in translucent navy, shifted down 1 pixel, so only a
    // thin dark edge shows under the box.
    p.drawRoundedRect(r.translated(0, 1), radius, radius);
    QPen pen(border, 1);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(vertical(r.top(), r.bottom(), top, bottom));
    p.drawRoundedRect(r, radius, radius);
    // Painting ends before sliceThree reads the image.
    p.end();
    // names.at(k - 1) shows that k counts from 1, so names needs an entry for each index
    // sliceThree passes.
    sliceThree(out, img, ends, ends, [&](int k) { return names.at(k - 1); });
}

// The score bars of the pronunciation chart: one piece per step of five,
// whose middle row carries the step's colour (wide 2 x 17 pieces: a grey top
// row, a light grey bottom row and a shade between; narrow 1 x 7 pieces), and
// the rounded end caps.
void scoreBars(SkinWriter& out, const QString& base, bool wide)
{
    // One colour per step of five, indexed by k from 0 to 20; the two tables must each keep 21
    // entries.
    static const QRgb wideColours[21] = {0xD10E0E, 0xD11B09, 0xD13000, 0xD14900, 0xD16000, 0xD07000, 0xD07F00,
                                         0xCF8C00, 0xCD9A00, 0xC9A600, 0xC2B000, 0xB7B800, 0xA9BE00, 0x98C300,
                                         0x86C700, 0x73C900, 0x5ECA00, 0x40C600, 0x21C100, 0x04BA05, 0x00B70B};
    static const QRgb narrowColours[21] = {0xE60000, 0xE61300, 0xE63400, 0xE65900, 0xE67C00, 0xE69400, 0xE6A900,
                                           0xE6BC00, 0xE6CD00, 0xE6DB00, 0xE6E600, 0xDBE600, 0xCBE600, 0xB8E600,
                                           0xA2E600, 0x8EE600, 0x75E402, 0x57DF09, 0x37D812, 0x19D01A, 0x04CC20};
    const int width = wide ? 2 : 1;
    const int height = wide ? 17 : 7;
    // The middle row carries the plain colour: row 8 for wide bars (height 17) and row 3 for
    // narrow ones (height 7).
    const int middle = height / 2;
    for (int k = 0; k <= 20; ++k) {
        const QColor c = QColor::fromRgb(wide ? wideColours[k] : narrowColours[k]);
        // A plain QImage is used here because the loops below set every pixel, so its first
        // contents never show.
        QImage img(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            QColor row = c;
            if (wide && y == 0)
                row = QColor(0x74, 0x74, 0x74);
            else if (wide && y == height - 1)
                row = QColor(0xD8, 0xD8, 0xD8);
            else if (y < middle)
                row = Skin::mix(c, Palette::White, 0.35 * (middle - y) / middle);
            else if (y > middle)
                row = Skin::mix(c, Palette::Navy900, 0.25 * (y - middle) / middle);
            for (int x = 0; x < width; ++x)
                img.setPixelColor(x, y, row);
        }
        // The step value is padded to three digits, so k = 1 gives base + "005" and k = 20 gives
        // base + "100".
        out.picture(QStringLiteral("%1%2").arg(base).arg(k * 5, 3, 10, QLatin1Char('0')), img);
    }
    const int capWidth = wide ? 3 : 2;
    for (int side = 0; side < 2; ++side) {
        QImage cap = blank(capWidth, height);
        QPainter p(&cap);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(wide ? QColor(0x74, 0x74, 0x74) : QColor(0x9A, 0x9A, 0x9A));
        // The rounded rectangle is twice the cap width. For side 0 only its left half falls in the
        // image; side 1 shifts it left by capWidth so only the right half shows. Each cap
        // therefore carries one rounded end, named L or P.
        p.drawRoundedRect(QRectF(side ? -capWidth : 0, 0, 2 * capWidth, height), capWidth, capWidth);
        p.end();
        out.picture(base + (side ? QStringLiteral("P") : QStringLiteral("L")), cap);
    }
}

} // namespace

void drawScreenPictures(SkinWriter& out)
{
    // Gap boxes and word tiles of the sentence screens.
    strip(out, 30, 22, 6, 5, Palette::White, Palette::Grey50, Palette::Cyan,
          {QStringLiteral("IMG_Miejsce1"), QStringLiteral("IMG_miejsce2"), QStringLiteral("IMG_miejsce3")}, true);
    strip(out, 30, 25, 6, 6, Palette::Blue500, Palette::Blue600, QColor(0x08, 0x52, 0x96),
          {QStringLiteral("IMG_Kostka1"), QStringLiteral("IMG_Kostka2"), QStringLiteral("IMG_Kostka3")});
    // The note with a word's translation.
    strip(out, 30, 24, 4, 5, QColor(0xFF, 0xF6, 0xC2), QColor(0xFF, 0xEA, 0x8A), QColor(0xE0, 0xC4, 0x5C),
          {QStringLiteral("imgPL_1"), QStringLiteral("imgPL_2"), QStringLiteral("imgPL_3")});
    // Cubes of the picture presentation.
    strip(out, 30, 26, 6, 6, Palette::Cyan, Palette::Blue600, Palette::Navy700,
          {QStringLiteral("PREZ_KOSTKA1_01_VAR"), QStringLiteral("PREZ_KOSTKA1_02_VAR"), QStringLiteral("PREZ_KOSTKA1_03_VAR")});
    {
        // One 54 x 34 frame with a green tick circle is cut into columns 0 to 24, 24 to 48 and 48
        // to 54. The tick lands in the first piece.
        QImage img = blank(54, 34);
        QPainter p(&img);
        prepare(p);
        const QRectF r(0.5, 0.5, 53, 32);
        p.setPen(QPen(Palette::Cyan, 1.2));
        p.setBrush(vertical(0, 34, Palette::White, Palette::Grey50));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Green);
        p.drawEllipse(QRectF(5, 8, 16, 16));
        p.setPen(QPen(Palette::White, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(12, 19), QPointF(17, 13)}));
        p.end();
        out.picture(QStringLiteral("PREZ_RAMKA_WPISANY_01"), img.copy(0, 0, 24, 34));
        out.picture(QStringLiteral("PREZ_RAMKA_WPISANY_02"), img.copy(24, 0, 24, 34));
        out.picture(QStringLiteral("PREZ_RAMKA_WPISANY_03"), img.copy(48, 0, 6, 34));
    }
    // Draws an orange rounded label with a shadow and a centred white question mark, with or
    // without a pencil sign.
    auto question = [&](int w, int h, bool pencil) {
        QImage img = blank(w, h);
        QPainter p(&img);
        prepare(p);
        const QRectF r(1, 1, w - 2, h - 3);
        softShadow(p, rounded(r, 8), 4, QPointF(0, 1.5), withAlpha(Palette::Navy900, 90));
        p.setPen(QPen(Palette::White, 1.5));
        p.setBrush(vertical(r.top(), r.bottom(), Palette::OrangeLight, Palette::Orange));
        p.drawRoundedRect(r, 8, 8);
        centredText(p, r, pencil ? QStringLiteral("? ✎") : QStringLiteral("?"), QStringLiteral("Lato"), 18, true, Palette::White);
        return img;
    };
    out.picture(QStringLiteral("PREZ_ZNAK_ZAPYTANIA"), question(133, 32, false));
    out.picture(QStringLiteral("PREZ_ZNAK_ZAP_WPISAC"), question(115, 33, true));
    {
        // A round blue button with a white ring and a small white dot at its centre, drawn inside
        // a 39-pixel square that leaves room for the shadow.
        QImage img = blank(39, 39);
        QPainter p(&img);
        prepare(p);
        const QRectF r(4, 4, 31, 31);
        softShadow(p, rounded(r, 15.5), 4, QPointF(0, 1.5), withAlpha(Palette::Navy900, 110));
        p.setPen(QPen(Palette::White, 2.5));
        p.setBrush(vertical(4, 35, Palette::Cyan, Palette::Blue600));
        p.drawEllipse(r);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::White);
        p.drawEllipse(QRectF(15, 15, 9, 9));
        p.end();
        out.picture(QStringLiteral("PREZ_KOSTKA1_04"), img);
    }
    // The frame of a hidden dialogue line and the drop marker of the arrangement.
    {
        QImage img = blank(220, 22);
        QPainter p(&img);
        prepare(p);
        // A dashed cyan outline over a faint white fill, with centred dots showing the line's text
        // is hidden.
        QPen pen(Palette::CyanLight, 1.4, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(withAlpha(Palette::White, 40));
        p.drawRoundedRect(QRectF(1, 1, 218, 20), 6, 6);
        centredText(p, QRectF(1, 1, 218, 20), QStringLiteral("• • •"), QStringLiteral("Lato"), 12, true, Palette::White);
        p.end();
        out.picture(QStringLiteral("IMG_Ramka"), img);
    }
    {
        QImage img = blank(400, 6);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Cyan);
        p.drawRoundedRect(QRectF(0, 1, 400, 4), 2, 2);
        p.end();
        out.picture(QStringLiteral("IMG_KwestiaDrop"), img);
    }
    // The notebook page behind the word tiles of the dialogue completion; its
    // rules lie under the rows of tiles (25 pixels apart from 64).
    {
        QImage img = blank(304, 458);
        QPainter p(&img);
        prepare(p);
        p.setPen(QPen(withAlpha(Palette::Blue600, 40), 1));
        p.setBrush(withAlpha(Palette::White, 235));
        p.drawRoundedRect(QRectF(0.5, 0.5, 303, 457), 10, 10);
        p.setPen(QPen(withAlpha(Palette::Blue500, 45), 1));
        // The first rule is at 64 + 20 = 84, followed by one every 25 pixels while y < 450: 84,
        // 109 and on to 434, 15 rules in all. The half-pixel offset keeps each 1-pixel rule sharp.
        for (int y = 64 + 20; y < 450; y += 25)
            p.drawLine(QPointF(12, y + 0.5), QPointF(292, y + 0.5));
        p.setPen(QPen(withAlpha(Palette::Red, 70), 1));
        // A faint red margin line at x 32.5, left of where the rules' tiles start.
        p.drawLine(QPointF(32.5, 8), QPointF(32.5, 450));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Palette::Grey300, 160));
        // Punch holes every 60 pixels from y 40: 40, 100 and on to 400, seven in all.
        for (int y = 40; y < 450; y += 60)
            p.drawEllipse(QRectF(11, y, 10, 10));
        p.end();
        out.picture(QStringLiteral("IMG_Zeszyt"), img);
    }
    // Pronunciation chart.
    {
        QImage img = blank(12, 12);
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Blue500);
        p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(11, 1), QPointF(6, 11)}));
        p.end();
        out.picture(QStringLiteral("imgWordArrow"), img);
        QImage m = blank(9, 9);
        QPainter q(&m);
        prepare(q);
        q.setPen(Qt::NoPen);
        q.setBrush(Palette::Orange);
        q.drawEllipse(QRectF(1, 1, 7, 7));
        q.end();
        out.picture(QStringLiteral("imgPhonemeMarker"), m);
    }
    // The wave panel comes in two states: active has a cyan border on near-white, inactive a grey
    // border on light grey. Both get a dotted centre line at y 66, half of the 132-pixel height.
    for (int active = 0; active < 2; ++active) {
        QImage img = blank(804, 132);
        QPainter p(&img);
        prepare(p);
        p.setPen(QPen(active ? Palette::Cyan : Palette::Grey300, 1.2));
        p.setBrush(active ? withAlpha(Palette::White, 235) : withAlpha(Palette::Grey50, 220));
        p.drawRoundedRect(QRectF(1, 1, 802, 130), 8, 8);
        p.setPen(QPen(withAlpha(Palette::Navy, 30), 1, Qt::DotLine));
        p.drawLine(QPointF(4, 66), QPointF(800, 66));
        p.end();
        out.picture(active ? QStringLiteral("imgWaveActive") : QStringLiteral("imgWaveInactive"), img);
    }
    // The chart's card in the paint box's two sizes: labels on a tinted band
    // at the left, the charts on white.
    for (int big = 0; big < 2; ++big) {
        // The small card is 307 pixels high and the big one 522; everything below is placed from h
        // so both sizes share one layout.
        const int h = big ? 522 : 307;
        QImage img = blank(878, h);
        QPainter p(&img);
        prepare(p);
        const QRectF card(2, 2, 874, h - 6);
        softShadow(p, rounded(card, 12), 6, QPointF(0, 2), withAlpha(Palette::Navy900, 70));
        p.setPen(QPen(Palette::Grey200, 1));
        p.setBrush(Palette::White);
        p.drawRoundedRect(card, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Grey50);
        // The label band starts at y 56 and ends 6 pixels above the card's bottom. The divider at
        // the same y runs from x 62, just right of the band.
        p.drawRoundedRect(QRectF(3, 56, 56, h - 62), 8, 8);
        p.setPen(QPen(Palette::Grey100, 1));
        p.drawLine(QPointF(62, 56), QPointF(866, 56));
        p.end();
        out.picture(big ? QStringLiteral("imgBackgroundBig") : QStringLiteral("imgBackgroundSmall"), img);
    }
    // Wide and narrow bars are written under different name prefixes, each with 21 steps and two
    // caps.
    scoreBars(out, QStringLiteral("imgPSzer"), true);
    scoreBars(out, QStringLiteral("imgPWaski"), false);
    // The media window's seek bar.
    {
        // The seek track is a translucent white pill, and the knob below is a solid white 6 x 12
        // rounded bar that moves along it.
        QImage track = blank(227, 6);
        QPainter p(&track);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(Palette::White, 60));
        p.drawRoundedRect(QRectF(0, 0, 227, 6), 3, 3);
        p.end();
        out.picture(QStringLiteral("Pasek_Tlo"), track);
        QImage knob = blank(6, 12);
        QPainter q(&knob);
        prepare(q);
        q.setPen(Qt::NoPen);
        q.setBrush(Palette::White);
        q.drawRoundedRect(QRectF(0, 0, 6, 12), 3, 3);
        q.end();
        out.picture(QStringLiteral("Suwak"), knob);
    }
}
