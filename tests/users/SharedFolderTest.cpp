/*
 * Tests several ResultsStore and ProfileDirectory objects sharing one Users folder, as two
 * computers would. Computer bundles a small tree and a store opened on one results file, and it
 * loads its elements once at construction, so later changes by the other object are not in its
 * memory. The tests check that each Record merges with what is on disk instead of overwriting it,
 * that profile numbers are not given twice, and that a FileLock held elsewhere makes writes fail
 * with EAGAIN while the pending result goes out with the next write. A soak test runs two worker
 * processes on the folder and compares what they report with what is stored.
 */
#include "FailingWrites.h"

#include "users/FileLock.h"
#include "users/ProfileDirectory.h"
#include "users/ResultsStore.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include "course/TDrzewo.h"

#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <set>

namespace {

// A profile with the given name and a fixed gender and avatar, as passed to CreateProfile.
TUser Entered(const QString& name)
{
    TUser user;
    user.Name = name;
    user.Gender = QStringLiteral("K");
    user.Avatar = 11;
    return user;
}

// What one computer holds of a lesson with two exercises.
struct Computer {
    TDrzewo Tree;
    TElement* Lesson = nullptr;
    TElement* First = nullptr;
    TElement* Second = nullptr;
    ResultsStore Results;

    // The store loads the three elements one by one when the Computer is built and not again
    // afterwards.
    explicit Computer(const QString& path)
    {
        Lesson = Tree.Append(nullptr);
        Lesson->FileName = QStringLiteral("lekcja01.xml");
        First = Tree.Append(Lesson);
        First->FileName = QStringLiteral("l01_a.xml");
        First->TypCw = 4;
        Second = Tree.Append(Lesson);
        Second->FileName = QStringLiteral("l01_b.xml");
        Second->TypCw = 31;
        Results.Open(path);
        for (TElement* e : {Lesson, First, Second})
            Results.LoadElementResult(*e);
    }
};

// Scores stored in a results file, by file name.
std::map<QString, int> StoredScores(const QString& path)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(ReadAll(path)));
    std::map<QString, int> scores;
    for (QDomElement plik = document.documentElement().firstChildElement(QStringLiteral("plik")); !plik.isNull();
         plik = plik.nextSiblingElement(QStringLiteral("plik"))) {
        // Only the first dane of each plik is read; a missing postep reads as 0 through toInt.
        const QDomElement dane = plik.firstChildElement(QStringLiteral("dane"));
        scores[plik.attribute(QStringLiteral("nazwa"))] = dane.firstChildElement(QStringLiteral("postep")).text().toInt();
    }
    return scores;
}

class SharedFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        users = dir.path() + QStringLiteral("/Users");
        ASSERT_TRUE(QDir().mkpath(users));
        results = UserFiles::ResultsFilePath(users, 1, 1);
        // Each test starts from a fresh results file written through the default writer.
        DefaultFileWriter().WriteWhole(results, UserFiles::FreshResultsFile());
    }
    // The default wait is global, so a shortened wait must not carry over into the next test.
    void TearDown() override { FileLock::SetDefaultWait(FileLock::DefaultWait); }

    QTemporaryDir dir;
    QString users;
    QString results;
};

TEST_F(SharedFolder, TheSameLearnerOnTwoComputersKeepsBothComputersResults)
{
    {
        // This store is gone before a and b open the file, so both of them load the 80.
        Computer before(results);
        before.Results.Record(*before.First, 80);
    }
    Computer a(results);
    Computer b(results);
    a.Results.Record(*a.First, 86);
    // B opens the other exercise and leaves it unchecked: only its visit is new.
    b.Results.Record(*b.Second, std::nullopt);
    EXPECT_EQ(StoredScores(results)[QStringLiteral("l01_a.xml")], 86);
    // After A's write the lesson's mean is (86 + 0) / 2 = 43, and B's visit-only write does not
    // put the 80 back.
    EXPECT_EQ(StoredScores(results)[QStringLiteral("lekcja01.xml")], 43);
    // B checks it: the lesson's mean counts A's 86, which B never loaded.
    b.Results.Record(*b.Second, 50);
    EXPECT_EQ(StoredScores(results),
              (std::map<QString, int>{{QStringLiteral("LastLesson"), 0},
                                      {QStringLiteral("l01_a.xml"), 86},
                                      {QStringLiteral("l01_b.xml"), 50},
                                      {QStringLiteral("lekcja01.xml"), 68}}));
    EXPECT_EQ(b.First->Score, 86);
}

