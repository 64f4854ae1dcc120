#pragma once

#include "AntonymExercise.h"
#include "AntonymLayout.h"
#include "AntonymPainter.h"

#include "exercises/ScreenRules.h"
#include "exercises/TExerciseScreen.h"
#include "exercises/screens/shared/TTileDragger.h"

class TAntonymArea;
class TAntonymCard;

// The opposites screen (typ 7): word cards dragged into the slot before the
// line of text they belong to. A new screen for every opening; the result
// is recorded at the check.
class TfrmAntonimy : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmAntonimy();
    ~TfrmAntonimy() override;

    // Opens a new screen, or tells the learner the file is missing (2).
    static TfrmAntonimy* Open(const QString& path, int typ);

    const AntonymExercise& Exercise() const { return exercise_; }
    const AntonymLayout& Layout() const { return layout_; }
    const TileBoard& Board() const { return dragger_.Board(); }
    QWidget* Obszar() const;
    // The card widget "slowo"k.
    QWidget* CardWidget(int k) const;
    const TPozycjeSlowek& WordPositions() const { return words_; }
    // The exercise's own picture under the rows (null when it has none).
    const QImage& Picture() const { return picture_; }

    void btnPoprawClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;

private:
    friend class TAntonymArea;
    void PaintArea(QPainter& painter);
    void AreaPressed(QMouseEvent* event);
    void AreaHovered(const QPoint& point);
    void CardDropped(const TileBoard::Drop& drop);
    void UpdateCardHints();

    std::vector<TPara> pairs_;
    AntonymExercise exercise_;
    AntonymLayout layout_;
    AntonymLook look_;
    ThreePartPicture tile_;
    QFont cardFont_;
    QImage picture_;
    TPozycjeSlowek words_;
    TTileDragger dragger_;
    std::vector<TAntonymCard*> cards_;
    TAntonymArea* area_ = nullptr;
};
