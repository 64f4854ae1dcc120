/*
 * Drives the dialogue screens (the presentation, the comprehension, the arrangement and the
 * completion) with Qt test mouse events, against documents written into a program folder. The
 * media object only notes what it was asked to play or record. Tests therefore read the played
 * names and pauses back, and end a playback by hand through the stored finishing callback.
 * DialoguePresentation loads hint texts named after their ids, so each expected "Hint N" shows
 * which id a screen used. It also installs the settings and the media, and removes them again in
 * TearDown. DialogueCompletion adds a tile drag helper and its own screen on top of that fixture.
 */
#include "../course/CourseFixture.h"
#include "DialogueDocuments.h"
#include "ModalWindows.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/dialogi/TDialogueArea.h"
#include "exercises/screens/dialogi/TfrmDialogi_Dop.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TfrmDialogi_Rozum.h"
#include "exercises/screens/dialogi/TfrmDialogi_Ukl.h"

#include "app/Screens.h"

#include "course/AppState.h"
#include "course/CourseModel.h"

#include "controls/TAALabel.h"
#include "controls/TEdDymek.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolTip>

namespace {

QByteArray Dialogue(int lineCount)
{
    QString lines;
    for (int k = 0; k < lineCount; ++k) {
        const QString text = k == 1 ? QStringLiteral("A rather long line that surely needs more than one row of this "
                                                     "dialogue area to be read in full by the learner.")
                                    : QStringLiteral("Line %1.").arg(k);
        lines += QStringLiteral("<kwestia id=\"%1\" osoba=\"%2\" sampel=\"d%1.wav\" visible=\"1\"><tresc>%3</tresc>"
                                "<tlumaczenie id=\"0\">Kwestia %1</tlumaczenie></kwestia>")
                     .arg(k)
                     .arg(k % 2 + 1)
                     .arg(text);
    }
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>5</id>"
                           "<nazwa id=\"0\">Dialog</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>100</typ_cw>"
                           "<param1>1</param1><param2>1</param2></config><body>"
                           "<tryb_znikania id=\"1\">2</tryb_znikania><tryb_znikania id=\"2\">2</tryb_znikania>"
                           "<polecenia><typ id=\"1\"><polecenie id=\"0\">Posłuchaj dialogu.</polecenie></typ></polecenia>")
            + lines + QStringLiteral("</body></cwiczenie>"))
        .toUtf8();
}

// Records calls instead of playing. PlayMedia keeps file names, and PlayMediaList keeps the names,
// the pauses and the finishing callback. IsPlaying is always false, so the screen never sees a
// running sound.
class NotingMedia : public ExerciseMedia {
public:
    void PlayMedia(const QString& path, bool) override { Played.append(QFileInfo(path).fileName()); }
    void ShowTextPackage(const QString&) override {}
    void PlayMediaList(const QStringList& files, const QStringList& pauses, std::function<void()> onFinished) override
    {
        QStringList names;
        for (const QString& file : files)
            names.append(QFileInfo(file).fileName());
        Lists.append(names);
        Pauses.append(pauses);
        // Each list replaces the callback, so media.Finish() only ends the latest playback;
        // calling it before any list would call an empty function.
        Finish = std::move(onFinished);
    }
    void StartMicRecording(const QString& file) override { Recordings.append(file); }
    void StopMicRecording(bool save) override { Saved.append(save); }
    void StopMedia() override {}
    bool IsPlaying() const override { return false; }
    bool IsShown() const override { return false; }
    void HideMedia() override {}
    QStringList Played;
    QList<QStringList> Lists;
    QList<QStringList> Pauses;
    std::function<void()> Finish;
    QStringList Recordings;
    QList<bool> Saved;
};

// Each hint's text is "Hint" followed by its id, so a test expecting "Hint 195" proves the screen
// asked for id 195.
QByteArray DialogueHints()
{
    QString hints;
    for (int id : {1, 2, 59, 191, 195, 197, 199})
        hints += QStringLiteral("<hint id=\"%1\"><tlumaczenie id=\"0\">Hint %1</tlumaczenie></hint>").arg(id);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><definicje><hinty>") + hints
            + QStringLiteral("</hinty></definicje>"))
        .toUtf8();
}

class DialoguePresentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        folder.Write(QStringLiteral("Config/definitions.xml"), DialogueHints());
        Course().LoadHints(folder.Path() + QStringLiteral("/Config/definitions.xml"), 0);
        // The last value, 3, matches the Users/3_Media_Temp and 3_Media_Arch folders the recording
        // test expects.
        SetLearnerSettingsSource([] { return LearnerSettings{true, false, 3}; });
        SetMedia(&media);
        // Counts each request to show the contents from an exercise; TearDown registers an empty
        // function again.
        Screens::Register(Screens::ContentsFromExercise, [this] { ++contentsShown; });
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        SetMedia(nullptr);
        SetLearnerSettingsSource({});
        Screens::Register(Screens::ContentsFromExercise, {});
    }
    // Rewrites the document on each call, so a test can open different line counts. The screen is
    // opened as type 11.
    TfrmDialogi_Prez* Open(int lineCount)
    {
        folder.Write(QStringLiteral("Dane1/dialog.xml"), Dialogue(lineCount));
        screen = TfrmDialogi_Prez::Open(App().DanePath(QStringLiteral("dialog.xml")), 11);
        return screen;
    }
    // A point of a line's first row in the drawing area.
    QPoint OnLine(int line, int x) const { return {x, screen->Lines()[line].HitRect.top() + 5}; }
    // A point of an icon of a line (0 microphone, 1 own recording, 2 speaker).
    QPoint OnIcon(int line, int slot) const { return OnLine(line, screen->Layout().Lines()[line].IconX[slot] + 4); }

    ProgramFolder folder;
    ModalWindows modal;
    NotingMedia media;
    int contentsShown = 0;
    // A QPointer becomes null if the screen deletes itself, so TearDown closes only a screen that
    // still exists.
    QPointer<TfrmDialogi_Prez> screen;
};

TEST_F(DialoguePresentation, OpensWithItsRowsAndTheMissingFileMessage)
{
    EXPECT_EQ(TfrmDialogi_Prez::Open(App().DanePath(QStringLiteral("none.xml")), 11), nullptr);
    // A missing document gives nullptr and one message with "(3)" in it.
    EXPECT_EQ(modal.Messages.value(0), QStringLiteral("Brak pliku ćwiczenia! (3)"));

    ASSERT_NE(Open(4), nullptr);
    EXPECT_EQ(screen->Polecenie()->Caption(), QStringLiteral("Posłuchaj dialogu."));
    EXPECT_EQ(screen->Obszar()->geometry(), QRect(35, 182, 630, 523));
    ASSERT_EQ(screen->Lines().size(), 4u);
    EXPECT_GE(screen->Layout().Lines()[1].Rows, 2) << "the long line flows over rows";
    // Rows are 25 px apart and lines have 2 px between them: a line of 2 rows starting at 100 puts
    // the next line at 152.
    EXPECT_EQ(screen->Lines()[2].HitRect.top(),
              screen->Layout().Lines()[1].Top + 25 * screen->Layout().Lines()[1].Rows + 2);
    // The hit area is 23 px a row, so the 2 px below a row belong to no line.
    EXPECT_EQ(screen->Lines()[1].HitRect.height(), 23 * screen->Layout().Lines()[1].Rows);
    EXPECT_FALSE(screen->ScrollBar()->isVisible());
    EXPECT_TRUE(screen->btnMedia()->isVisible());
    // A point below all four short lines hits no line.
    EXPECT_EQ(screen->LineAt(QPoint(300, 700)), -1);
}

