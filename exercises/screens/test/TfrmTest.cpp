/*
 * Hosts the test page inside an exercise screen. LoadExercise reads and shuffles the page;
 * StartExercise lays it out with per-question pictures found by file name, sets up the scroll bar
 * and registers word positions. TTestArea paints the page and forwards clicks and hovers, which
 * are turned into page coordinates by adding offset_. Scroll changes update offset_ and
 * re-register the words. EvaluateAnswers scores through TestPage::Check, btnPoprawClick switches
 * to the corrected view, and ReleaseExercise resets all state.
 */
#include "TfrmTest.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/WordLookup.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"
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
#include <QWheelEvent>

// "Obszar": the page of questions.
class TTestArea : public QWidget {
public:
    explicit TTestArea(TfrmTest& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // No word registry is passed while painting; the words are registered by RegisterWords
        // instead.
        PaintTestPage(p, screen_.page_, screen_.layout_, screen_.look_, screen_.offset_);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        screen_.AreaPressed(event->position().toPoint(), event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.AreaHovered(event->position().toPoint()); }

private:
    TfrmTest& screen_;
};

TfrmTest::TfrmTest()
    : TExerciseScreen(QStringLiteral("frmTest"),
                      Traits{.MissingFileCode = 3, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15})
{
    look_.Font = SkinFont(QStringLiteral("Verdana"), 9);
    look_.Empty = ScreenPicture(QStringLiteral("Stan_0"), QSize(23, 23));
    look_.Selected = ScreenPicture(QStringLiteral("Stan_1"), QSize(23, 23));
    look_.Right = ScreenPicture(QStringLiteral("IMG_OK"), QSize(23, 23));
    look_.Wrong = ScreenPicture(QStringLiteral("IMG_Zle"), QSize(23, 23));
    area_ = new TTestArea(*this);
    // StartExercise reads this height to decide whether the page scrolls.
    area_->setGeometry(100, 216, 642, 490);
    area_->hide();
    btnKlawiaturka()->hide();
    btnSpr()->setGrafikaIndex(2);
    btnPopraw()->setGrafikaIndex(5);
    connect(btnPopraw(), &TEdResButton::clicked, this, &TfrmTest::btnPoprawClick);
    btnMedia2()->move(100, 145);
    SetWorkingAreaLeft(110);
    Polecenie()->setGeometry(110, 149, 600, 24);
    PaczkaPart()->move(110, 123);
    PanelWynik()->move(764, 640);
    ScrollBar()->setGeometry(748, 216, 21, 490);
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] {
        // One scroll position is 10 px, matching the maximum set in StartExercise.
        offset_ = 10 * ScrollBar()->Position();
        RegisterWords();
        area_->update();
    });
    if (Resources().isLoaded())
        ScrollBar()->UseLibraryPictures(Resources());
    SetRandomBackground(QStringLiteral("Background_roz"));
    // The scroll bar's background is cut from the screen background behind it, so this must come
    // after SetRandomBackground.
    ScrollBar()->setIMG_BKG(BackgroundBehind(ScrollBar()->geometry()));
}

TfrmTest::~TfrmTest() = default;

TfrmTest* TfrmTest::Open(const QString& path, int typ)
{
    return OpenNew<TfrmTest>(path, typ, 3);
}

QWidget* TfrmTest::Obszar() const
{
    return area_;
}

QRect TfrmTest::AnswerOnScreen(int question, int answer) const
{
    return page_.Questions.at(question).Answers.at(answer).Hit.translated(0, -offset_);
}

void TfrmTest::LoadExercise(const ExerciseDocument& document)
{
    page_ = TestPage::Read(document, App().InstructionLanguage);
    SetUpMediaButtons(page_.Multimedia);
    SetInstruction(page_.Instruction);
    Polecenie()->adjustToText();
    // Shuffling happens before StartExercise, so the layout and the picture numbers n follow the
    // display order.
    page_.Shuffle();
}

