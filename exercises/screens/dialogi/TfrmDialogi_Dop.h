#pragma once

#include "DialogueGaps.h"
#include "TDialogueScreen.h"

#include "exercises/screens/shared/TTileDragger.h"
#include "exercises/screens/shared/ThreePartPicture.h"

// The dialogue completion (type 18): words of the lines are gaps; the learner
// drags word tiles from the pool beside the dialogue into them, checks, and
// "Popraw" shows every answer, the learner's own word on each wrong mark.
class TfrmDialogi_Dop : public TDialogueScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Dop(QWidget* parent = nullptr);
    ~TfrmDialogi_Dop() override;

    static TfrmDialogi_Dop* Open(const QString& path, int typ);

    const DialogueGaps& Gaps() const { return gaps_; }
    const TileBoard& Board() const { return dragger_.Board(); }
    int GapWidth() const { return gapWidth_; }
    // Tile k carries the answer of gap k.
    QWidget* TileWidget(int tile) const;
    int TileCount() const { return static_cast<int>(tiles_.size()); }
    // A gap's box in window coordinates (as the area shows it now).
    QRect GapInWindow(int gap) const;
    void btnPoprawClick();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void AnswersChecked() override;
    void ReleaseExercise() override;
    DialogueLayout::Input LayoutInput(const TKwestia& line) const override;
    std::vector<DialogueLayout::Input> LayoutInputs() const override;
    void AdjustMetrics(DialogueLayout::Metrics& metrics) const override;
    void PlaceHitRects() override;
    QRect HitRect(int line) const override;
    bool ScrollBarShown(int totalHeight) const override;
    int ScrollBarMax(int totalHeight) const override;
    void AreaPressed(QMouseEvent* event) override;
    void AreaMoved(QMouseEvent* event) override;

private:
    // The screen's own word tile; nested, as the crossword has a tile class of the same name.
    class TKostka;
    void AreaReleased(QMouseEvent* event);
    void DragStarted();
    void TileDropped(const TileBoard::Drop& drop);
    void DrawGap(QPainter& painter, int row, const DialogueLayout::Word& word, int top) const;
    QRect GapBox(int x, int top) const;
    // The word number of a row's token.
    int WordOf(int row, int token) const;
    // The gap (position among the gaps) under a point of the area, -1 none.
    int GapAt(const QPoint& point) const;

    int mode_ = 0;
    DialogueGaps gaps_;
    std::vector<int> rowStarts_; // the marker word of each row group
    int gapWidth_ = 0;
    ThreePartPicture gapPicture_, tilePicture_;
    QImage ok_, wrong_;
    QFont gapFont_;
    TTileDragger dragger_;
    std::vector<TKostka*> tiles_;
};
