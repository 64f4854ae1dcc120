/*
 * Builds the contents window: a fixed 1024x768 frameless window with the top bar, bar buttons,
 * column captions, an owner-drawn list of course rows and a skinned scroll bar kept in step with
 * the list's own scroll bar. Inicjalizacja loads the lessons, exercises and results for the
 * signed-in learner, then RefreshRows has ContentsList build its rows and copies their texts into
 * the list widget. Mouse moves and releases reach the window through RowListMouse, and
 * ContentsList::HitTest turns the x position into toggling a row, opening an element or nothing.
 * Opening an element or the menu sets App().ScreenState, closes this window and shows the screen
 * for that state.
 */
#include "TfrmMain.h"

#include "BarButton.h"
#include "Screens.h"
#include "Skin.h"
#include "WindowLoadFeedback.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/LoadingLog.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/RowListMouse.h"
#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdListBox.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include "users/RecordExerciseResult.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

namespace {

// The one contents window, handed out by MainWindow; being a QPointer it reads as null once the
// window is destroyed.
QPointer<TfrmMain> theMain;

const QColor kNavy = QColor::fromRgb(0x06, 0x36, 0x63);
const QColor kCaptionBlue = QColor::fromRgb(0x02, 0xAD, 0xE4);

} // namespace

TfrmMain* MainWindow()
{
    return theMain;
}

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , rows_(std::make_unique<ContentsList>(Course()))
    , painter_(std::make_unique<ContentsRowPainter>(Resources()))
{
    // Registering TElement* lets elementOpened carry its argument through queued connections.
    theMain = this;
    qRegisterMetaType<TElement*>("TElement*");
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    CreateControls();
    SkinWindow(this);
    // Centred on the primary screen; with no primary screen the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TfrmMain::~TfrmMain() = default;

// Every such button is 32 pixels high, with a white bold 13-pixel caption; only the position and
// width vary.
TEdResButton* TfrmMain::AddButton(const QString& name, const QString& caption, int x, int y, int width)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    button->setRozmiar(roz32);
    button->setSkladowe(el3);
    button->setGeometry(x, y, width, 32);
    button->setCaption(caption);
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 13, true));
    button->setFontColor(Qt::white);
    return button;
}

TAALabel* TfrmMain::AddLabel(const QString& name, const QString& caption, int x, int y, const QFont& font,
                             const QColor& color)
{
    auto* label = new TAALabel(this);
    label->setObjectName(name);
    label->setFont(font);
    label->setFontColor(color);
    label->setAutoSize(true);
    label->move(x, y);
    label->setCaption(caption);
    return label;
}

