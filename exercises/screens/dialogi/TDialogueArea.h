#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// "Obszar": the drawing area of a dialogue screen. It shows the picture the
// screen paints and hands pointer events back to the screen.
class TDialogueArea : public QWidget {
    Q_OBJECT
public:
    explicit TDialogueArea(QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    std::function<void(QMouseEvent*)> OnPress;
    std::function<void(QMouseEvent*)> OnMove;
    std::function<void(QMouseEvent*)> OnRelease;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};
