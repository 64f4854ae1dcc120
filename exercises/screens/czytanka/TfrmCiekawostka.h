#pragma once

#include "TReadingScreen.h"

// The curiosity text (type 54): a short page on its own background, with its
// sound and translation. Unscored; leaving it records the visit.
class TfrmCiekawostka : public TReadingScreen {
    Q_OBJECT
public:
    explicit TfrmCiekawostka(QWidget* parent = nullptr);

    // The program's one curiosity-text screen, created on first use.
    static TfrmCiekawostka* Instance();
    // Opens the screen on a document; a missing file is reported and nothing opens.
    static TfrmCiekawostka* Open(const QString& path);

    TEdResButton* btnMediaCiekawostka() const { return btnMedia(); }
    TEdResButton* btnTlumaczenie() const { return btnTlumaczenie_; }

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TEdResButton* btnTlumaczenie_ = nullptr;
};

// Registers the reading text for type 51 and the curiosity text for type 54.
void RegisterReadingTextScreens();
