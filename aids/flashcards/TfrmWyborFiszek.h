#pragma once

#include "aids/SkinnedDialog.h"

#include <vector>

class TEdListBox;
class TEdResButton;

// "Wybór zakresu": the lessons whose words can be printed as flashcards.
class TfrmWyborFiszek : public SkinnedDialog {
    Q_OBJECT
public:
    explicit TfrmWyborFiszek(QWidget* parent = nullptr);

    // Fills the list with the lessons of the course tree that have elements
    // and are not tests, the first selected.
    void FillLessons();
    TEdListBox* ListaLekcji() const { return list_; }
    TEdResButton* btnOK() const { return ok_; }
    TEdResButton* btnAnuluj() const { return cancel_; }
    // The lesson number of the selected row; -1 without a selection.
    int ChosenLesson() const;

signals:
    void lessonChosen(int lesson);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkClick();

    // The lesson number of each row: the lesson element's own number, since
    // a lesson's name need not carry it in a fixed place.
    std::vector<int> lessons_;
    TEdListBox* list_ = nullptr;
    TEdResButton* ok_ = nullptr;
    TEdResButton* cancel_ = nullptr;
};
