#include "../support/ProgramTest.h"
#include "../support/ScreenReading.h"

#include "controls/SkinFonts.h"

#include <QDate>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

namespace {

// Screen positions on the 1024 x 768 display_.
constexpr int ContentsButtonX = 713, ContentsButtonY = 188; // main menu "Spis treści"
constexpr int ExpandAllX = 283, ExpandAllY = 739;           // "Rozwiń całe drzewo"
constexpr int GapRowY = 581;                                 // lesson 1, "Wpisywanie", with the tree expanded
constexpr int PairsRowY = 605;                               // "Łączenie w pary" below it
constexpr int TrueFalseRowY = 629;                           // "Prawda czy fałsz"
constexpr int CheckX = 927, CheckY = 500;                    // "Sprawdź"
constexpr int ListenX = 927, ListenY = 220;                  // "Słuchaj"
constexpr int TranslateX = 927, TranslateY = 388;            // "Tłumacz"
constexpr int NextX = 131, NextY = 23;                       // the navigation bar's next arrow
constexpr int DictionaryX = 769, DictionaryY = 24;           // the contents window's "Słownik"
constexpr int SettingsX = 753, SettingsY = 24;               // main menu "Ustawienia"
constexpr int RightClickBoxX = 418, RightClickBoxY = 238;    // settings: "Uruchom słownik prawym przyciskiem myszki"
constexpr int SettingsOkX = 606, SettingsOkY = 566;          // settings: "OK"
constexpr int NameWordX = 280, NameWordY = 299;              // "name" in the gap exercise's text

void OpenTheGapExercise(const Learner& learner)
{
    learner.Click(ContentsButtonX, ContentsButtonY);
    learner.Click(ExpandAllX, ExpandAllY);
    learner.Click(350, GapRowY);
}

using ExerciseEndToEnd = ProgramTest;

TEST_F(ExerciseEndToEnd, AGapExerciseIsAnsweredCheckedAndItsScoreStaysAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewLearner());
    OpenTheGapExercise(learner_);
    learner_.Shot(QStringLiteral("gap-opened.png"));

    // The first gap has the keyboard; Enter moves on. Six right, the last wrong.
    for (const char* answer : {"is", "I'm", "in", "years", "My", "your"}) {
        learner_.Type(QString::fromLatin1(answer));
        learner_.Key(QStringLiteral("Return"));
    }
    learner_.Type(QStringLiteral("to"));
    learner_.Shot(QStringLiteral("gap-answered.png"));
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("gap-checked.png"));

    learner_.Click(ListenX, ListenY);
    learner_.Shot(QStringLiteral("gap-media-window.png"));
    learner_.Click(TranslateX, TranslateY);
    learner_.Shot(QStringLiteral("gap-translation.png"));
    learner_.Key(QStringLiteral("Escape"));

    // The next element is the lesson's phrase list (a vocabulary package); the
    // result is recorded on the way, and Esc returns to the contents window.
    learner_.Click(NextX, NextY);
    learner_.Shot(QStringLiteral("gap-next-element.png"));
    learner_.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(ScoreBarFilledAt(Shot(QStringLiteral("gap-score-in-contents.png")), GapRowY));

    // The matching pairs: each left card joined to the right card of its row
    // (the line area lies between x 315 and 488 whatever the card width),
    // checked, and recorded when the learner leaves with Esc.
    learner_.Click(350, PairsRowY);
    learner_.Shot(QStringLiteral("pairs-opened.png"));
    for (int row = 0; row < 8; ++row) {
        learner_.Click(295, 237 + 52 * row);
        learner_.Click(508, 237 + 52 * row);
    }
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("pairs-checked.png"));
    learner_.Key(QStringLiteral("Escape"));

    // The true/false table: the first five rows right, the last one wrong.
    learner_.Click(350, TrueFalseRowY);
    learner_.Shot(QStringLiteral("truefalse-opened.png"));
    const bool firstColumn[] = {true, false, true, false, true, false};
    for (int row = 0; row < 6; ++row)
        learner_.Click(firstColumn[row] ? 149 : 218, 285 + 24 * row);
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("truefalse-checked.png"));
    learner_.Key(QStringLiteral("Escape"));
    EXPECT_TRUE(ScoreBarFilledAt(Shot(QStringLiteral("truefalse-score-in-contents.png")), TrueFalseRowY));

    const QByteArray results = FileContents(program_.Path(QStringLiteral("/Users/1_stat1.xml")));
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")).toLatin1();
    const QByteArray stored = "<plik nazwa=\"Paczki\\l01_wpisywanie.xml\">\n  <dane id=\"4\">\n   <data>" + today +
                              "</data>\n   <postep>86</postep>";
    EXPECT_NE(results.indexOf(stored), -1) << results.constData();
    EXPECT_NE(results.indexOf("<plik nazwa=\"Paczki\\l01_pary.xml\">"), -1) << "the pairs are recorded on leaving";
    const qsizetype table = results.indexOf("<plik nazwa=\"Paczki\\l01_prawdafalsz.xml\">");
    ASSERT_NE(table, -1) << results.constData();
    EXPECT_EQ(results.indexOf("<postep>83</postep>", table), results.indexOf("<postep>", table)) << results.constData();
    learner_.QuitThroughTheCloseButton(process_, 24);

    // After a restart the row shows the score again.
    QProcess second;
    ASSERT_TRUE(learner_.StartAgainAndSignIn(program_, second));
    learner_.Click(ContentsButtonX, ContentsButtonY);
    learner_.Click(ExpandAllX, ExpandAllY);
    EXPECT_TRUE(ScoreBarFilledAt(Shot(QStringLiteral("gap-score-after-restart.png")), GapRowY));
    learner_.QuitThroughTheCloseButton(second, 24);
}

