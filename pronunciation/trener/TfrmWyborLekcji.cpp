/*
 * Runs the pronunciation trainer's lesson-choice screen. LoadLessonList fills lessons_. Each
 * RefreshList rereads the statistics file into lessons_, rebuilds rows_ and resizes the
 * owner-drawn LessonGrid and the scroll bar; the grid then paints rows_ from firstShown_ on. A
 * click on a lesson row reaches OpenSelectedLesson, which may first run the microphone prompt,
 * then hides this screen and hands the lesson's phrase scores to TfrmLekcja. The lesson screen
 * reports back through SetPhraseScore and LessonClosed, whose results are written to the
 * statistics file unless it was found damaged.
 */
#include "pronunciation/trener/TfrmWyborLekcji.h"

#include "pronunciation/trener/PhraseStatistics.h"
#include "pronunciation/trener/TfrmLekcja.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMessage.h"
#include "app/TfrmMsgBox.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"
#include "controls/ResourceLibrary.h"
#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/XmlReading.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>

namespace {

// The grid's place on the screen: RefreshList keeps this left and top but sets the width and
// height from the column layout and the row count.
constexpr QRect kMenu(77, 270, 534, 384);

} // namespace

// The owner-drawn list of lessons: title row and lesson rows, the row under
// the mouse highlighted, a click on a lesson row opens it.
class LessonGrid : public QWidget {
public:
    explicit LessonGrid(TfrmWyborLekcji& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Menu"));
        // Mouse tracking makes mouseMoveEvent fire with no button pressed, so the highlight
        // follows the pointer.
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

    // Integer division maps any y inside a row to that row; any y below kRowHeight gives 0, the
    // title row.
    int RowAt(int y) const { return y / LessonList::kRowHeight; }

    // The lesson number shown in screen row `row`, 0 for none.
    int LessonNumberAt(int row) const
    {
        // LessonIndexAt turns a screen row into an index of rows_ for the current scroll offset; a
        // negative answer means no lesson is shown there.
        const int index = LessonList::LessonIndexAt(row, screen_.firstShown_, screen_.rows_.size());
        // The 1-based number stored in the row, which OpenSelectedLesson expects; 0 stands for an
        // empty row.
        return index < 0 ? 0 : screen_.rows_[index].Number;
    }

protected:
    // Each screen row is painted across four columns whose widths depend on the lesson count. Row
    // 0 always gets the titles, and cells of rows past the last lesson are left unpainted.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int lessons = screen_.rows_.size();
        const LessonList::Columns columns = LessonList::ColumnsFor(lessons);
        for (int row = 0; row < LessonList::RowCount(lessons); ++row) {
            int x = 0;
            for (int c = 0; c < 4; ++c) {
                const QRect cell(x, row * LessonList::kRowHeight, columns.Widths[c], LessonList::kRowHeight);
                // Cells are laid left to right, so each starts where the previous column's width
                // ended.
                x += columns.Widths[c];
                if (row == 0) {
                    LessonList::PaintTitleCell(p, cell, screen_.titles_.value(c), screen_.pictures_);
                    continue;
                }
                const int index = LessonList::LessonIndexAt(row, screen_.firstShown_, lessons);
                if (index >= 0)
                    LessonList::PaintRowCell(p, cell, LessonList::Column(c), screen_.rows_[index], row == hover_,
                                             screen_.pictures_);
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int row = RowAt(event->position().toPoint().y());
        // Repaints only when the pointer crosses into another row, not on every move.
        if (row != hover_) {
            hover_ = row;
            update();
        }
    }

    void leaveEvent(QEvent*) override
    {
        // -1 matches no screen row, so nothing stays highlighted once the pointer leaves the grid.
        hover_ = -1;
        update();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const int row = RowAt(event->position().toPoint().y());
        // A click on row 0 (titles) is ignored. A click below the last lesson passes 0, which
        // OpenSelectedLesson answers with its "choose a lesson" message.
        if (row >= 1)
            screen_.OpenSelectedLesson(LessonNumberAt(row));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // angleDelta counts 120 per standard wheel notch, so 240 gives 2 and moves firstShown_
        // back by two rows; deltas under one notch are dropped, and ScrollTo clamps the result.
        const int notches = event->angleDelta().y() / 120;
        if (notches != 0)
            screen_.ScrollTo(screen_.firstShown_ - notches);
    }

private:
    // The owning screen; as a friend, the grid reads its rows_, firstShown_, titles_ and pictures_
    // directly.
    TfrmWyborLekcji& screen_;
    int hover_ = -1;
};

// lessonScreen is held by reference and must outlive this screen; prompt may be null, and then
// StartSpeechPrompt returns at once.
TfrmWyborLekcji::TfrmWyborLekcji(const TUser& signedIn, TfrmLekcja& lessonScreen, TfrmMessage* prompt, QWidget* parent)
    : TrainerWindow(signedIn, QStringLiteral("frmWyborLekcji"), parent)
    , lessonScreen_(lessonScreen)
    , prompt_(prompt)
{
    CreateControls();
    SkinWindow(this);
}

void TfrmWyborLekcji::CreateControls()
{
    lbLekcje_ = new TAALabel(this);
    lbLekcje_->setObjectName(QStringLiteral("lbLekcje"));
    lbLekcje_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 24, true));
    lbLekcje_->setFontColor(QColor(0x06, 0x36, 0x63));
    lbLekcje_->setAutoSize(true);
    lbLekcje_->move(128, 224);
    lbLekcje_->setCaption(QStringLiteral("Wybierz lekcję"));

