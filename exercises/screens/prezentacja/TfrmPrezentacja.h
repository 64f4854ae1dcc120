#pragma once

#include "PresentationExercise.h"
#include "PresentationPainter.h"

#include "exercises/TExerciseScreen.h"

#include <QFont>
#include <QImage>
#include <QPoint>

#include <vector>

class QLineEdit;
class TEdKostkaPrezentacja;
class TTileDragger;

// The picture presentation (types 41, 42, 44, 48): the words of a large
// picture, each on its spot. Mode 1 explores them, mode 2 asks for the spot
// of a word read out, mode 4 has word labels dragged onto their spots, mode 8
// has the words typed into them. Modes 2, 4 and 8 end with a score that the
// navigation records when the learner leaves.
class TfrmPrezentacja : public TExerciseScreen {
    Q_OBJECT
public:
    explicit TfrmPrezentacja(QWidget* parent = nullptr);
    ~TfrmPrezentacja() override;

    // Opens a new screen for the type (41, 42, 44 or 48); when the file is
    // missing the learner is told so and nothing opens.
    static TfrmPrezentacja* Open(const QString& path, int typ);

    // The mode: the type minus 40.
    int Tryb() const { return exercise_.Mode(); }
    const PresentationExercise& Exercise() const { return exercise_; }
    bool PictureLoaded() const { return !picture_.isNull(); }
    QWidget* IMG_Obrazek() const { return obrazek_; }
    QWidget* IMG_Panel() const { return panel_; }
    QWidget* IMG_Karteczka() const { return note_; }
    QLineEdit* Edit() const { return edit_; }
    TEdResButton* btn_Media() const { return btnMedia_; }
    TEdResButton* bSprawdz() const { return bSprawdz_; }
    TEdKostkaPrezentacja* Kostka(int k) const;
    QWidget* Label(int k) const;
    int Hovered() const { return hovered_; }
    int LabelWidthPx() const { return labelWidth_; }
    const QString& NoteText() const { return noteText_; }
    // Where a point of the picture lies on the screen.
    QPoint ScreenPointOf(const QPoint& picturePoint) const;

    // A click on the picture at a point of the picture (or on a cube).
    void PictureClicked();
    void PictureHovered(const QPoint& picturePoint);
    void CubeClicked(TEdKostkaPrezentacja* cube);
    void btnMediaClick();
    void bSprawdzClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    QLineEdit* AnswerField() const override { return edit_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TPictureBox;

    void PaintPicture(QPainter& painter);
    void CreateCubes();
    void DealLabels();
    void LabelDropped(int tile);
    void TurnIntoWord(int k);
    void PickTarget();
    void PlayWord(int k);
    void PlayAnswerSound(bool right);
    void ShowScore();
    void OpenEdit(int k);
    void ConfirmEdit();
    void GoOn(int k);
    void ShowNote(TEdKostkaPrezentacja* cube);

    PresentationExercise exercise_;
    PresentationPictures pictures_;
    QImage picture_;
    QFont formFont_;    // Trebuchet MS 10: cube and label widths
    QFont pictureFont_; // Tahoma bold 13 px: mode 1 areas
    int hovered_ = -1;
    int labelWidth_ = 145;
    QString noteText_;
    QPoint lastRelease_;
    QWidget* obrazek_ = nullptr;
    QWidget* panel_ = nullptr;
    QWidget* note_ = nullptr;
    QLineEdit* edit_ = nullptr;
    TEdResButton* btnMedia_ = nullptr;
    TEdResButton* bSprawdz_ = nullptr;
    std::vector<TEdKostkaPrezentacja*> cubes_;
    std::vector<QWidget*> labels_;
    TTileDragger* dragger_ = nullptr;
};

// Registers the picture presentation for the types 41, 42, 44 and 48.
void RegisterPresentationScreen();
