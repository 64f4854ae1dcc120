#pragma once

#include "CrosswordBoard.h"
#include "CrosswordPainter.h"

#include "exercises/TExerciseScreen.h"

#include <QFont>
#include <QPointer>

#include <vector>

class TAALabel;
class TKostka;

// The letter crossword (type 53): the words of a vocabulary document hidden
// in a 15 x 15 board; the learner marks a word by its first and last letter,
// "Sprawdź" reveals the rest and gives a verdict by the number of misses.
// No score is kept.
class TfrmLiterki : public TExerciseScreen {
    Q_OBJECT
public:
    explicit TfrmLiterki(QWidget* parent = nullptr);
    ~TfrmLiterki() override;

    // Opens a new screen on the document; when the file is missing the learner
    // is told so and nothing opens.
    static TfrmLiterki* Open(const QString& path);

    const CrosswordBoard& Board() const { return board_; }
    const std::vector<TSlowka>& Chosen() const { return chosen_; }
    const std::vector<TSlowka>& Eligible() const { return eligible_; }
    int Tries() const { return tries_; }
    int WordsToFind() const { return toFind_; }
    bool Revealed() const { return revealed_; }
    // The tile of a cell, null for a blank cell.
    TKostka* TileAt(int row, int column) const;
    // The tile of a word's letter (1-based), null for a word left out.
    TKostka* WordTile(int word, int letter) const;
    TAALabel* lbl_znaleziono() const { return lblToFind_; }
    TAALabel* lbl_proby() const { return lblTries_; }
    TAALabel* lbl_Znalezione() const { return lblFound_; }
    TAALabel* lbl_Nieznaleziono() const { return lblUnfound_; }
    TAALabel* lblKomunikat() const { return lblVerdict_; }
    QWidget* pb() const { return frame_; }

    // "Sprawdź" reveals the board; after it, "Jeszcze raz" builds a new one.
    void btnSprClick() override;
    // A click on a tile; the second of a pair is judged 100 ms later.
    void TileClicked(TKostka* tile);
    void TileEntered(TKostka* tile);
    void TileLeft(TKostka* tile);

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;

private:
    TAALabel* AddLabel(const QString& name, const QRect& place, const QFont& font, const QColor& colour,
                       const QString& caption = {});
    void JudgePair();
    void Reveal();
    void ShowCounters();
    void PlaceLists();
    void ShowCheckButton(bool again);

    std::vector<TSlowka> eligible_;
    std::vector<TSlowka> chosen_;
    CrosswordBoard board_;
    std::vector<TKostka*> tiles_;
    QFont letterFont_;
    int clicks_ = 0;
    int tries_ = 0;
    int toFind_ = 0;
    bool revealed_ = false;
    bool judging_ = false;
    QPointer<TKostka> firstOfPair_;
    QPointer<TKostka> secondOfPair_;
    QString foundList_;
    TAALabel* lblToFind_ = nullptr;
    TAALabel* lblTries_ = nullptr;
    TAALabel* lblFoundCaption_ = nullptr;
    TAALabel* lblFound_ = nullptr;
    TAALabel* lblUnfoundCaption_ = nullptr;
    TAALabel* lblUnfound_ = nullptr;
    TAALabel* lblVerdict_ = nullptr;
    QWidget* frame_ = nullptr;
};

// A tile of the board (the screen's `TKostka`): its letter, picture and
// flags, and where it belongs (a word's letter or a filler).
class TKostka : public QWidget {
    Q_OBJECT
public:
    TKostka(TfrmLiterki& screen, const QFont& letterFont);

    TKostkaState State;
    CrosswordTile Belongs;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TfrmLiterki& screen_;
    const QFont& letterFont_;
};

// Registers the crossword for type 53.
void RegisterCrosswordScreen();
