// Renders the vocabulary screens of the demo course and the flashcard preview
// in the built program folder into <build>/screenshots/ for a person to look at.
#include "DemoCourseScreenshots.h"

#include "exercises/screens/slowka/TfrmSlowka.h"

#include "aids/flashcards/TFiszkiForm.h"

#include "users/TUser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <string>

namespace {

class VocabularyScreenshots : public DemoCourseScreenshots {
protected:
    void SetUp() override
    {
        App().EditionLanguage = 2;
        DemoCourseScreenshots::SetUp();
    }
    // Opens the first element of the given type.
    TfrmSlowka* OpenMode(int typ)
    {
        const TElement* element =
            MakeCurrent([typ](const TElement& e) { return e.TypCw == typ; }, "of type " + std::to_string(typ));
        if (element == nullptr)
            return nullptr;
        screen = TfrmSlowka::Open(DocumentOf(element), typ);
        return screen;
    }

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
