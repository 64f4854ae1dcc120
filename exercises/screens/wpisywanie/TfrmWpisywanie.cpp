/*
 * Runs the gap-filling exercise in two variants: typed answers (typ 4) and answers chosen from a
 * drop-down (typ 33). LoadExercise reads the instruction, text, translation and pictures and
 * tokenises the text into text_. Relayout passes the tokens and the current view to LayOutGapText,
 * copies the gap rectangles back into the tokens and sizes the scroll bar, and the TGapArea paint
 * box draws layout_ shifted by scrollOffset_. A click on a gap opens either the single QLineEdit
 * placed over it or the TGapList; CommitEdit and ChooseFromList write the answer into the token
 * and lay out again. view_ goes from Answering to Checked after evaluation, then to Correction on
 * btnPopraw.
 */
#include "TfrmWpisywanie.h"

#include "GapPrintDocument.h"
#include "GapTextDocument.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/LearnerSettings.h"
#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/shared/PrintedSheet.h"

#include "aids/TfrmPomoc.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/TElement.h"
#include "course/XmlReading.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// kListRowHeight is the height of one row of the drop-down list, and kEditHeight is the height of
// the answer field.
constexpr int kListRowHeight = 20;
constexpr int kEditHeight = 23;

// The compact layout is used when the navigation's current package is of kind 9. Without a
// navigation or a package, the full layout applies.
bool CurrentPackageIsWriting()
{
    TfrmNawigacja* navigation = TfrmNawigacja::Instance();
    return navigation != nullptr && navigation->State().Package != nullptr && navigation->State().Package->Kind == 9;
}

} // namespace

// "Obszar": the paint box of the text; the screen lays it out and handles its input.
class TGapArea : public QWidget {
public:
    explicit TGapArea(TfrmWpisywanie& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        setMouseTracking(true);
        // An opaque paint event is declared because PaintArea fills the whole area with the
        // background before drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        screen_.PaintArea(p);
    }
    void mousePressEvent(QMouseEvent* event) override { screen_.AreaPressed(event); }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.AreaHovered(event->pos()); }
    // Leaving the area clears the hint text that AreaHovered sets.
    void leaveEvent(QEvent*) override { App().HintWindowText.clear(); }

private:
    TfrmWpisywanie& screen_;
};

// The drop-down list of a chosen-answers gap.
class TGapList : public QWidget {
public:
    explicit TGapList(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("ListaOdpowiedzi"));
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        hide();
    }
    QStringList Items;
    int Hover = -1;
    std::function<void(int row)> OnChoose;

    void ShowItems(const QStringList& items, const QPoint& at, int width)
    {
        Items = items;
        Hover = -1;
        // The list is one 20 px row per item plus 2 px for the border: 3 items give a height of
        // 62.
        setGeometry(at.x(), at.y(), width, kListRowHeight * static_cast<int>(items.size()) + 2);
        show();
        raise();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setFont(font());
        for (int row = 0; row < Items.size(); ++row) {
            const QRect r(1, 1 + row * kListRowHeight, width() - 2, kListRowHeight);
            if (row == Hover)
                p.fillRect(r, QColor(0xD5, 0xEF, 0xFC));
            p.setPen(Qt::black);
            p.drawText(r.adjusted(8, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, Items[row]);
        }
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int row = RowAt(event->pos());
        if (row != Hover) {
            Hover = row;
            update();
        }
    }
    void leaveEvent(QEvent*) override
    {
        Hover = -1;
        update();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const int row = RowAt(event->pos());
        // Only a press on a real row reaches OnChoose.
        if (row >= 0 && OnChoose)
            OnChoose(row);
    }

private:
    int RowAt(const QPoint& point) const
    {
        // Rows start 1 px down, inside the border: y from 1 to 20 is row 0 and y 21 is row 1. y 0,
        // or any point below the last row, gives -1.
        const int row = (point.y() - 1) / kListRowHeight;
        return point.y() >= 1 && row >= 0 && row < Items.size() ? row : -1;
    }
};

