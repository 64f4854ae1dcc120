/*
 * Runs the arrangement exercise. document_ holds the dialogue in its own order and board_ maps
 * each shown place to a document line. LayOutPlaces rebuilds lines_ in place order and lays it out
 * again, so the painter, the hit rectangles and the drag all work by place through lines_. A left
 * press on a place starts a drag; moving shows the dragged text near the pointer and a drop mark;
 * release asks the board to move the line. After checking, the painter shows the board's verdicts.
 * "Popraw" hands the board the texts in order, and the info marks then give a hint with the
 * learner's answer.
 */
#include "TfrmDialogi_Ukl.h"

#include "TDialogueArea.h"

#include "exercises/screens/shared/RandomOrder.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>

namespace {

const QRect kArea(48, 182, 617, 523);

} // namespace

TfrmDialogi_Ukl::TfrmDialogi_Ukl(QWidget* parent)
    : TDialogueScreen(QStringLiteral("frmDialogi_Ukl"),
                      Places{.Area = kArea, .ScrollBar = QRect(671, 182, 21, 523), .PaczkaPart = QPoint(112, 129),
                             .PaczkaPartWidth = 553, .Polecenie = QRect(112, 151, 553, 25), .InstructionGroup = 16},
                      true, parent)
{
    unknown_ = SkinPicture(QStringLiteral("IMG_Osoba_X"));
    ok_ = SkinPicture(QStringLiteral("IMG_OK"));
    wrong_ = SkinPicture(QStringLiteral("IMG_Zle"));
    info_ = SkinPicture(QStringLiteral("IMG_Info"));
    btnSpr()->move(btnSpr()->x(), 165);
    btnPopraw()->move(btnPopraw()->x(), 221);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmDialogi_Ukl::btnPoprawClick);
    // Releases inside the area are routed here, so a drag can end over a place.
    Obszar()->OnRelease = [this](QMouseEvent* event) { AreaReleased(event); };
    // The caption and the drop mark both ignore the mouse, so move and release events keep
    // reaching the area while they float over it.
    cursorCaption_ = new TAALabel(this);
    cursorCaption_->setObjectName(QStringLiteral("CursorCaption"));
    cursorCaption_->setGeometry(0, 0, 465, 152);
    cursorCaption_->setWordWrap(true);
    cursorCaption_->setTransparent(true);
    cursorCaption_->setUseAntiAlias(true);
    cursorCaption_->setFont(SkinFont(QStringLiteral("Verdana"), 11));
    cursorCaption_->setFontColor(QColor(0x80, 0x80, 0x80));
    cursorCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cursorCaption_->hide();
    kwestiaDrop_ = new QLabel(this);
    kwestiaDrop_->setObjectName(QStringLiteral("IMG_KwestiaDrop"));
    kwestiaDrop_->setPixmap(QPixmap::fromImage(SkinPicture(QStringLiteral("IMG_KwestiaDrop"))));
    kwestiaDrop_->adjustSize();
    kwestiaDrop_->setAttribute(Qt::WA_TransparentForMouseEvents);
    kwestiaDrop_->hide();

    // The painter sees the lines in the order shown: line k of the layout is place k.
    painter_.IconOf = [this](int place, int slot) -> DialoguePainter::Icon {
        // Slot 0 shows the check marks after checking, and an info mark on each wrong place after
        // the corrections. Slot 1 shows the speaker only once corrected, and the unknown person
        // before that.
        if (slot == 0) {
            if (board_.Checked())
                return {board_.Right(place) ? ok_ : wrong_, -1};
            if (board_.Corrected() && !board_.Right(place))
                return {info_, -1};
            return {};
        }
        return {board_.Corrected() ? Speaker(lines_[place].Speaker) : unknown_, 2};
    };
    painter_.ColourOf = [](int) { return DialoguePainter::TextColour(); };
}

TfrmDialogi_Ukl::~TfrmDialogi_Ukl() = default;

