/*
 * Dialogue presentation screen: each line shows a microphone, an own-recording icon and the
 * speaker picture before its text. A left press acts on the zone under the pointer in the line's
 * first row. The text plays the line, the speaker picture plays SpeakerPlayList's list, and the
 * own icon plays the learner's recording. Holding the microphone arms a 750 ms timer whose timeout
 * starts a recording that lasts until release. A right press toggles the line's translation
 * bubble, btnMedia plays the whole dialogue while highlighting the line the media window reports,
 * and RegisterDialogueScreens maps navigation types 11, 14, 18 and 26 to the four dialogue
 * screens.
 */
#include "TfrmDialogi_Prez.h"

#include "TDialogueArea.h"
#include "TfrmDialogi_Dop.h"
#include "TfrmDialogi_Rozum.h"
#include "TfrmDialogi_Ukl.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "pronunciation/media/TfrmMedia.h"

#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdDymek.h"
#include "controls/TEdResButton.h"

#include "users/HintOr.h"
#include "users/SafeFileWriter.h"

#include "platform/WaveOutput.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace {

const QRect kArea(35, 182, 630, 523);
// How long the microphone must be held before recording starts; a shorter press counts as a tap.
constexpr int kHoldMs = 750;

} // namespace

TfrmDialogi_Prez::TfrmDialogi_Prez(QWidget* parent)
    : TDialogueScreen(QStringLiteral("frmDialogi_Prez"),
                      Places{.Area = kArea, .ScrollBar = QRect(671, 182, 21, 533), .PaczkaPart = QPoint(131, 129),
                             .PaczkaPartWidth = 534, .Polecenie = QRect(130, 151, 535, 25), .InstructionGroup = 1},
                      false, parent)
{
    mic_ = ScreenPicture(QStringLiteral("IMG_Mic"), QSize(15, 24));
    micStop_ = ScreenPicture(QStringLiteral("IMG_Mic_Stop"), QSize(15, 24));
    own_ = ScreenPicture(QStringLiteral("IMG_Chlopek"), QSize(26, 20));

    // The base's click handlers are removed, so the button only toggles the dialogue playback.
    disconnect(btnMedia(), &TEdResButton::clicked, nullptr, nullptr);
    btnMedia()->move(btnMedia()->x(), 196);
    connect(btnMedia(), &TEdResButton::clicked, this, &TfrmDialogi_Prez::btnMediaClick);
    zegar_ = new QTimer(this);
    zegar_->setInterval(kHoldMs);
    connect(zegar_, &QTimer::timeout, this, &TfrmDialogi_Prez::zegarTimer);
    Obszar()->OnRelease = [this](QMouseEvent* event) { AreaReleased(event); };
    dymek_ = new TEdDymek(this);
    dymek_->setObjectName(QStringLiteral("IMG_Dymek"));
    dymek_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dymek_->hide();

    // Slot 0 is the microphone, or its stop picture while that line records; slot 1 shows the
    // own-recording icon only once a recording exists; slot 2 is the speaker.
    painter_.IconOf = [this](int line, int slot) -> DialoguePainter::Icon {
        const TKwestia& kwestia = lines_[line];
        switch (slot) {
        case 0: return {kwestia.RecordingNow ? micStop_ : mic_, 0};
        case 1: return {kwestia.OwnRecording ? own_ : QImage(), 2};
        default: return {Speaker(kwestia.Speaker), 2};
        }
    };
    painter_.ColourOf = [this](int line) {
        return line == highlighted_ ? DialoguePainter::HighlightColour() : DialoguePainter::TextColour();
    };
}

TfrmDialogi_Prez::~TfrmDialogi_Prez() = default;

