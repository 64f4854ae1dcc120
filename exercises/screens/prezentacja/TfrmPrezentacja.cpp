/*
 * Runs the picture presentation screen in its modes 1, 2, 4 and 8. `Open` creates the screen and
 * opens the exercise file; `LoadExercise` loads and frames the picture and reads the words into
 * `exercise_`. `StartExercise` then sets up the mode's controls, cubes and drag labels. The
 * picture box forwards pointer moves and clicks to `PictureHovered` and `PictureClicked`, cubes
 * signal `CubeClicked`, and the tile dragger reports drops to `LabelDropped`. The line edit's keys
 * reach `ConfirmEdit` through `eventFilter`. `exercise_` decides every outcome, and `hovered_` and
 * `lastRelease_` carry pointer state from the events to those handlers.
 */
#include "TfrmPrezentacja.h"

#include "TEdKostkaPrezentacja.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/shared/TTileDragger.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// The picture's left edge on the screen; the instruction line starts here too.
constexpr int kPictureLeft = 41;
// The bottom strip where mode 4 deals its labels; it ends at y 768, the screen height used for
// centring the picture.
const QRect kTray(0, 718, 1024, 50);

// Mode 1, and any mode not listed, gets the exploring instruction.
QString InstructionOf(int mode)
{
    switch (mode) {
    case 2: return QStringLiteral("Wskaż odpowiedni obrazek.");
    case 4: return QStringLiteral("Przenieś słowa na odpowiedni obrazek.");
    case 8: return QStringLiteral("Wpisz słowa w odpowiednie pola.");
    default: return QStringLiteral("Poznaj słówka.");
    }
}

// A painted child of the screen that hands its painting to a function.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* parent, const QString& name, std::function<void(QPainter&)> paint)
        : QWidget(parent)
        , paint_(std::move(paint))
    {
        setObjectName(name);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint_(p);
    }

private:
    std::function<void(QPainter&)> paint_;
};

} // namespace

// "IMG_Obrazek": the picture, with the pointer and clicks of the words on it.
class TPictureBox : public QWidget {
public:
    // Mouse tracking sends pointer moves without a pressed button to `PictureHovered`. The box
    // stays hidden until `LoadExercise` has a picture to show.
    explicit TPictureBox(TfrmPrezentacja& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("IMG_Obrazek"));
        setMouseTracking(true);
        setFont(SkinFontPx(QStringLiteral("Tahoma"), 13, true));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        screen_.PaintPicture(p);
    }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.PictureHovered(event->position().toPoint()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Refreshes `hovered_` at the press point, so the click acts on the word under the pointer
        // even if no move came before it.
        screen_.PictureHovered(event->position().toPoint());
        screen_.PictureClicked();
    }

private:
    TfrmPrezentacja& screen_;
};

