/*
 * Checks the rules of PresentationExercise with no screen: which word lies under a point, how
 * clicks (mode 2), drops (mode 4) and typed answers (mode 8) are judged and counted, and how the
 * score rounds. Each test builds its words with Word and passes them, with a mode and a hot-area
 * switch, straight to the exercise. Further tests cover the free layout helpers, word areas,
 * hot-rect parsing, and reading a presentation document whose second word is broken.
 */
#include "exercises/ExerciseDocument.h"
#include "exercises/screens/prezentacja/PresentationExercise.h"
#include "exercises/screens/prezentacja/PresentationPainter.h"

#include "course/XmlReading.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TSlowko Word(const QString& text, const QRect& area, const QRect& hot = {})
{
    TSlowko word;
    word.word = text;
    word.area = area;
    word.hotArea = hot;
    return word;
}

// Two words whose areas overlap, each with a hot area elsewhere.
std::vector<TSlowko> Overlapping()
{
    // The areas share x 50 to 114, since QRect(0, 0, 115, 25) ends at x 114; the hot areas at
    // (300, 300) and (400, 300) touch neither area.
    return {Word(QStringLiteral("man"), QRect(0, 0, 115, 25), QRect(300, 300, 50, 50)),
            Word(QStringLiteral("woman"), QRect(50, 0, 115, 25), QRect(400, 300, 50, 50))};
}

TEST(PresentationExercise, TheWordUnderThePointer)
{
    PresentationExercise exercise(2, true, Overlapping());
    EXPECT_EQ(exercise.WordAt(QPoint(60, 10)), 0) << "overlapping areas: the earlier word decides";
    // (120, 10) lies past word 0's right edge at 114, so only word 1 is hit.
    EXPECT_EQ(exercise.WordAt(QPoint(120, 10)), 1);
    EXPECT_EQ(exercise.WordAt(QPoint(200, 200)), -1);
    exercise.Words()[0].done = true;
    EXPECT_EQ(exercise.WordAt(QPoint(60, 10)), 1) << "a done word's own area is no longer a hit";
    EXPECT_EQ(exercise.WordAt(QPoint(310, 310)), 0) << "its hot area still is";
    PresentationExercise without(2, false, Overlapping());
    EXPECT_EQ(without.WordAt(QPoint(310, 310)), -1) << "hot areas off";
}

TEST(PresentationExercise, ModeTwoFindsTheTargetAndCountsOtherClicksWrong)
{
    PresentationExercise exercise(2, true, Overlapping());
    // A fixed seed keeps the run repeatable; the checks use only first and 1 - first, so they hold
    // whichever word is picked.
    QRandomGenerator random(5);
    const int first = exercise.PickTarget(random);
    ASSERT_GE(first, 0);
    EXPECT_EQ(exercise.Click(1 - first), PresentationExercise::Outcome::Wrong);
    EXPECT_EQ(exercise.Click(first), PresentationExercise::Outcome::Right);
    EXPECT_TRUE(exercise.Words()[first].done);
    EXPECT_EQ(exercise.PickTarget(random), 1 - first) << "only a word not done is asked";
    // A click inside the hot area of the word already found.
    const QPoint hotOfFound = first == 0 ? QPoint(310, 310) : QPoint(410, 310);
    // WordAt still maps the found word's hot area to that word, and clicking it, now not the
    // target, is Wrong rather than Nothing.
    EXPECT_EQ(exercise.Click(exercise.WordAt(hotOfFound)), PresentationExercise::Outcome::Wrong);
    EXPECT_EQ(exercise.Click(1 - first), PresentationExercise::Outcome::Right);
    EXPECT_TRUE(exercise.Finished());
    EXPECT_EQ(exercise.CorrectCount(), 2);
    EXPECT_EQ(exercise.WrongCount(), 2);
    // Two right and two wrong clicks: 100 × 2 / 4 = 50.
    EXPECT_EQ(exercise.Score(), 50);
    EXPECT_EQ(exercise.Click(0), PresentationExercise::Outcome::Nothing) << "a finished exercise takes no clicks";
}

