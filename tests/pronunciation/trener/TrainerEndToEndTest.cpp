#include "../../platform/MicrophoneFeeder.h"
#include "../../support/ProgramDriver.h"
#include "RecognitionTestSupport.h"

#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using kurs::test::MicrophoneFeeder;

constexpr std::int16_t kRoomNoise = 300;

// Screen positions on the 1024 x 768 display.
constexpr int TrainerX = 780, TrainerY = 583;      // main menu "Trener wymowy"
constexpr int PromptOkX = 625, PromptOkY = 493;    // the calibration prompt's "OK"
constexpr int PromptSkipX = 504, PromptSkipY = 493; // and its "Pomiń"
constexpr int FirstLessonX = 227, FirstLessonY = 306; // lesson 1 in the list
constexpr int RecordX = 243, RecordY = 175;        // "Nagraj i rozpoznaj"
constexpr int SpectrogramX = 831, SpectrogramY = 160;
constexpr int AmplitudeX = 733, AmplitudeY = 160;
constexpr int ShowModelX = 733, ShowModelY = 191;
constexpr int NextX = 886, NextY = 704;            // "Dalej"
constexpr int BackX = 485, BackY = 24;             // "Wróć"

// Stops the microphone when nothing records: the sound server then leaves the
// pipe unread, and the feeder waits on a full pipe until someone reads it.
// What is left in the pipe is read out.
void StopMicrophone(MicrophoneFeeder& microphone)
{
    const int pipe = ::open(kurs::test::microphonePipe().c_str(), O_RDONLY | O_NONBLOCK);
    std::atomic<bool> stopped{false};
    std::thread drain([&] {
        char buffer[4096];
        while (!stopped) {
            if (::read(pipe, buffer, sizeof buffer) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    microphone.stop();
    stopped = true;
    drain.join();
    // Nothing stale stays for the next test that records.
    char buffer[4096];
    while (::read(pipe, buffer, sizeof buffer) > 0) {
    }
    ::close(pipe);
}

// The first lesson's element of the learner's phrase statistics.
QDomElement FirstLesson(const QString& path)
{
    static QDomDocument document;
    document.setContent(FileContents(path));
    return document.documentElement().firstChildElement(QStringLiteral("lekcja"));
}

QString PhraseScore(const QDomElement& lesson, int phrase)
{
    QDomElement e = lesson.firstChildElement(QStringLiteral("fraza"));
    for (int k = 1; k < phrase; ++k)
        e = e.nextSiblingElement(QStringLiteral("fraza"));
    return e.text();
}

// Says `samples` into the microphone after the learner pressed the record
// button, and waits until the program has stored the attempt.
void SayAttempt(const Learner& learner, MicrophoneFeeder& microphone, const FreshProgram& program,
                std::vector<std::int16_t> samples)
{
    const QString attempt = program.Path(QStringLiteral("/usr_tmp.wav"));
    learner.Click(RecordX, RecordY);
    QThread::msleep(300);
    microphone.stop();
    std::vector<std::int16_t> sound = MicrophoneFeeder::silence(0.4);
    sound.insert(sound.end(), samples.begin(), samples.end());
    ASSERT_TRUE(microphone.start(sound, kRoomNoise)) << microphone.error();
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(attempt).size() > 44; }, 30000)) << "the attempt was not stored";
    QThread::msleep(1500);
}

TEST(TrainerEndToEnd, APhraseIsSpokenRecognisedScoredAndKeptAfterARestart)
{
    ASSERT_FALSE(kurs::test::microphonePipe().empty()) << "the test services give the microphone";
    VirtualDisplay display(1024, 768);
    ASSERT_TRUE(display.IsRunning());
    FreshProgram program;
    const QString shots = QStringLiteral(KURS_SCREENSHOT_DIR);
    const Learner learner(display, shots);
    MicrophoneFeeder microphone;
    ASSERT_TRUE(microphone.start({}, kRoomNoise)) << microphone.error();

    QProcess first;
    program.Start(first, display);
    ASSERT_TRUE(learner.CreateProfileAndStart(program, QStringLiteral("Ola")));
    const QString statistics = program.Path(QStringLiteral("/Users/1_t_stat.xml"));
    EXPECT_TRUE(QFileInfo::exists(statistics)) << "a new profile starts with its phrase statistics";

    // The trainer: the calibration prompt over the lesson list, the room quiet.
    learner.Click(TrainerX, TrainerY);
    learner.Shot(QStringLiteral("trainer-prompt.png"));
    learner.Click(PromptOkX, PromptOkY);
    learner.Shot(QStringLiteral("trainer-calibrating.png"));
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(program.Path(QStringLiteral("/config.cfg"))); }))
        << "the engine files are copied into the program folder";
    QThread::msleep(4000);
    learner.Shot(QStringLiteral("trainer-lessons.png"));

    // Lesson 1, phrase 1 "Hello!" said as the model says it.
    learner.Click(FirstLessonX, FirstLessonY);
    learner.Shot(QStringLiteral("trainer-phrase.png"));
    SayAttempt(learner, microphone, program,
               MicrophoneFeeder::readSamples(program.Path(QStringLiteral("/Lekcje/Wav/l1_01.wav")).toStdString()));
    learner.Shot(QStringLiteral("trainer-recognised.png"));
    learner.Click(SpectrogramX, SpectrogramY);
    learner.Shot(QStringLiteral("trainer-spectrogram.png"));
    learner.Click(AmplitudeX, AmplitudeY);
    learner.Click(ShowModelX, ShowModelY);
    learner.Shot(QStringLiteral("trainer-model-hidden.png"));
    learner.Click(ShowModelX, ShowModelY);

    // Phrase 2 "Good morning!" answered with something else altogether.
    learner.Click(NextX, NextY);
    SayAttempt(learner, microphone, program, MicrophoneFeeder::readSamples(kurs::test::spokenFile("unrelated")));
    learner.Shot(QStringLiteral("trainer-not-recognised.png"));
    learner.Key(QStringLiteral("Return"));

    // Back to the list: the lesson's average and today's date are stored.
    learner.Click(BackX, BackY);
    learner.Click(PromptSkipX, PromptSkipY);
    learner.Shot(QStringLiteral("trainer-lessons-scored.png"));
    QDomElement lesson = FirstLesson(statistics);
    const int firstPhrase = PhraseScore(lesson, 1).toInt();
    EXPECT_GT(firstPhrase, 0) << FileContents(statistics).constData();
    EXPECT_EQ(PhraseScore(lesson, 2), QStringLiteral("0")) << "not recognised";
    EXPECT_EQ(lesson.attribute(QStringLiteral("wynik")).toInt(), firstPhrase / 10) << "the mean of ten phrases";
    EXPECT_TRUE(lesson.attribute(QStringLiteral("data")).startsWith(QDate::currentDate().toString("dd.MM.yyyy")));
    const QByteArray stored = FileContents(statistics);
    learner.QuitThroughTheCloseButton(first, 9);

    // After a restart and a new sign-in the list shows them again.
    QProcess second;
    ASSERT_TRUE(learner.StartAgainAndSignIn(program, second));
    learner.Click(TrainerX, TrainerY);
    learner.Key(QStringLiteral("Escape")); // the prompt, not answered
    learner.Shot(QStringLiteral("trainer-lessons-after-restart.png"));
    EXPECT_EQ(FileContents(statistics), stored);
    StopMicrophone(microphone);
    learner.QuitThroughTheCloseButton(second, 9);
}

} // namespace
