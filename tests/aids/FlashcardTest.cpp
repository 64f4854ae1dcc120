/*
 * Tests the flashcard parts that need no window. These are FlashcardSheet's grid of cards per page
 * and the box of each card on either side, the shortening and wrapping of a card's text, reading a
 * lesson's words with FlashcardWords::Read, and painting a page with PaintFlashcardPage. MakeCards
 * places a list of texts on the sheet, numbering each card's position within its page, and the
 * painter draws those cards for one page and side. Painting goes into a QImage, so pixels can be
 * checked without a printer.
 */
#include "../course/CourseFixture.h"

#include "aids/flashcards/FlashcardPainter.h"
#include "aids/flashcards/FlashcardSheet.h"
#include "aids/flashcards/FlashcardWords.h"

#include <QImage>
#include <QPainter>

namespace {

// Gives "word 1" to "word N".
QStringList Numbered(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QStringLiteral("word %1").arg(i));
    return texts;
}

// Each word carries two translations, and the Polish list should hold only the one with id 0. The
// default type and parameter make a document that the reader takes as a lesson's word list.
QByteArray VocabularyDocument(int grupa, const QStringList& words, int typ = 100, int param1 = 7)
{
    QString body;
    for (const QString& word : words)
        body += QStringLiteral("<slowko sampel=\"x.wav\"><tresc>%1</tresc><tlumaczenie id=\"0\">pl %1</tlumaczenie>"
                               "<tlumaczenie id=\"1\">second</tlumaczenie></slowko>")
                    .arg(word);
    return Doc{.Typ = typ, .Param1 = param1, .Grupa = grupa, .Body = body}.Xml();
}

} // namespace

TEST(Flashcards, TwentyThreeCardsInTwoColumnsOfFiveFillThreePages)
{
    // Two columns of five give ten cards a page, and the page count rounds up: 23 cards need 3
    // pages, 20 need 2, and none need 0.
    const FlashcardSheet sheet(QSize(794, 1123), 2, 5);
    EXPECT_EQ(sheet.PerPage(), 10);
    EXPECT_EQ(sheet.PageCount(23), 3);
    EXPECT_EQ(sheet.PageCount(20), 2);
    EXPECT_EQ(sheet.PageCount(0), 0);
    const std::vector<_fiszka> cards = MakeCards(Numbered(23), sheet);
    for (int n = 21; n <= 23; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sheet.PageOf(n), 3);
        const _fiszka& card = cards[n - 1];
        // Positions restart on each page, so cards 21 to 23 take positions 1 to 3 of page 3, all
        // in the first column.
        EXPECT_EQ(card.position, n - 20);
        const QRect box = sheet.CardBox(card.position, FlashcardSheet::Foreign);
        EXPECT_EQ(box.left(), 1); // column 1
        EXPECT_EQ(box.top(), 1 + (n - 21) * sheet.CardHeight());
    }
    // Cards run down the first column before the second.
    EXPECT_EQ(sheet.CardBox(6, FlashcardSheet::Foreign).topLeft(), QPoint(1 + 397, 1));
}

TEST(Flashcards, ThePolishSideMirrorsTheColumns)
{
    const FlashcardSheet sheet(QSize(794, 1123), 3, 5);
    // With three columns each is 794 / 3 = 264 pixels wide. The Polish side puts column 1 at 528,
    // column 2 at 264 and column 3 at 0, at the same height as the foreign side.
    const int CW = 794 / 3;
    EXPECT_EQ(sheet.CardBox(1, FlashcardSheet::Polish).left(), 2 * CW);
    EXPECT_EQ(sheet.CardBox(1, FlashcardSheet::Foreign).left(), 1);
    EXPECT_EQ(sheet.CardBox(11, FlashcardSheet::Polish).left(), 0);
    EXPECT_EQ(sheet.CardBox(6, FlashcardSheet::Polish).left(), CW);
    EXPECT_EQ(sheet.CardBox(6, FlashcardSheet::Polish).top(), sheet.CardBox(6, FlashcardSheet::Foreign).top());
}

