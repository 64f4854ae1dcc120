/*
 * Checks tree navigation over a small course and over the demo courses. The fixture writes
 * definitions, three lessons and their exercise files into a ProgramFolder, then loads hints,
 * lessons and exercises into a CourseModel. TNawigacjaDrzewa works on that model and reports
 * diagnostics through a callback that collects them. Tests call SetCurrentElement or
 * SetElementIndex and read the lesson, package, page index and count, the neighbouring items and
 * lessons, the lesson contents and the help page. A parametrised suite opens every leaf of the
 * English and German demo courses and expects no diagnostic. A last test checks the names KindName
 * gives to the kinds.
 */
#include "CourseFixture.h"

#include "course/FieldOf.h"
#include "course/TNawigacjaDrzewa.h"

namespace {

// Gives "none" for null, otherwise the field FieldOf takes at index 3 of the element's Name with
// '=' as separator.
QString NameOf(const TElement* e) { return e == nullptr ? QStringLiteral("none") : FieldOf(3, e->Name, u'='); }

// Lesson 1: a package of five pages, a dialogue package, a kind-6 folder and
// a vocabulary package. Lesson 2 is empty. Lesson 3: one package and a test.
class Navigation : public ::testing::Test {
protected:
    // The package files list their pages with element_paczki entries. Param1 sets the package
    // kind: 1 for the five-page package, 2 for the dialogue, 6 for the folder that nav skips, and
    // 7 for vocabulary.
    void SetUp() override
    {
        folder.Write(QStringLiteral("Config/definitions.xml"), Definitions());
        folder.Write(QStringLiteral("Unity1/l1.xml"), Lesson(1, QStringLiteral("Powitania")));
        folder.Write(QStringLiteral("Unity1/l2.xml"), Lesson(2, QStringLiteral("Pusta")));
        folder.Write(QStringLiteral("Unity1/l3.xml"), Lesson(3, QStringLiteral("Rodzina")));
        QString pages;
        for (int i = 1; i <= 5; ++i) {
            folder.Write(QStringLiteral("Dane1/Paczki/r%1.xml").arg(i), PackageElement(4));
            pages += QStringLiteral("<element_paczki>r%1.xml</element_paczki>").arg(i);
        }
        folder.Write(QStringLiteral("Dane1/l1_0a.xml"),
                     Doc{.Typ = 100, .Param1 = 1, .Grupa = 1, .Id = 101, .Name = QStringLiteral("Rozumienie"), .Body = pages}.Xml());
        folder.Write(QStringLiteral("Dane1/l1_0b.xml"),
                     Doc{.Typ = 100, .Param1 = 2, .Param2 = 5, .Grupa = 1, .Id = 102, .Name = QStringLiteral("Dialog")}.Xml());
        folder.Write(QStringLiteral("Dane1/l1_0c.xml"),
                     Doc{.Typ = 100, .Param1 = 6, .Grupa = 1, .Id = 103, .Name = QStringLiteral("Folder"),
                         .Body = "<element_paczki>r1.xml</element_paczki>"}.Xml());
        folder.Write(QStringLiteral("Dane1/l1_1.xml"),
                     Doc{.Typ = 100, .Param1 = 7, .Param2 = 103, .Grupa = 1, .Id = 104, .Name = QStringLiteral("Słówka")}.Xml());
        folder.Write(QStringLiteral("Dane1/l3_0a.xml"),
                     Doc{.Typ = 100, .Param1 = 2, .Param2 = 1, .Grupa = 3, .Id = 301, .Name = QStringLiteral("Dialog 3")}.Xml());
        folder.Write(QStringLiteral("Dane1/l3_test53.xml"),
                     Doc{.Typ = 53, .Grupa = 3, .Id = 9, .Name = QStringLiteral("Literki")}.Xml());
        // Hints are loaded and a new tree started before lessons, and lessons before exercises.
        // Any loading error stops the test before lesson1 is used.
        model.LoadHints(folder.Path() + QStringLiteral("/Config/definitions.xml"), 0);
        model.NewTree();
        model.LoadLessons(folder.Source(), feedback, nullptr);
        model.LoadExercises(folder.Source(), feedback, nullptr);
        ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
        lesson1 = model.Tree().Root()->Child(1);
        lesson3 = model.Tree().Root()->Child(3);
        ASSERT_EQ(lesson1->ChildCount, 4);
    }

