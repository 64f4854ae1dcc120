/*
 * Runs the vocabulary exercise in one of the modes 1, 2, 4 and 8, taken from the exercise type: 1
 * is a scrollable word list with per-word playback, hold-to-record and printing; 2 shows a word
 * with options to choose; 4 shows the translation and takes the word typed into edtOdp2_; 8 plays
 * the entry and takes the word typed into edtOdp_. A VocabularyQuiz holds the entries, the dealt
 * order and the counts, and the screen shows its state: StartExercise deals and shows the mode's
 * widgets, ChooseOption, CheckTyped and NextTyped step through the quiz, and ShowEnd shows the
 * percentage. btnNext_'s Tag switches between checking and moving on. Recording is a press held
 * for kHoldMs on a list row or on the Nagraj button, tracked by hold_ and holdRow_.
 */
#include "TfrmSlowka.h"

#include "WordListPrintDocument.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/shared/PrintedSheet.h"

#include "aids/TfrmPomoc.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/TElement.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdOdpList.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TEdZeszytStatystyki.h"
#include "controls/TWOwnrScrllBar.h"

#include "platform/WaveOutput.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

using vocabulary::TOdpItem;
using vocabulary::TSlowka;

namespace {

// The list and question area in screen pixels, x 208 to 697 and y 206 to 656; most widgets are
// placed relative to its left and right edges.
const QRect kArea(208, 206, 490, 451);
const QRect kNotebook(190, 110, 529, 570);
// A record press must be held this long (750 ms) before recording starts; an earlier release shows
// the too-short message.
constexpr int kHoldMs = 750;
const QColor kRightGreen(0x0F, 0xAE, 0x20);
const QColor kRightTyped(0x00, 0x80, 0x00);

// Only a wrongly typed answer gets the grey struck-out style; every other state uses the plain
// one.
QString FieldStyle(bool struckOut)
{
    return struckOut ? QStringLiteral("QLineEdit { font-weight: bold; color: #BBBBBB; text-decoration: line-through;"
                                      " background: white; border: 1px solid #9DB3C8; padding: 0px 4px; }")
                     : QStringLiteral("QLineEdit { font-weight: bold; color: black; background: white;"
                                      " border: 1px solid #9DB3C8; padding: 0px 4px; }");
}

// Labels start empty, hidden and auto-sized, so callers only position them and set captions.
TAALabel* NewLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& colour)
{
    auto* label = new TAALabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setFontColor(colour);
    label->setAutoSize(true);
    label->setCaption(QString());
    label->hide();
    return label;
}

} // namespace

// "Obszar": the word list of mode 1; the screen lays it out and handles its input.
class TWordListArea : public QWidget {
public:
    // Forwards painting and mouse input to the screen, which keeps the layout, the hover row and
    // the hold state.
    explicit TWordListArea(TfrmSlowka& screen)
        : QWidget(&screen)
        , screen_(screen)
    {
        setObjectName(QStringLiteral("Obszar"));
        // Mouse tracking makes mouseMoveEvent fire with no button held, which the hover hints and
        // the plural highlight need.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        screen_.PaintArea(p);
    }
    void mouseMoveEvent(QMouseEvent* event) override { screen_.AreaHovered(event->position().toPoint()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        screen_.AreaPressed(event->position().toPoint(), event->button());
    }
    // Every release is forwarded; AreaReleased acts only while a list hold is running.
    void mouseReleaseEvent(QMouseEvent*) override { screen_.AreaReleased(); }
    void leaveEvent(QEvent*) override
    {
        // Leaving the area clears the hint and the plural highlight, repainting only when a row
        // was highlighted.
        App().HintWindowText.clear();
        if (screen_.hotPluralRow_ >= 0) {
            screen_.hotPluralRow_ = -1;
            update();
        }
    }

private:
    TfrmSlowka& screen_;
};

// random_ is seeded from the current time, so each opening deals a different order.
TfrmSlowka::TfrmSlowka(QWidget* parent)
    : TExerciseScreen(QStringLiteral("frmSlowka"),
                      Traits{.MissingFileCode = 2, .TabLeft = 720, .TabTop = 150, .WithTabs = true,
                             .InstructionPoints = 13, .Scored = false},
                      parent)
    , random_(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()))
{
    icons_ = WordListIcons::Draw();
    listFont_ = SkinFont(QStringLiteral("Tahoma"), 11);
    CreateComponents();
    listHoldTimer_.setSingleShot(true);
    listHoldTimer_.setInterval(kHoldMs);
    recHoldTimer_.setSingleShot(true);
    recHoldTimer_.setInterval(kHoldMs);
    // Both timers lead to HoldElapsed, which uses holdRow_ to tell a list hold (row 0 or more)
    // from a Nagraj-button hold (-1).
    connect(&listHoldTimer_, &QTimer::timeout, this, &TfrmSlowka::HoldElapsed);
    connect(&recHoldTimer_, &QTimer::timeout, this, &TfrmSlowka::HoldElapsed);
}

TfrmSlowka::~TfrmSlowka() = default;