TEST_F(DialoguePresentation, PlaysALineASpeakerAndTheWholeDialogue)
{
    ASSERT_NE(Open(4), nullptr);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(2, 300));
    EXPECT_EQ(media.Played, QStringList{QStringLiteral("d2.wav")});
    // The right click must not play: Played still holds one name afterwards.
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, OnLine(2, 300));
    ASSERT_TRUE(screen->Dymek()->isVisible()) << "a right click shows the translation";
    EXPECT_EQ(screen->Dymek()->Tekst(), QStringLiteral("Kwestia 2"));
    EXPECT_TRUE(screen->Dymek()->geometry().contains(screen->Obszar()->pos() + OnLine(2, 300) + QPoint(2, -10)))
        << "above and to the right of the pointer";
    EXPECT_EQ(media.Played.size(), 1);
    QTest::mouseMove(screen->Obszar(), OnLine(2, 320));
    EXPECT_TRUE(screen->Dymek()->isVisible()) << "moving over the same line keeps it";
    QTest::mouseMove(screen->Obszar(), OnLine(0, 320));
    EXPECT_FALSE(screen->Dymek()->isVisible()) << "another line hides it";
    // The first of these two clicks shows the bubble again and the second hides it.
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, OnLine(2, 300));
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, OnLine(2, 300));
    EXPECT_FALSE(screen->Dymek()->isVisible()) << "a second right click hides it";

    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 2));
    ASSERT_EQ(media.Lists.size(), 1);
    EXPECT_EQ(media.Lists[0], (QStringList{"d1.wav", "d3.wav"})) << "speaker 2's lines in order";
    EXPECT_EQ(media.Pauses[0], (QStringList{"583", "1"})) << "7 characters of \"Line 2.\", then the end";
    // The tag is 1 while a playback runs and back to 0 once the callback fires.
    EXPECT_EQ(screen->btnMedia()->Tag(), 1);
    media.Finish();
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);

    // The media button plays all lines and highlights each line as its sound plays; Finish clears
    // the highlight.
    QTest::mouseClick(screen->btnMedia(), Qt::LeftButton, {}, screen->btnMedia()->rect().center());
    ASSERT_EQ(media.Lists.size(), 2);
    EXPECT_EQ(media.Lists[1], (QStringList{"d0.wav", "d1.wav", "d2.wav", "d3.wav"}));
    EXPECT_EQ(screen->HighlightedLine(), 0);
    EXPECT_EQ(screen->btnMedia()->Tag(), 1);
    media.Finish();
    EXPECT_EQ(screen->HighlightedLine(), -1);
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);
}

TEST_F(DialoguePresentation, HoldingTheMicrophoneRecordsALineWhoseVoicePlaysInItsPlace)
{
    ASSERT_NE(Open(4), nullptr);
    const QString working = folder.Path() + QStringLiteral("/Users/3_Media_Temp/usr_d1.wav");
    const QString kept = folder.Path() + QStringLiteral("/Users/3_Media_Arch/usr_d1.wav");
    // An archive file from an earlier visit, which closing must overwrite.
    folder.Write(QStringLiteral("Users/3_Media_Arch/usr_d1.wav"), "an earlier visit");
    struct Hover {
        int slot; // -1: the text
        const char* hint;
    };
    // Starts away from every line, so the first hover is a real change.
    QTest::mouseMove(screen->Obszar(), QPoint(300, 500));
    for (const Hover& hover : {Hover{0, "Hint 195"}, Hover{1, ""}, Hover{2, "Hint 199"}, Hover{-1, ""}}) {
        QTest::mouseMove(screen->Obszar(), hover.slot < 0 ? OnLine(1, 300) : OnIcon(1, hover.slot));
        EXPECT_EQ(App().HintWindowText, QString::fromUtf8(hover.hint)) << "over icon " << hover.slot;
    }

    // Released before 750 ms: the learner is told to hold it; nothing records.
    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    // Pressing only arms the microphone; recording begins once the press has lasted 750 ms.
    EXPECT_EQ(screen->HoldState(), TfrmDialogi_Prez::Hold::Armed);
    QTest::qWait(500);
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    // The too-short press shows hint 191 in a message titled with hint 59.
    EXPECT_EQ(modal.Messages.value(0), QStringLiteral("Hint 191"));
    EXPECT_EQ(modal.Titles.value(0), QStringLiteral("Hint 59"));
    EXPECT_TRUE(media.Recordings.isEmpty());
    EXPECT_FALSE(screen->Lines()[1].OwnRecording);

    QTest::mousePress(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    // 900 ms is past the 750 ms hold.
    QTest::qWait(900);
    EXPECT_EQ(screen->HoldState(), TfrmDialogi_Prez::Hold::Recording);
    EXPECT_TRUE(screen->Lines()[1].RecordingNow);
    EXPECT_EQ(media.Recordings, QStringList{working});
    // The media object writes nothing, so the test supplies the recorded file that closing will
    // move.
    folder.Write(QStringLiteral("Users/3_Media_Temp/usr_d1.wav"), "the learner's voice");
    QTest::mouseRelease(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 0));
    EXPECT_EQ(media.Saved, QList<bool>{true});
    EXPECT_TRUE(screen->Lines()[1].OwnRecording);
    EXPECT_FALSE(screen->Lines()[1].RecordingNow);
    QTest::mouseMove(screen->Obszar(), OnIcon(1, 1));
    EXPECT_EQ(App().HintWindowText, QStringLiteral("Hint 197"));

    // The speaker's part plays the learner's voice in place of the line.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnIcon(1, 2));
    ASSERT_EQ(media.Lists.size(), 1);
    EXPECT_EQ(media.Lists[0], (QStringList{"usr_d1.wav", "d3.wav"}));
    // Clicking the line's text also plays the learner's recording instead of d1.wav.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(1, 200));
    EXPECT_EQ(media.Played.value(0), QStringLiteral("usr_d1.wav"));

    screen->close();
    // Gives the close handling time to move the working file to the archive.
    QTest::qWait(10);
    EXPECT_FALSE(QFileInfo::exists(working)) << "the working recording left its folder";
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), QByteArray("the learner's voice")) << "and replaced the kept one";
}

