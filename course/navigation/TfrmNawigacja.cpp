/*
 * Controls navigation between exercise screens. A static registry maps each exercise type to a
 * ScreenOpener, and state_ (a TNawigacjaDrzewa) holds the current, previous, next, lesson and
 * package elements. A move between elements records the old screen's result and closes it, then
 * makes a new element current and starts the shared timer. TimerTick then opens the current
 * element through the registry, or returns to the menu when there is none. BuildNavigationBar puts
 * buttons on each screen whose names carry a common prefix, so they can later be found or removed
 * by name. The lesson contents pop-up is created lazily and kept through a QPointer.
 */
#include "TfrmNawigacja.h"

#include "TfrmNawigacjaLekcji.h"

#include "app/Screens.h"
#include "app/BarButton.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"

#include "controls/ApplySkin.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdResButton.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace {

// QPointer clears itself when the controller is destroyed, so Instance returns null after that
// rather than a dangling pointer.
QPointer<TfrmNawigacja> theNavigation;

// A function-local static lets RegisterScreen work before any controller exists, without depending
// on the order in which statics are initialised.
std::map<int, TfrmNawigacja::ScreenOpener>& Openers()
{
    static std::map<int, TfrmNawigacja::ScreenOpener> openers;
    return openers;
}

// Every widget the bar adds has a name starting with this prefix. RemoveNavigationBar deletes by
// it and PressContentsButton looks the contents button up with it.
const QString kBarPrefix = QStringLiteral("btn_nawigacja_");

QString DisplayName(const TElement* element)
{
    // The display name is field 3 of Name split at '='; a null element gives an empty string.
    return element != nullptr ? FieldOf(3, element->Name, u'=') : QString();
}

QString HoverOf(const TElement* element)
{
    if (element == nullptr)
        return {};
    // The hover line is the upper-cased kind name, " - ", and then the display name.
    return KindName(element->Kind).toUpper() + QStringLiteral(" - ") + DisplayName(element);
}

// Sets the program's hover text while the mouse is over the button.
void HoverText(TEdResButton* button, std::function<QString()> text)
{
    button->setToolTip(QStringLiteral(" "));
    // The text is a function called on each hover, so it reports the state at hover time, not the
    // state when the bar was built.
    QObject::connect(button, &TEdResButton::mouseEntered, button, [text] { App().HintWindowText = text(); });
    QObject::connect(button, &TEdResButton::mouseLeft, button, [] { App().HintWindowText.clear(); });
}

// Arrows are 32 by 32 icons at y 8 with no caption; the tag (1 prev, 2 next, 3 contents, 4 next
// lesson) identifies them.
TEdResButton* NavigationArrow(QWidget* screen, const QString& name, TRozmiar size, int left, int tag)
{
    auto* button = new TEdResButton(screen);
    button->setObjectName(kBarPrefix + name);
    button->setRozmiar(size);
    button->setSkladowe(el3);
    button->setShowCaption(false);
    button->setCaption(QString());
    button->setGeometry(left, 8, 32, 32);
    button->setTag(tag);
    button->show();
    return button;
}

TEdResButton* BarButton(QWidget* screen, const QString& name, const QString& caption, int left, int width,
                        const QString& glyph)
{
    // Widgets added to a screen that is already visible stay hidden until shown, hence the
    // explicit show.
    TEdResButton* button = AddBarButton(screen, kBarPrefix + name, caption, left, width, glyph, 0);
    button->show();
    return button;
}

} // namespace

QString FitText(const QString& text, int width, const QFontMetrics& metrics)
{
    // Example: with width 220 the limit is 190. Characters are appended until the advance passes
    // 190, and the character that crosses is kept before "...", so the result can be wider than
    // the limit.
    const int limit = width - 30;
    if (metrics.horizontalAdvance(text) <= limit)
        return text;
    QString taken;
    for (QChar c : text) {
        taken.append(c);
        if (metrics.horizontalAdvance(taken) > limit)
            break;
    }
    return taken + QStringLiteral("...");
}

// The first state is built from the loaded course without a message callback; NewState replaces it
// with one that reports through a message box.
TfrmNawigacja::TfrmNawigacja(QTimer& backdropTimer, QObject* parent)
    : QObject(parent)
    , timer_(backdropTimer)
    , state_(std::make_unique<TNawigacjaDrzewa>(Course()))
{
    // The most recently constructed controller becomes the one Instance returns.
    theNavigation = this;
    setObjectName(QStringLiteral("frmNawigacja"));
    connect(&timer_, &QTimer::timeout, this, &TfrmNawigacja::TimerTick);
}

TfrmNawigacja::~TfrmNawigacja() = default;