// 2 matches the Traits' MissingFileCode; when the file check fails, no screen is created and null
// is returned.
TfrmSlowka* TfrmSlowka::Open(const QString& path, int typ)
{
    if (!CheckFileExists(path, 2))
        return nullptr;
    auto* screen = new TfrmSlowka;
    screen->OpenExerciseScreen(path, typ);
    return screen;
}

void TfrmSlowka::CreateComponents()
{
    setFocusPolicy(Qt::StrongFocus);
    // No check button: typed answers are checked through btnNext_ and Enter.
    btnSpr()->hide();
    SetWorkingAreaLeft(kArea.left());
    Polecenie()->setGeometry(kArea.left(), 128, kArea.width(), 27);
    Polecenie()->setFont(SkinFont(QStringLiteral("Georgia"), 13));

    area_ = new TWordListArea(*this);
    area_->setGeometry(kArea);
    area_->hide();
    // Between the list and the page tabs at 720.
    ScrollBar()->setGeometry(kArea.right() + 2, kArea.top(), 18, kArea.height());
    if (Resources().isLoaded())
        ScrollBar()->UseLibraryPictures(Resources());
    // Each scrollbar step is 10 pixels, so position 3 scrolls the list by 30; the layout is
    // rebuilt for the new offset.
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] {
        scrollOffset_ = ScrollBar()->Position() * 10;
        Relayout();
        area_->update();
    });

    statystyka_ = new TEdZeszytStatystyki(this);
    statystyka_->setObjectName(QStringLiteral("Statystyka"));
    statystyka_->move(845, 430);
    statystyka_->hide();

    const QFont word = SkinFontPx(QStringLiteral("Georgia"), 28, true);
    lSlowko_ = NewLabel(this, QStringLiteral("L_Slowko"), word, QColor(0x22, 0x3A, 0x5E));
    lSlowko_->move(kArea.left() + 10, 200);
    lSlowko2_ = NewLabel(this, QStringLiteral("L_Slowko_2"), word, QColor(0x22, 0x3A, 0x5E));
    lSlowko2_->move(kArea.left() + 10, 200);

    listaOdp_ = new TEdOdpList(this);
    listaOdp_->setObjectName(QStringLiteral("ListaODP"));
    listaOdp_->setGeometry(kArea.left(), 260, kArea.width(), 250);
    listaOdp_->setFont(SkinFontPx(QStringLiteral("Georgia"), 17, true));
    listaOdp_->setIcon(SkinPicture(QStringLiteral("ODP_Icon")));
    listaOdp_->setIconOK(SkinPicture(QStringLiteral("ODP_IconOK")));
    listaOdp_->setIconWrong(SkinPicture(QStringLiteral("ODP_IconWrong")));
    listaOdp_->setCzyZmiennaLiczbaOdpowiedzi(true);
    listaOdp_->setCursor(Qt::PointingHandCursor);
    listaOdp_->installEventFilter(this);
    listaOdp_->hide();

    const QFont feedback = SkinFontPx(QStringLiteral("Georgia"), 20, true);
    lblOdp_ = NewLabel(this, QStringLiteral("lblOdp"), feedback, kRightGreen);
    lblOdp_->move(kArea.left() + 10, 530);

    // Both answer fields share font, style and event filter; the filter turns Enter into
    // btnNextClick.
    auto field = [this](const QString& name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        QFont font = SkinFontPx(QStringLiteral("Tahoma"), 17, true);
        edit->setFont(font);
        edit->setStyleSheet(FieldStyle(false));
        edit->setGeometry(kArea.left() + 10, 280, 320, 30);
        edit->installEventFilter(this);
        edit->hide();
        return edit;
    };
    // edtOdp_ (mode 8) sits higher at y 230; edtOdp2_ (mode 4) stays at y 280, under the
    // translation label.
    edtOdp_ = field(QStringLiteral("edtOdp"));
    edtOdp_->move(kArea.left() + 10, 230);
    edtOdp2_ = field(QStringLiteral("edtOdp2"));

    wynik_ = NewLabel(this, QStringLiteral("Wynik"), feedback, Qt::red);
    wynik_->move(kArea.left() + 10, 290);
    poprawnie_ = NewLabel(this, QStringLiteral("Poprawnie"), SkinFontPx(QStringLiteral("Tahoma"), 20, true),
                          QColor(0x22, 0x22, 0x22));
    poprawnie_->move(kArea.left() + 10, 322);
    wynik2_ = NewLabel(this, QStringLiteral("Wynik2"), feedback, Qt::red);
    wynik2_->move(kArea.left() + 10, 340);
    poprawnie2_ = NewLabel(this, QStringLiteral("Poprawnie2"), SkinFontPx(QStringLiteral("Tahoma"), 20, true),
                           QColor(0x22, 0x22, 0x22));
    poprawnie2_->move(kArea.left() + 10, 372);
    tlumaczenie_ = NewLabel(this, QStringLiteral("Tlumaczenie"), SkinFont(QStringLiteral("Georgia"), 14),
                            QColor(0x55, 0x55, 0x55));
    tlumaczenie_->move(kArea.left() + 10, 400);

    // The setGeometry that follows puts it at the area's right edge, 176 pixels wide.
    btnNext_ = AddSideButton(QStringLiteral("btn_Next"), QStringLiteral(" Dalej"), 590, QStringLiteral("glyphStart"));
    btnNext_->setGeometry(kArea.right() - 176, 590, 176, 50);
    btnNext_->hide();
    // Tag 1 means the next click moves on; tag 0 means it checks a typed answer.
    connect(btnNext_, &TEdResButton::clicked, this, &TfrmSlowka::btnNextClick);
    // In the side column (the navigation bar keeps it there), under the statistics.
    btnJeszczeRaz_ = AddSideButton(QStringLiteral("btnJeszczeRaz"), QStringLiteral("Jeszcze raz"), 650,
                                   QStringLiteral("glyphJeszczeRaz"));
    btnJeszczeRaz_->hide();
    connect(btnJeszczeRaz_, &TEdResButton::clicked, this, &TfrmSlowka::btnJeszczeRazClick);

    // The side column: listening, recording, the keyboard, replay and printing.
    // The framework's own media handler finds no header item here and does nothing.
    connect(btnMedia(), &TEdResButton::clicked, this, &TfrmSlowka::btnMediaClick);
    btnRec_ = AddSideButton(QStringLiteral("btnRec"), QStringLiteral("Nagraj"), 252, QStringLiteral("glyphRecord"));
    // Nagraj has no clicked handler: the event filter starts and ends recording from its press and
    // release.
    btnRec_->installEventFilter(this);
    btnRec_->hide();
    btnPlayRecorded_ = AddSideButton(QStringLiteral("btnPlayRecorded"), QStringLiteral("Odtwórz "), 364,
                                     QStringLiteral("glyphPlay"));
    btnPlayRecorded_->hide();
    connect(btnPlayRecorded_, &TEdResButton::clicked, this, &TfrmSlowka::btnPlayRecordedClick);
    btnDrukuj_ = AddSideButton(QStringLiteral("btnDrukuj"), QStringLiteral("Drukuj"), 420, QStringLiteral("glyphDrukuj"));
    btnDrukuj_->hide();
    connect(btnDrukuj_, &TEdResButton::clicked, this, &TfrmSlowka::btnDrukujClick);
    btnKlawiaturka()->setToolTip(QStringLiteral(" "));
    connect(btnKlawiaturka(), &TEdResButton::mouseEntered, this,
            [] { App().HintWindowText = QStringLiteral("Dodatkowa klawiatura"); });
    connect(btnKlawiaturka(), &TEdResButton::mouseLeft, this, [] { App().HintWindowText.clear(); });
    SetKeyboardPlace(QPoint(kArea.left() + 10, 440));

    // Below the feedback and the translation of the last answer.
    PanelWynik()->move(kArea.left() + (kArea.width() - PanelWynik()->width()) / 2, 470);
    // The order matters: the background is chosen, then the text panel is drawn onto it, and only
    // then does the scrollbar take its backdrop from the finished picture.
    SetRandomBackground(QStringLiteral("Background_slow"));
    SetBackground(WithTextPanel(Background(), kNotebook));
    ScrollBar()->setIMG_BKG(BackgroundBehind(ScrollBar()->geometry()));
}

