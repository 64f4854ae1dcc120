/*
 * Tests the presentation screen for the typ values 41, 42, 44 and 48, which the test names call
 * modes one, two, four and eight, on a generated three-word document over a 600 by 400 scene. It
 * also tests refusal when the picture or the exercise file is missing. The fixture writes the
 * scene and the document into a program folder, swaps in a media player that only notes what it
 * was asked to play, feeds learner settings from a member and counts returns to the contents. The
 * tests click word cubes, drag labels and type into the edit field, then check wrong counts,
 * sounds and the final score.
 */
#include "../course/CourseFixture.h"
#include "ModalWindows.h"

#include "exercises/ExerciseMedia.h"
#include "exercises/LearnerSettings.h"
#include "exercises/screens/prezentacja/TEdKostkaPrezentacja.h"
#include "exercises/screens/prezentacja/TfrmPrezentacja.h"

#include "app/Screens.h"

#include "course/AppState.h"

#include "controls/TEdProgress.h"
#include "controls/TEdResButton.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Three words on a 600 x 400 scene, their spots far apart.
QByteArray PresentationDocument(int typ, int param2 = 15)
{
    // Each word gives a sample file, an X and Y position, a hot rectangle on the picture, its text
    // and a translation. typ and param2 come from the arguments. The second word is written Woman,
    // with a capital, so the exact check differs from case-free typing.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cwiczenie><config><id>101</id><multimedia/>"
                          "<nazwa id=\"0\">Prezentacja</nazwa><grupa>1</grupa><poziom>1</poziom><typ_cw>%1</typ_cw>"
                          "<param1>4</param1><param2>%2</param2></config><body><obrazek>scene.png</obrazek>"
                          "<slowko id=\"1\" sampel=\"l01_man.wav\" X=\"20\" Y=\"40\"><hot_rect>10,10,150,150</hot_rect>"
                          "<tresc>man</tresc><tlumaczenie id=\"0\">mężczyzna</tlumaczenie></slowko>"
                          "<slowko id=\"2\" sampel=\"l01_woman.wav\" X=\"250\" Y=\"40\"><hot_rect>240,10,380,150</hot_rect>"
                          "<tresc>Woman</tresc><tlumaczenie id=\"0\">kobieta</tlumaczenie></slowko>"
                          "<slowko id=\"3\" sampel=\"l01_dog.wav\" X=\"20\" Y=\"300\"><hot_rect>10,200,150,290</hot_rect>"
                          "<tresc>dog</tresc><tlumaczenie id=\"0\">pies</tlumaczenie></slowko>"
                          "</body></cwiczenie>")
        .arg(typ)
        .arg(param2)
        .toUtf8();
}

QByteArray Png(const QSize& size)
{
    // Encodes a solid-coloured image of the given size as PNG bytes in memory, so the scene file
    // exists with a known size.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xCC, 0xE8, 0xD0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class NotingMedia : public ExerciseMedia {
public:
    // Only the file name is kept, so tests compare names such as l01_woman.wav.
    void PlayMedia(const QString& path, bool) override { Played.append(QFileInfo(path).fileName()); }
    void ShowTextPackage(const QString&) override {}
    // Keeps the list and its completion callback instead of playing, so a test calls Finish to end
    // the list when it chooses.
    void PlayMediaList(const QStringList& files, const QStringList&, std::function<void()> onFinished) override
    {
        Lists.append(files);
        Finish = std::move(onFinished);
    }
    void StopMedia() override {}
    // Always reports that nothing is playing or shown.
    bool IsPlaying() const override { return false; }
    bool IsShown() const override { return false; }
    void HideMedia() override {}
    QStringList Played;
    QList<QStringList> Lists;
    std::function<void()> Finish;
};

