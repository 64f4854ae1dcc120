/*
 * Builds the curiosity-text screen as one reused TReadingScreen, opened for type 54 through the
 * navigation's registry. Loading a document resets the translation button, sets up the media
 * button, picks the document's own background or the course language's default, places the viewer
 * at its fixed spot and loads the page; starting the screen fits the scroll bar with steps of 1.
 * The page takes no mouse input, so the wheel over the screen does the scrolling.
 */
#include "TfrmCiekawostka.h"

#include "ReadingLayout.h"
#include "TfrmHTML.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>

TfrmCiekawostka::TfrmCiekawostka(QWidget* parent)
    : TReadingScreen(QStringLiteral("frmCiekawostka"),
                     Traits{.MissingFileCode = 2, .TabLeft = 770, .TabTop = 150, .WithTabs = false, .Scored = false},
                     parent)
{
    // The page only shows: no clicks reach it.
    Viewer()->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnMedia()->setObjectName(QStringLiteral("btnMediaCiekawostka"));
    btnMedia()->setGeometry(CuriosityPlaces::MediaButton);
    btnTlumaczenie_ = AddSideButton(QStringLiteral("btnTlumaczenie"), QStringLiteral("Tłumacz"),
                                    CuriosityPlaces::TranslationButton.top(), QStringLiteral("glyphTlumaczenie"));
    btnTlumaczenie_->setGeometry(CuriosityPlaces::TranslationButton);
    btnTlumaczenie_->setGrafikaIndex(4);
    connect(btnTlumaczenie_, &TEdResButton::clicked, this, &TfrmCiekawostka::ShowTranslationPage);
}

TfrmCiekawostka* TfrmCiekawostka::Instance()
{
    // The QPointer turns null if the screen is deleted, so the next call builds a new one instead
    // of returning a dangling pointer.
    static QPointer<TfrmCiekawostka> screen;
    if (!screen)
        screen = new TfrmCiekawostka;
    return screen;
}

TfrmCiekawostka* TfrmCiekawostka::Open(const QString& path)
{
    if (!CheckFileExists(path, 2))
        return nullptr;
    TfrmCiekawostka* screen = Instance();
    screen->OpenExerciseScreen(path, 54);
    return screen;
}

void TfrmCiekawostka::LoadExercise(const ExerciseDocument& document)
{
    // Tag and caption are reset because the same screen serves every curiosity text.
    btnTlumaczenie_->setTag(0);
    btnTlumaczenie_->setCaption(QStringLiteral("Tłumacz"));
    TReadingScreen::LoadExercise(document);
    SetUpMediaButtons(Document().Multimedia);
    // Only the first media button is used on this screen.
    btnMedia2()->hide();
    const int language = App().CourseLanguage;
    // The document's file name picks its own picture; the check looks it up under the content
    // path, the same place BackgroundFile loads it from.
    const QString background = CuriosityBackground(QFileInfo(Path()).fileName(), language, [](const QString& relative) {
        const QFileInfo file(relative);
        return QFileInfo::exists(App().ContentPath(file.path(), file.fileName()));
    });
    const QImage picture = BackgroundFile(background);
    // A missing picture, already reported by BackgroundFile, leaves the screen's previous
    // background in place.
    if (!picture.isNull())
        SetBackground(picture);
    PlaceViewer(CuriosityPlaces::Viewer);
    if (!Document().Html1.isEmpty())
        LoadPage(Document().Html1);
    // The translation button shows only when the document names an html2 page.
    btnTlumaczenie_->setVisible(Document().HasTranslation());
}

void TfrmCiekawostka::StartExercise()
{
    // The bar's small and large steps are both 1.
    FitScrollBar(1, 1);
}

void TfrmCiekawostka::keyPressEvent(QKeyEvent* event)
{
    // Every key ends here.
    event->accept();
    TExerciseScreen::keyPressEvent(event);
}

void TfrmCiekawostka::wheelEvent(QWheelEvent* event)
{
    // Each wheel event moves 20 pixels, whatever its size: turned towards the learner (negative y)
    // the page goes down, away from the learner it goes up.
    const int step = event->angleDelta().y() < 0 ? ReadingSteps::CuriosityWheel : -ReadingSteps::CuriosityWheel;
    ScrollTo(ScrollPosition() + step);
    event->accept();
}

void RegisterReadingTextScreens()
{
    // The second argument of the registered call is ignored for both types.
    TfrmNawigacja::RegisterScreen(51, [](const QString& path, int) { TfrmHTML::Open(path); });
    TfrmNawigacja::RegisterScreen(54, [](const QString& path, int) { TfrmCiekawostka::Open(path); });
}
