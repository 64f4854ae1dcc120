#pragma once

#include "ReadingLayout.h"
#include "TReadingScreen.h"

class QPrinter;
class QUrl;

// The reading text (type 51): a page of the course with its translation,
// printing, sounds behind its links and scrolling. Unscored; leaving it
// records the visit.
class TfrmHTML : public TReadingScreen {
    Q_OBJECT
public:
    explicit TfrmHTML(QWidget* parent = nullptr);

    // The program's one reading-text screen, created on first use.
    static TfrmHTML* Instance();
    // Opens the screen on a document; a missing file is reported and nothing opens.
    static TfrmHTML* Open(const QString& path);

    const ReadingTextLayout& Layout() const { return layout_; }
    TEdResButton* btnDrukuj() const { return btnDrukuj_; }
    TEdResButton* btnTlumaczenieHTML() const { return btnTlumaczenie_; }

    // Prints on the default printer, or tells the learner there is none.
    void btnDrukujClick();
    void PrintTo(QPrinter& printer);
    // A link of the page: a sound plays, a web address opens in the desktop's browser.
    void LinkClicked(const QUrl& link);

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StyleButtons(bool compact);

    ReadingTextLayout layout_;
    // The background without the panel behind the page.
    QImage plainBackground_;
    TEdResButton* btnDrukuj_ = nullptr;
    TEdResButton* btnTlumaczenie_ = nullptr;
};
