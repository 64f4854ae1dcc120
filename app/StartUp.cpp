/*
 * Starts the course program: it checks that the program may run, creates the long-lived windows in
 * a fixed order, wires them together and enters the event loop. Run creates what the login screen
 * needs, registers the login's screens, connects those windows and shows the login.
 * CreateAfterLogin builds everything else once the login window has first painted, or earlier if a
 * language is chosen first. Windows owns every window through unique_ptr, and many lambdas capture
 * raw pointers into it, so it must outlive the event loop. Fatal start-up faults show a message
 * and end the process with an exit code from StartupChecks.
 */
#include "StartUp.h"

#include "ErrorReport.h"
#include "Screens.h"
#include "SingleInstance.h"
#include "Skin.h"
#include "StartupChecks.h"
#include "TMyHint.h"
#include "TfrmMain.h"
#include "TfrmMessage.h"
#include "TfrmMessage0.h"
#include "TfrmMsgBox.h"
#include "TfrmPodklad.h"
#include "TfrmProgress.h"

#include "aids/TfrmPomoc.h"
#include "aids/dictionary/TfrmSlownik.h"
#include "aids/flashcards/TFiszkiForm.h"
#include "aids/flashcards/TfrmWyborFiszek.h"
#include "aids/TfrmUstawienia.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/FieldOf.h"
#include "course/XmlReading.h"
#include "course/mainmenu/TfrmMainMenu.h"
#include "course/navigation/TfrmNawigacja.h"
#include "course/navigation/TfrmNawigacjaLekcji.h"

#include "exercises/LearnerSettings.h"
#include "exercises/screens/czytanka/TfrmCiekawostka.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/literki/TfrmLiterki.h"
#include "exercises/screens/pary/TfrmLaczenie.h"
#include "exercises/screens/prawdafalsz/TfrmTFGr.h"
#include "exercises/screens/prezentacja/TfrmPrezentacja.h"
#include "exercises/screens/testy/TfrmSlowkaTest.h"
#include "exercises/screens/testy/TfrmTestGramatyka.h"
#include "exercises/screens/test/TfrmTest.h"
#include "exercises/screens/slowka/TfrmSlowka.h"
#include "exercises/screens/wpisywanie/TfrmWpisywanie.h"
#include "exercises/screens/zdania/TfrmZdaniaDD.h"

#include "pronunciation/media/TNagrywanie.h"
#include "pronunciation/media/TfrmMedia.h"
#include "pronunciation/trener/PronunciationTrainer.h"
#include "pronunciation/trener/TfrmWyborLekcji.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdListBox.h"

#include "users/RecordExerciseResult.h"
#include "users/SafeFileWriter.h"
#include "users/TfrmInputPass.h"
#include "users/TfrmLogowanie.h"
#include "users/TfrmNewUser.h"
#include "users/postepy/TfrmPostepy.h"

#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QPrinterInfo>
#include <QScreen>

#include <chrono>
#include <functional>
#include <memory>

KursApplication::KursApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

// An exception thrown by any event handler is caught here and reported, instead of passing out
// through the event loop.
bool KursApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportUnhandledError();
    }
}

// Reads only the first line of the configuration file and returns field 2 of it, as FieldOf splits
// it at '='. A file that cannot be opened throws ContentError, with the path and Qt's error text.
QString ReadInstalledLanguages(const QString& configPath)
{
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("Cannot open file \"%1\". %2").arg(configPath, file.errorString()));
    QByteArray line = file.readLine();
    // The loop strips every trailing '\n' and '\r', so a CRLF ending goes too.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return FieldOf(2, QString::fromLatin1(line), u'=');
}