TEST_F(ExerciseEndToEnd, TheDictionaryOpensFromTheContentsAndFromARightClickOnAWord)
{
    ASSERT_NO_FATAL_FAILURE(StartWithNewLearner());

    // Right-click look-ups are a setting of the profile, off for a new one.
    learner_.Shot(QStringLiteral("main-menu.png"));
    learner_.Click(SettingsX, SettingsY);
    ASSERT_FALSE(display_.WaitForWindow(QStringLiteral("^Ustawienia$"), 5000).isEmpty());
    learner_.Click(RightClickBoxX, RightClickBoxY);
    learner_.Shot(QStringLiteral("dictionary-setting.png"));
    learner_.Click(SettingsOkX, SettingsOkY);
    EXPECT_TRUE(FileContents(program_.Path(QStringLiteral("/Users/usr.txt"))).size() > 0);

    learner_.Click(ContentsButtonX, ContentsButtonY);
    learner_.Click(DictionaryX, DictionaryY);
    const QString window = display_.WaitForWindow(QStringLiteral("^Słownik$"), 5000);
    ASSERT_FALSE(window.isEmpty());
    learner_.Type(QStringLiteral("sandwiches"));
    learner_.Key(QStringLiteral("Return"));
    learner_.Shot(QStringLiteral("dictionary-from-contents.png"));
    learner_.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(display_.WaitUntilNoWindow(QStringLiteral("^Słownik$")));

    learner_.Click(ExpandAllX, ExpandAllY);
    learner_.Click(350, GapRowY);
    learner_.RightClick(NameWordX, NameWordY);
    EXPECT_FALSE(display_.WaitForWindow(QStringLiteral("^Słownik$"), 5000).isEmpty());
    learner_.Shot(QStringLiteral("dictionary-right-click.png"));
    process_.kill();
    process_.waitForFinished();
}

// The three drag-and-click screens whose tiles and answers are dealt in a new
// order every run: each is read off the screen before it is answered.

constexpr int ReadingIconsScrolled = 25; // wheel notches that bring "Gramatyka" of lesson 1 to the top
constexpr int SentenceGapsIconX = 937, SentenceGapsIconY = 245; // "To be: zdania twierdzące": "Zdania"
constexpr int SentenceGapsRowY = 269, TestPageRowY = 293;        // its two pages' rows
constexpr int OppositesIconX = 966, ReadingGroupRowY = 653;      // "Czytanie: List od Emmy": its fourth page
constexpr int CorrectX = 927, CorrectY = 445;                    // "Popraw", shown above "Jeszcze raz"
constexpr int SecondPageX = 804, SecondPageY = 224;              // the page button "2"
constexpr int TestAreaTop = 216, TestAreaBottom = 705;           // the test page's scrolled questions
constexpr int FullQuestionHeight = 8;                            // a capital's height in the questions' font

bool YellowTile(const QColor& c) { return c.red() > 220 && c.green() > 200 && c.blue() < 200; }
bool BlueCard(const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 160; }
bool GapFrame(const QColor& c) { return c.blue() > 180 && c.green() > 120 && c.red() < 160; }

