/*
 * Checks the pair-text parser, the matching board's connection and scoring rules, and the geometry
 * of the board layout, all without opening a screen. Parsed pairs feed the board. The board keeps
 * at most one pending line from a left card and one line per right knob. After a check it refuses
 * new lines and can name a correcting right card for each left card that is not right.
 */
#include "exercises/screens/pary/MatchingBoard.h"
#include "exercises/screens/pary/MatchingLayout.h"
#include "exercises/screens/pary/PairsDocument.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

// One parse case: the raw text, the expected left and right cards, the left sides the right card
// accepts, and whether an equals sign appeared.
struct PairCase {
    const char* Name;
    const char* Text;
    const char* Left;
    const char* Right;
    QStringList Accepts;
    bool HasSeparator;
};

class PairTexts : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairTexts, FieldsGiveTheCardsAndTheLeftSidesARightCardTakes)
{
    const PairCase& c = GetParam();
    const TPara pair = TPara::Parse(QString::fromUtf8(c.Text));
    EXPECT_EQ(pair.Left, QString::fromUtf8(c.Left));
    EXPECT_EQ(pair.Right, QString::fromUtf8(c.Right));
    EXPECT_EQ(pair.Accepts, c.Accepts);
    EXPECT_EQ(pair.HasSeparator, c.HasSeparator);
}

// The first field is the left card and the second is the right card. Any later fields are further
// left sides the right card also takes. An empty trailing field adds nothing, and text without a
// separator gives an empty right card.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairTexts,
    ::testing::Values(PairCase{"plain", "house=dom", "house", "dom", {"house"}, true},
                      PairCase{"further_left_sides", "house=Haus=home", "house", "Haus", {"house", "home"}, true},
                      PairCase{"two_further", "a glass of=water=a bottle of=a cup of", "a glass of", "water",
                               {"a glass of", "a bottle of", "a cup of"}, true},
                      PairCase{"trailing_separator", "near=far from=", "near", "far from", {"near"}, true},
                      PairCase{"no_separator", "lonely", "lonely", "", {"lonely"}, false},
                      PairCase{"empty_right", "word=", "word", "", {"word"}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

std::vector<TPara> Pairs(std::initializer_list<const char*> texts)
{
    // Parses each text in order, so board indices follow the list.
    std::vector<TPara> pairs;
    for (const char* text : texts)
        pairs.push_back(TPara::Parse(QString::fromUtf8(text)));
    return pairs;
}

TEST(MatchingBoard, ARightCardWithFurtherLeftSidesAlsoTakesALeftCardOfAnotherPair)
{
    // The right card Haus accepts house and home, so the left card home joined to it counts as
    // right. Heim accepts only home, so house joined to it is wrong even though the connection is
    // made.
    MatchingBoard board(Pairs({"house=Haus=home", "home=Heim"}));
    board.PressLeft(1); // "home"
    ASSERT_TRUE(board.PressRight(0)); // "Haus"
    EXPECT_TRUE(board.IsRight(1));
    board.PressLeft(0); // "house"
    ASSERT_TRUE(board.PressRight(1)); // "Heim" does not take "house"
    EXPECT_FALSE(board.IsRight(0));
}

TEST(MatchingBoard, ConnectingALeftCardAgainRemovesItsFirstLineAndFreesThatRightKnob)
{
    MatchingBoard board(Pairs({"a=1", "b=2", "c=3"}));
    board.PressLeft(0);
    ASSERT_TRUE(board.PressRight(2));
    EXPECT_EQ(board.LeftOf(2), 0);
    board.PressLeft(1);
    // Right knob 2 already holds the line from a, so the press fails and b's line stays pending.
    EXPECT_FALSE(board.PressRight(2)) << "a right knob takes one line";
    EXPECT_EQ(board.Current(), 1);
    // Pressing an already connected left card removes its line, which frees right knob 2, and
    // starts a new pending line from that card.
    board.PressLeft(0);
    EXPECT_EQ(board.ConnectionOf(0), -1);
    EXPECT_EQ(board.LeftOf(2), -1) << "the first line is gone and its right knob free";
    EXPECT_EQ(board.Current(), 0) << "the line now starts from the pressed knob";
    board.PressLeft(0);
    EXPECT_EQ(board.Current(), -1) << "a second press drops the pending line";
    board.PressLeft(1);
    board.DropPending();
    EXPECT_FALSE(board.PressRight(0)) << "without a pending line a right knob does nothing";
}

TEST(MatchingBoard, LooseAndWrongLeftCardsCountWrongAndTheCorrectionNamesTheFirstTakingCard)
{
    // The fourth right card also takes a, so a has two taking cards. Its correction below is still
    // -1 because its line to the first one is right.
    MatchingBoard board(Pairs({"a=1", "b=2", "c=3", "d=4=a"}));
    board.PressLeft(0);
    board.PressRight(0);
    board.PressLeft(1);
    board.PressRight(2); // wrong
    int right = 0, wrong = 0;
    // a to 1 is right, b to 3 is wrong, and c and d are loose, which gives 1 right and 3 wrong.
    board.Check(right, wrong);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(wrong, 3) << "one wrong and two loose";
    board.PressLeft(2);
    EXPECT_EQ(board.Current(), -1) << "nothing connects after the check";
    // CorrectionOf gives, for each left card that is not right, the index of the first right card
    // that takes it. For b, c and d that is their own pair's card.
    board.Correct();
    EXPECT_EQ(board.CorrectionOf(0), -1) << "a right line needs no correction";
    EXPECT_EQ(board.CorrectionOf(1), 1);
    EXPECT_EQ(board.CorrectionOf(2), 2);
    EXPECT_EQ(board.CorrectionOf(3), 3);
}

TEST(MatchingLayout, CardsAndTheLineAreaFollowTheBoardFormula)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    // A 1024 by 768 screen, a 19-pixel font and 22 by 22 knobs.
    const MatchingLayout layout =
        MatchingLayout::Make(QSize(1024, 768), font, {"a", "b", "c", "d"}, {1, 0}, {0, 1}, QSize(22, 22));
    EXPECT_EQ(layout.CardWidth, 155) << "short texts make cards 100 + 55 wide";
    // Board width is two cards plus two knobs plus 254: 310 + 44 + 254 = 608. Height is two rows
    // of 52 plus 16 = 120.
    const int w = 2 * 155 + 2 * 22 + 254;
    const int h = 2 * 52 + 16;
    // The board is centred, then moved 110 left and 35 down: x = 512 - 304 - 110 = 98 and y = 384
    // - 60 + 35 = 359.
    EXPECT_EQ(layout.Board, QRect(512 - w / 2 - 110, 384 - h / 2 + 35, w, h));
    // The line area starts after a margin of 12, a card and 50 more, at x 315 and y 371. It is two
    // knobs plus 130 wide and 96 high.
    EXPECT_EQ(layout.LineArea, QRect(layout.Board.left() + 12 + 155 + 50, layout.Board.top() + 12, 2 * 22 + 130, h - 24));
    EXPECT_EQ(layout.LeftCards[0].right() + 1, layout.LineArea.left()) << "left cards end at the line area";
    EXPECT_EQ(layout.LeftCards[0].top(), layout.LineArea.top() + 52) << "left card 0 in row 1";
    EXPECT_EQ(layout.RightCards[0].left(), layout.LineArea.right() + 1);
    EXPECT_EQ(layout.RightKnobs[1].right(), layout.LineArea.right()) << "right knobs just left of their cards";
    EXPECT_EQ(layout.LeftCardAt(layout.LeftKnobs[1].center()), 1);
}

} // namespace
