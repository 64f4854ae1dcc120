/*
 * Implements the shared exercise-screen base. The constructor builds the standard components.
 * OpenExerciseScreen stores the path and mode, resets the check button, loads the document through
 * the screen's LoadExercise, attaches the navigation bar, calls StartExercise and shows the
 * window. btnSpr changes role through its tag: with tag 0 it checks through EvaluateAnswers and
 * shows the score, and with tag 1 it runs ResetExercise, which releases, reloads from the file and
 * starts again. Background pictures and panelled backgrounds are cached in function-local statics
 * for the whole run.
 */
#include "TExerciseScreen.h"

#include "ExerciseDocument.h"
#include "ExerciseMedia.h"
#include "MediaButtonSetup.h"

#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMsgBox.h"

#include "course/AppState.h"
#include "course/ContentPaths.h"
#include "course/CourseModel.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/SkinFonts.h"
#include "controls/TAALabel.h"
#include "controls/TEdBelka.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>

#include <map>
#include <tuple>

void InsertAtCaret(QLineEdit* edit, const QString& text)
{
    // QLineEdit::insert replaces the selection and leaves the caret after the text.
    edit->insert(text);
}

// Builds a frameless 1024 x 768 top-level window that Qt deletes once it is closed, so nothing may
// keep a pointer to it past closeEvent.
TExerciseScreen::TExerciseScreen(const QString& name, const Traits& traits, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window)
    , traits_(traits)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Zalpiony kurs"));
    setFixedSize(1024, 768);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SkinFont(QStringLiteral("Tahoma"), 8));
    // traits_ is already set by the initialiser list, which CreateStandardComponents needs for the
    // instruction's font size.
    CreateStandardComponents();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TExerciseScreen::~TExerciseScreen() = default;

// The result panel, the correction button, both media buttons, the keyboard and the scroll bar all
// start hidden. The check cycle, SetUpMediaButtons and the screen itself show them later.
void TExerciseScreen::CreateStandardComponents()
{
    belka_ = new TEdBelka(this);
    belka_->setObjectName(QStringLiteral("Belka"));

    paczkaPart_ = new TAALabel(this);
    paczkaPart_->setObjectName(QStringLiteral("PaczkaPart"));
    paczkaPart_->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 12, true));
    paczkaPart_->setFontColor(QColor::fromRgb(0x02, 0xAD, 0xE4));
    paczkaPart_->setCaption(QString());
    paczkaPart_->setAutoSize(true);

    polecenie_ = new TAALabel(this);
    polecenie_->setObjectName(QStringLiteral("Polecenie"));
    polecenie_->setFont(SkinFont(QStringLiteral("Georgia"), traits_.InstructionPoints));
    polecenie_->setFontColor(QColor::fromRgb(0xE3, 0x39, 0x6B));
    polecenie_->setWordWrap(true);
    polecenie_->setAutoSize(true);
    polecenie_->setCaption(QString());

    panelWynik_ = new TEdProgress(this);
    panelWynik_->setObjectName(QStringLiteral("Panel_Wynik"));
    // An empty HintText(46) leaves the built-in caption in place. The "Jeszcze raz" caption in
    // btnSprClick uses the same fallback.
    panelWynik_->setTekst(HintText(46).isEmpty() ? QStringLiteral("Twój wynik:") : HintText(46));
    panelWynik_->hide();

    btnSpr_ = AddSideButton(QStringLiteral("btnSpr"), QStringLiteral("Sprawdź"), 476, QStringLiteral("glyphSprawdz"));
    // The guard wraps the virtual btnSprClick, so a screen with its own cycle gets it too. The
    // timer is invalidated by OpenExerciseScreen, so the first click on a reopened screen always
    // passes.
    connect(btnSpr_, &TEdResButton::clicked, this, [this] {
        // The second click of a double click would land on the button's new role
        // ("Jeszcze raz" wiping the answers before the score was seen).
        if (checkRoleChanged_.isValid() && checkRoleChanged_.elapsed() < QApplication::doubleClickInterval())
            return;
        btnSprClick();
    });
    // btnSprClick shows this button only for a score below 100, and ResetCheckButton hides it
    // again. No click handler is connected here.
    btnPopraw_ = AddSideButton(QStringLiteral("btnPopraw"), HintText(51), 420, QStringLiteral("glyphSprawdz"));
    btnPopraw_->hide();

    btnMedia_ = AddSideButton(QStringLiteral("btnMedia"), QStringLiteral("Słuchaj"), 196, QStringLiteral("btn_speakers"));
    btnMedia_->hide();
    connect(btnMedia_, &TEdResButton::clicked, this, &TExerciseScreen::PlayExerciseMedia);
    btnMedia2_ = new TEdResButton(this);
    btnMedia2_->setObjectName(QStringLiteral("btnMedia2"));
    btnMedia2_->setRozmiar(roz32);
    btnMedia2_->setShowCaption(false);
    btnMedia2_->setCaption(QString());
    btnMedia2_->setGeometry(40, 145, 36, 32);
    btnMedia2_->hide();
    connect(btnMedia2_, &TEdResButton::clicked, this, &TExerciseScreen::PlayExerciseMedia);
    for (TEdResButton* media : {btnMedia_, btnMedia2_}) {
        // The tooltip is a single space. The hint text itself goes into App().HintWindowText while
        // the mouse is over the button and is cleared when the mouse leaves.
        media->setToolTip(QStringLiteral(" "));
        connect(media, &TEdResButton::mouseEntered, this, [] { App().HintWindowText = HintText(4); });
        connect(media, &TEdResButton::mouseLeft, this, [] { App().HintWindowText.clear(); });
    }

    btnKlawiaturka_ = AddSideButton(QStringLiteral("btnKlawiaturka"), QStringLiteral("Klawiatura"), 308,
                                    QStringLiteral("glyphKlawiatura"));
    klawiaturka_ = new TEdKlawiaturka(this);
    klawiaturka_->setObjectName(QStringLiteral("Klawiaturka"));
    klawiaturka_->hide();
    // The keyboard button is offered only for a CourseLanguage above 1, and the keyboard's symbol
    // set is chosen from the same language.
    btnKlawiaturka_->setVisible(App().CourseLanguage > 1);
    klawiaturka_->setZestawZnakow(TEdKlawiaturka::SetOfCourseLanguage(App().CourseLanguage));
    connect(btnKlawiaturka_, &TEdResButton::clicked, this, [this] {
        // Each click toggles the keyboard and lifts it above the other children. Without
        // SetKeyboardPlace, the button at top 308 puts the keyboard at y 364.
        klawiaturka_->move(keyboardPlace_.value_or(QPoint(btnKlawiaturka_->x(), btnKlawiaturka_->y() + 56)));
        klawiaturka_->setVisible(!klawiaturka_->isVisible());
        klawiaturka_->raise();
    });
    connect(klawiaturka_, &TEdKlawiaturka::buttonClick, this, &TExerciseScreen::KeyboardSymbol);

    scrollBar_ = new TWOwnrScrllBar(this);
    scrollBar_->setObjectName(QStringLiteral("ScrollBar"));
    scrollBar_->setDrawStyle(TWOwnrScrllBar::osbOwnerDraw);
    scrollBar_->setCtrl3D(false);
    scrollBar_->setMin(0);
    scrollBar_->hide();
}

