/*
 * Checks that learner files survive a write that runs out of space. The FullDisk fixture writes
 * two profiles and one result on a 256 KiB tmpfs, snapshots the Users folder and then fills the
 * disk. Each kind of learner write must then throw FileWriteError with DiskFull set and leave
 * every file byte for byte as it was. The SafeFileWriter tests drive the writer directly: with a
 * disk that fills half way, when an existing file with wider permissions is replaced, and when
 * RemoveLeftovers clears stale temporaries while sparing a fresh one, the lock and files of other
 * forms.
 */
#include "FailingWrites.h"

#include "users/ProfileDirectory.h"
#include "users/ResultsStore.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include "course/TDrzewo.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Sets only what the new-profile dialog supplies: name, gender and avatar. The Id is left for
// CreateProfile to assign.
TUser Entered(const QString& name)
{
    TUser user;
    user.Name = name;
    user.Gender = QStringLiteral("K");
    user.Avatar = 11;
    return user;
}

// Every file of a folder with its bytes.
std::map<QString, QByteArray> Snapshot(const QString& folder)
{
    // Keys are file names, so two snapshots compare equal only when they hold the same names with
    // identical bytes. Subfolders are not listed because only QDir::Files is asked for. Hidden
    // files are included, so a stray dot-file counts as a change.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = ReadAll(folder + u'/' + name);
    return files;
}

// Two profiles with a recorded result on a 256 KiB disk that is then filled
// to the last byte: every learner file is small, as those that a buffered
// writer emptied were.
class FullDisk : public ::testing::Test {
protected:
    // The order matters: every file is written while space remains, the snapshot is taken, and
    // only then is the disk filled. Each write in the test then meets a disk with no free byte.
    void SetUp() override
    {
        // Mounting a tmpfs needs the right to mount; without it the fixture has no real full disk
        // to test against.
        if (!disk.Works())
            GTEST_SKIP() << "no right to mount a small tmpfs here";
        users = disk.Path() + QStringLiteral("/Users");
        ASSERT_TRUE(QDir().mkpath(users));
        profiles.SetUsersFolder(users);
        profiles.CreateProfile(Entered(QStringLiteral("Ania")));
        profiles.CreateProfile(Entered(QStringLiteral("Bartek")));
        // ResultsStore records under a tree element with file names, so a lesson with one exercise
        // beneath it is built for it to use.
        lesson = tree.Append(nullptr);
        lesson->FileName = QStringLiteral("lekcja01.xml");
        exercise = tree.Append(lesson);
        exercise->FileName = QStringLiteral("l01_wpis.xml");
        exercise->TypCw = 4;
        // The results file with number 1 of profile 1, which is Ania, the first profile created.
        results.Open(UserFiles::ResultsFilePath(users, 1, 1));
        // The later check reads back 86. This tells the kept old score apart from the 20 that the
        // failing write tries to store.
        results.Record(*exercise, 86);
        before = Snapshot(users);
        // Keeps the fixture's premise from the comment above: the list is a small file, under 16
        // KiB.
        ASSERT_LT(ReadAll(profiles.ListPath()).size(), 16 * 1024);
        disk.Fill();
    }

    SmallDisk disk{256 * 1024};
    QString users;
    ProfileDirectory profiles;
    ResultsStore results;
    TDrzewo tree;
    TElement* lesson = nullptr;
    TElement* exercise = nullptr;
    std::map<QString, QByteArray> before;
};