TEST_F(SharedFolder, AFileRewrittenInAnotherLayoutIsReadWholeAndKeepsItsEntries)
{
    Computer a(results);
    a.Results.Record(*a.First, 70);
    // Another writer: its own indentation, a comment, a name with an entity.
    const QByteArray other = "<?xml version=\"1.0\"?>\n<!-- kopia -->\n<cwiczenia>\n"
                             "    <plik nazwa=\"l01_b.xml\"><dane id=\"31\"><data>02-02-2026</data>"
                             "<postep>40</postep><czas>00:00:00</czas></dane></plik>\n"
                             "    <plik nazwa=\"Paczki\\a&amp;b.xml\"><dane id=\"4\"><postep>55</postep></dane></plik>\n"
                             "</cwiczenia>\n";
    DefaultFileWriter().WriteWhole(results, other);
    a.Results.Record(*a.First, 90);
    const std::map<QString, int> stored = StoredScores(results);
    EXPECT_EQ(stored.at(QStringLiteral("l01_a.xml")), 90);
    EXPECT_EQ(stored.at(QStringLiteral("l01_b.xml")), 40);
    EXPECT_EQ(stored.at(QStringLiteral("Paczki\\a&b.xml")), 55);
    // (90 + 40) / 2 = 65, using the 40 written by the other writer.
    EXPECT_EQ(stored.at(QStringLiteral("lekcja01.xml")), 65);
    Computer fresh(results);
    EXPECT_EQ(fresh.Second->Score, 40);
}

TEST_F(SharedFolder, TwoComputersCreatingProfilesGetTwoNumbers)
{
    ProfileDirectory a;
    ProfileDirectory b;
    for (ProfileDirectory* computer : {&a, &b}) {
        computer->SetUsersFolder(users);
        computer->LoadUserList();
    }
    a.CreateProfile(Entered(QStringLiteral("Ania")));
    a.CreateProfile(Entered(QStringLiteral("Bartek")));
    // B reloads after A's first two profiles but not after Celina.
    b.LoadUserList();
    EXPECT_EQ(a.CreateProfile(Entered(QStringLiteral("Celina"))).Id, 3u);
    // B still shows two profiles; its new one is numbered after A's.
    EXPECT_EQ(b.CreateProfile(Entered(QStringLiteral("Dorota"))).Id, 4u);
    EXPECT_EQ(b.List().Count(), 4);
    // A deletes Bartek from its list while B changes Ania's settings.
    TUser ania = b.List().At(0);
    ania.DictionaryOnRightClick = true;
    a.DeleteProfile(1);
    b.SaveUser(ania);
    ProfileDirectory fresh;
    fresh.SetUsersFolder(users);
    fresh.LoadUserList();
    ASSERT_EQ(fresh.List().Count(), 3);
    // Both changes survive: Bartek stays deleted and Ania keeps B's setting.
    EXPECT_TRUE(fresh.List().At(0).DictionaryOnRightClick);
    EXPECT_EQ(fresh.List().At(2).Name, QStringLiteral("Dorota"));
    // Dorota's results file is created fresh under her number 4.
    EXPECT_EQ(ReadAll(UserFiles::ResultsFilePath(users, 4, 1)), UserFiles::FreshResultsFile());
}

