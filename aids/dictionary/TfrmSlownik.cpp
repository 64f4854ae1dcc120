/*
 * Runs the dictionary window: a search field with an accent keyboard, a choice between headwords
 * and translations, letter buttons and a scrolled list of entries. Every entry lives in data_,
 * while Search and LetterClicked fill results_. ShowList picks which of the two Shown returns,
 * puts the scroll bar back at the top and repaints the list. DictionaryList then lays out and
 * paints from FirstShown on. The window is built once, and DictionaryWindow reaches it through a
 * QPointer. The letter buttons are rebuilt on each ShowDictionary and deleted on hide, and an
 * event filter turns Ctrl+letter in the field into accented characters and the wheel over the list
 * into one-row steps.
 */
#include "TfrmSlownik.h"

#include "DictionaryLayout.h"

#include "aids/TfrmPomoc.h"
#include "app/Skin.h"
#include "app/WindowLoadFeedback.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/TextCodec.h"

#include "exercises/ScreenRules.h"

#include "controls/SkinFonts.h"
#include "controls/TEdDialogWindow.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace {

// A QPointer clears itself when the window is destroyed, so DictionaryWindow then returns null
// rather than a dangling pointer.
QPointer<TfrmSlownik> theWindow;

// The list panel's place and size in the window; the scroll bar is placed 2 pixels to its right
// with the same height.
constexpr QPoint ListPlace(33, 184);
constexpr QSize ListSize(470, 224);
// Letter buttons sit 7 to a row on a 22-pixel grid: button n=9 goes to column 2, row 1, so x
// 360+44=404 and y 68+22=90.
constexpr int LettersLeft = 360, LettersTop = 68, LetterStep = 22, LettersPerRow = 7;
// Index 26 is the extra "whole dictionary" button; it lands at column 5, row 3 (x 470, y 134) and
// is drawn two steps wide.
constexpr int AllLettersButton = 26;

// Appends a line to the course loading's record, Config/log.txt.
void LogLine(const QString& text)
{
    // Append mode creates the file when it is missing; if it cannot be opened, the line is
    // silently dropped. Text is written as Windows-1250 with CRLF endings.
    QFile log(App().ExeDir + QStringLiteral("/Config/log.txt"));
    if (log.open(QIODevice::Append))
        log.write(EncodeWindows1250(text) + "\r\n");
}

} // namespace

// The entry list: paints the shown entries from the scroll bar's position
// on a white panel, so the black text reads on the blue frame.
class DictionaryList : public QWidget {
public:
    // window_ is also the parent widget; each paint asks it afresh what to show and from which
    // row.
    explicit DictionaryList(TfrmSlownik* window)
        : QWidget(window)
        , window_(window)
    {
        setObjectName(QStringLiteral("pbSlownik"));
    }
    // The row count from the last paint; it is 1 until the list has been painted once.
    int VisibleRows() const { return visibleRows_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0xB8, 0xC4, 0xD0), 1));
        p.setBrush(Qt::white);
        // The half-pixel inset keeps the 1-pixel antialiased border inside the widget instead of
        // clipping half of it.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        // Shifting down 4 and taking 8 off the height leaves a 4-pixel margin above and below the
        // laid-out text.
        p.translate(0, 4);
        visibleRows_ = PaintDictionary(p, window_->Shown(), window_->FirstShown(), size() - QSize(0, 8)).VisibleRows;
    }

private:
    TfrmSlownik* window_;
    int visibleRows_ = 1;
};

// Null before the constructor has run and again after the window is destroyed.
TfrmSlownik* DictionaryWindow()
{
    return theWindow;
}

