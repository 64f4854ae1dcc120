/*
 * Tests the dialogue exercise logic without opening its screens: reading lines from an exercise
 * XML, play lists of sounds and pauses, word layout arithmetic, the comprehension game's hidden
 * lines and score, the arrangement board's moves and corrections, and the completion gaps. Small
 * helpers build the XML text, and a fixture writes it into a ProgramFolder and opens it through
 * ExerciseDocument. Layout cases use a metric in which every character is 10 pixels wide, so
 * positions can be worked out by hand. Random draws are injected as functions: a seeded
 * QRandomGenerator run over many rounds checks the rules, and fixed returns give exact outputs.
 */
#include "../course/CourseFixture.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/ScreenRules.h"
#include "exercises/screens/dialogi/ArrangementBoard.h"
#include "exercises/screens/dialogi/ComprehensionGame.h"
#include "exercises/screens/dialogi/DialogueGaps.h"
#include "exercises/screens/dialogi/DialogueLayout.h"
#include "exercises/screens/dialogi/DialogueLines.h"

#include <QFile>
#include <QRandomGenerator>

namespace {

// Wraps the given lines in a whole exercise document whose config has exercise type 11, and
// returns it as UTF-8 bytes.
QByteArray DialogueXml(const QString& lines)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id>"
                           "<nazwa id=\"0\">Dialog</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>11</typ_cw>"
                           "<param1>1</param1><param2>1</param2></config><body>")
            + lines + QStringLiteral("</body></cwiczenie>"))
        .toUtf8();
}

// One line with speaker, sound and visible flag, plus two translations: the one with id 0 repeats
// the sound name, so a test can tell which translation was read. The text is HTML-escaped, so
// angle brackets reach the reader as text inside the element.
QString Line(int speaker, const QString& text, const QString& sound, int visible = 1)
{
    return QStringLiteral("<kwestia osoba=\"%1\" sampel=\"%2\" visible=\"%3\"><tresc>%4</tresc>"
                          "<tlumaczenie id=\"1\">other</tlumaczenie><tlumaczenie id=\"0\">po polsku %2</tlumaczenie>"
                          "</kwestia>")
        .arg(speaker)
        .arg(sound)
        .arg(visible)
        .arg(text.toHtmlEscaped());
}

class DialogueLines : public ::testing::Test {
protected:
    // Each call overwrites d.xml in the same folder and opens it again.
    ExerciseDocument Open(const QString& lines)
    {
        folder.Write(QStringLiteral("d.xml"), DialogueXml(lines));
        return ExerciseDocument::Open(folder.Path() + QStringLiteral("/d.xml"));
    }
    ProgramFolder folder;
};

TEST_F(DialogueLines, ReadsLinesWithTheirTranslationAndBrackets)
{
    const ExerciseDocument document =
        Open(Line(1, "Hi! I'm <Anna>.", "a.wav") + Line(7, "Hello.", "b.wav", 0));
    // With 0, the translation with id 0 is read, as the expected "po polsku a.wav" shows.
    const std::vector<TKwestia> lines = ReadDialogueLines(document, 0);
    ASSERT_EQ(lines.size(), 2u);
    // By default the gap brackets around "Anna" are removed; with the third argument true they
    // stay.
    EXPECT_EQ(lines[0].Text, QStringLiteral("Hi! I'm Anna."));
    EXPECT_EQ(lines[0].Translation, QStringLiteral("po polsku a.wav"));
    EXPECT_EQ(lines[1].Index, 1);
    EXPECT_EQ(lines[1].Speaker, 7);
    EXPECT_FALSE(lines[1].Visible);
    EXPECT_EQ(ReadDialogueLines(document, 0, true)[0].Text, QStringLiteral("Hi! I'm <Anna>."))
        << "the completion screen keeps the gap marks";
}

TEST_F(DialogueLines, ASpeakerAbove255FailsTheLoad)
{
    // Both a speaker above 255 and a speaker that is not a number throw ContentError.
    EXPECT_THROW(ReadDialogueLines(Open(Line(256, "x", "a.wav")), 0), ContentError);
    EXPECT_THROW(ReadDialogueLines(Open(Line(1, "x", "a.wav").replace("osoba=\"1\"", "osoba=\"B\"")), 0),
                 ContentError);
}