TEST_F(DialoguePresentation, ALongDialogueScrollsByRows)
{
    ASSERT_NE(Open(30), nullptr);
    ASSERT_TRUE(screen->ScrollBar()->isVisible());
    const int total = screen->Layout().TotalHeight();
    // The bar scrolls by 25 px rows over the part below the 523 px area: a total of 1273 gives
    // (1273 − 523) / 25 = 30.
    EXPECT_EQ(screen->ScrollBar()->Max(), (total - 523) / 25);
    const int before = screen->Lines()[5].HitRect.top();
    screen->ScrollBar()->setPosition(2);
    // Two rows of scrolling lift every line by 2 × 25 = 50 px.
    EXPECT_EQ(screen->Lines()[5].HitRect.top(), before - 50);
}

TEST_F(DialoguePresentation, ComprehensionWithOneWrongClick)
{
    folder.Write(QStringLiteral("Dane1/dialog.xml"), Dialogue(6));
    QPointer<TfrmDialogi_Rozum> game = TfrmDialogi_Rozum::Open(App().DanePath(QStringLiteral("dialog.xml")), 14);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Game().Hidden(), 2) << "mode 2 of a six-line dialogue hides two lines";
    EXPECT_EQ(media.Played.value(0), game->Game().CurrentSound()) << "the first sound plays as the screen opens";
    EXPECT_FALSE(game->PanelWynik()->isVisible());

    std::vector<int> hidden;
    for (const TKwestia& line : game->Lines())
        if (!line.Shown)
            hidden.push_back(line.Index);
    ASSERT_EQ(hidden.size(), 2u);
    const auto press = [&game](int line) {
        QTest::mouseClick(game->Obszar(), Qt::LeftButton, {}, game->Lines()[line].HitRect.center());
    };
    // Only one hidden line's sound is the current sound; that line is the right answer.
    const int heard = game->Lines()[hidden[0]].Sound == game->Game().CurrentSound() ? hidden[0] : hidden[1];
    const int other = heard == hidden[0] ? hidden[1] : hidden[0];
    press(other);
    EXPECT_EQ(game->Game().Wrong(), 1);
    EXPECT_TRUE(game->PanelWynik()->isVisible());
    // A wrong click shows the result panel at once, with the score still 0.
    EXPECT_EQ(game->PanelWynik()->Wynik(), 0);
    press(heard);
    EXPECT_TRUE(game->Lines()[heard].Shown);
    EXPECT_EQ(media.Played.last(), game->Lines()[other].Sound) << "the next sound plays";
    press(other);
    EXPECT_TRUE(game->Game().Finished());
    // Two right clicks against one wrong one: 2 / 3 rounds to 67.
    EXPECT_EQ(game->PanelWynik()->Wynik(), 67) << "2 / (1 + 2)";
    EXPECT_TRUE(game->btnSpr()->isVisible());
    EXPECT_FALSE(game->btnMedia()->isVisible());
    game->close();
}