TfrmPrezentacja::TfrmPrezentacja(QWidget* parent)
    : TExerciseScreen(QStringLiteral("frmPrezentacja"),
                      Traits{.MissingFileCode = 3, .TabLeft = 928, .TabTop = 150, .WithTabs = true,
                             .InstructionPoints = 15, .Scored = false},
                      parent)
{
    formFont_ = SkinFont(QStringLiteral("Trebuchet MS"), 10);
    pictureFont_ = SkinFontPx(QStringLiteral("Tahoma"), 13, true);
    // The screen owns these pictures; cubes hold a reference to them and labels and the note paint
    // from them.
    pictures_ = PresentationPictures::Load([](const QString& name) { return SkinPicture(name); });
    SetBackground(BackgroundPicture(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("new_prezentacja.png"))));
    btnSpr()->hide();
    Polecenie()->setFontColor(Qt::white);
    Polecenie()->setGeometry(kPictureLeft, 80, 420, 30);

    // Paints the tray's gradient and a thin light line along its top; `StartExercise` shows the
    // panel only in mode 4.
    panel_ = new TPaintBox(this, QStringLiteral("IMG_Panel"), [](QPainter& p) {
        QLinearGradient tray(0, 0, 0, kTray.height());
        tray.setColorAt(0, QColor(0x2E, 0x1F, 0x5C, 210));
        tray.setColorAt(1, QColor(0x14, 0x0C, 0x30, 235));
        p.fillRect(QRect(QPoint(0, 0), kTray.size()), tray);
        p.fillRect(QRect(0, 0, kTray.width(), 1), QColor(255, 255, 255, 70));
    });
    panel_->setGeometry(kTray);
    panel_->hide();
    obrazek_ = new TPictureBox(*this);
    note_ = new TPaintBox(this, QStringLiteral("IMG_Karteczka"),
                          [this](QPainter& p) { PaintNote(p, noteText_, formFont_, pictures_); });
    // Clicks and pointer moves pass through the note to the widgets beneath it.
    note_->setAttribute(Qt::WA_TransparentForMouseEvents);
    note_->hide();

    // `btnMedia_` and `bSprawdz_` share one place; `StartExercise` shows the first only in modes 1
    // and 2 and the second only in mode 8, so at most one is visible.
    btnMedia_ = AddSideButton(QStringLiteral("btn_Media"), QStringLiteral("Słuchaj"), 70, QStringLiteral("btn_speakers"));
    btnMedia_->setGeometry(725, 70, 176, 50);
    btnMedia_->setGrafikaIndex(4);
    btnMedia_->hide();
    connect(btnMedia_, &TEdResButton::clicked, this, &TfrmPrezentacja::btnMediaClick);
    bSprawdz_ = AddSideButton(QStringLiteral("bSprawdz"), QStringLiteral("Sprawdź"), 70, QStringLiteral("glyphSprawdz"));
    bSprawdz_->setGeometry(725, 70, 176, 50);
    bSprawdz_->setGrafikaIndex(2);
    bSprawdz_->hide();
    connect(bSprawdz_, &TEdResButton::clicked, this, &TfrmPrezentacja::bSprawdzClick);
    btnKlawiaturka()->setObjectName(QStringLiteral("_btnKlawiaturka"));
    // Under the picture, out of the way of the result beside "Sprawdź".
    btnKlawiaturka()->setGeometry(725, 710, 176, 50);
    btnKlawiaturka()->setGrafikaIndex(4);
    SetKeyboardPlace(QPoint(725 - 40, 480));
    PanelWynik()->move(460, 50);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit"));
    edit_->setFont(SkinFont(QStringLiteral("Verdana"), 10));
    edit_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #076BFF; font-weight: bold; border: 2px solid #F08C00;"
        " border-radius: 4px; padding: 0px 3px; }"));
    edit_->resize(110, 24);
    edit_->hide();
    // The filter turns Return, Enter and Tab in the field into `ConfirmEdit`.
    edit_->installEventFilter(this);

    dragger_ = new TTileDragger(this);
    // The accept rule answers false for every pair, so labels are placed only by `board.Place` in
    // `LabelDropped`.
    dragger_->SetAccepts([](int, int) { return false; });
    connect(dragger_, &TTileDragger::dropped, this, [this](const TileBoard::Drop& drop) { LabelDropped(drop.Tile); });
}

TfrmPrezentacja::~TfrmPrezentacja() = default;

TfrmPrezentacja* TfrmPrezentacja::Open(const QString& path, int typ)
{
    // When the file is missing, nothing is created and nullptr is returned.
    if (!CheckFileExists(path, 3))
        return nullptr;
    auto* screen = new TfrmPrezentacja;
    screen->OpenExerciseScreen(path, typ);
    // `LoadExercise` returns without a picture when the file is missing or unreadable; the screen
    // is then closed and the contents screen is shown again.
    if (!screen->PictureLoaded()) {
        // Without its picture the exercise cannot be done: back to the contents.
        screen->close();
        App().ScreenState = Screens::ContentsFromExercise;
        ShowCurrentScreen();
        return nullptr;
    }
    return screen;
}

