/*
 * The reports window. It owns the ReportDatabase made from the definitions file, a ReportBrowser
 * working on it and the grid's skin pictures, and ReportGridWidget paints that browser and
 * forwards the mouse to it. OpenReports refuses when the definitions failed; otherwise
 * BuildReports fills the six tables behind a progress dialog before the window is shown, and
 * showEvent reruns the current report. Each change of report ends in ReportChanged, which sets the
 * caption, the Back button, the side buttons' look, any error box and the scroll bar. Moving the
 * scroll bar moves the browser's first shown record.
 */
#include "TfrmPostepy.h"

#include "aids/TfrmPomoc.h"

#include "app/BarButton.h"
#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"
#include "app/TfrmProgress.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/XmlReading.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

const QColor kNavy = QColor::fromRgb(0x06, 0x36, 0x63);
const QString kHelpPage = QStringLiteral("\\Pomoc\\wyniki.html");

// The report buttons of the side panel and the kinds they show.
constexpr int kButtonKinds[] = {1, 3, 4, 6};

} // namespace

// The drawn grid: it paints the browser's cells and forwards the mouse to it
// (the wheel to the window's scroll bar); keys go on to the window.
class ReportGridWidget : public QWidget {
public:
    // The widget sits at GridRect, so its own coordinates are the browser's grid coordinates.
    // Mouse tracking gives hover without a button held, and strong focus lets ReportChanged give
    // the grid the keyboard.
    explicit ReportGridWidget(TfrmPostepy* window)
        : QWidget(window)
        , window_(window)
    {
        setObjectName(QStringLiteral("Siatka"));
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(ReportBrowser::GridRect);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintReportGrid(painter, window_->Browser(), window_->pictures_);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The grid is repainted only when the hovered cell changes; the hand cursor marks the
        // header and the "Więcej" buttons.
        const ReportGridCell before = window_->Browser().Hovered();
        window_->Browser().HoverAt(event->position().toPoint());
        const ReportGridCell cell = window_->Browser().Hovered();
        setCursor(!cell.IsNone() && (cell.Row == 0 || IsMoreCell(cell)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // The program's hint window names the group under its picture.
        App().HintWindowText = window_->Browser().HoverText();
        // Only whether the tool tip is empty matters: a single space while there is hover text,
        // none otherwise; the text itself is kept in App().HintWindowText.
        setToolTip(App().HintWindowText.isEmpty() ? QString() : QStringLiteral(" "));
        if (!(before == cell))
            update();
    }
    void leaveEvent(QEvent*) override
    {
        window_->Browser().Leave();
        App().HintWindowText.clear();
        update();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        window_->Browser().PressAt(event->position().toPoint());
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // The kind is taken before the release so that Changed can tell a drill-down (a new kind)
        // from a re-sort (the same kind).
        const int kind = window_->Browser().Kind();
        if (window_->Browser().ReleaseAt(event->position().toPoint()))
            Changed(kind);
        update();
    }
    // The wheel goes to the window, which steps the scroll bar.
    void wheelEvent(QWheelEvent* event) override { window_->wheelEvent(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const int kind = window_->Browser().Kind();
        if (event->button() == Qt::LeftButton && window_->Browser().DoubleClickAt(event->position().toPoint()))
            Changed(kind);
    }

private:
    bool IsMoreCell(const ReportGridCell& cell) const
    {
        // Row 0 is the header, so it never counts as a button cell.
        return cell.Row > 0 && window_->Browser().Columns()[cell.Column].Role == ReportColumnRole::More;
    }
    // A header click re-sorts the records; a drill-down shows another report.
    void Changed(int kindBefore)
    {
        // A new kind needs the full caption and button update; a re-sort of the same kind only
        // needs the scroll bar reset, since the browser restarts at the first record.
        if (window_->Browser().Kind() != kindBefore)
            window_->ReportChanged();
        else
            window_->SyncScrollBar();
    }

    TfrmPostepy* window_;
};

TfrmPostepy::TfrmPostepy(const TUser& signedIn, const QString& definitionsPath, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , user_(signedIn)
{
    setObjectName(QStringLiteral("frmPostepy"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    // A ContentError leaves a database with no definitions, so browser_ always has a database to
    // refer to; the stored error then stops OpenReports and BuildReports. An error the database
    // reports after it is built counts the same way.
    try {
        database_ = std::make_unique<ReportDatabase>(ReadReportDefinitions(definitionsPath));
        if (!database_->Error().isEmpty())
            definitionsError_ = database_->Error();
    } catch (const ContentError& error) {
        definitionsError_ = QString::fromStdString(error.what());
        database_ = std::make_unique<ReportDatabase>(std::vector<ReportDefinition>{});
    }
    browser_ = std::make_unique<ReportBrowser>(*database_);
    pictures_ = ReportGridPictures::From(Resources());
    // A missing file leaves a null image, and then paintEvent fills a flat colour.
    background_ = QImage(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("postepy_tlo.png")));
    CreateControls();
    SkinWindow(this);
    // The window is centred on the primary screen when there is one.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmPostepy::~TfrmPostepy() = default;

QString TfrmPostepy::DefinitionsMessage()
{
    return QStringLiteral("Plik definicji raportów Config\\stat.xml jest uszkodzony. Postępy w nauce nie mogą zostać "
                          "pokazane.");
}

QWidget* TfrmPostepy::Grid() const
{
    return grid_;
}

TEdResButton* TfrmPostepy::AddReportButton(const QString& name, int kind, int y)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    button->setRozmiar(roz50);
    button->setSkladowe(el3);
    // Index 6 is the normal look; ReportChanged switches the button of the shown kind to 1.
    button->setGrafikaIndex(6);
    button->setGeometry(16, y, 200, 46);
    button->setCaption(ReportBrowser::CaptionOf(kind));
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 15, true));
    button->setFontColor(Qt::white);
    button->setAlignment(taLeftJustify);
    button->setKorekta(14);
    // The kind is captured by value, so each button shows its own report.
    connect(button, &TEdResButton::clicked, this, [this, kind] { ShowReport(kind); });
    return button;
}

void TfrmPostepy::CreateControls()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));

