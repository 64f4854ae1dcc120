#pragma once

#include "FlashcardPainter.h"
#include "FlashcardWords.h"

#include <QPicture>
#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TAALabel;
class TEDCheckBox;
class TEdBelka;
class TEdResButton;
class TFiszkiPrintForm;
class TWOwnrScrllBar;
struct TUser;

// The flashcard window: the words of one lesson as a grid of cards on a
// page-sized preview of either side, the grid and look settings, page
// navigation and the two-sided printing.
class TFiszkiForm : public QWidget {
    Q_OBJECT
public:
    explicit TFiszkiForm(const TUser& user, QWidget* parent = nullptr);
    ~TFiszkiForm() override;

    // Reads the lesson's words and shows page 1 of the Polish side.
    void ShowLesson(int lesson);

    const FlashcardSheet& Sheet() const { return sheet_; }
    const std::vector<_fiszka>& ForeignCards() const { return foreign_; }
    const std::vector<_fiszka>& PolishCards() const { return polish_; }
    int CurrentPage() const { return page_; }
    int PageCount() const { return sheet_.PageCount(static_cast<int>(foreign_.size())); }
    FlashcardSheet::Side PreviewSide() const;
    const FlashcardLook& Look() const { return look_; }
    // Whether the page size comes from a printer (otherwise A4).
    bool HasPrinter() const { return hasPrinter_; }
    // The preview as it shows now (the page at scale 1, scrolled).
    QImage PreviewImage() const;

    QSpinBox* se_fiszekpoziom() const { return columns_; }
    QSpinBox* se_fiszekpion() const { return rows_; }
    QComboBox* cb_linie() const { return lineColour_; }
    QComboBox* cb_kolejnosc() const { return side_; }
    QComboBox* cb_rozmiar() const { return fontSize_; }
    TEDCheckBox* cb_showline() const { return cutLines_; }
    QLineEdit* ed_strony() const { return pageField_; }
    TAALabel* lbl_strony() const { return pageCount_; }
    TEdResButton* btn_print() const { return print_; }
    TEdResButton* btn_left_end() const { return first_; }
    TEdResButton* btn_left_go() const { return back_; }
    TEdResButton* btn_right_go() const { return forward_; }
    TEdResButton* btn_right_end() const { return last_; }
    TFiszkiPrintForm* PrintForm() const { return printForm_; }

    void GoToPage(int page);
    void btnPrintClick();
    // The printer queue the cards go to; empty for the default printer.
    QString PrinterName;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateComponents();
    void ReadPageSize();
    void GridChanged();
    void LookChanged();
    void Redraw();
    void PageFieldLeft();
    void PaintPreview(QPainter& painter);

    const TUser& user_;
    FlashcardSheet sheet_;
    FlashcardLook look_;
    std::vector<_fiszka> foreign_;
    std::vector<_fiszka> polish_;
    int page_ = 1;
    bool hasPrinter_ = false;
    QPicture picture_;
    QImage background_;

    TEdBelka* belka_ = nullptr;
    QWidget* preview_ = nullptr;
    TWOwnrScrllBar* scroll_ = nullptr;
    QSpinBox* columns_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QComboBox* lineColour_ = nullptr;
    QComboBox* side_ = nullptr;
    QComboBox* fontSize_ = nullptr;
    TEDCheckBox* cutLines_ = nullptr;
    TEDCheckBox* index_ = nullptr;
    QLineEdit* pageField_ = nullptr;
    TAALabel* pageCount_ = nullptr;
    TAALabel* noPrinter_ = nullptr;
    TEdResButton* print_ = nullptr;
    TEdResButton* first_ = nullptr;
    TEdResButton* back_ = nullptr;
    TEdResButton* forward_ = nullptr;
    TEdResButton* last_ = nullptr;
    TFiszkiPrintForm* printForm_ = nullptr;
};