    ProgramFolder folder;
    CourseModel model;
    RecordingFeedback feedback;
    QStringList diagnostics;
    // nav is built as a member, before SetUp loads the model. Each diagnostic it reports is added
    // to diagnostics.
    TNawigacjaDrzewa nav{model, [this](const QString& text) { diagnostics.append(text); }};
    TElement* lesson1 = nullptr;
    TElement* lesson3 = nullptr;
};

TEST_F(Navigation, PageThreeOfAFivePagePackage)
{
    TElement* package = lesson1->Child(1);
    nav.SetCurrentElement(package->Child(3));
    EXPECT_EQ(nav.Lesson, lesson1);
    EXPECT_EQ(nav.Package, package);
    EXPECT_EQ(nav.ElementIndex, 3);
    EXPECT_EQ(nav.ElementCount, 5);
    // Page 3 of the first package gives index 3 of 5. The dialogue package is next, there is no
    // previous item, and the empty lesson 2 is skipped as next lesson.
    EXPECT_EQ(nav.Prev, nullptr) << "the first item of a lesson has no previous";
    EXPECT_EQ(NameOf(nav.Next), QStringLiteral("Dialog"));
    EXPECT_EQ(nav.PrevLesson, nullptr);
    EXPECT_EQ(nav.NextLesson, lesson3) << "the empty lesson 2 is passed over";
    EXPECT_TRUE(diagnostics.isEmpty());

    // SetElementIndex changes Current only; Next keeps its old value. Indices 0 and 6 lie outside
    // 1 to 5 and report two different diagnostics, in call order.
    nav.SetElementIndex(5);
    EXPECT_EQ(nav.Current, package->Child(5));
    EXPECT_EQ(NameOf(nav.Next), QStringLiteral("Dialog")) << "neighbours are not recomputed";
    nav.SetElementIndex(0);
    nav.SetElementIndex(6);
    EXPECT_EQ(diagnostics, (QStringList{QStringLiteral("SetElementIndex < 1"), QStringLiteral("Błąd w ustawianiu FElementIndex")}));
}

TEST_F(Navigation, NeighboursSkipFoldersAndStayInTheLesson)
{
    TElement* dialogue = lesson1->Child(2);
    nav.SetCurrentElement(dialogue->Child(2));
    EXPECT_EQ(NameOf(nav.Prev), QStringLiteral("Rozumienie"));
    // OpeningOf turns the previous package into its first page.
    EXPECT_EQ(NameOf(TNawigacjaDrzewa::OpeningOf(nav.Prev)), QStringLiteral("Wpisywanie")) << "a package opens at its first page";
    // The kind-6 folder is passed over; the vocabulary package after it is next.
    EXPECT_EQ(NameOf(nav.Next), QStringLiteral("Słówka"));

    TElement* vocabulary = lesson1->Child(4);
    nav.SetCurrentElement(vocabulary->Child(1));
    EXPECT_EQ(NameOf(nav.Prev), QStringLiteral("Dialog"));
    EXPECT_EQ(nav.Next, nullptr) << "the last package of a lesson has no next";
    ASSERT_EQ(nav.NextLesson, lesson3);
    EXPECT_EQ(NameOf(nav.NextLessonTarget()), QStringLiteral("Hint 9"));

    std::vector<QString> contents;
    // The contents hold the three packages of lesson 1 and leave out the kind-6 folder.
    for (TElement* e : nav.LessonContents())
        contents.push_back(NameOf(e));
    EXPECT_EQ(contents, (std::vector<QString>{QStringLiteral("Rozumienie"), QStringLiteral("Dialog"), QStringLiteral("Słówka")}));
}

TEST_F(Navigation, StandaloneKindsAreNavigatedByThemselves)
{
    // The type 53 test in lesson 3 loads as kind 13 and is navigated without a package. Its help
    // page is built from the kind's page plus the type.
    TElement* crossword = lesson3->Child(2);
    ASSERT_EQ(crossword->Kind, 13);
    nav.SetCurrentElement(crossword);
    EXPECT_EQ(nav.Package, nullptr);
    EXPECT_EQ(NameOf(nav.Prev), QStringLiteral("Dialog 3"));
    EXPECT_EQ(nav.Next, nullptr);
    EXPECT_EQ(NameOf(nav.PrevLesson), QStringLiteral("Powitania"));
    EXPECT_EQ(GetHelpPage(nav), QStringLiteral("\\Pomoc\\literki.html#53"));

    nav.SetCurrentElement(lesson3->Child(1)->Child(1));
    EXPECT_EQ(NameOf(nav.Next), QStringLiteral("Literki"));
}

TEST_F(Navigation, HelpPagesFollowThePackageKind)
{
    // The help page file follows the package kind, and the anchor is the element's own type.
    nav.SetCurrentElement(lesson1->Child(2)->Child(2)); // dialogue comprehension, type 14
    EXPECT_EQ(GetHelpPage(nav), QStringLiteral("\\Pomoc\\dialogi.html#14"));
    nav.SetCurrentElement(lesson1->Child(4)->Child(3)); // vocabulary, type 68
    EXPECT_EQ(GetHelpPage(nav), QStringLiteral("\\Pomoc\\slowka.html#68"));
    nav.SetCurrentElement(lesson1->Child(1)->Child(1));
    EXPECT_EQ(GetHelpPage(nav), QStringLiteral("\\Pomoc\\rozum.html#4"));
}

// Every element of the demo courses that the contents window or a page tab
// opens: the navigation must find each inside a package of pages only, so the
// learner never meets a diagnostic box.
class DemoCourse : public ::testing::TestWithParam<int> {};

// Leaves and nodes of type 0 are skipped. For every page found inside a package, the page count
// must equal the package's child count, and every index from 1 to that count must open without a
// diagnostic. Diagnostics are cleared per element so a failure names its element.
TEST_P(DemoCourse, OpensEveryElementWithoutADiagnostic)
{
    const int language = GetParam();
    const QString content = QStringLiteral(KURS_CONTENT_DIR);
    CourseModel model;
    RecordingFeedback feedback;
    model.LoadHints(content + QStringLiteral("/Config/definitions.xml"), 0);
    model.NewTree();
    const CourseModel::Source source{content, QStringLiteral("/Unity%1").arg(language),
                                     QStringLiteral("/Dane%1").arg(language), 0};
    model.LoadLessons(source, feedback, nullptr);
    model.LoadExercises(source, feedback, nullptr);
    ASSERT_TRUE(feedback.Errors.isEmpty()) << feedback.Errors.join(u'\n').toStdString();
    ASSERT_FALSE(model.FlatList().empty());

    QStringList diagnostics;
    TNawigacjaDrzewa nav(model, [&diagnostics](const QString& text) { diagnostics.append(text); });
    int opened = 0;
    for (TElement* element : model.FlatList()) {
        if (element->NodeType == 0 || element->HasChildren())
            continue;
        SCOPED_TRACE(element->Name.toStdString());
        nav.SetCurrentElement(element);
        ++opened;
        if (nav.Package != nullptr) {
            EXPECT_EQ(nav.ElementCount, nav.Package->ChildCount) << "every child of a package is one of its pages";
            for (int n = 1; n <= nav.ElementCount; ++n)
                nav.SetElementIndex(n);
        }
        EXPECT_TRUE(diagnostics.isEmpty()) << diagnostics.join(u'|').toStdString();
        diagnostics.clear();
    }
    EXPECT_GT(opened, 10);
}

// Parameter 1 reads Unity1 and Dane1 and is labelled English. Parameter 2 is labelled German.
INSTANTIATE_TEST_SUITE_P(Navigation, DemoCourse, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("English") : std::string("German"); });

TEST(KindNameTable, NamesEveryCategory)
{
    // Kinds 1 to 16 all have names: 5 and 6 share "gramatyka", and 14 and 15 share "test". The
    // kinds 0, 17 and 99 give an empty name.
    const std::pair<int, const char*> cases[] = {
        {1, "rozumienie"}, {2, "dialog"}, {3, "zdania"}, {4, "prezentacja"}, {5, "gramatyka"},
        {6, "gramatyka"}, {7, "słówka"}, {8, "film"}, {9, "pisanie"}, {10, "ciekawostka"},
        {11, "słówka dodatkowe"}, {12, "słówka zwroty"}, {13, "literki"}, {14, "test"}, {15, "test"},
        {16, "czytanie"}, {0, ""}, {17, ""}, {99, ""},
    };
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(KindName(kind), QString::fromUtf8(name)) << kind;
}

} // namespace
