/*
 * Builds the frame both trainer screens share. The constructor makes a fixed 1024 x 768 frameless
 * window with the top bar and four bar buttons, wires them to the subclass's GoBack, help,
 * minimise and AskToExit, and centres it on the primary screen. Subclasses call PrepareToShow
 * before each showing to refresh the bar's learner, the background image and the captions;
 * keyPressEvent maps keys to the same actions, and paintEvent draws the background below the bar.
 */
#include "pronunciation/trener/TrainerWindow.h"

#include "aids/TfrmPomoc.h"
#include "app/BarButton.h"
#include "app/Screens.h"
#include "app/Skin.h"
#include "controls/TEdBelka.h"
#include "controls/TEdResButton.h"
#include "course/AppState.h"
#include "course/CourseModel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

QString HintOr(int number, const QString& fallback)
{
    const QString text = HintText(number);
    // An existing but empty hint also counts as missing and gives the fallback.
    return text.isEmpty() ? fallback : text;
}

TrainerWindow::TrainerWindow(const TUser& signedIn, const QString& objectName, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , user_(signedIn)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));
    btnWroc_ = AddBarButton(this, QStringLiteral("btnWroc"), QStringLiteral("Wróć"), 400, 170, QStringLiteral("glyphWroc"), 0);
    btnPomoc_ = AddBarButton(this, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), 754, 151, QStringLiteral("glyphHelp"), 0);
    auto* minimise = AddBarButton(this, QStringLiteral("EdResButton3"), QString(), 949, 34, QStringLiteral("glyphMinimize"), 0, 18);
    auto* close = AddBarButton(this, QStringLiteral("btnClose"), QString(), 982, 34, QStringLiteral("glyphZamknij"), 0, 18);
    // A lambda, so the subclass's override of GoBack is the one called on each click.
    connect(btnWroc_, &TEdResButton::clicked, this, [this] { GoBack(); });
    connect(btnPomoc_, &TEdResButton::clicked, this, &TrainerWindow::btnPomocClick);
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(close, &TEdResButton::clicked, this, &TrainerWindow::AskToExit);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TrainerWindow::btnPomocClick()
{
    OpenHelp(QStringLiteral("\\Pomoc\\t_index.html"), this);
}

void TrainerWindow::AskToExit()
{
    // The subclass's BeforeExit is passed to ConfirmExit to run.
    ConfirmExit([this] { BeforeExit(); });
}

void TrainerWindow::PrepareToShow()
{
    const AppState& app = App();
    belka_->ShowSignedIn(user_.Gender, user_.Avatar, user_.Name);
    belka_->setStylBelki(app.CourseLanguage);
    belka_->setNowyStyl(true);
    // A nonzero NamesLanguage picks the second background.
    background_ = QImage(app.ContentPath(QStringLiteral("/Gfx"), app.NamesLanguage != 0 ? QStringLiteral("bg_tw_2.png")
                                                                                         : QStringLiteral("bg_tw_1.png")));
    btnWroc_->setCaption(HintOr(173, QStringLiteral("Wróć")));
    btnPomoc_->setCaption(HintOr(174, QStringLiteral("Pomoc")));
    SkinWindow(this);
}

void TrainerWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        btnPomocClick();
    } else if (event->key() == Qt::Key_Escape) {
        GoBack();
    } else if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        AskToExit();
    } else {
        // Unhandled keys go to QWidget and return early, so only the three keys above are accepted
        // here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TrainerWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Filled first, so the strip above the image and a missing background both show this colour.
    p.fillRect(rect(), QColor(0x06, 0x36, 0x63));
    if (!background_.isNull())
        p.drawImage(QPoint(0, 50), background_);
}
