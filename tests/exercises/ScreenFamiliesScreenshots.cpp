// Renders the pair, opposites, true/false, sentence-gap and test screens of
// the demo course in the built program folder (before answering, after the
// check and in the correction view) into <build>/screenshots/ for a person
// to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/screens/pary/TfrmAntonimy.h"
#include "exercises/screens/pary/TfrmLaczenie.h"
#include "exercises/screens/prawdafalsz/TfrmTFGr.h"
#include "exercises/screens/test/TfrmTest.h"
#include "exercises/screens/zdania/TfrmZdaniaDD.h"

namespace {

// Each test opens a screen through its static Open with a document path from Element and a type
// number, then saves PNGs through the inherited Save. Tests that switch courses with LoadCourse
// load course 1 again at the end.
class ScreenFamiliesScreenshots : public DemoCourseScreenshots {
protected:
    // Makes the element current and returns the full path of its document.
    QString Element(const QString& fileName) { return DocumentOf(MakeCurrent(fileName)); }
    // The answers given, then the check and the correction view, as
    // <prefix>answering.png, <prefix>checked.png and <prefix>corrected.png.
    static void SaveCheckAndCorrection(TExerciseScreen* screen, const QString& prefix)
    {
        Save(screen, prefix + QStringLiteral("answering.png"));
        // The correction view follows the check, so the three saves and two presses keep this
        // order.
        Press(screen->btnSpr());
        Save(screen, prefix + QStringLiteral("checked.png"));
        Press(screen->btnPopraw());
        Save(screen, prefix + QStringLiteral("corrected.png"));
    }
};

TEST_F(ScreenFamiliesScreenshots, MatchingPairs)
{
    for (const char* file : {"l01_pary", "l03_pary"}) {
        TfrmLaczenie* screen = TfrmLaczenie::Open(Element(QStringLiteral("Paczki\\%1.xml").arg(file)), 2);
        ASSERT_NE(screen, nullptr);
        // "l01_pary" becomes "l01-pary", giving l01-pary-opened.png, l01-pary-answering.png and so
        // on.
        const QString name = QString::fromLatin1(file).replace(u'_', u'-');
        Save(screen, name + QStringLiteral("-opened.png"));
        // Every left card but the last to the right card of the next pair, the first one rightly.
        const MatchingLayout& layout = screen->Layout();
        const int n = screen->Board().Count();
        // The layout's card rectangles are in the coordinates of the board's parent, so the
        // board's position is subtracted before clicking on the board.
        auto click = [&](const QRect& card) {
            QTest::mouseClick(screen->Plansza(), Qt::LeftButton, {}, card.center() - screen->Plansza()->pos());
        };
        for (int k = 0; k + 1 < n; ++k) {
            click(layout.LeftCards[k]);
            // With n = 4 pairs, left 0 goes to right 0 (the right one), left 1 to right 2 and left
            // 2 to right 3. Left 3 is clicked alone just below.
            click(layout.RightCards[k == 0 ? 0 : (k + 1) % n]);
        }
        click(layout.LeftCards[n - 1]);
        // Leaves the last left card picked with the pointer 20 right of and 30 below the centre of
        // the line area, and the answering image shows that state.
        QTest::mouseMove(screen->Plansza(), layout.LineArea.center() + QPoint(20, 30) - screen->Plansza()->pos());
        SaveCheckAndCorrection(screen, name + u'-');
        screen->close();
    }
}

TEST_F(ScreenFamiliesScreenshots, Opposites)
{
    TfrmAntonimy* screen = TfrmAntonimy::Open(Element(QStringLiteral("Paczki\\l04_gram_przeciwienstwa.xml")), 7);
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("opposites-opened.png"));
    // Presses at (5,5) in the card, sends one move with the left button held, then releases over
    // the slot. The slot point is in window coordinates, so mapFromParent turns it into card
    // coordinates.
    auto drag = [&](int card, int row) {
        QWidget* widget = screen->CardWidget(card);
        QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint to = screen->Layout().SlotInWindow(row).topLeft() + QPoint(5, 5);
        QMouseEvent move(QEvent::MouseMove, QPointF(widget->mapFromParent(to)), QPointF(screen->mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->mapFromParent(to));
    };
    // Cards 0 and 1 go to the rows of the same number, while cards 2 and 3 go to each other's
    // rows.
    drag(0, 0);
    drag(1, 1);
    drag(2, 3);
    drag(3, 2);
    SaveCheckAndCorrection(screen, QStringLiteral("opposites-"));
}

TEST_F(ScreenFamiliesScreenshots, TrueFalseTables)
{
    for (const char* file : {"l01_prawdafalsz", "l04_gram_pf"}) {
        TfrmTFGr* screen = TfrmTFGr::Open(Element(QStringLiteral("Paczki\\%1.xml").arg(file)), 31);
        ASSERT_NE(screen, nullptr);
        const QString name = QString::fromLatin1(file).replace(u'_', u'-');
        Save(screen, name + QStringLiteral("-opened.png"));
        const TrueFalseLayout& layout = screen->Layout();
        // The last row is never answered. Each third row (2, 5, 8 …) is clicked on its Second
        // point, every other row on its First. For 5 rows: rows 0, 1 and 3 First, row 2 Second,
        // row 4 left blank.
        for (size_t r = 0; r + 1 < layout.Rows.size(); ++r)
            QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {},
                              (r % 3 == 2 ? layout.Rows[r].Second : layout.Rows[r].First) + QPoint(5, 5));
        SaveCheckAndCorrection(screen, name + u'-');
        screen->close();
    }
}