TEST(PresentationExercise, ModeFourDrops)
{
    // Each row runs on a fresh mode-4 exercise over Overlapping(). Word 1's area starts at x 50,
    // so (10, 10) hits only word 0 and (60, 10) hits both, where word 0 wins. With word 0 done,
    // (10, 10) hits nothing, yet its hot area at (310, 310) still counts as word 0.
    struct Case {
        const char* name;
        bool hotAreasOn;
        bool firstDone;
        int label;
        QPoint at;
        PresentationExercise::Outcome outcome;
    } cases[] = {
        {"on its own area", false, false, 1, QPoint(150, 10), PresentationExercise::Outcome::Right},
        {"on another word's area", false, false, 1, QPoint(10, 10), PresentationExercise::Outcome::Wrong},
        {"where areas overlap, the earlier word decides", false, false, 1, QPoint(60, 10),
         PresentationExercise::Outcome::Wrong},
        {"on nothing", true, false, 0, QPoint(200, 200), PresentationExercise::Outcome::Nothing},
        {"on a done word's area", false, true, 1, QPoint(10, 10), PresentationExercise::Outcome::Nothing},
        {"on a done word's hot area", true, true, 1, QPoint(310, 310), PresentationExercise::Outcome::Wrong},
        {"on its own hot area", true, false, 1, QPoint(410, 310), PresentationExercise::Outcome::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PresentationExercise exercise(4, c.hotAreasOn, Overlapping());
        exercise.Words()[0].done = c.firstDone;
        EXPECT_EQ(exercise.Drop(c.label, c.at), c.outcome);
        // Only a Wrong drop adds to the wrong count; Nothing leaves it at zero.
        EXPECT_EQ(exercise.WrongCount(), c.outcome == PresentationExercise::Outcome::Wrong ? 1 : 0);
    }
}

// The first word is capitalised, so an answer can differ from it by case alone; the empty areas
// keep hit testing out of these tests.
std::vector<TSlowko> FiveWords()
{
    std::vector<TSlowko> words;
    for (const char* text : {"Bed", "desk", "chair", "lamp", "door"})
        words.push_back(Word(QString::fromLatin1(text), QRect()));
    return words;
}

TEST(PresentationExercise, ModeEightTypingThenTheCheckRecountsExactly)
{
    PresentationExercise exercise(8, false, FiveWords());
    // The answer is trimmed first, so spaces alone are an empty answer and word 0 stays open.
    EXPECT_EQ(exercise.Confirm(0, QStringLiteral("  "), false), PresentationExercise::Outcome::Nothing)
        << "an empty answer counts nothing";
    EXPECT_EQ(exercise.NextOpen(0), 1);
    EXPECT_EQ(exercise.Confirm(0, QStringLiteral("bad"), false), PresentationExercise::Outcome::Wrong);
    EXPECT_EQ(exercise.Confirm(0, QStringLiteral("bet"), false), PresentationExercise::Outcome::Wrong);
    EXPECT_EQ(exercise.Confirm(0, QStringLiteral(" bed "), false), PresentationExercise::Outcome::Right)
        << "with the case setting off small letters are accepted";
    EXPECT_EQ(exercise.Words()[0].learnerAnswer, QStringLiteral("bed"));
    // Wrong so far: "bad", "bet" and "Desk"; right: " bed " and words 1 to 4 below, hence 5 right
    // and 3 wrong at the score.
    EXPECT_EQ(exercise.Confirm(1, QStringLiteral("Desk"), true), PresentationExercise::Outcome::Wrong)
        << "with it on the case counts";
    for (int k = 1; k < 5; ++k)
        EXPECT_EQ(exercise.Confirm(k, exercise.Words()[k].word, true), PresentationExercise::Outcome::Right);
    EXPECT_TRUE(exercise.Finished());
    EXPECT_EQ(exercise.NextOpen(4), -1);
    EXPECT_EQ(exercise.Score(), 62) << "5 right, 3 wrong: 62.5 to the even neighbour";
    // CheckAll recounts from the kept answers alone and compares case exactly. The three wrong
    // attempts drop out and "bed" now fails, leaving 4 right, 1 wrong and 100 × 4 / 5 = 80.
    exercise.CheckAll();
    EXPECT_EQ(exercise.CorrectCount(), 4);
    EXPECT_EQ(exercise.WrongCount(), 1) << "\"bed\" for \"Bed\" counts wrong at the check";
    EXPECT_EQ(exercise.Score(), 80);
}

TEST(PresentationExercise, NextOpenWordWrapsRound)
{
    PresentationExercise exercise(8, false, FiveWords());
    exercise.Words()[3].done = true;
    exercise.Words()[4].done = true;
    // Words 3 and 4 are done, so the search from 2 wraps past the end back to 0.
    EXPECT_EQ(exercise.NextOpen(2), 0);
    EXPECT_EQ(exercise.NextOpen(0), 1);
}

TEST(PresentationExercise, ScoresRoundHalvesToEven)
{
    std::vector<TSlowko> seven;
    for (int k = 0; k < 7; ++k)
        seven.push_back(Word(QString::number(k), QRect(k * 200, 0, 115, 25)));
    PresentationExercise exercise(4, false, seven);
    // Label 0 on word 1's area is the one wrong drop; with seven right ones that is 700 / 8 =
    // 87.5.
    EXPECT_EQ(exercise.Drop(0, QPoint(210, 10)), PresentationExercise::Outcome::Wrong);
    for (int k = 0; k < 7; ++k)
        exercise.Drop(k, QPoint(k * 200 + 10, 10));
    EXPECT_EQ(exercise.Score(), 88) << "87.5";
    // With no words there is nothing to divide by, and the score is 0.
    PresentationExercise empty(4, false, {});
    EXPECT_EQ(empty.Score(), 0);
}

TEST(PresentationLayout, LabelsFillTwoRows)
{
    const QRect tray(0, 718, 1024, 50);
    const std::vector<QPoint> places = LabelPlaces(10, 145, tray);
    ASSERT_EQ(places.size(), 10u);
    // (i + 1) x 164 + 59 < 1024 for i = 0..4.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(places[i], QPoint(59 + i * 164, 702)) << i;
    // For i = 5, 6 × 164 + 59 = 1043 is not below 1024, so the sixth label starts the second row,
    // 35 lower.
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(places[i], QPoint(59 + (i - 5) * 164, 737)) << i;
    // A single width of 100 still gives 145, so the result is not just the widest width.
    EXPECT_EQ(LabelWidth({100, 190, 80}), 200);
    EXPECT_EQ(LabelWidth({100}), 145);
}

TEST(PresentationLayout, CubesByModeAndWidth)
{
    // For modes 1, 4 and 8 the cube goes 139 below the given point, 212 + 139 = 351; mode 2 moves
    // it 15 right and 149 down.
    EXPECT_EQ(CubePlace(1, QPoint(20, 212), 139, 145), QPoint(20, 351));
    EXPECT_EQ(CubePlace(2, QPoint(20, 212), 139, 145), QPoint(35, 361));
    EXPECT_EQ(CubePlace(4, QPoint(20, 212), 139, 145), QPoint(20 + 72 - 19, 351));
    EXPECT_EQ(CubePlace(8, QPoint(20, 212), 139, 145), QPoint(20, 351));
    EXPECT_EQ(CubeWidth(ktSlowko, 100, 1), 155);
    EXPECT_EQ(CubeWidth(ktSlowko, 140, 2), 200) << "w + 35 > 160: w + 60";
    EXPECT_EQ(CubeWidth(ktKostkaMala, 140, 4), 39);
    EXPECT_EQ(CubeSize(ktZnakZapytaniaWpis), QSize(115, 33));
}

TEST(PresentationWords, AreasByModeAndStrictHotRects)
{
    // Mode 1 takes the measured size; modes 2 and 4 ignore it for 115 × 25, and 115 × 20 five
    // pixels lower.
    EXPECT_EQ(WordArea(QPoint(10, 20), 1, QSize(40, 16)), QRect(10, 20, 40, 16));
    EXPECT_EQ(WordArea(QPoint(10, 20), 2, {}), QRect(10, 20, 115, 25));
    EXPECT_EQ(WordArea(QPoint(10, 20), 4, {}), QRect(10, 25, 115, 20));
    // The four numbers are left, top, right and bottom: width 156 - 16 = 140, height 190 - 20 =
    // 170.
    EXPECT_EQ(HotRect(QStringLiteral("16,20,156,190")), QRect(16, 20, 140, 170));
    EXPECT_FALSE(QRect(16, 20, 140, 170).contains(QPoint(156, 100))) << "the right edge lies outside";
    // Too few numbers, a non-number or no text at all throw ContentError.
    for (const char* bad : {"16,20,156", "16,20,x,190", ""})
        EXPECT_THROW(HotRect(QString::fromLatin1(bad)), ContentError) << bad;
}

TEST(PresentationWords, ADocumentThatBreaksOffKeepsTheWordsBeforeIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The second word's Y attribute is not a number; the third word is well formed but comes after
    // it.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id><multimedia/><grupa>1</grupa>"
               "<poziom>1</poziom><typ_cw>100</typ_cw><param1>4</param1><param2>47</param2></config><body>"
               "<obrazek>scene.png</obrazek>"
               "<slowko id=\"1\" sampel=\"a.wav\" X=\"20\" Y=\"30\"><hot_rect>1,2,3,4</hot_rect><tresc>bread</tresc>"
               "<tlumaczenie id=\"1\">x</tlumaczenie><tlumaczenie id=\"0\">chleb</tlumaczenie></slowko>"
               "<slowko id=\"2\" sampel=\"b.wav\" X=\"20\" Y=\"3O\"><hot_rect>1,2,3,4</hot_rect><tresc>milk</tresc></slowko>"
               "<slowko id=\"3\" sampel=\"c.wav\" X=\"20\" Y=\"30\"><hot_rect>1,2,3,4</hot_rect><tresc>tea</tresc></slowko>"
               "</body></cwiczenie>");
    file.close();
    const ExerciseDocument document = ExerciseDocument::Open(path);
    PresentationDocument read = PresentationDocument::ReadHeader(document);
    EXPECT_EQ(read.Picture, QStringLiteral("scene.png"));
    EXPECT_TRUE(read.HotAreasOn) << "47 has bit 32";
    // Mode 2 gives words a fixed 115 × 25 area at X, Y, so the empty size from the size function
    // does not matter.
    read.ReadWords(document, 2, [](const QString&) { return QSize(); });
    EXPECT_TRUE(read.Failed);
    // Reading stops at the broken word and sets Failed, keeping only the word read before it.
    ASSERT_EQ(read.Words.size(), 1u);
    EXPECT_EQ(read.Words[0].word, QStringLiteral("bread"));
    // Of the two translations, the one with id 0 is taken.
    EXPECT_EQ(read.Words[0].translation, QStringLiteral("chleb"));
    EXPECT_EQ(read.Words[0].sampleFile, QStringLiteral("a.wav"));
    EXPECT_EQ(read.Words[0].area, QRect(20, 30, 115, 25));
    EXPECT_EQ(read.Words[0].dealt, -1);
}

} // namespace
