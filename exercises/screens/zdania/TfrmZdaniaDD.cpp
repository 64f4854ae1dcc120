/*
 * Runs the sentence-gap exercise, where word tiles are dragged into the gaps of sentences. Open
 * creates a single instance, or reuses it. LoadExercise reads the gaps, the tile width and the
 * picture. StartExercise deals the tiles, sizes the sentence area, lays out the sentences and
 * registers each gap as a drop target. Scrolling, drops, the check and the correction all update
 * gaps_ and the tile board, then call PlaceTilesOnGaps. The two child widget classes draw straight
 * from the screen's private state through friendship.
 */
#include "TfrmZdaniaDD.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/WordLookup.h"
#include "exercises/screens/shared/RandomOrder.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

// "Obszar": the sentences.
class TSentenceArea : public QWidget {
public:
    explicit TSentenceArea(TfrmZdaniaDD& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // No word list is passed here, because RegisterWords keeps the look-up rectangles
        // separately.
        PaintSentences(p, screen_.layout_, screen_.look_, screen_.offset_);
    }
    void mousePressEvent(QMouseEvent* event) override { screen_.AreaPressed(event); }

private:
    TfrmZdaniaDD& screen_;
};

// A word tile "AF"n.
class TWordTile : public QWidget {
public:
    // n is the tile's index, both in gaps_ and in the screen's tile list.
    TWordTile(TfrmZdaniaDD& screen, int n)
        : QWidget(&screen)
        , screen_(screen)
        , n_(n)
    {
        setObjectName(QStringLiteral("AF%1").arg(n));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TranslucentBackground);
        setToolTip(QStringLiteral(" "));
        // Tiles stay hidden until StartExercise places and shows them.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Repainted from the current state, so the word and the check mark follow gaps_.
        PaintWordTile(p, rect(), screen_.gaps_.Tile(n_).Word, screen_.tile_, screen_.tileFont_, screen_.MarkOf(n_));
    }
    bool event(QEvent* event) override
    {
        // The hover text of the information mark.
        if (event->type() == QEvent::Enter)
            App().HintWindowText = screen_.gaps_.InfoHover(n_, HintText(1));
        else if (event->type() == QEvent::Leave)
            App().HintWindowText.clear();
        return QWidget::event(event);
    }

private:
    TfrmZdaniaDD& screen_;
    int n_;
};

