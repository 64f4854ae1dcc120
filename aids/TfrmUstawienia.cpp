/*
 * Runs the settings dialog for the signed-in user: two checkboxes (the dictionary on right click,
 * and case-sensitive answers), a hidden language choice, and lines showing the version and the
 * program folder. showEvent loads the user's values into the controls each time the dialog
 * appears. Confirm writes them back and saves the user; OK and Esc confirm, while Cancel and the
 * close button reject and leave the user unchanged. F1 opens the settings help page, both from the
 * dialog and from the language combo box.
 */
#include "TfrmUstawienia.h"

#include "Emblems.h"
#include "TfrmPomoc.h"
#include "VersionText.h"

#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"

#include "users/LanguageChoice.h"
#include "users/ProfileDirectory.h"
#include "users/SafeFileWriter.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdDialogWindow.h"
#include "controls/TEdGroupFrame.h"
#include "controls/TEdResButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

// user_ is a reference, so the TUser passed in must outlive the dialog.
TfrmUstawienia::TfrmUstawienia(TUser& signedIn, QWidget* parent)
    : SkinnedDialog(559, 456, QStringLiteral("frmUstawienia"), parent)
    , user_(signedIn)
{
    Frame()->setCaption(QStringLiteral("Ustawienia"));
    setWindowTitle(QStringLiteral("Ustawienia")); // window lists name it as its frame does
    close_ = AddCloseButton(QStringLiteral("EdResButton1"), 516, 0);

    auto* emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("Image1"));
    emblem->setGeometry(16, 53, 128, 128);
    emblem->setPixmap(QPixmap::fromImage(Emblems::Settings()));

    auto* group = new TEdGroupFrame(this);
    group->setObjectName(QStringLiteral("GR1"));
    group->setFrameType(ftFrame_Blue);
    group->setGeometry(161, 53, 368, 252);

    chDictionary_ = AddCheckBox(QStringLiteral("chDictionary"), QStringLiteral("Uruchom słownik prawym przyciskiem myszki"),
                                177, 74, 13, true);
    chUpperLowerCase_ = AddCheckBox(QStringLiteral("chUpperLowerCase"), QStringLiteral("Rozróżniaj wielkość liter"), 177,
                                    103, 13, true);
    const QColor explanation = QColor::fromRgb(0xBF, 0xE3, 0xF8);
    AddLabel(QStringLiteral("lblSlownikOpis"),
             QStringLiteral("Słownik: kliknięcie słowa w ćwiczeniu prawym przyciskiem myszki otwiera słownik "
                            "na tym słowie."),
             177, 146, 13, false, explanation, 336);
    AddLabel(QStringLiteral("lblLiteryOpis"),
             QStringLiteral("Wielkość liter: w ćwiczeniach z wpisywaniem odpowiedź musi mieć wielkie i małe "
                            "litery dokładnie takie jak w kluczu."),
             177, 196, 13, false, explanation, 336);

    // The language label and combo box are created but hidden. The combo still holds its list, and
    // Confirm still compares its index.
    auto* languageLabel = AddLabel(QStringLiteral("L_Ile_Wybrano"), QStringLiteral("Wybierz język interfejsu"), 177, 271,
                                   13, true);
    languageLabel->hide();
    cmbJezyk_ = new QComboBox(this);
    cmbJezyk_->setObjectName(QStringLiteral("cmbJezyk"));
    cmbJezyk_->setGeometry(351, 268, 168, 24);
    cmbJezyk_->installEventFilter(this);
    cmbJezyk_->hide();
    FillLanguageList(App().CourseLanguage);

    lblVersion_ = AddLabel(QStringLiteral("lblVersion"), QString(), 16, 322, 13, true, Qt::white, 513);
    lblPath_ = AddLabel(QStringLiteral("lblPath"), QString(), 16, 346, 13, true, Qt::white, 513);

    ok_ = AddButton(QStringLiteral("b_ok"), QStringLiteral("OK"), 323, 394, 100);
    cancel_ = AddButton(QStringLiteral("EdResButton2"), QStringLiteral("Anuluj"), 429, 394, 100);
    connect(ok_, &TEdResButton::clicked, this, &TfrmUstawienia::Confirm);
    connect(cancel_, &TEdResButton::clicked, this, &QDialog::reject);
    connect(close_, &TEdResButton::clicked, this, &QDialog::reject);
    SkinWindow(this);
}

// Rebuilds the list with two entries, Polish at index 0 and the course language at index 1.
// NamesLanguage is reset to 0 so that it matches the selected first entry.
void TfrmUstawienia::FillLanguageList(int courseLanguage)
{
    cmbJezyk_->clear();
    cmbJezyk_->addItem(QStringLiteral("Polski"));
    cmbJezyk_->addItem(CourseLanguageName(courseLanguage));
    cmbJezyk_->setCurrentIndex(0);
    App().NamesLanguage = 0;
}

void TfrmUstawienia::showEvent(QShowEvent* event)
{
    // Remembered at each showing, so Confirm reinitialises only when the choice changed during
    // this showing.
    languageIndexAtShow_ = cmbJezyk_->currentIndex();
    // The controls are refilled from user_ on every showing, so changes left unconfirmed last time
    // do not carry over.
    chDictionary_->setChecked(user_.DictionaryOnRightClick);
    chUpperLowerCase_->setChecked(user_.CaseSensitive);
    // The resource library carries no version information of its own.
    lblVersion_->setCaption(VersionLine(ProgramVersion(), QVersionNumber()));
    lblPath_->setCaption(App().ExeDir);
    CenterOnScreen();
    SkinnedDialog::showEvent(event);
}

void TfrmUstawienia::Confirm()
{
    // The dialog is accepted before saving. A failed save is reported afterwards but does not
    // reopen the dialog.
    accept();
    if (cmbJezyk_->currentIndex() != languageIndexAtShow_) {
        // The combo index becomes the names language directly: 0 for Polish, 1 for the course
        // language.
        App().NamesLanguage = cmbJezyk_->currentIndex();
        emit reinitialiseRequested();
    }
    // These fields are set before the save is attempted, so they keep their new values in memory
    // even when writing fails.
    user_.DictionaryOnRightClick = chDictionary_->Checked();
    user_.CaseSensitive = chUpperLowerCase_->Checked();
    try {
        SaveUser(user_);
    } catch (const FileWriteError& error) {
        // A FileWriteError is shown as a message box instead of propagating; other exceptions are
        // not caught here.
        ShowErrorBox(WriteFailureMessage(error, QStringLiteral("ustawień")), QStringLiteral("Błąd"));
    }
}

void TfrmUstawienia::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc confirms, like "OK".
        Confirm();
        break;
    case Qt::Key_F1:
        OpenHelp(QStringLiteral("\\Pomoc\\ustaw.html"), this);
        break;
    // Other keys go to the base class and return before the accept below, so the base class
    // decides whether they are handled.
    default:
        SkinnedDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool TfrmUstawienia::eventFilter(QObject* watched, QEvent* event)
{
    // Only F1 presses on the combo box are taken; every other event passes to the base class.
    if (watched == cmbJezyk_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        OpenHelp(QStringLiteral("\\Pomoc\\ustaw.html"), this);
        return true;
    }
    return SkinnedDialog::eventFilter(watched, event);
}
