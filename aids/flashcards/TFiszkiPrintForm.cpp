/*
 * Builds the print-settings dialog of the flashcards and turns the learner's choices into a
 * FlashcardPrintRange. Ask resets every field for the given page count, runs the dialog modally
 * and returns what btnDrukujClick stored in chosen_. Cancelling, the close button or a range that
 * fails ValidRange leaves chosen_ empty. The page count that Ask keeps is the last page of the
 * all-pages choice, so Ask has to run before the print button is pressed.
 */
#include "TFiszkiPrintForm.h"

#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "controls/TEDCheckBox.h"
#include "controls/TEdDialogWindow.h"
#include "controls/TEdResButton.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

TFiszkiPrintForm::TFiszkiPrintForm(QWidget* parent)
    : SkinnedDialog(368, 232, QStringLiteral("FiszkiPrintForm"), parent)
{
    Frame()->setCaption(QStringLiteral("Ustawienia drukowania"));
    setWindowTitle(Frame()->Caption());
    close_ = AddCloseButton(QStringLiteral("EdResButton1"), 325, 0);
    // The two page choices share group number 1, and the two feeders below share group number 2.
    all_ = AddCheckBox(QStringLiteral("rb_wszystkie"), QStringLiteral("Wszystkie strony"), 20, 56, 13, true, 1);
    range_ = AddCheckBox(QStringLiteral("rb_zakres"), QStringLiteral("Strony od            do"), 20, 86, 13, true, 1);
    // In the gap of the caption, between "od" and "do", and after "do".
    from_ = AddEdit(QStringLiteral("ed_od"), 106, 84, 36, 3);
    to_ = AddEdit(QStringLiteral("ed_do"), 170, 84, 38, 3);
    // Digits only (backspace always works in a field).
    for (QLineEdit* field : {from_, to_})
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
    manual_ = AddCheckBox(QStringLiteral("rb_reczny"), QStringLiteral("Ręczny podajnik "), 20, 126, 13, true, 2);
    automatic_ = AddCheckBox(QStringLiteral("rb_automatyczny"), QStringLiteral("Automatyczny podajnik "), 190, 126, 13,
                             true, 2);
    print_ = AddButton(QStringLiteral("btn_drukuj"), QStringLiteral("Drukuj"), 132, 180, 110);
    cancel_ = AddButton(QStringLiteral("btn_anuluj"), QStringLiteral("Anuluj"), 248, 180, 100);
    connect(print_, &TEdResButton::clicked, this, &TFiszkiPrintForm::btnDrukujClick);
    connect(cancel_, &TEdResButton::clicked, this, &QDialog::reject);
    connect(close_, &TEdResButton::clicked, this, &QDialog::reject);
    SkinWindow(this);
}

std::optional<FlashcardPrintRange> TFiszkiPrintForm::Ask(int pageCount)
{
    pageCount_ = pageCount;
    // Without this reset, a range chosen in an earlier run would come back when this run is
    // cancelled.
    chosen_.reset();
    from_->setText(QStringLiteral("1"));
    // The range fields start as the whole lesson: for 7 pages, 1 to 7.
    to_->setText(QString::number(pageCount));
    all_->setChecked(true);
    range_->setChecked(false);
    manual_->setChecked(true);
    automatic_->setChecked(false);
    CenterOnScreen();
    // The only accept call shown is in btnDrukujClick, and it comes after chosen_ is set.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen_;
}

void TFiszkiPrintForm::btnDrukujClick()
{
    FlashcardPrintRange range;
    range.ManualFeeder = manual_->Checked();
    if (range_->Checked()) {
        // An empty field reads as 0, which ValidRange rejects. From 3 to 2 is rejected because to
        // is below from; from 2 to 5 is accepted.
        range.From = from_->text().toInt();
        range.To = to_->text().toInt();
        if (!ValidRange(range.From, range.To)) {
            ShowMsgBox(QStringLiteral("Błędnie wprowadzony zakres stron!"), QStringLiteral("Błąd"),
                       TfrmMsgBox::Information);
            // Returning without accept keeps the dialog open with the fields as typed, so the
            // learner can correct them.
            return;
        }
    } else {
        // All pages means 1 up to the page count that Ask was given.
        range.From = 1;
        range.To = pageCount_;
    }
    chosen_ = range;
    accept();
}