QWidget* TfrmSlowka::Obszar() const
{
    return area_;
}

// Null in modes 1 and 2, which have no answer field.
QLineEdit* TfrmSlowka::AnswerField() const
{
    return ModeField();
}

QLineEdit* TfrmSlowka::ModeField() const
{
    switch (quiz_.Mode()) {
    case 4: return edtOdp2_;
    case 8: return edtOdp_;
    default: return nullptr;
    }
}

// Mode 4 uses the second feedback pair, placed lower (y 340 and 372); every other mode uses the
// first.
TAALabel* TfrmSlowka::ModeFeedback() const
{
    return quiz_.Mode() == 4 ? wynik2_ : wynik_;
}

TAALabel* TfrmSlowka::ModeCorrectWord() const
{
    return quiz_.Mode() == 4 ? poprawnie2_ : poprawnie_;
}

QString TfrmSlowka::RecordingFile(const QString& name)
{
    return LearnerRecordingFile(name);
}

// Mode() counts from 60, so exercise types 61, 62, 64 and 68 give quiz modes 1, 2, 4 and 8.
void TfrmSlowka::LoadExercise(const ExerciseDocument& document)
{
    const int mode = Mode() - 60;
    documentTitle_ = TrimText(document.Header().Name(App().NamesLanguage));
    VocabularyDocument read = VocabularyDocument::Read(document, mode, App().InstructionLanguage);
    instruction_ = read.Instruction;
    quiz_ = VocabularyQuiz(mode, std::move(read.Entries));
}

// Hides the widgets that only some modes show, so StartExercise can show just the current mode's;
// the answer fields, statistics and list area are set there directly.
void TfrmSlowka::HideAll()
{
    ScrollBar()->hide();
    btnNext_->hide();
    lSlowko_->hide();
    lSlowko2_->hide();
    listaOdp_->hide();
    PanelWynik()->hide();
    Klawiaturka()->hide();
    btnPlayRecorded_->hide();
    lblOdp_->hide();
    btnJeszczeRaz_->hide();
    for (TAALabel* label : {wynik_, poprawnie_, wynik2_, poprawnie2_, tlumaczenie_})
        label->hide();
}