TEdKostkaPrezentacja* TfrmPrezentacja::Kostka(int k) const
{
    // Returns nullptr for an index outside the cubes.
    return k >= 0 && k < static_cast<int>(cubes_.size()) ? cubes_[k] : nullptr;
}

QWidget* TfrmPrezentacja::Label(int k) const
{
    // Labels are stored in deal order, so they are found by name, which carries the word's index
    // rather than the deal position.
    for (QWidget* label : labels_)
        if (label->objectName() == QStringLiteral("Label%1").arg(k))
            return label;
    return nullptr;
}

QPoint TfrmPrezentacja::ScreenPointOf(const QPoint& picturePoint) const
{
    return obrazek_->pos() + picturePoint;
}

void TfrmPrezentacja::LoadExercise(const ExerciseDocument& document)
{
    // The types 41, 42, 44 and 48 give the modes 1, 2, 4 and 8.
    const int mode = Mode() - 40;
    PresentationDocument read = PresentationDocument::ReadHeader(document);
    // The exercise gets its mode before the picture is checked, so an early return leaves it with
    // a mode and no words.
    exercise_ = PresentationExercise(mode, read.HotAreasOn, {});
    const QString path = App().ContentPath(QStringLiteral("/Gfx/Prezentacje"), read.Picture);
    QImage picture;
    if (read.Picture.isEmpty() || !QFileInfo::exists(path) || !picture.load(path)) {
        ShowMsgBox(QStringLiteral("Brak pliku: ") + read.Picture, QStringLiteral("Kurs językowy"), TfrmMsgBox::Information);
        return;
    }
    // QPainter cannot paint on every format a loaded image may have, indexed ones for instance, so
    // the frame is drawn on a premultiplied ARGB copy.
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The painter is scoped so that it finishes with the image before the image is copied into
        // `picture_`.
        QPainter p(&picture);
        PaintPictureFrame(p, picture.size());
    }
    picture_ = picture;
    // Centres the picture vertically on the 768-pixel screen and moves it down 35; a picture 500
    // high gets its top at 384 - 250 + 35 = 169.
    obrazek_->setGeometry(kPictureLeft, 768 / 2 - picture_.height() / 2 + 35, picture_.width(), picture_.height());
    obrazek_->show();
    Polecenie()->setFont(SkinFont(QStringLiteral("Georgia"), 15));

    // Mode 1 areas are measured in the same Tahoma bold 13 px font that the picture box uses.
    const QFontMetrics metrics(pictureFont_);
    read.ReadWords(document, mode, [&metrics](const QString& word) {
        return QSize(metrics.horizontalAdvance(word), metrics.height());
    });
    // A document that broke off still runs with the words read before the break, after the error
    // box names its file.
    exercise_ = PresentationExercise(mode, read.HotAreasOn, read.Words);
    if (read.Failed)
        ShowErrorBox(QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (%1)").arg(QFileInfo(Path()).fileName()),
                     QStringLiteral("Błąd"));
}

void TfrmPrezentacja::StartExercise()
{
    // Nothing is set up without a picture; `Open` then closes the screen.
    if (!PictureLoaded())
        return;
    const int mode = exercise_.Mode();
    Klawiaturka()->hide();
    btnKlawiaturka()->setVisible(App().CourseLanguage > 1 && mode == 8);
    btnMedia_->setVisible(mode == 1 || mode == 2);
    // Tag 0 means the word list is not playing; `btnMediaClick` sets it to 1 while the list plays.
    btnMedia_->setTag(0);
    SetInstruction(InstructionOf(mode));
    if (mode == 2)
        PickTarget();
    // In mode 4 `DealLabels` must run before `CreateCubes`: it sets `labelWidth_`, which
    // `CubePlace` reads, and `CreateCubes` raises the labels above the new cubes.
    if (mode == 4) {
        panel_->show();
        DealLabels();
    }
    bSprawdz_->setVisible(mode == 8);
    CreateCubes();
}