void TfrmMain::CreateControls()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));

    auto* menu = AddBarButton(this, QStringLiteral("btnMenu"), QStringLiteral("Menu"), 414, 120, QStringLiteral("glyphMenu"));
    auto* slownik = AddBarButton(this, QStringLiteral("btnSlownik"), QStringLiteral("Słownik"), 704, 130,
                                 QStringLiteral("glyphSlownik"));
    auto* pomoc = AddBarButton(this, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), 840, 100, QStringLiteral("glyphHelp"));
    auto* minimise = AddBarButton(this, QStringLiteral("btnMinimalizuj"), QString(), 946, 34, QStringLiteral("glyphMinimize"));
    auto* close = AddBarButton(this, QStringLiteral("btnZamknij"), QString(), 980, 34, QStringLiteral("glyphZamknij"));
    connect(menu, &TEdResButton::clicked, this, &TfrmMain::btnMenuClick);
    connect(slownik, &TEdResButton::clicked, this, &TfrmMain::dictionaryRequested);
    connect(pomoc, &TEdResButton::clicked, this, [this] { emit helpRequested(QStringLiteral("\\Pomoc\\spis.html")); });
    connect(minimise, &TEdResButton::clicked, this, &MinimizeApplication);
    connect(close, &TEdResButton::clicked, this, [] { ConfirmExit(); });

    AddLabel(QStringLiteral("lblTytul"), QStringLiteral("Spis treści"), 206, 84,
             SkinFontPx(QStringLiteral("Trebuchet MS"), 28, true), kNavy);
    const QFont columnFont = SkinFontPx(QStringLiteral("Tahoma"), 12, true);
    AddLabel(QStringLiteral("lblWykonano"), QStringLiteral("Wykonano"), ListX + 400, 138, columnFont, kCaptionBlue);
    AddLabel(QStringLiteral("lblOstatnio"), QStringLiteral("Ostatnio"), ListX + 519, 138, columnFont, kCaptionBlue);
    AddLabel(QStringLiteral("lblZadania"), QStringLiteral("Zadania"), ListX + 700, 138, columnFont, kCaptionBlue);

    list_ = new TEdListBox(this);
    list_->setObjectName(QStringLiteral("DrzewoCwiczen"));
    list_->setGeometry(ListX, ListY, 798, 552);
    list_->setItemHeight(ContentsList::RowHeight);
    list_->setMouseTracking(true);
    list_->viewport()->setMouseTracking(true);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    // The list widget holds only row texts; each row is painted from the element that ContentsList
    // keeps for it, and a row without an element is left unpainted.
    list_->OnDrawItem = [this](QPainter& painter, const QRect& rect, int row, bool selected) {
        if (TElement* element = rows_->ElementAt(row))
            painter_->Paint(painter, rect, *element, rows_->Items()[row], selected);
    };
    // When the list scrolls by itself, the skinned bar follows; setting the bar changes the list's
    // top row, which fires this again with the same value, and the inequality check ends that
    // round trip.
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
        if (scrollBar_->isVisible() && scrollBar_->Position() != top)
            scrollBar_->setPosition(top);
    });

    scrollBar_ = new TWOwnrScrllBar(this);
    scrollBar_->setObjectName(QStringLiteral("SB"));
    scrollBar_->setGeometry(1002, ListY, 21, 552);
    scrollBar_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scrollBar_->setCtrl3D(false);
    scrollBar_->setMin(0);
    // Placeholder range; UpdateScrollBar sets the real maximum once rows exist.
    scrollBar_->setMax(1);
    scrollBar_->setPosition(0);
    scrollBar_->setSmallChange(1);
    auto* mouse = new RowListMouse(list_, scrollBar_);
    mouse->Hovered = [this](const QPoint& point) { HoverAt(point); };
    mouse->Released = [this](int row, const QPoint& point) { ClickRow(row, point.x()); };
    // One page click moves by the number of rows that fit in the list.
    scrollBar_->setLargeChange(ContentsList::VisibleRows);
    // Stays hidden until UpdateScrollBar finds more rows than fit.
    scrollBar_->hide();
    connect(scrollBar_, &TWOwnrScrllBar::changed, this, [this] { list_->setTopIndex(scrollBar_->Position()); });

    auto* expand = AddButton(QStringLiteral("btnRozwin"), QStringLiteral("Rozwiń całe drzewo"), 206, 724, 155);
    auto* collapse = AddButton(QStringLiteral("btnZwin"), QStringLiteral("Zwiń całe drzewo"), 369, 724, 155);
    connect(expand, &TEdResButton::clicked, this, &TfrmMain::ExpandAll);
    connect(collapse, &TEdResButton::clicked, this, &TfrmMain::CollapseAll);
}

void TfrmMain::LoadBackground()
{
    background_ = QImage(App().ContentPath(QStringLiteral("/Gfx"), QStringLiteral("wyborcwiczenia_tlo.png")));
    if (Resources().isLoaded())
        scrollBar_->UseLibraryPictures(Resources());
    if (!background_.isNull())
        scrollBar_->setIMG_BKG(background_.copy(scrollBar_->geometry().translated(0, -TEdBelka::Height)));
}

void TfrmMain::Inicjalizacja()
{
    // The wait cursor covers the whole load and is restored only at the end, after the rows are
    // filled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AppState& app = App();
    belka_->ShowSignedIn(user_.Gender, user_.Avatar, user_.Name);
    belka_->setStylBelki(app.CourseLanguage);
    belka_->setNowyStyl(true);

    app.FormatLanguageFolders();
    CourseModel& course = Course();
    course.NewTree();
    // A names language that is set follows the course language, so NamesLanguage 2 with
    // CourseLanguage 3 becomes 3; 0 stays 0. This must come before Source is built below, which
    // copies it.
    app.NamesLanguage = app.NamesLanguage > 0 ? app.CourseLanguage : 0;
    LoadBackground();
    app.InstructionLanguage = 0;

    LoadingLog log;
    log.Open(app.ExeDir + QStringLiteral("/Config/log.txt"));
    WindowLoadFeedback feedback;
    const CourseModel::Source source{app.ExeDir, app.UnityDir, app.DaneDir, app.NamesLanguage};
    log.Line(QStringLiteral("Wczytywanie lekcji ..."));
    course.LoadLessons(source, feedback, &log);
    log.Line(QStringLiteral("Zakończono."));
    log.Line(QStringLiteral("Wczytywanie ćwiczeń ..."));
    course.LoadExercises(source, feedback, &log);
    log.Line(QStringLiteral("Zakończono."));
    // The log covers only lessons and exercises; it is closed before the abbreviations are loaded.
    log.Close();
    course.LoadSkroty(app.ContentPath(QStringLiteral("/Config"), QStringLiteral("Skroty_%1.txt").arg(app.CourseLanguage)));
    if (TfrmNawigacja* navigation = TfrmNawigacja::Instance())
        navigation->NewState();
    // Results are loaded after the tree is rebuilt and before the rows are filled, so the first
    // fill already shows scores and dates.
    LoadAllResults(user_.Id);

    RefreshRows();
    QApplication::restoreOverrideCursor();
}

