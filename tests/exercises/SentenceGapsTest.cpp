/*
 * Tests the drag-and-drop sentence gap screen (type 5). It first checks where a punctuation mark
 * lands after a gap under each course language, using SentenceLayout alone. It then opens screens
 * on documents written into a fresh program folder, drags tiles into gaps with synthetic mouse
 * events, checks with btnSpr and corrects with btnPopraw. Each sentence marks the word of its gap
 * in angle brackets, and tile n carries the word of sentence n, as the comments on the drags rely
 * on. Documents the screen refuses must give exactly one load message.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/screens/zdania/TfrmZdaniaDD.h"

#include "course/AppState.h"

#include "controls/SkinFonts.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QPointer>
#include <QTest>

namespace {

// Each sentence goes into CDATA so its angle-bracketed gap word is kept as text. Ids count from 1.
QByteArray SentenceDocument(const QStringList& sentences)
{
    Doc doc;
    doc.Typ = 5;
    doc.Body = QStringLiteral("<polecenie id=\"0\">Przeciągnij wyrazy do zdań.</polecenie><zdania>");
    for (int i = 0; i < sentences.size(); ++i)
        doc.Body += QStringLiteral("<zdanie id=\"%1\"><![CDATA[%2]]></zdanie>").arg(i + 1).arg(sentences[i]);
    doc.Body += QStringLiteral("</zdania>");
    return doc.Xml();
}

// The layout of one sentence: where the gap and a mark after it lie.
struct PunctuationCase {
    const char* Name;
    int CourseLanguage;
    const char* Sentence;
    // True when the mark's x equals the first pixel after the gap.
    bool MarkTouchesGap;
};

class SentencePunctuation : public ::testing::TestWithParam<PunctuationCase> {};

TEST_P(SentencePunctuation, AMarkAfterAGapAttachesByTheCourseLanguage)
{
    const PunctuationCase& c = GetParam();
    SentenceLayout::Params params;
    params.Font = QFont(QStringLiteral("DejaVu Sans"));
    params.Font.setPixelSize(12);
    params.TileWidth = 80;
    params.BulletWidth = 10;
    params.CourseLanguage = c.CourseLanguage;
    const SentenceLayout layout = SentenceLayout::Make({QString::fromUtf8(c.Sentence)}, params);
    ASSERT_EQ(layout.Gaps.size(), 1u);
    ASSERT_FALSE(layout.Words.empty());
    const SentenceLayout::Word& mark = layout.Words.back();
    // QRect::right() is inclusive: a gap at x 100 that is 80 wide has right() 179 and ends at 180.
    const int gapEnd = layout.Gaps[0].right() + 1;
    EXPECT_EQ(mark.At.x() == gapEnd, c.MarkTouchesGap) << "mark at " << mark.At.x() << ", gap ends at " << gapEnd;
}

// Under course languages 1, 2 and 5, the comma, the question mark and the full stop respectively
// attach to the gap. The English full stop and the French question mark keep a space.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentencePunctuation,
    ::testing::Values(PunctuationCase{"comma_english", 1, "I like <tea> ,", true},
                      PunctuationCase{"full_stop_english", 1, "I like <tea> .", false},
                      PunctuationCase{"question_german", 2, "Wie <heißt> ?", true},
                      PunctuationCase{"full_stop_french", 5, "J'aime le <thé> .", true},
                      PunctuationCase{"question_french", 5, "Tu aimes le <thé> ?", false}),
    [](const auto& info) { return std::string(info.param.Name); });

class SentenceScreen : public ::testing::Test {
protected:
    void SetUp() override { folder.MakeCurrent(); }
    void TearDown() override
    {
        if (screen)
            screen->close();
    }
    // Always writes and opens l01_gram_zdania.xml with type 5, the name the refusal message
    // quotes.
    TfrmZdaniaDD* Open(const QStringList& sentences)
    {
        folder.Write(QStringLiteral("Dane1/l01_gram_zdania.xml"), SentenceDocument(sentences));
        screen = TfrmZdaniaDD::Open(App().DanePath(QStringLiteral("l01_gram_zdania.xml")), 5);
        return screen;
    }
    // Drags tile n with the mouse: press, moves in steps, release at a window point.
    void Drag(int n, const QPoint& to)
    {
        QWidget* tile = screen->TileWidget(n);
        const QPoint grab(5, 5);
        QTest::mousePress(tile, Qt::LeftButton, {}, grab);
        const QPoint from = tile->mapToParent(grab);
        for (int step = 1; step <= 5; ++step) {
            // Multiplying before dividing keeps the last step exactly on target. From (10,10) to
            // (110,60), step 1 is (30,20) and step 5 is (110,60).
            const QPoint at = from + (to - from) * step / 5;
            QMouseEvent move(QEvent::MouseMove, QPointF(tile->mapFromParent(at)), QPointF(screen->mapToGlobal(at)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(tile, &move);
        }
        QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFromParent(to));
    }
    // Aims 6 pixels inside the gap's top-left corner so the drop lands within it.
    QPoint Gap(int s) const { return screen->GapInWindow(s).topLeft() + QPoint(6, 6); }
    // A tile's home rectangle is its Home point with its current size.
    QRect Home(int n) const
    {
        const TileBoard::Tile& tile = screen->Board().Tiles()[n];
        return QRect(tile.Home, tile.Rect.size());
    }
    void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    ProgramFolder folder;
    ModalWindows modal;
    QPointer<TfrmZdaniaDD> screen;
};

TEST_F(SentenceScreen, TilesDroppedIntoGapsAreScoredAndTheCorrectionFlagsGapsThatHeldAnotherWord)
{
    ASSERT_NE(Open({"I <am> a student .", "My brother <is> ten .", "We <are> friends .", "It <was> cold .",
                    "They <were> here .", "You <have> a cat ."}),
              nullptr);
    ASSERT_EQ(screen->Gaps().Count(), 6);
    EXPECT_EQ(screen->TileWidget(0)->objectName(), QStringLiteral("AF0"));

    Drag(0, Gap(0));                    // right
    Drag(1, Gap(1));                    // right
    // Tile 3 ("was") goes into gap 2, whose answer is "are".
    Drag(3, Gap(2));                    // "was" into the gap of "are": wrong
    EXPECT_EQ(screen->TileWidget(0)->pos(), screen->GapInWindow(0).topLeft());
    // Gap 2 is already taken, so tile 2 goes back home.
    Drag(2, Gap(2));                    // onto a filled gap: home
    EXPECT_EQ(screen->TileWidget(2)->geometry(), Home(2));
    // 30 pixels above the sentence area, outside every gap.
    Drag(4, screen->Obszar()->geometry().topLeft() - QPoint(0, 30)); // outside every gap: home
    EXPECT_EQ(screen->TileWidget(4)->geometry(), Home(4));
    Drag(4, Gap(3));
    Drag(4, Gap(4));                    // moved on: gap 3 is empty again
    EXPECT_TRUE(screen->Gaps().Sentence(3).Placed.isEmpty());
    EXPECT_EQ(screen->Gaps().Sentence(4).Placed, QStringLiteral("were"));

    Press(screen->btnSpr());
    // Right: tiles 0, 1 and 4 ("were" in gap 4). Wrong: tile 3. Never placed: tiles 2 and 5. That
    // makes 3 of 6, which is 50.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 50) << "three right; one wrong and two never placed";
    EXPECT_TRUE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(screen->Gaps().MarkOf(3), SentenceGaps::Mark::Wrong);
    EXPECT_EQ(screen->Gaps().MarkOf(2), SentenceGaps::Mark::None) << "a tile left outside shows no mark";
    const QPoint before = screen->TileWidget(2)->pos();
    Drag(2, Gap(3));
    EXPECT_EQ(screen->TileWidget(2)->pos(), before) << "scored tiles do not move";

    Press(screen->btnPopraw());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    // The correction puts every tile n into gap n.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(screen->TileWidget(n)->pos(), screen->GapInWindow(n).topLeft()) << "tile " << n;
    EXPECT_EQ(screen->Gaps().MarkOf(2), SentenceGaps::Mark::Info) << "the gap of \"are\" had held \"was\"";
    EXPECT_EQ(screen->Gaps().InfoHover(2, QStringLiteral("Było:")), QStringLiteral("Było: <B>was</B>"));
    EXPECT_EQ(screen->Gaps().InfoHover(3, QStringLiteral("Było:")), QStringLiteral("Było: <B>were</B>"))
        << "the gap had held \"were\" before the learner moved it on";
    EXPECT_EQ(screen->Gaps().MarkOf(5), SentenceGaps::Mark::None) << "a gap the learner never filled shows none";
    EXPECT_EQ(screen->Gaps().MarkOf(0), SentenceGaps::Mark::None);
}

// Both answers are "is", so swapping the tiles still scores 100 and leaves no correction to show.
TEST_F(SentenceScreen, TwoSentencesWithTheSameAnswerTakeThatTileInEitherGap)
{
    ASSERT_NE(Open({"She <is> here .", "He <is> there ."}), nullptr);
    Drag(0, Gap(1));
    Drag(1, Gap(0));
    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 100);
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
}

TEST_F(SentenceScreen, ALongListScrollsAndPlacedTilesFollowTheirGaps)
{
    QStringList sentences;
    // 24 sentences are more than the area shows, so the scroll bar appears.
    for (int i = 0; i < 24; ++i)
        sentences << QStringLiteral("Sentence number %1 has <word%1> in it .").arg(i);
    ASSERT_NE(Open(sentences), nullptr);
    ASSERT_TRUE(screen->ScrollBar()->isVisible());
    Drag(0, Gap(0));
    // A wheel delta of -120 is one notch down, and the screen's offset becomes 26.
    QWheelEvent wheel(QPointF(400, 400), screen->mapToGlobal(QPointF(400, 400)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen, &wheel);
    EXPECT_EQ(screen->ScrollOffset(), 26);
    EXPECT_EQ(screen->TileWidget(0)->pos(), screen->GapInWindow(0).topLeft());
    EXPECT_FALSE(screen->TileWidget(0)->isVisible()) << "a tile scrolled out of the area is hidden";
}

struct Refusal {
    const char* Name;
    QStringList Sentences;
};

// Reuses the screen fixture with a parameter, so each refused document gets a fresh folder and
// ModalWindows.
class SentenceRefusals : public SentenceScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SentenceRefusals, GiveTheLoadMessage)
{
    // The return value is ignored: only the single message that ModalWindows recorded is checked.
    Open(GetParam().Sentences);
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (l01_gram_zdania.xml)"));
}

// One sentence without a gap, or no sentences at all, makes the whole document fail to load.
INSTANTIATE_TEST_SUITE_P(Documents, SentenceRefusals,
                         ::testing::Values(Refusal{"sentence_without_gap", {"I <am> here .", "No gap here ."}},
                                           Refusal{"no_sentences", {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
