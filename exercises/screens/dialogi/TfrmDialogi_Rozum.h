#pragma once

#include "ComprehensionGame.h"
#include "TDialogueScreen.h"

// The dialogue comprehension (type 14): some lines are hidden behind a frame;
// the sound of one of them plays and the learner clicks the frame of the line
// heard. The score grows while answering; the navigation records it.
class TfrmDialogi_Rozum : public TDialogueScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Rozum(QWidget* parent = nullptr);
    ~TfrmDialogi_Rozum() override;

    static TfrmDialogi_Rozum* Open(const QString& path, int typ);

    const ComprehensionGame& Game() const { return game_; }
    // A press on a line's place (any button).
    void LinePressed(int line);
    void btnMediaClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void btnSprClick() override;
    DialogueLayout::Input LayoutInput(const TKwestia& line) const override;
    QRect HitRect(int line) const override;
    void AdjustMetrics(DialogueLayout::Metrics& metrics) const override;
    bool ScrollBarShown(int totalHeight) const override;
    int ScrollBarMax(int totalHeight) const override;
    void AreaPressed(QMouseEvent* event) override;
    void AreaMoved(QMouseEvent* event) override;

private:
    ComprehensionGame game_;
    int mode_ = 0;
    QImage frame_;
};
