/*
 * Checks the vocabulary exercise from reading to printing: entries and the instruction read from
 * an XML document, German plurals split off, the word list laid out, hit-tested and scrolled,
 * typed answers judged, the choice and typing quiz run, and the list printed as HTML.
 * VocabularyXml and ReadVocabulary write a document into a ProgramFolder and read it back in a
 * given mode. Entries and OptionTexts build in-memory entries and compare quiz options as sets.
 * The quiz tests seed QRandomGenerator with fixed values, so each run asks in the same order.
 */
#include "../course/CourseFixture.h"

#include "exercises/ExerciseDocument.h"
#include "exercises/screens/slowka/VocabularyEntries.h"
#include "exercises/screens/slowka/VocabularyQuiz.h"
#include "exercises/screens/slowka/WordListLayout.h"
#include "exercises/screens/slowka/WordListPrintDocument.h"

#include "course/SkrotyTable.h"
#include "course/TextCodec.h"

#include <QFontMetrics>
#include <QSet>

using vocabulary::TOdpItem;
using vocabulary::TSlowka;

namespace {

QByteArray VocabularyXml(const QStringList& entries)
{
    // Only types 2 and 4 get an instruction. Test 150 shows how the text of type 2 is read: the
    // first tilde becomes "\n\r" and everything from the second tilde is dropped. Mode 8 has no
    // entry here, so its instruction reads as empty.
    QString body = QStringLiteral("<polecenia><typ id=\"2\"><polecenie id=\"0\">Wybierz~tłumaczenie.~reszta</polecenie>"
                                  "</typ><typ id=\"4\"><polecenie id=\"0\">Wpisz słówko.</polecenie></typ></polecenia>");
    int id = 1;
    for (const QString& entry : entries) {
        const QString word = entry.section(u'=', 0, 0);
        const QString translation = entry.section(u'=', 1);
        // Each word gets a decoy translation with id 1 ahead of the real one with id 0, and both
        // texts are padded with spaces. The reader must pick id 0, not the first element, and must
        // trim the spaces; test 150 expects "dom", not "nie to".
        body += QStringLiteral("<slowko id=\"%1\" sampel=\"w%1.wav\"><tresc> %2 </tresc>"
                               "<tlumaczenie id=\"1\">nie to</tlumaczenie><tlumaczenie id=\"0\"> %3 </tlumaczenie></slowko>")
                    .arg(id++)
                    .arg(word, translation);
    }
    return Doc{.Typ = 100, .Param1 = 7, .Body = body}.Xml();
}

VocabularyDocument ReadVocabulary(const ProgramFolder& folder, const QStringList& entries, int mode)
{
    folder.Write(QStringLiteral("Dane1/slowka.xml"), VocabularyXml(entries));
    return VocabularyDocument::Read(ExerciseDocument::Open(folder.Path() + QStringLiteral("/Dane1/slowka.xml")), mode, 0);
}

std::vector<TSlowka> Entries(const QStringList& words)
{
    std::vector<TSlowka> entries;
    for (const QString& word : words) {
        TSlowka entry;
        entry.word = word;
        // The "pl " prefix makes each translation name its own entry, so "pl two" shows which word
        // an option belongs to.
        entry.translation = QStringLiteral("pl ") + word;
        entries.push_back(entry);
    }
    return entries;
}

QSet<QString> OptionTexts(const VocabularyQuiz& quiz)
{
    QSet<QString> texts;
    for (const TOdpItem& option : quiz.Options())
        texts.insert(option.text);
    return texts;
}

} // namespace

