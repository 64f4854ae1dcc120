// The dialogue presentation through the program's media window and the test
// sound server: a speaker's part, the learner's own line in the playback and
// its archive, and a line whose sound is missing.
#include "../course/CourseFixture.h"
#include "../platform/MicrophoneFeeder.h"
#include "../platform/SoundTestSupport.h"
#include "DialogueDocuments.h"
#include "ModalWindows.h"

#include "exercises/LearnerSettings.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TDialogueArea.h"

#include "pronunciation/media/TfrmMedia.h"

#include "course/AppState.h"

#include "controls/TEdResButton.h"

#include "platform/WaveFile.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QPointer>
#include <QTest>

namespace {

using kurs::test::MicrophoneFeeder;

// A1 B1 A2 B2: speaker 2 answers speaker 1; "Twelve chars" gives B1 a pause of one second.
QByteArray FourLines()
{
    return AlternatingDialogue({"Hello there.", "Hi, Anna.", "Twelve chars", "Bye now."},
                               QStringLiteral("<polecenia><typ id=\"1\"><polecenie id=\"0\">Posłuchaj.</polecenie></typ>"
                                              "</polecenia>"));
}

// Runs the program's real media window and notes, on one clock, when each sound starts and when
// each one ends. Tests can then check the order and the gaps between sounds.
class DialogueMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The media tests cannot run without the microphone pipe of the test services, so SetUp
        // stops here without it.
        ASSERT_FALSE(kurs::test::microphonePipe().empty())
            << "the media tests need the test services: source scripts/test-services.sh; start_test_services";
        folder.MakeCurrent();
        // The 4 in these folder names matches the last value of the learner settings set below.
        QDir().mkpath(folder.Path() + QStringLiteral("/Users/4_Media_Temp"));
        QDir().mkpath(folder.Path() + QStringLiteral("/Users/4_Media_Arch"));
        SetLearnerSettingsSource([] { return LearnerSettings{true, false, 4}; });
        // Four 0.3 s tones of 500, 600, 700 and 800 Hz, named d0.wav to d3.wav.
        for (int k = 0; k < 4; ++k)
            Tone(QStringLiteral("d%1.wav").arg(k), 0.3, 500.0 + 100.0 * k);
        folder.Write(QStringLiteral("Dane1/dialog.xml"), FourLines());
        media.reset(CreateMediaWindow());
        // The clock starts before the screen opens, so every noted time is counted from the same
        // moment.
        clock.start();
        // Notes the file name and time of each start of playing; Started() gives the names in this
        // order.
        QObject::connect(media->Player(), &QMediaPlayer::playbackStateChanged, [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::PlayingState)
                started.push_back({QFileInfo(media->Player()->source().toLocalFile()).fileName(), clock.elapsed()});
        });
        QObject::connect(media->Player(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus s) {
            // Each end of a sound is noted in order, so ends[0] is the end of the first sound
            // played.
            if (s == QMediaPlayer::EndOfMedia)
                ends.push_back(clock.elapsed());
        });
        screen = TfrmDialogi_Prez::Open(App().DanePath(QStringLiteral("dialog.xml")), 11);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // Closes the screen before the media window, then clears the global media and settings so
        // the next test starts without them.
        if (screen)
            screen->close();
        if (media)
            media->CloseMedia();
        media.reset();
        SetMedia(nullptr);
        SetLearnerSettingsSource({});
    }
    void Tone(const QString& name, double seconds, double frequencyHz)
    {
        QDir().mkpath(folder.Path() + QStringLiteral("/Media1/Dialogi"));
        const auto samples = kurs::test::tone(frequencyHz, seconds, 22050);
        // The byte count is twice the sample count, two bytes a sample.
        ASSERT_TRUE(kurs::sound::writeWaveFile((folder.Path() + QStringLiteral("/Media1/Dialogi/") + name).toStdString(),
                                               kurs::sound::WaveFormat{},
                                               reinterpret_cast<const std::uint8_t*>(samples.data()),
                                               samples.size() * 2));
    }
    // 5 px below the top of the line's hit area, in the drawing area's coordinates.
    QPoint OnLine(int line, int x) const { return {x, screen->Lines()[line].HitRect.top() + 5}; }
    // A point of an icon of a line (0 microphone, 2 speaker).
    QPoint OnIcon(int line, int slot) const { return OnLine(line, screen->Layout().Lines()[line].IconX[slot] + 4); }
    // Plays speaker 2's part from the speaker icon of line 1 and waits for its end.
    bool PlaySpeakerTwo()
    {
        QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 2));
        // The button's tag is 1 while a playback runs. The method fails if the playback never
        // started or did not finish within 15 s.
        return screen->btnMedia()->Tag() == 1 && QTest::qWaitFor([this] { return screen->btnMedia()->Tag() == 0; }, 15000);
    }
    QStringList Started() const
    {
        QStringList names;
        for (const auto& [name, at] : started)
            names.append(name);
        return names;
    }

    ProgramFolder folder;
    ModalWindows modal;
    std::unique_ptr<TfrmMedia> media;
    QPointer<TfrmDialogi_Prez> screen;
    QElapsedTimer clock;
    std::vector<std::pair<QString, qint64>> started;
    std::vector<qint64> ends;
};

