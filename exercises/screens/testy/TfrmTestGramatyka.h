#pragma once

#include "GrammarQuestionLayout.h"
#include "GrammarTest.h"
#include "GrammarTestPainter.h"

#include "exercises/TExerciseScreen.h"

class TAALabel;
class TGrammarArea;
class TStatisticsPanel;

// The grammar test (typ 56): one question at a time with the verdict at
// once, per-lesson statistics at the end.
class TfrmTestGramatyka : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmTestGramatyka();
    ~TfrmTestGramatyka() override;

    // Opens a new screen, or tells the learner the file is missing (3).
    static TfrmTestGramatyka* Open(const QString& path, int typ);

    const GrammarTest& Test() const { return test_; }
    QWidget* Obszar() const;
    QWidget* Statystyka() const;
    TAALabel* Strona() const { return strona_; }
    TAALabel* Wynik() const { return wynik_; }
    TAALabel* Poprawnie() const { return poprawnie_; }
    TEdResButton* btnNext() const { return btnNext_; }
    // Where answer `answer` of the current question lies in "Obszar".
    QRect AnswerRect(int answer) const;

    void btnNextClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TGrammarArea;
    void ShowQuestion();
    void HideQuestionControls();
    void AreaPressed(const QPoint& point, Qt::MouseButton button);

    GrammarTest test_;
    GrammarQuestionLayout layout_;
    GrammarTestLook look_;
    TAALabel* strona_ = nullptr;
    TAALabel* wynik_ = nullptr;
    TAALabel* poprawnie_ = nullptr;
    TEdResButton* btnNext_ = nullptr;
    TGrammarArea* area_ = nullptr;
    TStatisticsPanel* statistics_ = nullptr;
};

// Registers the grammar test for typ 56.
void RegisterGrammarTestScreen();
