/*
 * Builds the media window's controls and plays every file through one QMediaPlayer, laid out by
 * MediaRules for the kind of file in play. A 250 ms timer moves the knob from the player's
 * position, and dragging the knob or pressing the track seeks the other way. A list runs as a
 * chain: EndOfMedia calls ContinueList, which starts a one-shot pause timer; PauseEnded calls
 * ContinueList again, which starts the next file, and an empty list closes the window and calls
 * OnListFinished. The flags playing_, listMode_, listNotify_, inPause_ and pauseDone_ carry this
 * state between calls, and Close resets them all. The window also shows text packages and can be
 * dragged by its background.
 */
#include "TfrmMedia.h"

#include "MediaRules.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ScreenRules.h"
#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/wpisywanie/GapTextDocument.h"

#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdResButton.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVideoWidget>

#include <algorithm>

namespace {

// Pixel sizes shared by the layout, the knob's clamping and the filled part, which is always
// kTrackHeight tall.
constexpr int kKnobWidth = 6;
constexpr int kTrackHeight = 6;

// The window's background: a navy panel with a lighter top edge and, for
// films, the frame around the picture.
QImage Background(QSize size, bool withPicture)
{
    // Painted once for each of the two sizes in the constructor and then only copied by
    // paintEvent.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0.0, QColor(0x14, 0x4E, 0x86));
    // The darker stop falls about 44 pixels down on the 363-pixel film background (0.12) and about
    // 33 pixels down on the 74-pixel sound background (0.45).
    fill.setColorAt(withPicture ? 0.12 : 0.45, QColor(0x0B, 0x3A, 0x66));
    fill.setColorAt(1.0, QColor(0x06, 0x26, 0x47));
    p.fillRect(image.rect(), fill);
    p.setPen(QPen(QColor(0x4F, 0x8D, 0xC6), 1));
    // The half-pixel inset puts the one-pixel border on whole pixels under antialiasing.
    p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(1, 1, size.width() - 2, 1);
    if (withPicture) {
        p.setPen(QPen(QColor(0x02, 0xAD, 0xE4, 160), 1));
        p.setBrush(Qt::black);
        // Drawn around displayArea_ (11,22, 336×288): this rectangle runs from 9.5 to 348.5 across
        // and from 20.5 to 311.5 down, so its line lies just outside the video area.
        p.drawRoundedRect(QRectF(9.5, 20.5, 339, 291), 3, 3);
    }
    return image;
}

} // namespace

// A part of the window that paints itself through the window and forwards its mouse.
class TMediaPart : public QWidget {
public:
    explicit TMediaPart(QWidget* parent, const QString& name)
        : QWidget(parent)
    {
        setObjectName(name);
    }
    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent*)> OnPress, OnMove, OnRelease;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no OnPaint set the part paints nothing, and the window's background shows through.
        if (OnPaint) {
            QPainter p(this);
            OnPaint(p);
        }
    }
    // With no handler the event is ignored, so Qt passes it to the parent window, whose own mouse
    // handlers drag the window.
    void mousePressEvent(QMouseEvent* e) override { OnPress ? OnPress(e) : e->ignore(); }
    void mouseMoveEvent(QMouseEvent* e) override { OnMove ? OnMove(e) : e->ignore(); }
    void mouseReleaseEvent(QMouseEvent* e) override { OnRelease ? OnRelease(e) : e->ignore(); }
};

TfrmMedia::TfrmMedia(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmMedia"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    resize(860, 623);
    // The film background is 363 pixels high and the sound background 74; paintEvent picks one by
    // kind_.
    filmBackground_ = Background(QSize(360, 363), true);
    soundBackground_ = Background(QSize(360, 74), false);
    knobPicture_ = SkinPicture(QStringLiteral("Suwak"));
    trackPicture_ = SkinPicture(QStringLiteral("Pasek_Tlo"));
    // CreateComponents must come first, because ApplyLayout moves the widgets it creates.
    CreateComponents();
    ApplyLayout();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred across the primary screen and 60 pixels below its top; with no screen the window
        // keeps Qt's position.
        move(area.x() + (area.width() - width()) / 2, area.y() + 60);
    }

    // The ticks call UpdatePosition only while the timer runs: Play and both seeks start it, and
    // Stop and invalid media stop it.
    timer_.setInterval(250);
    connect(&timer_, &QTimer::timeout, this, &TfrmMedia::UpdatePosition);
    // One timeout for each list pause, which calls PauseEnded.
    zegarPauza_.setSingleShot(true);
    zegarPauza_.setTimerType(Qt::PreciseTimer);
    connect(&zegarPauza_, &QTimer::timeout, this, &TfrmMedia::PauseEnded);
}

