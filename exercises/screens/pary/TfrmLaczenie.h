#pragma once

#include "MatchingBoard.h"
#include "MatchingLayout.h"
#include "MatchingPainter.h"

#include "exercises/ScreenRules.h"
#include "exercises/TExerciseScreen.h"

#include <optional>

class TMatchingArea;

// The matching-pairs screen (typ 2): lines drawn from the knobs of the left
// cards to the knobs of the right cards. One instance serves the whole run;
// a missing or unreadable document shows no message. The result is recorded
// when the learner leaves the screen.
class TfrmLaczenie : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmLaczenie();
    ~TfrmLaczenie() override;

    // Opens the one screen on the document; a missing file does nothing.
    static TfrmLaczenie* Open(const QString& path, int typ);

    const MatchingBoard& Board() const { return board_; }
    const MatchingLayout& Layout() const { return layout_; }
    // The board: both columns of cards and the line area between them.
    QWidget* Plansza() const;
    const TPozycjeSlowek& WordPositions() const { return words_; }
    // The loose end of the pending line, window coordinates.
    std::optional<QPoint> LooseEnd() const { return looseEnd_; }

    void btnPoprawClick();
    // What a press, a move and a release at a window point do (the board forwards its mouse).
    void BoardPressed(const QPoint& point, Qt::MouseButton button);
    void BoardMoved(const QPoint& point);

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;

private:
    friend class TMatchingArea;
    void Repaint(bool cardsChanged);
    void PaintBoard(QPainter& painter);

    std::vector<TPara> pairs_;
    MatchingBoard board_;
    MatchingLayout layout_;
    MatchingLook look_;
    QImage cards_;
    QImage canvas_;
    std::optional<QPoint> looseEnd_;
    TPozycjeSlowek words_;
    TMatchingArea* area_ = nullptr;
};

// Registers the matching-pairs screen for typ 2 and the antonym screen for typ 7.
void RegisterPairScreens();
