/*
 * Shows the course's lessons in a list and reports the one the learner picks. The list is refilled
 * every time the dialog is shown. Beside it, lessons_ holds each row's lesson id, which is how
 * ChosenLesson maps the current row back to a lesson. OK or a double click accepts the dialog and
 * then emits lessonChosen with that id.
 */
#include "TfrmWyborFiszek.h"

#include "app/Skin.h"

#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/TElement.h"

#include "controls/SkinFonts.h"
#include "controls/TEdDialogWindow.h"
#include "controls/TEdListBox.h"
#include "controls/TEdResButton.h"

TfrmWyborFiszek::TfrmWyborFiszek(QWidget* parent)
    : SkinnedDialog(524, 515, QStringLiteral("frmWyborFiszek"), parent)
{
    Frame()->setCaption(QStringLiteral("Wybór zakresu"));
    setWindowTitle(Frame()->Caption());
    list_ = new TEdListBox(this);
    list_->setObjectName(QStringLiteral("ListaLekcji"));
    list_->setGeometry(17, 52, 489, 393);
    list_->setItemHeight(23);
    list_->setCursor(Qt::PointingHandCursor);
    list_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 14, true));
    list_->setStyleSheet(QStringLiteral("QListWidget { background: white; color: #1B3A5C; border: 1px solid #7FA7CF; }"
                                        " QListWidget::item:selected { background: #2F7FC1; color: white; }"));
    ok_ = AddButton(QStringLiteral("btnOK"), QStringLiteral("OK"), 300, 462, 100);
    cancel_ = AddButton(QStringLiteral("btnAnuluj"), QStringLiteral("Anuluj"), 406, 462, 100);
    connect(ok_, &TEdResButton::clicked, this, &TfrmWyborFiszek::OkClick);
    connect(cancel_, &TEdResButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TfrmWyborFiszek::OkClick);
    SkinWindow(this);
}

void TfrmWyborFiszek::showEvent(QShowEvent* event)
{
    // Refilling on each show picks up the course tree as it is now, rather than as it was when the
    // dialog was created.
    FillLessons();
    CenterOnScreen();
    SkinnedDialog::showEvent(event);
}

void TfrmWyborFiszek::FillLessons()
{
    list_->clear();
    lessons_.clear();
    const TElement* root = Course().Tree().Root();
    // Child is taken by slot 1 to ChildCount, both ends included.
    for (int slot = 1; slot <= root->ChildCount; ++slot) {
        const TElement* lesson = root->Child(slot);
        // The text shown for a lesson is field 3 of its element name, as FieldOf splits it at '='.
        const QString name = FieldOf(3, lesson->Name, u'=');
        // Skipped lessons are left out of both list_ and lessons_, so row i of the list always
        // matches lessons_[i].
        if (!lesson->HasChildren() || name.contains(QStringLiteral("TEST")))
            continue;
        list_->addItem(name);
        lessons_.push_back(lesson->Id);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

int TfrmWyborFiszek::ChosenLesson() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(lessons_.size()) ? lessons_[row] : -1;
}

void TfrmWyborFiszek::OkClick()
{
    const int lesson = ChosenLesson();
    // With an empty list there is no current row, so OK does nothing and the dialog stays open.
    if (lesson < 0)
        return;
    // accept hides the dialog before lessonChosen is emitted, so a slot that shows the flashcard
    // window does so with this dialog already hidden.
    accept();
    emit lessonChosen(lesson);
}