void TfrmPrezentacja::EvaluateAnswers(int& correct, int& wrong)
{
    correct = exercise_.CorrectCount();
    wrong = exercise_.WrongCount();
}

void TfrmPrezentacja::ReleaseExercise()
{
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
    // The dragger is cleared before the labels are deleted, so it holds no deleted tiles.
    dragger_->Clear();
    for (QWidget* label : labels_)
        delete label;
    labels_.clear();
    for (TEdKostkaPrezentacja* cube : cubes_)
        delete cube;
    cubes_.clear();
    exercise_ = PresentationExercise();
    // Clearing the picture makes `PictureLoaded` false until the next load.
    picture_ = QImage();
    obrazek_->hide();
    edit_->hide();
    note_->hide();
}

void TfrmPrezentacja::PaintPicture(QPainter& painter)
{
    painter.drawImage(0, 0, picture_);
}

void TfrmPrezentacja::CreateCubes()
{
    // The cube kind is indexed by mode: 1 a word, 2 a question mark, 4 a small cube, 8 a question
    // mark to type into. The clamp keeps any mode inside the table's 0 to 8.
    static const TKostkaTyp kinds[] = {ktSlowko, ktSlowko, ktZnakZapytania, ktZnakZapytania, ktKostkaMala,
                                       ktKostkaMala, ktKostkaMala, ktKostkaMala, ktZnakZapytaniaWpis};
    const int mode = exercise_.Mode();
    const TKostkaTyp kind = kinds[std::clamp(mode, 0, 8)];
    const QFontMetrics metrics(formFont_);
    for (int k = 0; k < exercise_.Count(); ++k) {
        const TSlowko& word = exercise_.Words()[k];
        auto* cube = new TEdKostkaPrezentacja(pictures_, this);
        cube->setObjectName(QStringLiteral("Kostka%1").arg(k));
        cube->setFont(formFont_);
        cube->setTypKostki(kind);
        // The width comes from the word's width in the form font; the height stays the kind's own.
        cube->resize(CubeWidth(kind, metrics.horizontalAdvance(word.word), mode), cube->height());
        // Cubes are children of the screen, so their place takes the picture's top on the screen.
        cube->move(CubePlace(mode, word.position, obrazek_->y(), labelWidth_));
        cube->setCaption(word.word);
        // The tag is the word's index, read by `CubeClicked` and `ShowNote`.
        cube->Tag = k;
        cube->setCursor(Qt::PointingHandCursor);
        connect(cube, &TEdKostkaPrezentacja::clicked, this, &TfrmPrezentacja::CubeClicked);
        // Only in mode 1 does hovering a cube show its translation note, and leaving it hide the
        // note again.
        if (mode == 1) {
            connect(cube, &TEdKostkaPrezentacja::entered, this, &TfrmPrezentacja::ShowNote);
            connect(cube, &TEdKostkaPrezentacja::left, note_, &QWidget::hide);
        }
        cube->show();
        cube->raise();
        cubes_.push_back(cube);
    }
    // Dragged labels pass over the cubes.
    for (QWidget* label : labels_)
        label->raise();
}

void TfrmPrezentacja::ShowNote(TEdKostkaPrezentacja* cube)
{
    noteText_ = exercise_.Words()[cube->Tag].translation;
    // The note takes the height of its left part, or 24 pixels when that picture is missing.
    const int height = pictures_.Note.Left.isNull() ? 24 : pictures_.Note.Left.height();
    // Puts the note 6 pixels right of and 26 pixels below the cube's top left corner.
    note_->setGeometry(cube->x() + 6, cube->y() + 26, NoteWidth(noteText_, formFont_), height);
    note_->show();
    note_->raise();
    note_->update();
}