class Presentation : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.MakeCurrent();
        folder.Write(QStringLiteral("Gfx/Prezentacje/scene.png"), Png(QSize(600, 400)));
        SetMedia(&media);
        // The source returns a copy of the member on each call, so changes made to settings before
        // Open reach the screen.
        SetLearnerSettingsSource([this] { return settings; });
        // Counts requests to go back to the contents, which the missing-picture test expects
        // exactly once.
        Screens::Register(Screens::ContentsFromExercise, [this] { ++contentsShown; });
    }
    void TearDown() override
    {
        // screen is a QPointer, so it is null here if the screen was already deleted.
        if (screen)
            screen->close();
        // Unregisters the media player, the settings source and the contents hook, so none of them
        // points at this fixture once it is gone.
        SetMedia(nullptr);
        SetLearnerSettingsSource({});
        Screens::Register(Screens::ContentsFromExercise, {});
    }
    TfrmPrezentacja* Open(int typ, int param2 = 15)
    {
        // Each opening rewrites the document with these values before the screen reads it.
        folder.Write(QStringLiteral("Dane1/prezentacja.xml"), PresentationDocument(typ, param2));
        screen = TfrmPrezentacja::Open(App().DanePath(QStringLiteral("prezentacja.xml")), typ);
        return screen;
    }
    // Presses a widget's centre, moves with the button held and releases at a point of the screen.
    void Drag(QWidget* label, const QPoint& to)
    {
        auto send = [label](QEvent::Type type, const QPoint& screenPoint, Qt::MouseButtons buttons) {
            // Converts a screen point to the label's coordinates by subtracting the label's
            // position, which treats that position as a screen coordinate.
            const QPointF local = screenPoint - label->pos();
            // A move carries no button of its own but has the left button held. The release names
            // the left button with nothing held.
            QMouseEvent event(type, local, label->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(label, &event);
        };
        const QPoint from = label->geometry().center();
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Passes a halfway point before the target, as a real drag does.
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // A point of a word's own area, on the screen.
    QPoint SpotOf(int k) const { return screen->ScreenPointOf(screen->Exercise().Words()[k].area.center()); }

    ProgramFolder folder;
    ModalWindows modal;
    NotingMedia media;
    LearnerSettings settings;
    int contentsShown = 0;
    QPointer<TfrmPrezentacja> screen;
};

TEST_F(Presentation, ModeOneExploresWithoutAResult)
{
    ASSERT_NE(Open(41), nullptr);
    EXPECT_EQ(screen->Tryb(), 1);
    EXPECT_EQ(screen->Polecenie()->Caption(), QStringLiteral("Poznaj słówka."));
    EXPECT_TRUE(screen->btn_Media()->isVisible());
    EXPECT_FALSE(screen->bSprawdz()->isVisible());
    // The 600 by 400 picture is centred vertically and lowered by 35: y = 384 - 200 + 35 = 219.
    EXPECT_EQ(screen->IMG_Obrazek()->geometry(), QRect(41, 768 / 2 - 200 + 35, 600, 400));
    TEdKostkaPrezentacja* cube = screen->Kostka(1);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->TypKostki(), ktSlowko);
    // The cube takes the document's X as a screen x, while Y is added to the picture's top: x 250,
    // y 219 + 40.
    EXPECT_EQ(cube->pos(), QPoint(250, screen->IMG_Obrazek()->y() + 40)) << "on the screen's x axis";

    // Hovering over the cube shows the note with the word's translation, offset 6 right and 26
    // down from the cube.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(cube, &enter);
    EXPECT_TRUE(screen->IMG_Karteczka()->isVisible());
    EXPECT_EQ(screen->NoteText(), QStringLiteral("kobieta"));
    EXPECT_EQ(screen->IMG_Karteczka()->pos(), cube->pos() + QPoint(6, 26));

    // A click on the cube plays only that word's sample.
    QTest::mouseClick(cube, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(media.Played, QStringList{QStringLiteral("l01_woman.wav")});
    // The media button hands all three samples over as one list and sets its tag to 1 until the
    // list ends.
    QTest::mouseClick(screen->btn_Media(), Qt::LeftButton, {}, screen->btn_Media()->rect().center());
    ASSERT_EQ(media.Lists.size(), 1);
    EXPECT_EQ(media.Lists[0].size(), 3);
    EXPECT_EQ(screen->btn_Media()->Tag(), 1);
    media.Finish();
    EXPECT_EQ(screen->btn_Media()->Tag(), 0) << "the end of the list sets the button back";
    EXPECT_FALSE(screen->PanelWynik()->isVisible());
}

TEST_F(Presentation, ModeTwoARightAndAWrongClick)
{
    ASSERT_NE(Open(42), nullptr);
    const int target = screen->Exercise().Target();
    ASSERT_GE(target, 0);
    // Mode two reads out the target word at once. A click on another cube counts as wrong and
    // plays no.wav.
    EXPECT_EQ(media.Played.value(0), screen->Exercise().Words()[target].sampleFile) << "the first word is read out";
    const int other = (target + 1) % 3;
    QTest::mouseClick(screen->Kostka(other), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(screen->Exercise().WrongCount(), 1);
    EXPECT_EQ(media.Played.last(), QStringLiteral("no.wav"));

    const QPoint before = screen->Kostka(target)->pos();
    // Clicking the target's area on the picture marks it done, disables its cube, raises the cube
    // 10 pixels and plays ok.wav.
    QTest::mouseClick(screen->IMG_Obrazek(), Qt::LeftButton, {},
                      screen->Exercise().Words()[target].area.center());
    EXPECT_TRUE(screen->Exercise().Words()[target].done);
    EXPECT_EQ(screen->Kostka(target)->TypKostki(), ktSlowko);
    EXPECT_FALSE(screen->Kostka(target)->isEnabled());
    EXPECT_EQ(screen->Kostka(target)->pos(), before - QPoint(0, 10));
    EXPECT_TRUE(media.Played.contains(QStringLiteral("ok.wav")));

    // The next two targets are clicked on their cubes, so all three words are found. 3 right and 1
    // wrong give 3/4 = 75, and the media button is hidden.
    for (int round = 0; round < 2; ++round)
        QTest::mouseClick(screen->Kostka(screen->Exercise().Target()), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(screen->Exercise().Finished());
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 75) << "3 right, 1 wrong";
    EXPECT_FALSE(screen->btn_Media()->isVisible());
}

TEST_F(Presentation, ModeFourDragsARightAndAWrongLabel)
{
    ASSERT_NE(Open(44), nullptr);
    EXPECT_TRUE(screen->IMG_Panel()->isVisible());
    QWidget* dog = screen->Label(2);
    QWidget* man = screen->Label(0);
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(man, nullptr);
    // Each label is 160 by 26 and sits at y 702 or lower, below the picture, and the cubes are
    // small in this mode.
    EXPECT_EQ(dog->size(), QSize(145 + 15, 26));
    EXPECT_GE(dog->y(), 702);
    EXPECT_EQ(screen->Kostka(0)->TypKostki(), ktKostkaMala);

    const QPoint home = dog->pos();
    // dog dropped on man's spot is wrong: it returns home and counts one wrong with no.wav.
    Drag(dog, SpotOf(0));
    EXPECT_EQ(dog->pos(), home) << "a wrong drop goes back";
    EXPECT_EQ(screen->Exercise().WrongCount(), 1);
    EXPECT_EQ(media.Played.last(), QStringLiteral("no.wav"));

    Drag(man, SpotOf(0));
    const QRect area = screen->Exercise().Words()[0].area;
    // A right drop snaps the label to its area's top-left corner, with x taken from the area as it
    // is and y offset by the picture's top, and then disables the label.
    EXPECT_EQ(man->pos(), QPoint(area.left(), screen->IMG_Obrazek()->y() + area.top())) << "placed on its spot";
    EXPECT_FALSE(man->isEnabled());
    EXPECT_TRUE(screen->Exercise().Words()[0].done);
    EXPECT_EQ(media.Played.last(), QStringLiteral("ok.wav"));

    // This point lies on no word's spot, so dog returns home and the wrong count stays at 1.
    Drag(dog, QPoint(900, 100));
    EXPECT_EQ(dog->pos(), home) << "a drop on nothing goes back without counting";
    EXPECT_EQ(screen->Exercise().WrongCount(), 1);

    // A right-button press and a release over the spot: no drag, nothing counted.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF local = SpotOf(2) - dog->pos();
        QMouseEvent event(type, local, dog->mapToGlobal(local), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dog, &event);
    }
    EXPECT_EQ(dog->pos(), home);
    EXPECT_FALSE(screen->Exercise().Words()[2].done);
    EXPECT_EQ(screen->Exercise().WrongCount(), 1);

    // The last two right drops finish the exercise with 3 right and 1 wrong: 75.
    Drag(dog, SpotOf(2));
    Drag(screen->Label(1), SpotOf(1));
    EXPECT_TRUE(screen->Exercise().Finished());
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 75);
}

