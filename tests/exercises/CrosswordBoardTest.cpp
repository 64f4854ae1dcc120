/*
 * Tests the crossword board of exercise type 53: choosing words, building the board, matching tile
 * pairs, the verdict wording, which word forms are eligible, and reading words from a document.
 * Most checks go through CheckTenThousandBoards. It chooses fifteen words and builds a board for
 * each of 10,000 seeded generators, then reads every placed word back cell by cell. The other
 * tests pin single rules with small tables of cases, each under SCOPED_TRACE so that a failure
 * names its case.
 */
#include "exercises/ExerciseDocument.h"
#include "exercises/screens/literki/CrosswordBoard.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Each entry becomes a word whose translation is its lower-cased text; the words keep the case
// they are given, so the lists below are written in capitals.
std::vector<TSlowka> Words(const QStringList& list)
{
    std::vector<TSlowka> words;
    for (const QString& text : list) {
        TSlowka word;
        word.Word = text;
        word.Translation = text.toLower();
        words.push_back(word);
    }
    return words;
}

// Long words leave few free lines, so boards often have to start afresh.
const QStringList kHardWords = {
    QStringLiteral("GRANDPARENTS"), QStringLiteral("UNDERSTANDING"), QStringLiteral("BREAKFASTTIME"),
    QStringLiteral("NEIGHBOURHOOD"), QStringLiteral("TRAINSTATION"), QStringLiteral("BLACKBOARDS"),
    QStringLiteral("TEACHER"), QStringLiteral("MOTHER"), QStringLiteral("KITCHEN"), QStringLiteral("BEDROOM"),
    QStringLiteral("SISTER"), QStringLiteral("BROTHER"), QStringLiteral("GOODBYE"), QStringLiteral("PLATFORM"),
    QStringLiteral("TICKET"), QStringLiteral("WINDOW"), QStringLiteral("SANDWICH"), QStringLiteral("ORANGE"),
    QStringLiteral("ÜBERRASCHUNGEN"), QStringLiteral("BABY")};

// Builds boards from `list` over 10,000 seeds and checks each: every chosen
// word readable at its place, no cell shared, fillers A..Z or blank, the
// search bounded. Returns the number of words left out.
int CheckTenThousandBoards(const QStringList& list)
{
    // The most placements Build may try is FreshBoards boards, each holding up to MaxWords words
    // with PlacesPerWord places each; PlacementTries must stay within this product.
    const int maxPlaces = CrosswordBoard::FreshBoards * CrosswordBoard::MaxWords * CrosswordBoard::PlacesPerWord;
    int leftOut = 0;
    // Each seed gets its own generator, so a board that fails can be rebuilt from the seed named
    // in the failure message.
    for (quint32 seed = 1; seed <= 10000; ++seed) {
        QRandomGenerator random(seed);
        std::vector<TSlowka> eligible = Words(list);
        std::vector<TSlowka> chosen = CrosswordBoard::ChooseWords(eligible, random);
        // Both lists passed here have more than fifteen words (18 and 20), so exactly fifteen
        // chosen words are expected every time.
        EXPECT_EQ(chosen.size(), 15u);
        std::set<QString> distinct;
        for (const TSlowka& word : chosen)
            distinct.insert(word.Word);
        EXPECT_EQ(distinct.size(), 15u) << "seed " << seed << ": fifteen different words";
        const CrosswordBoard board = CrosswordBoard::Build(chosen, random);
        EXPECT_LE(board.PlacementTries(), maxPlaces) << "seed " << seed << ": the search is bounded";

        std::vector<int> cellsOwned(CrosswordBoard::Size * CrosswordBoard::Size, 0);
        for (int n = 0; n < board.WordCount(); ++n) {
            const auto& place = board.PlacementOf(n);
            // A word has a place exactly when its ChosenOrPlaced flag is set; words without a
            // place are counted as left out and skipped.
            EXPECT_EQ(place.has_value(), chosen[n].ChosenOrPlaced);
            if (!place) {
                ++leftOut;
                continue;
            }
            EXPECT_EQ(place->Length, chosen[n].Word.size());
            // Letter positions and board cells are 1-based: RowOf and ColumnOf give the cell of
            // letter k, which must lie within the 15 by 15 board.
            for (int k = 1; k <= place->Length; ++k) {
                const int row = place->RowOf(k);
                const int column = place->ColumnOf(k);
                if (row < 1 || row > 15 || column < 1 || column > 15) {
                    ADD_FAILURE() << "seed " << seed << ": off the board";
                    // Returning at the first broken board gives one failure for the fault instead
                    // of one for every later seed.
                    return leftOut;
                }
                // The cell must hold that letter and name this word as its owner.
                if (board.Cell(row, column) != chosen[n].Word[k - 1] || board.WordAt(row, column) != n) {
                    ADD_FAILURE() << "seed " << seed << ": " << chosen[n].Word.toStdString() << " letter " << k;
                    return leftOut;
                }
                // Row and column map to a 0-based index: row 2, column 3 gives 15 + 2 = 17.
                ++cellsOwned[(row - 1) * 15 + column - 1];
            }
        }
        for (int cell = 0; cell < 225; ++cell)
            if (cellsOwned[cell] > 1) {
                ADD_FAILURE() << "seed " << seed << ": words share a cell";
                return leftOut;
            }
        // Cells that no word owns are fillers: either a null character, shown as a blank, or a
        // capital from A to Z.
        for (int row = 1; row <= 15; ++row)
            for (int column = 1; column <= 15; ++column)
                if (board.WordAt(row, column) < 0) {
                    const QChar c = board.Cell(row, column);
                    if (!c.isNull() && (c < u'A' || c > u'Z')) {
                        ADD_FAILURE() << "seed " << seed << ": a filler that is not A..Z";
                        return leftOut;
                    }
                }
    }
    return leftOut;
}