void TfrmSlowka::StartExercise()
{
    // A hold or recording left from the previous round is cancelled first, and the recording is
    // ended with false.
    CancelHold();
    HideAll();
    const int mode = quiz_.Mode();
    // Start deals the entries with random_; the statistics and result panel then show the fresh
    // counts.
    quiz_.Start(random_);
    UpdateStatistics();
    PanelWynik()->setWynik(0);
    SetInstruction(instruction_);
    Polecenie()->show();

    const bool otherLanguage = App().CourseLanguage > 1;
    // Outside mode 1 the media button only replays one entry, so it gets the plain caption and tag
    // 0; mode 1 sets its own caption below.
    if (mode != 1) {
        btnMedia()->setCaption(QStringLiteral("Słuchaj"));
        btnMedia()->setTag(0);
    }
    btnDrukuj_->setVisible(mode == 1);
    btnMedia()->setVisible(mode == 1 || mode == 2 || mode == 8);
    btnRec_->setVisible(mode == 2 || mode == 8);
    btnRec_->setGlyph(SkinPicture(QStringLiteral("glyphRecord")));
    // The keyboard button is offered only for CourseLanguage above 1 and only in the typed modes.
    btnKlawiaturka()->setVisible(otherLanguage && (mode == 4 || mode == 8));
    for (QLineEdit* field : {edtOdp_, edtOdp2_}) {
        // ModeField depends on quiz_.Mode(), so only the current mode's field is shown; both
        // fields are cleared and re-enabled.
        const bool shown = field == ModeField();
        field->clear();
        field->setEnabled(true);
        field->setStyleSheet(FieldStyle(false));
        field->setVisible(shown);
    }
    statystyka_->setVisible(mode != 1);
    area_->setVisible(mode == 1);

    if (mode == 1) {
        scrollOffset_ = 0;
        ScrollBar()->setPosition(0);
        btnMedia()->setTag(0);
        btnMedia()->setCaption(HintText(90).isEmpty() ? QStringLiteral("Słuchaj") : HintText(90));
        Relayout();
        area_->update();
    } else if (mode == 2) {
        ShowQuestion();
    } else if (mode == 4) {
        lSlowko2_->setCaption(quiz_.CurrentEntry() ? quiz_.CurrentEntry()->translation : QString());
        lSlowko2_->show();
        edtOdp2_->setFocus();
    } else if (mode == 8) {
        edtOdp_->setFocus();
    }
    // Modes 2 and 8 play the first entry at once; mode 4 plays it only after the answer is
    // checked.
    if (mode == 2 || mode == 8)
        PlayEntry(quiz_.Current());
}

void TfrmSlowka::ShowQuestion()
{
    const TSlowka* entry = quiz_.CurrentEntry();
    lSlowko_->setCaption(entry ? entry->word : QString());
    lSlowko_->show();
    QStringList texts;
    for (const TOdpItem& option : quiz_.Options())
        texts.append(option.text);
    listaOdp_->setOdpowiedzi(texts);
    listaOdp_->setIleOdpowiedzi(static_cast<int>(texts.size()));
    // TEdOdpList counts items from 1, so -1 clears both the selection and the correct mark.
    listaOdp_->setSelectedItem(-1);
    listaOdp_->setCorrect(-1);
    listaOdp_->setEnabled(true);
    listaOdp_->show();
    lblOdp_->hide();
    btnNext_->hide();
    Polecenie()->show();
    // The screen takes focus so keys 1 to 4 and Enter reach keyPressEvent.
    setFocus();
}

void TfrmSlowka::ChooseOption(int option)
{
    // Ignored once answered, or while the list is disabled or hidden, so a second click or key
    // cannot count twice.
    if (quiz_.Mode() != 2 || quiz_.Answered() || !listaOdp_->isEnabled() || !listaOdp_->isVisible())
        return;
    if (option < 0 || option >= static_cast<int>(quiz_.Options().size()))
        return;
    const bool right = quiz_.Choose(option);
    // The list's items are 1-based, so option 0 is item 1.
    listaOdp_->setSelectedItem(option + 1);
    // Every correct option is marked, so after a wrong pick the learner still sees the right one.
    for (int i = 0; i < static_cast<int>(quiz_.Options().size()); ++i)
        if (quiz_.Options()[i].correct)
            listaOdp_->setCorrect(i + 1);
    lblOdp_->setCaption(right ? QStringLiteral("Bardzo dobrze!") : QStringLiteral("Źle!"));
    lblOdp_->setFontColor(right ? kRightGreen : Qt::red);
    lblOdp_->show();
    // Tag 1 tells btnNext_ and Enter to move on to the next question.
    btnNext_->setTag(1);
    btnNext_->show();
    listaOdp_->setEnabled(false);
    UpdateStatistics();
    setFocus();
}

void TfrmSlowka::UpdateStatistics()
{
    statystyka_->setPoprawnie(static_cast<unsigned>(quiz_.CorrectCount()));
    statystyka_->setBlednie(static_cast<unsigned>(quiz_.WrongCount()));
    statystyka_->setXFactor(static_cast<unsigned>(quiz_.Percent()));
}