TEST(Flashcards, TheGridStaysWithinItsLimits)
{
    // Asking for 9 columns and 1 row gives 4 by 4, so both counts are brought into a fixed range.
    const FlashcardSheet sheet(QSize(794, 1123), 9, 1);
    EXPECT_EQ(sheet.Columns(), 4);
    EXPECT_EQ(sheet.Rows(), 4);
    // 9921 * 96 / 1200 = 793.68 and 14031 * 96 / 1200 = 1122.48. The expected 793 by 1122 shows
    // that the fraction is dropped, not rounded.
    EXPECT_EQ(FlashcardSheet::PageInScreenPixels(96, QSize(9921, 14031), 1200, 1200), QSize(793, 1122));
}

TEST(Flashcards, TheGermanEditionCutsTheBracketedPlural)
{
    struct Case {
        const char* name;
        QString text;
        bool german;
        QString shown;
    };
    // With the German flag, a closed bracketed part is removed with the spaces around it closed
    // up, and the outer spaces are trimmed. Without a closing bracket the text stays as given.
    const Case cases[] = {
        {"German plural", QStringLiteral("Haus (Häuser)"), true, QStringLiteral("Haus")},
        {"German words after the bracket", QStringLiteral("der Tisch (-e) groß"), true, QStringLiteral("der Tisch groß")},
        {"English keeps brackets", QStringLiteral("good morning (rano)"), false, QStringLiteral("good morning (rano)")},
        {"German without a bracket", QStringLiteral("  Auto "), true, QStringLiteral("Auto")},
        {"unclosed bracket", QStringLiteral("Haus (Häuser"), true, QStringLiteral("Haus (Häuser")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CardText(c.text, c.german), c.shown);
    }
}

TEST(Flashcards, LongTextsWrapAtTheCardWidthIntoAtMostFiveLines)
{
    auto width = [](const QString& text) { return static_cast<int>(text.size()) * 10; };
    // At 10 pixels a character on a 100-pixel card, "aa bb cc" (80) fits one line. "aaaa bbbb
    // cccc" (140) breaks after "aaaa bbbb" (90).
    EXPECT_EQ(WrapCardText(QStringLiteral("aa bb cc"), 100, width), QStringList{QStringLiteral("aa bb cc")});
    EXPECT_EQ(WrapCardText(QStringLiteral("aaaa bbbb cccc"), 100, width),
              (QStringList{QStringLiteral("aaaa bbbb"), QStringLiteral("cccc")}));
    // Any two of these words with their space measure 170, so each takes its own line. The sixth
    // and seventh words are dropped once five lines are full.
    const QStringList lines = WrapCardText(QStringLiteral("a1234567 b1234567 c1234567 d1234567 e1234567 f1234567 g"),
                                           100, width);
    EXPECT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.last(), QStringLiteral("e1234567"));
}

TEST(Flashcards, WordsComeFromTheLessonsVocabularyDocumentsAndADamagedOneIsSkipped)
{
    ProgramFolder folder;
    // Lesson 1 should take hello and bye from its own document and dog from the extra one of type
    // 61 in group 1. lekcja02_1 belongs to group 2, and the presentation is left out.
    folder.Write(QStringLiteral("Dane1/lekcja01_1.xml"), VocabularyDocument(1, {QStringLiteral("hello"), QStringLiteral("bye")}));
    folder.Write(QStringLiteral("Dane1/lekcja02_1.xml"), VocabularyDocument(2, {QStringLiteral("mum")}));
    folder.Write(QStringLiteral("Dane1/slowka_extra.xml"), VocabularyDocument(1, {QStringLiteral("dog")}, 61, 0));
    // A presentation's words are not the lesson's word list.
    folder.Write(QStringLiteral("Dane1/lekcja01_01_prezentacja.xml"), VocabularyDocument(1, {QStringLiteral("cat")}, 41, 0));
    // This is unfinished XML; the reader names the file in Failed and carries on with the rest.
    folder.Write(QStringLiteral("Dane1/lekcja01_2.xml"), QByteArray("<cwiczenie><config>"));
    const FlashcardWords words = FlashcardWords::Read(folder.Path() + QStringLiteral("/Dane1"), 1);
    EXPECT_EQ(words.Foreign, (QStringList{QStringLiteral("hello"), QStringLiteral("bye"), QStringLiteral("dog")}));
    EXPECT_EQ(words.Polish, (QStringList{QStringLiteral("pl hello"), QStringLiteral("pl bye"), QStringLiteral("pl dog")}));
    EXPECT_EQ(words.Failed, QStringList{QStringLiteral("lekcja01_2.xml")});
    // No document has group 7, so that lesson yields no words.
    EXPECT_TRUE(FlashcardWords::Read(folder.Path() + QStringLiteral("/Dane1"), 7).Foreign.isEmpty());
}