namespace {

// The warning has no parent because no window may exist yet. std::exit then ends the process with
// the given code, so this never returns.
[[noreturn]] void Refuse(const QString& message, int exitCode)
{
    QMessageBox::warning(nullptr, QStringLiteral("Ostrzeżenie"), message);
    std::exit(exitCode);
}

// The long-lived windows, created once in this order and kept for the run.
struct Windows {
    // The sound-input check of the contents window, kept for the run.
    std::unique_ptr<TNagrywanie> Recorder;
    // Podklad is created first in Run, and the navigation controller is built with its timer.
    std::unique_ptr<TfrmPodklad> Podklad;
    std::unique_ptr<TfrmMain> Main;
    std::unique_ptr<TfrmNawigacja> Navigation;
    std::unique_ptr<TfrmNewUser> NewUser;
    std::unique_ptr<TfrmInputPass> InputPass;
    std::unique_ptr<TfrmMsgBox> MsgBox;
    std::unique_ptr<TfrmMedia> Media;
    std::unique_ptr<TfrmMainMenu> MainMenu;
    std::unique_ptr<TfrmMessage0> Message0;
    std::unique_ptr<TfrmUstawienia> Ustawienia;
    std::unique_ptr<TfrmPostepy> Postepy;
    std::unique_ptr<TfrmProgress> Progress;
    // Login is built from Main's user, NewUser and InputPass, so all three must exist before it.
    std::unique_ptr<TfrmLogowanie> Login;
    std::unique_ptr<TfrmMessage> Message;
    std::unique_ptr<TfrmSlownik> Slownik;
    std::unique_ptr<TfrmWyborFiszek> WyborFiszek;
    std::unique_ptr<TFiszkiForm> Fiszki;
    std::unique_ptr<PronunciationTrainer> Trainer;
    // The windows the login does not need come after it is on screen.
    bool RestCreated = false;
};

// Creates the sound recorder, loads the resource library, creates the main window, and reads and
// checks the installed languages. Each of these failures shows a message and exits with ExitFatal.
void CreateContentsWindow(Windows& windows)
{
    try {
        // A sound-card fault surfaces as ESndError while TNagrywanie is being constructed.
        windows.Recorder = std::make_unique<TNagrywanie>();
    } catch (const ESndError&) {
        QMessageBox::warning(nullptr, QStringLiteral("Ostrzeżenie"),
                             QStringLiteral("Prawdopodobnie wystąpił błąd sterownika karty dźwiękowej. Dokonaj jego aktualizacji."));
        std::exit(StartupChecks::ExitFatal);
    }
    AppState& app = App();
    // ExeDir must be set before the resource library is loaded from it on the next line.
    app.ExeDir = QCoreApplication::applicationDirPath();
    if (!Resources().load(app.ExeDir)) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"), QStringLiteral("Brak biblioteki DLL!. Aplikacja zostanie zakończona!"));
        std::exit(StartupChecks::ExitFatal);
    }
    windows.Main = std::make_unique<TfrmMain>();
    // Read from the program folder, so that starting from another folder works too.
    app.InstalledLanguages = ReadInstalledLanguages(app.ContentPath(QStringLiteral("/Config"), QStringLiteral("Config.txt")));
    if (!StartupChecks::InstalledLanguagesUsable(app.InstalledLanguages)) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"),
                              QStringLiteral("Plik konfiguracji Config\\Config.txt jest uszkodzony: nie podaje "
                                             "zainstalowanych języków kursu. Aplikacja zostanie zakończona!"));
        std::exit(StartupChecks::ExitFatal);
    }
    // Temporary files of writes that a kill or a power cut broke off.
    SafeFileWriter::RemoveLeftovers(app.ContentPath(QStringLiteral("/Users"), QString()));
}

// A ContentError while reading definitions.xml ends the program, because nothing can continue
// without the hint table.
void LoadHintTable()
{
    try {
        Course().LoadHints(App().ContentPath(QStringLiteral("/Config"), QStringLiteral("definitions.xml")), 0);
    } catch (const ContentError&) {
        QMessageBox::critical(nullptr, QStringLiteral("Błąd"),
                              QStringLiteral("Błąd podczas odczytu pliku definicji. Wykonywanie aplikacji zostało przerwane!"));
        std::exit(StartupChecks::ExitFatal);
    }
}

// The two contents states share one show function. CurrentElement reopens whatever element the
// navigation controller holds as current.
void RegisterScreens(Windows& windows)
{
    TfrmMain* main = windows.Main.get();
    auto showContents = [main] {
        main->show();
        main->raise();
        main->activateWindow();
        // The exercise tree's viewport is repainted on every return to the contents window.
        main->DrzewoCwiczen()->viewport()->update();
    };
    Screens::Register(Screens::ContentsFromExercise, showContents);
    Screens::Register(Screens::ContentsFromMenu, showContents);

    TfrmLogowanie* login = windows.Login.get();
    Screens::Register(Screens::Login, [login] { login->ShowLoginScreen(TfrmLogowanie::ProfileListMode); });
    Screens::Register(Screens::LanguageChoice, [login] { login->ShowLoginScreen(TfrmLogowanie::LanguageChoiceMode); });
    TfrmNawigacja* navigation = windows.Navigation.get();
    Screens::Register(Screens::CurrentElement, [navigation] {
        // Without a current element, this state shows nothing.
        if (TElement* current = navigation->State().Current)
            navigation->OpenExercise(current->TypCw, current->FileName);
    });
}