// Every side button sits in the right column at x 840 and is 176 by 50 pixels. Only the top
// differs: 196 for "Słuchaj", 308 for "Klawiatura", 420 for the correction button and 476 for
// "Sprawdź".
TEdResButton* TExerciseScreen::AddSideButton(const QString& name, const QString& caption, int top,
                                             const QString& glyph)
{
    auto* button = new TEdResButton(this);
    button->setObjectName(name);
    button->setRozmiar(roz50);
    button->setSkladowe(el9);
    button->setGrafikaIndex(1);
    button->setGeometry(840, top, 176, 50);
    button->setAlignment(taLeftJustify);
    button->setSpacing(12);
    button->setCaption(caption);
    button->setFont(SkinFontPx(QStringLiteral("Trebuchet MS"), 15, true));
    button->setFontColor(Qt::white);
    button->setGlyph(SkinPicture(glyph));
    return button;
}

// This is static so that OpenNew can call it before any screen is created, which means a missing
// file opens no window at all.
bool TExerciseScreen::CheckFileExists(const QString& path, int missingFileCode)
{
    if (QFileInfo::exists(path))
        return true;
    ShowErrorBox(QStringLiteral("Brak pliku ćwiczenia! (%1)").arg(missingFileCode), QStringLiteral("Błąd"));
    // No screen opens: back to the contents window rather than the bare backdrop.
    App().ScreenState = Screens::ContentsFromExercise;
    ShowCurrentScreen();
    return false;
}

// Returns the check cycle to its first state. Tag 0 means the next click checks; tag 1, set by
// btnSprClick, means the next click resets.
void TExerciseScreen::ResetCheckButton()
{
    btnSpr_->setTag(0);
    btnSpr_->setCaption(QStringLiteral("Sprawdź"));
    btnSpr_->setGlyph(SkinPicture(QStringLiteral("glyphSprawdz")));
    btnSpr_->setToolTip(QString());
    panelWynik_->hide();
    btnPopraw_->hide();
}

