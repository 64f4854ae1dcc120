/*
 * Runs the matching-pairs screen as a single reused instance. Open keeps a guarded static pointer
 * and reopens the screen for each file. StartExercise deals the pairs into a MatchingBoard and a
 * MatchingLayout, and TMatchingArea forwards painting and mouse events. Repaint(true) rebuilds the
 * cached cards image and word positions after each state change. Mouse moves only redraw the lines
 * over a copy of that cache. RegisterPairScreens binds typ 2 to this screen and typ 7 to the
 * opposites screen.
 */
#include "TfrmLaczenie.h"

#include "TfrmAntonimy.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/WordLookup.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

// The board widget: paints the cards and lines, forwards the mouse.
class TMatchingArea : public QWidget {
public:
    explicit TMatchingArea(TfrmLaczenie& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Plansza"));
        setMouseTracking(true);
        // Qt does not erase the widget before painting; PaintBoard draws the whole cached image
        // over it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        screen_.PaintBoard(p);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Points are mapped to the screen's coordinates, which the layout's rectangles use.
        screen_.BoardPressed(mapToParent(event->position().toPoint()), event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.BoardMoved(mapToParent(event->position().toPoint())); }

private:
    TfrmLaczenie& screen_;
};

TfrmLaczenie::TfrmLaczenie()
    : TExerciseScreen(QStringLiteral("frmLaczenie"),
                      Traits{.MissingFileCode = 0, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15,
                             .Scored = false, .ReportsLoadFailure = false})
{
    // One instance for the whole run: closing hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    look_.CardFont = SkinFont(QStringLiteral("Trebuchet MS"), 14);
    area_ = new TMatchingArea(*this);
    btnKlawiaturka()->hide();
    btnSpr()->setGrafikaIndex(2);
    btnPopraw()->setGrafikaIndex(5);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmLaczenie::btnPoprawClick);
    btnMedia2()->move(100, 145);
    SetWorkingAreaLeft(btnMedia2()->geometry().right() + 11);
    Polecenie()->setGeometry(146, 149, 600, 24);
    PaczkaPart()->move(146, 123);
    PanelWynik()->move(764, 640);
    SetRandomBackground(QStringLiteral("Background_roz"));
}

TfrmLaczenie::~TfrmLaczenie() = default;

TfrmLaczenie* TfrmLaczenie::Open(const QString& path, int typ)
{
    // The QPointer becomes null if the screen is ever deleted, so the next Open builds a new one.
    static QPointer<TfrmLaczenie> instance;
    // A missing file opens nothing and returns null.
    if (!QFileInfo::exists(path))
        return nullptr;
    if (instance.isNull())
        instance = new TfrmLaczenie();
    instance->OpenExerciseScreen(path, typ);
    return instance;
}

QWidget* TfrmLaczenie::Plansza() const
{
    return area_;
}

void TfrmLaczenie::LoadExercise(const ExerciseDocument& document)
{
    // Whatever can be read stays; a failure shows nothing.
    const PairsDocument read = PairsDocument::Read(document, 0);
    SetUpMediaButtons(read.Multimedia);
    SetInstruction(read.Instruction);
    Polecenie()->adjustToText();
    pairs_ = read.Pairs;
}

void TfrmLaczenie::StartExercise()
{
    // The pairs are dealt in random order; each column is shuffled on its own.
    std::vector<TPara> dealt;
    // The board indexes pairs by their dealt position, so the random deal fixes which card k is.
    for (int k : RandomOrder(static_cast<int>(pairs_.size())))
        dealt.push_back(pairs_[k]);
    QStringList texts;
    for (const TPara& pair : dealt)
        texts << pair.Left << pair.Right;
    board_ = MatchingBoard(std::move(dealt));
    const int n = board_.Count();
    // The layout uses a fixed 1024x768 client area, and the left and right columns each get their
    // own random row order.
    layout_ = MatchingLayout::Make(QSize(1024, 768), look_.CardFont, texts, RandomOrder(n), RandomOrder(n), look_.Knob);
    looseEnd_.reset();
    area_->setGeometry(layout_.Board);
    area_->setVisible(n > 0);
    Repaint(true);
}

