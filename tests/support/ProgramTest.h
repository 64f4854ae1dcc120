#pragma once

#include "ProgramDriver.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// A test of the built program on a private 1024 x 768 display: a fresh
// program folder and a learner whose screenshots go to the test's
// KURS_SCREENSHOT_DIR. Header-only, so that each test target gives its own
// folder.
class ProgramTest : public testing::Test {
protected:
    ProgramTest()
        : learner_(display_, QStringLiteral(KURS_SCREENSHOT_DIR))
    {
    }

    void SetUp() override { ASSERT_TRUE(display_.IsRunning()); }

    // Starts the program and creates the learner on the empty login screen;
    // returns when the first course has loaded.
    void StartWithNewLearner(const QString& name = QStringLiteral("Ola"))
    {
        program_.Start(process_, display_);
        ASSERT_TRUE(learner_.CreateProfileAndStart(program_, name));
    }

    // Takes a screenshot and returns its path.
    QString Shot(const QString& name) const
    {
        learner_.Shot(name);
        return QStringLiteral(KURS_SCREENSHOT_DIR) + QLatin1Char('/') + name;
    }

    // The row's score bar in the contents window (the column "Wykonano") is
    // green at x where it is filled.
    static bool ScoreBarFilledAt(const QString& screenshot, int y, int x = 620)
    {
        const QColor pixel = QImage(screenshot).pixelColor(x, y);
        return pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue();
    }

    VirtualDisplay display_{1024, 768};
    FreshProgram program_;
    Learner learner_;
    QProcess process_;
};