void TfrmSlowka::btnNextClick()
{
    switch (quiz_.Mode()) {
    case 2:
        // Ignored until the question is answered.
        if (!quiz_.Answered())
            return;
        // The previous sample stops before the next one plays.
        StopPlayback();
        // When Next finds no entry left, the end panel is shown instead of a question.
        if (quiz_.Next(random_)) {
            PlayEntry(quiz_.Current());
            ShowQuestion();
        } else {
            listaOdp_->setEnabled(false);
            ShowEnd();
        }
        break;
    case 4:
    case 8:
        // Tag 1 means a checked answer is on show and the click moves on; tag 0 means the typed
        // text is checked.
        if (btnNext_->Tag() == 1)
            NextTyped();
        else
            CheckTyped();
        break;
    default: break;
    }
}

void TfrmSlowka::CheckTyped()
{
    QLineEdit* field = ModeField();
    // Ignored when the field is disabled or the entry is already answered, so pressing Enter twice
    // cannot count twice.
    if (field == nullptr || !field->isEnabled() || quiz_.Answered())
        return;
    const int mode = quiz_.Mode();
    field->setStyleSheet(FieldStyle(false));
    const TSlowka* entry = quiz_.CurrentEntry();
    if (entry == nullptr)
        return;
    if (mode == 8) {
        // In mode 8 the translation drops from 14 to 12 points when it would be wider than 470
        // pixels, the area's width less 20.
        QFont font = SkinFont(QStringLiteral("Georgia"), 14);
        if (QFontMetrics(font).horizontalAdvance(entry->translation) > kArea.width() - 20)
            font = SkinFont(QStringLiteral("Georgia"), 12);
        tlumaczenie_->setFont(font);
        tlumaczenie_->setCaption(entry->translation);
        tlumaczenie_->show();
    }
    // The quiz decides and counts the answer, using the learner's case setting and the course's
    // Skroty.
    const bool right = quiz_.CheckTyped(field->text(), CurrentLearnerSettings().CaseSensitive, Course().Skroty());
    TAALabel* feedback = ModeFeedback();
    TAALabel* correctWord = ModeCorrectWord();
    if (right) {
        feedback->setCaption(QStringLiteral("Bardzo dobrze!"));
        feedback->setFontColor(kRightTyped);
        correctWord->hide();
    } else {
        feedback->setCaption(QStringLiteral("Poprawnie:"));
        feedback->setFontColor(Qt::red);
        correctWord->setCaption(entry->word);
        correctWord->show();
        // A wrong answer strikes out the typed text and shows the entry's word under it.
        field->setStyleSheet(FieldStyle(true));
    }
    feedback->show();
    UpdateStatistics();
    Klawiaturka()->hide();
    btnKlawiaturka()->hide();
    field->setEnabled(false);
    // With entries left, Next appears with tag 1; otherwise the end panel appears at once. ShowEnd
    // hides the media button, so in mode 4 it is shown again after the word is played, in both
    // branches, so the learner can replay it.
    if (quiz_.UndoneLeft()) {
        btnNext_->setTag(1);
        btnNext_->show();
        if (mode == 4) {
            PlayEntry(quiz_.Current());
            btnMedia()->show();
        }
    } else {
        ShowEnd();
        if (mode == 4) {
            PlayEntry(quiz_.Current());
            btnMedia()->show();
        }
    }
    setFocus();
}

void TfrmSlowka::NextTyped()
{
    const int mode = quiz_.Mode();
    // No entry left: the end panel is shown instead.
    if (!quiz_.Next(random_)) {
        ShowEnd();
        return;
    }
    QLineEdit* field = ModeField();
    btnPlayRecorded_->hide();
    // The mode is already 4 or 8 here, so only the language decides whether the keyboard button
    // returns.
    btnKlawiaturka()->setVisible(App().CourseLanguage > 1);
    field->clear();
    field->setStyleSheet(FieldStyle(false));
    field->setEnabled(true);
    field->show();
    field->setFocus();
    ModeFeedback()->hide();
    ModeCorrectWord()->hide();
    // Mode 4 shows the new translation and hides the media button until the next check. Mode 8
    // hides the old translation and plays the new entry, but only while the instruction is
    // visible.
    if (mode == 4) {
        lSlowko2_->setCaption(quiz_.CurrentEntry()->translation);
        btnNext_->hide();
        btnMedia()->hide();
    } else {
        tlumaczenie_->hide();
        btnNext_->hide();
        if (Polecenie()->isVisible())
            PlayEntry(quiz_.Current());
    }
    // Back to tag 0, so the next Enter or click checks the answer.
    btnNext_->setTag(0);
    SetInstruction(instruction_);
}

void TfrmSlowka::ShowEnd()
{
    PanelWynik()->setWynik(quiz_.Percent());
    // Raised so the result panel lies above the list and labels it is placed over.
    PanelWynik()->raise();
    PanelWynik()->show();
    Polecenie()->hide();
    btnRec_->hide();
    btnMedia()->hide();
    btnNext_->hide();
    btnNext_->setTag(0);
    Klawiaturka()->hide();
    btnKlawiaturka()->hide();
    if (quiz_.Mode() == 2) {
        listaOdp_->hide();
        lblOdp_->hide();
        lSlowko_->hide();
    }
    btnJeszczeRaz_->show();
}