TfrmDialogi_Ukl* TfrmDialogi_Ukl::Open(const QString& path, int typ)
{
    if (!CheckFileExists(path, 3))
        return nullptr;
    auto* screen = new TfrmDialogi_Ukl;
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmDialogi_Ukl::StartExercise()
{
    dragged_ = -1;
    cursorCaption_->hide();
    kwestiaDrop_->hide();
    // document_ takes the lines as loaded before LayOutPlaces replaces lines_ with the places'
    // order.
    document_ = lines_;
    board_ = ArrangementBoard(RandomOrder(static_cast<int>(lines_.size())));
    btnSpr()->show();
    LayOutPlaces();
}

void TfrmDialogi_Ukl::LayOutPlaces()
{
    lines_.clear();
    for (int place = 0; place < board_.Count(); ++place)
        lines_.push_back(document_[board_.LineAt(place)]);
    Relayout();
}

DialogueLayout::Input TfrmDialogi_Ukl::LayoutInput(const TKwestia& line) const
{
    // When the OK image is missing, the first slot is 24 wide, the same width AreaMoved uses for
    // the info mark.
    return {line.Text, {ok_.isNull() ? 24 : ok_.width(), unknown_.width()}, true};
}

QRect TfrmDialogi_Ukl::HitRect(int place) const
{
    const DialogueLayout::Line& rows = layout_.Lines()[place];
    // The rectangle spans from the text to the area's right edge. It is 25 high for one row and 23
    // more for each further row; 3 rows give 25 + 46 = 71.
    return QRect(rows.TextStart, painter_.DrawnY(rows.Top) + 2, kArea.width() - rows.TextStart,
                 25 + 23 * (rows.Rows - 1));
}

bool TfrmDialogi_Ukl::ScrollBarShown(int totalHeight) const
{
    return kArea.height() < totalHeight;
}

int TfrmDialogi_Ukl::PlaceAt(const QPoint& point) const
{
    // The first place whose stored rectangle holds the point wins. Points are in area coordinates.
    for (int place = 0; place < static_cast<int>(lines_.size()); ++place)
        if (lines_[place].HitRect.contains(point))
            return place;
    return -1;
}

void TfrmDialogi_Ukl::AreaPressed(QMouseEvent* event)
{
    // Only the left button drags, and only before checking or correcting, so the order is frozen
    // once verdicts are shown.
    if (event->button() != Qt::LeftButton || board_.Checked() || board_.Corrected())
        return;
    dragged_ = PlaceAt(event->position().toPoint());
    if (dragged_ >= 0)
        Obszar()->setCursor(Qt::SplitVCursor);
}

void TfrmDialogi_Ukl::AreaReleased(QMouseEvent* event)
{
    // A release without a drag does nothing. A release outside every place moves nothing, but it
    // still ends the drag and lays out again.
    if (dragged_ < 0)
        return;
    const int target = PlaceAt(event->position().toPoint());
    if (target >= 0)
        board_.Move(dragged_, target);
    dragged_ = -1;
    cursorCaption_->hide();
    kwestiaDrop_->hide();
    Obszar()->setCursor(Qt::ArrowCursor);
    LayOutPlaces();
}

void TfrmDialogi_Ukl::AreaMoved(QMouseEvent* event)
{
    if (dragged_ >= 0) {
        const QPoint point = event->position().toPoint();
        cursorCaption_->setCaption(lines_[dragged_].Text);
        // The point is in area coordinates, so the area's top-left corner converts it to the
        // screen's; the caption sits 5 pixels right of and below the pointer.
        cursorCaption_->move(kArea.topLeft() + point + QPoint(5, 5));
        cursorCaption_->show();
        cursorCaption_->raise();
        const int over = PlaceAt(point);
        // The drop mark shows only over another place while the pointer is within the area's
        // height. It then sits 15 pixels left of the area, level with that place's top.
        const bool marks = over >= 0 && over != dragged_ && point.y() > 0 && point.y() < kArea.height();
        if (marks)
            kwestiaDrop_->move(kArea.left() - 15, kArea.top() + lines_[over].HitRect.top());
        kwestiaDrop_->setVisible(marks);
        return;
    }
    // Outside a drag, moving matters only after the corrections.
    if (!board_.Corrected())
        return;
    // After the corrections the info mark of a wrong place tells what the learner had put there.
    const QPoint point = event->position().toPoint();
    // The x is taken at the area's right edge, which every place rectangle reaches, so the place
    // is found by the pointer's height alone, even when the pointer is on the mark left of the
    // text.
    const int place = PlaceAt(QPoint(kArea.width() - 1, point.y()));
    const int markX = place >= 0 ? layout_.Lines()[place].IconX.front() : 0;
    // The mark is 24 pixels wide from the first icon slot, and only wrong places have one.
    const bool onMark = place >= 0 && !board_.Right(place) && point.x() >= markX && point.x() < markX + 24;
    Obszar()->setCursor(onMark ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The hint is cleared whenever the pointer is off a mark.
    App().HintWindowText = onMark ? ArrangementHint(HintText(1), board_.LearnerAnswer(place)) : QString();
}

void TfrmDialogi_Ukl::EvaluateAnswers(int& correct, int& wrong)
{
    // With 8 places of which 5 are right, this gives 5 correct and 3 wrong.
    correct = board_.Check();
    wrong = board_.Count() - correct;
}

void TfrmDialogi_Ukl::AnswersChecked()
{
    // Laid out again so the painter shows the verdict marks.
    LayOutPlaces();
}

void TfrmDialogi_Ukl::btnPoprawClick()
{
    btnPopraw()->hide();
    // The texts go to the board in the dialogue's own order.
    std::vector<QString> texts;
    for (const TKwestia& line : document_)
        texts.push_back(line.Text);
    board_.Correct(texts);
    LayOutPlaces();
}