    wroc_ = AddBarButton(this, QStringLiteral("btnWroc"), QStringLiteral("Wróć"), 560, 120, QStringLiteral("glyphWstecz"));
    menu_ = AddBarButton(this, QStringLiteral("btnMenu"), QStringLiteral("Menu"), 414, 120, QStringLiteral("glyphMenu"));
    auto* pomoc = AddBarButton(this, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), 840, 100, QStringLiteral("glyphHelp"));
    auto* minimise = AddBarButton(this, QStringLiteral("btnMinimalizuj"), QString(), 946, 34, QStringLiteral("glyphMinimize"));
    auto* close = AddBarButton(this, QStringLiteral("btnZamknij"), QString(), 980, 34, QStringLiteral("glyphZamknij"));
    // ReportChanged after Back hides Back again, because kinds 1 and 3 do not show it.
    connect(wroc_, &TEdResButton::clicked, this, [this] {
        browser_->Back();
        ReportChanged();
    });
    connect(menu_, &TEdResButton::clicked, this, &TfrmPostepy::btnMenuClick);
    connect(pomoc, &TEdResButton::clicked, this, &TfrmPostepy::OpenHelpPage);
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(close, &TEdResButton::clicked, this, [] { ConfirmExit(); });

    // The side buttons are 56 px apart, starting at y 190, in the order of kButtonKinds.
    int y = 190;
    for (int kind : kButtonKinds) {
        reportButtons_.push_back(AddReportButton(QStringLiteral("btnRaport%1").arg(kind), kind, y));
        y += 56;
    }

    lRaport_ = new TAALabel(this);
    lRaport_->setObjectName(QStringLiteral("lRaport"));
    lRaport_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 28, true));
    lRaport_->setFontColor(kNavy);
    lRaport_->setAutoSize(true);
    lRaport_->move(280, 84);

    auto* caption = new TAALabel(this);
    caption->setObjectName(QStringLiteral("lPostepy"));
    caption->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 20, true));
    caption->setFontColor(Qt::white);
    caption->setAutoSize(true);
    caption->move(20, 716);
    caption->setCaption(QStringLiteral("Postępy w nauce"));

    grid_ = new ReportGridWidget(this);

    scrollBar_ = new TWOwnrScrllBar(this);
    scrollBar_->setObjectName(QStringLiteral("SB"));
    const QRect grid = ReportBrowser::GridRect;
    // The bar sits 8 px right of the grid, starts below the header row and is as tall as the 21
    // record rows (546 px).
    scrollBar_->setGeometry(grid.right() + 8, grid.top() + ReportBrowser::RowHeight, 21,
                            ReportBrowser::RoomRows * ReportBrowser::RowHeight);
    scrollBar_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scrollBar_->setCtrl3D(false);
    scrollBar_->setMin(0);
    scrollBar_->setMax(1);
    scrollBar_->setPosition(0);
    scrollBar_->setSmallChange(1);
    if (Resources().isLoaded())
        scrollBar_->UseLibraryPictures(Resources());
    // The window paints its background from TEdBelka::Height down, so the crop is shifted up by
    // that height to match what lies under the bar.
    if (!background_.isNull())
        scrollBar_->setIMG_BKG(background_.copy(scrollBar_->geometry().translated(0, -TEdBelka::Height)));
    scrollBar_->hide();
    // Each new position moves the browser's first shown record; the grid repaints.
    connect(scrollBar_, &TWOwnrScrllBar::changed, this, [this] {
        browser_->ScrollTo(scrollBar_->Position());
        grid_->update();
    });
    // No report has run yet, so this only sets the caption and hides the scroll bar; showEvent
    // runs the shown kind.
    ReportChanged();
}