TEST(DialoguePlayLists, ASpeakersPartLeavesRoomForTheOtherPart)
{
    // Four lines, alternating between speakers 1 and 2, with sounds 0.wav to 3.wav.
    std::vector<TKwestia> lines(4);
    const char* texts[] = {"A one", "B one", "Twelve chars", "B two"};
    for (int k = 0; k < 4; ++k) {
        lines[k].Speaker = k % 2 + 1;
        lines[k].Text = QString::fromLatin1(texts[k]);
        lines[k].Sound = QStringLiteral("%1.wav").arg(k);
    }
    const DialoguePlayList b = SpeakerPlayList(lines, 2);
    EXPECT_EQ(b.Sounds, (QStringList{"1.wav", "3.wav"}));
    // A pause follows the length of the next line at 1000 ms per 12 characters: "Twelve chars"
    // gives 1000, "B one" gives 5 × 1000 / 12 = 416.67, which rounds to 417. Speaker 2's last line
    // has nothing after it and gets 1.
    EXPECT_EQ(b.Pauses, (QStringList{"1000", "1"})) << "12 characters of the next line give one second";
    const DialoguePlayList a = SpeakerPlayList(lines, 1);
    EXPECT_EQ(a.Pauses, (QStringList{"417", "417"})) << "5 characters: 416.67 rounds to 417";
    const DialoguePlayList all = WholeDialoguePlayList(lines);
    EXPECT_EQ(all.Sounds.size(), 4);
    // The whole dialogue uses a fixed pause of 10 after every line.
    EXPECT_EQ(all.Pauses, (QStringList{"10", "10", "10", "10"}));
}

// Every character 10 pixels wide, a space 4.
DialogueLayout::Metrics TenPixelMetrics(int areaWidth, int language = 1)
{
    // The left margin is 8, and rows are 25 high, as the expected positions show.
    return {.AreaWidth = areaWidth, .Left = 8, .SpaceWidth = 4, .CourseLanguage = language,
            .Width = [](const QString& text) { return 10 * static_cast<int>(text.size()); }};
}

TEST(DialogueLayout, ALongLineFlowsOverRowsAtItsTextMargin)
{
    // Icons 15 and 25 wide: the text starts at 8 + 15 + 8 + 25 + 8 = 64.
    const DialogueLayout layout = DialogueLayout::Make(
        {{"aaaa bbbb cccc dddd eeee", {15, 25}, true}, {"ffff", {15, 25}, true}}, TenPixelMetrics(200));
    ASSERT_EQ(layout.Lines().size(), 2u);
    const DialogueLayout::Line& first = layout.Lines()[0];
    // The second icon starts at 8 + 15 + 8 = 31.
    EXPECT_EQ(first.IconX, (std::vector<int>{8, 31}));
    EXPECT_EQ(first.TextStart, 64);
    ASSERT_EQ(first.Words.size(), 5u);
    // 64 + 40 + 4 = 108, + 44 = 152, + 44 = 196: "dddd" would end at 236, past 200.
    EXPECT_EQ(first.Words[0].Pos, QPoint(64, 0));
    EXPECT_EQ(first.Words[1].Pos, QPoint(108, 0));
    EXPECT_EQ(first.Words[2].Pos, QPoint(152, 0));
    EXPECT_EQ(first.Words[3].Pos, QPoint(64, 25));
    EXPECT_EQ(first.Words[4].Pos, QPoint(108, 25));
    EXPECT_EQ(first.Rows, 2);
    // Two rows of 25 put the second line at 50; its single row ends the layout at 75.
    EXPECT_EQ(layout.Lines()[1].Top, 50);
    EXPECT_EQ(layout.TotalHeight(), 75);
}