void TfrmPrezentacja::DealLabels()
{
    const QFontMetrics metrics(formFont_);
    std::vector<int> widths;
    for (const TSlowko& word : exercise_.Words())
        widths.push_back(metrics.horizontalAdvance(word.word));
    // One label width, from all the words' widths, serves every label, every label's target and
    // the mode 4 cube places.
    labelWidth_ = LabelWidth(widths);
    const int count = exercise_.Count();
    const std::vector<QPoint> places = LabelPlaces(count, labelWidth_, kTray);
    dragger_->Clear();
    dragger_->Board().SetBounds(rect());
    for (int i = 0; i < count; ++i) {
        // Draws random indexes until it finds a word not yet dealt, then marks it. This needs
        // every word's `dealt` to be -1 on entry; each pass deals one word, so all words get dealt
        // exactly once.
        int k = -1;
        do
            k = static_cast<int>(QRandomGenerator::global()->bounded(count));
        while (exercise_.Words()[k].dealt != -1);
        TSlowko& word = exercise_.Words()[k];
        word.dealt = 0;
        // The label is named and painted after word k, but placed in the tray by its deal position
        // i.
        auto* label = new TPaintBox(this, QStringLiteral("Label%1").arg(k), [this, k](QPainter& p) {
            PaintDragLabel(p, QSize(labelWidth_ + 15, 26), exercise_.Words()[k].word, formFont_, pictures_);
        });
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(QRect(places[i], QSize(labelWidth_ + 15, 26)));
        // The "word" property both marks the widget as a label for `eventFilter` and links it to
        // its word in `LabelDropped`.
        label->setProperty("word", k);
        label->show();
        labels_.push_back(label);
        dragger_->AddTile(label);
        // The resting place of the label on its word's spot.
        dragger_->Board().AddTarget(QRect(word.area.left(), obrazek_->y() + word.area.top(), labelWidth_ + 15, 26));
        // After the dragger's own filter, so that this one sees the release first.
        label->installEventFilter(this);
    }
}

void TfrmPrezentacja::LabelDropped(int tile)
{
    // The tile index follows the order in which labels were added to the dragger, which is also
    // the order of `labels_`.
    if (tile < 0 || tile >= static_cast<int>(labels_.size()))
        return;
    QWidget* label = labels_[tile];
    const int k = label->property("word").toInt();
    // `lastRelease_`, set by `eventFilter` before the drop is reported, is turned from screen into
    // picture coordinates here.
    const PresentationExercise::Outcome outcome = exercise_.Drop(k, lastRelease_ - obrazek_->pos());
    if (outcome == PresentationExercise::Outcome::Right) {
        TileBoard& board = dragger_->Board();
        // Finds the target dealt with this label's word, which, targets and labels sharing the
        // deal order, is the one at the label's own index.
        for (int target = 0; target < static_cast<int>(board.Targets().size()); ++target)
            if (labels_[target]->property("word").toInt() == k)
                board.Place(tile, target);
        dragger_->SyncWidgets();
        // A disabled widget gets no more mouse input, so a placed label stays where it is.
        label->setEnabled(false);
    }
    // A drop onto no word plays no sound.
    if (outcome != PresentationExercise::Outcome::Nothing)
        PlayAnswerSound(outcome == PresentationExercise::Outcome::Right);
    obrazek_->update();
    if (exercise_.Finished()) {
        dragger_->Board().SetLocked(true);
        ShowScore();
    }
}

