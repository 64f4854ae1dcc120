#pragma once

#include "ArrangementBoard.h"
#include "TDialogueScreen.h"

class QLabel;
class TAALabel;

// The dialogue arrangement (type 26): the lines in a random order, speakers
// hidden; the learner drags lines back into the order of the dialogue, then
// checks; "Popraw" shows the dialogue in order with the speakers and, on each
// wrong place, what the learner had put there.
class TfrmDialogi_Ukl : public TDialogueScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Ukl(QWidget* parent = nullptr);
    ~TfrmDialogi_Ukl() override;

    static TfrmDialogi_Ukl* Open(const QString& path, int typ);

    const ArrangementBoard& Board() const { return board_; }
    // Lines() are in the order shown; this is the dialogue's own order.
    const std::vector<TKwestia>& DocumentLines() const { return document_; }
    // The place whose rectangle holds a point of the area, or -1.
    int PlaceAt(const QPoint& point) const;
    void btnPoprawClick();
    // The dragged line's text floating beside the pointer, and the mark of the place it would go.
    TAALabel* CursorCaption() const { return cursorCaption_; }
    QLabel* KwestiaDrop() const { return kwestiaDrop_; }

protected:
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void AnswersChecked() override;
    DialogueLayout::Input LayoutInput(const TKwestia& line) const override;
    QRect HitRect(int line) const override;
    bool ScrollBarShown(int totalHeight) const override;
    void AreaPressed(QMouseEvent* event) override;
    void AreaMoved(QMouseEvent* event) override;

private:
    void AreaReleased(QMouseEvent* event);
    void LayOutPlaces();

    ArrangementBoard board_;
    std::vector<TKwestia> document_;
    int dragged_ = -1;
    TAALabel* cursorCaption_ = nullptr;
    QLabel* kwestiaDrop_ = nullptr;
    QImage unknown_, ok_, wrong_, info_;
};