TfrmWpisywanie::TfrmWpisywanie(GapText::Variant variant, QWidget* parent)
    : TExerciseScreen(QStringLiteral("frmWpisywanie"),
                      Traits{.MissingFileCode = 4, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15}, parent)
    , variant_(variant)
    , compact_(CurrentPackageIsWriting())
{
    textFont_ = SkinFontPx(QStringLiteral("Tahoma"), 15);
    listFont_ = SkinFont(QStringLiteral("Verdana"), 8, true);
    marks_ = {SkinPicture(QStringLiteral("IMG_OK")), SkinPicture(QStringLiteral("IMG_Zle")),
              SkinPicture(QStringLiteral("IMG_Info"))};
    CreateComponents();
    PlaceComponents();
}

TfrmWpisywanie::~TfrmWpisywanie() = default;

TfrmWpisywanie* TfrmWpisywanie::Open(const QString& path, int typ)
{
    if (!CheckFileExists(path, 4))
        return nullptr;
    // Typ 33 gives the drop-down variant; any other typ gives typed answers.
    auto* screen = new TfrmWpisywanie(typ == 33 ? GapText::Variant::Chosen : GapText::Variant::Typed);
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmWpisywanie::CreateComponents()
{
    area_ = new TGapArea(*this);

    btnDrukuj_ = AddSideButton(QStringLiteral("btnDrukuj"), HintText(47).isEmpty() ? QStringLiteral("Drukuj") : HintText(47),
                               252, QStringLiteral("glyphDrukuj"));
    connect(btnDrukuj_, &TEdResButton::clicked, this, &TfrmWpisywanie::btnDrukujClick);
    btnTlumaczenie_ = AddSideButton(QStringLiteral("btnTlumaczenie"), QStringLiteral("Tłumacz"), 364,
                                    QStringLiteral("glyphTlumaczenie"));
    // The translation button stays hidden until LoadExercise finds a translation.
    btnTlumaczenie_->hide();
    connect(btnTlumaczenie_, &TEdResButton::clicked, this, &TfrmWpisywanie::btnTlumaczenieClick);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmWpisywanie::btnPoprawClick);
    btnPopraw()->setGrafikaIndex(5);
    btnSpr()->setGrafikaIndex(2);
    btnKlawiaturka()->setGrafikaIndex(4);
    btnDrukuj_->setGrafikaIndex(4);
    btnTlumaczenie_->setGrafikaIndex(4);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edtOdp"));
    edit_->setFont(SkinFont(QStringLiteral("Verdana"), 12));
    edit_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: #076BFF; font-weight: bold; border: 2px solid #02ADE4;"
        " border-radius: 3px; padding: 0px 2px; selection-background-color: #02ADE4; selection-color: white; }"));
    edit_->hide();
    // The filter lets Enter and Tab in the field move to the next gap; see eventFilter.
    edit_->installEventFilter(this);

    list_ = new TGapList(this);
    list_->setFont(listFont_);
    list_->OnChoose = [this](int row) { ChooseFromList(row); };

    // Scrolling by the user commits the open field and closes the list, since both sit at fixed
    // positions over the area. Scrolls made by the screen set scrollingForEdit_ to keep the field
    // open. The offset is in whole lines: position 3 with 24 px lines gives 72.
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] {
        if (!scrollingForEdit_) {
            CommitEdit();
            CloseList();
        }
        scrollOffset_ = ScrollBar()->Position() * std::max(layout_.LineHeight, 1);
        area_->update();
    });
    if (Resources().isLoaded())
        ScrollBar()->UseLibraryPictures(Resources());
}