// Each exercise screen module registers its own states. The main menu is registered here because
// its lambda needs the menu, and the menu exists only after CreateAfterLogin.
void RegisterScreensAfterLogin(Windows& windows)
{
    RegisterGapTypingScreen();
    RegisterPairScreens();
    RegisterTrueFalseScreen();
    RegisterSentenceGapsScreen();
    RegisterTestPageScreen();
    RegisterReadingTextScreens();
    RegisterCrosswordScreen();
    RegisterPresentationScreen();
    RegisterVocabularyScreen();
    RegisterVocabularyTestScreen();
    RegisterGrammarTestScreen();
    RegisterDialogueScreens();
    TfrmMainMenu* menu = windows.MainMenu.get();
    Screens::Register(Screens::MainMenu, [menu] {
        menu->show();
        menu->raise();
        menu->activateWindow();
    });
}

// Declared ahead because the languageChosen lambda in ConnectWindows calls it.
void CreateAfterLogin(Windows& windows);

// What the windows ask of each other.
void ConnectWindows(Windows& windows)
{
    TfrmMain* main = windows.Main.get();
    QObject::connect(main, &TfrmMain::helpRequested, main, [main](const QString& page) { OpenHelp(page, main); });
    // Choosing a language may come before the login's first paint, so the remaining windows are
    // created here first; the call does nothing if they already exist. Ustawienia, which is used
    // next, exists only after that call.
    QObject::connect(windows.Login.get(), &TfrmLogowanie::languageChosen, main, [&windows, main](int language) {
        CreateAfterLogin(windows);
        windows.Ustawienia->FillLanguageList(language);
        main->Inicjalizacja();
    });

    TfrmNawigacja* navigation = windows.Navigation.get();
    ConnectResultRecording(*navigation);
    navigation->OpenHelp = [](const QString& page, QWidget* owner) { OpenHelp(page, owner); };
    // The settings are read from Main's current user each time the source is called, so a change
    // of profile needs no reconnection.
    SetLearnerSettingsSource([main] {
        const TUser& user = main->User();
        return LearnerSettings{user.CaseSensitive, user.DictionaryOnRightClick, user.Id};
    });
    // An element opened in the main window becomes the navigation controller's current element.
    QObject::connect(main, &TfrmMain::elementOpened, navigation, &TfrmNawigacja::SetCurrentElement);
}

// Connects windows that exist only after CreateAfterLogin, which is why it runs only at the end of
// that function.
void ConnectWindowsAfterLogin(Windows& windows)
{
    TfrmMain* main = windows.Main.get();
    TfrmUstawienia* settings = windows.Ustawienia.get();
    TfrmNawigacja* navigation = windows.Navigation.get();
    QObject::connect(settings, &TfrmUstawienia::reinitialiseRequested, main, &TfrmMain::Inicjalizacja);
    // ShowCurrentScreen shows whatever screen ScreenState already selects; this lambda does not
    // change the state.
    QObject::connect(windows.MainMenu.get(), &TfrmMainMenu::currentElementChosen, navigation, [navigation](TElement* element) {
        navigation->SetCurrentElement(element);
        ShowCurrentScreen();
    });
    QObject::connect(windows.MainMenu.get(), &TfrmMainMenu::settingsRequested, settings, &QDialog::exec);

    // The progress reports: rebuilt with every course load and every opening from the menu.
    TfrmPostepy* postepy = windows.Postepy.get();
    TfrmMainMenu* menu = windows.MainMenu.get();
    SetAfterResultsLoaded([postepy] { postepy->BuildReports(); });
    QObject::connect(menu, &TfrmMainMenu::progressRequested, postepy, [menu, postepy] {
        // The menu hides only when OpenReports reports that the reports opened.
        if (postepy->OpenReports())
            menu->hide();
    });
    QObject::connect(postepy, &TfrmPostepy::menuRequested, menu, [] {
        // The state is set before ShowCurrentScreen, which is the order that switching screens
        // requires.
        App().ScreenState = Screens::MainMenu;
        ShowCurrentScreen();
    });

    // The dictionary: loaded with every course, shown from the contents
    // window, every navigation bar and a right-click look-up.
    TfrmSlownik* slownik = windows.Slownik.get();
    // The course calls this loader with a path, so the dictionary is read again with each course.
    Course().SetDictionaryLoader([slownik](const QString& path) { slownik->WczytajDane(path); });
    QObject::connect(main, &TfrmMain::dictionaryRequested, slownik, &TfrmSlownik::ShowDictionary);
    navigation->ShowDictionary = [slownik] { slownik->ShowDictionary(); };
    navigation->LookUpWord = [slownik](const QString& word) { slownik->LookUp(word); };
    ResultRecording::CloseBeforeRecording(slownik);

    TfrmWyborFiszek* choice = windows.WyborFiszek.get();
    TFiszkiForm* flashcards = windows.Fiszki.get();
    // The lesson dialog runs modally; its lessonChosen signal opens that lesson in the flashcard
    // window.
    QObject::connect(windows.MainMenu.get(), &TfrmMainMenu::flashcardsRequested, choice, &QDialog::exec);
    QObject::connect(choice, &TfrmWyborFiszek::lessonChosen, flashcards, &TFiszkiForm::ShowLesson);

    // A new profile starts with its phrase statistics.
    TfrmWyborLekcji* phraseLessons = windows.Trainer->WyborLekcji.get();
    QObject::connect(windows.Login.get(), &TfrmLogowanie::profileCreated, phraseLessons,
                     [phraseLessons](const TUser& profile) { phraseLessons->PrepareProfile(profile); });
}

