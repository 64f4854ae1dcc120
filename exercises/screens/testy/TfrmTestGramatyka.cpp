/*
 * Runs the grammar test screen. LoadExercise reads the questions into a GrammarTest and shuffles
 * them, StartExercise shows the first one, and the nested TGrammarArea paints the current question
 * and passes clicks to AreaPressed, which records a choice. btnNextClick switches between two
 * states kept in the Next button's tag: 0 checks the current answer and shows a verdict, and 1
 * moves on to the next question. After the last question it hides the question controls and hands
 * over to btnSprClick. EvaluateAnswers then reports the counts, and AnswersChecked shows the
 * statistics panel, which reads test_.Statistics() through a callback.
 */
#include "TfrmTestGramatyka.h"

#include "TStatisticsPanel.h"
#include "TestLabel.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Verdict colours: kRight is used for "Bardzo dobrze!" and as the Wynik label's starting colour,
// kWrong for the "Poprawnie:" caption, and kCorrection for the correct answer text shown under it.
const QColor kRight = QColor::fromRgb(0x00, 0x80, 0x00);
const QColor kWrong = QColor::fromRgb(0xFF, 0x00, 0x00);
const QColor kCorrection = QColor::fromRgb(0x23, 0x3D, 0x05);
} // namespace

// "Obszar": the current question and its answers.
class TGrammarArea : public QWidget {
public:
    // The widget is parented to the screen and reaches its private state through screen_ by
    // friendship. Mouse tracking lets mouseMoveEvent change the cursor without a button held.
    explicit TGrammarArea(TfrmTestGramatyka& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // With no questions Current() is never reached, so the area stays blank.
        if (screen_.test_.Questions.empty())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Painting combines layout_, built by ShowQuestion for the current question, with that
        // question's selection state and the screen's look.
        PaintGrammarQuestion(p, screen_.test_.Current(), screen_.layout_, screen_.look_);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        screen_.AreaPressed(event->position().toPoint(), event->button());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The pointing-hand cursor appears only where AnswerAt finds an answer, meaning it returns
        // a non-negative index; elsewhere the arrow is shown.
        const bool over = !screen_.test_.Questions.empty()
                          && GrammarQuestionLayout::AnswerAt(screen_.test_.Current(), event->position().toPoint()) >= 0;
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

private:
    TfrmTestGramatyka& screen_;
};

// The fixed rectangles stack the page label, instruction, question area, verdict labels and Next
// button in one column at x 264, from y 152 down to the button's bottom at 544.
TfrmTestGramatyka::TfrmTestGramatyka()
    : TExerciseScreen(QStringLiteral("frmTestGramatyka"),
                      Traits{.MissingFileCode = 3, .TabLeft = 770, .TabTop = 150, .InstructionPoints = 15})
{
    look_.Font = SkinFont(QStringLiteral("Verdana"), 9);
    look_.Empty = ScreenPicture(QStringLiteral("Stan_0"), QSize(23, 23));
    look_.Selected = ScreenPicture(QStringLiteral("Stan_1"), QSize(23, 23));
    SetRandomBackground(QStringLiteral("Background_slow"));
    // The text panel drawn into the background at 242,140 (470 by 500) frames that column of
    // controls.
    SetBackground(WithTextPanel(Background(), QRect(242, 140, 470, 500)));
    btnKlawiaturka()->hide();
    btnSpr()->setGeometry(826, 174, 177, 50);
    PanelWynik()->move(744, 64);
    SetWorkingAreaLeft(264);
    PaczkaPart()->hide();
    Polecenie()->setGeometry(264, 174, 430, 24);

    strona_ = AddTestLabel(this, QStringLiteral("Strona"), QRect(264, 152, 430, 16), SkinFontPx(QStringLiteral("Tahoma"), 13),
                       QColor::fromRgb(0xAA, 0xAA, 0xAA));
    // The area's starting height of 136 is recomputed by LoadExercise once the instruction's real
    // height is known.
    area_ = new TGrammarArea(*this);
    area_->setGeometry(264, 222, 430, 136);
    wynik_ = AddTestLabel(this, QStringLiteral("Wynik"), QRect(264, 375, 257, 31), SkinFontPx(QStringLiteral("Georgia"), 24), kRight);
    poprawnie_ = AddTestLabel(this, QStringLiteral("Poprawnie"), QRect(264, 412, 430, 76), SkinFontPx(QStringLiteral("Georgia"), 24),
                          kCorrection);
    poprawnie_->setWordWrap(true);
    // btnNext_ carries the two-step state in its tag, and btnNextClick, AreaPressed and
    // keyPressEvent all read it.
    btnNext_ = AddSideButton(QStringLiteral("btn_Next"), QStringLiteral("Sprawdź"), 494, QStringLiteral("glyphSprawdz"));
    btnNext_->setGeometry(471, 494, 178, 50);
    connect(btnNext_, &TEdResButton::clicked, this, &TfrmTestGramatyka::btnNextClick);
    // The panel is given a callback into test_.Statistics() rather than a fixed set of rows.
    statistics_ = new TStatisticsPanel(this, [this] { return test_.Statistics(); });
}

TfrmTestGramatyka::~TfrmTestGramatyka() = default;

TfrmTestGramatyka* TfrmTestGramatyka::Open(const QString& path, int typ)
{
    // The 3 matches the MissingFileCode given in Traits.
    return OpenNew<TfrmTestGramatyka>(path, typ, 3);
}

QWidget* TfrmTestGramatyka::Obszar() const
{
    return area_;
}

QWidget* TfrmTestGramatyka::Statystyka() const
{
    return statistics_;
}

QRect TfrmTestGramatyka::AnswerRect(int answer) const
{
    // at() throws std::out_of_range for an index outside the current question's answers.
    return test_.Current().Answers.at(answer).Hit;
}

void TfrmTestGramatyka::LoadExercise(const ExerciseDocument& document)
{
    // Question texts are read in the app's instruction language.
    test_ = GrammarTest::Read(document, App().InstructionLanguage);
    SetInstruction(test_.Instruction);
    Polecenie()->adjustToText();
    // A two-line instruction pushes the question down instead of covering it;
    // the area then ends just above the verdict.
    const int top = std::max(222, Polecenie()->geometry().bottom() + 12);
    area_->setGeometry(264, top, 430, std::max(136, 372 - top));
    // Shuffling after every read changes the question order on each load; StartExercise then shows
    // whichever question is current.
    test_.Shuffle();
}

void TfrmTestGramatyka::StartExercise()
{
    // Resets the two-step state to "Sprawdź" and hides the verdict and statistics. With an empty
    // test the question controls stay hidden, so there is nothing to answer.
    statistics_->hide();
    wynik_->hide();
    poprawnie_->hide();
    btnPopraw()->hide();
    btnNext_->setTag(0);
    btnNext_->setCaption(QStringLiteral("Sprawdź"));
    const bool any = !test_.Questions.empty();
    for (QWidget* control : {static_cast<QWidget*>(strona_), static_cast<QWidget*>(Polecenie()),
                             static_cast<QWidget*>(area_), static_cast<QWidget*>(btnNext_)})
        control->setVisible(any);
    area_->setEnabled(true);
    if (any)
        ShowQuestion();
}

void TfrmTestGramatyka::ShowQuestion()
{
    GrammarQuestion& question = test_.Current();
    // The question number counts from 1: index 0 of 12 questions reads "Pytanie 1 / 12".
    strona_->setCaption(QStringLiteral("Pytanie %1 / %2 (lekcja %3)")
                            .arg(test_.CurrentIndex() + 1)
                            .arg(test_.Questions.size())
                            .arg(question.Lesson));
    // The layout is rebuilt for each question from the font, the size of the choice picture and
    // the area's width; paintEvent draws from it.
    layout_ = GrammarQuestionLayout::Make(question, look_.Font, look_.Empty.size(), area_->width());
    area_->update();
}

void TfrmTestGramatyka::HideQuestionControls()
{
    for (QWidget* control : {static_cast<QWidget*>(strona_), static_cast<QWidget*>(Polecenie()),
                             static_cast<QWidget*>(area_), static_cast<QWidget*>(btnNext_),
                             static_cast<QWidget*>(wynik_), static_cast<QWidget*>(poprawnie_)})
        control->hide();
    update();
}

void TfrmTestGramatyka::btnNextClick()
{
    // An empty or already evaluated test makes the button do nothing.
    if (test_.Questions.empty() || test_.Evaluated())
        return;
    // Tag 0 checks the answer. The area is disabled so the choice cannot change while the verdict
    // is shown.
    if (btnNext_->Tag() == 0) {
        area_->setEnabled(false);
        btnNext_->setTag(1);
        btnNext_->setCaption(QStringLiteral("Dalej"));
        if (test_.CurrentRight()) {
            poprawnie_->hide();
            wynik_->setFontColor(kRight);
            wynik_->setCaption(QStringLiteral("Bardzo dobrze!"));
        } else {
            wynik_->setFontColor(kWrong);
            wynik_->setCaption(QStringLiteral("Poprawnie:"));
            poprawnie_->setCaption(test_.FirstCorrectText());
            poprawnie_->show();
        }
        wynik_->show();
        return;
    }
    // Tag 1 clears the verdict and goes on to the next question.
    area_->setEnabled(true);
    wynik_->hide();
    poprawnie_->hide();
    btnNext_->setTag(0);
    btnNext_->setCaption(QStringLiteral("Sprawdź"));
    // When Next() returns false the last question has been passed, so the question controls are
    // hidden and btnSprClick takes over.
    if (!test_.Next()) {
        HideQuestionControls();
        btnSprClick();
        return;
    }
    ShowQuestion();
}

void TfrmTestGramatyka::AreaPressed(const QPoint& point, Qt::MouseButton button)
{
    // Only the left and middle buttons choose an answer.
    if (button != Qt::LeftButton && button != Qt::MiddleButton)
        return;
    // Choices are refused while a verdict is shown (tag 1), so the judged answer cannot be changed
    // before "Dalej" is pressed.
    if (test_.Questions.empty() || test_.Evaluated() || btnNext_->Tag() != 0)
        return;
    const int answer = GrammarQuestionLayout::AnswerAt(test_.Current(), point);
    if (answer < 0)
        return;
    test_.Choose(answer);
    area_->update();
}

void TfrmTestGramatyka::keyPressEvent(QKeyEvent* event)
{
    // asking means the shared check has not run (btnSpr tag 0), the test has questions and is not
    // evaluated, and the question area is visible.
    const bool asking = btnSpr()->Tag() == 0 && !test_.Questions.empty() && !test_.Evaluated() && area_->isVisible();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Main-row keys 1 to 4 answer and check at once while nothing is selected: key 3 gives index
    // 2, which is chosen, painted at once by repaint, and then judged. Keypad digits are excluded.
    // A digit beyond the answer count is still consumed without effect.
    if (asking && btnNext_->Tag() == 0 && !test_.AnySelected() && event->key() >= Qt::Key_1
        && event->key() <= Qt::Key_4 && !(event->modifiers() & Qt::KeypadModifier)) {
        const int answer = event->key() - Qt::Key_1;
        if (answer < static_cast<int>(test_.Current().Answers.size())) {
            test_.Choose(answer);
            area_->repaint();
            btnNextClick();
        }
        event->accept();
        return;
    }
    // Enter checks once an answer is selected, or moves on while the verdict is shown.
    if (asking && enter && (btnNext_->Tag() == 1 || test_.AnySelected())) {
        btnNextClick();
        event->accept();
        return;
    }
    TExerciseScreen::keyPressEvent(event);
}

void TfrmTestGramatyka::EvaluateAnswers(int& correct, int& wrong)
{
    // The question controls are hidden before evaluating, so only the result and the statistics
    // remain.
    HideQuestionControls();
    test_.Evaluate();
    correct = test_.CorrectCount();
    // wrong is the remainder of all questions: 20 questions with 14 correct give wrong = 6.
    wrong = static_cast<int>(test_.Questions.size()) - correct;
}

void TfrmTestGramatyka::AnswersChecked()
{
    // Questions are not corrected one by one after the test: the statistics say it all.
    btnPopraw()->hide();
    // raise() puts the panel above the hidden and remaining controls of the screen.
    statistics_->show();
    statistics_->raise();
}

void TfrmTestGramatyka::ReleaseExercise()
{
    // Clearing test_ leaves Questions empty, so the paint and input handlers that test for it do
    // nothing until the next load.
    area_->hide();
    test_ = GrammarTest();
    layout_ = GrammarQuestionLayout();
}

void RegisterGrammarTestScreen()
{
    // Typ 56 is mapped to Open; the lambda discards the returned screen pointer.
    TfrmNawigacja::RegisterScreen(56, [](const QString& path, int typ) { TfrmTestGramatyka::Open(path, typ); });
}
