/*
 * Drives the gap-typing exercise screen through simulated keys and mouse clicks and checks what it
 * shows, stores, scores and prints. Each test writes an exercise document into a temporary program
 * folder with GapDocument, opens it through the fixture's Open and then reads state back through
 * the screen's accessors. Gaps are addressed by their order among the gaps, mapped to token
 * indices through the text's GapOrder. Modal messages and windows are captured by the ModalWindows
 * member, and learner settings are served from the fixture's own field, so a test can change them
 * between steps.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/LearnerSettings.h"
#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/wpisywanie/TfrmWpisywanie.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/TAALabel.h"
#include "controls/TEdKlawiaturka.h"
#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"
#include "controls/TWOwnrScrllBar.h"

#include <QLineEdit>
#include <QPointer>
#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Builds a whole exercise document. The type fills %1, the text with its gaps fills the CDATA of
// tresc, and the media and translation fill %3 and %4. The instruction holds a tilde between its
// two sentences, and the tests count on it showing as two lines.
QByteArray GapDocument(int typ, const QString& tresc, const QString& multimedia = {}, const QString& translation = {})
{
    // The single arg call with three strings fills %2, %3 and %4 in one pass. Text that itself
    // holds a percent sign and a digit is therefore not filled in again.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>1</id>"
                          "<multimedia>%3</multimedia><nazwa id=\"0\">List Kasi</nazwa><grupa>1</grupa>"
                          "<poziom>1</poziom><typ_cw>%1</typ_cw><param1>0</param1><param2>0</param2></config>"
                          "<body><html/><polecenie id=\"0\">Uzupełnij list Kasi.~Kliknij lukę.</polecenie>"
                          "<tresc><![CDATA[%2]]></tresc><tlumaczenie id=\"0\"><![CDATA[%4]]></tlumaczenie></body>"
                          "</cwiczenie>")
        .arg(typ)
        .arg(tresc, multimedia, translation)
        .toUtf8();
}

class GapTyping : public ::testing::Test {
protected:
    // Runs before every test, so each test gets a fresh folder, a present printer and the
    // abbreviation file loaded from that folder.
    void SetUp() override
    {
        folder.MakeCurrent();
        App().PrinterPresent = true;
        // An abbreviation list with one entry, written in the CRLF line ending that the loader
        // reads.
        folder.Write(QStringLiteral("Config/Skroty_1.txt"), "am:'m,\r\n");
        Course().LoadSkroty(folder.Path() + QStringLiteral("/Config/Skroty_1.txt"));
        // The lambda returns the fixture's settings at each call, so a change to settings takes
        // effect at the screen's next read without reopening it.
        SetLearnerSettingsSource([this] { return settings; });
    }
    void TearDown() override
    {
        // screen is a QPointer, so it is already null if the window was deleted during the test.
        if (screen)
            screen->close();
        // Clears the settings source so a lambda that captures this fixture does not outlive it.
        SetLearnerSettingsSource({});
    }
    // Writes the document under Dane1 and opens it through DanePath, so both must point at the
    // same language folder. The result is kept in screen so TearDown closes it.
    TfrmWpisywanie* Open(int typ, const QString& tresc, const QString& multimedia = {}, const QString& translation = {})
    {
        folder.Write(QStringLiteral("Dane1/l01_wpisywanie.xml"), GapDocument(typ, tresc, multimedia, translation));
        screen = TfrmWpisywanie::Open(App().DanePath(QStringLiteral("l01_wpisywanie.xml")), typ);
        return screen;
    }
    QPoint CentreOf(int token) const { return screen->GapRectOnScreen(token).center(); }
    // Maps gap number n to its token and reads the stored answer. In the first test, gap 0 is the
    // token of "<is>", not token 0.
    QString Answer(int gap) const { return screen->Text().Tokens()[screen->Text().GapOrder()[gap]].LearnerAnswer; }
    int Gap(int n) const { return screen->Text().GapOrder()[n]; }
    // Clicks the middle of the button, which is where its handler expects the press.
    void Click(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    ProgramFolder folder;
    LearnerSettings settings;
    ModalWindows modal;
    QPointer<TfrmWpisywanie> screen;
};

TEST_F(GapTyping, EnterMovesFromGapToGapAndTheCheckMarksCorrectsAndScores)
{
    ASSERT_NE(Open(4, QStringLiteral("My name <is> Kasia and <I'm/I am> from <Poland> .")), nullptr);
    QLineEdit* edit = screen->Edit();
    ASSERT_TRUE(edit->isVisible()) << "the field opens on the first gap";
    EXPECT_EQ(screen->CurrentGap(), Gap(0));
    // The field's top-left corner is the area's origin plus the gap's rectangle, one pixel higher.
    EXPECT_EQ(edit->geometry().topLeft(),
              screen->Obszar()->geometry().topLeft() + screen->GapRectOnScreen(Gap(0)).topLeft() - QPoint(0, 1))
        << "the field lies over its gap";

    QTest::keyClicks(edit, QStringLiteral("is"));
    // Return stores the typed answer and moves to the next gap. Tab, two lines below, does the
    // same.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->CurrentGap(), Gap(1));
    EXPECT_EQ(Answer(0), QStringLiteral("is"));
    QTest::keyClicks(edit, QStringLiteral("  I   am "));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(Answer(1), QStringLiteral("I am")) << "trimmed, runs of spaces made one";
    QTest::keyClicks(edit, QStringLiteral("poland"));
    // Return on the third and last gap wraps round to gap 0, which opens with its answer selected.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->CurrentGap(), Gap(0)) << "after the last gap comes the first";
    EXPECT_EQ(edit->text(), QStringLiteral("is"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("is"));

    Click(screen->btnSpr());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(screen->View(), GapView::Checked);
    EXPECT_FALSE(screen->Editable());
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    // Two of three gaps are right, and 2/3 rounds to 67.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 67) << "poland is wrong while case counts";
    ASSERT_TRUE(screen->btnPopraw()->isVisible());
    int rightMarks = 0, wrongMarks = 0;
    // Counts the right and wrong marks the layout draws after the check.
    for (const GapDrawItem& item : screen->Layout().Items) {
        rightMarks += item.What == GapDrawItem::MarkRight;
        wrongMarks += item.What == GapDrawItem::MarkWrong;
    }
    EXPECT_EQ(rightMarks, 2);
    EXPECT_EQ(wrongMarks, 1);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(0)));
    EXPECT_FALSE(edit->isVisible()) << "a checked text takes no answers";

    Click(screen->btnPopraw());
    EXPECT_EQ(screen->View(), GapView::Correction);
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    EXPECT_FALSE(screen->btnPopraw()->isVisible());
    // In correction view the accepted answer is drawn as an Answer item on the wrong gap's token.
    bool corrected = false;
    for (const GapDrawItem& item : screen->Layout().Items)
        corrected |= item.What == GapDrawItem::Answer && item.Text == u"Poland" && item.Token == Gap(2);
    EXPECT_TRUE(corrected) << "the accepted answer stands in the wrong gap";
    QTest::mouseMove(screen->Obszar(), CentreOf(Gap(2)));
    // The hint window text ends with the learner's own wrong answer in bold.
    EXPECT_TRUE(App().HintWindowText.endsWith(QStringLiteral(" <B>poland</B>"))) << "hovering shows what the learner wrote";

    QTest::qWait(QApplication::doubleClickInterval() + 50); // a later click, not the second of a double click
    // In checked or correction view this button restarts the exercise and clears every answer.
    Click(screen->btnSpr()); // "Jeszcze raz"
    EXPECT_EQ(screen->View(), GapView::Answering);
    EXPECT_TRUE(screen->Editable());
    EXPECT_EQ(Answer(0), QString());
    EXPECT_TRUE(edit->isVisible());
}

TEST_F(GapTyping, ADoubleClickOnTheCheckButtonKeepsTheResult)
{
    ASSERT_NE(Open(4, QStringLiteral("My name <is> Kasia.")), nullptr);
    QTest::keyClicks(screen->Edit(), QStringLiteral("is"));
    Click(screen->btnSpr());
    // This second click comes within the double-click interval of the first.
    Click(screen->btnSpr()); // the second click of a double click
    EXPECT_TRUE(screen->PanelWynik()->isVisible()) << "the score stays on show";
    // Tag stays 1 while the result shows. A later click sets it back to 0.
    EXPECT_EQ(screen->btnSpr()->Tag(), 1);
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 100);
    EXPECT_EQ(Answer(0), QStringLiteral("is"));

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Click(screen->btnSpr());
    EXPECT_EQ(screen->btnSpr()->Tag(), 0) << "a later click starts again";
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
    // A quick click right after the restart still leaves Tag at 0, so nothing is checked.
    Click(screen->btnSpr());
    EXPECT_EQ(screen->btnSpr()->Tag(), 0) << "nor does a quick click check the fresh text at once";
}

TEST_F(GapTyping, TheInstructionIsFifteenPointsAndTwoLinesOfItStayAboveTheTextPanel)
{
    ASSERT_NE(Open(4, QStringLiteral("My name <is> Kasia.")), nullptr);
    TAALabel* instruction = screen->Polecenie();
    // 15 points × 96/72 = 20 pixels.
    EXPECT_EQ(instruction->font().pixelSize(), 20) << "15 points at 96 dots per inch";
    ASSERT_GT(instruction->height(), 27) << "the document's instruction has two lines";
    // The white panel is taken to start 14 pixels above the text area.
    const int panelTop = screen->Obszar()->y() - 14;
    EXPECT_GT(panelTop, instruction->geometry().bottom()) << "the white panel starts below the instruction";
}

TEST_F(GapTyping, TheLearnersCaseSettingDecidesWhetherLetterCaseCounts)
{
    // Runs once with each case setting. The screen is closed each round so the next Open builds it
    // afresh.
    for (const bool caseSensitive : {true, false}) {
        SCOPED_TRACE(caseSensitive);
        settings.CaseSensitive = caseSensitive;
        ASSERT_NE(Open(4, QStringLiteral("Jonas kommt aus <Berlin>.")), nullptr);
        QTest::keyClicks(screen->Edit(), QStringLiteral("berlin"));
        Click(screen->btnSpr());
        // "berlin" against "Berlin" scores 0 when case counts and 100 when it does not.
        EXPECT_EQ(screen->PanelWynik()->Wynik(), caseSensitive ? 0 : 100);
        screen->close();
    }
}

TEST_F(GapTyping, ClicksOpenTheFieldOnAGapAndAClickBesideStoresTheAnswer)
{
    // The three line breaks leave empty space at the bottom of the area, away from any gap.
    ASSERT_NE(Open(4, QStringLiteral("I <am> from <Poland>. I live in Gdańsk.<BR><BR><BR>Bye!")), nullptr);
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(1)));
    EXPECT_EQ(screen->CurrentGap(), Gap(1));
    QTest::keyClicks(screen->Edit(), QStringLiteral("Poland"));
    // Clicks 5 pixels in from the area's bottom-left corner, where there is no gap.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, QPoint(5, screen->Obszar()->height() - 5));
    EXPECT_FALSE(screen->Edit()->isVisible());
    EXPECT_EQ(Answer(1), QStringLiteral("Poland"));
    EXPECT_EQ(screen->CurrentGap(), Gap(1)) << "a click beside the gaps does not move on";

    // An answered gap opens with its answer selected; while it is edited its stored answer is cleared.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(1)));
    EXPECT_EQ(screen->Edit()->selectedText(), QStringLiteral("Poland"));
    EXPECT_EQ(Answer(1), QString());
    // This point is on the window itself, outside the text area.
    QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(20, 700));
    EXPECT_EQ(Answer(1), QStringLiteral("Poland")) << "a click on the background stores it too";
}

TEST_F(GapTyping, AFieldBelowTheAreaScrollsIntoView)
{
    QString tresc;
    // Forty lines with one gap each make the text taller than the area, so the scroll bar is
    // needed.
    for (int i = 0; i < 40; ++i)
        tresc += QStringLiteral("Line %1 <gap%1><BR>").arg(i);
    ASSERT_NE(Open(4, tresc), nullptr);
    ASSERT_TRUE(screen->ScrollBar()->isVisible());
    const int areaHeight = screen->Obszar()->height();
    // Twenty-nine Returns step from gap 0 to gap 29.
    for (int n = 1; n < 30; ++n)
        QTest::keyClick(screen->Edit(), Qt::Key_Return);
    EXPECT_EQ(screen->CurrentGap(), Gap(29));
    EXPECT_GT(screen->ScrollBar()->Position(), 0);
    const QRect field = screen->GapRectOnScreen(Gap(29));
    // The gap's rectangle is in area coordinates, so it must lie between 0 and the area's height.
    EXPECT_GE(field.top(), 0);
    EXPECT_LE(field.bottom(), areaHeight);
    // The offset is counted in whole lines. For example, position 10 with a line height of 20
    // gives 200 pixels.
    EXPECT_EQ(screen->ScrollOffset(), screen->ScrollBar()->Position() * screen->Layout().LineHeight);
}

TEST_F(GapTyping, AccentShortcutsWriteTheCourseLanguagesLetters)
{
    // Language 2 makes DanePath resolve into Dane2, which is where the document is written below.
    App().CourseLanguage = 2;
    App().FormatLanguageFolders();
    folder.Write(QStringLiteral("Dane2/l01_wpisywanie.xml"), GapDocument(4, QStringLiteral("Ich <heiße> Ania.")));
    screen = TfrmWpisywanie::Open(App().DanePath(QStringLiteral("l01_wpisywanie.xml")), 4);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->btnKlawiaturka()->isVisible());
    QTest::keyClicks(screen->Edit(), QStringLiteral("hei"));
    // With Control and Shift, S gives ß and U gives Ü, as the expected text shows.
    QTest::keyClick(screen->Edit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(screen->Edit(), Qt::Key_E);
    QTest::keyClick(screen->Edit(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(screen->Edit()->text(), QStringLiteral("heißeÜ"));
}

TEST_F(GapTyping, TheOnScreenKeyboardTypesIntoTheOpenGapAndCoversNoControl)
{
    App().CourseLanguage = 2;
    App().FormatLanguageFolders();
    folder.Write(QStringLiteral("Dane2/l01_wpisywanie.xml"),
                 GapDocument(4, QStringLiteral("Ich <heiße> Ania und <bin> zwölf."), {}, QStringLiteral("Nazywam się Ania.")));
    screen = TfrmWpisywanie::Open(App().DanePath(QStringLiteral("l01_wpisywanie.xml")), 4);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->btnTlumaczenie()->isVisible());
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(1)));
    QLineEdit* edit = screen->Edit();
    ASSERT_TRUE(edit->isVisible());
    QTest::keyClicks(edit, QStringLiteral("i"));

    Click(screen->btnKlawiaturka());
    TEdKlawiaturka* keyboard = screen->Klawiaturka();
    ASSERT_TRUE(keyboard->isVisible());
    // Finds the key by its symbol's index rather than its position, so the test does not depend on
    // the keyboard's layout.
    const int umlaut = keyboard->Symbole().indexOf(u'ä');
    ASSERT_GE(umlaut, 0);
    // KeyRect is static and given in the keyboard's own coordinates.
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, TEdKlawiaturka::KeyRect(umlaut).center());
    EXPECT_TRUE(edit->isVisible()) << "the gap stays open";
    EXPECT_EQ(screen->focusWidget(), edit) << "the gap keeps the focus";
    EXPECT_EQ(edit->text(), QStringLiteral("iä"));
    EXPECT_EQ(screen->CurrentGap(), Gap(1));
    // A quick second key reaches the window as a double click; it types too.
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, TEdKlawiaturka::KeyRect(umlaut).center());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("iää"));

    // Only direct children that are showing are compared with the keyboard's rectangle.
    for (QWidget* control : screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == keyboard || !control->isVisible())
            continue;
        EXPECT_FALSE(keyboard->geometry().intersects(control->geometry()))
            << "the keyboard covers " << control->objectName().toStdString();
    }
}

TEST_F(GapTyping, ChosenAnswersComeFromTheGapsListAndNeverShowMedia)
{
    // A file that starts with the RIFF header, so the media named in the document exists.
    folder.Write(QStringLiteral("Media1/Teksty/lista.wav"), "RIFF");
    // Type 33 offers each gap's alternatives in a drop-down list instead of a typed field.
    ASSERT_NE(Open(33, QStringLiteral("<Are/Is/Am> you from Poland? - Yes, I <am/is/are>."), QStringLiteral("lista.wav")),
              nullptr);
    EXPECT_FALSE(screen->btnMedia()->isVisible());
    EXPECT_FALSE(screen->btnMedia2()->isVisible());
    EXPECT_FALSE(screen->Edit()->isVisible());

    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(0)));
    QWidget* list = screen->DropDownList();
    ASSERT_TRUE(list->isVisible());
    QStringList items = screen->DropDownItems();
    // The order of the list is not checked, only which items it holds.
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()),
              (QSet<QString>{QStringLiteral("Are"), QStringLiteral("Is"), QStringLiteral("Am")}));
    EXPECT_EQ(list->x(), screen->Obszar()->x() + screen->GapRectOnScreen(Gap(0)).x());
    EXPECT_GE(list->width(), 93);
    // The index of the answer is looked up in the list as shown, because the list may be in any
    // order.
    const int right = static_cast<int>(items.indexOf(QStringLiteral("Are")));
    // Rows are 20 pixels high and start 1 pixel down, so row 2 is clicked at y = 1 + 40 + 10 = 51.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 1 + right * 20 + 10));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(Answer(0), QStringLiteral("Are"));

    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, CentreOf(Gap(1)));
    items = screen->DropDownItems();
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 1 + static_cast<int>(items.indexOf(QStringLiteral("is"))) * 20 + 10));
    EXPECT_EQ(Answer(1), QStringLiteral("is"));
    Click(screen->btnSpr());
    // One of two gaps is right, which scores 50.
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 50) << "only the first alternative is right";
}

TEST_F(GapTyping, ATextWithoutGapsIsRefusedAtLoadAndNeverScored)
{
    ASSERT_NE(Open(4, QStringLiteral("Nothing to fill in here.")), nullptr);
    // Loading reports the error but still returns a window, which the test then uses.
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Błąd podczas wczytywania pliku ćwiczenia! (l01_wpisywanie.xml)")});
    EXPECT_FALSE(screen->Edit()->isVisible());
    Click(screen->btnSpr());
    // Checking a text with no gaps shows no score.
    EXPECT_FALSE(screen->PanelWynik()->isVisible()) << "a 0 % would replace the learner's stored score";
}

TEST_F(GapTyping, TranslationOpensInTheTranslationWindowFromAWindows1250Page)
{
    ASSERT_NE(Open(4, QStringLiteral("Hello <Tom>!"), {}, QStringLiteral("Cześć, Tom!<br>Zażółć gęślą jaźń.")), nullptr);
    ASSERT_TRUE(screen->btnTlumaczenie()->isVisible());
    QString caption, shown;
    bool scrollBarShown = true;
    // Runs while the translation window is modal. It copies what the window shows, then closes it
    // with its own button so the click below can return.
    modal.OnModal = [&](QWidget* window) {
        auto* translation = qobject_cast<TfrmTlumaczenie*>(window);
        ASSERT_NE(translation, nullptr);
        caption = translation->Frame()->Caption();
        shown = translation->HTML()->toPlainText();
        scrollBarShown = translation->ScrollBar()->isVisible();
        QTest::mouseClick(translation->btnZamknij(), Qt::LeftButton, {}, translation->btnZamknij()->rect().center());
    };
    Click(screen->btnTlumaczenie());
    EXPECT_EQ(caption, QStringLiteral("Tłumaczenie"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Cześć, Tom!"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Zażółć gęślą jaźń.")));
    EXPECT_FALSE(scrollBarShown) << "a short page needs no scroll bar";
    // The screen writes the translation to tmp_wpis.html in the data folder before showing it.
    QFile page(App().DanePath(QStringLiteral("tmp_wpis.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // These checks compare raw bytes, so the expected text is given in the page's single-byte
    // encoding rather than UTF-8.
    EXPECT_TRUE(bytes.contains("Cze\x9c\xe6, Tom!")) << "the page is Windows-1250";
    EXPECT_TRUE(bytes.contains("Za\xbf&oacute;\xb3\xe6")) << "ó is written as its entity";
}

TEST_F(GapTyping, MissingFileAndMissingPrinterAreReported)
{
    // A missing file returns null. Its message carries the exercise type, here 4, and not the file
    // name.
    EXPECT_EQ(TfrmWpisywanie::Open(App().DanePath(QStringLiteral("brak.xml")), 4), nullptr);
    App().PrinterPresent = false;
    ASSERT_NE(Open(4, QStringLiteral("I <am> here.")), nullptr);
    Click(screen->btnDrukuj());
    // Both messages are recorded in order: first the missing file, then the missing printer.
    EXPECT_EQ(modal.Messages, (QStringList{QStringLiteral("Brak pliku ćwiczenia! (4)"),
                                           QStringLiteral("Brak zainstalowanej drukarki.")}));
    // Titles is indexed like Messages, so index 1 is the printer message.
    EXPECT_EQ(modal.Titles.value(1), QStringLiteral("Uwaga"));
}

// Turns a PDF into text with pdftotext, keeping the layout. It returns an empty string if the tool
// does not finish within 30 seconds.
QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(GapTyping, PrintsBlanksBeforeTheCheckAndTheAnswersAfterIt)
{
    // The picture tag is part of the text but should not appear as text on the sheet.
    ASSERT_NE(Open(4, QStringLiteral("<IMG LEFT> kasia.png </IMG>My name <is> Kasia and I live <in> Gdańsk.")), nullptr);
    const QString before = folder.Path() + QStringLiteral("/before.pdf");
    const QString after = folder.Path() + QStringLiteral("/after.pdf");
    // Prints the same screen twice. Before the second print, the first gap is typed and the text
    // is checked.
    for (const QString& file : {before, after}) {
        if (file == after) {
            QTest::keyClicks(screen->Edit(), QStringLiteral("is"));
            Click(screen->btnSpr());
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        screen->PrintTo(printer);
    }
    const QString blank = PdfText(before);
    EXPECT_TRUE(blank.contains(QStringLiteral("List Kasi"))) << blank.toStdString();
    EXPECT_TRUE(blank.contains(QStringLiteral("Uzupełnij list Kasi.")));
    // Before the check each gap prints as a run of ten underscores.
    EXPECT_TRUE(blank.contains(QStringLiteral("My name __________ Kasia and I live __________ Gdańsk.")));
    EXPECT_FALSE(blank.contains(QStringLiteral("kasia.png")));
    const QString answered = PdfText(after);
    // After the check the second gap, left empty, prints its accepted answer "in" as well.
    EXPECT_TRUE(answered.contains(QStringLiteral("My name is Kasia and I live in Gdańsk."))) << answered.toStdString();
}

// The files of a folder that match `pattern`, with their full paths.
QStringList FilesIn(const QString& folder, const QString& pattern)
{
    // Only regular files are listed, not subfolders.
    QStringList files;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
        files.append(folder + u'/' + name);
    return files;
}

// "Drukuj" prints on the default printer: here the PDF queue of the test
// services, made the default of this process through PRINTER. The queue's
// own PDF shows the job went through; the document it received has the text.
TEST_F(GapTyping, ThePrintButtonSendsTheSheetToThePrintQueue)
{
    const QString queue = qEnvironmentVariable("KURS_TEST_PRINTER");
    const QString output = qEnvironmentVariable("KURS_TEST_PRINTER_OUTPUT");
    const QString spool = qEnvironmentVariable("KURS_TEST_PRINTER_SPOOL");
    // All three variables come from the script that starts the print queue.
    ASSERT_FALSE(queue.isEmpty() || output.isEmpty() || spool.isEmpty())
        << "scripts/test-services.sh starts the print queue";
    // Set for this process only, just around the click, so the queue becomes the default printer.
    qputenv("PRINTER", queue.toLocal8Bit());
    // The files already there are recorded, so only new files count as this job's.
    const QStringList outputBefore = FilesIn(output, QStringLiteral("*.pdf"));
    const QStringList spoolBefore = FilesIn(spool, QStringLiteral("d*"));
    ASSERT_NE(Open(4, QStringLiteral("Ola and Piotr <are> friends.")), nullptr);
    Click(screen->btnDrukuj());
    // Removed right after the click so later tests print on the usual default again.
    qunsetenv("PRINTER");
    EXPECT_TRUE(modal.Messages.isEmpty()) << modal.Messages.join(u'|').toStdString();

    QString received;
    bool printed = false;
    QElapsedTimer waited;
    waited.start();
    // Polls every 250 ms for up to 60 s until a new output PDF exists and a new spool file holds
    // the sheet's text.
    while (!(printed && !received.isEmpty()) && waited.elapsed() < 60000) {
        QTest::qWait(250);
        for (const QString& file : FilesIn(spool, QStringLiteral("d*"))) {
            // Each new spool file is read only until one with the sheet's text is found.
            if (!spoolBefore.contains(file) && received.isEmpty()) {
                const QString text = PdfText(file);
                if (text.contains(QStringLiteral("Ola and Piotr")))
                    received = text;
            }
        }
        for (const QString& file : FilesIn(output, QStringLiteral("*.pdf")))
            printed = printed || !outputBefore.contains(file);
    }
    EXPECT_TRUE(printed) << "the queue " << queue.toStdString() << " printed nothing";
    ASSERT_FALSE(received.isEmpty()) << "the queue did not receive the sheet";
    EXPECT_TRUE(received.contains(QStringLiteral("Ola and Piotr __________ friends."))) << received.toStdString();
}

// A writing package (kind 9) of two gap-typing pages in a course with navigation.
class GapTypingInWritingPackage : public GapTyping {
protected:
    void SetUp() override
    {
        // Runs the base SetUp first, so the folder and abbreviations exist before the course files
        // are written.
        GapTyping::SetUp();
        folder.Write(QStringLiteral("Config/definitions.xml"), Definitions());
        folder.Write(QStringLiteral("Unity1/lekcja01.xml"), Lesson(1, QStringLiteral("Moja rodzina")));
        // Type 100 with param1 9 makes a writing package whose two elements are the files in
        // Paczki.
        folder.Write(QStringLiteral("Dane1/lekcja01_01_pisanie.xml"),
                     Doc{.Typ = 100, .Param1 = 9, .Grupa = 1, .Id = 101, .Name = QStringLiteral("Pisanie: rodzina"),
                         .Body = "<element_paczki>a.xml</element_paczki><element_paczki>b.xml</element_paczki>"}
                         .Xml());
        folder.Write(QStringLiteral("Dane1/Paczki/a.xml"), GapDocument(4, QStringLiteral("My <mum>, my dad, Kasia, and me.")));
        folder.Write(QStringLiteral("Dane1/Paczki/b.xml"), GapDocument(4, QStringLiteral("<His> name is Piotr.")));
        RecordingFeedback feedback;
        Course().LoadHints(folder.Path() + QStringLiteral("/Config/definitions.xml"), 0);
        Course().NewTree();
        Course().LoadLessons(folder.Source(), feedback, nullptr);
        Course().LoadExercises(folder.Source(), feedback, nullptr);
        // Stops here if loading reported errors, since the tree walk below would then fail.
        ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
        // The QTimer serves only as the navigation window's parent.
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
        navigation->LookUpWord = [this](const QString& word) { lookedUp.append(word); };
        // Child 1 of child 1 below the root is taken as the package. It must hold both page
        // elements.
        TElement* package = Course().Tree().Root()->Child(1)->Child(1);
        ASSERT_EQ(package->ChildCount, 2);
        navigation->SetCurrentElement(package->Child(1));
        // Opens the package's first page with the navigation already pointing at it.
        screen = TfrmWpisywanie::Open(App().DanePath(package->Child(1)->FileName), 4);
    }
    void TearDown() override
    {
        // The screen is closed before the navigation it belongs to is destroyed.
        GapTyping::TearDown();
        navigation.reset();
    }
    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
    QStringList lookedUp;
};

TEST_F(GapTypingInWritingPackage, UsesTheCompactLayoutWithPageTabs)
{
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->CompactLayout());
    // The area sits at x 260 and is 474 pixels wide. Its top is checked only as at least 162.
    EXPECT_EQ(screen->Obszar()->geometry().topLeft(), QPoint(260, screen->Obszar()->y()));
    EXPECT_EQ(screen->Obszar()->width(), 474);
    EXPECT_GE(screen->Obszar()->y(), 162);
    EXPECT_EQ(screen->Polecenie()->y(), 100);
    EXPECT_EQ(screen->Polecenie()->width(), 474 - 50);
    EXPECT_FALSE(screen->PaczkaPart()->isVisible());
    // The five buttons stand in a column at x 840, spaced 56 pixels apart.
    const int tops[] = {222, 278, 334, 390, 446};
    const TEdResButton* buttons[] = {screen->btnDrukuj(), screen->btnKlawiaturka(), screen->btnTlumaczenie(),
                                     screen->btnPopraw(), screen->btnSpr()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons[i]->geometry().topLeft(), QPoint(840, tops[i]));
        EXPECT_EQ(buttons[i]->Rozmiar(), roz32);
    }
    EXPECT_NE(screen->findChild<TEdResButton*>(QStringLiteral("btn_nawigacja_2")), nullptr);
    const QString sheet = screen->PrintHtml();
    // The heading is matched in the mixed case the sheet uses.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<H2>Pisanie: rodzina</h2>"))) << "the package title heads the sheet";
}

TEST_F(GapTypingInWritingPackage, ARightClickLooksTheWordUpWhenTheSettingIsOn)
{
    ASSERT_NE(screen, nullptr);
    QRect kasia;
    // Word rectangles are recorded only when the area paints, so grab forces a paint first.
    screen->Obszar()->grab(); // the words are registered as they are painted
    for (const auto& entry : screen->WordPositions().Entries())
        if (entry.Text == u"Kasia,")
            kasia = entry.Rect;
    ASSERT_FALSE(kasia.isNull());
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, kasia.center());
    EXPECT_TRUE(lookedUp.isEmpty()) << "the setting is off";
    // Takes effect at once, because the settings source reads the fixture's field each time.
    settings.DictionaryOnRightClick = true;
    QTest::mouseClick(screen->Obszar(), Qt::RightButton, {}, kasia.center());
    EXPECT_EQ(lookedUp, QStringList{QStringLiteral("Kasia")});
}

} // namespace
