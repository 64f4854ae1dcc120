#pragma once

#include "users/TUser.h"

#include <QImage>
#include <QString>
#include <QWidget>

class TEdBelka;
class TEdResButton;

// The hint text of that number, or `fallback` when the hint table lacks it.
QString HintOr(int number, const QString& fallback);

// What the trainer's two screens share: a frameless 1024 x 768 window with
// the top bar of the signed-in learner, "Wróć" and "Pomoc" (help page
// t_index.html), minimise and close, the trainer's background, and the keys
// F1 (help), Esc (back) and Alt+F4 (the exit question).
class TrainerWindow : public QWidget {
    Q_OBJECT
public:
    TrainerWindow(const TUser& signedIn, const QString& objectName, QWidget* parent = nullptr);

    TEdResButton* btnWroc() const { return btnWroc_; }
    void btnPomocClick();

protected:
    // "Wróć" and Esc.
    virtual void GoBack() = 0;
    // What is kept when the program ends from this screen.
    virtual void BeforeExit() = 0;
    void AskToExit();
    // The learner on the top bar, the background, the bar's captions.
    void PrepareToShow();

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    const TUser& user_;

private:
    QImage background_;
    TEdBelka* belka_ = nullptr;
    TEdResButton* btnWroc_ = nullptr;
    TEdResButton* btnPomoc_ = nullptr;
};
