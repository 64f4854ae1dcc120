/*
 * Runs the comprehension exercise. A game object hides some lines and picks which hidden line's
 * sound plays, and a press on a hidden line's frame goes to the game as an answer. A hidden line
 * is laid out as one row with a frame image in the icon slot after the speaker, and HitRect makes
 * only that frame clickable. StartExercise starts the game and plays the first sound. Each right
 * answer lays the dialogue out again and either plays the next sound or, once the game is
 * finished, swaps the media button for a "Jeszcze raz" button that resets the exercise.
 */
#include "TfrmDialogi_Rozum.h"

#include "TDialogueArea.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"

#include "app/Screens.h"
#include "app/Skin.h"

#include "course/XmlReading.h"

#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include "users/HintOr.h"

#include <QMouseEvent>
#include <QRandomGenerator>

namespace {

const QRect kArea(35, 182, 630, 533);
// Its width is the second icon slot of a hidden line in LayoutInput, and its size is the clickable
// rectangle in HitRect.
const QSize kFrame(40, 18); // the designed place of a hidden line

} // namespace

TfrmDialogi_Rozum::TfrmDialogi_Rozum(QWidget* parent)
    : TDialogueScreen(QStringLiteral("frmDialogi_Rozum"),
                      Places{.Area = kArea, .ScrollBar = QRect(671, 182, 21, 533), .PaczkaPart = QPoint(75, 129),
                             .PaczkaPartWidth = 590, .Polecenie = QRect(75, 151, 590, 25), .InstructionGroup = 4},
                      true, parent)
{
    frame_ = SkinPicture(QStringLiteral("IMG_Ramka"));
    // Removes every receiver of the media button's clicks, so the only handler left is this
    // screen's, which replays the current hidden line's sound.
    disconnect(btnMedia(), &TEdResButton::clicked, nullptr, nullptr);
    btnMedia()->move(btnMedia()->x(), 196);
    connect(btnMedia(), &TEdResButton::clicked, this, &TfrmDialogi_Rozum::btnMediaClick);
    btnSpr()->move(btnSpr()->x(), 196);

    // Slot 0 shows the line's speaker. Slot 1 exists only in a hidden line's layout and holds the
    // frame; a shown line gets an empty image there.
    painter_.IconOf = [this](int line, int slot) -> DialoguePainter::Icon {
        if (slot == 0)
            return {Speaker(lines_[line].Speaker), 2};
        return {lines_[line].Shown ? QImage() : frame_, 0};
    };
    painter_.ColourOf = [](int) { return DialoguePainter::TextColour(); };
}

TfrmDialogi_Rozum::~TfrmDialogi_Rozum() = default;

