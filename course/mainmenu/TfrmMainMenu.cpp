/*
 * Runs the course's main menu window. The constructor builds all buttons and the date label once.
 * Each show then calls RefreshOnShow, which reads the signed-in user, the edition logo, the last
 * visited lesson and the size of the results file. The start button's Tag, set there, decides
 * later whether a click starts or continues the course. Clicks either leave the menu through the
 * screen switch (set App().ScreenState, then ShowCurrentScreen), or emit a signal for the module
 * that owns the requested window.
 */
#include "TfrmMainMenu.h"

#include "MainMenuChoices.h"

#include "aids/TfrmPomoc.h"

#include "app/BarButton.h"
#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"

#include "users/RecordExerciseResult.h"
#include "users/ResultsStore.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdResButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The logo's rectangle in window coordinates; paintEvent scales the logo image into this 237 by 76
// box at 224, 648.
constexpr QPoint kLogoAt{224, 648};
constexpr QSize kLogoSize{237, 76};

void UseGlyph(TEdResButton* button, const QString& glyph)
{
    // The glyph is set only when the resource library has a picture of that name; otherwise the
    // button keeps the glyph it was created with.
    if (Resources().hasPicture(glyph))
        button->setGlyph(Resources().picture(glyph));
}

// Size of the file, or -1 when it cannot be opened.
qint64 SizeOfFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives -1, a value no real size takes, so StartTagOf can tell a
    // missing results file from an empty one (size 0).
    return file.open(QIODevice::ReadOnly) ? file.size() : -1;
}

} // namespace

// user_ is stored as a reference, so the TUser passed in must outlive this window.
TfrmMainMenu::TfrmMainMenu(const TUser& signedIn, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , user_(signedIn)
{
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    // The fixed 1024 by 768 size matches the absolute positions used for every control in
    // CreateControls and for kLogoAt.
    setFixedSize(1024, 768);
    background_ = QImage(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("start_bg.png")));
    CreateControls();
    // Skinning runs after CreateControls has added the children; RefreshOnShow runs it again after
    // the top bar changes style.
    SkinWindow(this);
    // Centres the window on the primary screen; with no primary screen the window system's
    // placement is kept.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TEdResButton* TfrmMainMenu::AddMenuButton(const QString& name, const QString& caption, const QString& glyph,
                                          QRect geometry, int grafika, int pixelSize)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    // The button height picks its layout: a 100 high button gets roz100, korekta 26 and spacing
    // 18, while a 50 high one such as Flashcards gets roz50, 16 and 12.
    button->setRozmiar(geometry.height() >= 100 ? roz100 : roz50);
    button->setSkladowe(el3);
    button->setGrafikaIndex(grafika);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), pixelSize, true));
    button->setFontColor(Qt::white);
    button->setAlignment(taLeftJustify);
    button->setKorekta(geometry.height() >= 100 ? 26 : 16);
    button->setSpacing(geometry.height() >= 100 ? 18 : 12);
    UseGlyph(button, glyph);
    return button;
}