TEST_F(ScreenFamiliesScreenshots, SentenceGaps)
{
    // The same document family is shot once in course 1 and once in course 2, named zdania-1- and
    // zdania-2-.
    for (const auto& [language, file] : {std::pair{1, "l01_gram_zdania"}, std::pair{2, "l01_zdania"}}) {
        LoadCourse(language);
        TfrmZdaniaDD* screen = TfrmZdaniaDD::Open(Element(QStringLiteral("Paczki\\%1.xml").arg(file)), 5);
        ASSERT_NE(screen, nullptr);
        const QString name = QStringLiteral("zdania-%1-").arg(language);
        Save(screen, name + QStringLiteral("opened.png"));
        const int n = screen->Gaps().Count();
        // Every tile but the last into a gap: the first two rightly, the others one gap on.
        for (int k = 0; k + 1 < n; ++k) {
            QWidget* tile = screen->TileWidget(k);
            // With n = 6: tiles 0→0 and 1→1 are right, tiles 2→3, 3→4 and 4→5 are wrong, and tile
            // 5 stays home.
            const int gap = k < 2 ? k : (k + 1) % n;
            const QPoint to = screen->GapInWindow(gap).topLeft() + QPoint(6, 6);
            QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(5, 5));
            QMouseEvent move(QEvent::MouseMove, QPointF(tile->mapFromParent(to)), QPointF(screen->mapToGlobal(to)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(tile, &move);
            QTest::mouseRelease(tile, Qt::LeftButton, {}, tile->mapFromParent(to));
        }
        SaveCheckAndCorrection(screen, name);
        screen->close();
    }
    LoadCourse(1);
}

TEST_F(ScreenFamiliesScreenshots, TestPages)
{
    for (const auto& [language, file] : {std::pair{1, "l02_czytanka_test"}, std::pair{2, "l01_test"}}) {
        LoadCourse(language);
        TfrmTest* screen = TfrmTest::Open(Element(QStringLiteral("Paczki\\%1.xml").arg(file)), 3);
        ASSERT_NE(screen, nullptr);
        const QString name = QStringLiteral("test-%1-").arg(language);
        Save(screen, name + QStringLiteral("opened.png"));
        // The first answer of every question.
        for (int q = 0; q < static_cast<int>(screen->Page().Questions.size()); ++q) {
            // The page is not scrolled, so answers whose rectangle reaches below the visible
            // height of Obszar are left unclicked, and questions low on a long page stay
            // unanswered.
            const QRect hit = screen->AnswerOnScreen(q, 0);
            if (hit.bottom() < screen->Obszar()->height())
                QTest::mouseClick(screen->Obszar(), Qt::LeftButton, {}, hit.center());
        }
        SaveCheckAndCorrection(screen, name);
        screen->close();
    }
    LoadCourse(1);
}

TEST_F(ScreenFamiliesScreenshots, GermanPairsAndOpposites)
{
    LoadCourse(2);
    // Only the opened state of the German opposites and true/false screens is saved, with no
    // answers given.
    TfrmAntonimy* screen = TfrmAntonimy::Open(Element(QStringLiteral("Paczki\\l02_gegenteile.xml")), 7);
    ASSERT_NE(screen, nullptr);
    Save(screen, QStringLiteral("opposites-german.png"));
    screen->close();
    TfrmTFGr* table = TfrmTFGr::Open(Element(QStringLiteral("Paczki\\l02_czytanka_pf.xml")), 31);
    ASSERT_NE(table, nullptr);
    Save(table, QStringLiteral("truefalse-german.png"));
    table->close();
    LoadCourse(1);
}

} // namespace
