#include "TfrmDialogi_Prez.h"

#include "TDialogueArea.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"

#include "pronunciation/media/TfrmMedia.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>

namespace {

const QRect kArea(35, 182, 630, 523);
constexpr int kMicrophoneX = 8, kOwnRecordingX = 33, kSpeakerX = 62, kTextX = 91;

QString HintOr(int number, const QString& fallback)
{
    const QString text = HintText(number);
    return text.isEmpty() ? fallback : text;
}

// The dialogue's own background, or the common one when it has none.
QImage DialogueBackground(const QString& exercisePath)
{
    const QString name = QFileInfo(exercisePath).fileName().section(u'.', 0, 0) + QStringLiteral(".bmp");
    const QString own = App().ContentPath(QStringLiteral("/Gfx/Background_dial/%1").arg(App().CourseLanguage), name);
    if (QFileInfo::exists(own))
        return QImage(own);
    return QImage(App().ContentPath(QStringLiteral("/Gfx/Background_dial"), QStringLiteral("bg_dialog.bmp")));
}

} // namespace

TfrmDialogi_Prez::TfrmDialogi_Prez(QWidget* parent)
    : TExerciseScreen(QStringLiteral("frmDialogi_Prez"),
                      Traits{.MissingFileCode = 3, .TabLeft = 695, .TabTop = 150, .WithTabs = true,
                             .InstructionPoints = 15, .Scored = false},
                      parent)
{
    mic_ = SkinPicture(QStringLiteral("IMG_Mic"));
    micStop_ = SkinPicture(QStringLiteral("IMG_Mic_Stop"));
    own_ = SkinPicture(QStringLiteral("IMG_Chlopek"));
    speakers_[0] = SkinPicture(QStringLiteral("IMG_Osoba_X"));
    for (int k = 1; k <= 5; ++k)
        speakers_[k] = SkinPicture(QStringLiteral("IMG_Osoba_%1").arg(k));

    btnSpr()->hide();
    PaczkaPart()->setGeometry(131, 129, 534, PaczkaPart()->height());
    PaczkaPart()->setFont(SkinFontPx(QStringLiteral("Tahoma"), 13));
    PaczkaPart()->setFontColor(QColor(0x03, 0x8E, 0xB7));
    Polecenie()->setGeometry(130, 151, 535, 25);
    Polecenie()->setFont(SkinFontPx(QStringLiteral("Georgia"), 20));
    Polecenie()->setFontColor(QColor(0x31, 0xE4, 0xFB));

    area_ = new TDialogueArea(this);
    area_->setGeometry(kArea);
    area_->OnPress = [this](QMouseEvent* event) { AreaPressed(event); };
    area_->OnMove = [this](QMouseEvent* event) { AreaMoved(event); };
    ScrollBar()->setGeometry(671, 182, 21, 533);
    ScrollBar()->setLargeChange(20);
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] { Repaint(); });

    disconnect(btnMedia(), &TEdResButton::clicked, nullptr, nullptr);
    btnMedia()->move(btnMedia()->x(), 196);
    connect(btnMedia(), &TEdResButton::clicked, this, &TfrmDialogi_Prez::btnMediaClick);

    painter_.Font = SkinFont(QStringLiteral("Verdana"), 11);
    painter_.IconOf = [this](int line, int slot) -> DialoguePainter::Icon {
        const TKwestia& kwestia = lines_[line];
        switch (slot) {
        case 0: return {kwestia.RecordingNow ? micStop_ : mic_, 0};
        case 1: return {kwestia.OwnRecording ? own_ : QImage(), 2};
        default:
            return {kwestia.Speaker >= 1 && kwestia.Speaker <= 5 ? speakers_[kwestia.Speaker] : QImage(), 2};
        }
    };
    painter_.ColourOf = [this](int line) {
        return line == highlighted_ ? QColor(Qt::white) : QColor(0xD2, 0xD2, 0xD2);
    };
}

TfrmDialogi_Prez::~TfrmDialogi_Prez() = default;