TEST(DialogueLayout, JoinedTokensAndLanguages)
{
    struct Case {
        const char* text;
        int language;
        int secondX; // where the second token goes (text starts at 8)
    };
    // The "ab" token is 20 wide, so at 28 it joins without a space and at 32 a space of 4 comes
    // first. "po'" is 30 wide, so 8 + 30 + 4 = 42. Languages 1, 3 and 5 are English, Italian and
    // French, as the case comments say.
    const Case cases[] = {
        {"ab -c", 1, 28},  // "-" joins the word before it
        {"l' ab", 5, 28},  // elided French word: no space
        {"l' ab", 1, 28},  // the same in English
        {"po' ab", 3, 42}, // Italian keeps the space after "'"
        {"ab .", 5, 28},   // French: "." follows without a space
        {"ab cd", 1, 32},
    };
    for (const Case& c : cases) {
        const DialogueLayout layout =
            DialogueLayout::Make({{QString::fromUtf8(c.text), {}, true}}, TenPixelMetrics(600, c.language));
        ASSERT_EQ(layout.Lines()[0].Words.size(), 2u) << c.text;
        EXPECT_EQ(layout.Lines()[0].Words[1].Pos.x(), c.secondX) << c.text << " in language " << c.language;
    }
}

TEST(DialogueLayout, AMarkNeverStartsARowAndEmptyTokensTakeNoSpace)
{
    // "bbbb" would fit (8 + 50 + 4 + 40 = 102 <= 110) but the "." after it would pass 110 - 10.
    const DialogueLayout layout = DialogueLayout::Make({{"aaaaa  bbbb .", {}, true}}, TenPixelMetrics(110));
    const DialogueLayout::Line& line = layout.Lines()[0];
    ASSERT_EQ(line.Words.size(), 3u);
    // "aaaaa" ends at 58; the empty token from the double space adds nothing, and "bbbb" moves to
    // row 2 to take the "." with it.
    EXPECT_EQ(line.Words[1].Pos, QPoint(8, 25)) << "the empty token between two spaces took no room";
    EXPECT_EQ(line.Words[2].Pos.y(), 25);
}

// Line k gets Index k and sound "k.wav"; the listed indices are marked not visible, standing for
// lines the document hides.
std::vector<TKwestia> Lines(int n, const std::vector<int>& hiddenByDocument = {})
{
    std::vector<TKwestia> lines(n);
    for (int k = 0; k < n; ++k) {
        lines[k].Index = k;
        lines[k].Sound = QStringLiteral("%1.wav").arg(k);
    }
    for (int k : hiddenByDocument)
        lines[k].Visible = false;
    return lines;
}

// Counts the lines that are not Shown, which is how the game marks a hidden line.
int HiddenCount(const std::vector<TKwestia>& lines)
{
    int count = 0;
    for (const TKwestia& line : lines)
        count += line.Shown ? 0 : 1;
    return count;
}

// Fails on the first pair of adjacent hidden lines.
bool NoHiddenNeighbours(const std::vector<TKwestia>& lines)
{
    for (size_t k = 1; k < lines.size(); ++k)
        if (!lines[k].Shown && !lines[k - 1].Shown)
            return false;
    return true;
}

TEST(ComprehensionGame, HidesTheTargetNeverTwoNeighbours)
{
    QRandomGenerator generator(7);
    const ComprehensionGame::Random random = [&generator](int n) { return static_cast<int>(generator.bounded(n)); };
    struct Case {
        int lines;
        int mode;
        std::vector<int> byDocument;
        int hidden;
    };
    // Mode 3 hides a third of the lines (9 gives 3, 21 gives 7) and never two neighbours. Mode 2
    // hides the document's marks plus one more. Mode 1 hides only the document's marks.
    const Case cases[] = {
        {9, 3, {}, 3},
        {9, 3, {0, 1}, 3},       // mode 3 ignores the document's marks
        {10, 2, {2, 5}, 3},      // two by the document, one more at random
        {10, 1, {2, 5}, 2},
        {12, 9, {2, 5}, 0},      // an unknown mode hides nothing
        {21, 3, {}, 7},
    };
    for (const Case& c : cases) {
        // Fifty rounds per case, because the draw is random.
        for (int round = 0; round < 50; ++round) {
            std::vector<TKwestia> lines = Lines(c.lines, c.byDocument);
            ComprehensionGame game;
            game.Start(lines, c.mode, random);
            ASSERT_EQ(HiddenCount(lines), c.hidden) << c.lines << " lines, mode " << c.mode;
            EXPECT_EQ(game.Hidden(), c.hidden);
            // Each hidden line is queued once for the learner to find.
            EXPECT_EQ(game.Queue().size(), c.hidden);
            if (c.mode == 3)
                EXPECT_TRUE(NoHiddenNeighbours(lines));
        }
    }
}

