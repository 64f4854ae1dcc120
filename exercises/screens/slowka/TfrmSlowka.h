#pragma once

#include "VocabularyQuiz.h"
#include "WordListLayout.h"
#include "WordListPainter.h"

#include "exercises/TExerciseScreen.h"

#include <QFont>
#include <QRandomGenerator>
#include <QTimer>

class QLineEdit;
class QPrinter;
class TEdOdpList;
class TEdZeszytStatystyki;
class TWordListArea;

// The vocabulary screen of a vocabulary package, in one of four modes
// (type - 60): 1 the word list with listening, the learner's own recordings
// and printing; 2 the translation chosen among four; 4 the word typed for its
// translation; 8 the word typed as it is heard. Modes 2, 4 and 8 go entry by
// entry and end with a score that the navigation records when the learner
// leaves.
class TfrmSlowka : public TExerciseScreen {
    Q_OBJECT
public:
    enum class HoldState { Idle, Waiting, Recording };

    explicit TfrmSlowka(QWidget* parent = nullptr);
    ~TfrmSlowka() override;

    // Opens a new screen for the type (61, 62, 64 or 68); when the file is
    // missing the learner is told so and nothing opens.
    static TfrmSlowka* Open(const QString& path, int typ);

    int Tryb() const { return quiz_.Mode(); }
    const VocabularyQuiz& Quiz() const { return quiz_; }
    const std::vector<vocabulary::TSlowka>& Entries() const { return quiz_.Entries(); }
    HoldState Hold() const { return hold_; }
    int ScrollOffset() const { return scrollOffset_; }

    QWidget* Obszar() const;
    TEdZeszytStatystyki* Statystyka() const { return statystyka_; }
    TAALabel* L_Slowko() const { return lSlowko_; }
    TAALabel* L_Slowko_2() const { return lSlowko2_; }
    TEdOdpList* ListaODP() const { return listaOdp_; }
    TAALabel* lblOdp() const { return lblOdp_; }
    QLineEdit* edtOdp() const { return edtOdp_; }
    QLineEdit* edtOdp2() const { return edtOdp2_; }
    TAALabel* Wynik() const { return wynik_; }
    TAALabel* Poprawnie() const { return poprawnie_; }
    TAALabel* Tlumaczenie() const { return tlumaczenie_; }
    TEdResButton* btn_Next() const { return btnNext_; }
    TEdResButton* btnRec() const { return btnRec_; }
    TEdResButton* btnPlayRecorded() const { return btnPlayRecorded_; }
    TEdResButton* btnJeszczeRaz() const { return btnJeszczeRaz_; }
    TEdResButton* btnDrukuj() const { return btnDrukuj_; }

    // The learner's recording file of a name: Users/<id>_Media_Temp/usr_<name>.
    static QString RecordingFile(const QString& name);

    void ChooseOption(int option);
    void btnNextClick();
    void btnJeszczeRazClick();
    void btnMediaClick();
    void btnPlayRecordedClick();
    void btnDrukujClick();
    void PrintTo(QPrinter& printer);
    QString PrintHtml() const;

    // Mode 1, the list under the pointer (points of "Obszar").
    void AreaHovered(const QPoint& point);
    void AreaPressed(const QPoint& point, Qt::MouseButton button);
    void AreaReleased();
    // "Nagraj" pressed and released.
    void RecPressed();
    void RecReleased();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    QLineEdit* AnswerField() const override;

    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TWordListArea;

    void CreateComponents();
    // The keys go to the mode's answer field, or to the screen (1 to 4, Enter).
    void FocusAnswer();
    void HideAll();
    void ShowQuestion();
    void CheckTyped();
    void NextTyped();
    void ShowEnd();
    void UpdateStatistics();
    void PlayEntry(int k);
    void Relayout();
    void ScrollTo(int position);
    void PaintArea(QPainter& painter);
    void HoldElapsed();
    void CancelHold();
    void ShowTooShort();
    void StopPlayback();
    QString PackageTitle() const;
    QLineEdit* ModeField() const;
    TAALabel* ModeFeedback() const;
    TAALabel* ModeCorrectWord() const;

    VocabularyQuiz quiz_;
    QString instruction_;
    QString documentTitle_;
    QRandomGenerator random_;
    WordListLayout layout_;
    WordListIcons icons_;
    QFont listFont_;
    int scrollOffset_ = 0;
    int hotPluralRow_ = -1;
    HoldState hold_ = HoldState::Idle;
    int holdRow_ = -1;  // the row pressed in the list; -1 for "Nagraj"
    QTimer listHoldTimer_;
    QTimer recHoldTimer_;

    TWordListArea* area_ = nullptr;
    TEdZeszytStatystyki* statystyka_ = nullptr;
    TAALabel* lSlowko_ = nullptr;
    TAALabel* lSlowko2_ = nullptr;
    TEdOdpList* listaOdp_ = nullptr;
    TAALabel* lblOdp_ = nullptr;
    QLineEdit* edtOdp_ = nullptr;
    QLineEdit* edtOdp2_ = nullptr;
    TAALabel* wynik_ = nullptr;
    TAALabel* poprawnie_ = nullptr;
    TAALabel* wynik2_ = nullptr;
    TAALabel* poprawnie2_ = nullptr;
    TAALabel* tlumaczenie_ = nullptr;
    TEdResButton* btnNext_ = nullptr;
    TEdResButton* btnRec_ = nullptr;
    TEdResButton* btnPlayRecorded_ = nullptr;
    TEdResButton* btnJeszczeRaz_ = nullptr;
    TEdResButton* btnDrukuj_ = nullptr;
};

// Registers the vocabulary screen for the exercise types 61, 62, 64 and 68.
void RegisterVocabularyScreen();