TEST(Flashcards, APageShowsItsBorderAndTheCutLinesWhenTheyAreOn)
{
    // A 400 by 600 page of 2 by 4 cards gives cards of 200 by 150. The image is 401 by 601, so
    // pixels at x 400 and y 600 exist.
    const FlashcardSheet sheet(QSize(400, 600), 2, 4);
    const std::vector<_fiszka> cards = MakeCards(Numbered(3), sheet);
    for (bool cutLines : {true, false}) {
        SCOPED_TRACE(cutLines);
        QImage page(401, 601, QImage::Format_RGB32);
        // Blue remains wherever the painter leaves the page untouched, so the white expected at
        // the empty grid place proves it was painted.
        page.fill(Qt::blue);
        QPainter painter(&page);
        FlashcardLook look;
        look.CutLines = cutLines;
        look.LineColour = QColor(0xC0, 0xC0, 0xC0);
        PaintFlashcardPage(painter, sheet, cards, 1, FlashcardSheet::Foreign, look);
        painter.end();
        // The left and top border points are grey with or without cut lines. The vertical line at
        // x 200 and the row line at y 150 are grey only when CutLines is set.
        EXPECT_EQ(page.pixelColor(0, 300), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(page.pixelColor(200, 0), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(page.pixelColor(200, 420) == QColor(0xC0, 0xC0, 0xC0), cutLines);
        EXPECT_EQ(page.pixelColor(30, 150) == QColor(0xC0, 0xC0, 0xC0), cutLines);
        EXPECT_EQ(page.pixelColor(300, 560), QColor(Qt::white)); // an empty place of the grid
    }
}

TEST(Flashcards, EachCardsTextIsDrawnInItsOwnBox)
{
    const FlashcardSheet sheet(QSize(400, 600), 2, 4);
    const std::vector<_fiszka> cards = MakeCards(Numbered(1), sheet);
    for (FlashcardSheet::Side side : {FlashcardSheet::Polish, FlashcardSheet::Foreign}) {
        QImage page(401, 601, QImage::Format_RGB32);
        QPainter painter(&page);
        PaintFlashcardPage(painter, sheet, cards, 1, side, FlashcardLook{});
        painter.end();
        auto inked = [&page](const QRect& box) {
            // Samples each box two pixels in from its edges, so border and cut lines don't count
            // as ink. A gray value below 100 is taken as text.
            for (int y = box.top() + 2; y < box.bottom() - 2; ++y)
                for (int x = box.left() + 2; x < box.right() - 2; ++x)
                    if (qGray(page.pixel(x, y)) < 100)
                        return true;
            return false;
        };
        const QRect left(0, 0, 200, 150);
        const QRect right(200, 0, 200, 150);
        // The single card is at position 1. On the foreign side it sits in the left column, and on
        // the Polish side it is mirrored into the right.
        EXPECT_EQ(inked(left), side == FlashcardSheet::Foreign);
        EXPECT_EQ(inked(right), side == FlashcardSheet::Polish);
    }
}
