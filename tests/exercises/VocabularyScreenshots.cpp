// Renders the vocabulary screens of the demo course and the flashcard preview
// in the built program folder into <build>/screenshots/ for a person to look at.
#include "../course/CourseFixture.h"

#include "exercises/screens/slowka/TfrmSlowka.h"

#include "aids/flashcards/TFiszkiForm.h"

#include "app/Skin.h"

#include "course/navigation/TfrmNawigacja.h"

#include "users/TUser.h"

#include "controls/ResourceLibrary.h"
#include "controls/SkinFonts.h"
#include "controls/TEdResButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

class VocabularyScreenshots : public ::testing::Test {
protected:
    static void LoadCourse(int language)
    {
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        App().CourseLanguage = language;
        App().EditionLanguage = 2;
        App().FormatLanguageFolders();
        RecordingFeedback feedback;
        Course().NewTree();
        const CourseModel::Source source{App().ExeDir, App().UnityDir, App().DaneDir, 0};
        Course().LoadLessons(source, feedback, nullptr);
        Course().LoadExercises(source, feedback, nullptr);
        ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
    }
    static void SetUpTestSuite()
    {
        RegisterSkinFonts();
        App().ExeDir = QStringLiteral(KURS_PROGRAM_DIR);
        ASSERT_TRUE(Resources().load(App().ExeDir));
        Course().LoadHints(App().ExeDir + QStringLiteral("/Config/definitions.xml"), 0);
        QDir().mkpath(QStringLiteral(KURS_SCREENSHOT_DIR));
    }
    void SetUp() override
    {
        LoadCourse(1);
        navigation = std::make_unique<TfrmNawigacja>(backdrop);
        navigation->NewState();
    }
    void TearDown() override
    {
        if (screen)
            screen->close();
        navigation.reset();
    }
    TfrmSlowka* OpenMode(int typ)
    {
        for (TElement* element : Course().FlatList()) {
            if (element->TypCw == typ) {
                navigation->SetCurrentElement(element);
                screen = TfrmSlowka::Open(App().DanePath(element->FileName), typ);
                return screen;
            }
        }
        ADD_FAILURE() << "no element of type " << typ;
        return nullptr;
    }
    static void Save(QWidget* window, const QString& name)
    {
        ASSERT_TRUE(window->grab().toImage().save(QStringLiteral(KURS_SCREENSHOT_DIR "/") + name));
    }

    QTimer backdrop;
    std::unique_ptr<TfrmNawigacja> navigation;
    QPointer<TfrmSlowka> screen;
};

} // namespace

TEST_F(VocabularyScreenshots, TheFourModesBeforeAndAfterAnswering)
{
    ASSERT_NE(OpenMode(61), nullptr);
    Save(screen, QStringLiteral("vocabulary-61.png"));
    screen->close();

    ASSERT_NE(OpenMode(62), nullptr);
    Save(screen, QStringLiteral("vocabulary-62-asking.png"));
    int wrong = 0;
    while (screen->Quiz().Options()[wrong].correct)
        ++wrong;
    screen->ChooseOption(wrong);
    Save(screen, QStringLiteral("vocabulary-62-answered.png"));
    screen->close();

    for (int typ : {64, 68}) {
        ASSERT_NE(OpenMode(typ), nullptr);
        Save(screen, QStringLiteral("vocabulary-%1-asking.png").arg(typ));
        QLineEdit* field = typ == 64 ? screen->edtOdp2() : screen->edtOdp();
        field->setText(QStringLiteral("wrong"));
        QTest::keyClick(field, Qt::Key_Return);
        Save(screen, QStringLiteral("vocabulary-%1-answered.png").arg(typ));
        screen->close();
    }
}

TEST_F(VocabularyScreenshots, TheGermanWordListWithItsPluralIcons)
{
    LoadCourse(2);
    navigation->NewState();
    ASSERT_NE(OpenMode(61), nullptr);
    Save(screen, QStringLiteral("vocabulary-61-german.png"));
}

TEST_F(VocabularyScreenshots, TheFlashcardPreviewOfBothSides)
{
    TUser user;
    user.Name = QStringLiteral("Ola");
    TFiszkiForm form(user);
    form.ShowLesson(1);
    Save(&form, QStringLiteral("flashcards-polish.png"));
    form.cb_kolejnosc()->setCurrentIndex(1);
    Save(&form, QStringLiteral("flashcards-foreign.png"));
}