TEST(CrosswordBoard, EveryChosenWordReadsAtItsPlaceOverTenThousandBoards)
{
    // The words of a lesson: nothing is ever left out.
    const QStringList lesson = {
        QStringLiteral("TEACHER"), QStringLiteral("MOTHER"), QStringLiteral("KITCHEN"), QStringLiteral("BEDROOM"),
        QStringLiteral("SISTER"), QStringLiteral("BROTHER"), QStringLiteral("GOODBYE"), QStringLiteral("PLATFORM"),
        QStringLiteral("TICKET"), QStringLiteral("WINDOW"), QStringLiteral("SANDWICH"), QStringLiteral("ORANGE"),
        QStringLiteral("GRANDMOTHER"), QStringLiteral("BABY"), QStringLiteral("HOUSE"), QStringLiteral("GARDEN"),
        QStringLiteral("BREAKFAST"), QStringLiteral("SUITCASE")};
    // With these eighteen words the test expects every chosen word to find a place on every seed,
    // so the total left out is zero.
    EXPECT_EQ(CheckTenThousandBoards(lesson), 0);
}

TEST(CrosswordBoard, BoardsOfManyLongWordsStayCorrectAndBounded)
{
    // Long words fit few lines and block each other across and down; a word
    // is left out only when twenty fresh boards could not hold them all.
    const int leftOut = CheckTenThousandBoards(kHardWords);
    // The bound allows fewer words left out than boards built, which is under one per board on
    // average.
    EXPECT_LT(leftOut, 10000);
}

TEST(CrosswordBoard, FewerThanFifteenEligibleWordsUseThemAll)
{
    QRandomGenerator random(7);
    // With only three eligible words, ChooseWords takes all of them and marks each one in the
    // eligible vector, and the board places all three.
    std::vector<TSlowka> eligible = Words({QStringLiteral("HOUSE"), QStringLiteral("GARDEN"), QStringLiteral("TABLE")});
    std::vector<TSlowka> chosen = CrosswordBoard::ChooseWords(eligible, random);
    ASSERT_EQ(chosen.size(), 3u);
    for (const TSlowka& word : eligible)
        EXPECT_TRUE(word.ChosenOrPlaced);
    const CrosswordBoard board = CrosswordBoard::Build(chosen, random);
    EXPECT_EQ(board.PlacedCount(), 3);

    // An empty list gives an empty choice and a board with nothing placed.
    std::vector<TSlowka> none;
    std::vector<TSlowka> nothing = CrosswordBoard::ChooseWords(none, random);
    const CrosswordBoard empty = CrosswordBoard::Build(nothing, random);
    EXPECT_EQ(empty.PlacedCount(), 0);
}

TEST(CrosswordBoard, FillersAreLettersAndBlanksAlike)
{
    QRandomGenerator random(11);
    std::vector<TSlowka> nothing;
    int blanks = 0, letters = 0;
    // Two hundred empty boards give 45,000 filler cells, and the blank share must lie within 0.005
    // of 1/27, which is about 0.037.
    for (int n = 0; n < 200; ++n) {
        const CrosswordBoard board = CrosswordBoard::Build(nothing, random);
        for (int row = 1; row <= 15; ++row)
            for (int column = 1; column <= 15; ++column)
                (board.Cell(row, column).isNull() ? blanks : letters) += 1;
    }
    // One outcome in 27 is a blank.
    EXPECT_NEAR(static_cast<double>(blanks) / (blanks + letters), 1.0 / 27, 0.005);
}

TEST(CrosswordBoard, APairFindsAWordByItsFirstAndLastLetterInEitherOrder)
{
    QRandomGenerator random(3);
    std::vector<TSlowka> chosen = Words({QStringLiteral("HOUSE"), QStringLiteral("GARDEN")});
    const CrosswordBoard board = CrosswordBoard::Build(chosen, random);
    // Each tile pairs a word index with a 1-based letter position, where -1 stands for a filler. A
    // pair finds a word only when it is that word's first and last letter, in either order.
    struct Case {
        const char* name;
        CrosswordTile first, second;
        bool finds;
    } cases[] = {
        {"first then last", {0, 1}, {0, 5}, true},
        {"last then first", {0, 5}, {0, 1}, true},
        {"first and a middle letter", {0, 1}, {0, 3}, false},
        {"letters of two words", {0, 1}, {1, 6}, false},
        {"a filler and a first letter", {-1, 0}, {0, 1}, false},
        {"the other word", {1, 6}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindsWord(c.first, c.second, board), c.finds);
    }
}

