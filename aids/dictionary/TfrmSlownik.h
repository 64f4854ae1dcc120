#pragma once

#include "DictionaryData.h"

#include "aids/SkinnedDialog.h"

#include <vector>

class QLineEdit;
class TEDCheckBox;
class TEdKlawiaturka;
class TEdResButton;
class TWOwnrScrllBar;
class DictionaryList;

// The dictionary window: a small always-on-top window over whatever the
// learner is doing, with the search field, the letter buttons and the list
// of entries. Created once; reloaded after every course load.
class TfrmSlownik : public SkinnedDialog {
    Q_OBJECT
public:
    static constexpr int FormWidth = 550;
    static constexpr int FormHeight = 450;

    explicit TfrmSlownik(QWidget* parent = nullptr);

    // Loads the dictionary for `path` (see DictionaryData::WczytajDane) with
    // the progress window; lines that do not follow the layout are skipped and
    // written to Config/log.txt.
    void WczytajDane(const QString& path);
    const DictionaryData& Data() const { return data_; }

    // Shows the window; a non-empty search field is searched at once.
    void ShowDictionary();
    // Fills the search field with the word and shows the window.
    void LookUp(const QString& word);

    // What the list shows now (the whole dictionary or the last result) and its first row.
    const std::vector<TDane>& Shown() const;
    int FirstShown() const;

    void Search();
    // Letter button n: 0..25 the letters A..Z, 26 the whole dictionary.
    void LetterClicked(int n);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLetterButtons();
    void ShowList(bool results);
    void SyncScrollBar();
    bool SearchTranslations() const;

    DictionaryData data_;
    std::vector<TDane> results_;
    bool showingResults_ = false;

    QLineEdit* edtSzukaj_ = nullptr;
    TEdResButton* btnKlawiaturka_ = nullptr;
    TEdKlawiaturka* klawiaturka_ = nullptr;
    TEDCheckBox* rdSzukajSlowka_ = nullptr;
    TEDCheckBox* rdSzukajTlumaczenia_ = nullptr;
    TEDCheckBox* chkCaleWyrazy_ = nullptr;
    DictionaryList* pbSlownik_ = nullptr;
    TWOwnrScrllBar* scrollBar_ = nullptr;
    std::vector<TEdResButton*> letters_;
};

// The one dictionary window of the program (null before it is created).
TfrmSlownik* DictionaryWindow();
