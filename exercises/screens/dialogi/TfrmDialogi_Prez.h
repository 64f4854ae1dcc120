#pragma once

#include "TDialogueScreen.h"

// The dialogue presentation (type 11): the dialogue as rows of microphone,
// own-recording and speaker icons before each line. A click on a line plays
// it, on a speaker icon plays that speaker's part with pauses for the other
// part, "Odtwórz" plays the whole dialogue highlighting the line that sounds;
// a right click shows the line's translation. Not scored.
class TfrmDialogi_Prez : public TDialogueScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Prez(QWidget* parent = nullptr);
    ~TfrmDialogi_Prez() override;

    // Opens a new screen; when the file is missing the learner is told so.
    static TfrmDialogi_Prez* Open(const QString& path, int typ);

    int HighlightedLine() const { return highlighted_; }

    // Where a press of a line lands: the speaker icon of its first row or its text.
    enum class Zone { None, Speaker, Text };
    Zone ZoneAt(const QPoint& point, int line) const;

    void btnMediaClick();

protected:
    void StartExercise() override;
    void ReleaseExercise() override;
    DialogueLayout::Input LayoutInput(const TKwestia& line) const override;
    QRect HitRect(int line) const override;
    void AreaPressed(QMouseEvent* event) override;
    void AreaMoved(QMouseEvent* event) override;

private:
    void PlaySpeaker(int speaker);
    void PlayList(const DialoguePlayList& list);
    void ListEnded();
    void SetMediaState(int state);

    QImage mic_, micStop_, own_;
    int highlighted_ = -1;
};

// Registers the dialogue screens: presentation (11), comprehension (14), completion (18) and arrangement (26).
void RegisterDialogueScreens();
