/*
 * Runs the help window, a frameless top-level window owned by the widget that asked for it, which
 * shows local HTML help pages in a QTextBrowser next to side buttons for back, print and contents.
 * A HelpHistory (history_) decides which target is current. Open, LinkClicked, Back and Contents
 * update history_ before calling Load, which resolves the current target to a file and an anchor
 * through HelpTargets. ShowStart and UpdateBackButton then read that same history. The browser
 * never follows links by itself: anchorClicked goes to LinkClicked. Printing works on a converted
 * clone of the shown document, and OpenHelp creates one window per request.
 */
#include "TfrmPomoc.h"

#include "Emblems.h"

#include "app/Screens.h"
#include "app/BarButton.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"

#include "controls/SkinFonts.h"
#include "controls/TEdBelka.h"
#include "controls/TEdGroupFrame.h"
#include "controls/ResourceLibrary.h"
#include "controls/TEdResButton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// Puts a button's hint into the application's shared HintWindowText instead of a native tooltip:
// the text is set when the mouse enters and cleared when it leaves. The button is the connection
// context, so both lambdas are dropped when the button is destroyed.
void SetHint(TEdResButton* button, const QString& text)
{
    button->setToolTip(QStringLiteral(" "));
    QObject::connect(button, &TEdResButton::mouseEntered, button, [text] { App().HintWindowText = text; });
    QObject::connect(button, &TEdResButton::mouseLeft, button, [] { App().HintWindowText.clear(); });
}

} // namespace

void PixelSizesToPoints(QTextDocument& document)
{
    // A page's style sheet gives sizes in screen pixels; a printer's pixel is
    // far smaller, so the text would print microscopic. 96 pixels make an inch.
    struct Span {
        int from;
        int to;
        QTextCharFormat format;
    };
    // Changes are collected first and applied afterwards, because setting formats while walking
    // the fragments can split or merge the fragments being walked.
    std::vector<Span> spans;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::FontPixelSize))
                continue;
            // For example, 16 px becomes 16 × 72 / 96 = 12 pt.
            format.setFontPointSize(format.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0);
            // If it were not removed, the pixel size would remain set alongside the new point
            // size.
            format.clearProperty(QTextFormat::FontPixelSize);
            spans.push_back({fragment.position(), fragment.position() + fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Span& span : spans) {
        cursor.setPosition(span.from);
        cursor.setPosition(span.to, QTextCursor::KeepAnchor);
        // setCharFormat replaces the span's whole format, which is why the fragment's full format
        // was copied and not just its size.
        cursor.setCharFormat(span.format);
    }
}

TfrmPomoc::TfrmPomoc(QWidget* owner)
    // A window of its own, but owned by the asking window, so that help
    // opened from a modal dialog takes input while the dialog waits.
    : QWidget(owner, Qt::FramelessWindowHint | Qt::Window)
    , owner_(owner)
{
    setObjectName(QStringLiteral("frmPomoc"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1024, 768);
    // When the picture is missing, background_ stays null and paintEvent fills a flat colour
    // instead.
    background_ = QImage(App().ContentPath(QStringLiteral("\\gfx"), QStringLiteral("bg.png")));
    emblem_ = Emblems::Help();
    CreateControls();
    SkinWindow(this);
    // The back button starts hidden; UpdateBackButton shows it once the history allows going back.
    back_->hide();
    // When no primary screen is reported, the window keeps the position it was created at.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Builds one of the side buttons in the column at x 915 (101 × 50). A glyph that the resource
// library lacks leaves the button without a picture.
TEdResButton* TfrmPomoc::AddSideButton(const QString& name, const QString& caption, const QString& glyph, int y,
                                       const QString& hint)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    button->setRozmiar(roz50);
    button->setSkladowe(el3);
    button->setGeometry(915, y, 101, 50);
    button->setCaption(caption);
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 13, true));
    button->setFontColor(Qt::white);
    button->setAlignment(taLeftJustify);
    if (Resources().hasPicture(glyph))
        button->setGlyph(Resources().picture(glyph));
    button->setCursor(Qt::PointingHandCursor);
    SetHint(button, hint);
    return button;
}