    menu_ = new LessonGrid(*this);
    menu_->setGeometry(kMenu);

    sb_ = new TWOwnrScrllBar(this);
    sb_->setObjectName(QStringLiteral("SB"));
    sb_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    sb_->setCtrl3D(false);
    sb_->setGeometry(622, 270, 21, 384);
    sb_->setMin(0);
    sb_->setMax(0);
    if (Resources().isLoaded())
        sb_->UseLibraryPictures(Resources());
    // Hidden with range 0..0 until RefreshList shows it and sets its maximum from the lesson
    // count.
    sb_->hide();
    // A move of the bar itself sets firstShown_ here, while wheel scrolling goes through ScrollTo,
    // which moves the bar; either way RefreshList repaints.
    connect(sb_, &TWOwnrScrllBar::changed, this, [this] {
        firstShown_ = sb_->Position();
        RefreshList();
    });

    pictures_.HeaderLeft = SkinPicture(QStringLiteral("naglUp1"));
    pictures_.HeaderMiddle = SkinPicture(QStringLiteral("naglUp2"));
    pictures_.HeaderRight = SkinPicture(QStringLiteral("naglUp3"));
    pictures_.Row = SkinPicture(QStringLiteral("Wiersz_L1_UP"));
    pictures_.RowHover = SkinPicture(QStringLiteral("Wiersz_L1_Hover"));
    pictures_.BarBackground = SkinPicture(QStringLiteral("IMG_PRTlo"));
    pictures_.BarFill = SkinPicture(QStringLiteral("IMG_PR"));
}

QWidget* TfrmWyborLekcji::Menu() const
{
    return menu_;
}

QString TfrmWyborLekcji::StatisticsPath() const
{
    return UserFiles::PhraseStatisticsPath(App().ContentPath(QStringLiteral("/Users"), QString()), user_.Id);
}

void TfrmWyborLekcji::LoadLessonList()
{
    // Both cleared so that a newly read list's problems are reported again on the next show.
    unreadableFiles_.clear();
    listReported_ = false;
    try {
        // Lesson files that cannot be read are collected in unreadableFiles_ instead of failing
        // the load. A ContentError leaves no lessons and records Lekcje.txt alone, which showEvent
        // recognises as the missing-list case.
        lessons_ = ::LoadLessonList(App().ContentPath(QStringLiteral("/Lekcje"), QString()), &unreadableFiles_);
    } catch (const ContentError&) {
        lessons_.clear();
        unreadableFiles_ = QStringList{QStringLiteral("Lekcje.txt")};
    }
}

void TfrmWyborLekcji::LoadStatistics()
{
    // Cleared on each load, so a file that reads correctly again becomes writable again.
    statisticsDamaged_ = false;
    try {
        PhraseStatistics::LoadStatistics(StatisticsPath(),
                                         App().ContentPath(QStringLiteral("/Lekcje"), QStringLiteral("Statystyka.xml_")),
                                         lessons_, DefaultFileWriter());
    } catch (const StatisticsFileError& error) {
        statisticsDamaged_ = true;
        // damageReported_ is reset only in showEvent, so the refreshes caused by scrolling do not
        // repeat the message during one showing.
        if (damageReported_)
            return;
        damageReported_ = true;
        ShowMsgBox(QString::fromStdString(error.what()) + QStringLiteral(" Wyniki ćwiczeń wymowy nie zostaną zapisane."),
                   QStringLiteral("Błąd"), TfrmMsgBox::Information);
    } catch (const FileWriteError& error) {
        // A write failure does not set statisticsDamaged_, so later saves are still attempted.
        ShowMsgBox(WriteFailureMessage(error, QStringLiteral("statystyk wymowy")), QStringLiteral("Błąd"),
                   TfrmMsgBox::Information);
    }
}