TfrmNawigacja* TfrmNawigacja::Instance()
{
    return theNavigation;
}

void TfrmNawigacja::RegisterScreen(int typ, ScreenOpener opener)
{
    // Registering a type again replaces its earlier opener.
    Openers()[typ] = std::move(opener);
}

bool TfrmNawigacja::HasScreen(int typ)
{
    return Openers().count(typ) != 0;
}

void TfrmNawigacja::NewState()
{
    state_ = std::make_unique<TNawigacjaDrzewa>(Course(), [](const QString& text) {
        QMessageBox::information(nullptr, QStringLiteral("Kurs językowy"), text);
    });
}

void TfrmNawigacja::OpenExercise(int typ, const QString& fileName)
{
    // A type with no registered opener gets a message and falls back to the contents window.
    const auto it = Openers().find(typ);
    if (it == Openers().end()) {
        ShowMsgBox(QStringLiteral("Nieznany typ ćwiczenia."), QStringLiteral("Uwaga!"), TfrmMsgBox::Information);
        // Nothing opens: rather than leave the learner on the empty backdrop,
        // return to the contents window.
        App().ScreenState = Screens::ContentsFromExercise;
        ShowCurrentScreen();
        return;
    }
    // The opener receives the document's full path under the data directory, together with the
    // type.
    it->second(App().DanePath(fileName), typ);
}

void TfrmNawigacja::OpenCurrentLater()
{
    // The tick comes later through the event loop, after the old screen's close has been
    // processed.
    timer_.start();
}

void TfrmNawigacja::TimerTick()
{
    // Stopping first makes each start produce one opening only.
    timer_.stop();
    TElement* current = state_->Current;
    if (current == nullptr) {
        // Nothing to open (a start or continue that found no element): back to the menu.
        App().ScreenState = Screens::MainMenu;
        ShowCurrentScreen();
        return;
    }
    // The wait cursor covers the synchronous opening and is restored right after it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenExercise(current->TypCw, current->FileName);
    QApplication::restoreOverrideCursor();
}

void TfrmNawigacja::Record(QWidget* screen)
{
    // Recording is skipped when no module has supplied the service.
    if (RecordExerciseResult)
        RecordExerciseResult(screen);
}

void TfrmNawigacja::GoTo(QWidget* screen, TElement* target)
{
    // The result is recorded while the screen is still open, then the screen is closed. OpeningOf
    // decides which element target actually makes current.
    Record(screen);
    screen->close();
    state_->SetCurrentElement(TNawigacjaDrzewa::OpeningOf(target));
    OpenCurrentLater();
}

void TfrmNawigacja::GoPrevious(QWidget* screen)
{
    GoTo(screen, state_->Prev);
}

void TfrmNawigacja::GoNext(QWidget* screen)
{
    GoTo(screen, state_->Next);
}

void TfrmNawigacja::GoNextLesson(QWidget* screen)
{
    // No result is recorded here, unlike GoTo. When NextLessonTarget gives null, Current is left
    // unchanged before the timer starts.
    screen->close();
    if (TElement* target = state_->NextLessonTarget())
        state_->SetCurrentElement(target);
    OpenCurrentLater();
}

void TfrmNawigacja::GoPage(QWidget* screen, int n)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Record(screen);
    screen->close();
    // n is the tab's 1-based position in the package, as assigned in BuildNavigationBar.
    state_->SetElementIndex(n);
    OpenCurrentLater();
    QApplication::restoreOverrideCursor();
}

void TfrmNawigacja::GoMenu(QWidget* screen)
{
    // The menu is shown directly, without the timer, and the exercise screen is closed only after
    // it.
    Record(screen);
    App().ScreenState = Screens::MainMenu;
    ShowCurrentScreen();
    screen->close();
}

void TfrmNawigacja::GoContents(QWidget* screen)
{
    Record(screen);
    App().ScreenState = Screens::ContentsFromExercise;
    ShowCurrentScreen();
    screen->close();
}

void TfrmNawigacja::GoElement(QWidget* screen, TElement* element)
{
    GoTo(screen, element);
}

TfrmNawigacjaLekcji* TfrmNawigacja::LessonContentsWindow()
{
    // lessonContents_ is null both before first use and after the pop-up has been deleted; in both
    // cases a new one is made.
    if (!lessonContents_)
        lessonContents_ = new TfrmNawigacjaLekcji(*this);
    return lessonContents_;
}

void TfrmNawigacja::ShowLessonContents(QWidget* screen)
{
    LessonContentsWindow()->ShowFor(screen);
}

void TfrmNawigacja::OpenHelpFor(QWidget* screen)
{
    // The help page comes from the current navigation state, not from the screen.
    if (OpenHelp)
        OpenHelp(GetHelpPage(*state_), screen);
}