TfrmSlownik::TfrmSlownik(QWidget* parent)
    : SkinnedDialog(FormWidth, FormHeight, QStringLiteral("frmSlownik"), parent)
{
    // Registered first so DictionaryWindow works even while the rest of the construction runs.
    theWindow = this;
    // Non-modal and on top, so the learner can keep working in the main window while it stays
    // visible.
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowTitle(Course().HintText(26));
    Frame()->setCaption(Course().HintText(26));

    edtSzukaj_ = AddEdit(QStringLiteral("edtSzukaj"), 156, 59, 108, 60);
    // The filter catches Ctrl+letter shortcuts before the line edit handles them.
    edtSzukaj_->installEventFilter(this);
    connect(edtSzukaj_, &QLineEdit::returnPressed, this, &TfrmSlownik::Search);

    auto* szukaj = AddButton(QStringLiteral("btnSzukaj"), QStringLiteral(">"), 308, 59, 40, 28);
    szukaj->setCursor(Qt::PointingHandCursor);
    connect(szukaj, &TEdResButton::clicked, this, &TfrmSlownik::Search);

    btnKlawiaturka_ = AddButton(QStringLiteral("_btnKlawiaturka"), QStringLiteral("ä"), 270, 58, 34, 30);
    btnKlawiaturka_->setCursor(Qt::PointingHandCursor);
    klawiaturka_ = new TEdKlawiaturka(this);
    klawiaturka_->setObjectName(QStringLiteral("Klawiaturka"));
    klawiaturka_->setByttonSize(22);
    klawiaturka_->move(270, 83);
    klawiaturka_->hide();
    // Each click toggles the accent keyboard; raise keeps it above the controls it overlaps below
    // the field.
    connect(btnKlawiaturka_, &TEdResButton::clicked, this, [this] {
        klawiaturka_->setVisible(!klawiaturka_->isVisible());
        klawiaturka_->raise();
    });
    // buttonClick gives a 1-based index into Symbole(); index 3 inserts the third symbol, and
    // indexes outside the string insert nothing. Focus goes back to the field so typing can
    // continue.
    connect(klawiaturka_, &TEdKlawiaturka::buttonClick, this, [this](int index) {
        const QString symbols = klawiaturka_->Symbole();
        if (index >= 1 && index <= symbols.size())
            edtSzukaj_->insert(symbols.mid(index - 1, 1));
        edtSzukaj_->setFocus();
    });

    rdSzukajSlowka_ = AddCheckBox(QStringLiteral("rdSzukajSlowka"), Course().HintText(53), 33, 100, 14, false, 1);
    rdSzukajTlumaczenia_ =
        AddCheckBox(QStringLiteral("rdSzukajTlumaczenia"), Course().HintText(54), 33, 124, 14, false, 1);
    chkCaleWyrazy_ = AddCheckBox(QStringLiteral("chkCaleWyrazy"), Course().HintText(55), 33, 152, 14, false);
    // Headword search is the starting mode.
    rdSzukajSlowka_->setChecked(true);

    pbSlownik_ = new DictionaryList(this);
    pbSlownik_->setGeometry(QRect(ListPlace, ListSize));
    // The filter turns wheel events over the list into scroll-bar steps.
    pbSlownik_->installEventFilter(this);

    scrollBar_ = new TWOwnrScrllBar(this);
    scrollBar_->setObjectName(QStringLiteral("ScrollBar"));
    scrollBar_->setGeometry(ListPlace.x() + ListSize.width() + 2, ListPlace.y(), 17, ListSize.height());
    scrollBar_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scrollBar_->setMin(0);
    // The maximum stays 0 until ShowList sizes the bar for an actual list.
    scrollBar_->setMax(0);
    scrollBar_->setSmallChange(1);
    // Each position change repaints the list, which reads the position back through FirstShown.
    connect(scrollBar_, &TWOwnrScrllBar::changed, pbSlownik_, qOverload<>(&QWidget::update));

    auto* close = AddCloseButton(QStringLiteral("btnClose"), FormWidth - 44, 2);
    // Closing only hides the window; the window and its data survive, and hideEvent removes the
    // letter buttons.
    connect(close, &TEdResButton::clicked, this, &QWidget::hide);

    SkinWindow(this);
    // At start-up the program folder's own dictionary, when it has one.
    WczytajDane(App().ExeDir + QStringLiteral("/Slownik.txt"));
}

// Reloads the entries with a progress window. Each skipped line is logged with its line number,
// the path and at most its first 80 characters. Old results are then dropped, and a visible window
// falls back to the whole dictionary from the top.
void TfrmSlownik::WczytajDane(const QString& path)
{
    WindowLoadFeedback feedback;
    const QString file = path;
    data_.WczytajDane(path, feedback, Course().HintText(39), [&file](int lineNumber, const QString& line) {
        LogLine(QStringLiteral("Słownik: pominięto wiersz %1 niezgodny z układem pliku %2: %3")
                    .arg(lineNumber)
                    .arg(file, line.left(80)));
    });
    results_.clear();
    showingResults_ = false;
    if (isVisible())
        ShowList(false);
}

// The list source: the last search or letter result while showingResults_ is set, otherwise every
// loaded entry.
const std::vector<TDane>& TfrmSlownik::Shown() const
{
    return showingResults_ ? results_ : data_.Entries();
}

// The first shown entry is simply the scroll bar's position.
int TfrmSlownik::FirstShown() const
{
    return scrollBar_->Position();
}

bool TfrmSlownik::SearchTranslations() const
{
    return rdSzukajTlumaczenia_->Checked();
}

// Resets the window for a new showing. The accent keyboard takes the course language's set, and
// its button shows only for languages 2 to 5. Both search-mode boxes are set explicitly, old
// results are cleared and the whole list is shown. Text left in the field (for example from
// LookUp) is searched at once.
void TfrmSlownik::ShowDictionary()
{
    const int language = App().CourseLanguage;
    klawiaturka_->hide();
    klawiaturka_->setZestawZnakow(TEdKlawiaturka::SetOfCourseLanguage(language));
    btnKlawiaturka_->setVisible(language >= 2 && language <= 5);
    rdSzukajSlowka_->setChecked(true);
    rdSzukajTlumaczenia_->setChecked(false);
    results_.clear();
    CreateLetterButtons();
    ShowList(false);
    CenterOnScreen();
    show();
    raise();
    activateWindow();
    edtSzukaj_->setFocus();
    if (!edtSzukaj_->text().isEmpty())
        Search();
}

