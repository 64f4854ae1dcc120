#pragma once

#include "FlashcardPrinting.h"

#include "aids/SkinnedDialog.h"

#include <optional>

class QLineEdit;
class TEDCheckBox;
class TEdResButton;

// "Ustawienia drukowania": all pages or a range, and the paper feeder.
class TFiszkiPrintForm : public SkinnedDialog {
    Q_OBJECT
public:
    explicit TFiszkiPrintForm(QWidget* parent = nullptr);

    // Shows the dialog for a lesson of `pageCount` pages; the chosen range,
    // or nothing when the learner cancels.
    std::optional<FlashcardPrintRange> Ask(int pageCount);

    // A range the learner may print: from at least 1 and to not below from.
    static bool ValidRange(int from, int to) { return from >= 1 && to >= from && to >= 1; }

    TEDCheckBox* rbWszystkie() const { return all_; }
    TEDCheckBox* rbZakres() const { return range_; }
    TEDCheckBox* rbReczny() const { return manual_; }
    TEDCheckBox* rbAutomatyczny() const { return automatic_; }
    QLineEdit* edOd() const { return from_; }
    QLineEdit* edDo() const { return to_; }
    TEdResButton* btnDrukuj() const { return print_; }
    TEdResButton* btnAnuluj() const { return cancel_; }

    void btnDrukujClick();

private:
    int pageCount_ = 0;
    std::optional<FlashcardPrintRange> chosen_;
    TEDCheckBox* all_ = nullptr;
    TEDCheckBox* range_ = nullptr;
    TEDCheckBox* manual_ = nullptr;
    TEDCheckBox* automatic_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    TEdResButton* print_ = nullptr;
    TEdResButton* cancel_ = nullptr;
    TEdResButton* close_ = nullptr;
};