TfrmMedia::~TfrmMedia()
{
    // The program-wide media window is cleared only if it is still this one, so another window
    // registered later keeps its place.
    if (ExerciseMedia* media = Media(); media == this)
        SetMedia(nullptr);
}

void TfrmMedia::CreateComponents()
{
    player_ = new QMediaPlayer(this);
    player_->setObjectName(QStringLiteral("Player"));
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &TfrmMedia::MediaStatusChanged);

    displayArea_ = new QWidget(this);
    displayArea_->setObjectName(QStringLiteral("DisplayArea_MPG"));
    displayArea_->setGeometry(11, 22, 336, 288);
    displayArea_->setStyleSheet(QStringLiteral("background: black;"));
    // The picture goes into a widget inside displayArea_, which ApplyLayout shows only for films.
    video_ = new QVideoWidget(displayArea_);
    video_->setGeometry(displayArea_->rect());
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    player_->setVideoOutput(video_);

    animationArea_ = new QWidget(this);
    animationArea_->setObjectName(QStringLiteral("DisplayArea_SWF"));
    animationArea_->setGeometry(11, 22, 336, 287);
    animationArea_->setStyleSheet(QStringLiteral("background: black;"));
    animationArea_->hide();

    // Makes the round control buttons from one skin; play is 38 pixels square, pause and stop 28.
    auto button = [this](const QString& name, const QString& glyph, int size) {
        auto* b = new TEdResButton(this);
        b->setObjectName(name);
        b->setRozmiar(roz32);
        b->setSkladowe(el3);
        b->setShowCaption(false);
        b->setCaption(QString());
        b->setGlyph(SkinPicture(glyph));
        b->resize(size, size);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    btnPlay_ = button(QStringLiteral("btnPlay"), QStringLiteral("glyphPlay"), 38);
    btnPlay_->setGrafikaIndex(2);
    connect(btnPlay_, &TEdResButton::clicked, this, &TfrmMedia::btnPlayClick);
    btnPause_ = button(QStringLiteral("btnPause"), QStringLiteral("glyphPause"), 28);
    connect(btnPause_, &TEdResButton::clicked, this, &TfrmMedia::btnPauseClick);
    btnStop_ = button(QStringLiteral("btnStop"), QStringLiteral("glyphStop"), 28);
    connect(btnStop_, &TEdResButton::clicked, this, &TfrmMedia::btnStopClick);

    btnClose_ = new TEdResButton(this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setRozmiar(rozUndefined);
    btnClose_->setFlat(true);
    btnClose_->setShowCaption(false);
    btnClose_->setCaption(QString());
    btnClose_->setGlyph(SkinPicture(QStringLiteral("glyphZamknij")));
    btnClose_->setGlyphHot(SkinPicture(QStringLiteral("glyphZamknijHot")));
    btnClose_->setGlyphDown(SkinPicture(QStringLiteral("glyphZamknijDown")));
    btnClose_->setGeometry(313, 1, 34, 18);
    btnClose_->setCursor(Qt::PointingHandCursor);
    // The close button stops and hides the window through CloseMedia; a close from outside goes
    // through closeEvent instead.
    connect(btnClose_, &TEdResButton::clicked, this, &TfrmMedia::CloseMedia);

    track_ = new TMediaPart(this, QStringLiteral("Pasek_Tlo"));
    track_->resize(MediaRules::TrackWidth, kTrackHeight);
    track_->setCursor(Qt::PointingHandCursor);
    track_->OnPaint = [this](QPainter& p) {
        if (!trackPicture_.isNull())
            p.drawImage(track_->rect(), trackPicture_);
        else
            p.fillRect(track_->rect(), QColor(0x03, 0x1C, 0x36));
    };
    track_->OnPress = [this](QMouseEvent* e) { PressTrackAt(e->pos().x()); };

    filled_ = new TMediaPart(this, QStringLiteral("Pasek"));
    // Starts empty; PlaceKnob sets its width from the knob's position.
    filled_->resize(0, kTrackHeight);
    filled_->setCursor(Qt::PointingHandCursor);
    filled_->OnPaint = [this](QPainter& p) { PaintFilled(p); };
    // The filled part starts at the same point as the track, so its x is also measured from the
    // track's left.
    filled_->OnPress = [this](QMouseEvent* e) { PressTrackAt(e->pos().x()); };

    knob_ = new TMediaPart(this, QStringLiteral("Suwak"));
    knob_->resize(kKnobWidth, 12);
    knob_->setCursor(Qt::PointingHandCursor);
    knob_->OnPaint = [this](QPainter& p) {
        if (!knobPicture_.isNull())
            p.drawImage(0, 0, knobPicture_);
        else
            p.fillRect(knob_->rect(), Qt::white);
    };
    // The grab offset keeps the knob from jumping under the mouse, and stopping the timer keeps
    // player ticks from moving it during the drag.
    knob_->OnPress = [this](QMouseEvent* e) {
        draggingKnob_ = true;
        knobGrabX_ = e->pos().x();
        timer_.stop();
    };
    // New left = current left + mouse x − grab x; a knob at 100 grabbed at 2 with the mouse now at
    // 5 goes to 103 before clamping.
    knob_->OnMove = [this](QMouseEvent* e) {
        if (draggingKnob_)
            PlaceKnob(MediaRules::ClampKnob(knob_->x() + e->pos().x() - knobGrabX_, TrackLeft(), kKnobWidth));
    };
    knob_->OnRelease = [this](QMouseEvent*) {
        if (draggingKnob_) {
            draggingKnob_ = false;
            ReleaseKnobAt(knob_->x());
        }
    };

    lblCzas_ = new TAALabel(this);
    lblCzas_->setObjectName(QStringLiteral("lbl_Czas"));
    lblCzas_->setGeometry(288, 343, 58, 14);
    lblCzas_->setAlignment(TAALabel::taRightJustify);
    lblCzas_->setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    lblCzas_->setFontColor(Qt::white);
    lblCzas_->setCaption(QStringLiteral("12:00"));
    // Created hidden; PlayMedia hides it again for every new file.
    lblCzas_->hide();

    // Applied after all child widgets exist.
    SkinWindow(this);
}

QWidget* TfrmMedia::DisplayArea() const { return displayArea_; }
QWidget* TfrmMedia::Knob() const { return knob_; }
QWidget* TfrmMedia::Track() const { return track_; }
QWidget* TfrmMedia::Filled() const { return filled_; }

// Every knob, press and filled-width calculation is measured from this edge.
int TfrmMedia::TrackLeft() const
{
    return track_->x();
}

void TfrmMedia::ApplyLayout()
{
    // The layout depends only on kind_, so it has to be applied again whenever kind_ changes.
    const MediaRules::Layout layout = MediaRules::LayoutOf(kind_);
    setFixedSize(layout.Client);
    btnPlay_->move(layout.Play);
    btnPause_->move(layout.Pause);
    btnStop_->move(layout.Stop);
    track_->move(layout.Bar);
    filled_->move(layout.Bar);
    // The knob stands on the middle of the track.
    knob_->move(layout.Knob.x(), layout.Bar.y() + kTrackHeight / 2 - knob_->height() / 2);
    displayArea_->setVisible(kind_ == MediaRules::Film);
    animationArea_->setVisible(kind_ == MediaRules::Animation);
    // Keeps the knob above the track and filled part so that it receives the presses where they
    // overlap.
    knob_->raise();
    update();
}

void TfrmMedia::PlaceKnob(int left)
{
    // Moves the knob only across; its height on the track is fixed by ApplyLayout.
    knob_->move(left, knob_->y());
    filled_->resize(MediaRules::FilledWidth(left, TrackLeft()), kTrackHeight);
    filled_->update();
}

void TfrmMedia::PaintFilled(QPainter& p)
{
    const QRect r = filled_->rect();
    // Nothing is drawn at zero width, which is the width Stop leaves.
    if (r.width() <= 0)
        return;
    // The track under the filled part, then its left cap, stretched middle and right cap.
    if (!trackPicture_.isNull())
        p.drawImage(QPoint(0, 0), trackPicture_, QRect(0, 0, r.width(), kTrackHeight));
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kTrackHeight);
    fill.setColorAt(0.0, QColor(0x6F, 0xD3, 0xFF));
    fill.setColorAt(1.0, QColor(0x02, 0x8D, 0xD8));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The corner radius of 3 is half the track height, so both ends are fully round.
    p.drawRoundedRect(QRectF(0, 0, r.width(), kTrackHeight), 3, 3);
}

