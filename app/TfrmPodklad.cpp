/*
 * Creates the black full-screen backdrop with a centred wait message, records it for
 * BackdropWindow and sets up its 10 ms one-shot timer. A close from the window system is first
 * passed to RouteWindowSystemClose, and the usual close runs only when that returns false.
 */
#include "TfrmPodklad.h"

#include "Screens.h"

#include "controls/SkinFonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// A QPointer, so BackdropWindow returns null once the backdrop is destroyed.
QPointer<TfrmPodklad> theBackdrop;
}

TfrmPodklad* BackdropWindow()
{
    return theBackdrop;
}

TfrmPodklad::TfrmPodklad(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
{
    theBackdrop = this;
    setObjectName(QStringLiteral("frmPodklad"));
    setWindowTitle(QStringLiteral("Kurs językowy"));
    timer_.setSingleShot(true);
    timer_.setInterval(10);
    auto* label = new QLabel(QStringLiteral("Czytam dane... Proszę czekać..."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 18));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}

void TfrmPodklad::ShowOverScreen()
{
    // The geometry is set by hand first, so the window covers the screen even where the
    // full-screen request is ignored.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showFullScreen();
}

void TfrmPodklad::paintEvent(QPaintEvent*)
{
    // The black fill is the whole look; the label paints transparently over it.
    QPainter(this).fillRect(rect(), Qt::black);
}

void TfrmPodklad::closeEvent(QCloseEvent* event)
{
    // The backdrop is the program's main window: closing it ends the program,
    // so the window system's close asks first.
    if (!RouteWindowSystemClose(event))
        QWidget::closeEvent(event);
}