void TfrmMainMenu::CreateControls()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));

    // Bar buttons are given a left x and a width; the minimise and close buttons have no caption
    // and are only 34 wide.
    wyloguj_ = AddBarButton(this, QStringLiteral("EdResButton1"), QStringLiteral("Wyloguj"), 549, 131,
                            QStringLiteral("glyphWyloguj"));
    ustawienia_ = AddBarButton(this, QStringLiteral("EdResButton4"), QStringLiteral("Ustawienia"), 684, 138,
                               QStringLiteral("glyphUstawienia"));
    auto* pomoc = AddBarButton(this, QStringLiteral("EdResButton5"), QStringLiteral("Pomoc"), 840, 105,
                               QStringLiteral("glyphHelp"));
    auto* minimise = AddBarButton(this, QStringLiteral("EdResButton3"), QString(), 946, 34,
                                  QStringLiteral("glyphMinimize"), 0, 18);
    auto* close = AddBarButton(this, QStringLiteral("btnClose"), QString(), 980, 34, QStringLiteral("glyphZamknij"), 0, 18);
    connect(wyloguj_, &TEdResButton::clicked, this, &TfrmMainMenu::btnWylogujClick);
    // Settings is only forwarded as a signal; this window opens nothing for it.
    connect(ustawienia_, &TEdResButton::clicked, this, &TfrmMainMenu::settingsRequested);
    connect(pomoc, &TEdResButton::clicked, this, [this] { OpenHelp(QStringLiteral("\\Pomoc\\index.html"), this); });
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(close, &TEdResButton::clicked, this, [] { ConfirmExit(); });

    spisTresci_ = AddMenuButton(QStringLiteral("btnSpisTresci"), QStringLiteral("Spis treści"),
                                QStringLiteral("glyphSpisTresci"), QRect(549, 138, 328, 100), 1, 24);
    postepy_ = AddMenuButton(QStringLiteral("btnPostepy"), QStringLiteral("Postępy w nauce"),
                             QStringLiteral("glyphPostepy"), QRect(549, 244, 328, 100), 1, 24);
    startLastLesson_ = AddMenuButton(QStringLiteral("btnStartLastLesson"), QStringLiteral("Rozpocznij naukę"),
                                     QStringLiteral("glyphStart"), QRect(549, 350, 328, 100), 2, 24);
    // The two smaller buttons sit in a second column at x 652, 50 high with a 6 pixel gap (502 +
    // 50 + 6 = 558).
    fiszki_ = AddMenuButton(QStringLiteral("btnFiszki"), QStringLiteral("Flashcards"), QStringLiteral("glyphFiszki"),
                            QRect(652, 502, 257, 50), 4, 18);
    trenerWymowy_ = AddMenuButton(QStringLiteral("btnTrenerWymowy"), QStringLiteral("Trener wymowy"),
                                  QStringLiteral("glyphTrenerWymowy"), QRect(652, 558, 257, 50), 4, 18);

    lblLastDate_ = new TAALabel(this);
    lblLastDate_->setObjectName(QStringLiteral("lblLastDate"));
    lblLastDate_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 14));
    lblLastDate_->setFontColor(QColor::fromRgb(0xDF, 0xF5, 0xE4));
    // The label lies inside the start button's rectangle (x 549 to 877, y 350 to 450), so it lets
    // clicks through to the button underneath.
    lblLastDate_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblLastDate_->move(668, 416);
    lblLastDate_->setAutoSize(true);
    // The label starts empty and is only filled by RefreshOnShow.
    lblLastDate_->setCaption(QString());

    connect(spisTresci_, &TEdResButton::clicked, this, &TfrmMainMenu::btnSpisTresciClick);
    connect(postepy_, &TEdResButton::clicked, this, &TfrmMainMenu::btnPostepyClick);
    connect(startLastLesson_, &TEdResButton::clicked, this, &TfrmMainMenu::btnStartLastLessonClick);
    connect(fiszki_, &TEdResButton::clicked, this, &TfrmMainMenu::btnFiszkiClick);
    connect(trenerWymowy_, &TEdResButton::clicked, this, &TfrmMainMenu::btnTrenerWymowyClick);
}

void TfrmMainMenu::RefreshOnShow()
{
    const AppState& app = App();
    belka_->ShowSignedIn(user_.Gender, user_.Avatar, user_.Name);
    belka_->setStylBelki(app.CourseLanguage);
    belka_->setNowyStyl(true);
    SkinWindow(this);

    // The logo is reloaded on every show, with the edition language in the file name, so a
    // language change appears the next time the menu opens.
    logo_ = QImage(app.ContentPath(QStringLiteral("/Gfx/Loga"), QStringLiteral("logo_%1.png").arg(app.EditionLanguage)));

    // LastLesson returns a reference that LoadElementResult fills in; the date caption is only
    // changed when the load reports success.
    TElement& lastVisit = Results().LastLesson();
    try {
        if (Results().LoadElementResult(lastVisit))
            lblLastDate_->setCaption(QStringLiteral("Ostatnio: ") + lastVisit.Date);
    } catch (const ResultsFileError&) {
        // A results file error goes to StopOnResultsError instead of propagating out of the show
        // event.
        StopOnResultsError();
    }

    // The tag comes from the size of this user's results file for the current course language. It
    // sets both the caption and the Tag that btnStartLastLessonClick reads on a click.
    const auto tag = MainMenuChoices::StartTagOf(SizeOfFile(ResultsFileOf(user_.Id, app.CourseLanguage)));
    startLastLesson_->setCaption(MainMenuChoices::StartCaption(tag));
    startLastLesson_->setTag(tag);
    // In start mode the date is cleared, because there is no earlier visit to show under the
    // button.
    if (tag == MainMenuChoices::StartTagStart)
        lblLastDate_->setCaption(QString());
    // The date sits under the caption, which moves up to make room for it.
    startLastLesson_->setKorektaCaptionY(lblLastDate_->Caption().isEmpty() ? 0 : -10);
    RefreshProgressButton();
    update();
}

