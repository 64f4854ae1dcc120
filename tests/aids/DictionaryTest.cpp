/*
 * Checks the dictionary's data layer without any window. ParseDictionaryLine and
 * EncodeDictionaryLine handle a single line, and DictionaryData::WczytajDane reads a whole file,
 * reporting progress to a LoadFeedback and passing refused lines to a callback. The loaded entries
 * are then searched through SingularOf, Search and ByLetter. The helpers write real files in the
 * shipped byte format into a temporary directory, so the loader's choice between the plain and the
 * stored form and its decoding are exercised too. LayOutDictionary is checked apart from loading,
 * with a fixed-width measure so that every word position can be worked out by hand.
 */
#include "aids/dictionary/DictionaryData.h"
#include "aids/dictionary/DictionaryLayout.h"

#include "course/LoadFeedback.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Records what the loader reports, so a test can check the progress bar's maximum, its caption and
// whether it was closed. Load errors are ignored here, because failures are read from
// WczytajDane's result instead.
class CountingFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override {}
    void StartProgress(int maximum, const QString& caption) override
    {
        started = maximum;
        this->caption = caption;
    }
    void StepProgress(int position) override { last = position; }
    void CloseProgress() override { closed = true; }
    int started = 0, last = 0;
    bool closed = false;
    QString caption;
};

// A dictionary file as the course ships it: UTF-16 LE with a byte-order mark,
// CR LF, each character shifted when the name ends in ".txtde".
void WriteDictionary(const QString& path, const QStringList& plainLines)
{
    // The file name alone decides whether characters are shifted, so a plain ".txt" written by
    // this helper holds readable text.
    const bool shifted = path.endsWith(QStringLiteral(".txtde"));
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& plain : plainLines) {
        QString line;
        for (QChar c : plain)
            line.append(shifted ? QChar(static_cast<char16_t>(c.unicode() + DictionaryShift)) : c);
        // The line end is appended after the shift, so CR LF stays unshifted even in the stored
        // form.
        line += QStringLiteral("\r\n");
        for (QChar c : line) {
            // Each 16-bit unit goes out low byte first, which is the order the leading mark
            // announces.
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    QFile file(path);
    // ASSERT_TRUE returns from the enclosing function on failure, which gtest allows only in
    // functions returning void. A failed open therefore ends the helper and fails the test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds a plain line in the dictionary layout: Line(1, 1, "box", "pudełko") gives "0001
// [1]box=[1] pudełko====". The translation therefore always starts with its class marker, and the
// trailing fields are empty.
QString Line(int number, int digit, const QString& headword, const QString& translation)
{
    return QStringLiteral("000%1 [%2]%3=[%2] %4====").arg(number).arg(digit).arg(headword, translation);
}

// The temporary directory is removed when this returns, so the returned data must hold every entry
// in memory. The caption plays no part here.
DictionaryData Loaded(const QStringList& lines)
{
    QTemporaryDir dir;
    WriteDictionary(dir.path() + QStringLiteral("/Slownik.txtde"), lines);
    DictionaryData data;
    CountingFeedback feedback;
    data.WczytajDane(dir.path() + QStringLiteral("/Slownik.txtde"), feedback, QStringLiteral("x"));
    return data;
}

// Keeps the entries' order, so comparisons also check the order of the results.
QStringList Headwords(const std::vector<TDane>& entries)
{
    QStringList words;
    for (const TDane& entry : entries)
        words << entry.Headword;
    return words;
}

TEST(DictionaryLine, FollowsTheLayoutOrIsRefused)
{
    // Spaces around the fields are trimmed: the headword is "go" though written "go ", and digit 3
    // becomes class "v". The translation keeps its own marker, and Extra is the last field,
    // "extra", without its trailing space. The fields a, b and c appear in no expected member.
    const auto entry = ParseDictionaryLine(QStringLiteral("00012 [3]go = [3] iść, jechać =a=b=c= extra "));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Number, 12);
    EXPECT_EQ(entry->Class, QStringLiteral("v"));
    EXPECT_EQ(entry->Headword, QStringLiteral("go"));
    EXPECT_EQ(entry->Translation, QStringLiteral("[3] iść, jechać"));
    EXPECT_EQ(entry->Extra, QStringLiteral("extra"));

    struct Case {
        const char* line;
        bool valid;
    };
    // Each refused line fails on its number or its class marker; only the translation may be
    // missing.
    const Case cases[] = {
        {"000x1 [1]dog=[1] pies", false}, // non-numeric number
        {"0001 [0]dog=[1] pies", false},  // class digit outside 1..6
        {"0001 [7]dog=[1] pies", false},
        {"0001 [a]dog=[1] pies", false},
        {"0001", false},                  // no space after the number
        {"0001 [", false},                // too short for the class
        {"0001 [6]often", true},          // no translation: an entry with an empty one
        {"0001 [4]the=[4] przedimek", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDictionaryLine(QString::fromUtf8(c.line)).has_value(), c.valid) << c.line;

    // Class digit 4 has no abbreviation, so its marker shows as an empty string.
    const QStringList abbreviations{QStringLiteral("n"), QStringLiteral("adj"), QStringLiteral("v"), QString(),
                                    QStringLiteral("loc"), QStringLiteral("adv")};
    for (int digit = 1; digit <= 6; ++digit)
        EXPECT_EQ(ClassAbbreviation(digit), abbreviations[digit - 1]);
}

TEST(DictionaryLine, EncodedLinesReadBack)
{
    // EncodeDictionaryLine returns the stored form, so each character is shifted back by
    // DictionaryShift before parsing. The round trip must keep the number, the headword and the
    // translation.
    const QString stored = EncodeDictionaryLine(7, 2, QStringLiteral("schön"), QStringLiteral("[2] ładny"));
    QString plain;
    for (QChar c : stored)
        plain.append(QChar(static_cast<char16_t>(c.unicode() - DictionaryShift)));
    const auto entry = ParseDictionaryLine(plain);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->Number, 7);
    EXPECT_EQ(entry->Headword, QStringLiteral("schön"));
    EXPECT_EQ(entry->Translation, QStringLiteral("[2] ładny"));
}

TEST(DictionaryLoad, ADamagedLineCostsOnlyItself)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Slownik.txtde");
    WriteDictionary(path, {Line(1, 1, QStringLiteral("box"), QStringLiteral("pudełko")), QStringLiteral("0002 [9]bad"),
                           QString(), Line(3, 3, QStringLiteral("go"), QStringLiteral("iść"))});
    DictionaryData data;
    CountingFeedback feedback;
    std::vector<int> rejected;
    ASSERT_TRUE(data.WczytajDane(path, feedback, QStringLiteral("Wczytuję słownik..."),
                                 [&](int number, const QString&) { rejected.push_back(number); }));
    EXPECT_EQ(Headwords(data.Entries()), (QStringList{QStringLiteral("box"), QStringLiteral("go")}));
    EXPECT_EQ(rejected, std::vector<int>{2});
    // The loader starts a scale of ProgressMaximum steps rather than one step per line, and passes
    // the caption through unchanged.
    EXPECT_EQ(feedback.started, DictionaryData::ProgressMaximum);
    EXPECT_EQ(feedback.caption, QStringLiteral("Wczytuję słownik..."));
    EXPECT_TRUE(feedback.closed);
}