TEdResButton* TfrmPostepy::ReportButton(int kind) const
{
    // reportButtons_ follows the order of kButtonKinds, so the same index maps between them; kinds
    // 2 and 5 have no button and give nullptr.
    for (size_t i = 0; i < std::size(kButtonKinds); ++i)
        if (kButtonKinds[i] == kind)
            return reportButtons_[i];
    return nullptr;
}

void TfrmPostepy::BuildReports()
{
    // Without definitions there are no tables to fill.
    if (!definitionsError_.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StartProgress(2, 6, QStringLiteral("Przygotowywanie statystyk ..."));
    // The course tree is walked once, and its rows feed all six tables.
    const std::vector<ReportPath> rows = CollectReportRows(*Course().Tree().Root());
    QString failure;
    for (int k = 1; k <= 6; ++k) {
        // After the first failure the remaining tables are not filled, but the progress still
        // steps to 6; only the first error is shown.
        if (failure.isEmpty() && !database_->Fill(k, rows))
            failure = database_->Error();
        StepProgress(k);
    }
    CloseProgress();
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        ShowErrorBox(QStringLiteral("Nie można przygotować statystyk: %1").arg(failure), QStringLiteral("Błąd"));
    // The column problems are shown even after a failure.
    ShowProblems();
}

void TfrmPostepy::ShowProblems()
{
    for (const QString& problem : database_->TakeProblems())
        ShowErrorBox(problem, QStringLiteral("Błąd"));
}

bool TfrmPostepy::OpenReports()
{
    // A definitions error shows the fixed message instead of the parse error.
    if (!definitionsError_.isEmpty()) {
        ShowErrorBox(DefinitionsMessage(), QStringLiteral("Błąd"));
        return false;
    }
    BuildReports();
    show();
    raise();
    activateWindow();
    return true;
}

void TfrmPostepy::ShowReport(int kind)
{
    browser_->ShowReport(kind);
    ReportChanged();
}

void TfrmPostepy::ReportChanged()
{
    lRaport_->setCaption(browser_->Caption());
    wroc_->setVisible(browser_->BackVisible());
    for (size_t i = 0; i < reportButtons_.size(); ++i)
        reportButtons_[i]->setGrafikaIndex(kButtonKinds[i] == browser_->Kind() ? 1 : 6);
    // The error box appears only while the window is visible.
    if (!browser_->Error().isEmpty() && isVisible())
        ShowErrorBox(QStringLiteral("Nie można pokazać raportu „%1”: %2").arg(browser_->Caption(), browser_->Error()),
                     QStringLiteral("Błąd"));
    SyncScrollBar();
    grid_->setFocus();
}

void TfrmPostepy::SyncScrollBar()
{
    if (browser_->ScrollBarVisible()) {
        // For example, 30 records give a maximum of 11 and a page step of 21; the position goes
        // back to 0 because every new query or sort restarts at the first record.
        scrollBar_->setMax(browser_->ScrollMaximum());
        scrollBar_->setLargeChange(browser_->ShownRows());
        scrollBar_->setPosition(0);
        scrollBar_->show();
    } else {
        scrollBar_->hide();
    }
    grid_->update();
}

void TfrmPostepy::showEvent(QShowEvent* event)
{
    belka_->ShowSignedIn(user_.Gender, user_.Avatar, user_.Name);
    belka_->setStylBelki(App().CourseLanguage);
    belka_->setNowyStyl(true);
    SkinWindow(this);
    // The test button shows only while the test report has rows; ReportButton(6) always finds a
    // button, since 6 is in kButtonKinds.
    if (TEdResButton* tests = ReportButton(6))
        tests->setVisible(browser_->HasTestResults());
    // A kind whose data is gone (no tests any more) falls back to the first.
    if (browser_->Kind() == 6 && !ReportButton(6)->isVisible())
        browser_->ShowReport(1);
    else
        browser_->Refresh();
    ReportChanged();
    QWidget::showEvent(event);
}

void TfrmPostepy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The client area lies below the bar.
    const QRect client = rect().adjusted(0, TEdBelka::Height, 0, 0);
    if (!background_.isNull())
        p.drawImage(client, background_);
    else
        p.fillRect(client, QColor::fromRgb(0xE6, 0xEF, 0xF8));
}

