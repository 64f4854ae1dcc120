#include "app/StartUp.h"

#include "course/navigation/TfrmNawigacja.h"
#include "course/navigation/TfrmNawigacjaLekcji.h"

#include "users/RecordExerciseResult.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A result recorded while the lesson contents pop-up is open (a check on the
// screen behind it) closes the pop-up first.
TEST(ResultRecordingWiring, RecordingClosesTheLessonContentsPopUp)
{
    QTimer backdrop;
    TfrmNawigacja navigation(backdrop);
    ConnectResultRecording(navigation);
    TfrmNawigacjaLekcji* popUp = navigation.LessonContentsWindow();
    ASSERT_NE(popUp, nullptr);
    popUp->show();
    ASSERT_TRUE(popUp->isVisible());
    RecordExerciseResult(nullptr);
    EXPECT_FALSE(popUp->isVisible());
    ResultRecording::SetCurrentElementSource({});
    delete popUp;
}

} // namespace