void TfrmPomoc::CreateControls()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));
    belka_->setTekstBelki(QStringLiteral("Jesteś zalogowany jako:"));
    belka_->setPokazZalogowanie(false);

    auto* wroc = AddBarButton(this, QStringLiteral("EdResButton4"), QStringLiteral("Wróć"), 328, 164,
                              QStringLiteral("glyphWroc"), 0);
    auto* minimise = AddBarButton(this, QStringLiteral("EdResButton3"), QString(), 946, 34,
                                  QStringLiteral("glyphMinimize"), 0);
    auto* quit = AddBarButton(this, QStringLiteral("EdResButton1"), QString(), 980, 34, QStringLiteral("glyphZamknij"), 0);
    // Closing goes through closeEvent, which brings the owner back to the front.
    connect(wroc, &TEdResButton::clicked, this, &QWidget::close);
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(quit, &TEdResButton::clicked, this, [] { ConfirmExit(); });

    auto* frame = new TEdGroupFrame(this);
    frame->setObjectName(QStringLiteral("EdGroupFrame4"));
    frame->setFrameType(ftFrame_Blue);
    frame->setGeometry(142, 62, 767, 695);

    html_ = new QTextBrowser(this);
    html_->setObjectName(QStringLiteral("HTML"));
    html_->setGeometry(152, 74, 745, 671);
    // Both automatic link handlings are off so that every click arrives at anchorClicked and
    // passes through history_; otherwise the browser would change pages without history_ knowing.
    html_->setOpenLinks(false);
    html_->setOpenExternalLinks(false);
    html_->setFrameShape(QFrame::NoFrame);
    html_->document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    html_->setStyleSheet(QStringLiteral(
        "QTextBrowser { background: white; }"
        "QScrollBar:vertical { background: #E6F0F8; width: 12px; margin: 0; border-radius: 6px; }"
        "QScrollBar::handle:vertical { background: #7FB3DD; min-height: 40px; border-radius: 6px; }"
        "QScrollBar::handle:vertical:hover { background: #0277C4; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    // Both the browser and its viewport are watched, matching the two targets that eventFilter
    // checks.
    html_->installEventFilter(this);
    html_->viewport()->installEventFilter(this);
    // The clicked URL is turned back into its written form, relative to the folder of the current
    // page's file, so that LinkClicked receives the link as the page wrote it.
    connect(html_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QString page = HelpTargets::Resolve(App().ExeDir, history_.Current()).FilePath;
        LinkClicked(HelpTargets::LinkTextOf(link, QFileInfo(page).absolutePath()));
    });
    // clear() and setSource() in Load also change the browser's history, so this keeps the button
    // in step.
    connect(html_, &QTextBrowser::historyChanged, this, &TfrmPomoc::UpdateBackButton);

    // The side buttons stand 56 pixels apart: y 74, 130 and 186.
    back_ = AddSideButton(QStringLiteral("k_wroc"), QStringLiteral("Wstecz"), QStringLiteral("glyphWroc"), 74,
                          QStringLiteral("Wróć do poprzedniej strony"));
    print_ = AddSideButton(QStringLiteral("k_drukuj"), QStringLiteral("Drukuj"), QStringLiteral("glyphDrukuj"), 130,
                           QStringLiteral("Drukuj tę stronę"));
    contents_ = AddSideButton(QStringLiteral("btn_spis"), QStringLiteral("Spis treści"),
                              QStringLiteral("glyphSpisTresci"), 186, QStringLiteral("Spis treści pomocy"));
    connect(back_, &TEdResButton::clicked, this, &TfrmPomoc::Back);
    connect(print_, &TEdResButton::clicked, this, &TfrmPomoc::Print);
    connect(contents_, &TEdResButton::clicked, this, &TfrmPomoc::Contents);
}

// Callers must set history_ before calling Load, because ShowStart takes its anchor from
// history_.Current(), not from `target`.
void TfrmPomoc::Load(const QString& target)
{
    const HelpTargets::Location location = HelpTargets::Resolve(App().ExeDir, target);
    QUrl url = QUrl::fromLocalFile(location.FilePath);
    html_->clear();
    html_->setSource(url);
    ShowStart();
    html_->viewport()->update();
}

void TfrmPomoc::ShowStart()
{
    // The page opens at its anchor when the address names one, else at the top.
    const QString anchor = HelpTargets::Resolve(App().ExeDir, history_.Current()).Anchor;
    // Resetting to the top first means that a page without an anchor does not keep the previous
    // page's scroll position.
    html_->verticalScrollBar()->setValue(0);
    if (!anchor.isEmpty())
        html_->scrollToAnchor(anchor);
}

void TfrmPomoc::Open(const QString& target)
{
    // The history restarts with this target as its only page.
    history_.Start(target);
    Load(target);
    UpdateBackButton();
    show();
    raise();
    activateWindow();
    ShowStart();
}

void TfrmPomoc::UpdateBackButton()
{
    back_->setVisible(history_.BackVisible());
}

void TfrmPomoc::LinkClicked(const QString& link)
{
    // A web address opens in the desktop's browser and leaves history_ and the page unchanged.
    if (HelpTargets::IsWebAddress(link)) {
        QDesktopServices::openUrl(QUrl(link));
    } else {
        // A local link is resolved against the current page before being pushed, so relative links
        // follow the page they appear on.
        const QString target = HelpTargets::TargetOfLink(App().ExeDir, history_.Current(), link);
        history_.Push(target);
        Load(target);
    }
    UpdateBackButton();
}

void TfrmPomoc::Back()
{
    // When history_ cannot go back, nothing loads and only the button is refreshed.
    if (history_.Back())
        Load(history_.Current());
    UpdateBackButton();
}