void TfrmPrezentacja::PictureHovered(const QPoint& picturePoint)
{
    App().HintWindowText.clear();
    obrazek_->setToolTip(QString());
    // While the score shows, no word is hovered anew; `PictureClicked` also ignores clicks then.
    if (PanelWynik()->isVisible()) {
        obrazek_->setCursor(Qt::ArrowCursor);
        return;
    }
    // -1 when no word lies under the point.
    hovered_ = exercise_.WordAt(picturePoint);
    obrazek_->setCursor(hovered_ >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmPrezentacja::PictureClicked()
{
    if (PanelWynik()->isVisible() || hovered_ < 0)
        return;
    switch (exercise_.Mode()) {
    case 1:
        // Resets the list state and stops any playing list, so the button's next click starts the
        // list again.
        btnMedia_->setTag(0);
        if (ExerciseMedia* media = Media())
            media->StopMedia();
        PlayWord(hovered_);
        break;
    case 2: {
        const int clicked = hovered_;
        // Nothing means the click does not count; a wrong answer only plays its sound, and a right
        // one shows the word 10 pixels higher and asks the next word.
        const PresentationExercise::Outcome outcome = exercise_.Click(clicked);
        if (outcome == PresentationExercise::Outcome::Nothing)
            return;
        PlayAnswerSound(outcome == PresentationExercise::Outcome::Right);
        if (outcome == PresentationExercise::Outcome::Wrong)
            return;
        TurnIntoWord(clicked);
        cubes_[clicked]->move(cubes_[clicked]->pos() - QPoint(0, 10));
        obrazek_->update();
        if (!exercise_.Finished()) {
            PickTarget();
        } else {
            ShowScore();
            btnMedia_->hide();
        }
        break;
    }
    default: break;
    }
}

void TfrmPrezentacja::CubeClicked(TEdKostkaPrezentacja* cube)
{
    // If the field was open on another word, that word's cube is shown again before this click is
    // handled.
    if (edit_->isVisible()) {
        if (TEdKostkaPrezentacja* typing = Kostka(edit_->property("word").toInt()))
            typing->show();
    }
    // Setting `hovered_` makes `PictureClicked` act on this cube's word, wherever the pointer lies
    // over the picture.
    hovered_ = cube->Tag;
    if (exercise_.Mode() == 8)
        OpenEdit(cube->Tag);
    else
        PictureClicked();
}

void TfrmPrezentacja::TurnIntoWord(int k)
{
    TEdKostkaPrezentacja* cube = cubes_[k];
    cube->setTypKostki(ktSlowko);
    cube->resize(CubeWidth(ktSlowko, QFontMetrics(formFont_).horizontalAdvance(exercise_.Words()[k].word),
                           exercise_.Mode()),
                 cube->height());
    // A disabled cube gets no mouse presses, so it never emits `clicked` again.
    cube->setEnabled(false);
    cube->show();
}

void TfrmPrezentacja::PickTarget()
{
    // Each call seeds a new generator from the clock.
    QRandomGenerator random(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    // The target's word is read out only when a target was picked.
    if (exercise_.PickTarget(random) >= 0)
        PlayWord(exercise_.Target());
}

void TfrmPrezentacja::PlayWord(int k)
{
    // Plays nothing without media or for an index outside the words.
    if (ExerciseMedia* media = Media(); media != nullptr && k >= 0 && k < exercise_.Count())
        media->PlayMedia(App().MediaPath(QStringLiteral("Slowka/") + exercise_.Words()[k].sampleFile), false);
}

void TfrmPrezentacja::PlayAnswerSound(bool right)
{
    if (ExerciseMedia* media = Media())
        media->PlayMedia(App().ContentPath(QStringLiteral("/Gfx/Prezentacje"), right ? QStringLiteral("ok.wav")
                                                                                     : QStringLiteral("no.wav")),
                         false);
}

void TfrmPrezentacja::ShowScore()
{
    // The visible score panel blocks both hovering and clicks on the picture.
    PanelWynik()->setWynik(exercise_.Score());
    PanelWynik()->raise();
    PanelWynik()->show();
    obrazek_->setCursor(Qt::ArrowCursor);
}

void TfrmPrezentacja::btnMediaClick()
{
    ExerciseMedia* media = Media();
    // In mode 2 the button replays the word to find.
    if (exercise_.Mode() == 2) {
        PlayWord(exercise_.Target());
        return;
    }
    // A second click while the list plays stops it.
    if (btnMedia_->Tag() == 1) {
        btnMedia_->setTag(0);
        if (media != nullptr)
            media->StopMedia();
        return;
    }
    btnMedia_->setTag(1);
    QStringList files, pauses;
    for (const TSlowko& word : exercise_.Words()) {
        files.append(App().MediaPath(QStringLiteral("Slowka/") + word.sampleFile));
        pauses.append(QStringLiteral("1"));
    }
    // The guard lets the finishing callback run safely even if the screen is gone before the list
    // ends; without media the callback runs at once.
    QPointer<TfrmPrezentacja> self(this);
    auto finished = [self] {
        if (self)
            self->btnMedia_->setTag(0);
    };
    if (media != nullptr)
        media->PlayMediaList(files, pauses, finished);
    else
        finished();
}

void TfrmPrezentacja::OpenEdit(int k)
{
    // No word opens after the exercise ends, nor for an index outside the words.
    if (exercise_.Finished() || k < 0 || k >= exercise_.Count())
        return;
    const TSlowko& word = exercise_.Words()[k];
    cubes_[k]->hide();
    edit_->hide();
    edit_->clear();
    // The field lies over the word's spot, 13 pixels in and 10 down; its "word" property is read
    // by `ConfirmEdit` and `CubeClicked`.
    edit_->move(word.area.left() + 13, obrazek_->y() + word.area.top() + 10);
    edit_->setProperty("word", k);
    edit_->show();
    edit_->raise();
    edit_->setFocus();
}

void TfrmPrezentacja::ConfirmEdit()
{
    const int k = edit_->property("word").toInt();
    // Whether letter case counts comes from the learner's settings.
    const PresentationExercise::Outcome outcome =
        exercise_.Confirm(k, edit_->text(), CurrentLearnerSettings().CaseSensitive);
    switch (outcome) {
    case PresentationExercise::Outcome::Right:
        edit_->hide();
        TurnIntoWord(k);
        PlayAnswerSound(true);
        obrazek_->update();
        if (exercise_.Finished())
            ShowScore();
        else
            GoOn(k);
        break;
    case PresentationExercise::Outcome::Wrong:
        // A wrong answer clears the field and keeps it open on the same word.
        PlayAnswerSound(false);
        edit_->clear();
        break;
    // An answer that does not count moves on as `GoOn` does after a right one.
    case PresentationExercise::Outcome::Nothing: GoOn(k); break;
    }
}

void TfrmPrezentacja::GoOn(int k)
{
    cubes_[k]->show();
    edit_->hide();
    // The next open word gets the field; at -1 the field stays closed.
    const int next = exercise_.NextOpen(k);
    if (next >= 0)
        OpenEdit(next);
}

void TfrmPrezentacja::bSprawdzClick()
{
    // A playing sample is stopped before the result sound.
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
    PlayResultSound();
    edit_->hide();
    // Every cube shows its word, whether answered or not, before the score.
    for (int k = 0; k < exercise_.Count(); ++k)
        TurnIntoWord(k);
    exercise_.CheckAll();
    ShowScore();
    bSprawdz_->hide();
    Klawiaturka()->hide();
}

bool TfrmPrezentacja::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab counts only while the field is visible; consumed keys do not move the focus or reach
        // the field.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || (key->key() == Qt::Key_Tab && edit_->isVisible())) {
            ConfirmEdit();
            return true;
        }
        if (key->key() == Qt::Key_Control)
            return true;
    }
    // A button release on a widget with a "word" property, other than the line edit, is a dragged
    // label's release. Its point is mapped to the screen for `LabelDropped`.
    if (event->type() == QEvent::MouseButtonRelease && watched->property("word").isValid() && watched != edit_)
        lastRelease_ = static_cast<QWidget*>(watched)->mapToParent(static_cast<QMouseEvent*>(event)->position().toPoint());
    return TExerciseScreen::eventFilter(watched, event);
}

void RegisterPresentationScreen()
{
    // The screen opened for each type is not kept here.
    for (int typ : {41, 42, 44, 48})
        TfrmNawigacja::RegisterScreen(typ, [](const QString& path, int t) { TfrmPrezentacja::Open(path, t); });
}