bool TfrmWyborLekcji::SaveStatistics()
{
    // Nothing is written over a damaged file or when there are no lessons; both answer false
    // without a message.
    if (statisticsDamaged_ || lessons_.isEmpty())
        return false;
    try {
        PhraseStatistics::SaveStatistics(StatisticsPath(), lessons_, DefaultFileWriter());
        return true;
    } catch (const StatisticsFileError& error) {
        ShowMsgBox(QString::fromStdString(error.what()), QStringLiteral("Błąd"), TfrmMsgBox::Information);
    } catch (const FileWriteError& error) {
        ShowMsgBox(WriteFailureMessage(error, QStringLiteral("statystyk wymowy")), QStringLiteral("Błąd"),
                   TfrmMsgBox::Information);
    }
    return false;
}

void TfrmWyborLekcji::SetLessonResult(int lessonNumber, int score)
{
    // Lesson numbers are 1-based: number 3 updates lessons_[2], and numbers outside 1..size are
    // ignored.
    if (lessonNumber < 1 || lessonNumber > lessons_.size())
        return;
    lessons_[lessonNumber - 1].Score = score;
    lessons_[lessonNumber - 1].Date = QDateTime::currentDateTime();
}

void TfrmWyborLekcji::SetPhraseScore(int lessonNumber, int phraseIndex, int score)
{
    if (lessonNumber < 1 || lessonNumber > lessons_.size())
        return;
    QVector<TFraza>& phrases = lessons_[lessonNumber - 1].Phrases;
    if (phraseIndex >= 0 && phraseIndex < phrases.size())
        phrases[phraseIndex].Score = score;
}

void TfrmWyborLekcji::LessonClosed(int lessonNumber, int average, bool showList)
{
    // A negative average carries no result, so nothing is stored or saved.
    if (average >= 0) {
        SetLessonResult(lessonNumber, average);
        SaveStatistics();
    }
    if (!showList)
        return;
    // RefreshList rereads the file just saved, so the row shows the new score and date.
    RefreshList();
    ShowScreen();
}

void TfrmWyborLekcji::RefreshList()
{
    // The statistics are reread on every refresh, scroll steps included.
    LoadStatistics();
    rows_ = LessonList::Rows(lessons_);
    const LessonList::Columns columns = LessonList::ColumnsFor(lessons_.size());
    // Clamped because the lesson count may have changed since firstShown_ was set.
    firstShown_ = std::clamp(firstShown_, 0, LessonList::ScrollMaximum(lessons_.size()));
    menu_->setGeometry(kMenu.left(), kMenu.top(), columns.Width(),
                       LessonList::RowCount(lessons_.size()) * LessonList::kRowHeight);
    sb_->setVisible(columns.ScrollBar);
    sb_->setMax(LessonList::ScrollMaximum(lessons_.size()));
    menu_->update();
}

void TfrmWyborLekcji::ScrollTo(int position)
{
    // Clamping keeps at least the range RefreshList uses; an unchanged position returns early and
    // spares a reread of the statistics file.
    position = std::clamp(position, 0, LessonList::ScrollMaximum(lessons_.size()));
    if (position == firstShown_)
        return;
    sb_->setPosition(position);
    firstShown_ = position;
    RefreshList();
}

void TfrmWyborLekcji::OpenSelectedLesson(int lessonNumber)
{
    if (lessonNumber <= 0 || lessonNumber > lessons_.size()) {
        ShowMsgBox(QStringLiteral("Wybierz lekcję."), QStringLiteral("Uwaga"), TfrmMsgBox::Information);
        return;
    }
    const TLekcja& lesson = lessons_[lessonNumber - 1];
    // The lesson file must exist under Lekcje before this screen is left.
    if (!QFileInfo::exists(App().ContentPath(QStringLiteral("/Lekcje"), lesson.File))) {
        ShowMsgBox(QStringLiteral("Brak pliku lekcji: ") + lesson.File + QStringLiteral("."), QStringLiteral("Błąd"),
                   TfrmMsgBox::Information);
        return;
    }
    // StartSpeechPrompt clears firstStart_ only after OK and calibration; closing the prompt any
    // other way leaves the lesson unopened.
    if (firstStart_) {
        // The lesson needs the speech system, which the prompt starts.
        StartSpeechPrompt();
        if (firstStart_)
            return;
    }
    // Scores are passed in phrase order; the lesson screen reports them back by that index through
    // SetPhraseScore.
    QVector<int> scores;
    for (const TFraza& phrase : lesson.Phrases)
        scores.push_back(phrase.Score);
    hide();
    lessonScreen_.OpenLesson(lessonNumber, lesson.File, scores);
}