void TfrmMedia::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool film = MediaRules::IsFilmKind(kind_);
    p.drawImage(0, 0, film ? filmBackground_ : soundBackground_);
    // After Close clears the source this name is empty, so no name is drawn.
    const QString name = QFileInfo(player_->source().toLocalFile()).fileName();
    if (!film && !name.isEmpty()) {
        p.setFont(SkinFont(QStringLiteral("Tahoma"), 8));
        p.setPen(QColor(0xC9, 0xDB, 0xEC));
        p.drawText(QRect(12, 4, 290, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(name, Qt::ElideMiddle, 290));
    }
}

void TfrmMedia::PlayMedia(const QString& path, bool showWindow)
{
    // No file can start between list items while a list pause runs.
    if (inPause_)
        return;
    // Stops the previous file first, which rewinds it and empties the bar.
    if (playing_)
        Stop();
    // The existence check and the error message use the path after MediaRules' fallbacks, not the
    // path given.
    const QString file = MediaRules::AfterFallbacks(path);
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo::exists(file)) {
        ShowErrorBox(QStringLiteral("Brak pliku dźwiękowego: ") + name, QStringLiteral("Błąd"));
        return;
    }
    // Animations are turned away before kind_ or the layout change, so the window keeps its
    // previous look.
    if (MediaRules::KindOf(file, 0) == MediaRules::Animation) {
        ShowMsgBox(QStringLiteral("Animacji Flash (%1) nie można odtworzyć: ten komputer nie ma odtwarzacza "
                                  "plików .swf.")
                       .arg(name),
                   QStringLiteral("Uwaga"), TfrmMsgBox::Information);
        return;
    }
    kind_ = MediaRules::KindOf(file, kind_);
    ApplyLayout();
    lblCzas_->hide();
    // Stopping first leaves the player out of the paused state, so Play takes its from-the-start
    // branch.
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(file));
    Play();
    playing_ = true;
    inPause_ = false;
    // List items pass false, so lists play without showing the window.
    if (showWindow) {
        show();
        raise();
    }
}