void TfrmSlowka::btnJeszczeRazClick()
{
    // Playback stops before the restart, so no old sample overlaps the first new one.
    StopPlayback();
    StartExercise();
    btnJeszczeRaz_->hide();
}

void TfrmSlowka::EvaluateAnswers(int& correct, int& wrong)
{
    correct = quiz_.CorrectCount();
    wrong = quiz_.WrongCount();
}

void TfrmSlowka::ReleaseExercise()
{
    // Any hold and any playback are stopped before the quiz and the layout are emptied.
    CancelHold();
    StopPlayback();
    quiz_ = VocabularyQuiz();
    layout_ = WordListLayout();
}

void TfrmSlowka::StopPlayback()
{
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
    // In mode 1, tag 1 marks a running whole-list playback; stopping it puts the listen caption
    // back.
    if (quiz_.Mode() == 1 && btnMedia()->Tag() == 1) {
        btnMedia()->setTag(0);
        btnMedia()->setCaption(HintText(90).isEmpty() ? QStringLiteral("Słuchaj") : HintText(90));
    }
}

void TfrmSlowka::PlayEntry(int k)
{
    // Indices outside the entries play nothing; the file is the entry's sampleFile under Slowka/
    // in the media path.
    if (k < 0 || k >= quiz_.Count())
        return;
    if (ExerciseMedia* media = Media())
        media->PlayMedia(App().MediaPath(QStringLiteral("Slowka/") + quiz_.Entries()[k].sampleFile), false);
}

void TfrmSlowka::btnMediaClick()
{
    ExerciseMedia* media = Media();
    // Outside mode 1 the button replays the current entry.
    if (quiz_.Mode() != 1) {
        PlayEntry(quiz_.Current());
        return;
    }
    // In mode 1 the button toggles: tag 1 means a list playback is running, and the click stops
    // it.
    if (btnMedia()->Tag() == 1) {
        StopPlayback();
        return;
    }
    btnMedia()->setTag(1);
    btnMedia()->setCaption(HintText(83).isEmpty() ? QStringLiteral("Zatrzymaj") : HintText(83));
    // Every entry's sample is queued, each with a pause value of "300".
    QStringList files, pauses;
    for (const TSlowka& entry : quiz_.Entries()) {
        files.append(App().MediaPath(QStringLiteral("Slowka/") + entry.sampleFile));
        pauses.append(QStringLiteral("300"));
    }
    // QPointer lets the finish callback do nothing if the screen is gone when the list ends; the
    // tag check skips the reset when a stop already did it.
    QPointer<TfrmSlowka> self(this);
    auto finished = [self] {
        if (self && self->btnMedia()->Tag() == 1) {
            self->btnMedia()->setTag(0);
            self->btnMedia()->setCaption(HintText(90).isEmpty() ? QStringLiteral("Słuchaj") : HintText(90));
        }
    };
    // Without media the callback runs at once, so the button does not stay in its stop state.
    if (media != nullptr)
        media->PlayMediaList(files, pauses, finished);
    else
        finished();
}

void TfrmSlowka::btnPlayRecordedClick()
{
    // Plays the file the Nagraj button recorded, after stopping any exercise media.
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
    kurs::sound::playWaveFile(RecordingFile(QStringLiteral("slowkaRec.wav")).toStdString(),
                              kurs::sound::PlayMode::Background);
}

void TfrmSlowka::Relayout()
{
    // The whole list is laid out again for the current width, scroll offset and font; this runs at
    // the start and at every scroll step.
    WordListParams params;
    params.AreaWidth = area_->width();
    params.ScrollOffset = scrollOffset_;
    params.German = App().CourseLanguage == 2;
    params.Font = listFont_;
    params.PluralIcon = icons_.Plural.size();
    layout_ = LayOutWordList(quiz_.Entries(), params);
    // The maximum comes from the layout's total height against the area's height; the bar shows
    // only in mode 1 when there is something to scroll.
    const int maximum = WordListScrollMaximum(layout_.TotalHeight, area_->height());
    ScrollBar()->setMin(0);
    ScrollBar()->setMax(maximum);
    ScrollBar()->setVisible(maximum > 0 && quiz_.Mode() == 1);
}

void TfrmSlowka::ScrollTo(int position)
{
    // Clamped, so the wheel cannot scroll past either end.
    ScrollBar()->setPosition(std::clamp(position, 0, ScrollBar()->Max()));
}

void TfrmSlowka::PaintArea(QPainter& painter)
{
    PaintWordList(painter, layout_, quiz_.Entries(), listFont_, icons_, hotPluralRow_);
}