void TfrmWyborLekcji::StartSpeechPrompt()
{
    if (prompt_ == nullptr)
        return;
    prompt_->SetText(HintOr(180, QStringLiteral("Podłącz mikrofon i naciśnij OK.")));
    // Skip is offered only after the speech system has started once; on the first start, OK is the
    // only way on.
    prompt_->btnSkip()->setVisible(!firstStart_);
    prompt_->btnOK()->setVisible(true);
    prompt_->ShowModal();
    if (prompt_->answer()) {
        prompt_->SetText(HintOr(181, QStringLiteral("Trwa dopasowywanie do mikrofonu...")));
        prompt_->btnOK()->setVisible(false);
        prompt_->btnSkip()->setVisible(false);
        // Shown modeless so the message stays on view during calibration; processEvents lets it
        // paint before the calls below take over the thread.
        prompt_->ShowModeless();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        lessonScreen_.InitSpeechSystem();
        lessonScreen_.CalibrateSpeech();
        firstStart_ = false;
        prompt_->close();
        // OK is made visible again so the next modal showing starts with it.
        prompt_->btnOK()->setVisible(true);
        QApplication::restoreOverrideCursor();
    }
    prompt_->btnSkip()->setVisible(false);
}

void TfrmWyborLekcji::ShowScreen()
{
    show();
    raise();
    activateWindow();
}

void TfrmWyborLekcji::PrepareProfile(const TUser& profile)
{
    // Works on a copy, so whatever CreateStatistics does to the lessons stays out of the signed-in
    // learner's lessons_.
    QVector<TLekcja> lessons = lessons_;
    try {
        PhraseStatistics::CreateStatistics(
            UserFiles::PhraseStatisticsPath(App().ContentPath(QStringLiteral("/Users"), QString()), profile.Id),
            App().ContentPath(QStringLiteral("/Lekcje"), QStringLiteral("Statystyka.xml_")), lessons, DefaultFileWriter());
    } catch (const StatisticsFileError&) {
        // A damaged template: the file is made on the first visit instead.
    } catch (const FileWriteError&) {
        // Likewise; the first visit reports what stops it.
    }
}

void TfrmWyborLekcji::showEvent(QShowEvent* event)
{
    PrepareToShow();
    lbLekcje_->setCaption(HintOr(178, QStringLiteral("Wybierz lekcję")));
    titles_ = {HintOr(186, QStringLiteral("Nr")), HintOr(177, QStringLiteral("Lekcja")),
               HintOr(179, QStringLiteral("Data")), HintOr(176, QStringLiteral("Wynik"))};
    // Every showing starts at the top of the list.
    firstShown_ = 0;
    sb_->setPosition(0);
    damageReported_ = false;
    RefreshList();
    QWidget::showEvent(event);
    // After the screen is on view: what could not be read, then the prompt.
    QTimer::singleShot(0, this, [this] {
        // singleShot(0) runs after the show event has finished; if the screen was hidden
        // meanwhile, nothing is reported or prompted.
        if (!isVisible())
            return;
        if (!unreadableFiles_.isEmpty() && !listReported_) {
            listReported_ = true;
            // A single "Lekcje.txt" entry is the marker LoadLessonList sets when the list itself
            // failed; any other names are joined with commas into one message.
            const QString message = unreadableFiles_ == QStringList{QStringLiteral("Lekcje.txt")}
                                        ? QStringLiteral("Brak pliku listy lekcji wymowy: Lekcje\\Lekcje.txt.")
                                        : QStringLiteral("Nie można odczytać plików lekcji: ") +
                                              unreadableFiles_.join(QStringLiteral(", ")) + QStringLiteral(".");
            ShowMsgBox(message, QStringLiteral("Błąd"), TfrmMsgBox::Information);
        }
        // The microphone prompt only makes sense when there is a lesson to open.
        if (!lessons_.isEmpty())
            StartSpeechPrompt();
    });
}

void TfrmWyborLekcji::closeEvent(QCloseEvent* event)
{
    // When RouteWindowSystemClose answers true it has taken the event, with the save handed to it;
    // otherwise the statistics are saved here before the normal close.
    if (RouteWindowSystemClose(event, [this] { SaveStatistics(); }))
        return;
    SaveStatistics();
    QWidget::closeEvent(event);
}

void TfrmWyborLekcji::btnWrocClick()
{
    // close() runs closeEvent, which saves the statistics before the main menu becomes the current
    // screen.
    close();
    App().ScreenState = Screens::MainMenu;
    ShowCurrentScreen();
}



