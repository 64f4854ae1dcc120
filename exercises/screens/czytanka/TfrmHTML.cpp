/*
 * Builds the reading-text screen (type 51) as one reused TReadingScreen whose layout follows the
 * kind of the package the navigation has open. On loading, the package kind chooses the viewer's
 * place, the background and whether the print and translation buttons are compact, and a text
 * panel is drawn on the background around the viewer. Links in the page play sounds, open web
 * addresses or jump to anchors; the arrow keys, the wheel over the screen and the wheel over the
 * page each scroll by their own amount through ScrollTo.
 */
#include "TfrmHTML.h"

#include "exercises/ExerciseMedia.h"

#include "aids/TfrmPomoc.h"

#include "course/AppState.h"
#include "course/TElement.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPointer>
#include <QPrinter>
#include <QTextBrowser>
#include <QUrl>

namespace {

int CurrentPackageKind()
{
    // No navigation, or no open package, gives -1: the wide layout with no background of its own.
    TfrmNawigacja* navigation = TfrmNawigacja::Instance();
    if (navigation == nullptr || navigation->State().Package == nullptr)
        return -1;
    return navigation->State().Package->Kind;
}

} // namespace

TfrmHTML::TfrmHTML(QWidget* parent)
    : TReadingScreen(QStringLiteral("frmHTML"),
                     Traits{.MissingFileCode = 2, .TabLeft = 770, .TabTop = 150, .WithTabs = true, .Scored = false}, parent)
{
    btnDrukuj_ = AddSideButton(QStringLiteral("btnDrukuj"), QStringLiteral("Drukuj"), ReadingPlaces::PrintButton.top(),
                               QStringLiteral("glyphDrukuj"));
    connect(btnDrukuj_, &TEdResButton::clicked, this, &TfrmHTML::btnDrukujClick);
    btnTlumaczenie_ = AddSideButton(QStringLiteral("btnTlumaczenieHTML"), QStringLiteral("Tłumacz"),
                                    ReadingPlaces::TranslationButton.top(), QStringLiteral("glyphTlumaczenie"));
    connect(btnTlumaczenie_, &TEdResButton::clicked, this, &TfrmHTML::ShowTranslationPage);
    StyleButtons(false);
    connect(Viewer(), &QTextBrowser::anchorClicked, this, &TfrmHTML::LinkClicked);
    // The viewport's wheel events go through eventFilter, so over the page the wheel scrolls by
    // its own delta.
    Viewer()->viewport()->installEventFilter(this);
    // Until a document loads, the layout is the one for no package and plainBackground_ holds
    // bg_rozumienie.png.
    layout_ = ReadingTextLayoutFor(-1);
    plainBackground_ = BackgroundPicture(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("bg_rozumienie.png")));
}

TfrmHTML* TfrmHTML::Instance()
{
    static QPointer<TfrmHTML> screen;
    if (!screen)
        screen = new TfrmHTML;
    return screen;
}

TfrmHTML* TfrmHTML::Open(const QString& path)
{
    if (!CheckFileExists(path, 2))
        return nullptr;
    TfrmHTML* screen = Instance();
    screen->OpenExerciseScreen(path, 51);
    return screen;
}

void TfrmHTML::StyleButtons(bool compact)
{
    for (TEdResButton* button : {btnDrukuj_, btnTlumaczenie_}) {
        // Each button keeps its x, y and width; compact ones are 40 high, the others keep their
        // own height of 50.
        const QRect place = button == btnDrukuj_ ? ReadingPlaces::PrintButton : ReadingPlaces::TranslationButton;
        button->setRozmiar(compact ? roz32 : roz50);
        button->setSkladowe(compact ? el3 : el9);
        button->setGrafikaIndex(compact ? 4 : 1);
        button->setGeometry(place.x(), place.y(), place.width(), compact ? 40 : place.height());
    }
}