// What the login does not need: the printer query, the fonts of the exercise
// screens, the media window with its player, the main menu, the settings and
// the other message windows. Created once, right after the login window is
// first on screen, or earlier if a course language is chosen before that.
void CreateAfterLogin(Windows& windows)
{
    // This is reached both from the login's first paint and from languageChosen; whichever call
    // comes second returns here.
    if (windows.RestCreated)
        return;
    windows.RestCreated = true;
    // Printer presence is queried once, at this point, for the whole run.
    App().PrinterPresent = !QPrinterInfo::availablePrinterNames().isEmpty();
    WarmUpSkinFonts();
    windows.Media.reset(CreateMediaWindow());
    windows.MainMenu = std::make_unique<TfrmMainMenu>(windows.Main->User());
    windows.Message0 = std::make_unique<TfrmMessage0>();
    SkinWindow(windows.Message0.get());
    windows.Ustawienia = std::make_unique<TfrmUstawienia>(windows.Main->User());
    windows.Progress->RegisterDisabledWindow(true, windows.Ustawienia.get());
    windows.Postepy = std::make_unique<TfrmPostepy>(windows.Main->User(),
                                                    App().ContentPath(QStringLiteral("/Config"), QStringLiteral("stat.xml")));
    windows.Progress->RegisterDisabledWindow(false, windows.Postepy.get());
    windows.Message = std::make_unique<TfrmMessage>();
    SkinWindow(windows.Message.get());
    windows.Slownik = std::make_unique<TfrmSlownik>();
    windows.WyborFiszek = std::make_unique<TfrmWyborFiszek>();
    // TFiszkiForm keeps a reference to Main's user. It is declared after Main in Windows, so it is
    // destroyed before Main.
    windows.Fiszki = std::make_unique<TFiszkiForm>(windows.Main->User());
    // The trainer is given Message and Message0, so both are created just above it.
    windows.Trainer = CreatePronunciationTrainer(windows.Main->User(), windows.Message.get(), windows.Message0.get());
    // Registration and connection come last, because their lambdas take pointers to the windows
    // created above.
    RegisterScreensAfterLogin(windows);
    ConnectWindowsAfterLogin(windows);
}

// Calls `then` once, right after the first paint of `window` has reached the screen.
void AfterFirstPaint(QWidget* window, std::function<void()> then)
{
    // Watches for the first Paint event, then removes itself so later paints pass unseen. It
    // returns false so the paint itself goes ahead.
    struct Watcher : QObject {
        std::function<void()> Then;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                // The zero timer runs once the painted picture has been flushed.
                QTimer::singleShot(0, this, [this] {
                    Then();
                    // After Then has run, the watcher deletes itself. Because it is parented to
                    // the window, it is also deleted with the window if no paint ever arrives.
                    deleteLater();
                });
            }
            return false;
        }
    };
    auto* watcher = new Watcher;
    watcher->setParent(window);
    watcher->Then = std::move(then);
    window->installEventFilter(watcher);
}