void TfrmSlowka::AreaHovered(const QPoint& point)
{
    // While a hold waits or records, hovering changes nothing.
    if (hold_ != HoldState::Idle)
        return;
    const WordListHit hit = WordListHitAt(quiz_.Entries(), point);
    QString hint;
    switch (hit.Zone) {
    case WordListZone::Speaker: hint = HintText(194); break;
    case WordListZone::Record: hint = HintText(195); break;
    case WordListZone::OwnRecording: hint = HintText(197); break;
    // Over the plural icon the hint is the entry's plural itself, and that row becomes the
    // highlighted one.
    case WordListZone::Plural: hint = quiz_.Entries()[hit.Row].plural; break;
    default: break;
    }
    const int hot = hit.Zone == WordListZone::Plural ? hit.Row : -1;
    // The area repaints only when the highlighted row changes.
    if (hot != hotPluralRow_) {
        hotPluralRow_ = hot;
        area_->update();
    }
    area_->setCursor(hit.Zone == WordListZone::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
    App().HintWindowText = hint;
    // A one-space tooltip is set only while there is a hint; the hint text itself is shown through
    // App().HintWindowText.
    area_->setToolTip(hint.isEmpty() ? QString() : QStringLiteral(" "));
}

void TfrmSlowka::AreaPressed(const QPoint& point, Qt::MouseButton button)
{
    // List presses count only in mode 1 and only when no hold is running.
    if (hold_ != HoldState::Idle || quiz_.Mode() != 1)
        return;
    const WordListHit hit = WordListHitAt(quiz_.Entries(), point);
    switch (hit.Zone) {
    case WordListZone::Record:
        // A right click on the record spot starts nothing.
        if (button == Qt::RightButton)
            return;
        // Recording waits for kHoldMs; a holdRow_ of 0 or more marks the hold as the list's.
        hold_ = HoldState::Waiting;
        holdRow_ = hit.Row;
        listHoldTimer_.start();
        break;
    case WordListZone::OwnRecording:
        // Plays the learner's own file, stored under the entry's sample name, after stopping
        // exercise media.
        StopPlayback();
        kurs::sound::playWaveFile(RecordingFile(quiz_.Entries()[hit.Row].sampleFile).toStdString(),
                                  kurs::sound::PlayMode::Background);
        break;
    case WordListZone::Speaker:
    case WordListZone::Word:
        StopPlayback();
        PlayEntry(hit.Row);
        break;
    default: break;
    }
}

void TfrmSlowka::AreaReleased()
{
    // holdRow_ below 0 means there is no list hold: either a Nagraj hold or none at all.
    if (holdRow_ < 0)
        return;
    // Released before the timer fired: the hold is dropped and the learner is told the press was
    // too short.
    if (hold_ == HoldState::Waiting) {
        listHoldTimer_.stop();
        hold_ = HoldState::Idle;
        holdRow_ = -1;
        ShowTooShort();
        return;
    }
    if (hold_ == HoldState::Recording) {
        // The recording ends with true here (CancelHold passes false); the entry is marked as
        // recorded and no longer recording, and the row repaints.
        if (ExerciseMedia* media = Media())
            media->StopMicRecording(true);
        TSlowka& entry = quiz_.Entries()[holdRow_];
        entry.recordingNow = false;
        entry.hasOwnRecording = true;
        hold_ = HoldState::Idle;
        holdRow_ = -1;
        area_->update();
    }
}

void TfrmSlowka::RecPressed()
{
    if (hold_ != HoldState::Idle)
        return;
    // holdRow_ -1 marks this hold as the Nagraj button's rather than a list row's.
    hold_ = HoldState::Waiting;
    holdRow_ = -1;
    recHoldTimer_.start();
}

void TfrmSlowka::RecReleased()
{
    // A list hold in progress is not the button's to end.
    if (holdRow_ >= 0)
        return;
    if (hold_ == HoldState::Waiting) {
        recHoldTimer_.stop();
        hold_ = HoldState::Idle;
        ShowTooShort();
    } else if (hold_ == HoldState::Recording) {
        if (ExerciseMedia* media = Media())
            media->StopMicRecording(true);
        hold_ = HoldState::Idle;
        // After a finished recording the playback button appears and the normal glyph returns.
        btnPlayRecorded_->show();
        btnRec_->setGlyph(SkinPicture(QStringLiteral("glyphRecord")));
    }
}

void TfrmSlowka::HoldElapsed()
{
    // A release before now has set the state back: the button is still held.
    if (hold_ != HoldState::Waiting)
        return;
    hold_ = HoldState::Recording;
    QString file;
    // A list hold records into the learner file named after the entry's sample and marks the row;
    // the Nagraj hold records into slowkaRec.wav and changes the glyph.
    if (holdRow_ >= 0) {
        TSlowka& entry = quiz_.Entries()[holdRow_];
        entry.recordingNow = true;
        file = RecordingFile(entry.sampleFile);
        area_->update();
    } else {
        btnRec_->setGlyph(SkinPicture(QStringLiteral("glyphWhileRecording")));
        file = RecordingFile(QStringLiteral("slowkaRec.wav"));
    }
    if (ExerciseMedia* media = Media())
        media->StartMicRecording(file);
}

// Returns every hold state to Idle: both timers stop, a running recording ends with false, the row
// mark is cleared and the glyph is reset. It runs at each start, when the exercise is released,
// and when the window is activated during a hold.
void TfrmSlowka::CancelHold()
{
    listHoldTimer_.stop();
    recHoldTimer_.stop();
    if (hold_ == HoldState::Recording) {
        if (ExerciseMedia* media = Media())
            media->StopMicRecording(false);
    }
    if (holdRow_ >= 0 && holdRow_ < quiz_.Count())
        quiz_.Entries()[holdRow_].recordingNow = false;
    hold_ = HoldState::Idle;
    holdRow_ = -1;
    btnRec_->setGlyph(SkinPicture(QStringLiteral("glyphRecord")));
}

void TfrmSlowka::ShowTooShort()
{
    ShowMsgBox(HintText(191), HintText(59), TfrmMsgBox::Information);
}

QString TfrmSlowka::PackageTitle() const
{
    return PrintedSheetTitle(documentTitle_);
}

QString TfrmSlowka::PrintHtml() const
{
    // The sheet lists every entry, under the package title and over the dated footer.
    WordListPrintDocument sheet;
    sheet.PackageTitle = PackageTitle();
    sheet.Footer = PrintedSheetFooter();
    return sheet.Html(quiz_.Entries());
}

void TfrmSlowka::btnDrukujClick()
{
    PrintOnDefaultPrinter([this](QPrinter& printer) { PrintTo(printer); });
}

void TfrmSlowka::PrintTo(QPrinter& printer)
{
    const QString title = PackageTitle();
    // Without a title the print job is named Słówka.
    PrintSheet(printer, PrintHtml(), title.isEmpty() ? QStringLiteral("Słówka") : title);
}

void TfrmSlowka::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (quiz_.Mode() == 2) {
        // Keys 1 to 4 pick options 0 to 3 in mode 2; ChooseOption ignores numbers beyond the
        // options shown.
        if (key >= Qt::Key_1 && key <= Qt::Key_4 && !quiz_.Answered() && listaOdp_->isEnabled()) {
            ChooseOption(key - Qt::Key_1);
            return;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && quiz_.Answered() && btnNext_->isVisible()) {
            btnNextClick();
            return;
        }
    }
    // In the typed modes, Enter here moves on only after a check; before the check, Enter in the
    // field reaches btnNextClick through the event filter.
    if ((quiz_.Mode() == 4 || quiz_.Mode() == 8) && btnNext_->Tag() == 1) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnNextClick();
            return;
        }
    }
    // F5 after a check shows what the learner typed.
    if ((quiz_.Mode() == 4 || quiz_.Mode() == 8) && key == Qt::Key_F5 && quiz_.Answered() && ModeField() != nullptr) {
        ShowMsgBox(ModeField()->text(), QStringLiteral("Twoja odpowiedź"), TfrmMsgBox::Information);
        return;
    }
    // Keys not handled above go to the base screen.
    TExerciseScreen::keyPressEvent(event);
}

