/*
 * Runs the opposites exercise screen. LoadExercise reads the pairs and an optional picture.
 * StartExercise builds a fresh AntonymExercise, the layout, one draggable card widget per pair and
 * one drop target per slot. Drags, the check and the correction all update the exercise and then
 * repaint the rows area. TAntonymArea and TAntonymCard forward painting and mouse events to the
 * screen, and each area repaint rebuilds the word positions used by right-click lookup.
 */
#include "TfrmAntonimy.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/WordLookup.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

// "Obszar": the rows with their slots.
class TAntonymArea : public QWidget {
public:
    explicit TAntonymArea(TfrmAntonimy& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        // Mouse tracking delivers moves without a pressed button, so hovering over a row's mark
        // can update the hint.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        screen_.PaintArea(p);
    }
    void mousePressEvent(QMouseEvent* event) override { screen_.AreaPressed(event); }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.AreaHovered(event->position().toPoint()); }
    // Leaving the area clears any hint that a row mark set.
    void leaveEvent(QEvent*) override { App().HintWindowText.clear(); }

private:
    TfrmAntonimy& screen_;
};

// A word card "slowo"k.
class TAntonymCard : public QWidget {
public:
    // tile_ is held by reference, so the picture passed in must outlive the card; the screen
    // passes its own tile_ member.
    TAntonymCard(QWidget* parent, int k, QString word, const ThreePartPicture& tile, const QFont& font)
        : QWidget(parent)
        , word_(std::move(word))
        , tile_(tile)
        , font_(font)
    {
        setObjectName(QStringLiteral("slowo%1").arg(k));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TranslucentBackground);
        // The program's hint window shows HoverText.
        setToolTip(QStringLiteral(" "));
    }
    // HoverText is empty until UpdateCardHints fills it after the correction; entering the card
    // copies it into the hint window.
    QString HoverText;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PaintAntonymCard(p, rect(), word_, tile_, font_);
    }
    void enterEvent(QEnterEvent*) override { App().HintWindowText = HoverText; }
    void leaveEvent(QEvent*) override { App().HintWindowText.clear(); }

private:
    QString word_;
    const ThreePartPicture& tile_;
    QFont font_;
};

TfrmAntonimy::TfrmAntonimy()
    : TExerciseScreen(QStringLiteral("frmAntonimy"),
                      Traits{.MissingFileCode = 2, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15})
{
    // The card font is the bold Tahoma 10, separate from the rows' Tahoma 11.
    cardFont_ = SkinFont(QStringLiteral("Tahoma"), 10, true);
    look_.RowFont = SkinFont(QStringLiteral("Tahoma"), 11);
    look_.Slot = {SkinPicture(QStringLiteral("IMG_Miejsce1")), SkinPicture(QStringLiteral("IMG_miejsce2")),
                  SkinPicture(QStringLiteral("IMG_miejsce3"))};
    look_.Right = ScreenPicture(QStringLiteral("IMG_OK"), QSize(23, 23));
    look_.Wrong = ScreenPicture(QStringLiteral("IMG_Zle"), QSize(23, 23));
    look_.Info = ScreenPicture(QStringLiteral("IMG_Info"), QSize(23, 23));
    tile_ = {SkinPicture(QStringLiteral("IMG_Kostka1")), SkinPicture(QStringLiteral("IMG_Kostka2")),
             SkinPicture(QStringLiteral("IMG_Kostka3"))};
    // The area starts hidden; StartExercise shows it only when there is at least one pair.
    area_ = new TAntonymArea(*this);
    area_->hide();
    btnKlawiaturka()->hide();
    btnSpr()->setGrafikaIndex(2);
    btnPopraw()->setGrafikaIndex(5);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmAntonimy::btnPoprawClick);
    btnMedia2()->move(100, 145);
    SetWorkingAreaLeft(btnMedia2()->geometry().right() + 11);
    Polecenie()->setGeometry(146, 149, 600, 24);
    PaczkaPart()->move(146, 123);
    PanelWynik()->move(764, 640);
    // Drops are accepted anywhere inside the fixed 1024x768 window.
    dragger_.Board().SetBounds(QRect(0, 0, 1024, 768));
    connect(&dragger_, &TTileDragger::dropped, this, &TfrmAntonimy::CardDropped);
    // The exercise is told which card was lifted before the area repaints.
    connect(&dragger_, &TTileDragger::dragStarted, this, [this](int card) {
        exercise_.Lifted(card);
        area_->update();
    });
    SetRandomBackground(QStringLiteral("Background_roz"));
}

TfrmAntonimy::~TfrmAntonimy() = default;

TfrmAntonimy* TfrmAntonimy::Open(const QString& path, int typ)
{
    return OpenNew<TfrmAntonimy>(path, typ, 2);
}

QWidget* TfrmAntonimy::Obszar() const
{
    return area_;
}

QWidget* TfrmAntonimy::CardWidget(int k) const
{
    // An index outside the created cards gives null.
    return k >= 0 && k < static_cast<int>(cards_.size()) ? cards_[k] : nullptr;
}