TEST(DictionaryLoad, PicksTheStoredFormAndKeepsTheDictionaryWhenThereIsNone)
{
    QTemporaryDir dir;
    // The plain file and its stored form beside it: the stored form wins.
    WriteDictionary(dir.path() + QStringLiteral("/Slownik.txt"), {Line(1, 1, QStringLiteral("plain"), QStringLiteral("x"))});
    WriteDictionary(dir.path() + QStringLiteral("/Slownik.txtde"), {Line(1, 1, QStringLiteral("stored"), QStringLiteral("y"))});
    DictionaryData data;
    CountingFeedback feedback;
    // Asking for the plain name reads the ".txtde" beside it. Once that file is gone, the same
    // call reads the plain, unshifted file.
    ASSERT_TRUE(data.WczytajDane(dir.path() + QStringLiteral("/Slownik.txt"), feedback, {}));
    EXPECT_EQ(Headwords(data.Entries()), QStringList{QStringLiteral("stored")});

    QFile::remove(dir.path() + QStringLiteral("/Slownik.txtde"));
    ASSERT_TRUE(data.WczytajDane(dir.path() + QStringLiteral("/Slownik.txt"), feedback, {}));
    EXPECT_EQ(Headwords(data.Entries()), QStringList{QStringLiteral("plain")});

    // A missing file makes WczytajDane return false and keeps the entries of the last successful
    // load rather than emptying them.
    EXPECT_FALSE(data.WczytajDane(dir.path() + QStringLiteral("/Brak.txtde"), feedback, {}));
    EXPECT_EQ(Headwords(data.Entries()), QStringList{QStringLiteral("plain")});
}

