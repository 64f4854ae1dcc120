#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/screens/dialogi/TDialogueArea.h"
#include "exercises/screens/dialogi/TfrmDialogi_Prez.h"
#include "exercises/screens/dialogi/TfrmDialogi_Rozum.h"
#include "exercises/screens/dialogi/TfrmDialogi_Ukl.h"

#include "app/Screens.h"

#include "course/AppState.h"

#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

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
        Finish = std::move(onFinished);
    }
    void StopMedia() override {}
    bool IsPlaying() const override { return false; }
    bool IsShown() const override { return false; }
    void HideMedia() override {}
    QStringList Played;
    QList<QStringList> Lists;
    QList<QStringList> Pauses;
    std::function<void()> Finish;
};

class DialoguePresentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        SetMedia(&media);
        Screens::Register(Screens::ContentsFromExercise, [this] { ++contentsShown; });
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        SetMedia(nullptr);
        Screens::Register(Screens::ContentsFromExercise, {});
    }
    TfrmDialogi_Prez* Open(int lineCount)
    {
        folder.Write(QStringLiteral("Dane1/dialog.xml"), Dialogue(lineCount));
        screen = TfrmDialogi_Prez::Open(App().DanePath(QStringLiteral("dialog.xml")), 11);
        return screen;
    }
    // A point of a line's first row in the drawing area.
    QPoint OnLine(int line, int x) const { return {x, screen->Lines()[line].HitRect.top() + 5}; }

    ProgramFolder folder;
    ModalWindows modal;
    NotingMedia media;
    int contentsShown = 0;
    QPointer<TfrmDialogi_Prez> screen;
};

TEST_F(DialoguePresentation, OpensWithItsRowsAndTheMissingFileMessage)
{
    EXPECT_EQ(TfrmDialogi_Prez::Open(App().DanePath(QStringLiteral("none.xml")), 11), nullptr);
    EXPECT_EQ(modal.Messages.value(0), QStringLiteral("Brak pliku ćwiczenia! (3)"));

    ASSERT_NE(Open(4), nullptr);
    EXPECT_EQ(screen->Polecenie()->Caption(), QStringLiteral("Posłuchaj dialogu."));
    EXPECT_EQ(screen->Obszar()->geometry(), QRect(35, 182, 630, 523));
    ASSERT_EQ(screen->Lines().size(), 4u);
    EXPECT_GE(screen->Layout().Lines()[1].Rows, 2) << "the long line flows over rows";
    EXPECT_EQ(screen->Lines()[2].HitRect.top(),
              screen->Layout().Lines()[1].Top + 25 * screen->Layout().Lines()[1].Rows + 2);
    EXPECT_EQ(screen->Lines()[1].HitRect.height(), 23 * screen->Layout().Lines()[1].Rows);
    EXPECT_FALSE(screen->ScrollBar()->isVisible());
    EXPECT_TRUE(screen->btnMedia()->isVisible());
    EXPECT_EQ(screen->LineAt(QPoint(300, 700)), -1);
}

TEST_F(DialoguePresentation, PlaysALineASpeakerAndTheWholeDialogue)
{
    ASSERT_NE(Open(4), nullptr);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(2, 300));
    EXPECT_EQ(media.Played, QStringList{QStringLiteral("d2.wav")});
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, OnLine(2, 300));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Kwestia 2")) << "a right click shows the translation";
    EXPECT_EQ(media.Played.size(), 1);

    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, OnLine(1, 62));
    ASSERT_EQ(media.Lists.size(), 1);
    EXPECT_EQ(media.Lists[0], (QStringList{"d1.wav", "d3.wav"})) << "speaker 2's lines in order";
    EXPECT_EQ(media.Pauses[0], (QStringList{"583", "1"})) << "7 characters of \"Line 2.\", then the end";
    EXPECT_EQ(screen->btnMedia()->Tag(), 1);
    media.Finish();
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);

    QTest::mouseClick(screen->btnMedia(), Qt::LeftButton, {}, screen->btnMedia()->rect().center());
    ASSERT_EQ(media.Lists.size(), 2);
    EXPECT_EQ(media.Lists[1], (QStringList{"d0.wav", "d1.wav", "d2.wav", "d3.wav"}));
    EXPECT_EQ(screen->HighlightedLine(), 0);
    EXPECT_EQ(screen->btnMedia()->Tag(), 1);
    media.Finish();
    EXPECT_EQ(screen->HighlightedLine(), -1);
    EXPECT_EQ(screen->btnMedia()->Tag(), 0);
}

TEST_F(DialoguePresentation, ALongDialogueScrollsByRows)
{
    ASSERT_NE(Open(30), nullptr);
    ASSERT_TRUE(screen->ScrollBar()->isVisible());
    const int total = screen->Layout().TotalHeight();
    EXPECT_EQ(screen->ScrollBar()->Max(), (total - 523) / 25);
    const int before = screen->Lines()[5].HitRect.top();
    screen->ScrollBar()->setPosition(2);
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
    const int heard = game->Lines()[hidden[0]].Sound == game->Game().CurrentSound() ? hidden[0] : hidden[1];
    const int other = heard == hidden[0] ? hidden[1] : hidden[0];
    press(other);
    EXPECT_EQ(game->Game().Wrong(), 1);
    EXPECT_TRUE(game->PanelWynik()->isVisible());
    EXPECT_EQ(game->PanelWynik()->Wynik(), 0);
    press(heard);
    EXPECT_TRUE(game->Lines()[heard].Shown);
    EXPECT_EQ(media.Played.last(), game->Lines()[other].Sound) << "the next sound plays";
    press(other);
    EXPECT_TRUE(game->Game().Finished());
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
    drag(4, 3);
    QTest::mouseClick(arrangement->btnSpr(), Qt::LeftButton, {}, arrangement->btnSpr()->rect().center());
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

} // namespace