void TfrmSlowka::wheelEvent(QWheelEvent* event)
{
    // Each wheel event moves the bar by one step (10 pixels), forward when the wheel turns down;
    // the event is accepted either way.
    if (quiz_.Mode() == 1 && ScrollBar()->isVisible())
        ScrollTo(ScrollBar()->Position() + (event->angleDelta().y() < 0 ? 1 : -1));
    event->accept();
}

void TfrmSlowka::FocusAnswer()
{
    // Falls back to the screen itself, so keys still reach keyPressEvent.
    QLineEdit* field = ModeField();
    if (field != nullptr && field->isVisible() && field->isEnabled())
        field->setFocus();
    else
        setFocus();
}

void TfrmSlowka::showEvent(QShowEvent* event)
{
    TExerciseScreen::showEvent(event);
    // Shown after the start: the navigation bar's buttons must not take the keys.
    QTimer::singleShot(0, this, &TfrmSlowka::FocusAnswer);
}

void TfrmSlowka::changeEvent(QEvent* event)
{
    // Activating the window while a hold is running cancels it and ends any recording with false.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && hold_ != HoldState::Idle)
        CancelHold();
    TExerciseScreen::changeEvent(event);
}

bool TfrmSlowka::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == btnRec_) {
        // Any press but a right one starts the Nagraj hold, and a release ends it; these events
        // still pass on to the button.
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) {
            RecPressed();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            RecReleased();
        }
    }
    // Option-list presses are consumed: the item band under the point picks option index − 1, so
    // the list's own press handling never runs.
    if (watched == listaOdp_ && event->type() == QEvent::MouseButtonPress) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        for (const TEdOdpList::ItemLook& look : listaOdp_->layoutItems())
            if (look.band.contains(point))
                ChooseOption(look.index - 1);
        return true;
    }
    // Enter in an answer field goes to btnNextClick and is consumed.
    if ((watched == edtOdp_ || watched == edtOdp2_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnNextClick();
            return true;
        }
    }
    return TExerciseScreen::eventFilter(watched, event);
}

void RegisterVocabularyScreen()
{
    // The same opener serves types 61, 62, 64 and 68, which LoadExercise turns into modes 1, 2, 4
    // and 8.
    for (int typ : {61, 62, 64, 68})
        TfrmNawigacja::RegisterScreen(typ, [](const QString& path, int t) { TfrmSlowka::Open(path, t); });
}
