/*
 * Dialogue completion screen: StartExercise turns the lines into words with gaps through
 * DialogueGaps, records where each row group starts, sizes every gap and deals one TKostka tile
 * per gap into the pool in random order. TTileDragger moves the tiles. A drop on a gap places the
 * tile's caption there and hides the tile, and a drop anywhere else lifts the tile back. Each
 * paint recomputes the gap boxes from the layout and gives them to the dragger's board as targets,
 * so the targets follow scrolling. Checking locks the board and marks the gaps, and btnPoprawClick
 * then corrects them and hides every tile.
 */
#include "TfrmDialogi_Dop.h"

#include "TDialogueArea.h"

#include "exercises/screens/shared/RandomOrder.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/XmlReading.h"

#include "controls/SkinFonts.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include "users/HintOr.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// The drawing area in window coordinates; adding its top-left to a point of the area gives the
// window point the dragger works with.
const QRect kArea(35, 192, 630, 523);
constexpr int kTileHeight = 17;

} // namespace

// A word tile "AF"n: the answer of one gap, dragged from the pool into a gap.
class TfrmDialogi_Dop::TKostka : public QWidget {
public:
    TKostka(TfrmDialogi_Dop& screen, int word, const QString& caption)
        : QWidget(&screen)
        , screen_(screen)
        , caption_(caption)
    {
        setObjectName(QStringLiteral("AF%1").arg(word));
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    const QString& Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r(-1, -1, width() + 1, height() + 1);
        if (screen_.tilePicture_.IsNull())
            p.fillRect(r, QColor(0x02, 0x6E, 0xC1));
        else
            screen_.tilePicture_.Draw(p, r);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(screen_.gapFont_);
        p.setPen(Qt::white);
        const QFontMetrics metrics(screen_.gapFont_);
        // The caption is centred across the tile, with its top about 2 pixels below the tile's
        // top.
        p.drawText((width() - metrics.horizontalAdvance(caption_)) / 2, 3 + metrics.ascent() - 1, caption_);
    }

private:
    TfrmDialogi_Dop& screen_;
    QString caption_;
};

TfrmDialogi_Dop::TfrmDialogi_Dop(QWidget* parent)
    : TDialogueScreen(QStringLiteral("frmDialogi_Dop"),
                      Places{.Area = kArea, .ScrollBar = QRect(671, 192, 21, 523), .PaczkaPart = QPoint(75, 129),
                             .PaczkaPartWidth = 590, .Polecenie = QRect(75, 151, 590, 25), .InstructionGroup = 8,
                             .KeepsBrackets = true},
                      true, parent)
{
    gapPicture_ = {SkinPicture(QStringLiteral("IMG_Miejsce1")), SkinPicture(QStringLiteral("IMG_miejsce2")),
                   SkinPicture(QStringLiteral("IMG_miejsce3"))};
    tilePicture_ = {SkinPicture(QStringLiteral("IMG_Kostka1")), SkinPicture(QStringLiteral("IMG_Kostka2")),
                    SkinPicture(QStringLiteral("IMG_Kostka3"))};
    ok_ = SkinPicture(QStringLiteral("IMG_OK"));
    wrong_ = SkinPicture(QStringLiteral("IMG_Zle"));
    gapFont_ = SkinFont(QStringLiteral("Verdana"), 8);
    // The notebook page the tiles are dealt on.
    auto* zeszyt = new QLabel(this);
    zeszyt->setObjectName(QStringLiteral("IMG_Zeszyt"));
    zeszyt->setPixmap(QPixmap::fromImage(SkinPicture(QStringLiteral("IMG_Zeszyt"))));
    zeszyt->setGeometry(720, 310, 304, 458);
    zeszyt->setAttribute(Qt::WA_TransparentForMouseEvents);
    zeszyt->lower();
    btnSpr()->move(btnSpr()->x(), 165);
    btnPopraw()->move(btnPopraw()->x(), 221);
    btnPopraw()->setGlyph(SkinPicture(QStringLiteral("glyphSprawdz")));
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmDialogi_Dop::btnPoprawClick);
    PanelWynik()->setTekst(HintOr(46, QStringLiteral("Twój wynik:")));
    // Only this screen listens for releases from the area; a release ends a drag that began in a
    // gap.
    Obszar()->OnRelease = [this](QMouseEvent* event) { AreaReleased(event); };

    dragger_.Board().SetBounds(QRect(0, 0, 1024, 768));
    dragger_.Board().SetDropArea(kArea);
    connect(&dragger_, &TTileDragger::dragStarted, this, [this] { DragStarted(); });
    connect(&dragger_, &TTileDragger::dropped, this, &TfrmDialogi_Dop::TileDropped);

    // Each row group takes the icon of the speaker of its marker word, which rowStarts_ locates.
    painter_.IconOf = [this](int row, int) -> DialoguePainter::Icon {
        return {Speaker(gaps_.Words()[rowStarts_[row]].Speaker), 2};
    };
    painter_.ColourOf = [](int) { return DialoguePainter::TextColour(); };
    painter_.DrawGap = [this](QPainter& p, int row, const DialogueLayout::Word& word, int top) {
        DrawGap(p, row, word, top);
    };
}