TEST(ComprehensionGame, TooFewQualifyingLinesStopTheDraw)
{
    const ComprehensionGame::Random first = [](int) { return 0; };
    // A draw that always takes the first candidate leaves 1, 2 and 3 lines with 0, 1 and 2 hidden.
    for (const auto& [count, hidden] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}}) {
        std::vector<TKwestia> lines = Lines(count);
        ComprehensionGame game;
        game.Start(lines, 3, first);
        EXPECT_EQ(HiddenCount(lines), hidden) << count << " lines";
    }
    std::vector<TKwestia> middle = Lines(3);
    ComprehensionGame game;
    // Taking the middle of 3 lines rules out both of its neighbours, so the draw stops after one.
    game.Start(middle, 3, [](int n) { return n == 3 ? 1 : 0; });
    EXPECT_EQ(HiddenCount(middle), 1) << "the middle line leaves no qualifying line";
}

TEST(ComprehensionGame, AWrongClickLowersTheReachableScore)
{
    std::vector<TKwestia> lines = Lines(10, {1, 4, 7});
    ComprehensionGame game;
    game.Start(lines, 1, [](int) { return 0; });
    ASSERT_EQ(game.Hidden(), 3);
    // Finds the line that plays the given sound; lines[0] is returned only when none does.
    const auto hiddenWith = [&lines](const QString& sound) -> TKwestia& {
        for (TKwestia& line : lines)
            if (line.Sound == sound)
                return line;
        return lines[0];
    };
    TKwestia* wrong = nullptr;
    // Any hidden line whose sound is not the current one is a wrong answer; the last one found is
    // kept.
    for (int k : {1, 4, 7})
        if (lines[k].Sound != game.CurrentSound())
            wrong = &lines[k];
    ASSERT_NE(wrong, nullptr);
    EXPECT_FALSE(game.Answer(*wrong));
    EXPECT_EQ(game.Score(), 0);
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(game.Answer(hiddenWith(game.CurrentSound())));
    EXPECT_TRUE(game.Finished());
    // One wrong and three right answers give 3 / (1 + 3) = 75 percent.
    EXPECT_EQ(game.Score(), 75) << "3 / (1 + 3)";
    EXPECT_EQ(HiddenCount(lines), 0);
}

TEST(ArrangementBoard, AMoveShiftsTheLinesBetweenAndAnswersThemAll)
{
    ArrangementBoard board({0, 1, 2, 3, 4, 5});
    board.Move(4, 1);
    std::vector<int> order;
    for (int k = 0; k < board.Count(); ++k)
        order.push_back(board.LineAt(k));
    EXPECT_EQ(order, (std::vector<int>{0, 4, 1, 2, 3, 5}));
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(board.Moved(line), line >= 1 && line <= 4) << line;
    board.Move(1, 4);
    // Moving it back restores 0 to 5, so all 6 lines are counted correct; after Check the board
    // takes no more moves.
    EXPECT_EQ(board.Check(), 6) << "moved back, every line is in place";
    board.Move(0, 5);
    EXPECT_EQ(board.LineAt(0), 0) << "no moves after the check";
}

