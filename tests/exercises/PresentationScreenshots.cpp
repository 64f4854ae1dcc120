// Renders the four modes of the picture presentation of the demo course in
// the built program folder into <build>/screenshots/ for a person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/screens/prezentacja/TEdKostkaPrezentacja.h"
#include "exercises/screens/prezentacja/TfrmPrezentacja.h"

#include <QLineEdit>
#include <QPointer>

#include <string>

namespace {

// The course is loaded once: the tests only open its presentations.
class PresentationScreenshots : public DemoCourseScreenshots {
protected:
    // Runs once for the suite; if the base set-up fails fatally, the assertion returns before
    // LoadDemoCourse(1), so no course is loaded on top of a broken start.
    static void SetUpTestSuite()
    {
        ASSERT_NO_FATAL_FAILURE(DemoCourseScreenshots::SetUpTestSuite());
        LoadDemoCourse(1);
    }
    // Each test gets a fresh navigation, while the course loaded once stays in place.
    void SetUp() override { StartNavigation(); }
    // Opens the presentation package's element of the given type.
    TfrmPrezentacja* OpenMode(const QString& packageFile, int typ)
    {
        // The element must sit in the package whose file is packageFile and have TypCw equal to
        // typ; the text, e.g. "of type 41 in lekcja01_01_prezentacja.xml", names what was looked
        // for.
        const TElement* element = MakeCurrent(
            [&](const TElement& e) { return e.Parent != nullptr && e.Parent->FileName == packageFile && e.TypCw == typ; },
            "of type " + std::to_string(typ) + " in " + packageFile.toStdString());
        // No match gives null, which the tests' ASSERT_NE turns into a stop.
        if (element == nullptr)
            return nullptr;
        screen = TfrmPrezentacja::Open(DocumentOf(element), typ);
        return screen;
    }
    void Drag(QWidget* label, const QPoint& to)
    {
        auto send = [label](QEvent::Type type, const QPoint& screenPoint) {
            // Positions are in the label's parent coordinates: a label at (100, 700) sent to (300,
            // 200) gets the local point (200, -500).
            const QPointF local = screenPoint - label->pos();
            // A move names no button but holds the left one; a release names the left button and
            // holds none.
            QMouseEvent event(type, local, label->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(label, &event);
        };
        send(QEvent::MouseButtonPress, label->geometry().center());
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to);
    }

    // QPointer becomes null if the form is destroyed, rather than dangling.
    QPointer<TfrmPrezentacja> screen;
};

const QString kPeople = QStringLiteral("lekcja01_01_prezentacja.xml");
const QString kBreakfast = QStringLiteral("lekcja03_01_prezentacja.xml");

TEST_F(PresentationScreenshots, ExploreWithTheNote)
{
    ASSERT_NE(OpenMode(kPeople, 41), nullptr);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(screen->Kostka(3), &enter);
    Save(screen, "presentation-explore.png");
}

TEST_F(PresentationScreenshots, FindTheSpotPartlyDone)
{
    ASSERT_NE(OpenMode(kBreakfast, 42), nullptr);
    // Target() is read again each round, so every click hits whichever spot the exercise asks for
    // at that moment.
    for (int round = 0; round < 4; ++round)
        QTest::mouseClick(screen->Kostka(screen->Exercise().Target()), Qt::LeftButton, {}, QPoint(10, 10));
    Save(screen, "presentation-find.png");
}

TEST_F(PresentationScreenshots, DragLabelsOntoTheirSpots)
{
    ASSERT_NE(OpenMode(kPeople, 44), nullptr);
    Save(screen, "presentation-drag.png");
    // The first four labels go to the centres of their own areas, with a shot after them; the rest
    // follow up to Count() before the last shot.
    for (int k = 0; k < 4; ++k)
        Drag(screen->Label(k), screen->ScreenPointOf(screen->Exercise().Words()[k].area.center()));
    Save(screen, "presentation-drag-placed.png");
    for (int k = 4; k < screen->Exercise().Count(); ++k)
        Drag(screen->Label(k), screen->ScreenPointOf(screen->Exercise().Words()[k].area.center()));
    Save(screen, "presentation-drag-finished.png");
}

TEST_F(PresentationScreenshots, TypeTheWords)
{
    ASSERT_NE(OpenMode(kBreakfast, 48), nullptr);
    QTest::mouseClick(screen->Kostka(0), Qt::LeftButton, {}, QPoint(10, 10));
    for (const char* word : {"bread", "butter", "chese"}) {
        QTest::keyClicks(screen->Edit(), QString::fromLatin1(word));
        QTest::keyClick(screen->Edit(), Qt::Key_Return);
    }
    // This last word is typed but not confirmed with Return, so it is still in the edit in the
    // first shot.
    QTest::keyClicks(screen->Edit(), QStringLiteral("chee"));
    Save(screen, "presentation-type.png");
    QTest::mouseClick(screen->bSprawdz(), Qt::LeftButton, {}, screen->bSprawdz()->rect().center());
    Save(screen, "presentation-type-checked.png");
}

} // namespace