void TfrmHTML::LoadExercise(const ExerciseDocument& document)
{
    const int packageKind = CurrentPackageKind();
    layout_ = ReadingTextLayoutFor(packageKind);
    // A picture that fails to load leaves plainBackground_ as it was.
    if (!layout_.Background.isEmpty()) {
        const QImage picture = BackgroundFile(QStringLiteral("/Gfx/") + layout_.Background);
        if (!picture.isNull())
            plainBackground_ = picture;
    }
    TReadingScreen::LoadExercise(document);
    StyleButtons(layout_.WritingPackage);
    // The panel reaches 12 pixels left of the viewer, 10 above and below, and 44 to the right to
    // take in the scroll bar: the viewer (96, 136, 640, 577) gives (84, 126, 696, 597).
    SetBackground(WithTextPanel(plainBackground_, layout_.Viewer.adjusted(-12, -10, 44, 10)));
    // The translation button shows only when the document names an html2 page.
    btnTlumaczenie_->setVisible(Document().HasTranslation());
    PlaceViewer(layout_.Viewer);
    if (!Document().Html1.isEmpty())
        LoadPage(Document().Html1);
}

void TfrmHTML::StartExercise()
{
    FitScrollBar(ReadingSteps::SmallStep, ReadingSteps::LargeStep);
}

void TfrmHTML::btnDrukujClick()
{
    // PrintTo runs with the printer PrintOnDefaultPrinter hands it.
    PrintOnDefaultPrinter([this](QPrinter& printer) { PrintTo(printer); });
}

void TfrmHTML::PrintTo(QPrinter& printer)
{
    const QString title = Viewer()->documentTitle();
    // A page without a title prints under "Czytanka".
    PrintPages(*Viewer()->document(), printer, title.isEmpty() ? QStringLiteral("Czytanka") : title);
}

void TfrmHTML::LinkClicked(const QUrl& link)
{
    const QString target = link.toString();
    // A .wav link with no "http" anywhere plays its file name from the media folder's Slowka, so
    // "sounds/dom.wav" plays Slowka/dom.wav; a web address ending in .wav opens in the browser
    // instead.
    if (target.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) && !target.contains(QStringLiteral("http"))) {
        if (ExerciseMedia* media = Media())
            media->PlayMedia(App().MediaPath(QStringLiteral("Slowka/") + link.fileName()), false);
    } else if (target.contains(QStringLiteral("http"))) {
        QDesktopServices::openUrl(link);
    } else if (target.startsWith(u'#')) {
        Viewer()->scrollToAnchor(link.fragment());
    }
}

void TfrmHTML::keyPressEvent(QKeyEvent* event)
{
    // Every key ends here; F1 is left to the navigation's key release.
    event->accept();
    switch (event->key()) {
    // Up and Down move 50 pixels through ScrollTo, which keeps the position within the bar's
    // range.
    case Qt::Key_Up: ScrollTo(ScrollPosition() - ReadingSteps::Key); return;
    case Qt::Key_Down: ScrollTo(ScrollPosition() + ReadingSteps::Key); return;
    case Qt::Key_F1: return;
    default: TExerciseScreen::keyPressEvent(event);
    }
}

void TfrmHTML::wheelEvent(QWheelEvent* event)
{
    // Over the screen outside the page, each wheel event moves a fixed 50 pixels, downwards when
    // turned towards the learner.
    const int step = event->angleDelta().y() < 0 ? ReadingSteps::WheelOverScreen : -ReadingSteps::WheelOverScreen;
    ScrollTo(ScrollPosition() + step);
    event->accept();
}

bool TfrmHTML::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Viewer()->viewport() && event->type() == QEvent::Wheel) {
        // Over the page the wheel moves by its own delta: one usual notch of -120 scrolls 120
        // pixels down.
        ScrollTo(ScrollPosition() - static_cast<QWheelEvent*>(event)->angleDelta().y());
        // Returning true keeps the viewer from handling the wheel as well.
        return true;
    }
    return TReadingScreen::eventFilter(watched, event);
}
