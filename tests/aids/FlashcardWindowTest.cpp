/*
 * Drives the flashcard windows: TFiszkiForm's page preview and navigation, printing through its
 * TFiszkiPrintForm dialog, and the lesson list of TfrmWyborFiszek. The fixture makes a program
 * folder current with 23 words for lesson 1 and names the printer from KURS_TEST_PRINTER.
 * ModalWindows stands in for modal windows, calling OnModal with each one that opens and recording
 * message texts and titles. The print tests need a real queue whose spool folder comes from
 * KURS_TEST_PRINTER_SPOOL. They compare its files before and after printing and read the new ones
 * back with pdftotext.
 */
#include "../course/CourseFixture.h"
#include "../exercises/ModalWindows.h"

#include "aids/flashcards/TFiszkiForm.h"
#include "aids/flashcards/TFiszkiPrintForm.h"
#include "aids/flashcards/TfrmWyborFiszek.h"

#include "users/TUser.h"

#include "controls/TAALabel.h"
#include "controls/TEDCheckBox.h"
#include "controls/TEdListBox.h"
#include "controls/TEdResButton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTimer>
#include <QTest>

namespace {

// Word i is "wordi" with the translation "slowoi", so a page's text shows which side and which
// cards were printed.
QByteArray Lesson1Words(int count)
{
    QString body;
    for (int i = 1; i <= count; ++i)
        body += QStringLiteral("<slowko><tresc>word%1</tresc><tlumaczenie id=\"0\">slowo%1</tlumaczenie></slowko>").arg(i);
    return Doc{.Typ = 100, .Param1 = 7, .Grupa = 1, .Body = body}.Xml();
}

void Click(TEdResButton* button)
{
    // Emitting the signal runs the connected slots directly, without a mouse event.
    emit button->clicked();
}

QString PdfText(const QString& path)
{
    QProcess pdftotext;
    // The "-" argument makes pdftotext write the text to standard output. A run that takes over 30
    // seconds gives an empty string, and the text checks then fail.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QStringList SpoolDocuments(const QString& spool)
{
    QStringList files;
    // Only files whose names start with "d" count as documents. Sorting by name gives the order in
    // which the print test reads the jobs.
    for (const QString& name : QDir(spool).entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
        files.append(spool + u'/' + name);
    return files;
}

class Flashcards : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        folder.Write(QStringLiteral("Dane1/lekcja01_1.xml"), Lesson1Words(23));
        form = std::make_unique<TFiszkiForm>(user);
        // The name is empty when the variable is unset, and the print tests then stop with a
        // message.
        form->PrinterName = qEnvironmentVariable("KURS_TEST_PRINTER");
    }
    ProgramFolder folder;
    TUser user;
    ModalWindows modal;
    std::unique_ptr<TFiszkiForm> form;
};

} // namespace

TEST_F(Flashcards, TheWindowShowsTheLessonsPagesAndMovesBetweenThem)
{
    form->ShowLesson(1);
    // 23 cards at the default grid give three pages. The preview opens on page 1, showing the
    // Polish side.
    EXPECT_EQ(form->lbl_strony()->Caption(), QStringLiteral("Wszystkie strony: 3"));
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(form->PreviewSide(), FlashcardSheet::Polish);
    Click(form->btn_right_end());
    EXPECT_EQ(form->CurrentPage(), 3);
    // Moving past the last page keeps the last page.
    Click(form->btn_right_go());
    EXPECT_EQ(form->CurrentPage(), 3);
    Click(form->btn_left_go());
    EXPECT_EQ(form->ed_strony()->text(), QStringLiteral("2"));
    // Text that is not a page number is rejected, and the field shows the current page again.
    form->ed_strony()->setText(QStringLiteral("abc"));
    emit form->ed_strony()->editingFinished();
    EXPECT_EQ(form->ed_strony()->text(), QStringLiteral("2"));
    form->ed_strony()->setText(QStringLiteral("3"));
    emit form->ed_strony()->editingFinished();
    EXPECT_EQ(form->CurrentPage(), 3);
    // More rows and columns: fewer pages, back to page 1.
    form->se_fiszekpoziom()->setValue(3);
    EXPECT_EQ(form->CurrentPage(), 1);
    EXPECT_EQ(form->lbl_strony()->Caption(), QStringLiteral("Wszystkie strony: 2"));
}

TEST_F(Flashcards, ARangeFromTwoToOneIsRefusedAndCancellingPrintsNothing)
{
    const QString spool = qEnvironmentVariable("KURS_TEST_PRINTER_SPOOL");
    ASSERT_FALSE(form->PrinterName.isEmpty() || spool.isEmpty()) << "scripts/test-services.sh starts the print queue";
    form->ShowLesson(1);
    ASSERT_TRUE(form->HasPrinter());
    const QStringList before = SpoolDocuments(spool);
    int step = 0;
    // Called for each modal window; any window that is not the print dialog returns early. step
    // counts the dialog's appearances: the first sets the range 2 to 1, and the second cancels.
    modal.OnModal = [&](QWidget* window) {
        auto* dialog = qobject_cast<TFiszkiPrintForm*>(window);
        if (dialog == nullptr)
            return;
        if (step == 0) {
            // The dialog opens on all pages, with the upper bound set to the page count, 3.
            EXPECT_TRUE(dialog->rbWszystkie()->Checked());
            EXPECT_EQ(dialog->edDo()->text(), QStringLiteral("3"));
            dialog->rbZakres()->setChecked(true);
            dialog->edOd()->setText(QStringLiteral("2"));
            dialog->edDo()->setText(QStringLiteral("1"));
            ++step;
            // Queued: the message it opens is answered by the same timer.
            QTimer::singleShot(0, dialog, [dialog] { Click(dialog->btnDrukuj()); });
        } else if (step == 1) {
            // The message was answered and the dialog is still open.
            ++step;
            Click(dialog->btnAnuluj());
        }
    };
    form->btnPrintClick();
    // The expectations are two appearances of the dialog, one error message with its title, and no
    // new spool file after half a second, so neither the refused range nor cancelling printed
    // anything.
    EXPECT_EQ(step, 2);
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Błędnie wprowadzony zakres stron!")});
    EXPECT_EQ(modal.Titles, QStringList{QStringLiteral("Błąd")});
    QTest::qWait(500);
    EXPECT_EQ(SpoolDocuments(spool), before);
}