TEST(CrosswordBoard, VerdictByMisses)
{
    // The cases fix where each verdict begins: five misses still give the third verdict, six and
    // ten misses the fourth, and eleven the last. A perfect run on three hidden words is judged
    // like one on fifteen.
    struct Case {
        const char* name;
        int unfound, tries, hidden;
        const char* verdict;
    } cases[] = {
        {"a perfect run", 0, 15, 15, "Perfekcyjnie! Gratuluję wiedzy i spostrzegawczości."},
        {"one unfound", 1, 14, 15, "Doskonale Ci poszło!"},
        {"two unfound and 17 tries", 2, 17, 15, "Całkiem dobrze."},
        {"five misses", 0, 20, 15, "Całkiem dobrze."},
        {"six misses", 6, 9, 15, "Nieźle, ale możesz się poprawić."},
        {"ten misses", 10, 0, 15, "Nieźle, ale możesz się poprawić."},
        {"eleven misses", 11, 4, 15, "Nie martw się, następnym razem pójdzie Ci lepiej."},
        {"three words, three tries", 0, 3, 3, "Perfekcyjnie! Gratuluję wiedzy i spostrzegawczości."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CrosswordVerdict(CrosswordMisses(c.unfound, c.tries, c.hidden)), QString::fromUtf8(c.verdict));
    }
}

TEST(CrosswordWords, OnlySingleWordsOfFourToFourteenLettersWithoutArticles)
{
    // The cases show that a form is kept only when it is a single word of 4 to 14 letters, after
    // trimming blanks and dropping one article of the language, matched in its exact case. A
    // bracketed plural is dropped for German (2) but makes an English (1) entry ineligible, and a
    // hyphen or a space rejects the entry.
    struct Case {
        const char* name;
        const char* tresc;
        int language;
        const char* form; // nullptr: not eligible
    } cases[] = {
        {"a plain word", "teacher", 1, "teacher"},
        {"English to", "to listen", 1, "listen"},
        {"German article", "der Vater", 2, "Vater"},
        {"German plural in brackets", "der Vater (Väter)", 2, "Vater"},
        {"bracket kept outside German", "day (s)", 1, nullptr},
        {"Italian elision", "l'amico", 3, "amico"},
        {"only one article goes", "la l'acqua", 3, "l'acqua"},
        {"two words", "good morning", 1, nullptr},
        {"hyphen", "t-shirt", 1, nullptr},
        {"three letters", "dog", 1, nullptr},
        {"four letters", "baby", 1, "baby"},
        {"fourteen letters", "abcdefghijklmn", 1, "abcdefghijklmn"},
        {"fifteen letters", "abcdefghijklmno", 1, nullptr},
        {"article is case-sensitive", "Der Tisch", 2, nullptr},
        {"blanks around", "  house ", 1, "house"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> form = CrosswordForm(QString::fromUtf8(c.tresc), c.language);
        if (c.form == nullptr)
            EXPECT_FALSE(form.has_value()) << form.value_or(QString()).toStdString();
        else
            EXPECT_EQ(form.value_or(QStringLiteral("<none>")), QString::fromUtf8(c.form));
    }
}

TEST(CrosswordWords, ADocumentThatBreaksOffKeepsTheWordsBeforeIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test53.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id><multimedia/>"
               "<grupa>1</grupa><poziom>1</poziom><typ_cw>53</typ_cw><param1>0</param1><param2>0</param2></config><body>"
               "<slowko id=\"1\" sampel=\"a.wav\"><tresc>der Garten (Gärten)</tresc><tlumaczenie id=\"0\">ogród</tlumaczenie></slowko>"
               "<slowko id=\"1\"><tresc>gut</tresc><tlumaczenie id=\"0\">dobry</tlumaczenie></slowko>"
               "<slowko id=\"x\"><tresc>Straße</tresc><tlumaczenie id=\"0\">ulica</tlumaczenie></slowko>"
               "<slowko id=\"1\"><tresc>Fenster</tresc><tlumaczenie id=\"0\">okno</tlumaczenie></slowko>"
               "</body></cwiczenie>");
    file.close();
    bool failed = false;
    // The first entry yields GARTEN, with its translation and its sample. "gut" is too short to be
    // eligible. The id "x" is not a number, so reading stops there with failed set, and "Fenster"
    // after it is never read.
    const std::vector<TSlowka> words = ReadCrosswordWords(ExerciseDocument::Open(path), 2, 0, &failed);
    EXPECT_TRUE(failed) << "the id that is not a number breaks the document off";
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Word, QStringLiteral("GARTEN"));
    EXPECT_EQ(words[0].Translation, QStringLiteral("ogród"));
    EXPECT_EQ(words[0].Sample, QStringLiteral("a.wav"));
}

} // namespace