void TfrmNawigacja::PressContentsButton(QWidget* screen)
{
    // Esc acts like a click only when the screen has an enabled contents button in its bar.
    auto* button = screen->findChild<TEdResButton*>(kBarPrefix + QStringLiteral("spis_tresci"));
    if (button != nullptr && button->isEnabled())
        GoContents(screen);
}

void TfrmNawigacja::BuildNavigationBar(QWidget* screen, bool withTabs, int tabTop, int tabLeft)
{
    TNawigacjaDrzewa& nav = *state_;

    auto* lessonLabel = new QLabel(screen);
    lessonLabel->setObjectName(kBarPrefix + QStringLiteral("info_lekacji"));
    lessonLabel->setGeometry(210, 10, 215, 50);
    lessonLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lessonLabel->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 9));
    // Room above the text for the accents of capitals (Ć, Ń), which rise above the font's ascent.
    lessonLabel->setContentsMargins(0, 3, 0, 0);
    lessonLabel->setStyleSheet(QStringLiteral("color: #ADADAD; background: transparent;"));
    // The lesson name is upper-cased and cut to the 220 - 30 = 190 pixel limit of FitText.
    lessonLabel->setText(FitText(DisplayName(nav.Lesson).toUpper(), 220, QFontMetrics(lessonLabel->font())));
    lessonLabel->show();

    auto* packageLabel = new QLabel(screen);
    packageLabel->setObjectName(kBarPrefix + QStringLiteral("nazwa_paczki"));
    packageLabel->setGeometry(210, 24, 205, 50);
    packageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    packageLabel->setFont(SkinFont(QStringLiteral("Trebuchet MS"), 10));
    packageLabel->setContentsMargins(0, 3, 0, 0);
    packageLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // With no package, the current element's name is shown in its place.
    packageLabel->setText(FitText(DisplayName(nav.Package != nullptr ? nav.Package : nav.Current), 205,
                                  QFontMetrics(packageLabel->font())));
    packageLabel->show();

    auto* prev = NavigationArrow(screen, QStringLiteral("prev"), rozPaczkaNaviPrev, 80, 1);
    // Each arrow is enabled only when the state has an element in that direction.
    prev->setEnabled(nav.Prev != nullptr);
    HoverText(prev, [this] { return HoverOf(state_->Prev); });
    connect(prev, &TEdResButton::clicked, this, [this, screen] { GoPrevious(screen); });

    auto* next = NavigationArrow(screen, QStringLiteral("next"), rozPaczkaNaviNext, 115, 2);
    next->setEnabled(nav.Next != nullptr);
    HoverText(next, [this] { return HoverOf(state_->Next); });
    connect(next, &TEdResButton::clicked, this, [this, screen] { GoNext(screen); });

    auto* contents = NavigationArrow(screen, QStringLiteral("zawartosc"), rozPaczkaNaviZawartosc, 160, 3);
    // Lesson contents make sense only for a lesson with more than one child.
    contents->setEnabled(nav.Lesson != nullptr && nav.Lesson->ChildCount > 1);
    HoverText(contents, [] { return QStringLiteral("Zawartość lekcji"); });
    connect(contents, &TEdResButton::clicked, this, [this, screen] { ShowLessonContents(screen); });

    // On the last element of a lesson that has a following lesson, the next arrow is hidden and
    // replaced in the same spot by one that goes to the next lesson. Its hover shows that lesson's
    // Child(1).
    if (nav.Next == nullptr && nav.NextLesson != nullptr) {
        next->hide();
        auto* unitNext = NavigationArrow(screen, QStringLiteral("unit_next"), rozPaczkaNaviNext, 115, 4);
        HoverText(unitNext, [this] {
            return state_->NextLesson != nullptr ? HoverOf(state_->NextLesson->Child(1)) : QString();
        });
        connect(unitNext, &TEdResButton::clicked, this, [this, screen] { GoNextLesson(screen); });
    }

    auto* menu = BarButton(screen, QStringLiteral("wroc"), QStringLiteral("Menu"), 455, 100, QStringLiteral("glyphWroc"));
    connect(menu, &TEdResButton::clicked, this, [this, screen] { GoMenu(screen); });
    auto* spis = BarButton(screen, QStringLiteral("spis_tresci"), HintText(28), 560, 140, QStringLiteral("glyphSpisTresci"));
    connect(spis, &TEdResButton::clicked, this, [this, screen] { GoContents(screen); });
    // The dictionary button is left out on frmSlowkaTest.
    if (screen->objectName() != u"frmSlowkaTest") {
        auto* dictionary = BarButton(screen, QStringLiteral("slownik"), QStringLiteral("Słownik"), 705, 130,
                                     QStringLiteral("glyphTlumaczenie"));
        connect(dictionary, &TEdResButton::clicked, this, [this] {
            if (ShowDictionary)
                ShowDictionary();
        });
    }
    auto* help = BarButton(screen, QStringLiteral("help"), HintText(27), 840, 105, QStringLiteral("glyphHelp"));
    connect(help, &TEdResButton::clicked, this, [this, screen] { OpenHelpFor(screen); });
    auto* minimize = BarButton(screen, QStringLiteral("minimize"), QString(), 948, 34, QStringLiteral("glyphMinimize"));
    connect(minimize, &TEdResButton::clicked, this, &MinimizeApplication);
    auto* close = BarButton(screen, QStringLiteral("zamknij"), QString(), 982, 34, QStringLiteral("glyphZamknij"));
    // Closing asks ConfirmExit and passes a callback that records the screen's result.
    connect(close, &TEdResButton::clicked, this, [this, screen] { ConfirmExit([this, screen] { Record(screen); }); });

    // The screen is skinned once the bar exists, and again after any tabs are added.
    SkinWindow(screen);

    // Tabs appear only when requested and when the package exists with a child count other than 1.
    if (withTabs && nav.Package != nullptr && nav.Package->ChildCount != 1) {
        for (int n = 1; n <= nav.ElementCount; ++n) {
            TElement* child = nav.Package->Child(n);
            // A child that is missing or not part of the package gets a message and no tab; the
            // loop moves on to the next one.
            if (child == nullptr || !child->ElementPaczki) {
                QMessageBox::information(nullptr, QStringLiteral("Kurs językowy"),
                                         QStringLiteral("To nie powinno wystąpić - Child #%1").arg(n));
                continue;
            }
            auto* tab = new TEdResButton(screen);
            tab->setObjectName(kBarPrefix + QString::number(n));
            tab->setRozmiar(rozZakladka);
            tab->setSkladowe(el3);
            tab->setShowCaption(false);
            tab->setCaption(QString());
            // Tabs are stacked 50 pixels apart, so tab 3 sits at tabTop + 100.
            tab->move(tabLeft, tabTop + 50 * (n - 1));
            tab->setTag(n);
            // The current page's tab is disabled and gets no hover text.
            tab->setEnabled(n != nav.ElementIndex);
            if (tab->isEnabled()) {
                HoverText(tab, [this, n] {
                    TElement* page = state_->Package != nullptr ? state_->Package->Child(n) : nullptr;
                    return DisplayName(page);
                });
            }
            connect(tab, &TEdResButton::clicked, this, [this, screen, n] { GoPage(screen, n); });
            tab->show();
        }
        SkinWindow(screen);
    }

    // The page label on the screen is filled, for example, as "STRONA 2 z 5" when ElementIndex is
    // 2 and ElementCount is 5.
    if (auto* part = screen->findChild<TAALabel*>(QStringLiteral("PaczkaPart"), Qt::FindChildrenRecursively);
        part != nullptr && nav.Package != nullptr && nav.Package->ChildCount != 1) {
        part->setCaption(QStringLiteral("STRONA %1 z %2").arg(nav.ElementIndex).arg(nav.ElementCount));
    }
}

