// Sign-in as the program runs it: the click on a course language in the login
// window to the main menu painted (course loading with the progress window,
// results, contents rows), offscreen, on generated courses of 2,000 and 8,000
// documents; beside the floor of reading and DOM-parsing the same files.
// Prints the medians and their ratio.
#include "app/Screens.h"
#include "app/Skin.h"
#include "app/TfrmMain.h"
#include "app/TfrmPodklad.h"
#include "app/TfrmProgress.h"

#include "aids/TfrmUstawienia.h"

#include "bench/support/GeneratedCourse.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/mainmenu/TfrmMainMenu.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"

#include "users/TfrmInputPass.h"
#include "users/TfrmLogowanie.h"
#include "users/TfrmNewUser.h"
#include "users/ProfileDirectory.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The program folder of the build with a generated course in place of the demo one.
class GeneratedProgram {
public:
    explicit GeneratedProgram(int scale)
    {
        course_ = std::make_unique<GeneratedCourse>(dir_.path(), scale);
        const QString from = QStringLiteral(KURS_PROGRAM_DIR);
        for (const QString& folder : {QStringLiteral("Config"), QStringLiteral("Gfx"), QStringLiteral("Gfx/Loga")}) {
            QDir().mkpath(dir_.path() + u'/' + folder);
            for (const QString& name : QDir(from + u'/' + folder).entryList(QDir::Files))
                QFile::copy(from + u'/' + folder + u'/' + name, dir_.path() + u'/' + folder + u'/' + name);
        }
        QDir().mkpath(dir_.path() + QStringLiteral("/Users"));
        QFile::copy(from + QStringLiteral("/resource.rcc"), dir_.path() + QStringLiteral("/resource.rcc"));
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<GeneratedCourse> course_;
};

// The floor: every lesson and exercise document read and parsed, nothing more.
int ParseAll(const QString& programDir)
{
    int parsed = 0;
    for (const QString& folder : {QStringLiteral("/Unity1"), QStringLiteral("/Dane1")}) {
        QDirIterator files(programDir + folder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QDomDocument document;
            parsed += document.setContent(file.readAll()) ? 1 : 0;
        }
    }
    return parsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Measure(int scale, int runs)
{
    GeneratedProgram program(scale);
    AppState& app = App();
    app.ExeDir = program.Path();
    app.InstalledLanguages = QStringLiteral("11000");
    Resources().load(app.ExeDir);
    Course().LoadHints(app.ContentPath(QStringLiteral("/Config"), QStringLiteral("definitions.xml")), 0);

    // The windows of the sign-in path, wired as start-up wires them.
    TfrmPodklad podklad;
    TfrmMain main;
    TfrmNawigacja navigation(podklad.Timer());
    TfrmNewUser newUser;
    TfrmInputPass inputPass;
    TfrmProgress progress;
    SetProgressWindow(&progress);
    TfrmLogowanie login(main.User(), newUser, inputPass);
    progress.RegisterDisabledWindow(true, &login);
    TfrmMainMenu menu(main.User());
    TfrmUstawienia settings(main.User());
    QObject::connect(&login, &TfrmLogowanie::languageChosen, &main, [&](int language) {
        settings.FillLanguageList(language);
        main.Inicjalizacja();
    });
    Screens::Register(Screens::MainMenu, [&menu] {
        menu.show();
        menu.raise();
    });
    Screens::Register(Screens::LanguageChoice, [&login] { login.ShowLoginScreen(TfrmLogowanie::LanguageChoiceMode); });

    TUser learner;
    learner.Name = QStringLiteral("Ola");
    learner.Gender = QStringLiteral("K");
    Profiles().SetUsersFolder(app.ContentPath(QStringLiteral("/Users"), QString()));
    main.User() = Profiles().CreateProfile(learner);

    // A message box would wait for a click that never comes: say what it says and close it.
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QString text;
            for (const QLabel* label : modal->findChildren<QLabel*>())
                text += label->text() + u' ';
            std::fprintf(stderr, "unexpected message window %s: %s\n", qPrintable(modal->windowTitle()), qPrintable(text));
            modal->close();
        }
    });
    boxCloser.start(100);

    std::vector<double> signIn, floor;
    int documents = 0;
    for (int run = 0; run < runs + 1; ++run) {
        menu.hide();
        app.ScreenState = Screens::LanguageChoice;
        ShowCurrentScreen();
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        login.btnAngielskiClick(1);
        menu.repaint();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        clock.restart();
        documents = ParseAll(app.ExeDir);
        const double floorMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (run > 0) { // the first run warms the page cache
            signIn.push_back(ms);
            floor.push_back(floorMs);
        }
    }
    const double s = Median(signIn), f = Median(floor);
    std::printf("%d documents: sign-in, language click to the main menu painted: median %.1f ms over %d runs\n",
                documents, s, runs);
    std::printf("%d documents: floor, reading and DOM-parsing the same files: median %.1f ms; ratio %.2f\n",
                documents, f, s / f);
    std::printf("  elements in the course: %zu\n", Course().FlatList().size());
    SetProgressWindow(nullptr);
}

} // namespace

// The offscreen platform warns of every raise() it cannot do.
void QuietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtWarningMsg || !message.contains(QStringLiteral("plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietWarnings);
    QApplication application(argc, argv);
    RegisterSkinFonts();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    Measure(1, runs);
    Measure(4, std::max(1, runs / 2));
    return 0;
}