void TfrmMedia::Play()
{
    // A paused file resumes where it stopped; any other state starts from 0 and shows the video
    // area for films.
    if (player_->playbackState() == QMediaPlayer::PausedState) {
        player_->play();
    } else {
        if (kind_ == MediaRules::Film)
            displayArea_->show();
        player_->setPosition(0);
        player_->play();
    }
    timer_.start();
}

void TfrmMedia::Stop()
{
    // Before the first PlayMedia there is nothing to stop. Stop leaves playing_ set; only Close
    // clears it.
    if (!playing_)
        return;
    player_->stop();
    player_->setPosition(0);
    PlaceKnob(TrackLeft());
    // Set to zero after PlaceKnob, so the bar is empty whatever FilledWidth returns at the track's
    // left.
    filled_->resize(0, kTrackHeight);
    timer_.stop();
}

void TfrmMedia::btnPlayClick()
{
    // Until PlayMedia has set a file, the play button does nothing.
    if (!player_->source().isEmpty())
        Play();
}

void TfrmMedia::btnPauseClick()
{
    // Toggles between playing and paused and does nothing when stopped; the timer keeps running,
    // but the position doesn't change, so the knob stays.
    if (player_->playbackState() == QMediaPlayer::PlayingState)
        player_->pause();
    else if (player_->playbackState() == QMediaPlayer::PausedState)
        player_->play();
}