// The start-up benchmark names a file in KURS_STARTUP_TRACE; the steady clock's
// reading when the login window is first on screen is written there.
void TraceLoginPainted()
{
    const QString path = qEnvironmentVariable("KURS_STARTUP_TRACE");
    // An unset or empty variable means no trace is written.
    if (path.isEmpty())
        return;
    QFile trace(path);
    // Opening in WriteOnly mode truncates the file, which then holds the clock's nanosecond count
    // as decimal text; if the open fails, nothing is written.
    if (trace.open(QIODevice::WriteOnly))
        trace.write(QByteArray::number(static_cast<qint64>(
            std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1))));
}

int Run(Windows& windows)
{
    using namespace StartupChecks;
    // The instance object stays in scope until QApplication::exec returns, that is, for the whole
    // run.
    SingleInstance instance;
    if (instance.AlreadyRunning())
        Refuse(QStringLiteral("Program Kurs językowy jest już uruchomiony."), ExitSecondInstance);

    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size();
    if (ScreenTooSmall(size.width(), size.height()))
        Refuse(QStringLiteral("Program należy uruchamiać w rozdzielczości 1024 x 768 pikseli lub większej."),
               ExitScreenTooSmall);
    // The logical DPI is rounded to a whole number before it is checked.
    if (DpiRejected(qRound(screen->logicalDotsPerInch())))
        Refuse(QStringLiteral("Program wymaga rozdzielczości czcionki 96 DPI (rozmiar domyślny)."), ExitWrongDpi);

    // The application's title; not its display name, which Qt would append to
    // every window's caption ("Zalpiony kurs" stands alone).
    QApplication::setApplicationName(QStringLiteral("Kurs językowy"));
    // The skin fonts, the hint and the error report are installed before any window is created.
    RegisterSkinFonts();
    TMyHint::Install();
    ErrorReport::Install();

    // What the login window needs, in the program's order of creation.
    windows.Podklad = std::make_unique<TfrmPodklad>();
    // CreateContentsWindow needs the Podklad created just above, and Main is created inside it.
    CreateContentsWindow(windows);
    // The navigation controller: its creation loads the hint table.
    windows.Navigation = std::make_unique<TfrmNawigacja>(windows.Podklad->Timer());
    LoadHintTable();
    windows.NewUser = std::make_unique<TfrmNewUser>();
    windows.InputPass = std::make_unique<TfrmInputPass>();
    windows.MsgBox = std::make_unique<TfrmMsgBox>();
    // The message box window is set before any later step can call ShowMsgBox.
    SetMsgBoxWindow(windows.MsgBox.get());
    SkinWindow(windows.MsgBox.get());
    windows.Progress = std::make_unique<TfrmProgress>();
    SetProgressWindow(windows.Progress.get());
    windows.Login = std::make_unique<TfrmLogowanie>(windows.Main->User(), *windows.NewUser, *windows.InputPass);
    windows.Progress->RegisterDisabledWindow(true, windows.Login.get());
    RegisterScreens(windows);
    ConnectWindows(windows);

    // The watcher is installed before the login is shown, so its first paint is not missed. The
    // captured reference to windows stays valid because windows lives in RunCourseProgram across
    // exec.
    AfterFirstPaint(windows.Login.get(), [&windows] {
        TraceLoginPainted();
        CreateAfterLogin(windows);
    });
    windows.Podklad->ShowOverScreen();
    App().ScreenState = Screens::Login;
    windows.Main->User().PanelTop = -1;
    // With ScreenState set to Login, this shows the login in its profile-list mode.
    ShowCurrentScreen();
    return QApplication::exec();
}

} // namespace

// The lambdas capture the navigation controller by reference, so it must outlive every recording.
void ConnectResultRecording(TfrmNawigacja& navigation)
{
    navigation.RecordExerciseResult = [](QWidget* screen) { RecordExerciseResult(screen); };
    ResultRecording::SetCurrentElementSource([&navigation] { return navigation.State().Current; });
    ResultRecording::CloseBeforeRecording(navigation.LessonContentsWindow());
}

int RunCourseProgram(int argc, char** argv)
{
    // A desktop scaled by a whole factor (2x at 192 DPI) keeps 96 logical DPI;
    // fractional factors are not applied, so 120 DPI stays 120 and is refused.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Qt reads the rounding policy only before the application object is constructed, so the
    // policy is set above, ahead of it.
    KursApplication application(argc, argv);
    // windows is declared after application, so every widget is destroyed before the QApplication.
    Windows windows;
    try {
        return Run(windows);
    } catch (...) {
        // An exception that escapes Run, including one thrown before the event loop starts, is
        // reported here.
        ReportUnhandledError();
    }
}