TfrmDialogi_Dop::~TfrmDialogi_Dop() = default;

TfrmDialogi_Dop* TfrmDialogi_Dop::Open(const QString& path, int typ)
{
    return OpenNew<TfrmDialogi_Dop>(path, typ, 3);
}

void TfrmDialogi_Dop::LoadExercise(const ExerciseDocument& document)
{
    TDialogueScreen::LoadExercise(document);
    mode_ = DialogueModeItem(document, 1);
    if (mode_ < 0 || mode_ > 255)
        throw ContentError(QStringLiteral("tryb_znikania %1").arg(mode_));
}

void TfrmDialogi_Dop::StartExercise()
{
    QRandomGenerator* random = QRandomGenerator::global();
    // mode_ steers how the gaps are chosen; the lambda gives DialogueGaps a random number in [0,
    // n).
    gaps_ = DialogueGaps::Make(lines_, mode_, [random](int n) { return static_cast<int>(random->bounded(n)); });
    rowStarts_.clear();
    // Marker words that are not gaps open each line's row group; their indices let LayoutInputs
    // and WordOf map rows and tokens back to words.
    for (int k = 0; k < static_cast<int>(gaps_.Words().size()); ++k)
        if (!gaps_.Words()[k].IsGap && gaps_.Words()[k].Word == DialogueGaps::LineMarker)
            rowStarts_.push_back(k);

    const QFontMetrics metrics(painter_.Font);
    gapWidth_ = 0;
    // Every gap fits the widest answer plus 20 pixels; e.g. answers 40 and 65 px wide give
    // gapWidth_ 85 and tiles 81 wide.
    for (int word : gaps_.Gaps())
        gapWidth_ = std::max(gapWidth_, metrics.horizontalAdvance(gaps_.Words()[word].Answer));
    gapWidth_ += 20;

    const int count = static_cast<int>(gaps_.Gaps().size());
    // Tile k carries the answer of gap k, so tile indices and target indices agree on the
    // dragger's board.
    for (int k = 0; k < count; ++k) {
        const int word = gaps_.Gaps()[k];
        tiles_.push_back(new TKostka(*this, word, gaps_.Words()[word].Answer));
        tiles_.back()->resize(gapWidth_ - 4, kTileHeight);
    }
    // order[place] is the tile dealt to pool slot place, which shuffles the pool.
    const std::vector<int> order = RandomOrder(count);
    const std::vector<QPoint> pool = CompletionPool(count, gapWidth_ - 4);
    for (int place = 0; place < count; ++place) {
        tiles_[order[place]]->move(pool[place]);
        tiles_[order[place]]->show();
    }
    for (TKostka* tile : tiles_)
        dragger_.AddTile(tile);
    // One empty target per gap; PlaceHitRects gives the targets their rectangles at the first
    // paint, which Relayout triggers.
    for (int k = 0; k < count; ++k)
        dragger_.Board().AddTarget(QRect());
    btnSpr()->show();
    Relayout();
}

std::vector<DialogueLayout::Input> TfrmDialogi_Dop::LayoutInputs() const
{
    std::vector<DialogueLayout::Input> inputs;
    const std::vector<TSlowo>& words = gaps_.Words();
    // Row group r holds the words after its marker, up to the next marker or the end; e.g. markers
    // at 0 and 4 give words 1..3 to group 0 as tokens 0..2, which WordOf relies on.
    for (size_t row = 0; row < rowStarts_.size(); ++row) {
        DialogueLayout::Input input;
        input.IconWidths = {Speaker(3).width()};
        const size_t end = row + 1 < rowStarts_.size() ? rowStarts_[row + 1] : words.size();
        for (size_t k = rowStarts_[row] + 1; k < end; ++k)
            input.Tokens.push_back({words[k].IsGap ? words[k].Answer : words[k].Word, words[k].IsGap});
        inputs.push_back(input);
    }
    return inputs;
}