void TfrmMedia::btnStopClick()
{
    Stop();
}

void TfrmMedia::UpdatePosition()
{
    if (draggingKnob_)
        return;
    // MediaRules maps position and duration to the knob's left edge.
    PlaceKnob(MediaRules::KnobLeft(TrackLeft(), kKnobWidth, player_->position(), player_->duration()));
}

void TfrmMedia::ReleaseKnobAt(int knobLeft)
{
    PlaceKnob(MediaRules::ClampKnob(knobLeft, TrackLeft(), kKnobWidth));
    // The target comes from the clamped knob, so a release past either end seeks to that end.
    const qint64 target = MediaRules::PositionOfKnob(player_->duration(), knob_->x(), TrackLeft(), kKnobWidth);
    // Every seek leaves the player playing and restarts the timer, even from stopped or paused.
    if (player_->playbackState() != QMediaPlayer::PlayingState)
        player_->play();
    player_->setPosition(target);
    timer_.start();
}

void TfrmMedia::PressTrackAt(int x)
{
    PlaceKnob(MediaRules::ClampKnob(TrackLeft() + x, TrackLeft(), kKnobWidth));
    // The time comes from the press's x, while the knob itself is clamped inside the track.
    const qint64 target = MediaRules::PositionOfPress(x, player_->duration());
    if (player_->playbackState() != QMediaPlayer::PlayingState)
        player_->play();
    player_->setPosition(target);
    timer_.start();
}

void TfrmMedia::MediaStatusChanged()
{
    switch (player_->mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
        Stop();
        // The list goes on only while listNotify_ and listMode_ are both set; ClearList clears
        // both, so a cleared list ends here.
        if (listMode_ && listNotify_)
            ContinueList();
        break;
    case QMediaPlayer::InvalidMedia:
        // playing_ stays set after an invalid file; only the timer stops.
        timer_.stop();
        ShowErrorBox(QStringLiteral("Nie można odtworzyć pliku: ") + QFileInfo(player_->source().toLocalFile()).fileName(),
                     QStringLiteral("Błąd"));
        break;
    default:
        break;
    }
}

void TfrmMedia::PlayMediaList(const QStringList& files, const QStringList& pauses)
{
    // Resets the counter and pause flags for the new list; the lists are copies, so later changes
    // to the caller's lists don't affect it.
    listMode_ = true;
    CurrentListItem = 0;
    inPause_ = false;
    pauseDone_ = false;
    files_ = files;
    pauses_ = pauses;
    listNotify_ = true;
    // An empty list finishes at once: the window closes and OnListFinished runs.
    if (files_.isEmpty()) {
        ContinueList();
        return;
    }
    PlayMedia(files_.takeFirst(), false);
}

void TfrmMedia::PlayMediaList(const QStringList& files, const QStringList& pauses, std::function<void()> onFinished)
{
    // Clearing OnListFinished destroys this closure, so the callback is copied to a local first;
    // it is cleared before the call, so a callback that starts another list can set a new
    // OnListFinished without it being cleared.
    OnListFinished = [this, onFinished = std::move(onFinished)] {
        const std::function<void()> then = onFinished;
        OnListFinished = nullptr;
        if (then)
            then();
    };
    PlayMediaList(files, pauses);
}

void TfrmMedia::ContinueList()
{
    // ClearList leaves OnListFinished set, so it still runs after the window has closed.
    if (files_.isEmpty()) {
        StopMediaList();
        if (OnListFinished)
            OnListFinished();
        return;
    }
    // The second call for the same item, after its pause: count it, report it, then play the next
    // file.
    if (pauseDone_) {
        pauseDone_ = false;
        ++CurrentListItem;
        if (OnListItem)
            OnListItem();
        // OnListItem may have stopped the list, so listMode_ is checked after it runs.
        if (listMode_)
            PlayMedia(files_.takeFirst(), false);
        return;
    }
    // The first call after an item ends starts its pause: " 1500 " waits 1500 ms, while a missing,
    // unreadable or negative entry waits 0.
    inPause_ = true;
    zegarPauza_.start(pauses_.isEmpty() ? 0 : std::max(0, pauses_.first().trimmed().toInt()));
}