// The left edge of the first gap frame on the sentence line around y.
int GapLeft(const QImage& shot, int y)
{
    int left = INT_MAX;
    for (int row = y - 8; row <= y + 8; ++row)
        for (const Stretch& run : StretchesAlongRow(shot, row, 136, 700, 1, GapFrame))
            left = std::min(left, run.First);
    return left;
}


TEST_F(ExerciseEndToEnd, TilesAndAnswersDealtAtRandomAreReadAnsweredPartlyWrongCheckedAndCorrected)
{
    RegisterSkinFonts();
    ASSERT_NO_FATAL_FAILURE(StartWithNewLearner());
    learner_.Click(ContentsButtonX, ContentsButtonY);
    learner_.Click(ExpandAllX, ExpandAllY);
    learner_.Wheel(600, 400, ReadingIconsScrolled);

    // Sentence gaps: every tile into its sentence, except "am" and one "is"
    // traded between the first two sentences: 5 of 7.
    const std::map<QString, QString> sentenceAnswers = {
        {QStringLiteral("I"), QStringLiteral("is")},          {QStringLiteral("My brother"), QStringLiteral("am")},
        {QStringLiteral("We"), QStringLiteral("are")},        {QStringLiteral("Tom and Anna"), QStringLiteral("are")},
        {QStringLiteral("It"), QStringLiteral("is")},         {QStringLiteral("You"), QStringLiteral("are")},
        {QStringLiteral("Mr Smith"), QStringLiteral("is")}};
    QStringList leads;
    for (const auto& [lead, tile] : sentenceAnswers)
        leads << lead;
    learner_.Click(SentenceGapsIconX, SentenceGapsIconY);
    QImage shot = QImage(Shot(QStringLiteral("sentences-opened.png")));
    const QStringList forms = {QStringLiteral("am"), QStringLiteral("is"), QStringLiteral("are")};
    std::multimap<QString, int> tiles; // word -> x of the tile's middle
    for (const Stretch& run : StretchesAlongRow(shot, 216, 100, 760, 40, YellowTile))
        tiles.emplace(ReadWord(shot, QRect(run.First + 3, 215, run.Last - run.First - 5, 18), forms,
                               SkinFont(QStringLiteral("Tahoma"), 10)),
                      run.Middle());
    ASSERT_EQ(tiles.size(), 7u);
    ASSERT_EQ(tiles.count(QStringLiteral("am")), 1u);
    const std::vector<Stretch> sentences = TextLinesIn(shot, 136, 145, 255, 600);
    ASSERT_EQ(sentences.size(), 7u);
    for (const Stretch& line : sentences) {
        const int y = line.Middle(), gap = GapLeft(shot, y);
        ASSERT_LT(gap, 700);
        const QString lead = ReadWord(shot, QRect(134, y - 9, gap - 136, 19), leads, SkinFont(QStringLiteral("Verdana"), 9));
        const auto tile = tiles.find(sentenceAnswers.at(lead));
        ASSERT_NE(tile, tiles.end()) << lead.toStdString();
        learner_.Drag(tile->second, 224, gap + 30, y);
        tiles.erase(tile);
    }
    learner_.Shot(QStringLiteral("sentences-answered.png"));
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("sentences-checked.png"));
    learner_.Click(CorrectX, CorrectY);
    learner_.Shot(QStringLiteral("sentences-corrected.png"));

    // The test page: questions and their answers both shuffled, some below
    // the fold; all right but "Anna ___ fourteen.": 5 of 6.
    const std::map<QString, QString> testAnswers = {
        {QStringLiteral("She ___ my sister."), QStringLiteral("is")},
        {QStringLiteral("I ___ twelve years old."), QStringLiteral("am")},
        {QStringLiteral("They ___ from Spain."), QStringLiteral("are")},
        {QStringLiteral("My name ___ Tom."), QStringLiteral("is")},
        {QStringLiteral("We ___ very happy today."), QStringLiteral("are")},
        {QStringLiteral("Anna ___ fourteen."), QStringLiteral("am")}};
    QStringList questions;
    for (const auto& [question, answer] : testAnswers)
        questions << question;
    learner_.Click(SecondPageX, SecondPageY);
    const QFont testFont = SkinFont(QStringLiteral("Verdana"), 9);
    std::set<QString> answered;
    for (int look = 0; look < 8 && answered.size() < testAnswers.size(); ++look) {
        shot = QImage(Shot(QStringLiteral("test-page-%1.png").arg(look)));
        for (const Stretch& line : TextLinesIn(shot, 112, 135, TestAreaTop, TestAreaBottom)) {
            // A question cut by the top of the scrolled area, or the lone row
            // of a gap's underline, would be read as whichever question it
            // resembles most, and its answers clicked for that one.
            const int y = line.Middle();
            if (line.First <= TestAreaTop + 1 || line.Last - line.First + 1 < FullQuestionHeight ||
                y + 82 + 10 > TestAreaBottom)
                continue;
            const QString question = ReadWord(shot, QRect(110, y - 9, 520, 19), questions, testFont);
            if (answered.count(question) != 0)
                continue;
            for (const int answerY : {y + 34, y + 58, y + 82})
                if (ReadWord(shot, QRect(156, answerY - 9, 100, 19), forms, testFont) == testAnswers.at(question)) {
                    learner_.Click(146, answerY);
                    answered.insert(question);
                }
        }
        learner_.Wheel(400, 450, 3);
    }
    ASSERT_EQ(answered.size(), testAnswers.size());
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("test-page-checked.png"));
    learner_.Click(CorrectX, CorrectY);
    learner_.Shot(QStringLiteral("test-page-corrected.png"));
    learner_.Key(QStringLiteral("Escape"));
    const QString grammarScores = Shot(QStringLiteral("grammar-scores-in-contents.png"));
    EXPECT_TRUE(ScoreBarFilledAt(grammarScores, SentenceGapsRowY));
    EXPECT_TRUE(ScoreBarFilledAt(grammarScores, TestPageRowY));

    // Opposites: each card into the row of its opposite, but "late" and
    // "slow" traded: 4 of 6.
    const std::map<QString, QString> opposites = {
        {QStringLiteral("old"), QStringLiteral("young")}, {QStringLiteral("tall"), QStringLiteral("short")},
        {QStringLiteral("happy"), QStringLiteral("sad")}, {QStringLiteral("big"), QStringLiteral("small")},
        {QStringLiteral("fast"), QStringLiteral("late")}, {QStringLiteral("early"), QStringLiteral("slow")}};
    QStringList rowWords, cardWords;
    for (const auto& [row, card] : opposites) {
        rowWords << row;
        cardWords << card;
    }
    learner_.Click(OppositesIconX, ReadingGroupRowY);
    shot = QImage(Shot(QStringLiteral("opposites-opened.png")));
    std::map<QString, int> cards;
    for (const Stretch& run : StretchesAlongRow(shot, 221, 100, 760, 40, BlueCard))
        cards[ReadWord(shot, QRect(run.First + 3, 220, run.Last - run.First - 5, 18), cardWords,
                       SkinFont(QStringLiteral("Tahoma"), 10, true))] = run.Middle();
    ASSERT_EQ(cards.size(), 6u);
    const std::vector<Stretch> rows = TextLinesIn(shot, 224, 300, 255, 430);
    ASSERT_EQ(rows.size(), 6u);
    for (const Stretch& row : rows) {
        const QString word = ReadWord(shot, QRect(222, row.First - 3, 90, row.Last - row.First + 7), rowWords,
                                      SkinFont(QStringLiteral("Tahoma"), 11));
        learner_.Drag(cards.at(opposites.at(word)), 229, 163, row.Middle());
    }
    learner_.Shot(QStringLiteral("opposites-answered.png"));
    learner_.Click(CheckX, CheckY);
    learner_.Shot(QStringLiteral("opposites-checked.png"));
    learner_.Click(CorrectX, CorrectY);
    learner_.Shot(QStringLiteral("opposites-corrected.png"));
    learner_.Key(QStringLiteral("Escape"));
    // Four rows further down, the opposites' own row takes the group's place.
    learner_.Wheel(600, 400, 4);
    EXPECT_TRUE(ScoreBarFilledAt(Shot(QStringLiteral("opposites-score-in-contents.png")), ReadingGroupRowY));

    const QByteArray results = FileContents(program_.Path(QStringLiteral("/Users/1_stat1.xml")));
    for (const auto& [file, score] : {std::pair{"l01_gram_zdania.xml", 71}, std::pair{"l01_gram_test.xml", 83},
                                      std::pair{"l02_przeciwienstwa.xml", 67}}) {
        const qsizetype entry = results.indexOf(QByteArray("<plik nazwa=\"Paczki\\") + file + "\">");
        ASSERT_NE(entry, -1) << file << "\n" << results.constData();
        EXPECT_EQ(results.indexOf("<postep>" + QByteArray::number(score) + "</postep>", entry),
                  results.indexOf("<postep>", entry))
            << file << "\n" << results.constData();
    }
    learner_.QuitThroughTheCloseButton(process_, 24);
}

} // namespace