TfrmDialogi_Prez* TfrmDialogi_Prez::Open(const QString& path, int typ)
{
    // Without the file no screen is made and null is returned; 3 is the same code as the Traits'
    // MissingFileCode.
    if (!CheckFileExists(path, 3))
        return nullptr;
    auto* screen = new TfrmDialogi_Prez;
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmDialogi_Prez::StartExercise()
{
    highlighted_ = -1;
    SetMediaState(0);
    btnMedia()->show();
    Relayout();
}

DialogueLayout::Input TfrmDialogi_Prez::LayoutInput(const TKwestia& line) const
{
    // Three icon widths in the slot order IconOf draws them; the third slot is measured on speaker
    // 3's picture.
    return {line.Text, {mic_.width(), own_.width(), Speaker(3).width()}, true};
}

QRect TfrmDialogi_Prez::HitRect(int line) const
{
    // The whole row width, 23 pixels for every row of the line.
    const DialogueLayout::Line& rows = layout_.Lines()[line];
    return QRect(0, painter_.DrawnY(rows.Top) + 2, kArea.width(), 23 * rows.Rows);
}

TfrmDialogi_Prez::Zone TfrmDialogi_Prez::ZoneAt(const QPoint& point, int line) const
{
    if (line < 0 || line >= static_cast<int>(lines_.size()) || line >= static_cast<int>(layout_.Lines().size()))
        return Zone::None;
    const QRect& rect = lines_[line].HitRect;
    // The zones lie where the icons are drawn, whatever the pictures' sizes.
    const DialogueLayout::Line& rows = layout_.Lines()[line];
    // Icons react only within 25 pixels of the line's hit-rect top, so a press on any later row
    // can only hit text.
    const bool firstRow = point.y() >= rect.top() && point.y() <= rect.top() + 24;
    const auto over = [&](int slot, const QImage& icon) {
        return firstRow && point.x() >= rows.IconX[slot] && point.x() <= rows.IconX[slot] + icon.width();
    };
    if (over(0, mic_))
        return Zone::Microphone;
    if (over(1, own_))
        return lines_[line].OwnRecording ? Zone::OwnRecording : Zone::None;
    if (over(2, Speaker(3)))
        return Zone::Speaker;
    // The gap between the last icon and TextStart is None.
    if (point.x() >= rows.TextStart)
        return Zone::Text;
    return Zone::None;
}

QString TfrmDialogi_Prez::LineFile(int line) const
{
    const TKwestia& kwestia = lines_.at(line);
    // A line with the learner's own recording plays that recording instead of the course sound.
    return kwestia.OwnRecording ? LearnerRecordingFile(kwestia.Sound) : SoundPath(kwestia.Sound);
}

void TfrmDialogi_Prez::AreaPressed(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int line = LineAt(point);
    // Presses outside every line, and any press while the microphone is held or recording, are
    // ignored.
    if (line < 0 || hold_ != Hold::None)
        return;
    if (event->button() != Qt::LeftButton) {
        // The translation of a line, in a bubble at the pointer; a second press hides it.
        if (dymek_->isVisible()) {
            HideBubble();
        } else if (ZoneAt(point, line) == Zone::Text && !lines_[line].Translation.isEmpty()) {
            const QPoint at = AreaRect().topLeft() + point;
            ShowBubble(dymek_, at.x(), at.y(), lines_[line].Translation);
            bubbleLine_ = line;
        }
        return;
    }
    // A left press first removes the bubble and any line highlighting.
    HideBubble();
    highlighted_ = -1;
    Repaint();
    switch (ZoneAt(point, line)) {
    case Zone::Microphone:
        StopPlaying();
        SetMediaState(0);
        hold_ = Hold::Armed;
        pressed_ = line;
        zegar_->start();
        // Clears any stale recording mark; the armed line gets its mark only when the timer fires.
        for (TKwestia& kwestia : lines_)
            kwestia.RecordingNow = false;
        Repaint();
        break;
    case Zone::OwnRecording:
        StopPlaying();
        SetMediaState(0);
        // The learner's voice plays straight through the sound device, not the media window.
        kurs::sound::playWaveFile(LearnerRecordingFile(lines_[line].Sound).toStdString(),
                                  kurs::sound::PlayMode::Background);
        break;
    case Zone::Speaker: PlaySpeaker(lines_[line].Speaker); break;
    case Zone::Text:
        SetMediaState(0);
        StopPlaying();
        if (ExerciseMedia* media = Media())
            media->PlayMedia(LineFile(line), false);
        break;
    default: break;
    }
}

void TfrmDialogi_Prez::zegarTimer()
{
    // The microphone is still held: the recording starts.
    zegar_->stop();
    // A release before the timeout has already disarmed the hold; this guards against a late
    // timeout.
    if (hold_ != Hold::Armed || pressed_ < 0)
        return;
    hold_ = Hold::Recording;
    lines_[pressed_].RecordingNow = true;
    if (ExerciseMedia* media = Media())
        media->StartMicRecording(LearnerRecordingFile(lines_[pressed_].Sound));
    Repaint();
}

void TfrmDialogi_Prez::AreaReleased(QMouseEvent*)
{
    // Released before 750 ms: nothing was recorded, the line loses any own-recording mark, and a
    // message box is shown.
    if (hold_ == Hold::Armed) {
        zegar_->stop();
        hold_ = Hold::None;
        lines_[pressed_].RecordingNow = false;
        lines_[pressed_].OwnRecording = false;
        Repaint();
        ShowMsgBox(HintText(191), HintText(59), TfrmMsgBox::Information);
    } else if (hold_ == Hold::Recording) {
        hold_ = Hold::None;
        if (ExerciseMedia* media = Media())
            media->StopMicRecording(true);
        lines_[pressed_].RecordingNow = false;
        // From now on LineFile plays the learner's file for this line.
        lines_[pressed_].OwnRecording = true;
        Repaint();
    }
}

void TfrmDialogi_Prez::AreaMoved(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int line = LineAt(point);
    // Moving off the bubble's line hides the bubble.
    if (line != bubbleLine_)
        HideBubble();
    const Zone zone = ZoneAt(point, line);
    // Any zone but None shows the hand cursor.
    Obszar()->setCursor(zone == Zone::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
    QString hint;
    switch (zone) {
    case Zone::Microphone: hint = HintText(195); break;
    case Zone::OwnRecording: hint = HintText(197); break;
    case Zone::Speaker: hint = HintText(199); break;
    default: break;
    }
    App().HintWindowText = hint;
    Obszar()->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmDialogi_Prez::PlaySpeaker(int speaker)
{
    SetMediaState(1);
    // The button switches to its stop state before the list starts.
    PlayList(SpeakerPlayList(lines_, speaker));
}

void TfrmDialogi_Prez::HideBubble()
{
    dymek_->hide();
    bubbleLine_ = -1;
}

void TfrmDialogi_Prez::mousePressEvent(QMouseEvent* event)
{
    // A press on the background picture beside the area hides the translation.
    HideBubble();
    TDialogueScreen::mousePressEvent(event);
}

void TfrmDialogi_Prez::btnMediaClick()
{
    HideBubble();
    // Tag 1 means a list is playing, so a click stops it.
    if (btnMedia()->Tag() == 1) {
        if (auto* window = dynamic_cast<TfrmMedia*>(Media()))
            window->StopMediaList();
        else
            StopPlaying();
        ListEnded();
        return;
    }
    SetMediaState(1);
    highlighted_ = 0;
    Repaint();
    // QPointer lets the media window's callback notice when this screen no longer exists.
    QPointer<TfrmDialogi_Prez> self(this);
    if (auto* window = dynamic_cast<TfrmMedia*>(Media())) {
        window->OnListItem = [self, window] {
            if (!self)
                return;
            // CurrentListItem is used directly as the line to highlight.
            self->highlighted_ = window->CurrentListItem;
            self->Repaint();
        };
    }
    PlayList(WholeDialoguePlayList(lines_));
}

void TfrmDialogi_Prez::PlayList(const DialoguePlayList& list)
{
    QStringList sounds;
    for (int line : list.Lines)
        sounds.append(LineFile(line));
    // Anything still playing is stopped before the list starts.
    StopPlaying();
    ExerciseMedia* media = Media();
    if (media == nullptr)
        return;
    QPointer<TfrmDialogi_Prez> self(this);
    // list.Pauses goes along with the sounds; the end callback resets the button and the
    // highlighting.
    media->PlayMediaList(sounds, list.Pauses, [self] {
        if (self)
            self->ListEnded();
    });
}

void TfrmDialogi_Prez::ListEnded()
{
    if (auto* window = dynamic_cast<TfrmMedia*>(Media())) {
        // Unhooks the callbacks that capture this screen from the media window.
        window->OnListItem = nullptr;
        window->OnListFinished = nullptr;
    }
    SetMediaState(0);
    highlighted_ = -1;
    Repaint();
}

void TfrmDialogi_Prez::SetMediaState(int state)
{
    btnMedia()->setTag(state);
    btnMedia()->setCaption(state == 1 ? HintOr(83, QStringLiteral("Zatrzymaj")) : HintOr(90, QStringLiteral("Odtwórz")));
}

void TfrmDialogi_Prez::ReleaseExercise()
{
    zegar_->stop();
    // A recording still running is stopped with false, unlike the true passed on a normal release.
    if (hold_ == Hold::Recording) {
        if (ExerciseMedia* media = Media())
            media->StopMicRecording(false);
    }
    hold_ = Hold::None;
    if (auto* window = dynamic_cast<TfrmMedia*>(Media())) {
        window->OnListItem = nullptr;
        window->OnListFinished = nullptr;
    }
    if (ExerciseMedia* media = Media()) {
        // Media that is playing is stopped; otherwise a shown media window is hidden.
        if (media->IsPlaying())
            media->StopMedia();
        else if (media->IsShown())
            media->HideMedia();
    }
    // If any recording could not be kept, one error box is shown; the base release runs either
    // way.
    if (!KeepLearnerRecordings(lines_, DefaultFileWriter()).empty())
        ShowErrorBox(QStringLiteral("Nie udało się zachować nagrań kwestii. Nagrania pozostały w folderze roboczym."),
                     QStringLiteral("Błąd"));
    TDialogueScreen::ReleaseExercise();
}

void RegisterDialogueScreens()
{
    TfrmNawigacja::RegisterScreen(11, [](const QString& path, int t) { TfrmDialogi_Prez::Open(path, t); });
    TfrmNawigacja::RegisterScreen(14, [](const QString& path, int t) { TfrmDialogi_Rozum::Open(path, t); });
    TfrmNawigacja::RegisterScreen(18, [](const QString& path, int t) { TfrmDialogi_Dop::Open(path, t); });
    TfrmNawigacja::RegisterScreen(26, [](const QString& path, int t) { TfrmDialogi_Ukl::Open(path, t); });
}