TfrmZdaniaDD::TfrmZdaniaDD()
    : TExerciseScreen(QStringLiteral("frmZdaniaDD"),
                      Traits{.MissingFileCode = 5, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15})
{
    // One instance for the whole run: closing hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    look_.Font = SkinFont(QStringLiteral("Verdana"), 9);
    boldFont_ = SkinFont(QStringLiteral("Verdana"), 9, true);
    tileFont_ = SkinFont(QStringLiteral("Tahoma"), 10);
    look_.Gap = {SkinPicture(QStringLiteral("IMG_Miejsce1")), SkinPicture(QStringLiteral("IMG_miejsce2")),
                 SkinPicture(QStringLiteral("IMG_miejsce3"))};
    tile_ = {SkinPicture(QStringLiteral("imgPL_1")), SkinPicture(QStringLiteral("imgPL_2")),
             SkinPicture(QStringLiteral("imgPL_3"))};
    right_ = ScreenPicture(QStringLiteral("IMG_OK"), QSize(23, 23));
    wrong_ = ScreenPicture(QStringLiteral("IMG_Zle"), QSize(23, 23));
    info_ = ScreenPicture(QStringLiteral("IMG_Info"), QSize(23, 23));
    // The area stays hidden until StartExercise has built a layout.
    area_ = new TSentenceArea(*this);
    area_->hide();
    btnKlawiaturka()->hide();
    btnSpr()->setGrafikaIndex(2);
    btnPopraw()->setGrafikaIndex(5);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmZdaniaDD::btnPoprawClick);
    btnMedia2()->move(100, 145);
    SetWorkingAreaLeft(110);
    Polecenie()->setGeometry(110, 149, 620, 24);
    PaczkaPart()->move(110, 123);
    PanelWynik()->move(764, 640);
    // Tiles may be dragged anywhere in the 1024×768 window.
    dragger_.Board().SetBounds(QRect(0, 0, 1024, 768));
    connect(&dragger_, &TTileDragger::dropped, this, &TfrmZdaniaDD::TileDropped);
    // The scroll bar counts in lines; ScrollTo turns that into pixels.
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] { ScrollTo(ScrollBar()->Position()); });
    if (Resources().isLoaded())
        ScrollBar()->UseLibraryPictures(Resources());
    SetBackground(BackgroundPicture(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg_rozumienie.png"))));
}

TfrmZdaniaDD::~TfrmZdaniaDD() = default;

TfrmZdaniaDD* TfrmZdaniaDD::Open(const QString& path, int typ)
{
    // QPointer becomes null if the screen is ever destroyed, and a new one is then made.
    static QPointer<TfrmZdaniaDD> instance;
    // When the file is missing, this returns nullptr before any screen is created.
    if (!CheckFileExists(path, 5))
        return nullptr;
    if (instance.isNull())
        instance = new TfrmZdaniaDD();
    instance->OpenExerciseScreen(path, typ);
    return instance;
}

QWidget* TfrmZdaniaDD::Obszar() const
{
    return area_;
}

QWidget* TfrmZdaniaDD::TileWidget(int n) const
{
    return n >= 0 && n < static_cast<int>(tiles_.size()) ? tiles_[n] : nullptr;
}

QRect TfrmZdaniaDD::GapInWindow(int s) const
{
    // The layout is in area coordinates. For example, a gap at (200, 30) in an area at (100, 300)
    // with offset 26 is at (300, 304). at() throws for an index that is not a sentence.
    return layout_.Gaps.at(s).translated(area_->pos() - QPoint(0, offset_));
}

void TfrmZdaniaDD::LoadExercise(const ExerciseDocument& document)
{
    gaps_ = SentenceGaps::Read(document, App().InstructionLanguage);
    SetUpMediaButtons(gaps_.Multimedia);
    SetInstruction(gaps_.Instruction);
    Polecenie()->adjustToText();
    tileWidth_ = SentenceLayout::TileWidth(gaps_.Answers(), boldFont_, wrong_.width());

    // The picture is named after the exercise file and lives in a folder per course language. .bmp
    // is tried before .png; if neither exists, the picture stays null.
    const QString base = QFileInfo(Path()).completeBaseName();
    const QString folder = QStringLiteral("/Gfx/Cw/%1").arg(App().CourseLanguage);
    // Cleared first so that the previous exercise's picture does not carry over.
    look_.Picture = QImage();
    for (const char* extension : {".bmp", ".png"}) {
        const QString file = App().ContentPath(folder, base + QLatin1String(extension));
        if (QFileInfo::exists(file)) {
            look_.Picture = QImage(file);
            break;
        }
    }
}

void TfrmZdaniaDD::StartExercise()
{
    // The dragger is cleared before the tile widgets it was given are deleted.
    dragger_.Clear();
    for (TWordTile* tile : tiles_)
        delete tile;
    tiles_.clear();
    offset_ = 0;
    const int n = gaps_.Count();
    const int areaLeft = 100, areaWidth = 637;
    const std::vector<QRect> homes =
        DealTiles(RandomOrder(n), tileWidth_, areaLeft, areaWidth, Polecenie()->geometry().bottom() + 1 + 7);
    // With no tiles, this stays at the instruction's bottom.
    int lastBottom = Polecenie()->geometry().bottom() + 1;
    for (int k = 0; k < n; ++k) {
        auto* tile = new TWordTile(*this, k);
        tile->setGeometry(homes[k]);
        tile->show();
        tiles_.push_back(tile);
        dragger_.AddTile(tile);
        lastBottom = std::max(lastBottom, homes[k].bottom() + 1);
    }
    const int top = lastBottom + 25;
    // The area fits whole lines above y 735. For example, top 300 gives 435 / 26 = 16 lines, so
    // 416 pixels; a top below 735 gives 0.
    const int height = std::max(0, (735 - top) / SentenceLayout::LineHeight * SentenceLayout::LineHeight);
    area_->setGeometry(areaLeft, top, areaWidth, height);

    SentenceLayout::Params params;
    params.AreaWidth = areaWidth;
    params.Font = look_.Font;
    params.TileWidth = tileWidth_;
    params.BulletWidth = SentenceBullet().width();
    params.CourseLanguage = App().CourseLanguage;
    params.Picture = look_.Picture.size();
    QStringList sentences;
    for (int s = 0; s < n; ++s)
        sentences << gaps_.Sentence(s).Text;
    layout_ = SentenceLayout::Make(sentences, params);
    for (int s = 0; s < n; ++s)
        dragger_.Board().AddTarget(GapInWindow(s));
    dragger_.Board().SetDropArea(area_->geometry());

    TWOwnrScrllBar* bar = ScrollBar();
    bar->setGeometry(area_->geometry().right() + 11, top, 21, height);
    // The trailing blank line is ignored. For example, TotalHeight 500 with height 416 scrolls,
    // since 474 > 416, and the maximum is (500 - 416) / 26 = 3 lines.
    const bool scrolls = height < layout_.TotalHeight - SentenceLayout::LineHeight;
    if (scrolls) {
        bar->setMin(0);
        bar->setMax((layout_.TotalHeight - height) / SentenceLayout::LineHeight);
        bar->setPosition(0);
        bar->setIMG_BKG(BackgroundBehind(bar->geometry()));
    }
    bar->setVisible(scrolls);
    RegisterWords();
    // With no sentences the area stays hidden.
    area_->setVisible(n > 0);
    area_->update();
}

void TfrmZdaniaDD::ReleaseExercise()
{
    dragger_.Clear();
    for (TWordTile* tile : tiles_)
        delete tile;
    tiles_.clear();
    gaps_ = SentenceGaps();
    layout_ = SentenceLayout();
    words_.Clear();
    area_->hide();
    ScrollBar()->hide();
    // Reset so that the next exercise starts at the top.
    ScrollBar()->setPosition(0);
    offset_ = 0;
}

void TfrmZdaniaDD::ScrollTo(int position)
{
    // Position 3 gives an offset of 78 pixels.
    offset_ = position * SentenceLayout::LineHeight;
    for (int s = 0; s < gaps_.Count(); ++s)
        dragger_.Board().SetTargetRect(s, GapInWindow(s));
    PlaceTilesOnGaps();
    RegisterWords();
    area_->update();
}

void TfrmZdaniaDD::RegisterWords()
{
    // Rebuilt with the current offset, so right-click points in the area match the words as drawn.
    words_.Clear();
    const QFontMetrics metrics(look_.Font);
    for (const SentenceLayout::Word& word : layout_.Words)
        words_.Add(word.Text, QRect(word.At - QPoint(0, offset_), QSize(word.Width, metrics.height())));
}

void TfrmZdaniaDD::PlaceTilesOnGaps()
{
    // Visibility is decided after the sync, from each tile's geometry as it stands then.
    dragger_.SyncWidgets();
    // A placed tile shows only while it lies wholly inside the sentence area.
    const QRect area = area_->geometry();
    for (int n = 0; n < static_cast<int>(tiles_.size()); ++n) {
        const QRect r = tiles_[n]->geometry();
        const bool placed = dragger_.Board().Tiles()[n].Target >= 0;
        // Loose tiles always show. A placed tile is hidden when either corner is scrolled outside
        // the area.
        tiles_[n]->setVisible(!placed || (area.contains(r.topLeft()) && area.contains(r.bottomRight())));
        tiles_[n]->update();
    }
}

void TfrmZdaniaDD::TileDropped(const TileBoard::Drop& drop)
{
    gaps_.Dropped(drop.Tile, drop.Target);
    PlaceTilesOnGaps();
}

void TfrmZdaniaDD::EvaluateAnswers(int& correct, int& wrong)
{
    // The board is locked before checking, so tiles cannot move under the marks. btnPoprawClick
    // unlocks it.
    dragger_.Board().SetLocked(true);
    gaps_.Check(correct, wrong);
}

void TfrmZdaniaDD::AnswersChecked()
{
    PlaceTilesOnGaps();
}

void TfrmZdaniaDD::btnPoprawClick()
{
    btnPopraw()->hide();
    PanelWynik()->hide();
    // Each tile's correct gap, or a negative value for a tile that belongs to no gap. Those tiles
    // are left where they are.
    const std::vector<int> where = gaps_.Correct();
    for (int n = 0; n < static_cast<int>(where.size()); ++n)
        if (where[n] >= 0)
            dragger_.Board().Place(n, where[n]);
    // Tiles can be moved again while correcting.
    dragger_.Board().SetLocked(false);
    PlaceTilesOnGaps();
}

QImage TfrmZdaniaDD::MarkOf(int n) const
{
    switch (gaps_.MarkOf(n)) {
    case SentenceGaps::Mark::Right: return right_;
    case SentenceGaps::Mark::Wrong: return wrong_;
    case SentenceGaps::Mark::Info: return info_;
    case SentenceGaps::Mark::None: break;
    }
    // Mark::None gives a null image, which PaintWordTile does not draw.
    return {};
}

void TfrmZdaniaDD::AreaPressed(QMouseEvent* event)
{
    // Only the right button looks a word up. The point is in area coordinates, as words_ is.
    if (event->button() == Qt::RightButton)
        LookUpWordAt(words_, event->position().toPoint());
}

void RegisterSentenceGapsScreen()
{
    // The screen pointer that Open returns is not used here.
    TfrmNawigacja::RegisterScreen(5, [](const QString& path, int typ) { TfrmZdaniaDD::Open(path, typ); });
}