TfrmDialogi_Prez* TfrmDialogi_Prez::Open(const QString& path, int typ)
{
    if (!CheckFileExists(path, 3))
        return nullptr;
    auto* screen = new TfrmDialogi_Prez;
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmDialogi_Prez::LoadExercise(const ExerciseDocument& document)
{
    SetBackground(DialogueBackground(Path()));
    SetInstruction(DialogueInstruction(document, App().InstructionLanguage, 1));
    lines_ = ReadDialogueLines(document, App().NamesLanguage);
}

void TfrmDialogi_Prez::StartExercise()
{
    btnKlawiaturka()->hide();
    Klawiaturka()->hide();
    highlighted_ = -1;
    SetMediaState(0);
    btnMedia()->show();
    painter_.Background = BackgroundBehind(kArea);
    painter_.ScrollOffset = 0;
    ScrollBar()->setIMG_BKG(BackgroundBehind(ScrollBar()->geometry()));

    const QFontMetrics metrics(painter_.Font);
    std::vector<DialogueLayout::Input> inputs;
    for (const TKwestia& line : lines_)
        inputs.push_back({line.Text, {mic_.width(), own_.width(), speakers_[3].width()}, true});
    layout_ = DialogueLayout::Make(
        inputs, {.AreaWidth = kArea.width(), .Left = kMicrophoneX, .SpaceWidth = metrics.horizontalAdvance(u' '),
                 .CourseLanguage = App().CourseLanguage,
                 .Width = [metrics](const QString& text) { return metrics.horizontalAdvance(text); }});
    FitScrollBar();
    Repaint();
}

void TfrmDialogi_Prez::FitScrollBar()
{
    const int total = layout_.TotalHeight();
    if (kArea.height() + 5 < total) {
        ScrollBar()->setMin(0);
        ScrollBar()->setMax((total - kArea.height()) / DialogueLayout::RowHeight);
        ScrollBar()->setPosition(0);
        ScrollBar()->show();
    } else {
        ScrollBar()->hide();
    }
}

void TfrmDialogi_Prez::Repaint()
{
    painter_.ScrollOffset = ScrollBar()->isVisible() ? ScrollBar()->Position() * DialogueLayout::RowHeight : 0;
    // Hit rectangles follow the scrolled rows: the whole row width, 23 pixels a row.
    for (size_t k = 0; k < lines_.size() && k < layout_.Lines().size(); ++k) {
        const DialogueLayout::Line& line = layout_.Lines()[k];
        lines_[k].HitRect = QRect(0, painter_.DrawnY(line.Top) + 2, kArea.width(), 23 * line.Rows);
    }
    area_->SetPicture(painter_.Paint(layout_, kArea.size()));
}

int TfrmDialogi_Prez::LineAt(const QPoint& point) const
{
    for (const TKwestia& line : lines_)
        if (line.HitRect.contains(point))
            return line.Index;
    return -1;
}

TfrmDialogi_Prez::Zone TfrmDialogi_Prez::ZoneAt(const QPoint& point, int line) const
{
    if (line < 0 || line >= static_cast<int>(lines_.size()))
        return Zone::None;
    const QRect& rect = lines_[line].HitRect;
    const bool firstRow = point.y() >= rect.top() && point.y() <= rect.top() + 24;
    const int x = point.x();
    if (firstRow && x >= kMicrophoneX && x <= kMicrophoneX + mic_.width())
        return Zone::Microphone;
    if (firstRow && x >= kOwnRecordingX && x <= kOwnRecordingX + own_.width())
        return lines_[line].OwnRecording ? Zone::OwnRecording : Zone::None;
    if (firstRow && x >= kSpeakerX && x <= kSpeakerX + speakers_[1].width())
        return Zone::Speaker;
    if (x >= kTextX)
        return Zone::Text;
    return Zone::None;
}

void TfrmDialogi_Prez::AreaPressed(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const int line = LineAt(point);
    if (line < 0 || event->button() != Qt::LeftButton)
        return;
    highlighted_ = -1;
    Repaint();
    switch (ZoneAt(point, line)) {
    case Zone::Speaker: PlaySpeaker(lines_[line].Speaker); break;
    case Zone::Text: PlayLine(line); break;
    default: break;
    }
}

void TfrmDialogi_Prez::AreaMoved(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const Zone zone = ZoneAt(point, LineAt(point));
    area_->setCursor(zone == Zone::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QString TfrmDialogi_Prez::SoundPath(const QString& sound) const
{
    return App().MediaPath(QStringLiteral("Dialogi/") + sound);
}

void TfrmDialogi_Prez::StopPlaying()
{
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
}

void TfrmDialogi_Prez::PlayLine(int line)
{
    StopPlaying();
    SetMediaState(0);
    if (ExerciseMedia* media = Media())
        media->PlayMedia(SoundPath(lines_[line].Sound), false);
}

void TfrmDialogi_Prez::PlaySpeaker(int speaker)
{
    DialoguePlayList list = SpeakerPlayList(lines_, speaker);
    for (QString& sound : list.Sounds)
        sound = SoundPath(sound);
    StopPlaying();
    ExerciseMedia* media = Media();
    if (media == nullptr)
        return;
    SetMediaState(1);
    QPointer<TfrmDialogi_Prez> self(this);
    media->PlayMediaList(list.Sounds, list.Pauses, [self] {
        if (self)
            self->ListEnded();
    });
}

void TfrmDialogi_Prez::btnMediaClick()
{
    ExerciseMedia* media = Media();
    if (btnMedia()->Tag() == 1) {
        if (auto* window = dynamic_cast<TfrmMedia*>(media))
            window->StopMediaList();
        else if (media != nullptr)
            media->StopMedia();
        ListEnded();
        return;
    }
    SetMediaState(1);
    DialoguePlayList list = WholeDialoguePlayList(lines_);
    for (QString& sound : list.Sounds)
        sound = SoundPath(sound);
    StopPlaying();
    highlighted_ = 0;
    Repaint();
    if (media == nullptr)
        return;
    QPointer<TfrmDialogi_Prez> self(this);
    if (auto* window = dynamic_cast<TfrmMedia*>(media)) {
        window->OnListItem = [self, window] {
            if (!self)
                return;
            self->highlighted_ = window->CurrentListItem;
            self->Repaint();
        };
    }
    media->PlayMediaList(list.Sounds, list.Pauses, [self] {
        if (self)
            self->ListEnded();
    });
}

void TfrmDialogi_Prez::ListEnded()
{
    if (auto* window = dynamic_cast<TfrmMedia*>(Media())) {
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

void TfrmDialogi_Prez::EvaluateAnswers(int& correct, int& wrong)
{
    correct = 0;
    wrong = 0;
}

void TfrmDialogi_Prez::ReleaseExercise()
{
    if (auto* window = dynamic_cast<TfrmMedia*>(Media())) {
        window->OnListItem = nullptr;
        window->OnListFinished = nullptr;
    }
    lines_.clear();
    layout_ = {};
}

void RegisterDialogueScreens()
{
    TfrmNawigacja::RegisterScreen(11, [](const QString& path, int t) { TfrmDialogi_Prez::Open(path, t); });
}