TEST(Vocabulary, ReadsEntriesInFileOrderWithPolishTranslationsAndTheModesInstruction)
{
    ProgramFolder folder;
    const VocabularyDocument read =
        ReadVocabulary(folder, {QStringLiteral("Haus (Häuser)=dom"), QStringLiteral("hello=cześć")}, 2);
    ASSERT_EQ(read.Entries.size(), 2u);
    EXPECT_EQ(read.Entries[0].word, QStringLiteral("Haus"));
    EXPECT_TRUE(read.Entries[0].hasPlural);
    // The bracketed form comes back with "die " put in front; the word keeps only the part before
    // the bracket.
    EXPECT_EQ(read.Entries[0].plural, QStringLiteral("die Häuser"));
    EXPECT_EQ(read.Entries[0].translation, QStringLiteral("dom"));
    EXPECT_EQ(read.Entries[0].sampleFile, QStringLiteral("w1.wav"));
    EXPECT_EQ(read.Entries[1].word, QStringLiteral("hello"));
    EXPECT_FALSE(read.Entries[1].hasPlural);
    EXPECT_EQ(read.Instruction, QStringLiteral("Wybierz\n\rtłumaczenie."));
    EXPECT_EQ(ReadVocabulary(folder, {QStringLiteral("a=b")}, 8).Instruction, QString());
}