DialogueLayout::Input TfrmDialogi_Dop::LayoutInput(const TKwestia& line) const
{
    return {line.Text, {Speaker(3).width()}, true, {}};
}

void TfrmDialogi_Dop::AdjustMetrics(DialogueLayout::Metrics& metrics) const
{
    metrics.GapWidth = gapWidth_;
    // After checking, each gap reserves room before it for its mark: the OK picture's width (24
    // without a picture) plus 4.
    metrics.GapMarkRoom = gaps_.Checked() ? (ok_.isNull() ? 24 : ok_.width()) + 4 : 0;
    metrics.LooksAheadForFullStopOnly = true;
}

int TfrmDialogi_Dop::WordOf(int row, int token) const
{
    return rowStarts_[row] + 1 + token;
}

QRect TfrmDialogi_Dop::HitRect(int) const
{
    // Only the gaps take presses (PlaceHitRects).
    return {};
}

void TfrmDialogi_Dop::PlaceHitRects()
{
    const int okWidth = ok_.isNull() ? 24 : ok_.width();
    const int okHeight = ok_.isNull() ? 24 : ok_.height();
    for (int row = 0; row < static_cast<int>(layout_.Lines().size()); ++row) {
        for (const DialogueLayout::Word& placed : layout_.Lines()[row].Words) {
            if (!placed.Gap)
                continue;
            TSlowo& word = gaps_.Words()[WordOf(row, placed.Token)];
            const int x = placed.Pos.x();
            // The layout's y is turned into the drawn y, so the hit rects move with scrolling.
            const int top = painter_.DrawnY(placed.Pos.y());
            if (!gaps_.Checked()) {
                // Before checking, a gap takes presses and drops over its whole box.
                word.HitRect = GapBox(x, top);
            } else if (word.Correct || !gaps_.Corrected()) {
                // Once checked, a correct gap never takes hits, and a wrong gap takes none until
                // Popraw has corrected it.
                word.HitRect = QRect();
            } else {
                // After correction, a wrong gap's hit rect is its mark left of the gap, so
                // hovering over the mark shows the hint.
                word.HitRect = QRect(x - okWidth - 4, top - 3, okWidth, okHeight);
            }
        }
    }
    // Targets follow the hit rects, so gaps with an empty rect get empty targets.
    for (int gap = 0; gap < static_cast<int>(gaps_.Gaps().size()); ++gap)
        dragger_.Board().SetTargetRect(gap, GapInWindow(gap));
}

QRect TfrmDialogi_Dop::GapBox(int x, int top) const
{
    // The box keeps within the gap's width, so that it never runs into the next word.
    return QRect(x, top, gapWidth_, std::max(gapPicture_.Height(), kTileHeight + 2));
}

QWidget* TfrmDialogi_Dop::TileWidget(int tile) const
{
    return tiles_.at(tile);
}

QRect TfrmDialogi_Dop::GapInWindow(int gap) const
{
    const QRect& rect = gaps_.Words()[gaps_.Gaps()[gap]].HitRect;
    // The rect is shifted to window coordinates; an empty rect stays empty instead of moving to
    // the area's corner.
    return rect.isEmpty() ? QRect() : rect.translated(kArea.topLeft());
}

void TfrmDialogi_Dop::DrawGap(QPainter& p, int row, const DialogueLayout::Word& placed, int top) const
{
    const TSlowo& word = gaps_.Words()[WordOf(row, placed.Token)];
    const int x = placed.Pos.x();
    const int okWidth = ok_.isNull() ? 24 : ok_.width();
    const QRect box = GapBox(x, top);
    if (gapPicture_.IsNull())
        p.fillRect(box, Qt::white);
    else
        gapPicture_.Draw(p, box);
    if (!word.PlacedText.isEmpty()) {
        p.setFont(gapFont_);
        p.setPen(DialoguePainter::TextColour());
        const QFontMetrics metrics(gapFont_);
        // The placed word is centred in the gap, one pixel to the right and 3 pixels below the
        // gap's top.
        p.drawText(x + (gapWidth_ - metrics.horizontalAdvance(word.PlacedText)) / 2 + 1, top + 3 + metrics.ascent(),
                   word.PlacedText);
    }
    if (gaps_.Checked()) {
        // Marks sit in the room AdjustMetrics reserved left of the gap: OK 4 pixels above the
        // gap's top, wrong 2 pixels above it.
        if (word.Correct)
            p.drawImage(x - okWidth - 4, top - 4, ok_);
        else
            p.drawImage(x - okWidth - 4, top - 2, wrong_);
    }
}

