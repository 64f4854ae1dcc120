/*
 * Drives the dictionary window TfrmSlownik on the demo data found in KURS_PROGRAM_DIR. The tests
 * cover looking a word up, searching from the field with Enter and the whole-word box, the letter
 * buttons, the accent keyboard for each course language, and the logging of a damaged line.
 * Resources and hints are global, so the fixture loads them once per suite, while each test gets a
 * fresh window with the language 1 dictionary read. App() holds shared state that tests change,
 * ExeDir and CourseLanguage, so SetUp and TearDown put both back. Two tests save a screenshot into
 * KURS_SCREENSHOT_DIR.
 */
#include "aids/dictionary/TfrmSlownik.h"

#include "app/Skin.h"
#include "controls/ResourceLibrary.h"

#include "course/AppState.h"
#include "course/CourseModel.h"
#include "course/TextCodec.h"

#include "exercises/ScreenRules.h"

#include "controls/TEDCheckBox.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdResButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString ProgramDir = QStringLiteral(KURS_PROGRAM_DIR);

class DictionaryWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        App().ExeDir = ProgramDir;
        Resources().load(ProgramDir);
        Course().LoadHints(ProgramDir + QStringLiteral("/Config/definitions.xml"), 0);
    }
    void SetUp() override
    {
        // ExeDir is set again for each test because the DictionaryFile test points it at a
        // temporary folder and restores it only when it runs to its end.
        App().ExeDir = ProgramDir;
        // The tests assume language 1. The accent test switches it, and TearDown sets it back.
        App().CourseLanguage = 1;
        window = std::make_unique<TfrmSlownik>();
        window->WczytajDane(ProgramDir + QStringLiteral("/Dane1/Slownik.txtde"));
    }
    void TearDown() override { App().CourseLanguage = 1; }

    // Found by object name; a renamed field makes this null, and the test then crashes rather than
    // fails.
    QLineEdit* Field() const { return window->findChild<QLineEdit*>(QStringLiteral("edtSzukaj")); }
    QStringList ShownHeadwords() const
    {
        QStringList words;
        for (const TDane& entry : window->Shown())
            words << entry.Headword;
        return words;
    }

    std::unique_ptr<TfrmSlownik> window;
};

// Every word the demo lessons teach can be looked up.
TEST_F(DictionaryWindow, TheDemoDictionaryHoldsEveryWordOfTheDemoLessons)
{
    for (int language : {1, 2}) {
        window->WczytajDane(ProgramDir + QStringLiteral("/Dane%1/Slownik.txtde").arg(language));
        QStringList headwords;
        for (const TDane& entry : window->Data().Entries())
            headwords << entry.Headword;
        // A floor on the size catches a dictionary that loaded only partly or not at all.
        EXPECT_GT(headwords.size(), language == 1 ? 200 : 60);
        QDir dane(ProgramDir + QStringLiteral("/Dane%1").arg(language));
        // QRegularExpression's '.' does not match a line break by default, so the word between the
        // tags must sit on one line. The lazy ".*?" stops at the first closing tag.
        const QRegularExpression word(QStringLiteral("<slowko[^>]*>\\s*<tresc>(.*?)</tresc>"));
        for (const QString& name : dane.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            QFile file(dane.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = word.globalMatch(text); it.hasNext();) {
                const QString taught = it.next().captured(1).trimmed();
                // A trailing bracketed part is dropped for the looser checks. For example, a
                // taught "go (away)" gives the bare "go", which a headword "go" or one beginning
                // "go " accepts.
                const QString bare = QString(taught).remove(QRegularExpression(QStringLiteral(" \\(.*\\)$")));
                EXPECT_TRUE(std::any_of(headwords.begin(), headwords.end(),
                                        [&](const QString& h) { return h == taught || h.startsWith(bare + u' ') || h == bare; }))
                    << name.toStdString() << ": " << taught.toStdString();
            }
        }
    }
}

