/*
 * Sizes, places and draws the pieces of the picture presentation: the cubes of each kind, the drag
 * labels, the note and the picture frame. Load fetches every named picture once through a
 * caller-given function. The paint functions draw at the painter's origin, so the caller
 * translates to the place CubePlace or LabelPlaces gives.
 */
#include "PresentationPainter.h"

#include <QFontMetrics>
#include <QPainter>

QSize CubeSize(TKostkaTyp kind)
{
    switch (kind) {
    case ktZnakZapytania: return {133, 32};
    case ktZnakZapytaniaWpis: return {115, 33};
    case ktKostkaIn:
    case ktKostkaOut: return {125, 26};
    case ktSlowko: return {155, 34};
    case ktKostkaMala: return {39, 39};
    }
    // A kind outside the listed cases gets an empty size.
    return {};
}

// The word widens the cube once wordWidth + 35 passes 160. A word 130 wide gives a width of 190
// for any kind. Only the small cube in mode 4 keeps 39 whatever the word.
int CubeWidth(TKostkaTyp kind, int wordWidth, int mode)
{
    int width = CubeSize(kind).width();
    if (wordWidth + 35 > 160)
        width = wordWidth + 60;
    if (mode == 4 && kind == ktKostkaMala)
        width = 39;
    return width;
}

// pictureTop moves only y. In mode 4, x + labelWidth/2 - 19 centres the 39-wide small cube under
// the label; a label 160 wide puts it at x + 61.
QPoint CubePlace(int mode, const QPoint& position, int pictureTop, int labelWidth)
{
    const int x = position.x();
    const int y = position.y();
    switch (mode) {
    case 2: return {x + 15, pictureTop + y + 10};
    case 4: return {x + labelWidth / 2 - 19, pictureTop + y};
    default: return {x, pictureTop + y};
    }
}

// Every picture comes from the callback under a fixed name; the three-part entries fill the left,
// middle and right parts in that order.
PresentationPictures PresentationPictures::Load(const std::function<QImage(const QString& name)>& picture)
{
    PresentationPictures pictures;
    pictures.ZnakZapytania = picture(QStringLiteral("PREZ_ZNAK_ZAPYTANIA"));
    pictures.ZnakZapytaniaWpis = picture(QStringLiteral("PREZ_ZNAK_ZAP_WPISAC"));
    pictures.Kostka = {picture(QStringLiteral("PREZ_KOSTKA1_01_VAR")), picture(QStringLiteral("PREZ_KOSTKA1_02_VAR")),
                       picture(QStringLiteral("PREZ_KOSTKA1_03_VAR"))};
    pictures.Ramka = {picture(QStringLiteral("PREZ_RAMKA_WPISANY_01")), picture(QStringLiteral("PREZ_RAMKA_WPISANY_02")),
                      picture(QStringLiteral("PREZ_RAMKA_WPISANY_03"))};
    pictures.KostkaMala = picture(QStringLiteral("PREZ_KOSTKA1_04"));
    pictures.Note = {picture(QStringLiteral("imgPL_1")), picture(QStringLiteral("imgPL_2")), picture(QStringLiteral("imgPL_3"))};
    return pictures;
}

void PaintCube(QPainter& painter, const QSize& size, TKostkaTyp kind, const QString& caption, const QFont& font,
               const PresentationPictures& pictures)
{
    const int w = size.width();
    const int h = size.height();
    // Without pictures, only a one-pixel outline of the cube's size is drawn, with no caption.
    if (pictures.IsNull()) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, w - 1, h - 1);
        return;
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(caption);
    const int th = metrics.height();
    switch (kind) {
    case ktZnakZapytania: painter.drawImage(0, 0, pictures.ZnakZapytania); break;
    case ktZnakZapytaniaWpis: painter.drawImage(0, 0, pictures.ZnakZapytaniaWpis); break;
    case ktKostkaIn: pictures.Kostka.Draw(painter, QRect(0, 0, w, h)); break;
    case ktKostkaOut:
        pictures.Kostka.Draw(painter, QRect(0, 0, w, h));
        painter.setPen(Qt::white);
        // The caption is centred in the cube and raised by one pixel. With w = 125 and a caption
        // 50 wide, it starts at 37.
        painter.drawText(QRect(w / 2 - tw / 2, h / 2 - th / 2 - 1, tw + 2, th), Qt::AlignLeft | Qt::AlignTop, caption);
        break;
    case ktSlowko:
        pictures.Ramka.Draw(painter, QRect(0, 0, w, h));
        painter.setPen(Qt::black);
        // The frame caption sits 10 pixels right of the centre of w - 6 and 4 pixels below the
        // middle.
        painter.drawText(QRect((w - 6) / 2 - tw / 2 + 10, h / 2 + 4 - th / 2, tw + 2, th), Qt::AlignLeft | Qt::AlignTop,
                         caption);
        break;
    case ktKostkaMala: painter.drawImage(0, 0, pictures.KostkaMala); break;
    }
}

// Draws the same centred white caption as the outgoing cube, so a label and its cube look alike.
void PaintDragLabel(QPainter& painter, const QSize& size, const QString& word, const QFont& font,
                    const PresentationPictures& pictures)
{
    const int w = size.width();
    const int h = size.height();
    pictures.Kostka.Draw(painter, QRect(0, 0, w, h));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(word);
    const int th = metrics.height();
    painter.drawText(QRect(w / 2 - tw / 2, h / 2 - th / 2 - 1, tw + 2, th), Qt::AlignLeft | Qt::AlignTop, word);
}

// The 80 extra pixels cover the 40-pixel text indent and the note's ends.
int NoteWidth(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text) + 80;
}

// The middle part stretches between the 2-pixel left end and the last 4 pixels, where the right
// end is drawn. The text is drawn even when the note pictures are missing.
void PaintNote(QPainter& painter, const QString& text, const QFont& font, const PresentationPictures& pictures)
{
    const int width = NoteWidth(text, font);
    const int height = pictures.Note.Left.isNull() ? 24 : pictures.Note.Left.height();
    if (!pictures.Note.Left.isNull()) {
        painter.drawImage(0, 0, pictures.Note.Left);
        painter.drawImage(QRect(2, 0, width - 4 - 2, height), pictures.Note.Middle);
        painter.drawImage(width - 4, 0, pictures.Note.Right);
    }
    painter.setFont(font);
    painter.setPen(QColor(0x06, 0x36, 0x63));
    painter.drawText(QPoint(40, 4 + QFontMetrics(font).ascent()), text);
}

// The 3-pixel pen is centred on the picture's edge, so the frame lies partly over the picture and
// partly outside it.
void PaintPictureFrame(QPainter& painter, const QSize& picture)
{
    painter.setPen(QPen(QColor(0xC8, 0xD0, 0x99), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, picture.width(), picture.height());
}