TEST(ArrangementBoard, CorrectionsRestoreTheOrderWithTheLearnersAnswers)
{
    const std::vector<QString> texts = {"zero", "one", "two", "three"};
    ArrangementBoard board({1, 0, 2, 3});
    board.Move(2, 3); // 1 0 3 2: lines 2 and 3 were moved, 0 and 1 never
    EXPECT_EQ(board.Check(), 0);
    // Correct puts every line back in order and records, for each position, the text of the moved
    // line the learner left there.
    board.Correct(texts);
    EXPECT_TRUE(board.Corrected());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(board.LineAt(k), k);
    EXPECT_EQ(board.LearnerAnswer(0), QString()) << "line 1 stood there, never moved";
    EXPECT_EQ(board.LearnerAnswer(2), QStringLiteral("three"));
    // An empty answer gives the bold "no answer" text in place of the header.
    EXPECT_EQ(ArrangementHint("Twoja odpowiedź:", board.LearnerAnswer(0)), QStringLiteral("<B>Brak odpowiedzi.</B>"));
    EXPECT_EQ(ArrangementHint("Twoja odpowiedź:", board.LearnerAnswer(3)),
              QStringLiteral("Twoja odpowiedź: <BR> <B>two</B>"));
    const QString longAnswer = QString(100, u'a') + QStringLiteral("b c");
    // A space coming after the first hundred characters becomes a <BR>, so "b" ends the first row
    // and "c" starts the next.
    EXPECT_EQ(ArrangementHint("H", longAnswer), QStringLiteral("H <BR> <B>") + QString(100, u'a') + "b <BR> c</B>");
}

TEST(DialogueLayout, TheComprehensionKeepsAFullStopOnTheRowOfItsWord)
{
    // "bbbb" starts the second row at 8 and ends at 48; with its "." it would
    // pass 60 - 10, and a row must not start with the full stop.
    DialogueLayout::Metrics metrics = TenPixelMetrics(60);
    // With this flag, the full stop is joined to its word as one token ("bbbb."), leaving three
    // words.
    metrics.KeepsFullStopOnRow = true;
    const DialogueLayout layout = DialogueLayout::Make({{"aaaa bbbb . cc", {}, true}}, metrics);
    const DialogueLayout::Line& line = layout.Lines()[0];
    ASSERT_EQ(line.Words.size(), 3u);
    EXPECT_EQ(line.Words[1].Text, QStringLiteral("bbbb."));
    EXPECT_EQ(line.Words[1].Pos, QPoint(8, 25));
    EXPECT_EQ(line.Words[2].Text, QStringLiteral("cc"));
    // "bbbb." ends at 58, and "cc" (4 + 20 more) would pass 60, so it starts row 3 at y 50.
    EXPECT_EQ(line.Words[2].Pos, QPoint(8, 50));
    metrics.KeepsFullStopOnRow = false;
    const DialogueLayout plain = DialogueLayout::Make({{"aaaa bbbb . cc", {}, true}}, metrics);
    EXPECT_EQ(plain.Lines()[0].Words[2].Text, QStringLiteral(".")) << "the other screens draw it as a token";
}

TEST(DialogueLayout, GapsTakeTheGapWidthAndRoomForTheirMarks)
{
    DialogueLayout::Metrics metrics = TenPixelMetrics(200);
    // A gap takes 70 pixels whatever its answer, and only a full stop is looked ahead for after a
    // word.
    metrics.GapWidth = 70;
    metrics.LooksAheadForFullStopOnly = true;
    // The input gives tokens directly; the true flag marks "x" as a gap, and it is token 1.
    const DialogueLayout::Input input{{}, {20}, true, {{"ab", false}, {"x", true}, {"cd", false}, {"!", false}}};
    const DialogueLayout layout = DialogueLayout::Make({input}, metrics);
    const auto& words = layout.Lines()[0].Words;
    ASSERT_EQ(words.size(), 4u);
    // Text start 8 + 20 + 8 = 36; "ab" 20 + 4 -> the gap at 60, 70 wide + 4 -> "cd" at 134.
    EXPECT_EQ(words[1].Pos, QPoint(60, 0));
    EXPECT_TRUE(words[1].Gap);
    EXPECT_EQ(words[1].Token, 1);
    EXPECT_EQ(words[2].Pos, QPoint(134, 0)) << "only a full stop is looked ahead for after a word, not \"!\"";
    // With 50 pixels of mark room, the gap moves from 60 to 110; its end at 180 plus 4 leaves no
    // room for "cd", which wraps to the text start of 36.
    metrics.GapMarkRoom = 50;
    const DialogueLayout checked = DialogueLayout::Make({input}, metrics);
    EXPECT_EQ(checked.Lines()[0].Words[1].Pos, QPoint(110, 0)) << "a checked gap leaves room for its mark";
    EXPECT_EQ(checked.Lines()[0].Words[2].Pos, QPoint(36, 25));
}