void TfrmMain::RefreshRows()
{
    rows_->Fill();
    SyncListItems();
}

// Rebuilding clears the list, which loses its scroll position, so the top row is remembered and
// set back afterwards, capped at the new maximum: top 30 with ScrollMax 12 after a collapse
// becomes 12.
void TfrmMain::SyncListItems()
{
    const int top = list_->TopIndex();
    list_->setUpdatesEnabled(false);
    list_->clear();
    list_->addItems(rows_->Items());
    // Lay the rows out now, so that the scroll range is right before the top row is set.
    list_->doItemsLayout();
    list_->setUpdatesEnabled(true);
    UpdateScrollBar();
    if (scrollBar_->isVisible())
        list_->setTopIndex(std::min(top, rows_->ScrollMax()));
}

void TfrmMain::UpdateScrollBar()
{
    if (rows_->ScrollBarVisible()) {
        scrollBar_->setMax(rows_->ScrollMax());
        // The position is capped so the bar never points past the shortened list.
        scrollBar_->setPosition(std::min(scrollBar_->Position(), rows_->ScrollMax()));
        scrollBar_->show();
    } else {
        scrollBar_->hide();
        list_->setTopIndex(0);
    }
}

void TfrmMain::ExpandAll()
{
    rows_->SetAllExpanded(true);
    SyncListItems();
}

void TfrmMain::CollapseAll()
{
    rows_->SetAllExpanded(false);
    SyncListItems();
}

bool TfrmMain::HandCursorAt(int row, int x) const
{
    const TElement* element = rows_->ElementAt(row);
    // A row without an element, or an x outside every click zone of the row, gives the arrow.
    return element != nullptr && ContentsList::HitTest(*element, x).What != ContentsList::Action::None;
}

void TfrmMain::ClickRow(int row, int x)
{
    TElement* element = rows_->ElementAt(row);
    if (element == nullptr)
        return;
    ContentsList::Hit hit = ContentsList::HitTest(*element, x);
    if (hit.What == ContentsList::Action::PackageClick)
        hit = ContentsList::ResolvePackageClick(*element);
    switch (hit.What) {
    case ContentsList::Action::Toggle: {
        // The top row is kept across the toggle, capped at the new maximum, so the view does not
        // jump when the row expands or collapses.
        const int top = list_->TopIndex();
        rows_->Toggle(row);
        SyncListItems();
        list_->setTopIndex(std::min(top, rows_->ScrollMax()));
        break;
    }
    case ContentsList::Action::Open:
        OpenElement(element);
        break;
    case ContentsList::Action::OpenChild:
        // hit.Child is the index of the child the click landed on.
        OpenElement(element->Child(hit.Child));
        break;
    default:
        break;
    }
}

void TfrmMain::OpenElement(TElement* element)
{
    if (element == nullptr)
        return;
    // ScreenState is set before the signal, so every handler of elementOpened sees the new state.
    App().ScreenState = Screens::CurrentElement;
    emit elementOpened(element);
    // Only when a screen is registered for the element does this window close and give way;
    // otherwise it stays open.
    if (Screens::IsRegistered(Screens::CurrentElement)) {
        close();
        ShowCurrentScreen();
    }
}

void TfrmMain::btnMenuClick()
{
    close();
    App().ScreenState = Screens::MainMenu;
    ShowCurrentScreen();
}

void TfrmMain::HoverAt(const QPoint& viewportPos)
{
    const QModelIndex index = list_->indexAt(viewportPos);
    // Over no item the row is -1, which clears the current row, so the hover highlight goes away.
    const int row = index.isValid() ? index.row() : -1;
    if (list_->currentRow() != row)
        list_->setCurrentRow(row);
    list_->viewport()->setCursor(HandCursorAt(row, viewportPos.x()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(QStringLiteral("\\Pomoc\\spis.html"));
        return;
    }
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        ConfirmExit();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::changeEvent(QEvent* event)
{
    // Each time the window becomes active while the state is ContentsFromExercise, the visible
    // rows are repainted.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && App().ScreenState == Screens::ContentsFromExercise)
        list_->viewport()->update();
    QWidget::changeEvent(event);
}

void TfrmMain::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The image is drawn below the top bar; when it failed to load, that area is filled with a
    // flat light colour instead.
    if (!background_.isNull())
        p.drawImage(0, TEdBelka::Height, background_);
    else
        p.fillRect(rect().adjusted(0, TEdBelka::Height, 0, 0), QColor::fromRgb(0xF2, 0xF6, 0xFA));
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The window system's close button and Alt+F4 ask before the program ends;
    // hiding this window would leave the learner on the empty backdrop.
    if (!RouteWindowSystemClose(event))
        QWidget::closeEvent(event);
}
