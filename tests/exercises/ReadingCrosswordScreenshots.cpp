// Renders the reading texts, the curiosity text and the crossword of the
// demo course in the built program folder into <build>/screenshots/ for a
// person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/TfrmTlumaczenie.h"
#include "exercises/screens/czytanka/TfrmCiekawostka.h"
#include "exercises/screens/czytanka/TfrmHTML.h"
#include "exercises/screens/literki/TfrmLiterki.h"

namespace {

class ReadingCrosswordScreenshots : public DemoCourseScreenshots {
protected:
    static void SetUpTestSuite()
    {
        // Set before the base set-up so the screens opened here find a printer; without one, the
        // print button shows a message.
        App().PrinterPresent = true;
        // A fatal failure in the base set-up returns here, skipping both screen registrations.
        ASSERT_NO_FATAL_FAILURE(DemoCourseScreenshots::SetUpTestSuite());
        RegisterReadingTextScreens();
        RegisterCrosswordScreen();
    }
    void TearDown() override
    {
        // Every visible exercise screen is closed, so the next test's OpenElement cannot pick up a
        // screen left over from this one.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<TExerciseScreen*>(window))
                window->close();
        navigation.reset();
    }
    // Opens an element of the course as the navigation does; returns the screen shown.
    template <typename Screen>
    Screen* OpenElement(const QString& fileName)
    {
        const TElement* element = MakeCurrent(fileName);
        if (element == nullptr)
            return nullptr;
        // After the navigation opens the element, the first visible top-level window of type
        // Screen is taken as its screen; finding none is a non-fatal failure, and the caller's
        // ASSERT_NE stops the test.
        navigation->OpenExercise(element->TypCw, element->FileName);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* screen = qobject_cast<Screen*>(window); screen && screen->isVisible())
                return screen;
        ADD_FAILURE() << "no screen for " << fileName.toStdString();
        return nullptr;
    }
};

TEST_F(ReadingCrosswordScreenshots, ReadingTextAndItsTranslation)
{
    TfrmHTML* screen = OpenElement<TfrmHTML>(QStringLiteral("Paczki\\l02_czytanka.xml"));
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("reading-text.png"));
    // The timer is set before ShowTranslationPage because the translation window runs modally. 300
    // ms later the timer fires inside that window's loop, saves it and ends it with done(0),
    // letting the call return.
    QTimer::singleShot(300, [] {
        Save(TfrmTlumaczenie::Instance(), QStringLiteral("reading-translation.png"));
        TfrmTlumaczenie::Instance()->done(0);
    });
    screen->ShowTranslationPage();
    screen->close();
    screen = OpenElement<TfrmHTML>(QStringLiteral("Paczki\\l02_pisanie_wzor.xml"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Layout().WritingPackage);
    Save(screen, QStringLiteral("reading-writing-package.png"));
}

TEST_F(ReadingCrosswordScreenshots, CuriosityTexts)
{
    TfrmCiekawostka* screen = OpenElement<TfrmCiekawostka>(QStringLiteral("lekcja02_04_zciekawostka.xml"));
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("curiosity.png"));
    screen->close();
    // The second curiosity text is opened from course 2.
    LoadCourse(2);
    screen = OpenElement<TfrmCiekawostka>(QStringLiteral("lekcja02_03_zciekawostka.xml"));
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("curiosity-german.png"));
}

TEST_F(ReadingCrosswordScreenshots, CrosswordBeforeAndAfterTheCheck)
{
    TfrmLiterki* screen = OpenElement<TfrmLiterki>(QStringLiteral("powtorka01_1_test53.xml"));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->WordsToFind(), 15);
    // For each of the first three words, tile 1 and then the tile numbered by the chosen word's
    // length are clicked, with a 150 ms wait after each word.
    for (int word = 0; word < 3; ++word) {
        QTest::mouseClick(screen->WordTile(word, 1), Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseClick(screen->WordTile(word, screen->Chosen()[word].Word.size()), Qt::LeftButton, {}, QPoint(15, 15));
        QTest::qWait(150);
    }
    // Word 3 gets only one click, so the first shot shows an unfinished word.
    QTest::mouseClick(screen->WordTile(3, 1), Qt::LeftButton, {}, QPoint(15, 15));
    Save(screen, QStringLiteral("crossword.png"));
    QTest::mouseClick(screen->WordTile(4, 2), Qt::LeftButton, {}, QPoint(15, 15));
    QTest::qWait(150);
    screen->btnSprClick();
    screen->TileEntered(screen->WordTile(5, 2));
    Save(screen, QStringLiteral("crossword-checked.png"));
}

} // namespace