TEST_F(FullDisk, EveryLearnerFileKeepsItsOldBytesAndTheFailureSaysTheDiskIsFull)
{
    // Each entry pairs a label, which goes to SCOPED_TRACE so a failure names the write, with the
    // write itself.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"new profile", [&] { profiles.CreateProfile(Entered(QStringLiteral("Celina"))); }},
        {"settings", [&] {
             // Works on a copy of the first profile with one setting changed, as a settings dialog
             // would save it.
             TUser signedIn = profiles.List().At(0);
             signedIn.DictionaryOnRightClick = true;
             profiles.SaveUser(signedIn);
         }},
        {"modified profile", [&] { profiles.ModifyProfile(1, Entered(QStringLiteral("Bartosz"))); }},
        {"deleted profile", [&] { profiles.DeleteProfile(0); }},
        {"result", [&] { results.Record(*exercise, 20); }},
    };
    // Every write must leave the folder unchanged. So the one snapshot taken before the loop stays
    // the reference for each later write on the same full disk.
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        try {
            write();
            // Reached only when the write did not throw. A silent success on a full disk is the
            // failure this test guards against.
            ADD_FAILURE() << "the write reported success on a full disk";
        } catch (const FileWriteError& error) {
            EXPECT_TRUE(error.DiskFull()) << error.what();
            // Whatever the description of the thing being saved, the message must start with the
            // disk-full sentence.
            EXPECT_TRUE(WriteFailureMessage(error, QStringLiteral("wyników ćwiczeń"))
                            .startsWith(QStringLiteral("Brak miejsca na dysku.")));
        }
        // A leftover temporary file or a shortened file would show here as an extra name or
        // changed bytes.
        EXPECT_EQ(Snapshot(users), before);
    }

    // Signing in again finds every profile and result as they were.
    ProfileDirectory reread;
    // Fresh objects read only what is on disk, so in-memory state cannot hide a damaged file.
    reread.SetUsersFolder(users);
    reread.LoadUserList();
    EXPECT_EQ(reread.List().Count(), 2);
    ResultsStore again;
    again.Open(UserFiles::ResultsFilePath(users, 1, 1));
    TElement stored = *exercise;
    ASSERT_TRUE(again.LoadElementResult(stored));
    // 86, not 20: the failed result write left the stored score alone.
    EXPECT_EQ(stored.Score, 86);
}

TEST(SafeFileWriter, ADiskFillingUpOnTheWayLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("usr.txt"));
    // The old content goes through the default writer first, so there is a file to replace.
    DefaultFileWriter().WriteWhole(path, "old\r\n");
    HalfWayFullWriter full;
    try {
        full.WriteWhole(path, QByteArray(100000, 'n'));
        ADD_FAILURE() << "no failure reported";
    } catch (const FileWriteError& error) {
        EXPECT_TRUE(error.DiskFull());
    }
    // A count of exactly one shows the writer gave up at the first ENOSPC rather than retrying.
    EXPECT_EQ(full.Failures, 1);
    EXPECT_EQ(ReadAll(path), QByteArray("old\r\n"));
    // Only the target remains in the folder, so the temporary file from the failed write was
    // removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("usr.txt")});
}

TEST(SafeFileWriter, AReplacedFileKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1_stat1.xml"));
    DefaultFileWriter().WriteWhole(path, "a");
    // Group and other write bits are set, which a newly created file does not get under a usual
    // umask. The check can therefore tell whether the old mode was carried over.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    const auto permissions = QFile::permissions(path);
    DefaultFileWriter().WriteWhole(path, "bb");
    EXPECT_EQ(QFile::permissions(path), permissions);
    EXPECT_EQ(ReadAll(path), QByteArray("bb"));
}

} // namespace

namespace {

TEST(SafeFileWriter, LeftoversOfKilledWritesGoOnceSettled)
{
    QTemporaryDir dir;
    // These are names of known files followed by a random-looking suffix, the form a killed write
    // leaves behind. The kept list holds the list itself, its lock and a name of another form.
    const QStringList leftovers{QStringLiteral("1_stat1.xml.aB3xYz"), QStringLiteral("usr.txt.Q1w2E3")};
    const QStringList kept{QStringLiteral("usr.txt"), QStringLiteral("usr.txt.lock"), QStringLiteral("notes.txt.old1")};
    for (const QString& name : leftovers + kept) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        // Dated an hour back so that every one of these files counts as settled.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // Created now, so it counts as a temporary file that another write may still be using. That is
    // why the expected count is 2 and not 3.
    QFile(dir.filePath(QStringLiteral("2_stat1.xml.Zz9Yy8"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(SafeFileWriter::RemoveLeftovers(dir.path()), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("2_stat1.xml.Zz9Yy8"), QStringLiteral("notes.txt.old1"),
                                 QStringLiteral("usr.txt"), QStringLiteral("usr.txt.lock")}));
}

} // namespace