TEST_F(Presentation, ModeEightTypesARightAndAWrongWordAndChecks)
{
    // Typing ignores case for this test. The later check does not use this setting.
    settings.CaseSensitive = false;
    ASSERT_NE(Open(48), nullptr);
    EXPECT_TRUE(screen->bSprawdz()->isVisible());
    EXPECT_FALSE(screen->Edit()->isVisible());
    // Clicking cube 1 hides it and puts the edit field over that word's area, 13 right and 10 down
    // from the area's corner.
    QTest::mouseClick(screen->Kostka(1), Qt::LeftButton, {}, QPoint(10, 10));
    QLineEdit* edit = screen->Edit();
    ASSERT_TRUE(edit->isVisible());
    EXPECT_FALSE(screen->Kostka(1)->isVisible());
    const QRect area = screen->Exercise().Words()[1].area;
    EXPECT_EQ(edit->pos(), QPoint(area.left() + 13, screen->IMG_Obrazek()->y() + area.top() + 10));

    // A misspelling counts as wrong, clears the field and keeps it on the same word.
    QTest::keyClicks(edit, QStringLiteral("wonan"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(screen->Exercise().WrongCount(), 1);
    EXPECT_TRUE(edit->isVisible()) << "a wrong answer keeps the field on the word";
    EXPECT_TRUE(edit->text().isEmpty());

    // woman passes despite Woman in the document. The cube turns back into a word, and the field
    // moves to word 2.
    QTest::keyClicks(edit, QStringLiteral("woman"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(screen->Exercise().Words()[1].done) << "small letters pass while case does not count";
    EXPECT_EQ(screen->Kostka(1)->TypKostki(), ktSlowko);
    EXPECT_TRUE(screen->Kostka(1)->isVisible());
    EXPECT_EQ(edit->property("word").toInt(), 2) << "on to the next word";

    // Tab with an empty field leaves word 2 for later and wraps round to word 0.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->property("word").toInt(), 0) << "an empty answer moves on, wrapping round";
    QTest::keyClicks(edit, QStringLiteral("man"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("dog"));
    QTest::keyClick(edit, Qt::Key_Return);
    // All three words typed right with one slip give 3/4 = 75.
    EXPECT_TRUE(screen->PanelWynik()->isVisible());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 75);
    EXPECT_TRUE(screen->bSprawdz()->isVisible()) << "Sprawdź stays after the last word";

    // The check judges the typed words again, exactly this time. woman against Woman fails, which
    // leaves 2 of 3 = 67, and the button is hidden.
    QTest::mouseClick(screen->bSprawdz(), Qt::LeftButton, {}, screen->bSprawdz()->rect().center());
    EXPECT_EQ(screen->PanelWynik()->Wynik(), 67) << "the check compares exactly: woman is not Woman";
    EXPECT_FALSE(screen->bSprawdz()->isVisible());
}

TEST_F(Presentation, AMissingPictureReturnsToTheContents)
{
    // The same document, but pointing at a picture that is not in the folder.
    folder.Write(QStringLiteral("Dane1/prezentacja.xml"),
                 PresentationDocument(42).replace("scene.png", "brak.png"));
    // The opening fails, names the missing file in a message and returns to the contents once.
    EXPECT_EQ(TfrmPrezentacja::Open(App().DanePath(QStringLiteral("prezentacja.xml")), 42), nullptr);
    EXPECT_EQ(modal.Messages, QStringList{QStringLiteral("Brak pliku: brak.png")});
    EXPECT_EQ(contentsShown, 1);
    // A missing exercise file also fails, with its own message.
    EXPECT_EQ(TfrmPrezentacja::Open(App().DanePath(QStringLiteral("nie_ma.xml")), 42), nullptr);
    EXPECT_EQ(modal.Messages.value(1), QStringLiteral("Brak pliku ćwiczenia! (3)"));
}

} // namespace