// The cards go to the PDF queue of the test services: one job per page, the
// Polish side of every page first, then after the turn-over message the foreign side.
TEST_F(Flashcards, PrintingSendsThePolishSideThenTheForeignSideOneJobPerPage)
{
    const QString spool = qEnvironmentVariable("KURS_TEST_PRINTER_SPOOL");
    ASSERT_FALSE(form->PrinterName.isEmpty() || spool.isEmpty()) << "scripts/test-services.sh starts the print queue";
    // Twelve words replace the fixture's 23 and fill two pages, so four jobs are expected, two per
    // side.
    folder.Write(QStringLiteral("Dane1/lekcja01_1.xml"), Lesson1Words(12));
    form->ShowLesson(1);
    ASSERT_EQ(form->PageCount(), 2);
    const QStringList before = SpoolDocuments(spool);
    // Pressing print at once accepts the default of all pages.
    modal.OnModal = [](QWidget* window) {
        if (auto* dialog = qobject_cast<TFiszkiPrintForm*>(window))
            emit dialog->btnDrukuj()->clicked();
    };
    form->btnPrintClick();
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Proszę przełożyć kartki papieru na drugą stronę.")});

    QStringList received;
    QElapsedTimer waited;
    waited.start();
    // Jobs reach the spool folder some time after printing, so the folder is polled every 250 ms
    // for up to a minute. received is rebuilt on each pass so that no file is counted twice.
    while (received.size() < 4 && waited.elapsed() < 60000) {
        QTest::qWait(250);
        received.clear();
        for (const QString& file : SpoolDocuments(spool))
            if (!before.contains(file))
                received.append(file);
    }
    ASSERT_EQ(received.size(), 4) << "the queue did not receive four jobs";
    const QStringList texts = {PdfText(received[0]), PdfText(received[1]), PdfText(received[2]), PdfText(received[3])};
    // Job 0 is the Polish side of page 1, holding translations only and no foreign word. Job 1
    // holds card 11 of page 2, job 2 is the foreign side of page 1, and job 3 holds card 12.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("slowo1")) && !texts[0].contains(QStringLiteral("word1")))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("slowo11"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains(QStringLiteral("word1")) && !texts[2].contains(QStringLiteral("slowo")))
        << texts[2].toStdString();
    EXPECT_TRUE(texts[3].contains(QStringLiteral("word12"))) << texts[3].toStdString();
}

TEST(FlashcardLessonChoice, ListsTheLessonsWithElementsExceptTestsAndGivesTheChosenNumber)
{
    ProgramFolder folder;
    folder.MakeCurrent();
    // Lessons 1 and 3 get an element each and lesson 2 none, while lesson 5000 is a test with only
    // a test document.
    folder.Write(QStringLiteral("Config/definitions.xml"), Definitions());
    folder.Write(QStringLiteral("Unity1/lekcja01.xml"), Lesson(1, QStringLiteral("Lekcja 1. Dzień dobry!")));
    folder.Write(QStringLiteral("Unity1/lekcja02.xml"), Lesson(2, QStringLiteral("Lekcja 2. Pusta")));
    folder.Write(QStringLiteral("Unity1/lekcja03.xml"), Lesson(3, QStringLiteral("Lekcja 3. Rodzina")));
    folder.Write(QStringLiteral("Unity1/powtorka.xml"), Lesson(5000, QStringLiteral("TEST 1")));
    folder.Write(QStringLiteral("Dane1/lekcja01_01_a.xml"), Doc{.Typ = 4, .Grupa = 1, .Id = 101}.Xml());
    folder.Write(QStringLiteral("Dane1/lekcja03_01_a.xml"), Doc{.Typ = 4, .Grupa = 3, .Id = 301}.Xml());
    folder.Write(QStringLiteral("Dane1/powtorka01_1_test53.xml"), Doc{.Typ = 53, .Grupa = 5000, .Id = 5000}.Xml());
    RecordingFeedback feedback;
    Course().LoadHints(folder.Path() + QStringLiteral("/Config/definitions.xml"), 0);
    Course().NewTree();
    Course().LoadLessons(folder.Source(), feedback, nullptr);
    Course().LoadExercises(folder.Source(), feedback, nullptr);

    TfrmWyborFiszek choice;
    choice.FillLessons();
    QStringList rows;
    for (int row = 0; row < choice.ListaLekcji()->count(); ++row)
        rows.append(choice.ListaLekcji()->item(row)->text());
    // Lesson 2 is left out for having no elements and the test for being a test; the rows keep
    // lesson order.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Lekcja 1. Dzień dobry!"), QStringLiteral("Lekcja 3. Rodzina")}));
    // After filling, the chosen lesson is the first row's, 1.
    EXPECT_EQ(choice.ChosenLesson(), 1);
    int chosen = -1;
    QObject::connect(&choice, &TfrmWyborFiszek::lessonChosen, [&chosen](int lesson) { chosen = lesson; });
    choice.ListaLekcji()->setCurrentRow(1);
    // lessonChosen carries the lesson number, not the row, so row 1 gives 3.
    emit choice.btnOK()->clicked();
    EXPECT_EQ(chosen, 3);
}
