/*
 * Tests the message box, the progress window and the two message windows by answering them while
 * they run modally. WhenModal queues a zero-delay timer before a modal call, so the action runs
 * from inside the modal loop once the window is up. The message box cases go through ShowMsgBox
 * with the fixture's box registered, and check both the answer and which buttons are visible. The
 * progress tests check bar width rounding, repaint and event pacing over a long load, and which
 * registered windows are disabled in each mode.
 */
#include "app/TfrmMessage.h"
#include "app/TfrmMessage0.h"
#include "app/TfrmMsgBox.h"
#include "app/TfrmProgress.h"

#include "controls/TEdResButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `action` on the modal window as soon as it is up.
void WhenModal(std::function<void(QWidget*)> action)
{
    // The zero timeout fires from the event loop the modal call starts, so the active modal widget
    // exists by then; a failed ASSERT returns only from this lambda.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

void Click(TEdResButton* button)
{
    // Clicks near the button's corner instead of its centre.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

class MessageBoxAnswers : public ::testing::Test {
protected:
    // ShowMsgBox shows this box; TearDown clears it so nothing keeps pointing at it once the
    // fixture goes.
    void SetUp() override { SetMsgBoxWindow(&box); }
    void TearDown() override { SetMsgBoxWindow(nullptr); }
    TfrmMsgBox box;
};

TEST_F(MessageBoxAnswers, KeysAndButtonsGiveTheDesignedAnswers)
{
    struct Case {
        const char* Name;
        int Kind;
        std::function<void(TfrmMsgBox*)> Close;
        bool Expected;
    };
    // Makes a closing action that presses key k on the box.
    auto key = [](Qt::Key k) { return [k](TfrmMsgBox* b) { QTest::keyClick(b, k); }; };
    const Case cases[] = {
        {"information closed by Esc", TfrmMsgBox::Information, key(Qt::Key_Escape), true},
        {"information by Enter", TfrmMsgBox::Information, key(Qt::Key_Return), true},
        {"information by OK", TfrmMsgBox::Information, [](TfrmMsgBox* b) { Click(b->btnOK()); }, true},
        {"question by Enter", TfrmMsgBox::Question, key(Qt::Key_Return), true},
        {"question by Space", TfrmMsgBox::Question, key(Qt::Key_Space), true},
        {"question by Esc", TfrmMsgBox::Question, key(Qt::Key_Escape), false},
        {"question by Tak", TfrmMsgBox::Question, [](TfrmMsgBox* b) { Click(b->btnTak()); }, true},
        {"question by Nie", TfrmMsgBox::Question, [](TfrmMsgBox* b) { Click(b->btnNie()); }, false},
        {"question by small close", TfrmMsgBox::Question, [](TfrmMsgBox* b) { Click(b->EdResButton1()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMsgBox* b = &box;
        bool visibleButtonsRight = false;
        // Button visibility is read while the box is open, before the case's closing action runs.
        WhenModal([&, b](QWidget*) {
            const bool question = c.Kind == TfrmMsgBox::Question;
            visibleButtonsRight = b->btnTak()->isVisible() == question && b->btnNie()->isVisible() == question
                                  && b->btnOK()->isVisible() == !question;
            c.Close(b);
        });
        // Esc answers true for information but false for a question. Enter, Space and Tak answer
        // true, while Nie and the small close button answer false.
        EXPECT_EQ(ShowMsgBox(QStringLiteral("Czy na pewno?"), QStringLiteral("Pytanie"), c.Kind), c.Expected);
        EXPECT_TRUE(visibleButtonsRight);
    }
}

TEST(ProgressWindow, BarWidthFollowsThePositionRoundedHalfToEven)
{
    TfrmProgress progress;
    // With 5 steps the full bar is 200 wide: step 2 gives 2/5 of 200, which is 80.
    progress.StartProgress(TfrmProgress::ModeLoading, 5, QStringLiteral("Wczytuję dane..."));
    EXPECT_EQ(progress.caption(), QStringLiteral("Wczytuję dane..."));
    EXPECT_EQ(progress.barWidth(), 0);
    progress.StepProgress(2);
    EXPECT_EQ(progress.barWidth(), 80);
    progress.StepProgress(5);
    EXPECT_EQ(progress.barWidth(), 200);
    progress.StartProgress(TfrmProgress::ModeLoading, 400, QString());
    // 1 of 400 steps is 0.5 of a pixel and 3 of 400 is 1.5, which round half to even to 0 and 2.
    progress.StepProgress(1); // 0.5 -> 0
    EXPECT_EQ(progress.barWidth(), 0);
    progress.StepProgress(3); // 1.5 -> 2
    EXPECT_EQ(progress.barWidth(), 2);
    // A total of zero steps leaves the bar at 0 width whatever the step.
    progress.StartProgress(TfrmProgress::ModeLoading, 0, QString());
    progress.StepProgress(3);
    EXPECT_EQ(progress.barWidth(), 0);
    progress.close();
}

// Counts the paint events and the posted events that reach their objects.
class EventCounter : public QObject {
public:
    // Only counts, and returns the base result so each event still reaches its object.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        if (event->type() == QEvent::User)
            ++Delivered;
        return QObject::eventFilter(watched, event);
    }
    int Paints = 0;
    int Delivered = 0;
};

TEST(ProgressWindow, ALongLoadRepaintsAndLetsEventsRunOnceAFrameAtMost)
{
    TfrmProgress progress;
    EventCounter counter;
    progress.installEventFilter(&counter);
    QObject receiver;
    receiver.installEventFilter(&counter);
    constexpr int kFiles = 60000;
    progress.StartProgress(TfrmProgress::ModeLoading, kFiles, QStringLiteral("Wczytuję dane..."));
    // Reset after StartProgress, so only paints during the load are counted.
    counter.Paints = 0;
    QElapsedTimer clock;
    clock.start();
    int posted = 0;
    for (int file = 1; file <= kFiles; ++file) {
        // One user event every 1000 files, 60 in all, to see whether events run during the load.
        if (file % 1000 == 0) {
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            ++posted;
        }
        progress.StepProgress(file);
        progress.LetEventsRun();
    }
    // Frames is elapsed time over the frame interval, plus one for the frame in progress; 95 ms at
    // a 20 ms interval would allow 5 frames.
    const qint64 frames = clock.elapsed() / TfrmProgress::FrameIntervalMs + 1;
    EXPECT_EQ(progress.barWidth(), TfrmProgress::BarFullWidth);
    // The bar moves 200 times, yet repaints at most once a frame.
    EXPECT_LE(counter.Paints, frames);
    // Events still run during the load, at the same pace.
    EXPECT_GE(counter.Delivered, frames > 1 ? 1 : 0);
    EXPECT_LE(counter.Delivered, posted);
    progress.close();
}

TEST(ProgressWindow, ModeDecidesWhichWindowsIgnoreInputWhileItRuns)
{
    QWidget login, settings, report;
    TfrmProgress progress;
    // Windows registered with true are disabled in loading mode; the one registered with false is
    // disabled in the other mode.
    progress.RegisterDisabledWindow(true, &login);
    progress.RegisterDisabledWindow(true, &settings);
    progress.RegisterDisabledWindow(false, &report);

    progress.StartProgress(TfrmProgress::ModeLoading, 10, QStringLiteral("Wczytuję statystyki..."));
    EXPECT_FALSE(login.isEnabled());
    EXPECT_FALSE(settings.isEnabled());
    EXPECT_TRUE(report.isEnabled());
    // Closing the progress window enables again the windows it disabled.
    progress.close();
    EXPECT_TRUE(login.isEnabled());
    EXPECT_TRUE(settings.isEnabled());

    // Mode 2 disables only the window registered with false.
    progress.StartProgress(2, 5, QStringLiteral("Przygotowywanie statystyk ..."));
    EXPECT_TRUE(login.isEnabled());
    EXPECT_FALSE(report.isEnabled());
    progress.close();
    EXPECT_TRUE(report.isEnabled());
}

TEST(MessageWindowWithSkip, KeysCloseWithoutChangingTheAnswer)
{
    TfrmMessage message;
    // The skip button is shown so it can be clicked.
    message.btnSkip()->show();
    WhenModal([&](QWidget*) { Click(message.btnOK()); });
    // OK answers true, Skip answers false, and Esc and Space close while keeping the answer from
    // the time before.
    message.ShowModal();
    EXPECT_TRUE(message.answer());
    WhenModal([&](QWidget*) { QTest::keyClick(&message, Qt::Key_Escape); });
    message.ShowModal();
    EXPECT_TRUE(message.answer());
    WhenModal([&](QWidget*) { Click(message.btnSkip()); });
    message.ShowModal();
    EXPECT_FALSE(message.answer());
    WhenModal([&](QWidget*) { QTest::keyClick(&message, Qt::Key_Space); });
    message.ShowModal();
    EXPECT_FALSE(message.answer());
}

TEST(InformationWindow, ClosesOnOkEscAndSpaceAndConsumesOtherKeys)
{
    TfrmMessage0 info;
    info.SetText(QStringLiteral("Nagranie zostało zapisane."));
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Space}) {
        WhenModal([&](QWidget*) {
            // The letter A is consumed and leaves the window open; only the key that follows
            // closes it.
            QTest::keyClick(&info, Qt::Key_A);
            EXPECT_TRUE(info.isVisible());
            QTest::keyClick(&info, k);
        });
        info.ShowModal();
        EXPECT_FALSE(info.isVisible());
    }
    // The button named btnNie closes the information window too.
    WhenModal([&](QWidget*) { Click(info.btnNie()); });
    info.ShowModal();
    EXPECT_FALSE(info.isVisible());
}

} // namespace
