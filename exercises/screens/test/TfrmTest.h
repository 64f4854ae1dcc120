#pragma once

#include "TestPage.h"
#include "TestPageLayout.h"
#include "TestPagePainter.h"

#include "exercises/ScreenRules.h"
#include "exercises/TExerciseScreen.h"

class TTestArea;

// The multiple-choice test page (typ 3): every question on one scrolling
// page, questions and answers in a new random order at every run, pictures
// per question, the check and the correction view.
class TfrmTest : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmTest();
    ~TfrmTest() override;

    // Opens a new screen, or tells the learner the file is missing (3).
    static TfrmTest* Open(const QString& path, int typ);

    const TestPage& Page() const { return page_; }
    const TestPageLayout& Layout() const { return layout_; }
    QWidget* Obszar() const;
    int ScrollOffset() const { return offset_; }
    const TPozycjeSlowek& WordPositions() const { return words_; }
    // Where an answer's hit rectangle lies now, in area coordinates.
    QRect AnswerOnScreen(int question, int answer) const;

    void btnPoprawClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TTestArea;
    // The page's words where they show now, for the right-click look-up.
    void RegisterWords();
    void AreaPressed(const QPoint& point, Qt::MouseButton button);
    void AreaHovered(const QPoint& point);
    std::pair<QImage, TestPageLayout::Placement> QuestionPicture(int n) const;

    TestPage page_;
    TestPageLayout layout_;
    TestPageLook look_;
    int offset_ = 0;
    TPozycjeSlowek words_;
    TTestArea* area_ = nullptr;
};

// Registers the test page for typ 3.
void RegisterTestPageScreen();