bool TfrmDialogi_Dop::ScrollBarShown(int totalHeight) const
{
    // The last row's top lies below the area.
    return totalHeight - DialogueLayout::RowHeight > AreaRect().height() && dragger_.Board().Dragged() < 0;
}

int TfrmDialogi_Dop::ScrollBarMax(int totalHeight) const
{
    // Counts from the last row's top and adds one; e.g. a total of the area height plus three rows
    // gives 2 + 1 = 3, which scrolls the last row to the top.
    return (totalHeight - DialogueLayout::RowHeight - AreaRect().height()) / DialogueLayout::RowHeight + 1;
}

int TfrmDialogi_Dop::GapAt(const QPoint& point) const
{
    for (int gap = 0; gap < static_cast<int>(gaps_.Gaps().size()); ++gap)
        if (gaps_.Words()[gaps_.Gaps()[gap]].HitRect.contains(point))
            return gap;
    return -1;
}

void TfrmDialogi_Dop::AreaPressed(QMouseEvent* event)
{
    // Only a left press before checking can pick a word out of a gap.
    if (event->button() != Qt::LeftButton || gaps_.Checked())
        return;
    const QPoint point = event->position().toPoint();
    const int gap = GapAt(point);
    if (gap < 0)
        return;
    // A gap with no tile (PlacedTile below 0) ignores the press.
    const int tile = gaps_.Words()[gaps_.Gaps()[gap]].PlacedTile;
    if (tile < 0)
        return;
    // The learner drags the word straight out of the gap.
    gaps_.Lift(tile);
    tiles_[tile]->show();
    // The tile becomes visible again, and the drag starts from the press point in window
    // coordinates.
    dragger_.Press(tile, point + kArea.topLeft());
    Repaint();
}

void TfrmDialogi_Dop::AreaMoved(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (dragger_.Board().Dragged() >= 0) {
        dragger_.MoveTo(point + kArea.topLeft());
        return;
    }
    const int gap = GapAt(point);
    Obszar()->setCursor(gap >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const bool onMark = gap >= 0 && gaps_.Corrected();
    App().HintWindowText = onMark ? gaps_.MarkHint(gap, HintText(1), HintText(2)) : QString();
    Obszar()->setToolTip(onMark ? QStringLiteral(" ") : QString());
}

void TfrmDialogi_Dop::AreaReleased(QMouseEvent* event)
{
    if (dragger_.Board().Dragged() >= 0)
        dragger_.Release(event->position().toPoint() + kArea.topLeft());
}

void TfrmDialogi_Dop::DragStarted()
{
    ScrollBar()->hide();
}

void TfrmDialogi_Dop::TileDropped(const TileBoard::Drop& drop)
{
    // DragStarted hid the scroll bar; it shows again only if the layout still overflows.
    ScrollBar()->setVisible(ScrollBarShown(layout_.TotalHeight()));
    if (drop.Target >= 0) {
        // The gap shows the word; the tile waits hidden where it was dropped.
        gaps_.Place(drop.Tile, tiles_[drop.Tile]->Caption(), drop.Target);
        tiles_[drop.Tile]->hide();
    } else {
        // A drop on no gap lifts the tile and shows it again.
        gaps_.Lift(drop.Tile);
        tiles_[drop.Tile]->show();
    }
    Repaint();
}

void TfrmDialogi_Dop::EvaluateAnswers(int& correct, int& wrong)
{
    // Any drag in progress is cancelled and the board is locked before the gaps are marked.
    dragger_.Board().CancelDrag();
    dragger_.Board().SetLocked(true);
    gaps_.Check(correct, wrong);
}

void TfrmDialogi_Dop::AnswersChecked()
{
    // Relayout rather than Repaint: now that the gaps are checked, AdjustMetrics reserves mark
    // room, which changes the line breaks.
    Relayout();
}

void TfrmDialogi_Dop::btnPoprawClick()
{
    btnPopraw()->hide();
    // After Correct, PlaceHitRects gives each wrong gap its mark rect for the hint.
    gaps_.Correct();
    for (TKostka* tile : tiles_) {
        tile->hide();
        tile->setCursor(Qt::ArrowCursor);
    }
    Repaint();
}

void TfrmDialogi_Dop::ReleaseExercise()
{
    // The dragger is cleared before the tiles it refers to are deleted.
    dragger_.Clear();
    for (TKostka* tile : tiles_)
        delete tile;
    tiles_.clear();
    gaps_ = {};
    rowStarts_.clear();
    gapWidth_ = 0;
    TDialogueScreen::ReleaseExercise();
}