std::pair<QImage, TestPageLayout::Placement> TfrmTest::QuestionPicture(int n) const
{
    using Placement = TestPageLayout::Placement;
    // Picture files are named from the exercise file name's first dot-separated field, the
    // question number and a suffix tried in the order L, R, T, B; e.g. "abc.xml", question 2,
    // tries "abc_2_L.png" first.
    const QString base = FieldOf(1, QFileInfo(Path()).fileName(), u'.');
    const QString folder = QStringLiteral("/Gfx/Cw/%1").arg(App().CourseLanguage);
    const std::pair<const char*, Placement> kinds[] = {
        {"L", Placement::Left}, {"R", Placement::Right}, {"T", Placement::Top}, {"B", Placement::Bottom}};
    for (const auto& [suffix, placement] : kinds) {
        const QString file = App().ContentPath(folder, QStringLiteral("%1_%2_%3.png").arg(base).arg(n).arg(QLatin1String(suffix)));
        if (QFileInfo::exists(file))
            return {QImage(file), placement};
    }
    return {QImage(), Placement::None};
}

void TfrmTest::StartExercise()
{
    TestPageLayout::Params params;
    params.Font = look_.Font;
    params.Mark = look_.Empty.size();
    params.Picture = [this](int n) { return QuestionPicture(n); };
    layout_ = TestPageLayout::Make(page_, params);
    offset_ = 0;
    TWOwnrScrllBar* bar = ScrollBar();
    // The scroll bar shows only when the page is taller than the area; e.g. total 700 and area 490
    // give a maximum of 22.
    const bool scrolls = area_->height() < layout_.TotalHeight;
    if (scrolls) {
        bar->setMin(0);
        bar->setMax((layout_.TotalHeight - area_->height()) / 10 + 1);
        bar->setPosition(0);
    }
    bar->setVisible(scrolls);
    RegisterWords();
    area_->setVisible(!page_.Questions.empty());
    area_->update();
}

void TfrmTest::RegisterWords()
{
    // Positions are rebuilt from the layout with the current offset, so every change of offset_
    // must be followed by this call.
    words_.Clear();
    for (const TestPageLayout::Word& word : layout_.Words)
        words_.Add(word.Text, word.Rect.translated(0, -offset_));
}

void TfrmTest::ReleaseExercise()
{
    area_->hide();
    ScrollBar()->hide();
    ScrollBar()->setPosition(0);
    // Replacing page_ resets the view to Answering and drops the marks.
    page_ = TestPage();
    layout_ = TestPageLayout();
    words_.Clear();
    offset_ = 0;
}

void TfrmTest::EvaluateAnswers(int& correct, int& wrong)
{
    page_.Check(correct, wrong);
}

void TfrmTest::AnswersChecked()
{
    area_->update();
}

void TfrmTest::btnPoprawClick()
{
    page_.Correct();
    PanelWynik()->hide();
    btnPopraw()->hide();
    area_->update();
}

void TfrmTest::AreaPressed(const QPoint& point, Qt::MouseButton button)
{
    // A right click looks the word up in every view, while left clicks change marks only while
    // answering.
    if (button == Qt::RightButton) {
        LookUpWordAt(words_, point);
        return;
    }
    if (page_.CurrentView() != TestPage::View::Answering)
        return;
    // Adding offset_ turns the area point into page coordinates, where the Hit rectangles are
    // kept.
    const auto [question, answer] = TestPageLayout::AnswerAt(page_, point + QPoint(0, offset_));
    if (question < 0)
        return;
    page_.Choose(question, answer);
    area_->update();
}

void TfrmTest::AreaHovered(const QPoint& point)
{
    const bool overAnswer = TestPageLayout::AnswerAt(page_, point + QPoint(0, offset_)).first >= 0;
    area_->setCursor(overAnswer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmTest::wheelEvent(QWheelEvent* event)
{
    // Five positions a step.
    TWOwnrScrllBar* bar = ScrollBar();
    if (bar->isVisible()) {
        // Wheel down moves five positions (50 px) forward and wheel up five back, clamped to the
        // bar's range; the event is accepted even when the bar is hidden.
        const int step = event->angleDelta().y() < 0 ? 5 : -5;
        bar->setPosition(std::clamp(bar->Position() + step, bar->Min(), bar->Max()));
    }
    event->accept();
}

void RegisterTestPageScreen()
{
    // The navigation opens typ 3 through TfrmTest::Open.
    TfrmNawigacja::RegisterScreen(3, [](const QString& path, int typ) { TfrmTest::Open(path, typ); });
}