void TfrmAntonimy::LoadExercise(const ExerciseDocument& document)
{
    // The instruction is taken by the app's instruction language.
    const PairsDocument read = PairsDocument::Read(document, App().InstructionLanguage);
    SetUpMediaButtons(read.Multimedia);
    SetInstruction(read.Instruction);
    Polecenie()->adjustToText();
    // Refused whole: a pair without "=" would leave a card without a row.
    exercise_ = AntonymExercise(read.Pairs);
    // The pairs are kept so that every StartExercise can rebuild a fresh exercise from them.
    pairs_ = read.Pairs;
    // The picture's name is the first '.'-separated field of the exercise file name. It is looked
    // up as .bmp and then .png in the course language's folder, and the first file that exists is
    // used.
    const QString base = FieldOf(1, QFileInfo(Path()).fileName(), u'.');
    const QString folder = QStringLiteral("/Gfx/Cw/%1").arg(App().CourseLanguage);
    picture_ = QImage();
    for (const char* extension : {".bmp", ".png"}) {
        const QString file = App().ContentPath(folder, base + QLatin1String(extension));
        if (QFileInfo::exists(file)) {
            picture_ = QImage(file);
            break;
        }
    }
}

void TfrmAntonimy::StartExercise()
{
    // The dragger is cleared before the card widgets it was given are deleted.
    dragger_.Clear();
    for (TAntonymCard* card : cards_)
        delete card;
    cards_.clear();
    exercise_ = AntonymExercise(pairs_);
    const int n = exercise_.Count();
    QStringList cards, rows;
    for (int k = 0; k < n; ++k) {
        cards << exercise_.Card(k);
        rows << exercise_.RowText(k);
    }
    // A two-line instruction pushes the cards down rather than lying under them.
    const int firstTop = std::max(AntonymLayout::FirstCardTop, Polecenie()->geometry().bottom() + 1 + 12);
    // Rows keep the exercise order, and a new random order is passed for each start.
    layout_ = AntonymLayout::Make(cards, rows, RandomOrder(n), cardFont_, look_.RowFont, look_.Wrong.width(), firstTop);
    // The area grows downward by the picture's height plus a 20 px gap, so the picture painted
    // below the rows stays inside it.
    const int pictureHeight = picture_.isNull() ? 0 : picture_.height() + 20;
    area_->setGeometry(layout_.Area.adjusted(0, 0, 0, pictureHeight));
    area_->setVisible(n > 0);
    for (int k = 0; k < n; ++k) {
        auto* card = new TAntonymCard(this, k, exercise_.Card(k), tile_, cardFont_);
        card->setGeometry(layout_.CardHomes[k]);
        card->show();
        cards_.push_back(card);
        dragger_.AddTile(card);
        // Target k is slot k, which is what lets btnPoprawClick put every card on the target of
        // its own index.
        dragger_.Board().AddTarget(layout_.SlotInWindow(k));
    }
    area_->update();
}

void TfrmAntonimy::ReleaseExercise()
{
    dragger_.Clear();
    for (TAntonymCard* card : cards_)
        delete card;
    cards_.clear();
    pairs_.clear();
    exercise_ = AntonymExercise();
    layout_ = AntonymLayout();
    words_.Clear();
    area_->hide();
}

void TfrmAntonimy::CardDropped(const TileBoard::Drop& drop)
{
    // Tile and target are indices, matching the card and slot indices used in StartExercise.
    exercise_.Dropped(drop.Tile, drop.Target);
    area_->update();
}

void TfrmAntonimy::EvaluateAnswers(int& correct, int& wrong)
{
    // The board is locked first, so no card can be dragged after the answers are counted.
    dragger_.Board().SetLocked(true);
    exercise_.Check(correct, wrong);
}

void TfrmAntonimy::AnswersChecked()
{
    area_->update();
}

void TfrmAntonimy::btnPoprawClick()
{
    PanelWynik()->hide();
    btnPopraw()->hide();
    exercise_.Correct();
    // Every card is moved onto its own slot, and then the widgets are moved to match the board.
    for (int k = 0; k < exercise_.Count(); ++k)
        dragger_.Board().Place(k, k);
    dragger_.SyncWidgets();
    UpdateCardHints();
    area_->update();
}

void TfrmAntonimy::UpdateCardHints()
{
    for (int k = 0; k < static_cast<int>(cards_.size()); ++k)
        cards_[k]->HoverText = exercise_.RowHover(k, HintText(1), HintText(2));
}

void TfrmAntonimy::PaintArea(QPainter& painter)
{
    // The word positions are rebuilt on each paint, so lookup always matches what is on screen.
    words_.Clear();
    PaintAntonymRows(painter, layout_, exercise_, look_, &words_);
    if (!picture_.isNull())
        painter.drawImage((area_->width() - picture_.width()) / 2, layout_.Area.height() + 20, picture_);
}

void TfrmAntonimy::AreaPressed(QMouseEvent* event)
{
    // Only a right click does anything here: it looks up the word under the pointer.
    if (event->button() == Qt::RightButton)
        LookUpWordAt(words_, event->position().toPoint());
}

void TfrmAntonimy::AreaHovered(const QPoint& point)
{
    const int row = layout_.MarkAt(point);
    const QString hover = row >= 0 ? exercise_.RowHover(row, HintText(1), HintText(2)) : QString();
    App().HintWindowText = hover;
    // A non-empty tool tip is set only so that the program's hint window shows the text; an empty
    // hover clears it.
    area_->setToolTip(hover.isEmpty() ? QString() : QStringLiteral(" "));
}