TEST_F(DialoguePresentation, ArrangementWithOneSwapWrongThenCorrections)
{
    folder.Write(QStringLiteral("Dane1/dialog.xml"), Dialogue(5));
    QPointer<TfrmDialogi_Ukl> arrangement = TfrmDialogi_Ukl::Open(App().DanePath(QStringLiteral("dialog.xml")), 26);
    ASSERT_NE(arrangement, nullptr);
    EXPECT_EQ(arrangement->Obszar()->geometry(), QRect(48, 182, 617, 523));
    EXPECT_TRUE(arrangement->btnSpr()->isVisible());
    const auto drag = [&arrangement](int from, int to) {
        const QPoint start = arrangement->Lines()[from].HitRect.center();
        const QPoint end = arrangement->Lines()[to].HitRect.center();
        QTest::mousePress(arrangement->Obszar(), Qt::LeftButton, {}, start);
        QTest::mouseRelease(arrangement->Obszar(), Qt::LeftButton, {}, end);
    };
    // Bring every line home by dragging, then swap the last two.
    for (int line = 0; line < 5; ++line) {
        int place = 0;
        while (arrangement->Lines()[place].Index != line)
            ++place;
        if (place != line)
            drag(place, line);
    }
    for (int place = 0; place < 5; ++place)
        ASSERT_EQ(arrangement->Lines()[place].Index, place);
    // While dragged, the line's text floats beside the pointer over the mark of the place it would take.
    QTest::mousePress(arrangement->Obszar(), Qt::LeftButton, {}, arrangement->Lines()[4].HitRect.center());
    const QPoint over = arrangement->Lines()[2].HitRect.center();
    QMouseEvent move(QEvent::MouseMove, QPointF(over), QPointF(arrangement->Obszar()->mapToGlobal(over)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(arrangement->Obszar(), &move);
    EXPECT_TRUE(arrangement->CursorCaption()->isVisible());
    EXPECT_EQ(arrangement->CursorCaption()->Caption(), QStringLiteral("Line 4."));
    EXPECT_EQ(arrangement->CursorCaption()->pos(), arrangement->Obszar()->pos() + over + QPoint(5, 5));
    EXPECT_TRUE(arrangement->KwestiaDrop()->isVisible());
    EXPECT_EQ(arrangement->KwestiaDrop()->y(), arrangement->Obszar()->y() + arrangement->Lines()[2].HitRect.top());
    // Released where it started, the line keeps its place and the floating caption and drop mark
    // go away.
    QTest::mouseRelease(arrangement->Obszar(), Qt::LeftButton, {}, arrangement->Lines()[4].HitRect.center());
    EXPECT_FALSE(arrangement->CursorCaption()->isVisible());
    EXPECT_FALSE(arrangement->KwestiaDrop()->isVisible());
    // Moving place 4 onto place 3 swaps the last two lines, leaving places 0 to 2 right.
    drag(4, 3);
    QTest::mouseClick(arrangement->btnSpr(), Qt::LeftButton, {}, arrangement->btnSpr()->rect().center());
    // 3 of 5 places right gives 60.
    EXPECT_EQ(arrangement->PanelWynik()->Wynik(), 60) << "3 of 5 places right";
    EXPECT_TRUE(arrangement->btnPopraw()->isVisible());
    drag(0, 1);
    EXPECT_EQ(arrangement->Lines()[0].Index, 0) << "no dragging after the check";

    QTest::mouseClick(arrangement->btnPopraw(), Qt::LeftButton, {}, arrangement->btnPopraw()->rect().center());
    EXPECT_FALSE(arrangement->btnPopraw()->isVisible());
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(arrangement->Lines()[place].Index, place) << "the corrections show the dialogue's order";
    EXPECT_EQ(arrangement->Board().LearnerAnswer(3), QStringLiteral("Line 4."));
    arrangement->close();
}

// Words in angle brackets are the gaps, one in each line. The `mode` is the second gap mode, so a
// test can choose marked gaps, random gaps or an invalid value.
QByteArray CompletionDialogue(const QString& mode)
{
    return AlternatingDialogue({"Hi! I'm <Anna>. What's your name?", "My <name> is Tom.", "Nice to <meet> you.",
                                "<Bye>, Tom!"},
                               QStringLiteral("<tryb_znikania id=\"1\">2</tryb_znikania><tryb_znikania id=\"2\">%1"
                                              "</tryb_znikania><polecenia><typ id=\"8\"><polecenie id=\"0\">"
                                              "Uzupełnij dialog.</polecenie></typ></polecenia>")
                                   .arg(mode));
}

class DialogueCompletion : public DialoguePresentation {
protected:
    TfrmDialogi_Dop* OpenCompletion(const QString& mode = QStringLiteral("1"))
    {
        folder.Write(QStringLiteral("Dane1/dop.xml"), CompletionDialogue(mode));
        completion = TfrmDialogi_Dop::Open(App().DanePath(QStringLiteral("dop.xml")), 18);
        return completion;
    }
    void TearDown() override
    {
        if (completion)
            completion->close();
        DialoguePresentation::TearDown();
    }
    // Drags a tile with the mouse: press, moves in steps, release at a window point.
    void Drag(int tile, const QPoint& to)
    {
        QWidget* widget = completion->TileWidget(tile);
        const QPoint grab(5, 5);
        QTest::mousePress(widget, Qt::LeftButton, {}, grab);
        const QPoint from = widget->mapToParent(grab);
        for (int step = 1; step <= 4; ++step) {
            // Steps 1 to 4 give points at a quarter, half, three quarters and the whole of the
            // way; the division truncates each coordinate.
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, QPointF(widget->mapFromParent(at)),
                             QPointF(completion->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromParent(to));
    }
    // Gap centres are in window coordinates; InArea turns them into the drawing area's coordinates
    // by taking off the area's position.
    QPoint Gap(int gap) const { return completion->GapInWindow(gap).center(); }
    QPoint InArea(const QPoint& window) const { return window - completion->Obszar()->pos(); }
    // Gaps() holds indices into Words(), so this returns the word that gap number `gap` stands
    // for.
    const TSlowo& GapWord(int gap) const { return completion->Gaps().Words()[completion->Gaps().Gaps()[gap]]; }

    QPointer<TfrmDialogi_Dop> completion;
};

TEST_F(DialogueCompletion, TilesDealtBesideTheDialogueFillItsGaps)
{
    ASSERT_NE(OpenCompletion(), nullptr);
    EXPECT_EQ(completion->Obszar()->geometry(), QRect(35, 192, 630, 523));
    EXPECT_EQ(completion->Polecenie()->Caption(), QStringLiteral("Uzupełnij dialog."));
    ASSERT_EQ(completion->TileCount(), 4);
    QSet<QPoint> homes;
    for (int tile = 0; tile < 4; ++tile) {
        QWidget* widget = completion->TileWidget(tile);
        EXPECT_TRUE(widget->isVisible());
        // Every tile is 4 px narrower than a gap and 17 px high, and is named "AF" followed by the
        // index of its word.
        EXPECT_EQ(widget->size(), QSize(completion->GapWidth() - 4, 17));
        EXPECT_EQ(widget->objectName(), QStringLiteral("AF%1").arg(completion->Gaps().Gaps()[tile]));
        EXPECT_GE(widget->x(), 760);
        EXPECT_GE(widget->y(), 374);
        homes.insert(widget->pos());
    }
    EXPECT_EQ(homes.size(), 4) << "every tile has its own place in the pool";

    Drag(0, Gap(0));
    EXPECT_EQ(GapWord(0).PlacedText, QStringLiteral("Anna"));
    EXPECT_FALSE(completion->TileWidget(0)->isVisible()) << "the gap shows the word";
    // Dropping on a filled gap changes nothing there and sends the tile back to its home in the
    // pool.
    Drag(1, Gap(0));
    EXPECT_TRUE(GapWord(0).PlacedText == QStringLiteral("Anna") && completion->TileWidget(1)->isVisible())
        << "a filled gap sends the tile home";
    EXPECT_EQ(completion->TileWidget(1)->pos(), completion->Board().Tiles()[1].Home);

    // Lifted out of its gap and dropped on it again, the word is back.
    QTest::mousePress(completion->Obszar(), Qt::LeftButton, {}, InArea(Gap(0)));
    EXPECT_TRUE(GapWord(0).PlacedText.isEmpty());
    QTest::mouseRelease(completion->Obszar(), Qt::LeftButton, {}, InArea(Gap(0)));
    EXPECT_EQ(GapWord(0).PlacedText, QStringLiteral("Anna"));
    EXPECT_FALSE(completion->TileWidget(0)->isVisible());

    // A word is dragged straight out of its gap into another.
    Drag(3, Gap(1));
    EXPECT_EQ(GapWord(1).PlacedText, QStringLiteral("Bye"));
    QTest::mousePress(completion->Obszar(), Qt::LeftButton, {}, InArea(Gap(1)));
    EXPECT_TRUE(GapWord(1).PlacedText.isEmpty());
    EXPECT_TRUE(completion->TileWidget(3)->isVisible());
    // A move with the button held carries the lifted word from gap 1 to gap 2, where the release
    // drops it.
    QMouseEvent move(QEvent::MouseMove, QPointF(InArea(Gap(2))), QPointF(completion->mapToGlobal(Gap(2))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(completion->Obszar(), &move);
    QTest::mouseRelease(completion->Obszar(), Qt::LeftButton, {}, InArea(Gap(2)));
    EXPECT_EQ(GapWord(2).PlacedText, QStringLiteral("Bye")) << "one tile wrong";
    Drag(1, Gap(1));

    QTest::mouseClick(completion->btnSpr(), Qt::LeftButton, {}, completion->btnSpr()->rect().center());
    // 2 of the 4 gaps right gives 50.
    EXPECT_EQ(completion->PanelWynik()->Wynik(), 50) << "Anna and name right; Bye wrong; the last gap empty";
    EXPECT_TRUE(completion->btnPopraw()->isVisible());
    const QPoint before = completion->TileWidget(2)->pos();
    // After the check the tile stays where it was and gap 3 stays empty.
    Drag(2, Gap(3));
    EXPECT_EQ(completion->TileWidget(2)->pos(), before) << "no dragging after the check";
    EXPECT_TRUE(GapWord(3).PlacedText.isEmpty());

    QTest::mouseClick(completion->btnPopraw(), Qt::LeftButton, {}, completion->btnPopraw()->rect().center());
    EXPECT_FALSE(completion->btnPopraw()->isVisible());
    for (int gap = 0; gap < 4; ++gap)
        EXPECT_EQ(GapWord(gap).PlacedText, GapWord(gap).Answer) << "every gap shows its answer";
    for (int tile = 0; tile < 4; ++tile)
        EXPECT_FALSE(completion->TileWidget(tile)->isVisible());
    // A wrong gap keeps a hit area whose hint ends with the learner's word in bold; a right gap
    // gets an empty one.
    ASSERT_FALSE(GapWord(2).HitRect.isEmpty()) << "the wrong mark answers the pointer";
    QTest::mouseMove(completion->Obszar(), GapWord(2).HitRect.center());
    EXPECT_TRUE(App().HintWindowText.endsWith(QStringLiteral("<B>Bye</B>"))) << App().HintWindowText.toStdString();
    EXPECT_TRUE(GapWord(0).HitRect.isEmpty()) << "a right gap takes no pointer";

    // "Jeszcze raz": new tiles, empty gaps.
    QTest::qWait(400);
    // After the corrections the check button starts the exercise again with new tiles and
    // unchecked gaps.
    QTest::mouseClick(completion->btnSpr(), Qt::LeftButton, {}, completion->btnSpr()->rect().center());
    ASSERT_EQ(completion->TileCount(), 4);
    EXPECT_TRUE(completion->TileWidget(0)->isVisible());
    EXPECT_TRUE(GapWord(0).PlacedText.isEmpty());
    EXPECT_FALSE(completion->Gaps().Checked());
}

TEST_F(DialogueCompletion, RandomGapsAndABadGapMode)
{
    ASSERT_NE(OpenCompletion(QStringLiteral("3")), nullptr);
    // Mode 3 drops the marks: lines of 4 or more tokens get one random gap, shorter ones none.
    EXPECT_EQ(completion->TileCount(), 3) << "\"<Bye>, Tom!\" has two tokens";
    completion->close();

    ASSERT_NE(OpenCompletion(QStringLiteral("x")), nullptr);
    // A gap mode that is not a number leaves the screen unloaded, with one message.
    EXPECT_FALSE(completion->Loaded());
    EXPECT_EQ(modal.Messages.size(), 1) << "the load message";
}

} // namespace