// The text is set before ShowDictionary so that its non-empty check runs the search; an empty word
// just opens the full list.
void TfrmSlownik::LookUp(const QString& word)
{
    edtSzukaj_->setText(word);
    ShowDictionary();
}

// The query takes the field's text, the course language, the mode box and the whole-words box.
// Results are shown even when empty, so the list can come up blank.
void TfrmSlownik::Search()
{
    results_ = data_.Search(edtSzukaj_->text(), App().CourseLanguage, SearchTranslations(), chkCaleWyrazy_->Checked());
    ShowList(true);
}

// n 0..25 picks a lower-case letter from 'a' (n=2 gives 'c'). Button 26 shows every entry and
// leaves results_ as it was.
void TfrmSlownik::LetterClicked(int n)
{
    if (n == AllLettersButton) {
        ShowList(false);
        return;
    }
    results_ = data_.ByLetter(QChar(u'a' + n), SearchTranslations());
    ShowList(true);
}

// The position goes to 0 before SyncScrollBar sets the new maximum, so a shorter list never starts
// scrolled past its end.
void TfrmSlownik::ShowList(bool results)
{
    showingResults_ = results;
    scrollBar_->setPosition(0);
    SyncScrollBar();
    pbSlownik_->update();
}

// The row count comes from the font's "Xy" height, not from the last paint, so it works before the
// list is first drawn. For example, a 16-pixel height gives (224-8)/16 = 13 rows. The large change
// pages by that many rows.
void TfrmSlownik::SyncScrollBar()
{
    const int rows = std::max(1, (ListSize.height() - 8) / QFontMetrics(DictionaryFont()).boundingRect(QStringLiteral("Xy")).height());
    scrollBar_->setMax(DictionaryScrollMax(static_cast<int>(Shown().size()), rows));
    scrollBar_->setLargeChange(rows);
}

// Does nothing while buttons exist, since they are rebuilt only after hideEvent has cleared them.
// The 27 buttons fill a 7-column grid, and each click lambda captures its own n by value.
void TfrmSlownik::CreateLetterButtons()
{
    if (!letters_.empty())
        return;
    const QFont font = SkinFont(QStringLiteral("Tahoma"), 10);
    for (int n = 0; n <= AllLettersButton; ++n) {
        const bool all = n == AllLettersButton;
        auto* button = new TEdResButton(this);
        button->setObjectName(QStringLiteral("Litera%1").arg(n));
        button->setRozmiar(roz22);
        button->setSkladowe(el3);
        button->setGeometry(LettersLeft + (n % LettersPerRow) * LetterStep, LettersTop + (n / LettersPerRow) * LetterStep,
                            all ? 2 * LetterStep : LetterStep, LetterStep);
        button->setCaption(all ? Course().HintText(56) : QString(QChar(u'A' + n)));
        button->setFont(all ? SkinFont(QStringLiteral("Tahoma"), 7) : font);
        // White reads on the skin's blue small buttons; dark grey did not.
        button->setFontColor(Qt::white);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &TEdResButton::clicked, this, [this, n] { LetterClicked(n); });
        button->show();
        letters_.push_back(button);
    }
    // The skin is applied again so the new buttons get their pictures; the keyboard is then raised
    // back above them.
    SkinWindow(this);
    klawiaturka_->raise();
}

// deleteLater is used because a button's own click can be what hides the window. The cleared
// vector lets the next ShowDictionary rebuild them.
void TfrmSlownik::hideEvent(QHideEvent* event)
{
    // The letter buttons live only while the window shows.
    for (TEdResButton* button : letters_)
        button->deleteLater();
    letters_.clear();
    SkinnedDialog::hideEvent(event);
}

void TfrmSlownik::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        OpenHelp(QStringLiteral("\\Pomoc\\literki.html"), this);
        return;
    }
    SkinnedDialog::keyPressEvent(event);
}

// In the search field, Ctrl+A..Z without Alt asks AccentShortcut for a character from the letter,
// Shift and course language. The key is consumed whether or not a character comes back; Ctrl+Alt
// combinations pass through. Over the list, each wheel event moves exactly one row, down for a
// negative delta, however large the delta is.
bool TfrmSlownik::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtSzukaj_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A
            && key->key() <= Qt::Key_Z) {
            if (const auto c = AccentShortcut(QChar(key->key()), mods & Qt::ShiftModifier, App().CourseLanguage))
                edtSzukaj_->insert(QString(*c));
            return true; // any other Ctrl letter is swallowed
        }
    }
    if (watched == pbSlownik_ && event->type() == QEvent::Wheel) {
        const int step = static_cast<QWheelEvent*>(event)->angleDelta().y() < 0 ? 1 : -1;
        scrollBar_->setPosition(scrollBar_->Position() + step);
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}
