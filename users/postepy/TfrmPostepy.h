#pragma once

#include "ProgressReports.h"
#include "ReportBrowser.h"
#include "ReportGridPainter.h"

#include "users/TUser.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class TAALabel;
class TEdBelka;
class TEdResButton;
class TWOwnrScrllBar;
class ReportGridWidget;

// The progress reports: the learner's stored results copied from the course
// tree into six tables of an in-memory SQLite database, shown as sortable
// reports with drill-down from lessons and exercise groups. Created once;
// "Menu" only hides it, and the report kind survives until the next opening.
class TfrmPostepy : public QWidget {
    Q_OBJECT
public:
    // Reads the report definitions from `definitionsPath` ("Config/stat.xml")
    // and makes the six tables; a file that cannot be used leaves the window
    // without reports, and opening it says so.
    TfrmPostepy(const TUser& signedIn, const QString& definitionsPath, QWidget* parent = nullptr);
    ~TfrmPostepy() override;

    // Refills the six tables from the course tree under the progress window
    // "Przygotowywanie statystyk ...". Columns the tables cannot be given are
    // reported once each ("Błąd").
    void BuildReports();
    // Refreshes the data and shows the window (the main menu's "Postępy w
    // nauce"); false, after the message, when the reports cannot be shown.
    bool OpenReports();
    // Runs and shows report kind 1..6.
    void ShowReport(int kind);

    ReportBrowser& Browser() { return *browser_; }
    QWidget* Grid() const;
    TWOwnrScrllBar* ScrollBar() const { return scrollBar_; }
    TAALabel* lRaport() const { return lRaport_; }
    TEdResButton* btnWroc() const { return wroc_; }
    TEdResButton* btnMenu() const { return menu_; }
    TEdResButton* ReportButton(int kind) const;
    TEdBelka* Belka() const { return belka_; }

    static QString DefinitionsMessage();

signals:
    // "Menu": the window is hidden, the main menu is to show.
    void menuRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ReportGridWidget;

    void CreateControls();
    TEdResButton* AddReportButton(const QString& name, int kind, int y);
    // The grid, the caption, "Wróć" and the scroll bar after the report changed.
    void ReportChanged();
    void SyncScrollBar();
    void ShowProblems();
    void OpenHelpPage();
    void btnMenuClick();

    const TUser& user_;
    std::unique_ptr<ReportDatabase> database_;
    std::unique_ptr<ReportBrowser> browser_;
    QString definitionsError_;
    ReportGridPictures pictures_;
    QImage background_;
    TEdBelka* belka_ = nullptr;
    TEdResButton* wroc_ = nullptr;
    TEdResButton* menu_ = nullptr;
    TAALabel* lRaport_ = nullptr;
    ReportGridWidget* grid_ = nullptr;
    TWOwnrScrllBar* scrollBar_ = nullptr;
    std::vector<TEdResButton*> reportButtons_;
};
