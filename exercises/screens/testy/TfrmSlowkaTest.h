/*
 * Declares the vocabulary test screen. Accessors expose the test data, the current options, the
 * stage flags and the screen's controls. ChooseOption and btnDalejClick are the two calls that
 * advance the test. The protected overrides are the exercise screen's hooks for loading, starting,
 * evaluating, checking and releasing.
 */
#pragma once

#include "VocabularyTest.h"

#include "exercises/TExerciseScreen.h"

class QFrame;
class QLineEdit;
class TAALabel;
class TEdOdpList;
class TStatisticsPanel;

// The vocabulary test (typ 55): "Wybór 1 z 4", then "Wpisywanie", then the
// per-lesson statistics.
class TfrmSlowkaTest : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmSlowkaTest();
    ~TfrmSlowkaTest() override;

    // Opens a new screen, or tells the learner the file is missing (2).
    static TfrmSlowkaTest* Open(const QString& path, int typ);

    const VocabularyTest& Test() const { return test_; }
    int QuestionNumber() const { return number_; }
    int CurrentIndex() const { return current_; }
    bool SecondStage() const { return secondStage_; }
    bool Finished() const { return finished_; }
    const std::vector<TOdpItem>& Options() const { return options_; }
    TEdOdpList* Lista() const { return list_; }
    TAALabel* Slowo() const { return word_; }
    // Returns the verdict label of the current stage, either the choice stage's or the typing
    // stage's.
    TAALabel* Werdykt() const { return secondStage_ ? verdict2_ : verdict_; }
    TAALabel* Poprawnie() const { return correction_; }
    TAALabel* Uwaga() const { return note_; }
    TEdResButton* btnDalej() const { return btnNext_; }
    TEdResButton* btnSluchaj() const { return btnListen_; }
    QWidget* Statystyka() const;
    QLineEdit* AnswerField() const override { return edit_; }

    // Answers the current choice question with option `index` (0-based).
    void ChooseOption(int index);
    void btnDalejClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChoiceQuestion();
    void AskTyping();
    void CheckTyping();
    void SetCaption();
    void ShowStageControls();
    void PlayWord();
    QString SoundPath() const;
    const TSlowkaTestu& CurrentWord() const;

    VocabularyTest test_;
    // The options of the current choice question, where option i is item i + 1 in the list.
    std::vector<TOdpItem> options_;
    // Counts questions across both stages, starting from 1, for the caption.
    int number_ = 1;
    // An index into test_.Choice or test_.Typing, depending on secondStage_, or -1 when no word is
    // picked.
    int current_ = -1;
    bool secondStage_ = false;
    // Set once the current choice question is answered, which locks it.
    bool answered_ = false;
    bool finished_ = false;
    TAALabel* word_ = nullptr;
    TAALabel* translation_ = nullptr;
    TAALabel* verdict_ = nullptr;
    TAALabel* verdict2_ = nullptr;
    TAALabel* correction_ = nullptr;
    TAALabel* note_ = nullptr;
    TEdOdpList* list_ = nullptr;
    QFrame* editFrame_ = nullptr;
    QLineEdit* edit_ = nullptr;
    TEdResButton* btnNext_ = nullptr;
    TEdResButton* btnListen_ = nullptr;
    TStatisticsPanel* statistics_ = nullptr;
};

// Registers the vocabulary test for typ 55.
void RegisterVocabularyTestScreen();
