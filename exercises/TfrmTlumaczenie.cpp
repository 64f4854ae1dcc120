/*
 * Shows an HTML text page in one modal dialog over a background picture. Instance creates the
 * dialog on first use and keeps it in a QPointer, which forgets it if it is destroyed.
 * ShowTranslation sets the caption, reads the background and saves the part behind the viewer,
 * loads the page, fits the owner-drawn scroll bar and runs exec. The viewer's own scroll bars stay
 * hidden: the window's bar drives the viewer, and wheel and Escape events on the viewer are
 * redirected to the dialog.
 */
#include "TfrmTlumaczenie.h"

#include "app/Skin.h"
#include "app/SkinnedWindowParts.h"

#include "course/AppState.h"
#include "course/TextCodec.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdDialogWindow.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextFrame>

#include <algorithm>

namespace {

// Pixels per wheel event and per small change. The large change is the viewer height less one
// step, so paging keeps 20 pixels of the previous view.
constexpr int kWheelStep = 20;

QPointer<TfrmTlumaczenie> theWindow;

// The part of the window's background under the title band, drawn with the
// rounded corners of the frame's body.
class Backdrop : public QWidget {
public:
    // Transparent to the mouse, so it never takes clicks meant for the dialog's controls.
    explicit Backdrop(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QImage Picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (Picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The picture is clipped to a 6-pixel rounded rectangle, then outlined along the same
        // shape.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 6, 6);
        p.setClipPath(clip);
        // The picture's coordinates are the window's shifted up by 50.
        p.drawImage(QPoint(0, 0), Picture, QRect(x(), y() - 50, width(), height()));
        p.setClipping(false);
        p.setPen(QPen(QColor(0xB8, 0xC4, 0xD0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

TEdResButton* DialogButton(QWidget* parent, const QString& name, const QString& caption, int grafika, QRect geometry)
{
    TEdResButton* button = AddDialogButton(parent, name, caption, geometry.x(), geometry.y(), geometry.width(),
                                           geometry.height(), SkinFontPx(QStringLiteral("Trebuchet MS"), 16));
    button->setGrafikaIndex(grafika);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

TfrmTlumaczenie::TfrmTlumaczenie(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    PrepareSkinnedDialog(this, FormWidth, FormHeight, QStringLiteral("frmTlumaczenie"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setModal(true);

    frame_ = new TEdDialogWindow(this);
    frame_->setObjectName(QStringLiteral("EdDialogWindow1"));
    frame_->setGeometry(rect());
    frame_->setDialogStyle(dsWhite);
    frame_->setBelkaSize(bs60);
    frame_->setIconIndex(0);

    auto* backdrop = new Backdrop(this);
    backdrop->setObjectName(QStringLiteral("IMG_Tlo"));
    // At (14, 70) the backdrop draws the picture from (14, 20), following the 50-pixel shift.
    backdrop->setGeometry(14, 70, FormWidth - 28, 454);
    backdrop_ = backdrop;

    viewer_ = new QTextBrowser(this);
    viewer_->setObjectName(QStringLiteral("HTML"));
    viewer_->setGeometry(ViewerRect());
    viewer_->setFrameShape(QFrame::NoFrame);
    viewer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewer_->setOpenLinks(false);
    viewer_->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; color: #222222; }"));
    viewer_->viewport()->setAutoFillBackground(false);
    viewer_->setFont(SkinFontPx(QStringLiteral("Georgia"), 15));
    viewer_->installEventFilter(this);
    viewer_->viewport()->installEventFilter(this);

    scrollBar_ = new TWOwnrScrllBar(this);
    scrollBar_->setObjectName(QStringLiteral("ScrollBar"));
    const QRect v = ViewerRect();
    // The bar sits 9 pixels right of the viewer's last column, 21 pixels wide and as tall as the
    // viewer.
    scrollBar_->setGeometry(v.right() + 9, v.top(), 21, v.height());
    scrollBar_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scrollBar_->setCtrl3D(false);
    scrollBar_->setMin(0);
    // The range 0 to 1 holds only until FitScrollBar reads the viewer's real range.
    scrollBar_->setMax(1);
    scrollBar_->setPosition(0);
    scrollBar_->setSmallChange(kWheelStep);
    scrollBar_->setLargeChange(v.height() - kWheelStep);
    scrollBar_->hide();
    // The bar's position is written into the viewer's hidden scroll bar, and any change of the
    // viewer's range refits the bar.
    connect(scrollBar_, &TWOwnrScrllBar::changed, this,
            [this] { viewer_->verticalScrollBar()->setValue(scrollBar_->Position()); });
    connect(viewer_->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TfrmTlumaczenie::FitScrollBar);

    btnTak_ = DialogButton(this, QStringLiteral("btnTak"), QStringLiteral("Tak"), 2, QRect(220, 542, 120, 32));
    // The buttons close through done, which clears the pictures; "Tak" gives 1, and "Zamknij" and
    // the cross give 0.
    connect(btnTak_, &TEdResButton::clicked, this, [this] { done(1); });
    btnZamknij_ = DialogButton(this, QStringLiteral("btnZamknij"), QStringLiteral("Zamknij"), 1, QRect(352, 542, 124, 32));
    connect(btnZamknij_, &TEdResButton::clicked, this, [this] { done(0); });
    close_ = DialogButton(this, QStringLiteral("btnClose"), QStringLiteral("✕"), 1, QRect(FormWidth - 50, 12, 36, 36));
    close_->setRozmiar(roz32);
    close_->setFlat(true);
    close_->setFont(SkinFontPx(QStringLiteral("Tahoma"), 14, true));
    close_->setFontColor(QColor(0x06, 0x36, 0x63));
    connect(close_, &TEdResButton::clicked, this, [this] { done(0); });

    SkinWindow(this);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmTlumaczenie* TfrmTlumaczenie::Instance()
{
    // Created without a parent on first use and reused by every later showing.
    if (!theWindow)
        theWindow = new TfrmTlumaczenie;
    return theWindow;
}

void TfrmTlumaczenie::LoadBackground()
{
    const AppState& app = App();
    background_ = QImage(app.ContentPath(QStringLiteral("/Gfx"), QStringLiteral("pisanie_tlumaczenie.png")));
    // The picture is read again on each showing, since done drops it. With no picture the backdrop
    // stays blank, no page background is written and the scroll bar keeps its old background.
    if (!background_.isNull())
        background_ = background_.scaled(1024, 718, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    static_cast<Backdrop*>(backdrop_)->Picture = background_;
    backdrop_->update();
    if (background_.isNull())
        return;
    // Pages draw the part behind the viewer through their style sheet.
    const QImage behindViewer = background_.copy(ViewerRect().translated(0, -50));
    SavePageBackground(behindViewer);
    scrollBar_->setIMG_BKG(background_.copy(scrollBar_->geometry().translated(0, -50)));
}

void TfrmTlumaczenie::FitScrollBar()
{
    const int maximum = viewer_->verticalScrollBar()->maximum();
    // A maximum below 1 means the page fits, so the bar hides. For example, a maximum of 340 gives
    // the bar a range of 0 to 340, with the viewer's current value clamped into it.
    if (maximum < 1) {
        scrollBar_->hide();
        return;
    }
    scrollBar_->setMax(maximum);
    scrollBar_->setPosition(std::clamp(viewer_->verticalScrollBar()->value(), 0, maximum));
    scrollBar_->show();
}

int TfrmTlumaczenie::ShowTranslation(const QString& caption, const QString& page)
{
    viewer_->clear();
    frame_->setCaption(caption);
    // The background, and with it the saved page background, is prepared before the page loads,
    // because the page's style sheet draws that file.
    LoadBackground();
    if (Resources().isLoaded())
        scrollBar_->UseLibraryPictures(Resources());
    LoadTextPage(*viewer_, page);
    // The window already shows the picture the page's style sheet puts behind it.
    QTextFrameFormat root = viewer_->document()->rootFrame()->frameFormat();
    root.clearBackground();
    viewer_->document()->rootFrame()->setFrameFormat(root);
    // The layout is settled and the view sent to the top before the bar is fitted, so a visible
    // bar starts at 0.
    viewer_->document()->adjustSize();
    viewer_->verticalScrollBar()->setValue(0);
    scrollBar_->setMin(0);
    FitScrollBar();
    if (scrollBar_->isVisible())
        scrollBar_->setPosition(0);
    // Returns what done received: 1 for "Tak" and 0 for every other way of closing.
    return exec();
}

void TfrmTlumaczenie::done(int result)
{
    // The background is read again on every showing.
    background_ = QImage();
    static_cast<Backdrop*>(backdrop_)->Picture = QImage();
    QDialog::done(result);
}

void TfrmTlumaczenie::keyPressEvent(QKeyEvent* event)
{
    // Escape closes with 0 through done, like the close buttons.
    if (event->key() == Qt::Key_Escape) {
        done(0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmTlumaczenie::wheelEvent(QWheelEvent* event)
{
    if (scrollBar_->isVisible()) {
        // Moves 20 pixels per event by the sign of the delta, clamped to the bar's range; the
        // event is accepted either way.
        const int step = event->angleDelta().y() < 0 ? kWheelStep : -kWheelStep;
        scrollBar_->setPosition(std::clamp(scrollBar_->Position() + step, scrollBar_->Min(), scrollBar_->Max()));
    }
    event->accept();
}

bool TfrmTlumaczenie::eventFilter(QObject* watched, QEvent* event)
{
    // The page follows the window's scroll bar: the wheel and keys go to the window.
    if (watched == viewer_ || watched == viewer_->viewport()) {
        // Without this the viewer would scroll itself, and the window's bar, which follows only
        // range changes, would not move.
        if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ShowTranslation(const QString& caption, const QString& page)
{
    // Uses the one shared dialog.
    return TfrmTlumaczenie::Instance()->ShowTranslation(caption, page);
}

void LoadTextPage(QTextBrowser& viewer, const QString& path)
{
    QFile file(path);
    // An unreadable file leaves the viewer empty.
    if (!file.open(QIODevice::ReadOnly)) {
        viewer.clear();
        return;
    }
    const QByteArray bytes = file.readAll();
    QString html;
    // Only the first 1024 bytes, lower-cased, are searched for a windows-1250 or cp1250 label.
    // Otherwise decoderForHtml picks the encoding from a byte-order mark or a meta charset, and
    // UTF-8 is the fallback.
    const QByteArray head = bytes.left(1024).toLower();
    if (head.contains("windows-1250") || head.contains("cp1250")) {
        html = DecodeWindows1250(bytes);
    } else {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        html = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
    }
    // The page's folder becomes the search path and the base URL, so relative images and style
    // sheets resolve next to the page.
    const QString folder = QFileInfo(path).absolutePath();
    viewer.setSearchPaths({folder});
    viewer.document()->setBaseUrl(QUrl::fromLocalFile(folder + u'/'));
    // Text pages leave their META and LINK tags open, which the viewer would
    // read as holding the rest of the page.
    static const QRegularExpression openHeadTag(QStringLiteral("<(meta|link)\\b([^>]*?)\\s*/?>"),
                                                QRegularExpression::CaseInsensitiveOption);
    // Example: <meta charset=x> becomes <meta charset=x />, and the tag name keeps its letter
    // case.
    html.replace(openHeadTag, QStringLiteral("<\\1\\2 />"));
    viewer.setHtml(html);
}

bool SavePageBackground(const QImage& behindViewer)
{
    // QSaveFile writes a temporary file and replaces TmpBkg.bmp only on commit, so a failed save
    // leaves the previous file. The steps stop at the first failure and return false.
    QSaveFile file(App().DanePath(QStringLiteral("TmpBkg.bmp")));
    return file.open(QIODevice::WriteOnly) && behindViewer.save(&file, "BMP") && file.commit();
}