void TfrmWpisywanie::PlaceComponents()
{
    // The five side buttons sit 56 px apart. In the compact layout they move 30 px up and are also
    // resized.
    const int buttonTops[] = {compact_ ? 222 : 252, compact_ ? 278 : 308, compact_ ? 334 : 364, compact_ ? 390 : 420,
                              compact_ ? 446 : 476};
    TEdResButton* buttons[] = {btnDrukuj_, btnKlawiaturka(), btnTlumaczenie_, btnPopraw(), btnSpr()};
    for (int i = 0; i < 5; ++i) {
        TEdResButton* button = buttons[i];
        if (compact_) {
            button->setRozmiar(roz32);
            button->setSkladowe(el3);
            button->setGeometry(840, buttonTops[i], 176, 40);
        } else {
            button->move(840, buttonTops[i]);
        }
    }
    if (compact_) {
        btnMedia()->setRozmiar(roz32);
        btnMedia()->setSkladowe(el3);
        btnMedia()->setGeometry(840, 166, 176, 40);
    }
    areaRect_ = compact_ ? QRect(260, 162, 474, 498) : QRect(104, 202, 649, 524);
    SetWorkingAreaLeft(areaRect_.left());
    const int instructionTop = compact_ ? 100 : 149;
    btnMedia2()->move(areaRect_.left(), instructionTop - 4);
    Polecenie()->setGeometry(areaRect_.left(), instructionTop, areaRect_.width() - 50, 24);
    PaczkaPart()->move(areaRect_.left(), instructionTop - 26);
    PaczkaPart()->setVisible(!compact_);
    area_->setGeometry(areaRect_);
    ScrollBar()->setGeometry(areaRect_.right() + 11, areaRect_.top(), 21, areaRect_.height());
    PanelWynik()->move(764, compact_ ? 520 : 640);
    // Below the column of buttons rather than over "Tłumacz", centred under it.
    const QRect column = btnSpr()->geometry();
    SetKeyboardPlace(QPoint(column.x() + (column.width() - Klawiaturka()->width()) / 2, column.bottom() + 1 + 8));

    if (compact_)
        SetBackground(BackgroundPicture(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg_wpisywanie.bmp"))));
    else
        SetRandomBackground(QStringLiteral("Background_roz"));
    // plainBackground_ keeps the background without the text panel, so PlaceTextPanel can draw the
    // panel again after the area moves without stacking panels.
    plainBackground_ = Background();
    PlaceTextPanel();
}

void TfrmWpisywanie::PlaceTextPanel()
{
    SetBackground(WithTextPanel(plainBackground_, area_->geometry().adjusted(-18, -14, 14, 14)));
    // The scroll bar's background is taken from behind its place after the panel is drawn, so it
    // matches the panel.
    ScrollBar()->setIMG_BKG(BackgroundBehind(ScrollBar()->geometry()));
}

QWidget* TfrmWpisywanie::Obszar() const
{
    return area_;
}

QWidget* TfrmWpisywanie::DropDownList() const
{
    return list_;
}

QStringList TfrmWpisywanie::DropDownItems() const
{
    return list_->Items;
}

QLineEdit* TfrmWpisywanie::AnswerField() const
{
    return edit_;
}

QImage TfrmWpisywanie::CwPicture(const QString& name) const
{
    const QString path = App().ContentPath(QStringLiteral("/Gfx/Cw"), name);
    // A missing file gives a null image, which the layout skips.
    return QFileInfo::exists(path) ? QImage(path) : QImage();
}

void TfrmWpisywanie::LoadExercise(const ExerciseDocument& document)
{
    const AppState& app = App();
    documentTitle_ = TrimText(document.Header().Name(app.NamesLanguage));
    const GapTextDocument read = GapTextDocument::Read(document, app.InstructionLanguage, 0);
    // The drop-down variant gets no multimedia button.
    SetUpMediaButtons(variant_ == GapText::Variant::Chosen ? QString() : read.Multimedia);
    instruction_ = read.Instruction;
    // The rule's line feed breaks the label's line; the carriage return after it would show as a blank.
    SetInstruction(instruction_);
    FitAreaUnderInstruction();
    translation_ = read.Translation;
    btnTlumaczenie_->setVisible(!translation_.isEmpty());

    // The shuffle callback reorders a gap's alternatives with the global generator.
    text_ = GapText::Tokenise(read.Tresc, variant_, [](QStringList& alternatives) {
        std::shuffle(alternatives.begin(), alternatives.end(), *QRandomGenerator::global());
    });
    // Without a gap there is nothing to score; a check would store 0.
    if (text_.GapOrder().empty())
        throw ContentError(QStringLiteral("\"%1\" has no gaps").arg(Path()));
    // In the drop-down variant every drop-down is as wide as the widest alternative; the typed
    // variant uses a fixed 93.
    dropDownWidth_ = variant_ == GapText::Variant::Chosen ? GapDropDownWidth(text_.Tokens(), listFont_) : 93;
    listAlternatives_.clear();

    // The exercise's own pictures: above, at the right of and below the text.
    const QString base = FieldOf(1, QFileInfo(Path()).fileName(), u'.');
    const QString folder = QStringLiteral("/Gfx/Cw/%1").arg(app.CourseLanguage);
    auto picture = [&](const char* suffix) {
        const QString path = app.ContentPath(folder, base + QLatin1String(suffix) + QStringLiteral(".png"));
        return QFileInfo::exists(path) ? QImage(path) : QImage();
    };
    topPicture_ = picture("_t");
    rightPicture_ = picture("_r");
    bottomPicture_ = picture("_b");
}

void TfrmWpisywanie::FitAreaUnderInstruction()
{
    // A wrapped instruction pushes the text area down, in whole lines.
    area_->setGeometry(areaRect_);
    Polecenie()->adjustToText();
    // Only an instruction taller than 27 px moves the area. With areaRect_ at top 202 and height
    // 524, an instruction ending at 220 and lines of 26: top 241, move 39, height 485, rounded to
    // (481 / 26) * 26 + 4 = 472, so only whole lines fit.
    if (Polecenie()->height() > 27) {
        const int top = Polecenie()->geometry().bottom() + 21;
        const int move = std::max(0, top - areaRect_.top());
        const int line = GapLineHeight(textFont_);
        int height = areaRect_.height() - move;
        height = (height - 4) / line * line + 4;
        area_->setGeometry(areaRect_.left(), areaRect_.top() + move, areaRect_.width(), height);
    }
    // The scroll bar follows the area's new top and height.
    ScrollBar()->setGeometry(area_->geometry().right() + 11, area_->y(), 21, area_->height());
    PlaceTextPanel();
}

void TfrmWpisywanie::StartExercise()
{
    view_ = GapView::Answering;
    editable_ = true;
    scrollOffset_ = 0;
    // The first gap in gap order becomes current.
    currentGap_ = text_.GapOrder().empty() ? -1 : text_.GapOrder().front();
    Relayout();
    if (ScrollBar()->isVisible())
        ScrollBar()->setPosition(0);
    area_->show();
    // In the typed variant the field opens on the first gap straight away.
    if (variant_ == GapText::Variant::Typed && currentGap_ >= 0)
        OpenEdit(currentGap_);
    area_->update();
}

void TfrmWpisywanie::ReleaseExercise()
{
    edit_->hide();
    CloseList();
    text_ = GapText();
    layout_ = GapLayoutResult();
    positions_.Clear();
    currentGap_ = -1;
    listGap_ = -1;
}

void TfrmWpisywanie::Relayout()
{
    GapLayoutParams params;
    params.AreaWidth = area_->width();
    params.CourseLanguage = App().CourseLanguage;
    params.Variant = variant_;
    params.View = view_;
    params.Font = textFont_;
    params.DropDownWidth = dropDownWidth_;
    // A 24 by 24 mark size is used when the tick picture is missing.
    params.MarkSize = marks_.Right.isNull() ? QSize(24, 24) : marks_.Right.size();
    params.TopPicture = topPicture_;
    params.RightPicture = rightPicture_;
    params.BottomPicture = bottomPicture_;
    params.Picture = [this](const QString& name) { return CwPicture(name); };
    // Case sensitivity is read once for each layout, at the time it is built.
    const bool caseSensitive = CurrentLearnerSettings().CaseSensitive;
    params.IsRight = [caseSensitive](const TWyrazTekstu& gap) {
        return GapText::IsRight(gap, gap.LearnerAnswer, caseSensitive, Course().Skroty());
    };
    layout_ = LayOutGapText(text_.Tokens(), params);
    // Each token's Rect gets its gap rectangle in unscrolled layout coordinates; text tokens get
    // an empty rectangle.
    for (size_t i = 0; i < layout_.GapRects.size(); ++i)
        text_.Tokens()[i].Rect = layout_.GapRects[i];
    UpdateScrollBar();
}

void TfrmWpisywanie::UpdateScrollBar()
{
    TWOwnrScrllBar* bar = ScrollBar();
    const int areaHeight = area_->height();
    const int line = std::max(layout_.LineHeight, 1);
    // When the text fits, the bar is hidden and the offset is reset to 0.
    if (layout_.TotalHeight <= areaHeight) {
        bar->hide();
        scrollOffset_ = 0;
        return;
    }
    // The maximum is the overflow rounded up to whole lines: a total of 700 in an area of 524 with
    // 26 px lines gives (176 + 25) / 26 = 7.
    const int maximum = (layout_.TotalHeight - areaHeight + line - 1) / line;
    // The flag keeps the bar's changed handler from committing the field during this adjustment.
    scrollingForEdit_ = true;
    bar->setMin(0);
    bar->setMax(maximum);
    if (bar->Position() > maximum)
        bar->setPosition(maximum);
    scrollingForEdit_ = false;
    scrollOffset_ = bar->Position() * line;
    bar->show();
}

void TfrmWpisywanie::ScrollTo(int position)
{
    scrollingForEdit_ = true;
    ScrollBar()->setPosition(position);
    scrollingForEdit_ = false;
    // The offset is read back from the bar, so a position beyond the bar's range gives whatever
    // position the bar kept.
    scrollOffset_ = ScrollBar()->Position() * std::max(layout_.LineHeight, 1);
}

QRect TfrmWpisywanie::GapRectOnScreen(int token) const
{
    if (token < 0 || token >= static_cast<int>(layout_.GapRects.size()))
        return {};
    // Gap rectangles are shifted up by the scroll offset into area coordinates; an index out of
    // range gives an empty rectangle.
    return layout_.GapRects[token].translated(0, -scrollOffset_);
}

void TfrmWpisywanie::PaintArea(QPainter& painter)
{
    const QRect visible = area_->rect();
    const QImage behind = BackgroundBehind(area_->geometry());
    if (behind.isNull())
        painter.fillRect(visible, Qt::white);
    else
        painter.drawImage(0, 0, behind);
    // positions_ is rebuilt on every paint from the scrolled rectangles of words and answers, so
    // the right-click lookup works from what was last drawn.
    positions_.Clear();
    for (const GapDrawItem& item : layout_.Items)
        if (item.What == GapDrawItem::Word || item.What == GapDrawItem::Answer)
            positions_.Add(item.Text, item.Rect.translated(0, -scrollOffset_), item.Token);
    PaintGapText(painter, layout_, scrollOffset_, textFont_, marks_, visible);
}

int TfrmWpisywanie::GapAt(const QPoint& point, bool chosenZone) const
{
    for (int token : text_.GapOrder()) {
        QRect r = GapRectOnScreen(token);
        // In the drop-down variant the hit zone spans the drop-down width plus 30 from the gap's
        // left edge, however wide the chosen answer is.
        if (chosenZone)
            r.setWidth(dropDownWidth_ + 30);
        if (r.contains(point))
            return token;
    }
    return -1;
}

void TfrmWpisywanie::AreaPressed(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (!CurrentLearnerSettings().DictionaryOnRightClick)
            return;
        // A right click looks up the word under the pointer only when the learner's settings allow
        // it and the navigation provides LookUpWord.
        const QString word = WordForLookup(positions_.TextAt(event->pos()));
        TfrmNawigacja* navigation = TfrmNawigacja::Instance();
        if (!word.isEmpty() && navigation != nullptr && navigation->LookUpWord)
            navigation->LookUpWord(word);
        return;
    }
    if (view_ != GapView::Answering)
        return;
    if (variant_ == GapText::Variant::Typed) {
        const int gap = GapAt(event->pos(), false);
        if (gap >= 0)
            OpenEdit(gap);
        else
            CommitEdit();
        return;
    }
    const int gap = GapAt(event->pos(), true);
    // Clicking the gap whose list is already open closes the list.
    if (gap >= 0 && !(list_->isVisible() && gap == listGap_))
        OpenList(gap);
    else
        CloseList();
}

void TfrmWpisywanie::AreaHovered(const QPoint& point)
{
    // Hints show only in Correction view.
    if (view_ != GapView::Correction) {
        area_->setToolTip(QString());
        return;
    }
    const int gap = GapAt(point, false);
    if (gap < 0) {
        App().HintWindowText.clear();
        area_->setToolTip(QString());
        return;
    }
    const QString answer = text_.Tokens()[gap].LearnerAnswer;
    App().HintWindowText = answer.isEmpty() ? QStringLiteral("<B>") + HintText(2) + QStringLiteral("</B>")
                                            : HintText(1) + QStringLiteral(" <B>") + answer + QStringLiteral("</B>");
    area_->setToolTip(QStringLiteral(" "));
}

void TfrmWpisywanie::OpenEdit(int token)
{
    // Any open field is committed first. A negative token, such as the one NextGap gives after the
    // last gap, does only that.
    CommitEdit();
    if (token < 0 || view_ != GapView::Answering)
        return;
    currentGap_ = token;
    TWyrazTekstu& gap = text_.Tokens()[token];
    const QString answer = gap.LearnerAnswer;
    // The answer is cleared from the token before the layout, so the gap is laid out as a
    // fixed-width empty field under the edit, which then gets the old text.
    gap.LearnerAnswer.clear();
    Relayout();
    // The view scrolls one line at a time until the field lies inside the area.
    const int areaHeight = area_->height();
    // The loop also ends once the scroll bar reaches either end of its range.
    while (ScrollBar()->isVisible()) {
        const QRect r = GapRectOnScreen(token);
        if (r.bottom() + 2 >= areaHeight && ScrollBar()->Position() < ScrollBar()->Max())
            ScrollTo(ScrollBar()->Position() + 1);
        else if (r.top() - 1 < 0 && ScrollBar()->Position() > 0)
            ScrollTo(ScrollBar()->Position() - 1);
        else
            break;
    }
    const QRect r = GapRectOnScreen(token);
    // The edit sits at the gap's scrolled position, 1 px higher, and is FieldWidth wide.
    edit_->setGeometry(area_->x() + r.x(), area_->y() + r.y() - 1, GapSizes::FieldWidth, kEditHeight);
    edit_->setText(answer);
    edit_->selectAll();
    edit_->show();
    edit_->raise();
    edit_->setFocus();
    area_->update();
}

void TfrmWpisywanie::CommitEdit()
{
    if (!edit_->isVisible())
        return;
    if (currentGap_ >= 0 && currentGap_ < static_cast<int>(text_.Tokens().size()))
        text_.Tokens()[currentGap_].LearnerAnswer = edit_->text().simplified();
    edit_->hide();
    Relayout();
    area_->update();
}

void TfrmWpisywanie::OpenList(int token)
{
    CloseList();
    listGap_ = token;
    listAlternatives_ = GapText::Alternatives(text_.Tokens()[token]);
    const QRect r = GapRectOnScreen(token);
    // The open list is as wide as the closed drop-down above it.
    list_->ShowItems(listAlternatives_, QPoint(area_->x() + r.x(), area_->y() + r.bottom() + 1 + 4),
                     dropDownWidth_ + GapSizes::DropDownCaps);
}

void TfrmWpisywanie::CloseList()
{
    list_->hide();
}

void TfrmWpisywanie::ChooseFromList(int row)
{
    // A stale row or a closed gap leaves the answers untouched.
    if (listGap_ >= 0 && row >= 0 && row < listAlternatives_.size()) {
        text_.Tokens()[listGap_].LearnerAnswer = listAlternatives_[row];
        Relayout();
    }
    CloseList();
    area_->update();
}

void TfrmWpisywanie::EvaluateAnswers(int& correct, int& wrong)
{
    // The open field is committed before counting, so an answer still being typed is scored.
    CommitEdit();
    CloseList();
    // editable_ false makes PrintHtml print the sheet as answered rather than as a blank form.
    editable_ = false;
    text_.Count(CurrentLearnerSettings().CaseSensitive, Course().Skroty(), correct, wrong);
}

void TfrmWpisywanie::AnswersChecked()
{
    view_ = GapView::Checked;
    Relayout();
    area_->update();
}

void TfrmWpisywanie::btnPoprawClick()
{
    CommitEdit();
    CloseList();
    view_ = GapView::Correction;
    // The correction view hides the result panel and the correction button itself.
    PanelWynik()->hide();
    btnPopraw()->hide();
    Relayout();
    area_->update();
}

void TfrmWpisywanie::btnTlumaczenieClick()
{
    CommitEdit();
    CloseList();
    const QString page = App().DanePath(QStringLiteral("tmp_wpis.html"));
    // The translation is written to a page in the data folder and shown from there; a failed write
    // shows an error box instead.
    if (!WriteTextPage(page, translation_)) {
        ShowErrorBox(QStringLiteral("Nie można zapisać strony tłumaczenia (%1).").arg(QFileInfo(page).fileName()),
                     QStringLiteral("Błąd"));
        return;
    }
    ShowTranslation(QStringLiteral("Tłumaczenie"), page);
}

QString TfrmWpisywanie::PackageTitle() const
{
    return PrintedSheetTitle(documentTitle_);
}

QString TfrmWpisywanie::PrintHtml() const
{
    GapPrintDocument sheet;
    sheet.PackageTitle = PackageTitle();
    sheet.Instruction = instruction_;
    sheet.Editable = editable_;
    sheet.Variant = variant_;
    sheet.Footer = PrintedSheetFooter();
    return sheet.Html(text_.Tokens());
}

void TfrmWpisywanie::btnDrukujClick()
{
    CommitEdit();
    CloseList();
    // The open field is committed first, so the printed sheet includes the answer being typed.
    PrintOnDefaultPrinter([this](QPrinter& printer) { PrintTo(printer); });
}

void TfrmWpisywanie::PrintTo(QPrinter& printer)
{
    const QString title = PackageTitle();
    PrintSheet(printer, PrintHtml(), title.isEmpty() ? QStringLiteral("Ćwiczenie") : title);
}

void TfrmWpisywanie::wheelEvent(QWheelEvent* event)
{
    // The edit and the list are placed by scroll offset, so both are closed before the wheel
    // scrolls the text.
    CommitEdit();
    CloseList();
    TExerciseScreen::wheelEvent(event);
}

void TfrmWpisywanie::mousePressEvent(QMouseEvent* event)
{
    // A click on the background closes the field and the list.
    CommitEdit();
    CloseList();
    TExerciseScreen::mousePressEvent(event);
}

bool TfrmWpisywanie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Tab commit the field and open the gap after the one being edited. Returning
        // true consumes the key, so Tab does not move the focus.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            const int from = currentGap_;
            CommitEdit();
            OpenEdit(text_.NextGap(from));
            return true;
        }
    }
    return TExerciseScreen::eventFilter(watched, event);
}

void RegisterGapTypingScreen()
{
    // Both typs open the same screen; Open picks the variant from the typ.
    for (int typ : {4, 33})
        TfrmNawigacja::RegisterScreen(typ, [](const QString& path, int t) { TfrmWpisywanie::Open(path, t); });
}