TfrmDialogi_Rozum* TfrmDialogi_Rozum::Open(const QString& path, int typ)
{
    // When the file is missing, no screen is made and the caller gets null.
    if (!CheckFileExists(path, 3))
        return nullptr;
    auto* screen = new TfrmDialogi_Rozum;
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmDialogi_Rozum::LoadExercise(const ExerciseDocument& document)
{
    TDialogueScreen::LoadExercise(document);
    // The first mode item is kept and passed to the game at each start.
    mode_ = DialogueModeItem(document, 0);
    DialogueModeItem(document, 1); // read as the document always had it: a bad second item fails the load
}

void TfrmDialogi_Rozum::StartExercise()
{
    // The result panel stays hidden until the first press, and the check button stays hidden until
    // the game is finished.
    PanelWynik()->hide();
    PanelWynik()->setWynik(0);
    btnSpr()->hide();
    btnMedia()->setCaption(HintOr(42, QStringLiteral("Słuchaj")));
    btnMedia()->show();
    QRandomGenerator* random = QRandomGenerator::global();
    // The game draws through a function that returns a value in 0..n-1; for n = 4 that is one of
    // 0, 1, 2 or 3.
    game_.Start(lines_, mode_, [random](int n) { return static_cast<int>(random->bounded(n)); });
    // The layout reads each line's Shown flag, so it is redone once the game has started.
    Relayout();
    // When the game is already finished at the start, no sound plays.
    if (!game_.Finished())
        PlayLine(game_.CurrentSound());
}

DialogueLayout::Input TfrmDialogi_Rozum::LayoutInput(const TKwestia& line) const
{
    // A hidden line keeps one row for its frame, drawn where its text would start.
    if (line.Shown)
        return {line.Text, {Speaker(3).width()}, true};
    return {QString(), {Speaker(3).width(), kFrame.width()}, false};
}

QRect TfrmDialogi_Rozum::HitRect(int line) const
{
    // An empty rectangle contains no point, so presses and the hand cursor only land on hidden
    // lines' frames.
    if (lines_[line].Shown)
        return {};
    const DialogueLayout::Line& rows = layout_.Lines()[line];
    // The frame sits in the last icon slot, at the row's drawn (scrolled) height.
    return QRect(QPoint(rows.IconX.back(), painter_.DrawnY(rows.Top)), kFrame);
}

void TfrmDialogi_Rozum::AdjustMetrics(DialogueLayout::Metrics& metrics) const
{
    metrics.KeepsFullStopOnRow = true;
}

bool TfrmDialogi_Rozum::ScrollBarShown(int totalHeight) const
{
    return AreaRect().height() < totalHeight;
}

int TfrmDialogi_Rozum::ScrollBarMax(int totalHeight) const
{
    // The overflow in whole rows, rounded down, plus one.
    return (totalHeight - AreaRect().height()) / DialogueLayout::RowHeight + 1;
}

void TfrmDialogi_Rozum::AreaPressed(QMouseEvent* event)
{
    const int line = LineAt(event->position().toPoint());
    if (line >= 0)
        LinePressed(line);
}

void TfrmDialogi_Rozum::AreaMoved(QMouseEvent* event)
{
    Obszar()->setCursor(LineAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmDialogi_Rozum::LinePressed(int line)
{
    // Out-of-range lines and lines already shown are ignored.
    if (line < 0 || line >= static_cast<int>(lines_.size()) || lines_[line].Shown)
        return;
    PanelWynik()->show();
    PanelWynik()->raise();
    // A right answer either ends the game or plays the next hidden line's sound. A wrong one only
    // plays the "No" sound. The score is refreshed in both cases.
    if (game_.Answer(lines_[line])) {
        if (game_.Finished()) {
            btnSpr()->setGlyph(SkinPicture(QStringLiteral("glyphJeszczeRaz")));
            btnSpr()->setCaption(HintOr(3, QStringLiteral("Jeszcze raz")));
            btnSpr()->show();
            btnMedia()->hide();
        } else {
            btnMediaClick();
        }
        Relayout();
    } else {
        PlayLibrarySound(QStringLiteral("No"));
    }
    PanelWynik()->setWynik(game_.Score());
}

void TfrmDialogi_Rozum::btnMediaClick()
{
    if (!game_.Finished())
        PlayLine(game_.CurrentSound());
}

void TfrmDialogi_Rozum::btnSprClick()
{
    // The check button is shown only once the game is finished, and there it restarts the
    // exercise.
    ResetExercise();
}

void TfrmDialogi_Rozum::EvaluateAnswers(int& correct, int& wrong)
{
    correct = game_.Correct();
    // With 5 hidden lines, 2 wrong presses and 3 correct ones this gives 5 + 2 − 3 = 4.
    wrong = game_.Hidden() + game_.Wrong() - game_.Correct();
}

void TfrmDialogi_Rozum::ReleaseExercise()
{
    // Playback is stopped before the game is cleared and before the base releases the exercise.
    if (ExerciseMedia* media = Media())
        media->StopMedia();
    game_ = {};
    TDialogueScreen::ReleaseExercise();
}