void TfrmNawigacja::RemoveNavigationBar(QWidget* screen)
{
    // findChildren searches recursively, and any widget whose name contains the prefix is deleted.
    const QList<QWidget*> children = screen->findChildren<QWidget*>();
    for (QWidget* child : children)
        if (child->objectName().contains(kBarPrefix))
            delete child;
}

void TfrmNawigacja::RestyleScreenBar(QWidget* screen)
{
    // The screen's own top bar takes the course language's style with setNowyStyl(false), where
    // the main menu uses true.
    if (auto* bar = screen->findChild<TEdBelka*>(QStringLiteral("Belka"))) {
        bar->setStylBelki(App().CourseLanguage);
        bar->setNowyStyl(false);
    }
    // Each listed button that the screen has is moved to x 840 and widened to 176, keeping its y
    // and height; btnSpr also gets the glyphSprawdz picture.
    static const char* const moved[] = {"btnMedia", "btnRec", "btnPrzerwij", "btnDrukuj", "btnKlawiaturka",
                                        "btnSpr", "btnPopraw", "btnSlownik", "btnJeszczeRaz", "btnTlumaczenieHTML"};
    for (const char* name : moved) {
        if (auto* button = screen->findChild<TEdResButton*>(QLatin1String(name))) {
            button->setGeometry(840, button->y(), 176, button->height());
            if (button->objectName() == u"btnSpr")
                button->setGlyph(SkinPicture(QStringLiteral("glyphSprawdz")));
        }
    }
}