TEST(DictionarySearch, PluralsFallBackToTheSingularOfTheCourseLanguage)
{
    const DictionaryData data = Loaded({Line(1, 1, QStringLiteral("box"), QStringLiteral("pudełko")),
                                        Line(2, 1, QStringLiteral("cheval"), QStringLiteral("koń")),
                                        Line(3, 1, QStringLiteral("libro"), QStringLiteral("książka")),
                                        Line(4, 1, QStringLiteral("das Kind (Kinder)"), QStringLiteral("dziecko")),
                                        Line(5, 1, QStringLiteral("Haus"), QStringLiteral("dom"))});
    struct Case {
        const char* typed;
        int language;
        const char* searched;
    };
    // The cases expect a plural ending of the given language to be stripped only when some
    // headword contains the shorter form; otherwise the typed text comes back unchanged. "Kinder"
    // in language 2 finds "Kind" inside "das Kind (Kinder)", while "boxes" in language 2 gets no
    // rule.
    const Case cases[] = {
        {"boxes", 1, "box"},       {"boxes", 2, "boxes"},  // a rule applies in its own language only
        {"chevaux", 5, "cheval"},  {"libri", 3, "libro"},
        {"Kinder", 2, "Kind"},     {"Hauses", 1, "Haus"},
        {"trees", 1, "trees"},     // no headword holds "tre" or "tree"
        {"haus", 2, "haus"},       // case as typed: "haus" is not in "Haus"
        {"box", 1, "box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data.SingularOf(QString::fromUtf8(c.typed), c.language, false), QString::fromUtf8(c.searched))
            << c.typed << " in language " << c.language;

    // Search applies the same fallback, so "boxes" finds "box". Unlike SingularOf it matches
    // whatever the case, so "HAUS" finds "Haus".
    EXPECT_EQ(Headwords(data.Search(QStringLiteral("boxes"), 1, false, false)), QStringList{QStringLiteral("box")});
    EXPECT_EQ(Headwords(data.Search(QStringLiteral("HAUS"), 2, false, false)), QStringList{QStringLiteral("Haus")});
}

TEST(DictionarySearch, WholeWordsAndTranslations)
{
    const DictionaryData data = Loaded({Line(1, 3, QStringLiteral("go"), QStringLiteral("iść")),
                                        Line(2, 3, QStringLiteral("going"), QStringLiteral("idący")),
                                        Line(3, 5, QStringLiteral("go (away)"), QStringLiteral("odejść")),
                                        Line(4, 5, QStringLiteral("to go"), QStringLiteral("na wynos")),
                                        Line(5, 5, QStringLiteral("going to go"), QStringLiteral("zamierzać iść")),
                                        Line(6, 1, QStringLiteral("bread"), QStringLiteral("chleb [2] bułka"))});
    // With the whole-word flag, "go" must stand as a word of the headword: "going" is left out
    // while "go (away)" and "going to go" stay. Without the flag, all five headwords holding "go"
    // match, and "bread" never does.
    EXPECT_EQ(Headwords(data.Search(QStringLiteral("go"), 1, false, true)),
              (QStringList{QStringLiteral("go"), QStringLiteral("go (away)"), QStringLiteral("to go"),
                           QStringLiteral("going to go")}));
    EXPECT_EQ(data.Search(QStringLiteral("go"), 1, false, false).size(), 5u);

    // Translations are searched after their first four characters (the class marker).
    EXPECT_TRUE(data.Search(QStringLiteral("[3]"), 1, true, false).empty());
    // Translation search ignores case for Polish letters too. "IŚĆ" matches "iść" in entries 1 and
    // 5 but not "idący".
    EXPECT_EQ(Headwords(data.Search(QStringLiteral("IŚĆ"), 1, true, true)),
              (QStringList{QStringLiteral("go"), QStringLiteral("going to go")}));
    // Only the first four characters are skipped, so a marker later in the text, as in "chleb [2]
    // bułka", does not stop the word after it from being found.
    EXPECT_EQ(Headwords(data.Search(QStringLiteral("bułka"), 1, true, true)), QStringList{QStringLiteral("bread")});
}

TEST(DictionarySearch, LettersListWhatBeginsWithThem)
{
    const DictionaryData data = Loaded({Line(1, 1, QStringLiteral("Bread"), QStringLiteral("chleb")),
                                        Line(2, 1, QStringLiteral("bus"), QStringLiteral("autobus")),
                                        Line(3, 1, QStringLiteral("cheese"), QStringLiteral("ser")),
                                        Line(4, 1, QStringLiteral("tomato"), QStringLiteral("pomidor")),
                                        Line(5, 1, QStringLiteral("rabbit"), QStringLiteral("królik"))});
    // ByLetter compares the first letter whatever its case and keeps file order. With the second
    // argument true it looks at the translation after its marker, so 'p' finds "tomato" through
    // "[1] pomidor".
    EXPECT_EQ(Headwords(data.ByLetter(u'B', false)), (QStringList{QStringLiteral("Bread"), QStringLiteral("bus")}));
    EXPECT_EQ(Headwords(data.ByLetter(u'p', true)), QStringList{QStringLiteral("tomato")});
    EXPECT_TRUE(data.ByLetter(u'x', false).empty());
}

// Every letter the same width, so the wrapping is plain to see.
int TenPerLetter(const QString& word, bool) { return 10 * static_cast<int>(word.size()); }

TEST(DictionaryLayoutTest, ColumnsWrapAndTheBoxCutsTheList)
{
    const std::vector<TDane> entries{
        {1, QStringLiteral("a lot of things to say again"), QStringLiteral("n"), QStringLiteral("[5] dużo"), {}},
        {2, QStringLiteral("go"), QStringLiteral("v"), QStringLiteral("[3] iść [5] jechać daleko stąd"), {}},
        {3, QStringLiteral("end"), QStringLiteral("n"), QStringLiteral("[1] koniec"), {}},
        {4, QStringLiteral("last"), QStringLiteral("n"), QStringLiteral("[1] ostatni"), {}},
    };
    // The box is 400 by 100 with 20-pixel rows, so at most 5 rows are laid out, starting from
    // entry index 0.
    const DictionaryPage page = LayOutDictionary(entries, 0, QSize(400, 100), 20, TenPerLetter);
    EXPECT_EQ(page.VisibleRows, 5);
    auto at = [&](const QString& text) {
        for (const DictionaryWord& word : page.Words)
            if (word.Text == text)
                return word.TopLeft;
        return QPoint(-1, -1);
    };
    // Headwords from x 10, each word followed by 4 pixels, wrapping when a
    // word would end beyond x 200 ("say" ends at 200 exactly and stays).
    EXPECT_EQ(at(QStringLiteral("a")), QPoint(10, 0));
    // "a" spans 10..20, and the 4-pixel gap puts "lot" at 24. Likewise "of" starts at 58, "things"
    // at 82, "to" at 146 and "say" at 170..200, while "again" would have ended at 254.
    EXPECT_EQ(at(QStringLiteral("lot")), QPoint(24, 0));
    EXPECT_EQ(at(QStringLiteral("say")), QPoint(170, 0));
    EXPECT_EQ(at(QStringLiteral("again")), QPoint(10, 20));
    // Translations from x 200, class markers shown as their abbreviation.
    EXPECT_EQ(at(QStringLiteral("loc")), QPoint(200, 0));
    EXPECT_EQ(at(QStringLiteral("dużo")), QPoint(234, 0));
    // The next entry starts below the taller column; the translation wraps at the box's width.
    EXPECT_EQ(at(QStringLiteral("go")), QPoint(10, 40));
    EXPECT_EQ(at(QStringLiteral("v")), QPoint(200, 40));
    // Trace of the second translation: "v" takes 200..210, "iść" 214..244, "loc" 248..278 and
    // "jechać" 282..342. "daleko" would end at 406, beyond the box's 400, so it wraps to x 200 one
    // row down.
    EXPECT_EQ(at(QStringLiteral("jechać")), QPoint(282, 40));
    EXPECT_EQ(at(QStringLiteral("daleko")), QPoint(200, 60));
    // The second entry took rows 2 and 3, so the third starts at y 80. The fourth would start at y
    // 100, the box's height.
    EXPECT_EQ(at(QStringLiteral("end")), QPoint(10, 80));
    // Nothing falls below the box.
    EXPECT_EQ(at(QStringLiteral("last")), QPoint(-1, -1));
    // The markers are "[5]" of the first entry, "[3]" and "[5]" of the second, and "[1]" of the
    // third. The fourth entry, cut off by the box, adds none.
    const auto markers = std::count_if(page.Words.begin(), page.Words.end(), [](const DictionaryWord& w) { return w.Marker; });
    EXPECT_EQ(markers, 4);

    // From a later entry on.
    EXPECT_EQ(LayOutDictionary(entries, 3, QSize(400, 100), 20, TenPerLetter).Words.front().Text, QStringLiteral("last"));

    // The expectations pin the edge: a difference of one between the arguments gives 0, a
    // difference of two gives 2, and 100 against 10 gives 90.
    EXPECT_EQ(DictionaryScrollMax(100, 10), 90);
    EXPECT_EQ(DictionaryScrollMax(11, 10), 0);
    EXPECT_EQ(DictionaryScrollMax(12, 10), 2);
}

} // namespace