void TfrmPomoc::Contents()
{
    const QString target = HelpTargets::ContentsTarget(App().ExeDir);
    // Pressing the button while the contents page is already shown does not push a duplicate
    // entry.
    if (history_.Current() == target)
        return;
    history_.Push(target);
    Load(target);
    UpdateBackButton();
}

void TfrmPomoc::Print()
{
    PrintOnDefaultPrinter([this](QPrinter& printer) { PrintTo(printer); });
}

void PrintOnDefaultPrinter(const std::function<void(QPrinter& printer)>& print)
{
    // App().PrinterPresent decides this; no printer is queried here.
    if (!App().PrinterPresent) {
        ShowMsgBox(QStringLiteral("Brak zainstalowanej drukarki."), QStringLiteral("Uwaga"), TfrmMsgBox::Information);
        return;
    }
    // The wait cursor covers the whole print call and is restored once `print` returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter printer(QPrinter::HighResolution);
    print(printer);
    QApplication::restoreOverrideCursor();
}

void TfrmPomoc::PrintTo(QPrinter& printer)
{
    // When the page has no title, the print job is named "Pomoc".
    PrintPages(*html_->document(), printer, html_->documentTitle().isEmpty() ? QStringLiteral("Pomoc") : html_->documentTitle());
}

void PrintPages(QTextDocument& page, QPrinter& printer, const QString& docName)
{
    printer.setDocName(docName);
    // 20 mm margins on all sides; the page range is fixed to 1..999.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(1, 999);
    // A child of the page's document, so that pictures load as on screen.
    const std::unique_ptr<QTextDocument> sheet(page.clone(&page));
    // Only the clone is converted; the document on screen keeps its pixel sizes.
    PixelSizesToPoints(*sheet);
    sheet->print(&printer);
}

void TfrmPomoc::paintEvent(QPaintEvent*)
{
    // The background starts below the title bar (TEdBelka::Height), and the emblem is drawn over
    // it at (8, 62).
    QPainter p(this);
    if (!background_.isNull())
        p.drawImage(BackgroundRect().topLeft(), background_);
    else
        p.fillRect(rect().adjusted(0, TEdBelka::Height, 0, 0), QColor::fromRgb(0xE6, 0xEF, 0xF8));
    p.drawImage(EmblemRect().topLeft(), emblem_);
}

bool TfrmPomoc::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the window before the page, and none goes on to the page.
    if (event->type() == QEvent::KeyPress && (watched == html_ || watched == html_->viewport())) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    // Accepting ShortcutOverride makes the key arrive as a KeyPress instead of triggering a
    // shortcut, so the branch above catches it too.
    if (event->type() == QEvent::ShortcutOverride && (watched == html_ || watched == html_->viewport())) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Esc closes the window. Every other key is accepted and dropped, so keys coming from the page,
// scrolling keys included, do nothing.
void TfrmPomoc::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    event->accept();
}

// Starts just below the title bar and has the picture's own size, so it matches where paintEvent
// draws it.
QRect TfrmPomoc::BackgroundRect() const
{
    return background_.isNull() ? QRect() : QRect(QPoint(0, TEdBelka::Height), background_.size());
}

QRect TfrmPomoc::EmblemRect() const
{
    return emblem_.isNull() ? QRect() : QRect(QPoint(8, 62), emblem_.size());
}

void TfrmPomoc::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The background and the "?" emblem are pictures of the window: a click on
    // them is a click on a control, not on the window itself.
    const QPoint at = event->position().toPoint();
    // A click on bare window area, outside every child and both pictures, asks whether to leave
    // the program.
    if (childAt(at) == nullptr && !BackgroundRect().contains(at) && !EmblemRect().contains(at))
        ConfirmExit();
}

void TfrmPomoc::changeEvent(QEvent* event)
{
    // Each time the window becomes active again, the page returns to its start (its anchor or the
    // top), and the scroll position is lost.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ShowStart();
        html_->viewport()->update();
    }
    QWidget::changeEvent(event);
}

void TfrmPomoc::closeEvent(QCloseEvent* event)
{
    // Clears any hint a side button left behind, since the buttons go away with the window.
    App().HintWindowText.clear();
    // owner_ is a QPointer, so an owner that has already been destroyed reads as null and is
    // skipped.
    if (owner_) {
        owner_->show();
        owner_->raise();
        owner_->activateWindow();
    }
    QWidget::closeEvent(event);
}

// Web targets open externally and return nullptr. Local targets get a new window that deletes
// itself on close (WA_DeleteOnClose), so the returned pointer is valid only until then.
TfrmPomoc* OpenHelp(const QString& page, QWidget* owner)
{
    const QString target = HelpTargets::TargetOfPage(App().ExeDir, page);
    if (HelpTargets::IsWebAddress(target)) {
        QDesktopServices::openUrl(QUrl(target));
        return nullptr;
    }
    auto* window = new TfrmPomoc(owner);
    window->Open(target);
    return window;
}
