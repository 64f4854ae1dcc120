#pragma once

#include "TrueFalseLayout.h"
#include "TrueFalsePainter.h"
#include "TrueFalseTable.h"

#include "exercises/ScreenRules.h"
#include "exercises/TExerciseScreen.h"

class TTrueFalseArea;

// The true/false screen (typ 31): a table of sentences with two answer
// columns, pictures above, beside and below it, the check and the
// correction view.
class TfrmTFGr : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmTFGr();
    ~TfrmTFGr() override;

    // Opens a new screen, or tells the learner the file is missing (6).
    static TfrmTFGr* Open(const QString& path, int typ);

    const TrueFalseTable& Table() const { return table_; }
    const TrueFalseLayout& Layout() const { return layout_; }
    QWidget* Obszar() const;
    const TPozycjeSlowek& WordPositions() const { return words_; }
    QSize MarkSize() const { return look_.Empty.size(); }

    void btnPoprawClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;

private:
    friend class TTrueFalseArea;
    void PlaceTable();
    void AreaPressed(const QPoint& point, Qt::MouseButton button);
    void AreaHovered(const QPoint& point);

    TrueFalseTable table_;
    TrueFalseLayout layout_;
    TrueFalseLook look_;
    TPozycjeSlowek words_;
    TTrueFalseArea* area_ = nullptr;
};

// Registers the true/false screen for typ 31.
void RegisterTrueFalseScreen();