void TExerciseScreen::LoadFromFile()
{
    // loaded_ is cleared first, so a throw from Open or LoadExercise leaves it false, and
    // btnSprClick then refuses to score. Only std::exception is caught.
    loaded_ = false;
    try {
        // The document is destroyed at the end of this block, so LoadExercise has to copy what it
        // keeps rather than hold references into it.
        const ExerciseDocument document = ExerciseDocument::Open(path_);
        LoadExercise(document);
        loaded_ = true;
    } catch (const std::exception&) {
        // With ReportsLoadFailure off, a failed load stays silent and the screen still opens.
        if (!traits_.ReportsLoadFailure)
            return;
        ShowErrorBox(QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (%1)").arg(QFileInfo(path_).fileName()),
                     QStringLiteral("Błąd"));
    }
}

void TExerciseScreen::OpenExerciseScreen(const QString& path, int mode)
{
    // The order is fixed: state reset, document load, navigation bar, then StartExercise and
    // showing. StartExercise runs even when the load failed, with loaded_ false.
    path_ = path;
    mode_ = mode;
    checkRoleChanged_.invalidate();
    ResetCheckButton();
    LoadFromFile();
    if (TfrmNawigacja* navigation = TfrmNawigacja::Instance()) {
        // Any bar this screen already carries is removed before a bar with this screen's tab
        // traits is built.
        TfrmNawigacja::RemoveNavigationBar(this);
        navigation->BuildNavigationBar(this, traits_.WithTabs, traits_.TabTop, traits_.TabLeft);
        navigation->RestyleScreenBar(this);
    } else {
        SkinWindow(this);
    }
    StartExercise();
    show();
    raise();
    activateWindow();
}

void TExerciseScreen::ResetExercise()
{
    // ReleaseExercise runs before the reload, so whatever the previous LoadExercise created is
    // freed before new structures are read.
    ReleaseExercise();
    ResetCheckButton();
    LoadFromFile();
    StartExercise();
    update();
}

int TExerciseScreen::LastScore() const
{
    // Reads back the value btnSprClick last stored in the panel. ResetCheckButton hides the panel
    // but does not change this value.
    return panelWynik_->Wynik();
}

void TExerciseScreen::btnSprClick()
{
    // A document that did not load has nothing to check: scoring it would
    // store 0 over the learner's real result.
    if (!loaded_)
        return;
    // The timer starts for both roles, so the double-click guard also covers the click that turns
    // "Jeszcze raz" back into "Sprawdź".
    checkRoleChanged_.start();
    if (btnSpr_->Tag() == 1) {
        ResetExercise();
        return;
    }
    if (ExerciseMedia* media = Media(); media != nullptr && media->IsPlaying())
        media->StopMedia();
    PlayResultSound();
    int correct = 0;
    int wrong = 0;
    EvaluateAnswers(correct, wrong);
    // A checked exercise takes no more letters.
    klawiaturka_->hide();
    // The score comes from ExerciseScore over the two counts that the screen's EvaluateAnswers
    // filled in, both starting at 0.
    panelWynik_->setWynik(ExerciseScore(correct, wrong));
    panelWynik_->raise();
    panelWynik_->show();
    btnSpr_->setTag(1);
    btnSpr_->setCaption(HintText(3).isEmpty() ? QStringLiteral("Jeszcze raz") : HintText(3));
    btnSpr_->setGlyph(SkinPicture(QStringLiteral("glyphJeszczeRaz")));
    // Any score below 100 offers the correction button; a full score hides it.
    btnPopraw_->setVisible(panelWynik_->Wynik() < 100);
    AnswersChecked();
    // Only a scored screen records its result, and only when the navigation window exists and has
    // a RecordExerciseResult callback. AnswersChecked has run before this point.
    if (traits_.Scored) {
        if (TfrmNawigacja* navigation = TfrmNawigacja::Instance(); navigation && navigation->RecordExerciseResult)
            navigation->RecordExerciseResult(this);
    }
}

void TExerciseScreen::SetInstruction(const QString& text)
{
    polecenie_->setCaption(text);
}