TEST_F(SharedFolder, ALockHeldElsewhereGivesAMessageAndTheResultWaitsForTheNextWrite)
{
    // A short wait makes the blocked writes fail quickly.
    FileLock::SetDefaultWait(std::chrono::milliseconds(100));
    Computer a(results);
    ProfileDirectory profiles;
    profiles.SetUsersFolder(users);
    {
        // Locks held by this process on the list and the results file stand for another computer's
        // locks.
        FileLock list(profiles.ListPath());
        FileLock other(results);
        try {
            profiles.CreateProfile(Entered(QStringLiteral("Ania")));
            ADD_FAILURE() << "created under another computer's lock";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.ErrorCode(), EAGAIN);
            EXPECT_TRUE(WriteFailureMessage(error, QStringLiteral("nowego profilu"))
                            .contains(QStringLiteral("zajęty przez inny komputer")));
        }
        // The failed Record still keeps the 90 in memory for the next write.
        EXPECT_THROW(a.Results.Record(*a.First, 90), FileWriteError);
    }
    // A refused creation leaves no list file behind.
    EXPECT_FALSE(QFile::exists(profiles.ListPath()));
    EXPECT_EQ(ReadAll(results), UserFiles::FreshResultsFile());
    a.Results.Record(*a.Second, std::nullopt);
    EXPECT_EQ(StoredScores(results)[QStringLiteral("l01_a.xml")], 90);
}

// Two programs on one folder for a while: every result and every profile
// each says it left is there, and no number is given twice.
TEST_F(SharedFolder, TwoProcessesRecordingAndChangingProfilesLoseNothing)
{
    // The run time can be set through the environment and is 8 seconds by default.
    const QString seconds = qEnvironmentVariable("KURS_SOAK_SECONDS", QStringLiteral("8"));
    QProcess first;
    QProcess second;
    // Both workers get the same folder and the run time, with a different name argument each.
    first.start(QStringLiteral(KURS_SHARED_FOLDER_WORKER), {users, QStringLiteral("A"), seconds});
    second.start(QStringLiteral(KURS_SHARED_FOLDER_WORKER), {users, QStringLiteral("Bb"), seconds});
    // Each worker may take up to 60 seconds beyond its run time.
    const int waitMs = (seconds.toInt() + 60) * 1000;
    ASSERT_TRUE(first.waitForFinished(waitMs));
    ASSERT_TRUE(second.waitForFinished(waitMs));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    std::map<QString, int> expectedScores;
    std::set<QString> expectedProfiles;
    for (QProcess* worker : {&first, &second}) {
        // Workers print result lines with a file name and a score, and profile lines with a name;
        // a later line for the same file replaces the score expected from an earlier one.
        for (const QByteArray& line : worker->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.value(0) == "result")
                expectedScores[QString::fromUtf8(words.value(1))] = words.value(2).toInt();
            else if (words.value(0) == "profile")
                expectedProfiles.insert(QString::fromUtf8(words.value(1)));
        }
    }
    ASSERT_FALSE(expectedScores.empty());
    const std::map<QString, int> stored = StoredScores(results);
    for (const auto& [file, score] : expectedScores)
        EXPECT_EQ(stored.count(file) ? stored.at(file) : -2, score) << file.toStdString();

    ProfileDirectory list;
    list.SetUsersFolder(users);
    list.LoadUserList();
    std::set<QString> names;
    std::set<std::uint32_t> ids;
    for (int i = 0; i < list.List().Count(); ++i) {
        names.insert(list.List().At(i).Name);
        ids.insert(list.List().At(i).Id);
        // Every listed profile must have its own results file.
        EXPECT_TRUE(QFile::exists(UserFiles::ResultsFilePath(users, list.List().At(i).Id, 1)));
    }
    EXPECT_EQ(names, expectedProfiles);
    // As a set, the numbers have as many members as the list only if none is repeated.
    EXPECT_EQ(static_cast<int>(ids.size()), list.List().Count()) << "a number given twice";
    EXPECT_EQ(list.List().DamagedCount(), 0);
}

} // namespace
