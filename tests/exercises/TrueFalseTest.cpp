/*
 * Tests the true/false exercise screen: answering, scoring, correction, layout and refused
 * documents. `Row` and `TrueFalseDocument` build a type-31 exercise from column captions and
 * sentences, each carrying its right answer in `odp`. The `TrueFalseScreen` fixture writes that
 * document into the learner's data folder and opens the screen on it. `ClickMark` clicks a row's
 * first or second mark through the layout the screen reports. `ModalWindows` catches message
 * boxes, which the parameterised refusals check for the load error.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/screens/prawdafalsz/TfrmTFGr.h"

#include "app/Skin.h"

#include "course/AppState.h"

#include "controls/SkinFonts.h"

#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QPointer>
#include <QTest>

namespace {

QString Row(int odp, const QString& text)
{
    // `odp` is the right answer for the sentence. Every row gets id 1, so the tests tell rows
    // apart only by their order.
    return QStringLiteral("<zdanie id=\"1\" odp=\"%1\" sampel=\"\"><tresc>%2</tresc>"
                          "<tlumaczenie id=\"0\">x</tlumaczenie></zdanie>")
        .arg(odp)
        .arg(text);
}

QByteArray TrueFalseDocument(const QString& columns, const QStringList& rows)
{
    Doc doc;
    // 31 matches the type passed to `TfrmTFGr::Open` below.
    doc.Typ = 31;
    doc.Body = QStringLiteral("<html/>") + columns +
               QStringLiteral("<polecenie id=\"0\">Zaznacz, czy zdania są prawdziwe.</polecenie>") + rows.join(QString());
    return doc.Xml();
}

const QString TwoColumns = QStringLiteral("<kolumna id=\"1\">Prawda</kolumna><kolumna id=\"2\">Fałsz</kolumna>");

class TrueFalseScreen : public ::testing::Test {
protected:
    void SetUp() override { folder.MakeCurrent(); }
    void TearDown() override
    {
        // The QPointer is null if opening failed or the window was already destroyed, so only a
        // live screen is closed.
        if (screen)
            screen->close();
    }
    TfrmTFGr* Open(const QString& columns, const QStringList& rows)
    {
        folder.Write(QStringLiteral("Dane1/l01_prawdafalsz.xml"), TrueFalseDocument(columns, rows));
        screen = TfrmTFGr::Open(App().DanePath(QStringLiteral("l01_prawdafalsz.xml")), 31);
        return screen;
    }
    void ClickMark(int row, bool first)
    {
        const TrueFalseLayout::Row& r = screen->Layout().Rows[row];
        // The (5,5) offset puts the click inside the mark's picture rather than on its corner.
        QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, (first ? r.First : r.Second) + QPoint(5, 5));
    }
    void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    ProgramFolder folder;
    ModalWindows modal;
    QPointer<TfrmTFGr> screen;
};

TEST_F(TrueFalseScreen, ThreeRightAndOneUnansweredScoreSeventyFiveAndTheCorrectionShowsEveryRightColumn)
{
    // The right answers are 1, 0, 1, 0.
    ASSERT_NE(Open(TwoColumns, {Row(1, "Anna is from Poland."), Row(0, "Tom is from Kraków."),
                                Row(1, "Anna is fourteen."), Row(0, "Tom is thirteen.")}),
              nullptr);
    ASSERT_EQ(screen->Table().Rows.size(), 4u);
    // QRect::bottom is inclusive, so bottom()+1 is the first pixel below the instruction. The
    // drawing area must start 45 pixels below that.
    EXPECT_EQ(screen->Obszar()->y(), screen->findChild<QWidget*>(QStringLiteral("Polecenie"))->geometry().bottom() + 1 + 45);

    // The first mark records 1 and the second records 0, as row 1 shows. Rows 0 to 2 therefore
    // match their `odp`, and row 3 stays unanswered: 3 of 4 is the 75 checked below.
    ClickMark(0, true);
    ClickMark(1, true);
    ClickMark(1, false); // the second click moves the answer
    ClickMark(2, true);
    const TrueFalseLayout::Word& word = screen->Layout().Rows[3].Words.front();
    // A click on the first word of row 3 must not answer the row.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, word.Rect.center());
    EXPECT_EQ(screen->Table().Rows[3].Answer, TTrueFalseItem::NotAnswered) << "the sentence text takes no clicks";
    EXPECT_EQ(screen->Table().Rows[1].Answer, 0);

    Press(screen->btnSpr());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 75);
    EXPECT_TRUE(screen->btnPopraw()->isVisible());
    ClickMark(3, true);
    EXPECT_EQ(screen->Table().Rows[3].Answer, TTrueFalseItem::NotAnswered) << "a checked table takes no answers";

    // The unanswered row shows the wrong sign and two empty marks.
    const QImage checked = screen->Obszar()->grab().toImage();
    const TrueFalseLayout::Row& unanswered = screen->Layout().Rows[3];
    const QImage wrong = SkinPicture(QStringLiteral("IMG_Zle"));
    // The pixel check is skipped when the skin has no picture for the wrong sign.
    if (!wrong.isNull()) {
        // Only the centre pixel of the sign's box is compared with the centre of the skin picture.
        EXPECT_EQ(checked.copy(QRect(unanswered.Sign, wrong.size())).pixelColor(wrong.width() / 2, wrong.height() / 2),
                  wrong.pixelColor(wrong.width() / 2, wrong.height() / 2));
    }

    // The correction hides the score and its own button and switches the table to the corrected
    // view.
    Press(screen->btnPopraw());
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    EXPECT_EQ(screen->Table().CurrentView(), TrueFalseTable::View::Corrected);
}

TEST_F(TrueFalseScreen, CaptionsCentreOnColumnsAsWideAsTheWiderAndLongSentencesWrapUnderTheirStart)
{
    ASSERT_NE(Open(QStringLiteral("<kolumna id=\"1\">Poprawne zdanie</kolumna><kolumna id=\"2\">Nie</kolumna>"),
                   {Row(1, QString("There is a very long sentence here ").repeated(4)), Row(0, "Short.")}),
              nullptr);
    const TrueFalseLayout& layout = screen->Layout();
    const QFontMetrics bold(SkinFont(QStringLiteral("Verdana"), 9, true));
    // Both columns take the width of the wider bold caption plus 18.
    const int f = bold.horizontalAdvance(QStringLiteral("Poprawne zdanie")) + 18;
    EXPECT_EQ(layout.ColumnWidth, f);
    // The second column starts at f+6, so its centre is f+6+f/2. The narrow caption "Nie" is
    // placed with its middle there.
    EXPECT_EQ(layout.Caption2.x() + bold.horizontalAdvance(QStringLiteral("Nie")) / 2, f + 6 + f / 2)
        << "the caption is centred on its column";
    const auto& words = layout.Rows[0].Words;
    int lines = 1;
    // A change in a word's top marks the start of a new wrapped line.
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i].Rect.top() != words[i - 1].Rect.top()) {
            // Each wrapped line starts at 2f+10, where the sentence starts, and lies 27 pixels
            // below the line before it.
            EXPECT_EQ(words[i].Rect.left(), 2 * f + 10);
            EXPECT_EQ(words[i].Rect.top() - words[i - 1].Rect.top(), 27);
            ++lines;
        }
    }
    EXPECT_GE(lines, 2);
    // Row 1 must start directly below all lines of row 0, so one line is 27 pixels of row height.
    EXPECT_EQ(layout.Rows[1].Top, layout.Rows[0].Top + 27 * lines) << "the next row starts below the wrapped one";
}

struct Refusal {
    const char* Name;
    QString Columns;
    QStringList Rows;
};

class TrueFalseRefusals : public TrueFalseScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(TrueFalseRefusals, GiveTheLoadMessage)
{
    Open(GetParam().Columns, GetParam().Rows);
    // Each refused document gives exactly one message, which names the file.
    ASSERT_EQ(modal.Messages.size(), 1);
    EXPECT_EQ(modal.Messages[0], QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (l01_prawdafalsz.xml)"));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TrueFalseRefusals,
    ::testing::Values(Refusal{"single_column", QStringLiteral("<kolumna id=\"1\">Prawda</kolumna>"), {Row(1, "A.")}},
                      Refusal{"no_sentence", TwoColumns, {}},
                      Refusal{"answer_not_a_number", TwoColumns, {Row(1, "A.").replace("odp=\"1\"", "odp=\"tak\"")}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
