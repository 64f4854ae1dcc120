#pragma once

#include "TDialogueScreen.h"

class QTimer;
class TEdDymek;

// The dialogue presentation (type 11): the dialogue as rows of microphone,
// own-recording and speaker icons before each line. A click on a line plays
// it, on a speaker icon plays that speaker's part with pauses for the other
// part, "Odtwórz" plays the whole dialogue highlighting the line that sounds;
// a right click shows the line's translation. Holding the microphone of a
// line records the learner's own version, which then plays in its place; the
// recordings are kept in the learner's folder at close. Not scored.
class TfrmDialogi_Prez : public TDialogueScreen {
    Q_OBJECT
public:
    explicit TfrmDialogi_Prez(QWidget* parent = nullptr);
    ~TfrmDialogi_Prez() override;

    // Opens a new screen; when the file is missing the learner is told so.
    static TfrmDialogi_Prez* Open(const QString& path, int typ);

    int HighlightedLine() const { return highlighted_; }

    // Where a press of a line lands: an icon of its first row or its text.
    enum class Zone { None, Microphone, OwnRecording, Speaker, Text };
    Zone ZoneAt(const QPoint& point, int line) const;
    // The hold on a microphone: armed until 750 ms have passed, then recording.
    enum class Hold { None, Armed, Recording };
    Hold HoldState() const { return hold_; }
    // The sound file that plays for a line: the learner's own recording once made.
    QString LineFile(int line) const;
    // "IMG_Dymek": the bubble with a line's translation, shown by a right click on the line's text.
    TEdDymek* Dymek() const { return dymek_; }

    void btnMediaClick();

protected:
    void StartExercise() override;
    void ReleaseExercise() override;
    DialogueLayout::Input LayoutInput(const TKwestia& line) const override;
    QRect HitRect(int line) const override;
    void AreaPressed(QMouseEvent* event) override;
    void AreaMoved(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void HideBubble();
    void AreaReleased(QMouseEvent* event);
    void zegarTimer();
    void PlaySpeaker(int speaker);
    void PlayList(const DialoguePlayList& list);
    void ListEnded();
    void SetMediaState(int state);

    QImage mic_, micStop_, own_;
    int highlighted_ = -1;
    int pressed_ = -1;
    Hold hold_ = Hold::None;
    QTimer* zegar_ = nullptr;
    TEdDymek* dymek_ = nullptr;
    int bubbleLine_ = -1;
};

// Registers the dialogue screens: presentation (11), comprehension (14), completion (18) and arrangement (26).
void RegisterDialogueScreens();
