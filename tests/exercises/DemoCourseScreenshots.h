#pragma once

#include "../course/CourseFixture.h"

#include "app/Skin.h"

#include "course/AppState.h"
#include "course/navigation/TfrmNawigacja.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdResButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The demo course of the built program folder (KURS_PROGRAM_DIR) with the
// program's fonts and skin, for tests that render exercise screens into
// KURS_SCREENSHOT_DIR for a person to look at. Each test starts on the course
// of language 1 with a fresh navigation and leaves no window open.
class DemoCourseScreenshots : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterSkinFonts();
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        ASSERT_TRUE(Resources().load(App().ExeDir));
        Course().LoadHints(App().ExeDir + QStringLiteral("/Config/definitions.xml"), 0);
        QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    }
    void SetUp() override { LoadCourse(1); }
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        navigation.reset();
    }

    // Loads the course of `language`, which must load without a message.
    static void LoadDemoCourse(int language)
    {
        App().CourseLanguage = language;
        App().FormatLanguageFolders();
        RecordingFeedback feedback;
        Course().NewTree();
        const CourseModel::Source source{App().ExeDir, App().UnityDir, App().DaneDir, 0};
        Course().LoadLessons(source, feedback, nullptr);
        Course().LoadExercises(source, feedback, nullptr);
        ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
    }
    void StartNavigation()
    {
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
    }
    // Loads the course of `language` and a new navigation over it.
    void LoadCourse(int language)
    {
        navigation.reset();
        LoadDemoCourse(language);
        StartNavigation();
    }

    // Makes the first element of the course that `matches` the current one;
    // a failure naming `what` when there is none.
    TElement* MakeCurrent(const std::function<bool(const TElement&)>& matches, const std::string& what)
    {
        for (TElement* element : Course().FlatList()) {
            if (matches(*element)) {
                navigation->SetCurrentElement(element);
                return element;
            }
        }
        ADD_FAILURE() << "no element " << what;
        return nullptr;
    }
    // The element of that file name (in any case) made current.
    TElement* MakeCurrent(const QString& fileName)
    {
        return MakeCurrent([&](const TElement& element) { return element.FileName.compare(fileName, Qt::CaseInsensitive) == 0; },
                           fileName.toStdString());
    }
    // The full path of an element's document; empty for none.
    static QString DocumentOf(const TElement* element) { return element ? App().DanePath(element->FileName) : QString(); }

    static void Save(QWidget* window, const QString& name)
    {
        ASSERT_TRUE(window->grab().toImage().save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + name));
    }
    static void Press(TEdResButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
};