TEST_F(DialogueMedia, ASpeakersPartPlaysExactlyItsLinesInOrderWithThePauses)
{
    ASSERT_TRUE(PlaySpeakerTwo());
    EXPECT_EQ(Started(), (QStringList{"d1.wav", "d3.wav"}));
    ASSERT_EQ(started.size(), 2u);
    ASSERT_GE(ends.size(), 1u);
    // After B1 the learner has the time of A2 ("Twelve chars", one second) to say it.
    EXPECT_GE(started[1].second - ends[0], 990);
    EXPECT_LT(started[1].second - ends[0], 1600);
    EXPECT_EQ(screen->HighlightedLine(), -1) << "a speaker's part highlights nothing";
    EXPECT_TRUE(modal.Messages.isEmpty()) << modal.Messages.join(u'|').toStdString();
}

TEST_F(DialogueMedia, ARecordedLinePlaysInItsPlaceAndIsArchivedAtClose)
{
    MicrophoneFeeder microphone;
    ASSERT_TRUE(microphone.start(kurs::test::tone(440.0, 10.0, MicrophoneFeeder::kRateHz), 100)) << microphone.error();
    // Holds the microphone icon 750 ms to start recording, then 1.5 s more of recording.
    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    QTest::qWait(750 + 1500);
    EXPECT_TRUE(screen->Lines()[1].RecordingNow);
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    microphone.stop();
    ASSERT_TRUE(screen->Lines()[1].OwnRecording);
    const QString working = folder.Path() + QStringLiteral("/Users/4_Media_Temp/usr_d1.wav");
    kurs::sound::WaveData wave;
    ASSERT_EQ(kurs::sound::readWaveFile(working.toStdString(), wave), kurs::sound::WaveFileError::None);
    const std::size_t samples = wave.pcm.size() / 2;
    // 1.5 s at 22050 Hz is about 33000 samples, so more than one second (22050) must have been
    // kept.
    EXPECT_GT(samples, 22050u);
    // The microphone fed a 440 Hz tone; the recording must measure within 15 Hz of it.
    EXPECT_NEAR(kurs::test::measuredFrequencyHz(reinterpret_cast<const std::int16_t*>(wave.pcm.data()), samples, 22050),
                440.0, 15.0);

    ASSERT_TRUE(PlaySpeakerTwo());
    EXPECT_EQ(Started(), (QStringList{"usr_d1.wav", "d3.wav"})) << "the learner's voice in place of B1";

    // The bytes are read before closing, because closing moves the file into the archive.
    QFile recorded(working);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QByteArray bytes = recorded.readAll();
    recorded.close();
    screen->close();
    // Gives the close handling time to move the file.
    QTest::qWait(10);
    EXPECT_FALSE(QFileInfo::exists(working));
    QFile kept(folder.Path() + QStringLiteral("/Users/4_Media_Arch/usr_d1.wav"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), bytes);
    EXPECT_TRUE(modal.Messages.isEmpty()) << modal.Messages.join(u'|').toStdString();
}

TEST_F(DialogueMedia, AMissingLineSoundIsReportedAndNothingElseChanges)
{
    // The sound is removed after the screen has opened, so only the click can find it missing.
    QFile::remove(folder.Path() + QStringLiteral("/Media1/Dialogi/d2.wav"));
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(2, 200));
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Brak pliku dźwiękowego: d2.wav"));
    EXPECT_FALSE(media->IsPlaying());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);
    EXPECT_EQ(screen->HighlightedLine(), -1);
    EXPECT_EQ(screen->Lines().size(), 4u);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(3, 200));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !started.empty(); }, 5000)) << "the other lines still play";
    EXPECT_EQ(started[0].first, QStringLiteral("d3.wav"));
}

} // namespace
