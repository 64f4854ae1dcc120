/*
 * Drives the running program as a learner would, with clicks at fixed positions on a 1024x768
 * display, key presses and screenshots, and checks what it leaves behind. The first test works
 * through the four modes of a vocabulary package. The microphone is fed a tone from
 * `MicrophoneFeeder`, and afterwards the test checks the recorded file and the stored results of
 * each scored mode. The second test prints flashcards to a test print queue. `SpoolDocuments`
 * picks out the jobs that appeared after the start, and `PdfText` reads their text back.
 */
#include "../platform/MicrophoneFeeder.h"
#include "../platform/SoundTestSupport.h"
#include "../support/ProgramTest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using kurs::test::MicrophoneFeeder;

// Screen positions on the 1024 x 768 display_.
constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int ExpandAllX = 283, ExpandAllY = 739;           // "Rozwiń całe drzewo"
constexpr int WordListRowY = 341;                            // lesson 1, "Lista słówek" of the package
constexpr int TabX = 755, TabY[] = {0, 174, 224, 274, 324}; // the package's page tabs 1..4
// The offsets 30 and 8 move the click onto the first row's microphone picture.
constexpr int FirstMicrophoneX = 208 + 30, FirstMicrophoneY = 206 + 8; // mode 1, row 1

using VocabularyEndToEnd = ProgramTest;

TEST_F(VocabularyEndToEnd, TheFourModesOfAPackageAreWorkedThroughAndScored)
{
    // An empty pipe name means the test services that feed the microphone are not running.
    ASSERT_FALSE(kurs::test::microphonePipe().empty()) << "the test services give the microphone";
    ASSERT_NO_FATAL_FAILURE(StartWithNewLearner());
    learner_.Click(ContentsButtonX, ContentsButtonY);
    learner_.Click(ExpandAllX, ExpandAllY);
    learner_.Shot(QStringLiteral("vocabulary-contents.png"));

    // Mode 1: the first word recorded by holding its microphone.
    learner_.Click(350, WordListRowY);
    learner_.Shot(QStringLiteral("vocabulary-e2e-61.png"));
    MicrophoneFeeder microphone;
    ASSERT_TRUE(microphone.start(kurs::test::tone(440.0, 10.0, MicrophoneFeeder::kRateHz), 100)) << microphone.error();
    // The microphone is held for two seconds while the tone plays.
    learner_.Hold(FirstMicrophoneX, FirstMicrophoneY, 2000);
    microphone.stop();
    learner_.Shot(QStringLiteral("vocabulary-e2e-61-recorded.png"));
    // A canonical PCM WAV header takes 44 bytes, so anything larger holds recorded samples.
    EXPECT_TRUE(QFileInfo(program_.Path(QStringLiteral("/Users/1_Media_Temp/usr_l01_hello.wav"))).size() > 44);

    // Mode 2: every question answered with "1", Enter moving on.
    learner_.Click(TabX, TabY[2]);
    learner_.Shot(QStringLiteral("vocabulary-e2e-62.png"));
    // Each question is answered with the key "1" and then left with Enter.
    for (int question = 0; question < 24; ++question) {
        learner_.Key(QStringLiteral("1"));
        learner_.Key(QStringLiteral("Return"));
    }
    learner_.Shot(QStringLiteral("vocabulary-e2e-62-score.png"));

    // Modes 8 and 4 (pages 3 and 4): every answer "x".
    for (const char* mode : {"68", "64"}) {
        // "68" opens page 3 and "64" opens page 4.
        learner_.Click(TabX, TabY[QByteArray(mode) == "68" ? 3 : 4]);
        for (int question = 0; question < 24; ++question) {
            learner_.Type(QStringLiteral("x"));
            learner_.Key(QStringLiteral("Return"));
            // Each question gets two Enters, one after the typed answer and one to move on.
            learner_.Key(QStringLiteral("Return"));
        }
        learner_.Shot(QStringLiteral("vocabulary-e2e-%1-score.png").arg(QLatin1String(mode)));
    }
    learner_.Key(QStringLiteral("Escape"));
    learner_.Shot(QStringLiteral("vocabulary-e2e-contents.png"));
    const QByteArray results = FileContents(program_.Path(QStringLiteral("/Users/1_stat1.xml")));
    for (const char* typ : {"62", "68", "64"})
        EXPECT_NE(results.indexOf(QByteArray("<dane id=\"") + typ + "\">"), -1) << typ << results.constData();
    learner_.QuitThroughTheCloseButton(process_, 24);
}

// The spooled documents of the test queue, in job order.
QStringList SpoolDocuments(const QString& spool)
{
    QStringList files;
    // Only files starting with "d" are taken, sorted by name.
    for (const QString& name : QDir(spool).entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        files.append(spool + u'/' + name);
    return files;
}

QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // If pdftotext does not finish within 30 seconds the result is empty, and the text checks
    // fail.
    return pdftotext.waitForFinished(30000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
}

TEST_F(VocabularyEndToEnd, FlashcardsOfALessonArePrintedFromTheMainMenu)
{
    const QString queue = qEnvironmentVariable("KURS_TEST_PRINTER");
    const QString spool = qEnvironmentVariable("KURS_TEST_PRINTER_SPOOL");
    ASSERT_FALSE(queue.isEmpty() || spool.isEmpty()) << "the test services give the print queue";
    // The program is started with the queue as its default printer.
    qputenv("PRINTER", queue.toLocal8Bit());
    StartWithNewLearner();
    // It is cleared before checking for failure so that it never leaks into later tests, even when
    // the start fails.
    qunsetenv("PRINTER");
    ASSERT_FALSE(HasFatalFailure());
    // Jobs already in the spool are remembered so that only this test's output is counted.
    const QStringList before = SpoolDocuments(spool);

    learner_.Click(780, 527); // the main menu's "Flashcards"
    ASSERT_FALSE(display_.WaitForWindow(QStringLiteral("^Wybór zakresu$"), 5000).isEmpty());
    learner_.Shot(QStringLiteral("flashcards-e2e-choice.png"));
    learner_.Click(600, 604); // "OK" on lesson 1
    learner_.Shot(QStringLiteral("flashcards-e2e-preview.png"));
    learner_.Click(153, 81); // "Drukuj flashcards"
    ASSERT_FALSE(display_.WaitForWindow(QStringLiteral("^Ustawienia drukowania$"), 5000).isEmpty());
    learner_.Shot(QStringLiteral("flashcards-e2e-print-settings.png"));
    learner_.Click(515, 464); // "Drukuj"
    ASSERT_FALSE(display_.WaitForWindow(QStringLiteral("^Informacja$"), 30000).isEmpty()) << "the turn-over message";
    learner_.Key(QStringLiteral("Return"));

    QStringList received;
    // The list is rebuilt on every poll. The wait ends once at least 8 new documents have arrived,
    // or fails after 60 seconds.
    ASSERT_TRUE(WaitFor(
        [&] {
            received.clear();
            for (const QString& file : SpoolDocuments(spool))
                if (!before.contains(file))
                    received.append(file);
            return received.size() >= 8;
        },
        60000))
        << "jobs received: " << received.size();
    // Four pages: the Polish side of each, then the English side.
    EXPECT_TRUE(PdfText(received.first()).contains(QStringLiteral("dzień dobry"))) << PdfText(received.first()).toStdString();
    EXPECT_TRUE(PdfText(received[4]).contains(QStringLiteral("hello"))) << PdfText(received[4]).toStdString();
    learner_.Key(QStringLiteral("Escape"));
    learner_.QuitThroughTheCloseButton(process_, 9);
}

} // namespace
