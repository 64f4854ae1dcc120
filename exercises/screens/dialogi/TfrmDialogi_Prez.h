#pragma once

#include "DialogueLayout.h"
#include "DialogueLines.h"
#include "DialoguePainter.h"

#include "exercises/TExerciseScreen.h"

#include <vector>

class TDialogueArea;
class QMouseEvent;

// The dialogue presentation (type 11): the dialogue as rows of speaker icons
// and lines. A click on a line plays it, on a speaker icon plays that
// speaker's part with pauses for the other part, "Odtwórz" plays the whole
// dialogue highlighting the line that sounds. Not scored.
class TfrmDialogi_Prez : public TExerciseScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Prez(QWidget* parent = nullptr);
    ~TfrmDialogi_Prez() override;

    // Opens a new screen; when the file is missing the learner is told so.
    static TfrmDialogi_Prez* Open(const QString& path, int typ);

    const std::vector<TKwestia>& Lines() const { return lines_; }
    const DialogueLayout& Layout() const { return layout_; }
    TDialogueArea* Obszar() const { return area_; }
    int HighlightedLine() const { return highlighted_; }
    // The line whose rectangle holds a point of the area, or -1.
    int LineAt(const QPoint& point) const;

    // Where a press of a line lands: the zones of its first row.
    enum class Zone { None, Microphone, OwnRecording, Speaker, Text };
    Zone ZoneAt(const QPoint& point, int line) const;

    void btnMediaClick();
    void Repaint();

protected:
    void LoadExercise(const ExerciseDocument& document) override;
    void StartExercise() override;
    void EvaluateAnswers(int& correct, int& wrong) override;
    void ReleaseExercise() override;

private:
    void AreaPressed(QMouseEvent* event);
    void AreaMoved(QMouseEvent* event);
    void PlayLine(int line);
    void PlaySpeaker(int speaker);
    void StopPlaying();
    void ListEnded();
    void SetMediaState(int state);
    void FitScrollBar();
    QString SoundPath(const QString& sound) const;

    std::vector<TKwestia> lines_;
    DialogueLayout layout_;
    DialoguePainter painter_;
    TDialogueArea* area_ = nullptr;
    QImage mic_, micStop_, own_, speakers_[6];
    int highlighted_ = -1;
};

// Registers the dialogue presentation for type 11.
void RegisterDialogueScreens();
