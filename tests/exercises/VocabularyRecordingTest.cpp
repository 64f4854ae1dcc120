// The word list's own recording through the program's media window and the
// test sound server: a held microphone records the learner's voice into the
// learner's folder and the replay picture plays it back.
#include "../course/CourseFixture.h"
#include "../platform/MicrophoneFeeder.h"
#include "../platform/SoundTestSupport.h"
#include "ModalWindows.h"

#include "exercises/LearnerSettings.h"
#include "exercises/screens/slowka/TfrmSlowka.h"

#include "pronunciation/media/TfrmMedia.h"

#include "platform/WaveFile.h"

#include <QPointer>
#include <QTest>

using kurs::test::MicrophoneFeeder;

TEST(VocabularyRecording, HoldingTheMicrophoneOfARowRecordsTheLearnersVoiceForReplay)
{
    // Without the test services there is no microphone input to record.
    ASSERT_FALSE(kurs::test::microphonePipe().empty())
        << "the recording test needs the test services: source scripts/test-services.sh; start_test_services";
    ProgramFolder folder;
    folder.MakeCurrent();
    // The media folder is created for learner 4, the learner id given by the settings source
    // below.
    QDir().mkpath(folder.Path() + QStringLiteral("/Users/4_Media_Temp"));
    folder.Write(QStringLiteral("Dane1/slowka.xml"),
                 Doc{.Typ = 100, .Param1 = 7,
                     .Body = QStringLiteral("<slowko sampel=\"l01_hello.wav\"><tresc>hello</tresc>"
                                            "<tlumaczenie id=\"0\">cześć</tlumaczenie></slowko>")}
                     .Xml());
    // Only the third setting, learner 4, shows in this test, through the recording path.
    SetLearnerSettingsSource([] { return LearnerSettings{true, false, 4}; });
    ModalWindows modal;
    // The media window is kept alive for the whole test and closed at its end.
    std::unique_ptr<TfrmMedia> media(CreateMediaWindow());
    QPointer<TfrmSlowka> screen = TfrmSlowka::Open(App().DanePath(QStringLiteral("slowka.xml")), 61);
    ASSERT_NE(screen, nullptr);
    QTest::qWait(100);

    MicrophoneFeeder microphone;
    ASSERT_TRUE(microphone.start(kurs::test::tone(440.0, 10.0, MicrophoneFeeder::kRateHz), 100)) << microphone.error();
    const QRect row = screen->Entries()[0].rowRect;
    // x = 30 is the row's microphone. Pressing there starts the hold.
    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, QPoint(30, row.top() + 8));
    // The hold lasts 2.25 seconds, so the recording is under way before the release.
    QTest::qWait(750 + 1500);
    EXPECT_TRUE(screen->Entries()[0].recordingNow);
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, QPoint(30, row.top() + 8));
    microphone.stop();
    EXPECT_TRUE(screen->Entries()[0].hasOwnRecording);

    const QString file = folder.Path() + QStringLiteral("/Users/4_Media_Temp/usr_l01_hello.wav");
    // The recording file is the sample's name with a `usr_` prefix, in the learner's media folder.
    EXPECT_EQ(TfrmSlowka::RecordingFile(QStringLiteral("l01_hello.wav")), file);
    kurs::sound::WaveData wave;
    ASSERT_EQ(kurs::sound::readWaveFile(file.toStdString(), wave), kurs::sound::WaveFileError::None);
    // The PCM data is treated as 16-bit samples, two bytes each. More than 22050 samples at 22050
    // Hz is over one second of sound.
    const std::size_t samples = wave.pcm.size() / 2;
    EXPECT_GT(samples, 22050u);
    // The recorded pitch must be within 15 Hz of the 440 Hz tone.
    EXPECT_NEAR(kurs::test::measuredFrequencyHz(reinterpret_cast<const std::int16_t*>(wave.pcm.data()), samples, 22050),
                440.0, 15.0);

    // The replay picture plays it; the screen goes on working.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, QPoint(50, row.top() + 8));
    QTest::qWait(200);
    // Any message box raised while replaying would show up here and fail the test.
    EXPECT_TRUE(modal.Messages.isEmpty()) << modal.Messages.join(u'|').toStdString();
    screen->close();
    media->CloseMedia();
    // The settings source is reset so that later tests do not see learner 4.
    SetLearnerSettingsSource({});
}