TEST_F(DictionaryWindow, ALookUpFillsTheFieldShowsTheWindowAndSearches)
{
    // Only "sandwich" is listed, because the plural falls back to its singular in language 1.
    window->LookUp(QStringLiteral("sandwiches"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Field()->text(), QStringLiteral("sandwiches"));
    EXPECT_EQ(ShownHeadwords(), QStringList{QStringLiteral("sandwich")});

    // Typing and Enter search again; the whole-word box narrows the result.
    Field()->setText(QStringLiteral("go"));
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_TRUE(ShownHeadwords().contains(QStringLiteral("going to")));
    // Click toggles the whole-word box, so the second Enter leaves out "good", which merely
    // contains "go".
    window->findChild<TEDCheckBox*>(QStringLiteral("chkCaleWyrazy"))->Click();
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_TRUE(ShownHeadwords().contains(QStringLiteral("go")));
    EXPECT_TRUE(ShownHeadwords().contains(QStringLiteral("to go")));
    EXPECT_FALSE(ShownHeadwords().contains(QStringLiteral("good")));

    QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    window->grab().save(QStringLiteral(KURS_SCREENSHOT_DIR) + QStringLiteral("/dictionary-search.png"));
}

TEST_F(DictionaryWindow, LetterButtonsLiveWhileTheWindowShows)
{
    // The letter buttons exist only while the window shows: there are none before ShowDictionary
    // and 27 after it.
    EXPECT_EQ(window->findChildren<TEdResButton*>(QRegularExpression(QStringLiteral("^Litera\\d+$"))).size(), 0);
    window->ShowDictionary();
    const auto letters = window->findChildren<TEdResButton*>(QRegularExpression(QStringLiteral("^Litera\\d+$")));
    ASSERT_EQ(letters.size(), 27);
    auto letter = [&](int n) { return window->findChild<TEdResButton*>(QStringLiteral("Litera%1").arg(n)); };
    // The positions fit rows of seven 22-pixel buttons starting at (360, 68). Button 8 is row 1,
    // column 1, at (382, 90), and button 26 is row 3, column 5, at (470, 134), twice as wide.
    EXPECT_EQ(letter(0)->geometry(), QRect(360, 68, 22, 22));
    EXPECT_EQ(letter(8)->geometry(), QRect(382, 90, 22, 22)); // second row
    EXPECT_EQ(letter(26)->geometry(), QRect(470, 134, 44, 22));

    emit letter(1)->clicked(); // B
    ASSERT_FALSE(window->Shown().empty());
    for (const TDane& entry : window->Shown())
        EXPECT_TRUE(entry.Headword.startsWith(u'b', Qt::CaseInsensitive)) << entry.Headword.toStdString();
    // With translations searched, the letter is compared after the four characters of the class
    // marker.
    window->findChild<TEDCheckBox*>(QStringLiteral("rdSzukajTlumaczenia"))->Click();
    emit letter(1)->clicked();
    for (const TDane& entry : window->Shown())
        EXPECT_TRUE(entry.Translation.mid(4).startsWith(u'b', Qt::CaseInsensitive)) << entry.Translation.toStdString();
    // The last button lists every entry.
    emit letter(26)->clicked();
    EXPECT_EQ(window->Shown().size(), window->Data().Entries().size());

    window->hide();
    // Hiding removes the buttons through deferred deletion, so pending DeferredDelete events are
    // delivered before they are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChildren<TEdResButton*>(QRegularExpression(QStringLiteral("^Litera\\d+$"))).size(), 0);
}

TEST_F(DictionaryWindow, AccentedLettersFollowTheCourseLanguage)
{
    struct Case {
        int language;
        bool keyboard;
    };
    // Language 1 shows no keyboard button while 2 and 5 do, and the keyboard itself stays hidden
    // until that button is pressed.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{5, true}}) {
        App().CourseLanguage = c.language;
        window->ShowDictionary();
        EXPECT_EQ(window->findChild<TEdResButton*>(QStringLiteral("_btnKlawiaturka"))->isVisible(), c.keyboard);
        EXPECT_FALSE(window->findChild<TEdKlawiaturka*>(QStringLiteral("Klawiaturka"))->isVisible());
        window->hide();
    }

    App().CourseLanguage = 2;
    window->ShowDictionary();
    // The keyboard's keys type into the search field.
    emit window->findChild<TEdResButton*>(QStringLiteral("_btnKlawiaturka"))->clicked();
    auto* keyboard = window->findChild<TEdKlawiaturka*>(QStringLiteral("Klawiaturka"));
    ASSERT_TRUE(keyboard->isVisible());
    Field()->setText(QStringLiteral("M"));
    // Keys are numbered from 1, hence the index of 'ü' in Symbole() plus one.
    emit keyboard->buttonClick(static_cast<int>(keyboard->Symbole().indexOf(u'ü')) + 1);
    EXPECT_EQ(Field()->text(), QStringLiteral("Mü"));
    window->grab().save(QStringLiteral(KURS_SCREENSHOT_DIR) + QStringLiteral("/dictionary-keyboard.png"));
    Field()->clear();
    // Each Ctrl+letter must type the accented letter that AccentShortcut gives for language 2, or
    // nothing when it gives none.
    for (char key = 'A'; key <= 'Z'; ++key) {
        Field()->clear();
        QTest::keyClick(Field(), key, Qt::ControlModifier);
        const auto accent = AccentShortcut(QChar(key), false, 2);
        EXPECT_EQ(Field()->text(), accent ? QString(*accent) : QString()) << "Ctrl+" << key;
    }
}

TEST(DictionaryFile, ADamagedLineIsSkippedAndLogged)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/Config"));
    // The log is written under ExeDir's Config folder, so pointing ExeDir at the temporary folder
    // lets the test read its own log there, while resources still come from ProgramDir.
    App().ExeDir = dir.path();
    Resources().load(ProgramDir);
    QByteArray bytes("\xFF\xFE", 2);
    // The second line has its fourth stored character replaced by a shifted 'x', so after decoding
    // it no longer parses while its neighbours still do.
    for (const QString& line : {EncodeDictionaryLine(1, 1, QStringLiteral("box"), QStringLiteral("[1] pudełko")),
                                EncodeDictionaryLine(2, 1, QStringLiteral("bus"), QStringLiteral("[1] autobus"))
                                    .replace(3, 1, QChar(u'x' + DictionaryShift)),
                                EncodeDictionaryLine(3, 3, QStringLiteral("go"), QStringLiteral("[3] iść"))}) {
        const QString withEnd = line + QStringLiteral("\r\n");
        for (QChar c : withEnd) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    QFile file(dir.path() + QStringLiteral("/Slownik.txtde"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    TfrmSlownik window;
    window.WczytajDane(dir.path() + QStringLiteral("/Slownik.txtde"));
    ASSERT_EQ(window.Data().Entries().size(), 2u);
    QFile log(dir.path() + QStringLiteral("/Config/log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is read as Windows-1250, the encoding in which it holds the message's Polish
    // letters.
    const QString text = DecodeWindows1250(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Słownik: pominięto wiersz 2"))) << text.toStdString();
    // This line is reached only when every assertion passes; the fixture's SetUp sets ExeDir again
    // in any case.
    App().ExeDir = ProgramDir;
}

} // namespace
