#pragma once

#include "DialogueLayout.h"
#include "DialogueLines.h"
#include "DialoguePainter.h"

#include "exercises/TExerciseScreen.h"

#include <vector>

class TDialogueArea;
class QMouseEvent;

// What the dialogue screens share: the drawing area "Obszar" with its
// scroll bar, the dialogue's background, loading the lines and the
// instruction of the screen's group, laying the rows out and painting them,
// and playing line sounds from the dialogue sound folder.
class TDialogueScreen : public TExerciseScreen {
    Q_OBJECT
public:
    struct Places {
        QRect Area;
        QRect ScrollBar;
        QPoint PaczkaPart;
        int PaczkaPartWidth = 534;
        QRect Polecenie;
        int InstructionGroup = 1;
        bool KeepsBrackets = false; // the completion reads its gaps from the marks
    };

    TDialogueScreen(const QString& name, const Places& places, bool scored, QWidget* parent = nullptr);

    const std::vector<TKwestia>& Lines() const { return lines_; }
    const DialogueLayout& Layout() const { return layout_; }
    TDialogueArea* Obszar() const { return area_; }
    // The line whose hit rectangle holds a point of the area, or -1.
    int LineAt(const QPoint& point) const;
    // Lays the rows out again, fits the scroll bar and paints.
    void Relayout();
    // Paints at the scroll bar's position; hit rectangles follow.
    void Repaint();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void ReleaseExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;

    // The icons before each line's text, and whether the text flows.
    virtual DialogueLayout::Input LayoutInput(const TKwestia& line) const = 0;
    // What is laid out, one input per row group; unless replaced, one per line.
    virtual std::vector<DialogueLayout::Input> LayoutInputs() const;
    // A screen's own rules of the flow (gap widths, full stops).
    virtual void AdjustMetrics(DialogueLayout::Metrics& metrics) const { (void)metrics; }
    // At every paint, before drawing: hit rectangles beyond the lines' own (gaps).
    virtual void PlaceHitRects() {}
    // The hit rectangle of a line from its laid-out rows.
    virtual QRect HitRect(int line) const = 0;
    // When the scroll bar shows and how far it goes, for a total height.
    virtual bool ScrollBarShown(int totalHeight) const;
    virtual int ScrollBarMax(int totalHeight) const;
    virtual void AreaPressed(QMouseEvent* event) = 0;
    virtual void AreaMoved(QMouseEvent* event) = 0;

    QString SoundPath(const QString& sound) const;
    void PlayLine(const QString& sound);
    void StopPlaying();
    const QImage& Speaker(int speaker) const; // 0 (and any unknown number): none
    const QRect& AreaRect() const { return places_.Area; }

    std::vector<TKwestia> lines_;
    DialogueLayout layout_;
    DialoguePainter painter_;

private:
    Places places_;
    TDialogueArea* area_ = nullptr;
    QImage speakers_[6];
};
