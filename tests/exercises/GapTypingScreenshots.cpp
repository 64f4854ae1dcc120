// Renders the gap-typing screens of the demo course in the built program
// folder (before and after checking, the corrections, a drop-down list, the
// compact layout of a writing package) and the translation window, into
// <build>/screenshots/ for a person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/wpisywanie/TfrmWpisywanie.h"

#include "course/navigation/TfrmNawigacjaLekcji.h"

#include "controls/TEdKlawiaturka.h"

#include <QLineEdit>
#include <QPointer>

namespace {

class GapTypingScreenshots : public DemoCourseScreenshots {
protected:
    // The printer flag is set before the base class sets up the course, which the screens read
    // when they open.
    static void SetUpTestSuite()
    {
        App().PrinterPresent = true;
        ASSERT_NO_FATAL_FAILURE(DemoCourseScreenshots::SetUpTestSuite());
    }
    // Every test starts in language 1, including after a test that switched to language 2.
    void SetUp() override { LoadCourseAndAbbreviations(1); }
    // The gap-typing screens expand the abbreviations of the course's language.
    void LoadCourseAndAbbreviations(int language)
    {
        // Reads the abbreviation file of the given language from the built program's Config
        // folder.
        Course().LoadSkroty(App().ExeDir + QStringLiteral("/Config/Skroty_%1.txt").arg(language));
        LoadCourse(language);
    }
    TfrmWpisywanie* OpenElement(const QString& fileName)
    {
        const TElement* element = MakeCurrent(fileName);
        // Returns null when the element cannot be made current, so the test's assertion stops it
        // there.
        if (element == nullptr)
            return nullptr;
        screen = TfrmWpisywanie::Open(DocumentOf(element), element->TypCw);
        return screen;
    }
    static void Type(TfrmWpisywanie* s, const QStringList& answers)
    {
        // Each answer is followed by Return, which stores it and moves the field to the next gap.
        for (const QString& answer : answers) {
            QTest::keyClicks(s->Edit(), answer);
            QTest::keyClick(s->Edit(), Qt::Key_Return);
        }
    }

    QPointer<TfrmWpisywanie> screen;
};

TEST_F(GapTypingScreenshots, TypedAnswersBeforeAndAfterTheCheck)
{
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l01_wpisywanie.xml")), nullptr);
    Type(screen, {QStringLiteral("is"), QStringLiteral("I'm"), QStringLiteral("in"), QStringLiteral("year")});
    Save(screen, "gaptyping-answering.png");
    // The click handlers are called directly, so no double-click timing applies between them.
    screen->btnSprClick();
    Save(screen, "gaptyping-checked.png");
    screen->btnPoprawClick();
    Save(screen, "gaptyping-corrected.png");
}

TEST_F(GapTypingScreenshots, ChosenAnswersWithTheListOpen)
{
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l03_wybor.xml")), nullptr);
    const int first = screen->Text().GapOrder().front();
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->GapRectOnScreen(first).center());
    // The point 20, 11 lies in the list's first row.
    QTest::mouseClick(screen->DropDownList(), Qt::LeftButton, {}, QPoint(20, 11));
    const int second = screen->Text().GapOrder()[1];
    // Opens the second gap's list and leaves it open for the picture.
    QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, screen->GapRectOnScreen(second).center());
    Save(screen, "gaptyping-chosen.png");
}

TEST_F(GapTypingScreenshots, CompactLayoutOfAWritingPackageAndTheTopPicture)
{
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l05_pisanie_wpis.xml")), nullptr);
    EXPECT_TRUE(screen->CompactLayout());
    Type(screen, {QStringLiteral("having"), QStringLiteral("is")});
    Save(screen, "gaptyping-compact.png");
    // The first screen is closed before the next is opened into the same pointer.
    screen->close();
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l04_wpisywanie.xml")), nullptr);
    Save(screen, "gaptyping-picture.png");
}

TEST_F(GapTypingScreenshots, GermanTextWithItsPictureAndTheKeyboard)
{
    // Switches to language 2 with its abbreviations. The last line switches back, so the next test
    // finds language 1.
    LoadCourseAndAbbreviations(2);
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l01_wpisywanie.xml")), nullptr);
    QTest::keyClicks(screen->Edit(), QStringLiteral("hei"));
    // Control+S together with the German abbreviations types a letter in place of the plain key.
    QTest::keyClick(screen->Edit(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClicks(screen->Edit(), QStringLiteral("e"));
    QTest::mouseClick(screen->btnKlawiaturka(), Qt::LeftButton, {}, screen->btnKlawiaturka()->rect().center());
    TEdKlawiaturka* keyboard = screen->Klawiaturka();
    // Clicks the ü key by its symbol's index, with the keyboard open over the field.
    QTest::mouseClick(keyboard, Qt::LeftButton, {}, TEdKlawiaturka::KeyRect(keyboard->Symbole().indexOf(u'ü')).center());
    Save(screen, "gaptyping-german.png");
    screen->close();
    LoadCourseAndAbbreviations(1);
}

TEST_F(GapTypingScreenshots, LessonContentsPopUpMarksTheCurrentEntryInTheProgramsColours)
{
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l01_wpisywanie.xml")), nullptr);
    navigation->ShowLessonContents(screen);
    TfrmNawigacjaLekcji* popUp = navigation->LessonContentsWindow();
    ASSERT_TRUE(popUp->isVisible());
    // The pixels are read from this grab, taken before the image is saved.
    const QImage image = popUp->grab().toImage();
    Save(popUp, "lesson-popup.png");
    int current = -1;
    // Looks for the row that holds the navigation's current package. It stays -1 if no row does.
    for (int row = 0; row < static_cast<int>(popUp->Rows().size()); ++row)
        if (popUp->Rows()[row] == navigation->State().Package)
            current = row;
    ASSERT_GE(current, 0);
    // The vertical middle of the current row: 1 pixel for the top edge plus whole rows plus half a
    // row.
    const int middle = 1 + current * TfrmNawigacjaLekcji::RowHeight + TfrmNawigacjaLekcji::RowHeight / 2;
    const QColor marker = image.pixelColor(13, middle);
    EXPECT_GT(marker.lightness(), 200) << "the marker sits at x 10";
    // Checks the current row and one other row, row 1 if the current row is 0 and row 0 otherwise.
    for (int row : {current, current == 0 ? 1 : 0}) {
        // Samples 12 pixels in from the right edge and 5 pixels below the row's top.
        const QColor band = image.pixelColor(image.width() - 12, 1 + row * TfrmNawigacjaLekcji::RowHeight + 5);
        EXPECT_LT(band.lightness(), 160) << "row " << row << ": no white streak over the row";
        EXPECT_GT(band.blue(), band.red() + 40) << "row " << row << ": navy, not grey";
    }
    popUp->close();
}

TEST_F(GapTypingScreenshots, TranslationWindow)
{
    ASSERT_NE(OpenElement(QStringLiteral("Paczki\\l01_wpisywanie.xml")), nullptr);
    // The timer fires after the window has opened. It saves the picture and closes the window with
    // done(0), so the click below can return.
    QTimer::singleShot(300, [] {
        TfrmTlumaczenie* window = TfrmTlumaczenie::Instance();
        Save(window, "translation.png");
        window->done(0);
    });
    screen->btnTlumaczenieClick();
}

} // namespace
