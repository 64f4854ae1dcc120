#pragma once

#include "exercises/screens/shared/ThreePartPicture.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The kinds of the presentation cube (`TEdKostkaPrezentacja`).
enum TKostkaTyp {
    ktZnakZapytania = 0,
    ktZnakZapytaniaWpis = 1,
    ktKostkaIn = 2,
    ktKostkaOut = 3,
    ktSlowko = 4,
    ktKostkaMala = 5,
};

// The size a kind gives the cube.
QSize CubeSize(TKostkaTyp kind);
// The cube's width for a word `wordWidth` wide in the screen's font: wider
// words widen it (w + 60 once w + 35 passes 160); in mode 4 it stays 39.
int CubeWidth(TKostkaTyp kind, int wordWidth, int mode);
// Where a word's cube lies on the screen: the picture's top `pictureTop`,
// the word's position on the x axis of the screen (not shifted by the
// picture's left edge), by mode.
QPoint CubePlace(int mode, const QPoint& position, int pictureTop, int labelWidth);

// The pictures of the cube, the drag label and the translation note, from the
// resource library (the note's from the screen).
struct PresentationPictures {
    QImage ZnakZapytania;
    QImage ZnakZapytaniaWpis;
    ThreePartPicture Kostka;
    ThreePartPicture Ramka;
    QImage KostkaMala;
    ThreePartPicture Note;

    bool IsNull() const { return Kostka.IsNull(); }
    // Looks the pictures up by name; null pictures where `picture` has none.
    static PresentationPictures Load(const std::function<QImage(const QString& name)>& picture);
};

// Paints a cube of `size` and `kind` with its caption; without pictures only
// the outline of its rectangle.
void PaintCube(QPainter& painter, const QSize& size, TKostkaTyp kind, const QString& caption, const QFont& font,
               const PresentationPictures& pictures);
// Paints a drag label: the cube's three parts and the word centred in white.
void PaintDragLabel(QPainter& painter, const QSize& size, const QString& word, const QFont& font,
                    const PresentationPictures& pictures);
// The note with a word's translation: as wide as the text and 80 pixels.
int NoteWidth(const QString& text, const QFont& font);
void PaintNote(QPainter& painter, const QString& text, const QFont& font, const PresentationPictures& pictures);
// The frame drawn on the picture itself.
void PaintPictureFrame(QPainter& painter, const QSize& picture);
