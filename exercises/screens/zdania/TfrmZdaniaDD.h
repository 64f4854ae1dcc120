#pragma once

#include "SentenceGaps.h"
#include "SentenceLayout.h"
#include "SentencePainter.h"

#include "exercises/ScreenRules.h"
#include "exercises/TExerciseScreen.h"
#include "exercises/screens/shared/TTileDragger.h"

class TSentenceArea;
class TWordTile;

// The drag-and-drop sentence gaps (typ 5): word tiles dragged into the gap
// of the sentence they belong to, the check, and the correction that moves
// wrong tiles into their gaps. One instance serves the whole run.
class TfrmZdaniaDD : public TExerciseScreen {
    Q_OBJECT
public:
    TfrmZdaniaDD();
    ~TfrmZdaniaDD() override;

    // Opens the one screen, or tells the learner the file is missing (5).
    static TfrmZdaniaDD* Open(const QString& path, int typ);

    const SentenceGaps& Gaps() const { return gaps_; }
    const SentenceLayout& Layout() const { return layout_; }
    const TileBoard& Board() const { return dragger_.Board(); }
    QWidget* Obszar() const;
    QWidget* TileWidget(int n) const;
    // A gap's rectangle now, in window coordinates (after scrolling).
    QRect GapInWindow(int s) const;
    int ScrollOffset() const { return offset_; }
    const TPozycjeSlowek& WordPositions() const { return words_; }

    void btnPoprawClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;
    void AnswersChecked() override;

private:
    friend class TSentenceArea;
    friend class TWordTile;
    void ScrollTo(int position);
    void PlaceTilesOnGaps();
    // The sentence words where they show now, for the right-click look-up.
    void RegisterWords();
    void TileDropped(const TileBoard::Drop& drop);
    void AreaPressed(QMouseEvent* event);
    QImage MarkOf(int n) const;

    SentenceGaps gaps_;
    SentenceLayout layout_;
    SentenceLook look_;
    ThreePartPicture tile_;
    QFont tileFont_, boldFont_;
    QImage right_, wrong_, info_;
    int tileWidth_ = 0;
    int offset_ = 0;
    TPozycjeSlowek words_;
    TTileDragger dragger_;
    std::vector<TWordTile*> tiles_;
    TSentenceArea* area_ = nullptr;
};

// Registers the sentence-gaps screen for typ 5.
void RegisterSentenceGapsScreen();
