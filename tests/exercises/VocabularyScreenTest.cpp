/*
 * Tests the vocabulary screen `TfrmSlowka` in each of its modes, with all sound replaced by the
 * `NotingMedia` recorder. The fixture writes hint texts and a five-word package into a temporary
 * program folder. It installs the recorder and a settings source whose `settings` a test may
 * change before opening. `Open` takes a type whose last digit picks the mode, as the `Tryb()`
 * checks show. The helpers answer through the same widgets a learner uses. Tests then compare the
 * labels, the score panel and the media calls they recorded.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/slowka/TfrmSlowka.h"

#include "course/AppState.h"

#include "controls/TAALabel.h"
#include "controls/TEdOdpList.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TEdZeszytStatystyki.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

using vocabulary::TSlowka;

namespace {

// Five entries, one with a German plural.
QByteArray VocabularyPackage()
{
    // Each mode 1, 2, 4 and 8 gets an instruction reading "Polecenie" followed by its number.
    QString body = QStringLiteral("<polecenia>");
    for (int mode : {1, 2, 4, 8})
        body += QStringLiteral("<typ id=\"%1\"><polecenie id=\"0\">Polecenie %1</polecenie></typ>").arg(mode);
    body += QStringLiteral("</polecenia>");
    // "Haus (Häuser)" carries a plural in brackets, which mode 1 shows as a hint icon.
    const char* entries[][2] = {{"Haus (Häuser)", "dom"}, {"Katze", "kot"}, {"Hund", "pies"}, {"Mr. Brown", "pan Brown"},
                                {"gut", "dobry"}};
    int id = 1;
    // Entries get ids 1 to 5 and sample files w1.wav to w5.wav.
    for (const auto& entry : entries)
        body += QStringLiteral("<slowko id=\"%1\" sampel=\"w%1.wav\"><tresc>%2</tresc><tlumaczenie id=\"0\">%3"
                               "</tlumaczenie></slowko>")
                    .arg(id++)
                    .arg(QString::fromUtf8(entry[0]), QString::fromUtf8(entry[1]));
    return Doc{.Typ = 100, .Param1 = 7, .Body = body}.Xml();
}

QByteArray Hints()
{
    // These are the hint texts the screen shows for its recording and playing messages.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<definicje><hinty>"
                          "<hint id=\"191\"><tlumaczenie id=\"0\">Przytrzymaj przycisk dłużej.</tlumaczenie></hint>"
                          "<hint id=\"59\"><tlumaczenie id=\"0\">Nagrywanie</tlumaczenie></hint>"
                          "<hint id=\"90\"><tlumaczenie id=\"0\">Słuchaj wszystkich</tlumaczenie></hint>"
                          "<hint id=\"83\"><tlumaczenie id=\"0\">Zatrzymaj</tlumaczenie></hint>"
                          "</hinty></definicje>")
        .toUtf8();
}

class NotingMedia : public ExerciseMedia {
public:
    // Only the file name of each played path is kept, so tests can compare it with `sampleFile`.
    void PlayMedia(const QString& path, bool) override { Played.append(QFileInfo(path).fileName()); }
    void ShowTextPackage(const QString&) override {}
    void PlayMediaList(const QStringList& files, const QStringList& pauses, std::function<void()> onFinished) override
    {
        // The callback is kept so a test can end the list playback by calling `Finish`.
        Lists.append(files);
        Pauses = pauses;
        Finish = std::move(onFinished);
    }
    void StartMicRecording(const QString& file) override { Recordings.append(QStringLiteral("start ") + file); }
    // `StopMicRecording` is noted as "save" or "drop".
    void StopMicRecording(bool save) override { Recordings.append(save ? QStringLiteral("save") : QStringLiteral("drop")); }
    void StopMedia() override {}
    bool IsPlaying() const override { return false; }
    bool IsShown() const override { return false; }
    void HideMedia() override {}
    QStringList Played;
    QList<QStringList> Lists;
    QStringList Pauses;
    QStringList Recordings;
    std::function<void()> Finish;
};

void Click(TEdResButton* button)
{
    // Emitting the signal directly skips the widget's geometry and mouse handling.
    emit button->clicked();
}

class VocabularyScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        folder.Write(QStringLiteral("Config/definitions.xml"), Hints());
        // The hints are loaded before the screen opens.
        Course().LoadHints(folder.Path() + QStringLiteral("/Config/definitions.xml"), 0);
        folder.Write(QStringLiteral("Dane1/lekcja01_1.xml"), VocabularyPackage());
        SetMedia(&media);
        // Answers ignore letter case unless a test turns `CaseSensitive` on before `Open`.
        settings.CaseSensitive = false;
        // Learner 3 puts recordings in `Users/3_Media_Temp`.
        settings.LearnerId = 3;
        // The lambda reads `settings` on every call, so later changes to it apply.
        SetLearnerSettingsSource([this] { return settings; });
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        // The globals are reset in reverse order of `SetUp`, so no other test sees this recorder
        // or these settings.
        SetMedia(nullptr);
        SetLearnerSettingsSource({});
    }
    TfrmSlowka* Open(int typ)
    {
        screen = TfrmSlowka::Open(App().DanePath(QStringLiteral("lekcja01_1.xml")), typ);
        return screen;
    }
    int RightOption() const
    {
        // Gives the index of the correct option, or -1 if there is none.
        for (int i = 0; i < static_cast<int>(screen->Quiz().Options().size()); ++i)
            if (screen->Quiz().Options()[i].correct)
                return i;
        return -1;
    }
    // A press of the answer list on option i (0-based).
    void PressOption(int i)
    {
        const QRect band = screen->ListaODP()->layoutItems().at(i).band;
        QTest::mouseClick(screen->ListaODP(), Qt::LeftButton, {}, band.center());
    }
    void Type(const QString& text)
    {
        // Mode 4 answers in `edtOdp2`, and every other mode answers in `edtOdp`.
        QLineEdit* field = screen->Tryb() == 4 ? screen->edtOdp2() : screen->edtOdp();
        field->setText(text);
        // Return submits the answer.
        QTest::keyClick(field, Qt::Key_Return);
    }

    ProgramFolder folder;
    ModalWindows modal;
    NotingMedia media;
    LearnerSettings settings;
    QPointer<TfrmSlowka> screen;
};

} // namespace

TEST_F(VocabularyScreen, ModeTwoChoosesTranslationsUntilTheScore)
{
    // Type 62 opens mode 2.
    ASSERT_NE(Open(62), nullptr);
    EXPECT_EQ(screen->Tryb(), 2);
    EXPECT_EQ(screen->Polecenie()->Caption(), QStringLiteral("Polecenie 2"));
    EXPECT_TRUE(screen->Statystyka()->isVisible());
    EXPECT_FALSE(screen->Obszar()->isVisible());
    // The word's sample is played as soon as the question appears.
    EXPECT_EQ(media.Played, QStringList{screen->Quiz().CurrentEntry()->sampleFile}) << "the word is heard at once";
    EXPECT_EQ(screen->L_Slowko()->Caption(), screen->Quiz().CurrentEntry()->word);
    EXPECT_EQ(screen->ListaODP()->IleOdpowiedzi(), 4);

    // A wrong answer with the mouse; the keys of the options no longer count.
    const int wrong = (RightOption() + 1) % 4;
    PressOption(wrong);
    EXPECT_EQ(screen->lblOdp()->Caption(), QStringLiteral("Źle!"));
    // `Correct()` is one-based, so it is the index plus one.
    EXPECT_EQ(screen->ListaODP()->Correct(), RightOption() + 1);
    QTest::keyClick(screen, Qt::Key_1);
    QTest::keyClick(screen, Qt::Key_2);
    // Only one answer is counted, so keys pressed after answering are ignored.
    EXPECT_EQ(screen->Quiz().WrongCount() + screen->Quiz().CorrectCount(), 1);
    EXPECT_TRUE(screen->btn_Next()->isVisible());

    // The rest answered right with the keys, Enter moving on.
    QTest::keyClick(screen, Qt::Key_Return);
    for (int question = 2; question <= 5; ++question) {
        // Key_1 + index selects option index + 1.
        QTest::keyClick(screen, static_cast<Qt::Key>(Qt::Key_1 + RightOption()));
        EXPECT_EQ(screen->lblOdp()->Caption(), QStringLiteral("Bardzo dobrze!"));
        QTest::keyClick(screen, Qt::Key_Return);
    }
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    // Four right and one wrong out of five gives 80.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 80);
    EXPECT_EQ(screen->Statystyka()->Poprawnie(), 4u);
    EXPECT_EQ(screen->Statystyka()->Blednie(), 1u);
    EXPECT_FALSE(screen->ListaODP()->isVisible());
    EXPECT_FALSE(screen->Polecenie()->isVisible());
    EXPECT_TRUE(screen->btnJeszczeRaz()->isVisible());

    Click(screen->btnJeszczeRaz());
    // "Again" clears both counts and shows the answer list again.
    EXPECT_EQ(screen->Quiz().CorrectCount() + screen->Quiz().WrongCount(), 0);
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_TRUE(screen->ListaODP()->isVisible());
    EXPECT_FALSE(screen->btnJeszczeRaz()->isVisible());
}

TEST_F(VocabularyScreen, ModeFourTypesTheWordForItsTranslation)
{
    ASSERT_NE(Open(64), nullptr);
    EXPECT_TRUE(media.Played.isEmpty()) << "mode 4 shows the translation first";
    EXPECT_TRUE(screen->edtOdp2()->isVisible());
    EXPECT_FALSE(screen->edtOdp()->isVisible());
    EXPECT_FALSE(screen->btnMedia()->isVisible());
    EXPECT_EQ(screen->L_Slowko_2()->Caption(), screen->Quiz().CurrentEntry()->translation);

    const QString expected = screen->Quiz().CurrentEntry()->word;
    // A wrong answer shows "Poprawnie:" with the expected word, strikes through the input and
    // disables it.
    Type(QStringLiteral("zzz"));
    EXPECT_EQ(screen->findChild<TAALabel*>(QStringLiteral("Wynik2"))->Caption(), QStringLiteral("Poprawnie:"));
    EXPECT_EQ(screen->findChild<TAALabel*>(QStringLiteral("Poprawnie2"))->Caption(), expected);
    EXPECT_TRUE(screen->edtOdp2()->styleSheet().contains(QStringLiteral("line-through")));
    EXPECT_FALSE(screen->edtOdp2()->isEnabled());
    EXPECT_TRUE(screen->btnMedia()->isVisible());
    EXPECT_EQ(media.Played.size(), 1) << "the word is heard after the answer";

    QTest::keyClick(screen, Qt::Key_F5);
    // F5 shows the learner's own answer in a message titled "Twoja odpowiedź".
    EXPECT_EQ(modal.Messages.value(0), QStringLiteral("zzz"));
    EXPECT_EQ(modal.Titles.value(0), QStringLiteral("Twoja odpowiedź"));

    QTest::keyClick(screen, Qt::Key_Return);
    for (int question = 2; question <= 5; ++question) {
        ASSERT_TRUE(screen->edtOdp2()->isEnabled());
        // Marks and letter case do not count with the case setting off.
        Type(QStringLiteral("  ") + screen->Quiz().CurrentEntry()->word.toLower() + QStringLiteral("! "));
        EXPECT_EQ(screen->findChild<TAALabel*>(QStringLiteral("Wynik2"))->Caption(), QStringLiteral("Bardzo dobrze!"));
        // After the fifth answer the score appears, so there is no Return to press.
        if (question < 5)
            QTest::keyClick(screen, Qt::Key_Return);
    }
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    // Again 4 of 5 is right, because the first answer was wrong.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 80);
    EXPECT_TRUE(screen->btnJeszczeRaz()->isVisible());
    Click(screen->btnJeszczeRaz());
    EXPECT_EQ(screen->Statystyka()->Poprawnie() + screen->Statystyka()->Blednie(), 0u);
    EXPECT_TRUE(screen->edtOdp2()->isEnabled());
}

TEST_F(VocabularyScreen, ModeEightIsADictationThatShowsTheTranslationAfterTheCheck)
{
    settings.CaseSensitive = true;
    ASSERT_NE(Open(68), nullptr);
    ASSERT_EQ(media.Played.size(), 1);
    EXPECT_EQ(media.Played[0], screen->Quiz().CurrentEntry()->sampleFile);
    EXPECT_TRUE(screen->btnRec()->isVisible());
    EXPECT_FALSE(screen->Tlumaczenie()->isVisible());
    const QString word = screen->Quiz().CurrentEntry()->word;
    // With case counting, the upper-case word is judged wrong, shown by "Poprawnie:".
    Type(word.toUpper());
    EXPECT_EQ(screen->Wynik()->Caption(), QStringLiteral("Poprawnie:")) << "letter case counts with the setting on";
    EXPECT_TRUE(screen->Tlumaczenie()->isVisible());
    EXPECT_EQ(screen->Tlumaczenie()->Caption(), screen->Quiz().CurrentEntry()->translation);
    // Return hides the translation and plays the next word.
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_FALSE(screen->Tlumaczenie()->isVisible());
    EXPECT_EQ(media.Played.size(), 2) << "the next word is heard";
}

TEST_F(VocabularyScreen, HoldingNagrajRecordsAndAShortPressOnlyExplains)
{
    ASSERT_NE(Open(62), nullptr);
    // A press released at once does not record. It shows the "hold longer" hint and records
    // nothing.
    screen->RecPressed();
    screen->RecReleased();
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Przytrzymaj przycisk dłużej.")});
    EXPECT_EQ(modal.Titles, QStringList{QStringLiteral("Nagrywanie")});
    EXPECT_TRUE(media.Recordings.isEmpty());

    screen->RecPressed();
    // After 900 ms of holding, the screen is recording.
    QTest::qWait(900);
    EXPECT_EQ(screen->Hold(), TfrmSlowka::HoldState::Recording);
    screen->RecReleased();
    // The recording goes to `usr_slowkaRec.wav` in learner 3's media folder and is saved on
    // release.
    EXPECT_EQ(media.Recordings, (QStringList{QStringLiteral("start ") + folder.Path()
                                                 + QStringLiteral("/Users/3_Media_Temp/usr_slowkaRec.wav"),
                                             QStringLiteral("save")}));
    EXPECT_TRUE(screen->btnPlayRecorded()->isVisible());
}

TEST_F(VocabularyScreen, ModeOneListsTheWordsRecordsARowAndPlaysTheList)
{
    // Language 2 makes `DanePath` resolve to `Dane2`, so the package is written there as well.
    App().CourseLanguage = 2;
    App().FormatLanguageFolders();
    folder.Write(QStringLiteral("Dane2/lekcja01_1.xml"), VocabularyPackage());
    screen = TfrmSlowka::Open(App().DanePath(QStringLiteral("lekcja01_1.xml")), 61);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Obszar()->isVisible());
    EXPECT_FALSE(screen->Statystyka()->isVisible());
    EXPECT_TRUE(screen->btnDrukuj()->isVisible());
    EXPECT_FALSE(screen->btnRec()->isVisible());
    const TSlowka& haus = screen->Entries()[0];
    EXPECT_EQ(haus.word, QStringLiteral("Haus"));
    ASSERT_FALSE(haus.pluralIconRect.isEmpty());
    // Hovering the plural icon puts the plural in the hint window.
    screen->AreaHovered(haus.pluralIconRect.center());
    EXPECT_EQ(App().HintWindowText, QStringLiteral("die Häuser"));

    // The speaker of the second row, then a held microphone (once the
    // window's activation, which cancels a hold, is past).
    QTest::qWait(100);
    const QRect row = screen->Entries()[1].rowRect;
    // x = 8 is the row's speaker, and x = 30 is its microphone.
    screen->AreaPressed(QPoint(8, row.top() + 8), Qt::LeftButton);
    EXPECT_EQ(media.Played.last(), QStringLiteral("w2.wav"));
    screen->AreaPressed(QPoint(30, row.top() + 8), Qt::LeftButton);
    QTest::qWait(900);
    EXPECT_TRUE(screen->Entries()[1].recordingNow);
    screen->AreaReleased();
    EXPECT_EQ(media.Recordings.value(0), QStringLiteral("start ") + folder.Path()
                                             + QStringLiteral("/Users/3_Media_Temp/usr_w2.wav"));
    // After the release the row has its own recording and is no longer recording.
    EXPECT_TRUE(screen->Entries()[1].hasOwnRecording);
    EXPECT_FALSE(screen->Entries()[1].recordingNow);

    Click(screen->btnMedia());
    ASSERT_EQ(media.Lists.size(), 1);
    EXPECT_EQ(media.Lists[0].size(), 5);
    // All five words are queued with a pause of "300" after each.
    EXPECT_EQ(media.Pauses, QStringList(5, QStringLiteral("300")));
    EXPECT_EQ(screen->btnMedia()->Tag(), 1);
    // The test ends the playback through the stored callback. The button's `Tag` goes from 1 while
    // playing back to 0.
    media.Finish();
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);
    EXPECT_FALSE(screen->PanelWynik()->isVisible()) << "the word list has no score";

    const QString html = screen->PrintHtml();
    // The print HTML puts the word without its bracketed plural, bold, next to its translation.
    EXPECT_TRUE(html.contains(QStringLiteral("<TR><TD><B>Haus</B></TD><TD> dom</TD></TR>"))) << html.toStdString();
}
