/*
 * Implements the base of both reading screens: a frameless, transparent QTextBrowser with its own
 * scroll bars off, moved by the program's TWOwnrScrllBar. Two connections keep the viewer's hidden
 * scroll bar and the program's bar in step, and syncing_ stops a change from being written back to
 * where it came from. LoadExercise only reads the document; the subclasses then call PlaceViewer
 * and LoadPage while loading, and FitScrollBar when the screen starts, because the range needs
 * both the viewer's size and the laid-out page. The result is always zero right and zero wrong.
 */
#include "TReadingScreen.h"

#include "exercises/TfrmTlumaczenie.h"

#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"

#include "controls/ResourceLibrary.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace {

// Shows "Brak pliku" with the name in an error box; callers go on after it returns.
void ReportMissingFile(const QString& name)
{
    ShowErrorBox(QStringLiteral("Brak pliku: %1").arg(name), QStringLiteral("Błąd"));
}

} // namespace

TReadingScreen::TReadingScreen(const QString& name, const Traits& traits, QWidget* parent)
    : TExerciseScreen(name, traits, parent)
{
    // Created once and shown again for every reading text.
    setAttribute(Qt::WA_DeleteOnClose, false);
    btnSpr()->hide();

    viewer_ = new QTextBrowser(this);
    viewer_->setObjectName(QStringLiteral("Viewer"));
    viewer_->setFrameShape(QFrame::NoFrame);
    viewer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewer never follows a link itself; a click only emits anchorClicked, which a subclass
    // may handle.
    viewer_->setOpenLinks(false);
    viewer_->setFocusPolicy(Qt::NoFocus);
    // The screen's background shows through: it is the picture the page's style sheet puts behind it.
    viewer_->setAttribute(Qt::WA_TranslucentBackground);
    viewer_->viewport()->setAutoFillBackground(false);
    viewer_->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    viewer_->document()->setDefaultStyleSheet(QStringLiteral("a { text-decoration: none; }"));

    if (Resources().isLoaded())
        ScrollBar()->UseLibraryPictures(Resources());
    connect(ScrollBar(), &TWOwnrScrllBar::changed, this, [this] {
        // syncing_ is set while the viewer's own value or FitScrollBar pushes a position into the
        // bar, so that push does not set the viewer's value again.
        if (!syncing_)
            viewer_->verticalScrollBar()->setValue(ScrollBar()->Position());
    });
    connect(viewer_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // While the bar is hidden, as FitScrollBar leaves it when nothing scrolls, its position is
        // not updated.
        if (!ScrollBar()->isVisible())
            return;
        syncing_ = true;
        ScrollBar()->setPosition(value);
        syncing_ = false;
    });
}

void TReadingScreen::LoadExercise(const ExerciseDocument& document)
{
    btnKlawiaturka()->hide();
    Klawiaturka()->hide();
    document_ = ReadingTextDocument::Read(document);
}

void TReadingScreen::EvaluateAnswers(int& correct, int& wrong)
{
    // The reading texts are unscored, so both counts are always zero.
    correct = 0;
    wrong = 0;
}

void TReadingScreen::ReleaseExercise()
{
    viewer_->clear();
}

QImage TReadingScreen::BackgroundFile(const QString& pathInProgramFolder)
{
    const QFileInfo file(pathInProgramFolder);
    const QImage& picture = BackgroundPicture(App().ContentPath(file.path(), file.fileName()));
    if (picture.isNull())
        ReportMissingFile(pathInProgramFolder.mid(1));
    return picture;
}

void TReadingScreen::PlaceViewer(const QRect& viewer)
{
    viewer_->setGeometry(viewer);
    // The same place ScrollBarBeside gives: 10 pixels past the viewer's right edge, 21 wide, as
    // high as the viewer.
    ScrollBar()->setGeometry(viewer.right() + 1 + 10, viewer.top(), 21, viewer.height());
    // The subclasses call this before LoadPage, so the background behind the viewer is already
    // written when the page loads.
    SavePageBackground(BackgroundBehind(viewer));
    ScrollBar()->setIMG_BKG(BackgroundBehind(ScrollBar()->geometry()));
}

void TReadingScreen::LoadPage(const QString& name)
{
    // Cleared first, so a missing page leaves an empty viewer and not the previous text.
    viewer_->clear();
    const QString path = App().DanePath(name);
    if (!QFileInfo::exists(path)) {
        ReportMissingFile(name);
        return;
    }
    LoadTextPage(*viewer_, path);
    // The root frame's background is cleared so that no background the page sets covers the
    // screen's background behind the transparent viewer.
    QTextFrameFormat root = viewer_->document()->rootFrame()->frameFormat();
    root.clearBackground();
    viewer_->document()->rootFrame()->setFrameFormat(root);
}

void TReadingScreen::FitScrollBar(int smallStep, int largeStep)
{
    // The viewer has no frame and no scroll bars of its own, so the page is
    // as wide as the viewer; it is laid out now, before the screen shows.
    const QSize page = viewer_->contentsRect().size();
    // Laying the page out at the viewer's width gives its true height before the screen shows.
    viewer_->document()->setTextWidth(page.width());
    // Example: a page 1200.4 high in a viewer 577 high rounds up to 1201 and gives a range of 624;
    // a page shorter than the viewer gives 0.
    const int range = std::max(0, static_cast<int>(std::ceil(viewer_->document()->size().height())) - page.height());
    viewer_->verticalScrollBar()->setRange(0, range);
    viewer_->verticalScrollBar()->setPageStep(page.height());
    viewer_->verticalScrollBar()->setValue(0);
    TWOwnrScrllBar* bar = ScrollBar();
    // With a range of 0 the whole page shows, so the bar is hidden and the viewer stays at the
    // top.
    if (range < 1) {
        bar->hide();
        return;
    }
    // syncing_ keeps the changed handler from moving the viewer while the bar's limits and
    // position are set.
    syncing_ = true;
    bar->setMin(0);
    bar->setSmallChange(smallStep);
    bar->setLargeChange(largeStep);
    bar->setMax(range);
    bar->setPosition(0);
    syncing_ = false;
    bar->show();
}

void TReadingScreen::ScrollTo(int position)
{
    if (!ScrollBar()->isVisible())
        return;
    // Only the bar's position is set; the viewer follows through the changed connection made in
    // the constructor. Example: with a maximum of 624, 700 becomes 624 and -50 becomes 0.
    ScrollBar()->setPosition(std::clamp(position, 0, ScrollBar()->Max()));
}

int TReadingScreen::ScrollPosition() const
{
    // Read from the viewer's own scroll bar, which holds the position even while the program's bar
    // is hidden.
    return viewer_->verticalScrollBar()->value();
}

void TReadingScreen::ShowTranslationPage()
{
    // Html2 names a file in the course data folder; when it is missing the error is reported and
    // no window opens.
    const QString path = App().DanePath(document_.Html2);
    if (!QFileInfo::exists(path)) {
        ReportMissingFile(document_.Html2);
        return;
    }
    // The window's result, 1 or 0, is not used here.
    ShowTranslation(QStringLiteral("Tłumaczenie"), path);
}