TEST(Vocabulary, SplitsThePluralInBrackets)
{
    struct Case {
        const char* name;
        QString tresc, word, plural;
        bool hasPlural;
    };
    const Case cases[] = {
        {"noun with plural", QStringLiteral("Haus (Häuser)"), QStringLiteral("Haus"), QStringLiteral("die Häuser"), true},
        {"surrounding spaces", QStringLiteral("  Kind (Kinder)  "), QStringLiteral("Kind"), QStringLiteral("die Kinder"), true},
        {"bracket against the word", QStringLiteral("Auto(s)"), QStringLiteral("Auto"), QStringLiteral("die s"), true},
        {"no bracket", QStringLiteral("good morning"), QStringLiteral("good morning"), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PluralSplit split = SplitPlural(c.tresc);
        EXPECT_EQ(split.Word, c.word);
        EXPECT_EQ(split.HasPlural, c.hasPlural);
        EXPECT_EQ(split.Plural, c.plural);
    }
}

TEST(Vocabulary, ThePluralIconShowsOnlyInTheGermanCourse)
{
    std::vector<TSlowka> entries(1);
    const PluralSplit split = SplitPlural(QStringLiteral("Haus (Häuser)"));
    entries[0].word = split.Word;
    entries[0].hasPlural = split.HasPlural;
    entries[0].translation = QStringLiteral("dom");
    WordListParams params;
    params.Font.setPixelSize(15);
    params.German = true;
    // With German set, the layout gives the entry a non-empty plural icon rectangle, and a hit at
    // its centre reports the Plural zone. The same entries laid out again with German off get an
    // empty rectangle, and the word is left as it was.
    LayOutWordList(entries, params);
    EXPECT_FALSE(entries[0].pluralIconRect.isEmpty());
    EXPECT_EQ(WordListHitAt(entries, entries[0].pluralIconRect.center()).Zone, WordListZone::Plural);
    params.German = false;
    LayOutWordList(entries, params);
    EXPECT_TRUE(entries[0].pluralIconRect.isEmpty());
    EXPECT_EQ(entries[0].word, QStringLiteral("Haus"));
}

TEST(Vocabulary, TypedAnswersAreComparedWithoutMarksAndThroughTheNormalisation)
{
    ProgramFolder folder;
    // The table is written in Windows-1250 and maps "is" to "iz" and "are" to "r". The
    // "normalised" case passes only through this mapping.
    folder.Write(QStringLiteral("Skroty_1.txt"), EncodeWindows1250(QStringLiteral("is:iz,\r\nare:r,\r\n")));
    SkrotyTable skroty;
    skroty.Load(folder.Path() + QStringLiteral("/Skroty_1.txt"));
    struct Case {
        const char* name;
        QString expected, answer;
        bool caseSensitive, right;
    };
    const Case cases[] = {
        {"case off", QStringLiteral("Haus"), QStringLiteral("  haus! "), false, true},
        {"case on", QStringLiteral("Haus"), QStringLiteral("  haus! "), true, false},
        {"exact with marks", QStringLiteral("Haus"), QStringLiteral("\"Haus.\""), true, true},
        {"expected with marks", QStringLiteral("Mr. Smith, please"), QStringLiteral("Mr Smith please"), true, true},
        {"normalised", QStringLiteral("it is"), QStringLiteral("it iz"), true, true},
        {"another word", QStringLiteral("house"), QStringLiteral("home"), false, false},
        {"empty answer", QStringLiteral("house"), QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsRightWord(c.expected, c.answer, c.caseSensitive, skroty), c.right);
    }
}

TEST(Vocabulary, WithFourEntriesEveryQuestionOffersEveryTranslation)
{
    // Mode 2 with four entries: each question must offer all four translations, exactly one of
    // them correct. Choose returns true for it, Next returns false after the fourth question, and
    // every entry is asked once, so Percent is 100.
    VocabularyQuiz quiz(2, Entries({"one", "two", "three", "four"}));
    QRandomGenerator random(7);
    quiz.Start(random);
    const QSet<QString> all{QStringLiteral("pl one"), QStringLiteral("pl two"), QStringLiteral("pl three"),
                            QStringLiteral("pl four")};
    int questions = 0;
    QSet<int> asked;
    do {
        ++questions;
        asked.insert(quiz.Current());
        EXPECT_EQ(OptionTexts(quiz), all);
        int right = -1;
        for (int i = 0; i < static_cast<int>(quiz.Options().size()); ++i)
            if (quiz.Options()[i].correct)
                right = i;
        ASSERT_GE(right, 0);
        EXPECT_EQ(quiz.Options()[right].text, quiz.CurrentEntry()->translation);
        EXPECT_TRUE(quiz.Choose(right));
    } while (quiz.Next(random));
    EXPECT_EQ(questions, 4);
    EXPECT_EQ(asked.size(), 4);
    EXPECT_EQ(quiz.Percent(), 100);
}

TEST(Vocabulary, FewerEntriesThanFourOfferAsManyOptionsAsEntries)
{
    // With one to three entries, each question offers as many distinct options as there are
    // entries, never padded to four.
    for (int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        QStringList words;
        for (int i = 0; i < count; ++i)
            words.append(QStringLiteral("w%1").arg(i));
        std::vector<TSlowka> entries;
        for (const QString& w : words)
            entries.push_back(TSlowka{.word = w, .translation = QStringLiteral("pl ") + w});
        VocabularyQuiz quiz(2, entries);
        QRandomGenerator random(3);
        quiz.Start(random);
        EXPECT_EQ(static_cast<int>(quiz.Options().size()), count);
        EXPECT_EQ(OptionTexts(quiz).size(), count);
    }
}

TEST(Vocabulary, AnAnsweredQuestionIgnoresFurtherChoices)
{
    VocabularyQuiz quiz(2, Entries({"one", "two", "three", "four", "five"}));
    QRandomGenerator random(11);
    quiz.Start(random);
    int wrong = 0;
    // After the first wrong choice, Choose returns false for every option, Chosen keeps the first
    // pick, and the counts stay at zero right and one wrong.
    while (quiz.Options()[wrong].correct)
        ++wrong;
    EXPECT_FALSE(quiz.Choose(wrong));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(quiz.Choose(i));
    EXPECT_EQ(quiz.Chosen(), wrong);
    EXPECT_EQ(quiz.CorrectCount(), 0);
    EXPECT_EQ(quiz.WrongCount(), 1);
}

TEST(Vocabulary, StartingAgainClearsTheCountsAndTheAskedEntries)
{
    // In typing mode, two right answers out of three give Percent 67 (66.7 rounded). Calling Start
    // again resets the counts, the answered flag and the set of entries still to ask.
    VocabularyQuiz quiz(4, Entries({"one", "two", "three"}));
    QRandomGenerator random(5);
    quiz.Start(random);
    SkrotyTable none;
    EXPECT_TRUE(quiz.CheckTyped(quiz.CurrentEntry()->word, false, none));
    ASSERT_TRUE(quiz.Next(random));
    EXPECT_FALSE(quiz.CheckTyped(QStringLiteral("x"), false, none));
    ASSERT_TRUE(quiz.Next(random));
    EXPECT_TRUE(quiz.CheckTyped(quiz.CurrentEntry()->word, false, none));
    EXPECT_FALSE(quiz.Next(random));
    EXPECT_EQ(quiz.Percent(), 67);
    quiz.Start(random);
    EXPECT_EQ(quiz.CorrectCount() + quiz.WrongCount(), 0);
    EXPECT_TRUE(quiz.UndoneLeft());
    EXPECT_FALSE(quiz.Answered());
}

TEST(Vocabulary, ALongListScrollsInStepsOfTenPixels)
{
    std::vector<TSlowka> entries = Entries({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                                            "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"});
    WordListParams params;
    params.Font.setPixelSize(15);
    const WordListLayout layout = LayOutWordList(entries, params);
    // Example: a TotalHeight of 781 gives (781 − 451) / 10 + 1 = 34 scroll steps. A list no taller
    // than the 451-pixel area gives 0.
    ASSERT_GT(layout.TotalHeight, 451);
    EXPECT_EQ(WordListScrollMaximum(layout.TotalHeight, 451), (layout.TotalHeight - 451) / 10 + 1);
    EXPECT_EQ(WordListScrollMaximum(300, 451), 0);
    // A ScrollOffset of 30 moves every row up by 30 pixels and leaves TotalHeight unchanged.
    params.ScrollOffset = 30;
    std::vector<TSlowka> scrolled = entries;
    const WordListLayout moved = LayOutWordList(scrolled, params);
    EXPECT_EQ(moved.TotalHeight, layout.TotalHeight);
    EXPECT_EQ(scrolled[3].rowRect.top(), entries[3].rowRect.top() - 30);
}

TEST(Vocabulary, ALongTranslationWrapsToTheWordColumn)
{
    std::vector<TSlowka> entries(1);
    entries[0].word = QStringLiteral("to get");
    entries[0].translation = QStringLiteral("dostać otrzymać zdobyć stać się dotrzeć przynieść zrozumieć");
    WordListParams params;
    params.Font.setPixelSize(15);
    // In an area 300 pixels wide, each text piece must end by x = 300, and at least one plain (not
    // bold) piece must start at x = 80. With a single entry, its row ends exactly at TotalHeight.
    params.AreaWidth = 300;
    const WordListLayout layout = LayOutWordList(entries, params);
    int lines = 0;
    for (const WordListLayout::Text& text : layout.Rows[0].Texts) {
        EXPECT_LE(text.TopLeft.x() + QFontMetrics(params.Font).horizontalAdvance(text.Text), 300) << text.Text.toStdString();
        if (text.TopLeft.x() == 80 && !text.Bold)
            ++lines;
    }
    EXPECT_GE(lines, 1);
    EXPECT_EQ(entries[0].rowRect.bottom() + 1, layout.TotalHeight);
}

TEST(Vocabulary, ThePrintedListHasTheTitleAndEveryWordBesideItsTranslation)
{
    // The title and the bold word are written with HTML entities (ó as &oacute;, ä as &auml;). The
    // translation cell keeps "pl Mädchen" as plain text after a space, and the page ends with
    // </HTML>.
    WordListPrintDocument sheet{QStringLiteral("Słówka: dom"), QStringLiteral("Kurs językowy")};
    std::vector<TSlowka> entries = Entries({"Mädchen"});
    const QString html = sheet.Html(entries);
    EXPECT_TRUE(html.contains(QStringLiteral("<H2>Sł&oacute;wka: dom</h2><hr />"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<TR><TD><B>M&auml;dchen</B></TD><TD> pl Mädchen</TD></TR>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</HTML>")));
}
