/*
 * Runs the true/false exercise on a screen whose child area widget paints the table and hands its
 * mouse presses and moves back to the screen. The screen owns the table model, its computed
 * layout, the fonts and pictures, and the word positions used for right-click look-up.
 * LoadExercise must come before StartExercise, because StartExercise lays out the table that
 * LoadExercise read. Painting and hit tests both index rows by position in the layout, so the
 * layout has to be rebuilt whenever the table's rows change.
 */
#include "TfrmTFGr.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/WordLookup.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "course/AppState.h"
#include "course/FieldOf.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

// "Obszar": the table.
class TTrueFalseArea : public QWidget {
public:
    // Mouse tracking delivers moves with no button held, which AreaHovered needs to switch the
    // cursor over the marks.
    explicit TTrueFalseArea(TfrmTFGr& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        setMouseTracking(true);
    }

protected:
    // Paints with no word list, because PlaceTable has already registered the word positions.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintTrueFalse(p, screen_.table_, screen_.layout_, screen_.look_);
    }
    // The point is in area coordinates, the same coordinates the layout uses, so MarkAt and the
    // word look-up need no conversion.
    void mousePressEvent(QMouseEvent* event) override
    {
        screen_.AreaPressed(event->position().toPoint(), event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.AreaHovered(event->position().toPoint()); }

private:
    TfrmTFGr& screen_;
};

// The empty-mark picture's size is used for every mark hit test, so the four mark and sign
// pictures share 23x23. The area stays hidden until PlaceTable finds rows to show.
TfrmTFGr::TfrmTFGr()
    : TExerciseScreen(QStringLiteral("frmTFGr"),
                      Traits{.MissingFileCode = 6, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15})
{
    look_.Font = SkinFont(QStringLiteral("Verdana"), 9);
    look_.BoldFont = SkinFont(QStringLiteral("Verdana"), 9, true);
    look_.Empty = ScreenPicture(QStringLiteral("Stan_0"), QSize(23, 23));
    look_.Selected = ScreenPicture(QStringLiteral("Stan_1"), QSize(23, 23));
    look_.Right = ScreenPicture(QStringLiteral("IMG_OK"), QSize(23, 23));
    look_.Wrong = ScreenPicture(QStringLiteral("IMG_Zle"), QSize(23, 23));
    area_ = new TTrueFalseArea(*this);
    area_->hide();
    btnKlawiaturka()->hide();
    btnSpr()->setGrafikaIndex(2);
    btnPopraw()->setGrafikaIndex(5);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmTFGr::btnPoprawClick);
    btnMedia2()->move(100, 145);
    SetWorkingAreaLeft(110);
    Polecenie()->setGeometry(110, 147, 600, 54);
    PaczkaPart()->move(110, 123);
    PanelWynik()->move(764, 640);
    SetRandomBackground(QStringLiteral("Background_roz"));
}

TfrmTFGr::~TfrmTFGr() = default;

TfrmTFGr* TfrmTFGr::Open(const QString& path, int typ)
{
    return OpenNew<TfrmTFGr>(path, typ, 6);
}

QWidget* TfrmTFGr::Obszar() const
{
    return area_;
}

// Read throws ContentError before any field of the screen changes. The same base name gets "_T",
// "_R" and "_B" suffixes in the course-language folder. A missing file gives a null image, whose
// empty size makes the layout leave no room for it and the painter skip it.
void TfrmTFGr::LoadExercise(const ExerciseDocument& document)
{
    table_ = TrueFalseTable::Read(document, App().InstructionLanguage);
    SetUpMediaButtons(table_.Multimedia);
    SetInstruction(table_.Instruction);
    Polecenie()->setFixedWidth(600);
    Polecenie()->adjustToText();

    const QString base = FieldOf(1, QFileInfo(Path()).fileName(), u'.');
    const QString folder = QStringLiteral("/Gfx/Cw/%1").arg(App().CourseLanguage);
    auto picture = [&](const char* suffix) {
        const QString file = App().ContentPath(folder, base + QLatin1String(suffix) + QStringLiteral(".png"));
        return QFileInfo::exists(file) ? QImage(file) : QImage();
    };
    look_.TopPicture = picture("_T");
    look_.RightPicture = picture("_R");
    look_.BottomPicture = picture("_B");
}

void TfrmTFGr::StartExercise()
{
    table_.Restart();
    PlaceTable();
}

// Rebuilds the layout from the current fonts and picture sizes, then refills the word positions
// from it so look-ups match what is painted.
void TfrmTFGr::PlaceTable()
{
    TrueFalseLayout::Params params;
    params.Font = look_.Font;
    params.BoldFont = look_.BoldFont;
    params.Mark = look_.Empty.size();
    params.SignWidth = look_.Right.width();
    params.TopPicture = look_.TopPicture.size();
    params.RightPicture = look_.RightPicture.size();
    params.BottomPicture = look_.BottomPicture.size();
    layout_ = TrueFalseLayout::Make(table_, params);
    words_.Clear();
    for (const TrueFalseLayout::Row& row : layout_.Rows)
        for (const TrueFalseLayout::Word& word : row.Words)
            words_.Add(word.Text, word.Rect);
    // The area starts 45 pixels below the instruction, since geometry().bottom() is the last row
    // inside it. With the instruction ending at row 200, top is 246 and the height is min(546,
    // 522) = 522.
    const int top = Polecenie()->geometry().bottom() + 1 + 45;
    area_->setGeometry(109, top, 660, std::min(546, 768 - top));
    area_->setVisible(!table_.Rows.empty());
    area_->update();
}

// Leaves an empty table, so a later PlaceTable hides the area.
void TfrmTFGr::ReleaseExercise()
{
    table_ = TrueFalseTable();
    layout_ = TrueFalseLayout();
    words_.Clear();
}

void TfrmTFGr::EvaluateAnswers(int& correct, int& wrong)
{
    table_.Check(correct, wrong);
}

void TfrmTFGr::AnswersChecked()
{
    area_->update();
}

// Switches the table to the corrected view, which the painter draws with the right column marked
// in every row.
void TfrmTFGr::btnPoprawClick()
{
    table_.Correct();
    PanelWynik()->hide();
    btnPopraw()->hide();
    area_->update();
}

// The right button only looks up the word under the point, in any view. A left press on a mark
// counts only while answering; Answer checks the view as well.
void TfrmTFGr::AreaPressed(const QPoint& point, Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        LookUpWordAt(words_, point);
        return;
    }
    const auto [row, first] = layout_.MarkAt(point, look_.Empty.size());
    if (row < 0 || table_.CurrentView() != TrueFalseTable::View::Answering)
        return;
    table_.Answer(row, first);
    area_->update();
}

// Shows the hand over any mark in every view, even when a press there would be ignored.
void TfrmTFGr::AreaHovered(const QPoint& point)
{
    const bool overMark = layout_.MarkAt(point, look_.Empty.size()).first >= 0;
    area_->setCursor(overMark ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void RegisterTrueFalseScreen()
{
    TfrmNawigacja::RegisterScreen(31, [](const QString& path, int typ) { TfrmTFGr::Open(path, typ); });
}
