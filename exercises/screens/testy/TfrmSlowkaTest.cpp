/*
 * Runs the vocabulary test screen. The choice stage asks words from test_.Choice with options in a
 * TEdOdpList, and the typing stage asks words from test_.Typing in a line edit. current_ indexes
 * whichever vector secondStage_ selects, number_ counts questions across both stages, answered_
 * locks a choice once made, and finished_ is set when answers are evaluated. The Dalej button's
 * tag picks its next step: 0 asks a typing word, 1 checks the typed answer, and -1 follows the
 * end. List clicks, digit keys and Enter all lead into ChooseOption or btnDalejClick.
 */
#include "TfrmSlowkaTest.h"

#include "TStatisticsPanel.h"
#include "TestLabel.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/shared/ScreenPicture.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdOdpList.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kPink = QColor::fromRgb(0xE3, 0x39, 0x6B);
const QColor kRed = QColor::fromRgb(0xFF, 0x00, 0x00);
const QColor kCorrection = QColor::fromRgb(0x23, 0x3D, 0x05);
const QString kChoose = QStringLiteral("Wybierz tłumaczenie.");
const QString kType = QStringLiteral("Wpisz tłumaczenie.");
// Widgets whose dynamic property wrong is true get grey text. Qt reapplies property selectors only
// when the style sheet is set again, which is why the sheet is reassigned after each property
// change.
const QString kEditLook = QStringLiteral(
    "QLineEdit { background: white; color: black; border: none; } QLineEdit[wrong=\"true\"] { color: #BBBBBB; }");
} // namespace