// Always takes the first candidate, so the gap drawn is predictable.
const DialogueGaps::Random FirstCandidate = [](int) { return 0; };

// Counts the '<' marks, one for each gap.
int GapCount(const QString& text)
{
    return static_cast<int>(text.count(u'<'));
}

TEST(DialogueGaps, RandomGapsByModeAndLength)
{
    QRandomGenerator generator(11);
    const DialogueGaps::Random random = [&generator](int n) { return static_cast<int>(generator.bounded(n)); };
    struct Case {
        const char* name;
        const char* text;
        int mode;
        int gaps;
    };
    // Mode 2 adds gaps by length: 12 tokens give 2, 22 give 3, 3 give none. Mode 3 drops the marks
    // and draws one for 5 tokens, none for 3. Mode 1 and unknown modes keep the marks.
    const Case cases[] = {
        {"mode 2, 12 tokens, one marked: one more", "a b <c d> e f g h i j k l m", 2, 2},
        {"mode 3, 5 tokens, one marked: the mark dropped, one chosen", "a <b> c d e", 3, 1},
        {"mode 2, 3 tokens: none", "a b c", 2, 0},
        {"mode 3, 3 tokens: none, the mark dropped", "a <b> c", 3, 0},
        {"mode 1 keeps the marks as they are", "a <b> c d e f g h i j k l m n", 1, 1},
        {"mode 2, 22 tokens: three", "a b c d e f g h i j k l m n o p q r s t u v", 2, 3},
        {"an unknown mode keeps the marks", "a <b> c d e", 7, 1},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 40; ++round) {
            const QString rewritten = DialogueGaps::RewriteGaps(QString::fromUtf8(c.text), c.mode, random);
            ASSERT_EQ(GapCount(rewritten), c.gaps) << c.name << ": " << rewritten.toStdString();
            const QStringList tokens = rewritten.split(u' ', Qt::SkipEmptyParts);
            // A marked gap with a space splits into "<c" and "d>", so a gap right after another
            // shows up as a token ending in '>' followed by one starting with '<'.
            for (int k = 1; k < tokens.size() && c.mode != 1; ++k)
                EXPECT_FALSE(tokens[k].startsWith(u'<') && tokens[k - 1].endsWith(u'>'))
                    << c.name << ": neighbouring gaps in " << rewritten.toStdString();
        }
    }
    // The first candidate is "a"; the rewrite also adds a trailing space.
    EXPECT_EQ(DialogueGaps::RewriteGaps("a b <c d> e f g h i j k l m", 2, FirstCandidate),
              QStringLiteral("<a> b <c d> e f g h i j k l m "))
        << "a marked gap with a space stays one token";
}

TEST(DialogueGaps, AGapLeavesItsPunctuationOutside)
{
    const QString rewritten = DialogueGaps::RewriteGaps(QStringLiteral("Yes, it is, Tom."), 3, FirstCandidate);
    // The comma stays outside the brackets, so "Yes" alone is the answer.
    EXPECT_EQ(rewritten, QStringLiteral("<Yes>, it is, Tom. "));
    // The second argument is stored as each word's Speaker; an "END" entry comes first.
    const std::vector<TSlowo> words = DialogueGaps::SplitLine(rewritten, 2);
    ASSERT_EQ(words.size(), 6u);
    EXPECT_EQ(words[0].Word, QStringLiteral("END"));
    EXPECT_TRUE(words[1].IsGap);
    EXPECT_EQ(words[1].Answer, QStringLiteral("Yes"));
    EXPECT_EQ(words[2].Word, QStringLiteral(","));
    EXPECT_EQ(words[4].Speaker, 2);
}

TEST(DialogueGaps, ALineFullOfGapsAsksForNoMore)
{
    // Every token is a gap or next to one: the draw ends with what there is.
    int asked = 0;
    const QString text = QStringLiteral("<a> b <c> d <e> f <g> h <i> j <k> l");
    // Every token is a gap or next to one, so there are no candidates; the random function is
    // never called and only the trailing space is added.
    EXPECT_EQ(DialogueGaps::RewriteGaps(text, 2, [&asked](int) { return ++asked, 0; }), text + u' ');
    EXPECT_EQ(asked, 0);
}

