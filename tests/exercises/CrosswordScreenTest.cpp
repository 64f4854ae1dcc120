/*
 * Drives the type-53 crossword screen TfrmLiterki through a document written for each test. Words
 * are found by clicking pairs of tiles; the check button reveals the board, and a second press
 * starts a new one. The Crossword fixture writes the document into the program folder, opens the
 * screen and keeps it in a QPointer, so TearDown closes it only while it still exists.
 * ModalWindows records the messages the screen shows.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/screens/literki/TfrmLiterki.h"

#include "course/AppState.h"

#include "controls/TAALabel.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QPointer>
#include <QTest>

namespace {

// Each word gets the sample <word>.wav and the translation pl-<word>, which the tests read back
// from captions and from the hint window.
QByteArray CrosswordDocument(const QStringList& words)
{
    QString body;
    for (const QString& word : words)
        body += QStringLiteral("<slowko id=\"1\" sampel=\"%1.wav\"><tresc>%1</tresc>"
                               "<tlumaczenie id=\"0\">pl-%1</tlumaczenie></slowko>")
                    .arg(word);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>5000</id><multimedia/>"
                          "<nazwa id=\"0\">Literki</nazwa><grupa>5000</grupa><poziom>1</poziom><typ_cw>53</typ_cw>"
                          "<param1>0</param1><param2>0</param2></config><body>%1</body></cwiczenie>")
        .arg(body)
        .toUtf8();
}

class Crossword : public ::testing::Test {
protected:
    void SetUp() override { folder.MakeCurrent(); }
    void TearDown() override
    {
        if (screen)
            screen->close();
    }
    TfrmLiterki* Open(const QStringList& words)
    {
        folder.Write(QStringLiteral("Dane1/test53.xml"), CrosswordDocument(words));
        screen = TfrmLiterki::Open(App().DanePath(QStringLiteral("test53.xml")));
        return screen;
    }
    void ClickPair(QWidget* first, QWidget* second)
    {
        // Clicks land at (15, 15), the middle of a 30 by 30 tile.
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::qWait(150); // the pair is judged 100 ms after its second click
    }
    // Chosen holds its words in capitals, so callers look up HOUSE for the document's house; the
    // result is -1 when the word was not chosen.
    int IndexOf(const QString& word) const
    {
        for (int n = 0; n < static_cast<int>(screen->Chosen().size()); ++n)
            if (screen->Chosen()[n].Word == word)
                return n;
        return -1;
    }

    ProgramFolder folder;
    ModalWindows modal;
    QPointer<TfrmLiterki> screen;
};

// Only house, garden and window are eligible: good morning is two words and dog has three letters.
const QStringList kWords = {QStringLiteral("house"), QStringLiteral("garden"), QStringLiteral("good morning"),
                            QStringLiteral("dog"), QStringLiteral("window")};

TEST_F(Crossword, TheBoardHoldsTheEligibleWordsAsNamedTiles)
{
    ASSERT_NE(Open(kWords), nullptr);
    EXPECT_EQ(screen->Chosen().size(), 3u) << "house, garden, window: the others are not single words of 4 to 14";
    EXPECT_EQ(screen->WordsToFind(), 3);
    EXPECT_EQ(screen->lbl_znaleziono()->Caption(), QStringLiteral("3"));
    EXPECT_EQ(screen->lbl_proby()->Caption(), QStringLiteral("0"));
    for (int word = 0; word < 3; ++word) {
        const QString text = screen->Chosen()[word].Word;
        for (int letter = 1; letter <= text.size(); ++letter) {
            auto* tile = screen->findChild<TKostka*>(QStringLiteral("kostka_%1_%2").arg(word).arg(letter));
            ASSERT_NE(tile, nullptr) << text.toStdString() << " " << letter;
            EXPECT_EQ(tile->State.Letter, text[letter - 1]);
            EXPECT_EQ(tile->size(), QSize(30, 30));
            // Tiles sit on a 30-pixel grid whose lines start at x 166 and y 216.
            EXPECT_EQ((tile->x() - 166) % 30, 0);
            EXPECT_EQ((tile->y() - 216) % 30, 0);
        }
    }
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
}

TEST_F(Crossword, AFoundWordAMissAndTheCheck)
{
    ASSERT_NE(Open(kWords), nullptr);
    const int house = IndexOf(QStringLiteral("HOUSE"));
    const int garden = IndexOf(QStringLiteral("GARDEN"));
    ASSERT_GE(house, 0);
    ASSERT_GE(garden, 0);

    // HOUSE is clicked from its last letter to its first. The find disables its five tiles, counts
    // one try and lowers the number of words left to find to two.
    ClickPair(screen->WordTile(house, 5), screen->WordTile(house, 1));
    EXPECT_EQ(screen->Tries(), 1);
    EXPECT_EQ(screen->WordsToFind(), 2);
    EXPECT_TRUE(screen->Chosen()[house].Found) << "the last letter first also finds the word";
    for (int letter = 1; letter <= 5; ++letter) {
        EXPECT_FALSE(screen->WordTile(house, letter)->isEnabled());
        EXPECT_EQ(screen->WordTile(house, letter)->State.Picture, TilePicture::Selected);
    }
    EXPECT_EQ(screen->lbl_Znalezione()->Caption(), QStringLiteral("pl-house"));
    EXPECT_EQ(screen->lbl_znaleziono()->Caption(), QStringLiteral("2"));

    // The first and fourth letters of GARDEN find nothing, yet they count as the second try, and
    // the tiles go back to unselected.
    ClickPair(screen->WordTile(garden, 1), screen->WordTile(garden, 4));
    EXPECT_EQ(screen->Tries(), 2);
    EXPECT_EQ(screen->WordsToFind(), 2) << "a first and a middle letter find nothing";
    EXPECT_FALSE(screen->WordTile(garden, 1)->State.Selected);
    EXPECT_EQ(screen->WordTile(garden, 4)->State.Picture, TilePicture::Normal);
    EXPECT_EQ(screen->lbl_proby()->Caption(), QStringLiteral("2"));

    // The check reveals the two unfound words, one line each below the found translations, and
    // gives the verdict without a score; Tag 1 marks the board as revealed.
    QTest::mouseClick(screen->btnSpr(), Qt::LeftButton, {}, screen->btnSpr()->rect().center());
    EXPECT_TRUE(screen->Revealed());
    EXPECT_EQ(screen->WordTile(garden, 2)->State.Picture, TilePicture::RevealedWord);
    EXPECT_EQ(screen->WordTile(house, 2)->State.Picture, TilePicture::Selected) << "a found word stays as found";
    EXPECT_TRUE(screen->lbl_Nieznaleziono()->isVisible());
    EXPECT_EQ(screen->lbl_Nieznaleziono()->Caption().split(u'\n').size(), 2);
    EXPECT_GT(screen->lbl_Nieznaleziono()->y(), screen->lbl_Znalezione()->geometry().bottom());
    EXPECT_TRUE(screen->lblKomunikat()->isVisible());
    EXPECT_EQ(screen->lblKomunikat()->Caption(), QStringLiteral("Doskonale Ci poszło!")) << "two unfound, two tries";
    EXPECT_EQ(screen->btnSpr()->Tag(), 1);
    EXPECT_FALSE(screen->PanelWynik()->isVisible()) << "nothing is scored";

    ClickPair(screen->WordTile(garden, 1), screen->WordTile(garden, 6));
    EXPECT_EQ(screen->Tries(), 2) << "a revealed board takes no clicks";

    // Waiting past the double-click interval keeps the second press on the button from joining the
    // first as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(screen->btnSpr(), Qt::LeftButton, {}, screen->btnSpr()->rect().center());
    EXPECT_FALSE(screen->Revealed()) << "again: a new board";
    EXPECT_EQ(screen->Tries(), 0);
    EXPECT_EQ(screen->WordsToFind(), 3);
    EXPECT_FALSE(screen->lblKomunikat()->isVisible());
    EXPECT_EQ(screen->btnSpr()->Tag(), 0);
}

TEST_F(Crossword, FindingTheLastWordRevealsWithAPerfectVerdict)
{
    ASSERT_NE(Open({QStringLiteral("house"), QStringLiteral("garden")}), nullptr);
    for (int word = 0; word < 2; ++word)
        ClickPair(screen->WordTile(word, 1), screen->WordTile(word, screen->Chosen()[word].Word.size()));
    EXPECT_TRUE(screen->Revealed());
    EXPECT_FALSE(screen->lbl_Nieznaleziono()->isVisible());
    EXPECT_EQ(screen->lblKomunikat()->Caption(), QStringLiteral("Perfekcyjnie! Gratuluję wiedzy i spostrzegawczości."));
}

TEST_F(Crossword, AfterTheRevealHoveringAWordFramesItAndShowsItsTranslation)
{
    ASSERT_NE(Open({QStringLiteral("house"), QStringLiteral("garden")}), nullptr);
    // btnSprClick reveals the board directly; once the board is revealed, hovering any tile frames
    // its whole word.
    screen->btnSprClick();
    TKostka* last = screen->WordTile(1, static_cast<int>(screen->Chosen()[1].Word.size()));
    TKostka* first = screen->WordTile(1, 1);
    screen->TileEntered(screen->WordTile(1, 3));
    ASSERT_TRUE(screen->pb()->isVisible());
    // The frame runs from the word's first tile to its last, three pixels wider on every side.
    EXPECT_EQ(screen->pb()->geometry(), QRect(first->geometry().topLeft() - QPoint(3, 3),
                                              last->geometry().bottomRight() + QPoint(3, 3)));
    EXPECT_EQ(App().HintWindowText, screen->Chosen()[1].Translation);
    screen->TileLeft(screen->WordTile(1, 3));
    EXPECT_FALSE(screen->pb()->isVisible());
}

TEST_F(Crossword, AMissingFileIsToldWithTheCrosswordsCode)
{
    // A missing document opens no screen and gives one message that ends with the crossword's
    // type, 53.
    EXPECT_EQ(TfrmLiterki::Open(App().DanePath(QStringLiteral("nie_ma.xml"))), nullptr);
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Brak pliku ćwiczenia! (53)")});
}

} // namespace