TfrmSlowkaTest::TfrmSlowkaTest()
    : TExerciseScreen(QStringLiteral("frmSlowkaTest"),
                      Traits{.MissingFileCode = 2, .TabLeft = 720, .TabTop = 150, .InstructionPoints = 15})
{
    SetRandomBackground(QStringLiteral("Background_slow"));
    SetBackground(WithTextPanel(Background(), QRect(232, 100, 500, 540)));
    SetWorkingAreaLeft(255);
    Polecenie()->setGeometry(255, 130, 449, 24);
    PaczkaPart()->move(255, 108);
    PanelWynik()->move(757, 54);
    btnSpr()->setGeometry(819, 166, 177, 50);

    word_ = AddTestLabel(this, QStringLiteral("lblSlowo"), QRect(302, 226, 350, 78), SkinFontPx(QStringLiteral("Georgia"), 20), Qt::black);
    word_->setWordWrap(true);
    translation_ = AddTestLabel(this, QStringLiteral("lblTlumaczenie"), QRect(302, 284, 400, 50), SkinFontPx(QStringLiteral("Georgia"), 20),
                            Qt::black);
    translation_->setWordWrap(true);
    list_ = new TEdOdpList(this);
    list_->setObjectName(QStringLiteral("Lista"));
    list_->setGeometry(255, 310, 449, 182);
    list_->setFont(SkinFontPx(QStringLiteral("Georgia"), 13, true));
    // Four answers with their marks fit the list's 182 pixels only at the marks' designed size.
    const auto mark = [](const QString& name) {
        // scaled keeps the result within 23x23 with its proportions, whatever size the picture
        // came in.
        return ScreenPicture(name, QSize(23, 23)).scaled(23, 23, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    list_->setIcon(mark(QStringLiteral("Stan_0")));
    list_->setIconOK(mark(QStringLiteral("IMG_OK")));
    list_->setIconWrong(mark(QStringLiteral("IMG_Zle")));
    list_->setInterlinia(10);
    list_->setHighLightCorrect(true);
    // The filter turns presses on the list into ChooseOption calls and swallows them.
    list_->installEventFilter(this);
    verdict_ = AddTestLabel(this, QStringLiteral("lblWynik"), QRect(302, 490, 350, 34), SkinFontPx(QStringLiteral("Georgia"), 21), kRed);
    verdict2_ = AddTestLabel(this, QStringLiteral("lblWynik2"), QRect(302, 395, 350, 34), SkinFontPx(QStringLiteral("Georgia"), 24), kRed);
    correction_ = AddTestLabel(this, QStringLiteral("lblPoprawnie"), QRect(302, 432, 400, 34), SkinFontPx(QStringLiteral("Georgia"), 24),
                           kCorrection);
    note_ = AddTestLabel(this, QStringLiteral("lblUwaga"), QRect(255, 610, 470, 40), SkinFont(QStringLiteral("Tahoma"), 9),
                     QColor::fromRgb(0x35, 0x35, 0x35));
    note_->setWordWrap(true);

    editFrame_ = new QFrame(this);
    editFrame_->setObjectName(QStringLiteral("ramkaEdycji"));
    editFrame_->setGeometry(302, 339, 312, 29);
    editFrame_->setStyleSheet(QStringLiteral("QFrame { background: white; border: 2px solid #02ADE4; border-radius: 4px; }"
                                             " QFrame:hover { border-color: #E3396B; }"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edtOdp"));
    edit_->setGeometry(334, 342, 270, 23);
    edit_->setFont(SkinFontPx(QStringLiteral("Tahoma"), 17, true));
    edit_->setFrame(false);
    edit_->setStyleSheet(kEditLook);
    // The filter lets Enter in the answer field act as Dalej.
    edit_->installEventFilter(this);

    btnKlawiaturka()->setObjectName(QStringLiteral("_btnKlawiaturka"));
    btnKlawiaturka()->setGeometry(620, 343, 36, 32);
    btnKlawiaturka()->setRozmiar(roz32);
    btnKlawiaturka()->setShowCaption(false);
    btnKlawiaturka()->setToolTip(QStringLiteral("Dodatkowa klawiatura"));
    SetKeyboardPlace(QPoint(502, 375));

    btnNext_ = AddSideButton(QStringLiteral("btnDalej"), QStringLiteral("Dalej"), 551, QStringLiteral("glyphSprawdz"));
    btnNext_->setGeometry(528, 551, 176, 50);
    connect(btnNext_, &TEdResButton::clicked, this, &TfrmSlowkaTest::btnDalejClick);
    btnListen_ = AddSideButton(QStringLiteral("btnSluchaj"), QStringLiteral("Słuchaj"), 110, QStringLiteral("btn_speakers"));
    btnListen_->setGeometry(819, 110, 177, 50);
    connect(btnListen_, &TEdResButton::clicked, this, &TfrmSlowkaTest::PlayWord);

    // The callback reads test_ at paint time, so the panel reflects the results as they are when
    // it is drawn.
    statistics_ = new TStatisticsPanel(this, [this] { return test_.Statistics(); });
}

TfrmSlowkaTest::~TfrmSlowkaTest() = default;

TfrmSlowkaTest* TfrmSlowkaTest::Open(const QString& path, int typ)
{
    return OpenNew<TfrmSlowkaTest>(path, typ, 2);
}

QWidget* TfrmSlowkaTest::Statystyka() const
{
    return statistics_;
}

void TfrmSlowkaTest::LoadExercise(const ExerciseDocument& document)
{
    // Translations are given in Polish, code 0 of the documents.
    test_ = VocabularyTest::Read(document, 0, RandomBelow);
}

const TSlowkaTestu& TfrmSlowkaTest::CurrentWord() const
{
    return secondStage_ ? test_.Typing.at(current_) : test_.Choice.at(current_);
}

void TfrmSlowkaTest::StartExercise()
{
    number_ = 1;
    secondStage_ = false;
    finished_ = false;
    answered_ = false;
    statistics_->hide();
    btnPopraw()->hide();
    btnNext_->setTag(0);
    btnNext_->setCaption(QStringLiteral("Dalej"));
    edit_->setProperty("wrong", false);
    edit_->clear();
    // The note names the lessons listed in ShortLessons, joined with commas, and is hidden when
    // there are none.
    QStringList shortLessons;
    for (int lesson : test_.ShortLessons)
        shortLessons << QString::number(lesson);
    note_->setCaption(shortLessons.isEmpty()
                          ? QString()
                          : QStringLiteral("Lekcja %1 ma mniej niż dziesięć słówek, więc daje mniej pytań.")
                                .arg(shortLessons.join(QStringLiteral(", "))));
    note_->setVisible(!shortLessons.isEmpty());
    // Without choice words the test starts straight in the typing stage. number_ stays 1 there
    // because AskTyping counts up only once a question has been shown.
    if (test_.Choice.empty()) {
        AskTyping();
        return;
    }
    // The first choice word is random, and later ones come from NextUnasked.
    current_ = RandomBelow(static_cast<int>(test_.Choice.size()));
    options_ = test_.BuildOptions(current_, RandomBelow);
    SetInstruction(kChoose);
    ShowChoiceQuestion();
}

void TfrmSlowkaTest::ShowStageControls()
{
    // Once finished, both stages' controls are hidden, along with the instruction and the question
    // caption.
    const bool second = secondStage_ && !finished_;
    const bool first = !secondStage_ && !finished_;
    word_->setVisible(first);
    list_->setVisible(first);
    translation_->setVisible(second);
    editFrame_->setVisible(second);
    edit_->setVisible(second);
    btnKlawiaturka()->setVisible(second && App().CourseLanguage > 1);
    Polecenie()->setVisible(!finished_);
    PaczkaPart()->setVisible(!finished_);
}

void TfrmSlowkaTest::SetCaption()
{
    PaczkaPart()->setCaption(QStringLiteral("Pytanie %1 / %2 (%3)")
                                 .arg(number_)
                                 .arg(test_.QuestionCount)
                                 .arg(Course().LessonName(CurrentWord().Lesson)));
}

void TfrmSlowkaTest::ShowChoiceQuestion()
{
    answered_ = false;
    ShowStageControls();
    word_->setCaption(FieldOf(1, CurrentWord().Word, u'(').trimmed());
    QStringList texts;
    for (const TOdpItem& option : options_)
        texts << option.Text;
    // Exactly four options fill slots 1 to 4. Any other count switches the list to a variable
    // number of answers.
    list_->setCzyZmiennaLiczbaOdpowiedzi(options_.size() != 4);
    if (options_.size() == 4) {
        for (int i = 0; i < 4; ++i)
            list_->setOdp(i + 1, options_[i].Text);
    } else {
        list_->setOdpowiedzi(texts);
    }
    // 0 names no option, since options are numbered from 1 in the list.
    list_->setSelectedItem(0);
    list_->setCorrect(0);
    list_->setEnabled(true);
    verdict_->hide();
    btnNext_->hide();
    btnListen_->setVisible(QFileInfo::exists(SoundPath()));
    SetCaption();
    PlayWord();
}

QString TfrmSlowkaTest::SoundPath() const
{
    // current_ is checked first because CurrentWord would throw on -1, for example after
    // ReleaseExercise.
    if (current_ < 0 || CurrentWord().Sound.isEmpty())
        return QString();
    return App().MediaPath(QStringLiteral("Slowka/") + CurrentWord().Sound);
}

void TfrmSlowkaTest::PlayWord()
{
    const QString path = SoundPath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (ExerciseMedia* media = Media())
        media->PlayMedia(path, false);
}

void TfrmSlowkaTest::ChooseOption(int index)
{
    // Once answered, the choice is locked: later clicks or keys do nothing, and the list is
    // disabled below.
    if (secondStage_ || finished_ || answered_ || index < 0 || index >= static_cast<int>(options_.size()))
        return;
    answered_ = true;
    // Every correct option is marked before the learner's pick is selected, so a wrong pick shows
    // next to the right one.
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (options_[i].Correct)
            list_->setCorrect(i + 1);
    list_->setSelectedItem(index + 1);
    const bool right = options_[index].Correct;
    test_.Choice[current_].Correct = right;
    verdict_->setFontColor(right ? QColor::fromRgb(0x0F, 0xAE, 0x20) : kRed);
    verdict_->setCaption(right ? QStringLiteral("Bardzo dobrze!") : QStringLiteral("Źle!"));
    verdict_->show();
    btnNext_->show();
    list_->setEnabled(false);
}

void TfrmSlowkaTest::btnDalejClick()
{
    if (finished_ || !Loaded())
        return;
    // In the choice stage, Dalej is ignored until the question is answered.
    if (!secondStage_ && !answered_)
        return;
    // Another choice question follows while number_ is below the number of choice words. With 3
    // words, the clicks after questions 1 and 2 stay here, and the third click falls through to
    // the typing stage.
    if (!secondStage_ && number_ < static_cast<int>(test_.Choice.size())) {
        if (ExerciseMedia* media = Media())
            media->HideMedia();
        test_.Choice[current_].Asked = true;
        const int next = VocabularyTest::NextUnasked(test_.Choice, RandomBelow);
        // A negative result leaves current_ unchanged.
        if (next >= 0)
            current_ = next;
        options_ = test_.BuildOptions(current_, RandomBelow);
        SetInstruction(kChoose);
        ++number_;
        ShowChoiceQuestion();
        return;
    }
    if (!secondStage_)
        test_.Choice[current_].Asked = true;
    // Tag 0 asks the next typing word and tag 1 checks the typed answer. CheckTyping sets the tag
    // back to 0, so the clicks alternate.
    if (btnNext_->Tag() == 0)
        AskTyping();
    else
        CheckTyping();
}

void TfrmSlowkaTest::AskTyping()
{
    list_->hide();
    btnListen_->hide();
    verdict_->hide();
    verdict2_->hide();
    correction_->hide();
    const int next = VocabularyTest::NextUnasked(test_.Typing, RandomBelow);
    // With no typing word left, control passes to btnSprClick.
    if (next < 0) {
        btnSprClick();
        return;
    }
    // The counter moves on for every question except the very first of a test that has no choice
    // stage.
    if (secondStage_ || !test_.Choice.empty())
        ++number_;
    secondStage_ = true;
    current_ = next;
    btnNext_->setTag(1);
    btnNext_->setCaption(QStringLiteral("Sprawdź"));
    btnNext_->show();
    SetInstruction(kType);
    ShowStageControls();
    // Undoes the strike-out and grey text that a wrong previous answer left behind.
    QFont plain = edit_->font();
    plain.setStrikeOut(false);
    edit_->setFont(plain);
    edit_->setProperty("wrong", false);
    edit_->setStyleSheet(kEditLook);
    edit_->clear();
    edit_->setEnabled(true);
    edit_->setFocus();
    translation_->setCaption(CurrentWord().Translation);
    SetCaption();
}

void TfrmSlowkaTest::CheckTyping()
{
    edit_->setEnabled(false);
    TSlowkaTestu& word = test_.Typing[current_];
    word.Asked = true;
    // The comparison follows the learner's case-sensitivity setting.
    word.Correct = VocabularyTest::TypedRight(word.Word, edit_->text(), CurrentLearnerSettings().CaseSensitive);
    if (word.Correct) {
        verdict2_->setFontColor(QColor::fromRgb(0x00, 0x80, 0x00));
        verdict2_->setCaption(QStringLiteral("Bardzo dobrze!"));
    } else {
        verdict2_->setFontColor(kRed);
        verdict2_->setCaption(QStringLiteral("Poprawnie:"));
        correction_->setCaption(FieldOf(1, word.Word, u'(').trimmed());
        correction_->show();
        // The wrong answer stays readable but clearly crossed out.
        QFont struck = edit_->font();
        struck.setStrikeOut(true);
        edit_->setFont(struck);
        edit_->setProperty("wrong", true);
        edit_->setStyleSheet(kEditLook);
    }
    verdict2_->show();
    if (QFileInfo::exists(SoundPath())) {
        btnListen_->show();
        PlayWord();
    }
    Klawiaturka()->hide();
    btnNext_->setTag(0);
    btnNext_->setCaption(QStringLiteral("Dalej"));
}

void TfrmSlowkaTest::EvaluateAnswers(int& correct, int& wrong)
{
    // finished_ is set before ShowStageControls so that it hides the instruction and caption too,
    // and so that btnDalejClick ignores any later clicks.
    finished_ = true;
    for (QWidget* control : std::initializer_list<QWidget*>{word_, translation_, list_, editFrame_, edit_, verdict_, verdict2_,
                                                            correction_, btnNext_, btnListen_, btnKlawiaturka(), note_})
        control->hide();
    btnNext_->setTag(-1);
    ShowStageControls();
    correct = test_.CorrectCount();
    // wrong is the number of words in both stages minus correct, so any word not counted as
    // correct counts as wrong.
    wrong = static_cast<int>(test_.Choice.size() + test_.Typing.size()) - correct;
}

void TfrmSlowkaTest::AnswersChecked()
{
    btnPopraw()->hide();
    statistics_->show();
    // raise puts the panel above the screen's other children.
    statistics_->raise();
}

void TfrmSlowkaTest::ReleaseExercise()
{
    test_ = VocabularyTest();
    options_.clear();
    // -1 makes SoundPath return an empty path instead of reading a word.
    current_ = -1;
}

void TfrmSlowkaTest::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keys 1 to 4 pick options 0 to 3 while a choice question is unanswered. ChooseOption ignores
    // a key beyond the number of options.
    if (!finished_ && !secondStage_ && !answered_ && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
        ChooseOption(event->key() - Qt::Key_1);
        event->accept();
        return;
    }
    // Enter acts as Dalej only while the button is visible, which in the choice stage means after
    // answering.
    if (!finished_ && enter && btnNext_->isVisible()) {
        btnDalejClick();
        event->accept();
        return;
    }
    TExerciseScreen::keyPressEvent(event);
}

bool TfrmSlowkaTest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::MouseButtonPress) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // List items are numbered from 1, hence index - 1.
        for (const TEdOdpList::ItemLook& item : list_->layoutItems())
            if (item.band.contains(point)) {
                ChooseOption(item.index - 1);
                break;
            }
        // Every press on the list is swallowed, whether it hits an item or not, so the list never
        // handles it itself.
        return true;
    }
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnDalejClick();
            return true;
        }
    }
    return TExerciseScreen::eventFilter(watched, event);
}

void RegisterVocabularyTestScreen()
{
    TfrmNawigacja::RegisterScreen(55, [](const QString& path, int typ) { TfrmSlowkaTest::Open(path, typ); });
}