void TExerciseScreen::SetUpMediaButtons(const QString& multimedia)
{
    const AppState& app = App();
    // MediaButtonSetup::For turns the header's multimedia text and the two media folders into a
    // look, caption, picture, tag and value. The value is kept for PlayExerciseMedia.
    const MediaButtonSetup setup =
        MediaButtonSetup::For(multimedia, app.MediaPath(QStringLiteral("Teksty")), app.DanePath(QStringLiteral("Paczki")));
    mediaItem_ = setup.Value;
    const bool shown = setup.Shows != MediaButtonSetup::Look::Hidden;
    for (TEdResButton* button : {btnMedia_, btnMedia2_}) {
        // The tag is set only for a sound or a film; any other look keeps whatever tag the buttons
        // already had.
        if (setup.Shows == MediaButtonSetup::Look::Sound || setup.Shows == MediaButtonSetup::Look::Film) {
            button->setTag(setup.Tag);
        }
        // Only the large button takes the caption; the small one shows none.
        if (!setup.Caption.isEmpty() && button == btnMedia_)
            button->setCaption(setup.Caption);
        if (!setup.Picture.isEmpty()) {
            QImage glyph = SkinPicture(setup.Picture);
            // A library without the text picture shows the book of the translation buttons.
            if (glyph.isNull() && setup.Shows == MediaButtonSetup::Look::Text)
                glyph = SkinPicture(QStringLiteral("glyphTlumaczenie"));
            button->setGlyph(glyph);
        }
        button->setVisible(shown);
    }
    // The instruction and page labels start right of the small media button when it shows.
    const int left = shown ? btnMedia2_->geometry().right() + 10 : workingAreaLeft_;
    polecenie_->move(left, polecenie_->y());
    paczkaPart_->move(left, paczkaPart_->y());
}

void TExerciseScreen::PlayExerciseMedia()
{
    ExerciseMedia* media = Media();
    if (media == nullptr || mediaItem_.isEmpty())
        return;
    // An item ending in .xml, in any letter case, is a text package under Paczki. Anything else
    // plays from Teksty with the media window shown.
    if (mediaItem_.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        media->ShowTextPackage(App().DanePath(QStringLiteral("Paczki/") + mediaItem_));
    else
        media->PlayMedia(App().MediaPath(QStringLiteral("Teksty/") + mediaItem_), true);
}

const QImage& TExerciseScreen::BackgroundPicture(const QString& path)
{
    // Screens are opened again and again over the same few pictures.
    static QHash<QString, QImage> pictures;
    // Each path is read and scaled once per run, and null results are stored too, so a missing
    // picture is not looked for again. Non-null pictures of another size are stretched to 1024 by
    // 718 without keeping the aspect ratio.
    auto it = pictures.find(path);
    if (it == pictures.end()) {
        QImage image(path);
        if (!image.isNull() && image.size() != QSize(1024, 718))
            image = image.scaled(1024, 718, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = pictures.insert(path, image);
    }
    return *it;
}

void TExerciseScreen::SetBackground(const QImage& image)
{
    // Any image is stretched to 1024 by 718, the area below the 50-pixel top band. A null image
    // clears the background, so paintEvent fills a plain colour.
    background_ = image.isNull() ? QImage() : image.scaled(1024, 718, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void TExerciseScreen::SetRandomBackground(const QString& gfxFolder)
{
    // BMP pictures come first: PNG files are listed only when the folder has no BMP, and with
    // neither the current background stays.
    const QString folder = App().ContentPath(QStringLiteral("/Gfx"), gfxFolder);
    QStringList pictures = ContentPaths::ListFiles(folder, QStringLiteral(".bmp"));
    if (pictures.isEmpty())
        pictures = ContentPaths::ListFiles(folder, QStringLiteral(".png"));
    if (pictures.isEmpty())
        return;
    const int pick = QRandomGenerator::global()->bounded(static_cast<int>(pictures.size()));
    SetBackground(BackgroundPicture(folder + u'/' + pictures[pick]));
}

QImage TExerciseScreen::BackgroundBehind(const QRect& windowRect) const
{
    // Background coordinates are the window's coordinates moved up by 50: a window rectangle at
    // (100, 150) reads the picture from (100, 100).
    return background_.isNull() ? QImage() : background_.copy(windowRect.translated(0, -50));
}

const QImage& TExerciseScreen::WithTextPanel(const QImage& background, const QRect& panelInWindow)
{
    // Entries are keyed by the image's cacheKey and the panel rectangle, so a different picture or
    // place draws a new entry. A null background is stored unchanged.
    static std::map<std::tuple<qint64, int, int, int, int>, QImage> panelled;
    const QRect& r = panelInWindow;
    const auto key = std::make_tuple(background.cacheKey(), r.x(), r.y(), r.width(), r.height());
    auto it = panelled.find(key);
    if (it != panelled.end())
        return it->second;
    QImage result = background;
    if (!background.isNull()) {
        result = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&result);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF panel = QRectF(panelInWindow.translated(0, -50));
        // Six shadow layers, from 6 pixels outward down to 1, are each shifted 2 pixels down with
        // alpha 6. The band next to the panel is covered by all six and the outermost band by one,
        // so the shadow fades outward.
        for (int i = 6; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x06, 0x36, 0x63, 6));
            p.drawRoundedRect(panel.adjusted(-i, -i + 2, i, i + 2), 8 + i, 8 + i);
        }
        // The panel is white at alpha 242 of 255 with a 1-pixel border, so a trace of the picture
        // shows through.
        p.setBrush(QColor(255, 255, 255, 242));
        p.setPen(QPen(QColor(0xD6, 0xE0, 0xEA), 1));
        p.drawRoundedRect(panel, 8, 8);
    }
    return panelled.emplace(key, result).first->second;
}

void TExerciseScreen::KeyboardSymbol(int index)
{
    QLineEdit* field = AnswerField();
    const QString symbols = klawiaturka_->Symbole();
    // The index is 1-based, so index 1 inserts the first symbol. A missing or hidden field, or an
    // index outside the symbols, inserts nothing.
    if (field == nullptr || !field->isVisible() || index < 1 || index > symbols.size())
        return;
    InsertAtCaret(field, symbols.mid(index - 1, 1));
    // The caret then moves to the end of the field with no selection, and focus returns from the
    // keyboard to the field.
    field->end(false);
    field->setFocus();
}

void TExerciseScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The top 50 pixels are not painted here; the background or a plain fill covers the rest.
    if (!background_.isNull())
        p.drawImage(0, 50, background_);
    else
        p.fillRect(rect().adjusted(0, 50, 0, 0), QColor::fromRgb(0xEE, 0xF3, 0xF8));
}

