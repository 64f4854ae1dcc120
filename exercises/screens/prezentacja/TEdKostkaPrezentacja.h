#pragma once

#include "PresentationPainter.h"

#include <QWidget>

// The cube of the picture presentation: a painted control whose kind sets
// its size and look, with the word as its caption.
class TEdKostkaPrezentacja : public QWidget {
    Q_OBJECT
public:
    TEdKostkaPrezentacja(const PresentationPictures& pictures, QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    TKostkaTyp TypKostki() const { return kind_; }
    // Sets the font colour to black (white for ktKostkaOut), the size by the kind, and repaints.
    void setTypKostki(TKostkaTyp kind);
    int Tag = 0;

signals:
    void clicked(TEdKostkaPrezentacja* cube);
    void entered(TEdKostkaPrezentacja* cube);
    void left(TEdKostkaPrezentacja* cube);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const PresentationPictures& pictures_;
    QString caption_;
    TKostkaTyp kind_ = ktZnakZapytania;
};