void TfrmPostepy::wheelEvent(QWheelEvent* event)
{
    if (scrollBar_->isVisible() && event->angleDelta().y() != 0) {
        // Each wheel event moves one record whatever the size of its delta; wheeling up moves
        // back. The new position is clamped to the bar's range.
        const int step = event->angleDelta().y() > 0 ? -1 : 1;
        scrollBar_->setPosition(std::clamp(scrollBar_->Position() + step, scrollBar_->Min(), scrollBar_->Max()));
    }
    // The event is accepted even with no scroll bar, so it does not reach a parent widget.
    event->accept();
}

void TfrmPostepy::OpenHelpPage()
{
    OpenHelp(kHelpPage, this);
}

void TfrmPostepy::btnMenuClick()
{
    // The window is hidden before the signal, so whatever answers menuRequested opens over a
    // hidden reports window.
    hide();
    emit menuRequested();
}

void TfrmPostepy::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help and Alt+F4 asks before exiting; every other key goes to the base class,
    // and only the handled ones are accepted.
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_F1) {
        OpenHelpPage();
    } else if (alt && event->key() == Qt::Key_F4) {
        ConfirmExit();
    } else if (alt && event->key() == Qt::Key_F8) {
        // The diagnostic error of the login screen, to check the error report.
        throw std::runtime_error("Bu!");
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TfrmPostepy::closeEvent(QCloseEvent* event)
{
    // Default closing happens only when RouteWindowSystemClose does not take the event.
    if (!RouteWindowSystemClose(event))
        QWidget::closeEvent(event);
}