void TfrmMedia::PauseEnded()
{
    // Each pause is used once; with fewer pauses than files the later items wait 0.
    if (!pauses_.isEmpty())
        pauses_.removeFirst();
    inPause_ = false;
    zegarPauza_.stop();
    pauseDone_ = true;
    ContinueList();
}

void TfrmMedia::ClearList()
{
    // Only stops list notifications and the pause; OnListFinished and the playing file are left
    // alone.
    zegarPauza_.stop();
    listNotify_ = false;
    OnListItem = nullptr;
    listMode_ = false;
}

void TfrmMedia::StopMediaList()
{
    ClearList();
    CloseMedia();
}

void TfrmMedia::Close(bool hideWindow)
{
    if (listMode_)
        ClearList();
    Stop();
    player_->stop();
    // With no source the play button does nothing and no file name is painted.
    player_->setSource(QUrl());
    playing_ = false;
    inPause_ = false;
    pauseDone_ = false;
    zegarPauza_.stop();
    if (hideWindow)
        hide();
}

void TfrmMedia::CloseMedia()
{
    Close(true);
}

void TfrmMedia::closeEvent(QCloseEvent* event)
{
    // The window isn't hidden here, because accepting the close event already hides it.
    Close(false);
    QWidget::closeEvent(event);
}

int TfrmMedia::ShowTextPackage(const QString& name, bool translated)
{
    const AppState& app = App();
    GapTextDocument package;
    // A package that fails to load is reported by file name, and 0 is returned without opening a
    // window.
    try {
        package = GapTextDocument::Open(app.DanePath(QStringLiteral("Paczki/") + name), app.InstructionLanguage, 0);
    } catch (const std::exception&) {
        ShowErrorBox(QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (%1)").arg(QFileInfo(name).fileName()),
                     QStringLiteral("Błąd"));
        return 0;
    }
    TfrmTlumaczenie window;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        const int half = window.width() / 2;
        // Half a window width either side of centre: on a 1920-pixel screen a window 800 wide goes
        // to 960 for the translation or 160 for the text.
        const int left = (area.width() - window.width()) / 2 + (translated ? half : -half);
        window.move(area.x() + left, area.y() + (area.height() - window.height()) / 2);
    }
    const QString page = app.DanePath(translated ? QStringLiteral("tmp_wpis_pl.html") : QStringLiteral("tmp_wpis.html"));
    // The translation is written as it stands and the text trimmed, each to its own page in the
    // data folder; a failed write is reported, and 0 is returned.
    if (!WriteTextPage(page, translated ? package.Translation : TrimText(package.Tresc))) {
        ShowErrorBox(QStringLiteral("Nie można zapisać strony tekstu (%1).").arg(QFileInfo(page).fileName()),
                     QStringLiteral("Błąd"));
        return 0;
    }
    return window.ShowTranslation(QStringLiteral("Tekst"), page);
}

void TfrmMedia::ShowTextPackage(const QString& path)
{
    // The text first; "Tak" asks for its translation beside it.
    const QString name = QFileInfo(path).fileName();
    // Only the file name is kept, so the package is always looked for in the Paczki folder.
    if (ShowTextPackage(name, false) == 1)
        ShowTextPackage(name, true);
}

void TfrmMedia::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        draggingWindow_ = true;
        // The offset between the mouse and the window's corner, kept while dragging so the window
        // moves with the mouse.
        grabPoint_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void TfrmMedia::mouseMoveEvent(QMouseEvent* event)
{
    if (draggingWindow_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - grabPoint_);
}

void TfrmMedia::mouseReleaseEvent(QMouseEvent*)
{
    draggingWindow_ = false;
}

TfrmMedia* CreateMediaWindow()
{
    // Made without a parent; its destructor removes it as the program's media window.
    auto* window = new TfrmMedia;
    SetMedia(window);
    return window;
}