TEST(DialogueGaps, SplittingLinesIntoWordsAndGaps)
{
    struct Case {
        const char* name;
        const char* text;
        QStringList words; // gaps shown as [answer]
    };
    // A gap's text is its answer; punctuation after the closing bracket becomes its own word; an
    // unclosed '<' is dropped and leaves plain words.
    const Case cases[] = {
        {"gap then full stop", "Hi! I'm <Anna>. What's", {"END", "Hi!", "I'm", "[Anna]", ".", "What's"}},
        {"a gap of two words", "<good morning> Tom", {"END", "[good morning]", "Tom"}},
        {"an unclosed mark is no gap", "a <b c", {"END", "a", "b", "c"}},
        {"double spaces give no words", "a  b", {"END", "a", "b"}},
    };
    for (const Case& c : cases) {
        QStringList words;
        for (const TSlowo& word : DialogueGaps::SplitLine(QString::fromUtf8(c.text), 1))
            words.append(word.IsGap ? u'[' + word.Answer + u']' : word.Word);
        EXPECT_EQ(words, c.words) << c.name;
    }
}

TEST(DialogueGaps, CheckAndCorrectionsKeepTheLearnersWords)
{
    std::vector<TKwestia> lines(2);
    lines[0].Text = QStringLiteral("I'm <Anna>. I'm <fourteen>.");
    lines[1].Text = QStringLiteral("See you <later>!");
    // Mode 1 keeps the three marked gaps, "Anna", "fourteen" and "later", numbered in reading
    // order.
    DialogueGaps gaps = DialogueGaps::Make(lines, 1, FirstCandidate);
    ASSERT_EQ(gaps.Gaps().size(), 3u);
    // Place takes a tile, its text and the gap it is dropped on.
    gaps.Place(0, QStringLiteral("Anna"), 0);
    gaps.Place(2, QStringLiteral("later"), 1); // the wrong gap
    gaps.Place(2, QStringLiteral("later"), 2); // moved on: the first gap it lay in is free again
    EXPECT_TRUE(gaps.Words()[gaps.Gaps()[1]].Accepts);
    gaps.Place(1, QStringLiteral("fourteen"), 1);
    // Lifting tile 1 out empties gap 1 again before the check.
    gaps.Lift(1);
    int correct = 0, wrong = 0;
    gaps.Check(correct, wrong);
    EXPECT_EQ(correct, 2);
    EXPECT_EQ(wrong, 1) << "an empty gap is wrong";
    // Two right out of three gives 2 / 3 = 66.7 percent, which rounds to 67.
    EXPECT_EQ(ExerciseScore(correct, wrong), 67);
    gaps.Correct();
    // Correct writes the right answer into the empty gap.
    EXPECT_EQ(gaps.Words()[gaps.Gaps()[1]].PlacedText, QStringLiteral("fourteen"));
    EXPECT_EQ(gaps.MarkHint(1, "Wpisano:", "Brak odpowiedzi"), QStringLiteral("<B>Brak odpowiedzi</B>"));

    DialogueGaps swapped = DialogueGaps::Make(lines, 1, FirstCandidate);
    swapped.Place(0, QStringLiteral("fourteen"), 0);
    swapped.Check(correct, wrong);
    swapped.Correct();
    // A wrong word the learner placed is kept and shown after the header, in bold.
    EXPECT_EQ(swapped.MarkHint(0, "Wpisano:", "Brak odpowiedzi"), QStringLiteral("Wpisano: <B>fourteen</B>"));
}

TEST(DialogueGaps, FourTilesOfWidth100FillThePoolInRowsOfTwo)
{
    // Tiles 100 wide sit 108 apart in rows of two, with rows 25 apart, starting from (760, 374).
    EXPECT_EQ(CompletionPool(4, 100),
              (std::vector<QPoint>{{760, 374}, {868, 374}, {760, 399}, {868, 399}}));
    EXPECT_EQ(CompletionPool(2, 300), (std::vector<QPoint>{{760, 374}, {760, 399}}))
        << "a tile wider than the pool still starts the first row";
}

} // namespace