void TExerciseScreen::keyPressEvent(QKeyEvent* event)
{
    // F1, Alt+F4 and Escape are consumed even without a navigation window; all other keys go on to
    // QWidget.
    TfrmNawigacja* navigation = TfrmNawigacja::Instance();
    if (event->key() == Qt::Key_F1) {
        if (navigation != nullptr)
            navigation->OpenHelpFor(this);
        return;
    }
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        ConfirmExit();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (navigation != nullptr)
            navigation->PressContentsButton(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TExerciseScreen::wheelEvent(QWheelEvent* event)
{
    if (scrollBar_->isVisible()) {
        // Only the sign of the wheel delta counts, one position per event, clamped to the bar's
        // range. The event is accepted either way.
        const int step = event->angleDelta().y() < 0 ? 1 : -1;
        scrollBar_->setPosition(std::clamp(scrollBar_->Position() + step, scrollBar_->Min(), scrollBar_->Max()));
    }
    event->accept();
}

bool TExerciseScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Accent shortcuts in the answer field: Ctrl (without Alt) + a letter.
    if (event->type() == QEvent::KeyPress && watched == AnswerField()) {
        // The base never installs this filter, so these shortcuts work only on a field that the
        // screen has installed it on.
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
            // AccentShortcut gets the letter, the Shift state and the course language. An empty
            // result inserts nothing, yet the key is still swallowed.
            if (const auto c = AccentShortcut(QChar(key->key()), mods & Qt::ShiftModifier, App().CourseLanguage))
                InsertAtCaret(AnswerField(), QString(*c));
            return true; // a Ctrl combination never types into the field
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TExerciseScreen::closeEvent(QCloseEvent* event)
{
    // Closed by the window system: ask, and record the exercise before the program ends.
    if (RouteWindowSystemClose(event, [this] {
            if (TfrmNawigacja* navigation = TfrmNawigacja::Instance(); navigation && navigation->RecordExerciseResult)
                navigation->RecordExerciseResult(this);
        }))
        return;
    // This is reached only when RouteWindowSystemClose returned false. A failing release is
    // reported but does not stop the close.
    try {
        ReleaseExercise();
    } catch (const std::exception&) {
        ShowErrorBox(QStringLiteral("Błąd podczas niszczenia cwiczenia! (%1)").arg(QFileInfo(path_).fileName()),
                     QStringLiteral("Błąd"));
    }
    TfrmNawigacja::RemoveNavigationBar(this);
    // The shared media window is stopped if it is playing, otherwise hidden if it is shown, never
    // both in one close.
    if (ExerciseMedia* media = Media()) {
        if (media->IsPlaying())
            media->StopMedia();
        else if (media->IsShown())
            media->HideMedia();
    }
    QWidget::closeEvent(event);
}