void TfrmMainMenu::RefreshProgressButton()
{
    // Called on every show and on every activation, so results saved in another window are
    // reflected when the menu comes back.
    postepy_->setEnabled(MainMenuChoices::AnyLessonHasResult(Course().FlatList()));
}

void TfrmMainMenu::OpenElement(TElement* element)
{
    // Without an element, or before the exercise screens exist, the menu stays.
    if (element == nullptr || !Screens::IsRegistered(Screens::CurrentElement))
        return;
    // Hiding and setting ScreenState come before the emit, so whoever handles currentElementChosen
    // already finds the new screen state.
    hide();
    App().ScreenState = Screens::CurrentElement;
    emit currentElementChosen(element);
}

void TfrmMainMenu::btnStartLastLessonClick()
{
    const std::vector<TElement*>& flatList = Course().FlatList();
    // The Tag set in RefreshOnShow chooses the path: start mode opens StartElement of the flat
    // list, any other tag continues from the last lesson's Time.
    if (startLastLesson_->Tag() == MainMenuChoices::StartTagStart) {
        OpenElement(MainMenuChoices::StartElement(flatList));
        return;
    }
    TElement* element = MainMenuChoices::ContinueElement(flatList, Results().LastLesson().Time);
    // With no element to continue, the click does nothing and the menu stays.
    if (element == nullptr)
        return;
    // The lesson's file is checked under the data path before the menu is left; if it is missing,
    // a message is shown and the menu stays open.
    if (!QFileInfo::exists(App().DanePath(element->FileName))) {
        ShowMsgBox(QStringLiteral("Lekcja nie została zainstalowana."), QStringLiteral("Błąd"),
                   TfrmMsgBox::Information);
        return;
    }
    OpenElement(element);
}

void TfrmMainMenu::GoToScreen(int state)
{
    // An unregistered screen leaves the menu visible. Otherwise the menu hides, and ScreenState
    // must be set before ShowCurrentScreen because that call takes no argument.
    if (!Screens::IsRegistered(state))
        return;
    hide();
    App().ScreenState = state;
    ShowCurrentScreen();
}

void TfrmMainMenu::btnSpisTresciClick()
{
    GoToScreen(Screens::ContentsFromMenu);
}

void TfrmMainMenu::btnPostepyClick()
{
    emit progressRequested();
}

void TfrmMainMenu::btnTrenerWymowyClick()
{
    GoToScreen(Screens::PhraseLessons);
}

void TfrmMainMenu::btnFiszkiClick()
{
    emit flashcardsRequested();
}

void TfrmMainMenu::btnWylogujClick()
{
    // A Tag of 1 on the sign-out button leads to the language choice; any other value leads to the
    // login screen.
    GoToScreen(wyloguj_->Tag() == 1 ? Screens::LanguageChoice : Screens::Login);
}

void TfrmMainMenu::showEvent(QShowEvent* event)
{
    // The refresh runs on every show, not just the first, and before the base handler.
    RefreshOnShow();
    QWidget::showEvent(event);
}

void TfrmMainMenu::changeEvent(QEvent* event)
{
    // ActivationChange arrives both when the window gains focus and when it loses it;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RefreshProgressButton();
    QWidget::changeEvent(event);
}

void TfrmMainMenu::keyPressEvent(QKeyEvent* event)
{
    // F1 and Alt+F4 are handled and accepted here. Every other key goes to the base handler and
    // returns at once, so its accept state is left to the base class.
    if (event->key() == Qt::Key_F1) {
        OpenHelp(QStringLiteral("\\Pomoc\\index.html"), this);
    } else if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        ConfirmExit();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TfrmMainMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The top TEdBelka::Height pixels belong to the bar, so the background is stretched over the
    // rest of the window only.
    const QRect client = rect().adjusted(0, TEdBelka::Height, 0, 0);
    // If start_bg.png failed to load, a flat light fill is painted instead of leaving the area
    // unpainted.
    if (!background_.isNull())
        p.drawImage(client, background_);
    else
        p.fillRect(client, QColor::fromRgb(0xE6, 0xEF, 0xF8));
    if (!logo_.isNull())
        p.drawImage(QRect(kLogoAt, kLogoSize), logo_);
}

void TfrmMainMenu::closeEvent(QCloseEvent* event)
{
    // The window system's close button and Alt+F4 ask before the program ends;
    // hiding this window would leave the learner on the empty backdrop.
    if (!RouteWindowSystemClose(event))
        QWidget::closeEvent(event);
}