void TfrmLaczenie::ReleaseExercise()
{
    pairs_.clear();
    board_ = MatchingBoard();
    layout_ = MatchingLayout();
    cards_ = QImage();
    looseEnd_.reset();
    words_.Clear();
}

void TfrmLaczenie::EvaluateAnswers(int& correct, int& wrong)
{
    // The loose end is cleared so no pending line is drawn after the check; Check itself clears
    // the pending knob.
    looseEnd_.reset();
    board_.Check(correct, wrong);
}

void TfrmLaczenie::AnswersChecked()
{
    Repaint(true);
}

void TfrmLaczenie::btnPoprawClick()
{
    // The correction lines are drawn in red by DrawMatchingLines once the view is Corrected.
    board_.Correct();
    btnPopraw()->hide();
    Repaint(true);
}

void TfrmLaczenie::Repaint(bool cardsChanged)
{
    if (cardsChanged) {
        words_.Clear();
        // The background behind the board's rectangle is painted under the cards, so the image
        // blends with the screen.
        cards_ = PaintMatchingCards(BackgroundBehind(layout_.Board), layout_, board_, look_, &words_);
    }
    area_->update();
}

void TfrmLaczenie::PaintBoard(QPainter& painter)
{
    if (cards_.isNull())
        return;
    // The cached cards, with the lines drawn over a copy of them.
    canvas_ = cards_;
    DrawMatchingLines(canvas_, layout_, board_, looseEnd_);
    painter.drawImage(0, 0, canvas_);
}

void TfrmLaczenie::BoardPressed(const QPoint& point, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        LookUpWordAt(words_, point);
        return;
    }
    // After the check, left presses do nothing; only the right-click lookup above still works.
    if (board_.CurrentView() != MatchingBoard::View::Answering)
        return;
    if (const int k = layout_.LeftCardAt(point); k >= 0) {
        board_.PressLeft(k);
        // A new line starts at the point that was pressed, until the next mouse move snaps or
        // moves it.
        looseEnd_ = point;
    } else if (const int j = layout_.RightCardAt(point); j >= 0) {
        // A refused press leaves the line pending, so the learner can still pick another right
        // card.
        board_.PressRight(j);
    } else if (layout_.LineArea.contains(point)) {
        board_.DropPending();
    } else {
        // A press outside the cards and the line area changes nothing and skips the repaint.
        return;
    }
    // Once a press completes or drops the line, nothing is pending, so the loose end goes too.
    if (board_.Current() < 0)
        looseEnd_.reset();
    Repaint(true);
}

void TfrmLaczenie::BoardMoved(const QPoint& point)
{
    const bool overCard = layout_.LeftCardAt(point) >= 0 || layout_.RightCardAt(point) >= 0;
    area_->setCursor(overCard && board_.CurrentView() == MatchingBoard::View::Answering ? Qt::PointingHandCursor
                                                                                         : Qt::ArrowCursor);
    if (board_.Current() < 0)
        return;
    // Over a right card the loose end snaps to its knob.
    const int j = layout_.RightCardAt(point);
    // Over a right card, the loose end snaps to that card's knob centre; elsewhere it follows the
    // pointer.
    looseEnd_ = j >= 0 ? layout_.RightKnobCentre(j) : point;
    // Only the lines change, so the cached cards image is reused.
    Repaint(false);
}

void RegisterPairScreens()
{
    TfrmNawigacja::RegisterScreen(2, [](const QString& path, int typ) { TfrmLaczenie::Open(path, typ); });
    TfrmNawigacja::RegisterScreen(7, [](const QString& path, int typ) { TfrmAntonimy::Open(path, typ); });
}
