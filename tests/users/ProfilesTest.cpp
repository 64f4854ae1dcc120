/*
 * Tests ProfileDirectory and the usr.txt list it keeps over a Users folder. Covered are how
 * profile numbers are assigned, which files a profile gets and loses, and modifying a profile.
 * Writes that fail, on a full disk or an unwritable folder, must leave the old list and files.
 * Damaged, older-form and duplicate-number lists are read and repaired. Each list line is encoded
 * in Windows-1250, passed through ScrambleLine and ended with CRLF, as Scrambled and the check of
 * a new profile's line show.
 */
#include "FailingWrites.h"

#include "users/ProfileDirectory.h"
#include "users/ScrambleLine.h"
#include "users/UserFiles.h"

#include "course/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TUser Entered(const QString& name, const QString& gender = QStringLiteral("K"), int avatar = 11)
{
    TUser user;
    user.Name = name;
    user.Gender = gender;
    user.Avatar = avatar;
    return user;
}

// The entries of a Users folder holding one profile, sorted.
QStringList ExpectedFiles(std::uint32_t id)
{
    // Ten entries: a profile's eight (five results files, the config file and two media folders),
    // plus the shared list and its lock.
    QStringList names;
    for (int n = 1; n <= 5; ++n)
        names << QStringLiteral("%1_stat%2.xml").arg(id).arg(n);
    names << QStringLiteral("%1_config.xml").arg(id) << QStringLiteral("%1_Media_Arch").arg(id)
          << QStringLiteral("%1_Media_Temp").arg(id) << QStringLiteral("usr.txt") << QStringLiteral("usr.txt.lock");
    names.sort();
    return names;
}

// A Users folder in a temporary program folder.
class Profiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        users = dir.path() + QStringLiteral("/Users");
        QDir().mkpath(users);
        profiles.SetUsersFolder(users);
    }

    std::vector<std::uint32_t> Ids() const
    {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < profiles.List().Count(); ++i)
            ids.push_back(profiles.List().At(i).Id);
        return ids;
    }

    QStringList UsersFolderEntries() const
    {
        // Folders are listed as well, so the media folders and anything left in their place count.
        QStringList entries = QDir(users).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    QTemporaryDir dir;
    QString users;
    ProfileDirectory profiles;
};

TEST_F(Profiles, NumbersGoOnFromTheLastProfileAndKeepGaps)
{
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Ania"))).Id, 1u);
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Bartek"), QStringLiteral("M"), 21)).Id, 2u);
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Celina"))).Id, 3u);
    // The argument is a row index: this removes Bartek, id 2, as the ids that follow show.
    profiles.DeleteProfile(1);
    // 4 is one past the last id, 3. The gap left at 2 is not reused.
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Dorota"))).Id, 4u);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 3, 4}));

    // The list on disk says the same.
    ProfileDirectory reread;
    reread.SetUsersFolder(users);
    reread.LoadUserList();
    ASSERT_EQ(reread.List().Count(), 3);
    EXPECT_EQ(reread.List().At(2).Name, QStringLiteral("Dorota"));

    // Deleting the last profile lets its number be given again.
    profiles.DeleteProfile(2);
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Ewa"))).Id, 4u);
}

TEST_F(Profiles, ANewProfileGetsItsFilesFreshResultsOf94BytesAndTheDefaultSettings)
{
    const TUser created = profiles.CreateProfile(Entered(QStringLiteral("Łucja"), QStringLiteral("K"), 15));
    EXPECT_EQ(UsersFolderEntries(), ExpectedFiles(1));
    for (int n = 1; n <= 5; ++n) {
        const QByteArray results = ReadAll(UserFiles::ResultsFilePath(users, 1, n));
        EXPECT_EQ(results.size(), 94);
        // A byte order mark FF FE and then 46 UTF-16 characters: 21 for the XML declaration, 11
        // and 12 for the two tags, 2 for CRLF. 2 + 92 = 94 bytes.
        EXPECT_EQ(results, QByteArray("\xFF\xFE", 2)
                               + QByteArray::fromRawData(
                                   reinterpret_cast<const char*>(u"<?xml version=\"1.0\"?><cwiczenia></cwiczenia>\r\n"),
                                   92));
    }
    const QByteArray config = ReadAll(UserFiles::ConfigFilePath(users, 1));
    // Skips the 2-byte mark and reads the rest as UTF-16.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(config.constData() + 2), (config.size() - 2) / 2),
              QStringLiteral("<?xml version=\"1.0\"?>\r\n<config>\r\n<value id=\"1\">0</value>\r\n"
                             "<value id=\"2\">0</value>\r\n<value id=\"3\">0</value>\r\n</config>\r\n"));
    EXPECT_TRUE(QFileInfo(UserFiles::MediaArchPath(users, 1)).isDir());
    EXPECT_TRUE(QFileInfo(UserFiles::MediaTempPath(users, 1)).isDir());

    const QByteArray list = ReadAll(profiles.ListPath());
    ASSERT_TRUE(list.endsWith("\r\n"));
    // The line is checked after its CRLF is removed, it is unscrambled and it is decoded from
    // Windows-1250.
    EXPECT_EQ(DecodeWindows1250(UnscrambleLine(list.chopped(2))), QStringLiteral("1=Łucja=K=0==14=nie=tak"));
    EXPECT_FALSE(created.DictionaryOnRightClick);
    EXPECT_TRUE(created.CaseSensitive);
}

TEST_F(Profiles, DeletingRemovesAllEightOfTheProfilesFilesAndNothingElse)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    profiles.CreateProfile(Entered(QStringLiteral("Bartek")));
    // Recordings and the trainer's statistics of the profile to delete.
    QFile(UserFiles::MediaTempPath(users, 2) + QStringLiteral("/nagranie.wav")).open(QIODevice::WriteOnly);
    QDir().mkpath(UserFiles::MediaArchPath(users, 2) + QStringLiteral("/lekcja1"));
    QFile(UserFiles::MediaArchPath(users, 2) + QStringLiteral("/lekcja1/a.wav")).open(QIODevice::WriteOnly);
    QFile(UserFiles::PhraseStatisticsPath(users, 2)).open(QIODevice::WriteOnly);

    profiles.DeleteProfile(1);
    // What remains is exactly profile 1's folder set.
    EXPECT_EQ(UsersFolderEntries(), ExpectedFiles(1));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1}));
}

TEST_F(Profiles, ModifyingKeepsTheNumberAndTheSettings)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    TUser signedIn = profiles.List().At(0);
    signedIn.DictionaryOnRightClick = true;
    signedIn.CaseSensitive = false;
    // Settings are saved first, so the test can show that ModifyProfile keeps them while changing
    // the entered fields.
    profiles.SaveUser(signedIn);

    TUser changed = Entered(QStringLiteral("Anna"), QStringLiteral("K"), 26);
    changed.HasPassword = 1;
    changed.Password = QStringLiteral("tajne");
    profiles.ModifyProfile(0, changed);
    const TUser stored = profiles.List().At(0);
    EXPECT_EQ(stored.Id, 1u);
    EXPECT_EQ(stored.Name, QStringLiteral("Anna"));
    EXPECT_EQ(stored.Avatar, 26);
    EXPECT_EQ(stored.Password, QStringLiteral("tajne"));
    EXPECT_TRUE(stored.DictionaryOnRightClick);
    EXPECT_FALSE(stored.CaseSensitive);
}

TEST_F(Profiles, AListThatCannotBeWrittenLeavesTheOldListAndTheFiles)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    profiles.CreateProfile(Entered(QStringLiteral("Bartek")));
    const QByteArray before = ReadAll(profiles.ListPath());
    const QStringList entries = UsersFolderEntries();

    HalfWayFullWriter full;
    // Reads the real list, then writes through a writer that fails half way.
    ProfileDirectory onFullDisk(full);
    onFullDisk.SetUsersFolder(users);
    onFullDisk.LoadUserList();
    EXPECT_THROW(onFullDisk.DeleteProfile(0), FileWriteError);
    EXPECT_THROW(onFullDisk.CreateProfile(Entered(QStringLiteral("Celina"))), FileWriteError);
    EXPECT_THROW(onFullDisk.SaveUser(onFullDisk.List().At(1)), FileWriteError);
    // Three operations, three failures: each stopped at its first failing write.
    EXPECT_EQ(full.Failures, 3);
    // The in-memory list also keeps its two profiles after the failures.
    EXPECT_EQ(onFullDisk.List().Count(), 2);

    // The list bytes and the folder entries are those from before the three failed writes.
    EXPECT_EQ(ReadAll(profiles.ListPath()), before);
    EXPECT_EQ(UsersFolderEntries(), entries);
}

TEST_F(Profiles, ANewProfileWhoseListCannotBeWrittenLeavesNoFilesBehind)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    const QStringList entries = UsersFolderEntries();
    // Five results files and the config file go through; the list does not.
    FullFromWriter full(7);
    ProfileDirectory onFullDisk(full);
    onFullDisk.SetUsersFolder(users);
    onFullDisk.LoadUserList();
    EXPECT_THROW(onFullDisk.CreateProfile(Entered(QStringLiteral("Bartek"))), FileWriteError);
    EXPECT_EQ(UsersFolderEntries(), entries);
    EXPECT_EQ(onFullDisk.List().Count(), 1);
}

TEST_F(Profiles, AnUnwritableUsersFolderLeavesTheOldList)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    const QByteArray before = ReadAll(profiles.ListPath());
    {
        // Scoped, so the folder is writable again when the block ends. A skip inside the block
        // leaves it the same way, and the temporary folder can then be deleted.
        UnwritableFolder locked(users);
        if (!locked.Works())
            GTEST_SKIP() << "this file system lets the folder be written";
        EXPECT_THROW(profiles.CreateProfile(Entered(QStringLiteral("Bartek"))), FileWriteError);
    }
    EXPECT_EQ(ReadAll(profiles.ListPath()), before);
    EXPECT_EQ(profiles.List().Count(), 1);
}

TEST_F(Profiles, AMissingListIsEmpty)
{
    profiles.LoadUserList();
    EXPECT_TRUE(profiles.List().IsEmpty());
    // With no list file there are no profiles, and numbering starts at 1.
    EXPECT_EQ(profiles.List().NextId(), 1u);
}

} // namespace

namespace {

QByteArray Scrambled(const QString& line)
{
    return ScrambleLine(EncodeWindows1250(line));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST_F(Profiles, ATornLineCostsOnlyItselfAndUnchangedLinesKeepTheirBytes)
{
    const QByteArray ania = Scrambled(QStringLiteral("1=Ania=K=1=ąęś=10=nie=tak"));
    const QByteArray torn = Scrambled(QStringLiteral("7=Ewa"));
    const QByteArray zofia = Scrambled(QStringLiteral("8=Zofia=K=1=ąęś=11=nie=tak"));
    // An older writer's form of a line: six fields only.
    const QByteArray olek = Scrambled(QStringLiteral("9=Olek=M=0==20"));
    const QByteArray marek = Scrambled(QStringLiteral("10=Marek=M=0==21=tak=tak"));
    WriteBytes(profiles.ListPath(), ania + "\r\n" + torn + "\r\n" + zofia + "\r\n" + olek + "\r\n" + marek + "\r\n");

    profiles.LoadUserList();
    // The torn line with id 7 is skipped and counted as damaged, and the lines around it still
    // load.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 8, 9, 10}));
    EXPECT_EQ(profiles.List().DamagedCount(), 1);
    // Row 1 is Zofia, whose Polish password survives the Windows-1250 round trip.
    EXPECT_EQ(profiles.List().At(1).Password, QStringLiteral("ąęś"));

    // Row 3 is Marek, id 10.
    profiles.ModifyProfile(3, Entered(QStringLiteral("Mariusz"), QStringLiteral("M"), 22));
    profiles.SaveUser(profiles.List().At(2)); // unchanged: keeps its six fields
    // Only the changed line gets new bytes. The torn line and Olek's six-field form are written
    // back as they were read.
    EXPECT_EQ(ReadAll(profiles.ListPath()), ania + "\r\n" + torn + "\r\n" + zofia + "\r\n" + olek + "\r\n"
                                                + Scrambled(QStringLiteral("10=Mariusz=M=0==21=tak=tak")) + "\r\n");
}

TEST_F(Profiles, ARepeatedNumberGetsAFreeOneAndDeletingItSparesTheOtherProfilesFiles)
{
    WriteBytes(profiles.ListPath(), Scrambled(QStringLiteral("1=Ania=K=0==10=nie=tak")) + "\r\n"
                                        + Scrambled(QStringLiteral("4=Bea=K=0==10=nie=tak")) + "\r\n"
                                        + Scrambled(QStringLiteral("4=Cela=K=0==10=nie=tak")) + "\r\n");
    // Gives id 4 its files and one result, so the test can see whether they are touched.
    UserFiles::CreateUserFiles(users, 4, DefaultFileWriter());
    const QString beasResults = UserFiles::ResultsFilePath(users, 4, 1);
    WriteBytes(beasResults, "<cwiczenia><plik nazwa=\"a.xml\"/></cwiczenia>");

    profiles.LoadUserList();
    // The second 4 becomes 5, one past the highest id in the list.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{1, 4, 5}));
    EXPECT_EQ(profiles.List().At(2).Name, QStringLiteral("Cela"));
    // The repair is on disk for every reader of the list.
    ProfileDirectory reread;
    reread.SetUsersFolder(users);
    reread.LoadUserList();
    // Zero repairs on the second read shows that the first read saved the new number.
    EXPECT_EQ(reread.List().RepairedIds(), 0);
    EXPECT_EQ(reread.List().At(2).Id, 5u);

    // Row 2 is Cela, now id 5. Deleting her must not touch the files of id 4.
    profiles.DeleteProfile(2);
    EXPECT_EQ(ReadAll(beasResults), QByteArray("<cwiczenia><plik nazwa=\"a.xml\"/></cwiczenia>"));
    // 5 is the last id again after the deletion, so it is given once more.
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Dora"))).Id, 5u);
    EXPECT_EQ(ReadAll(beasResults), QByteArray("<cwiczenia><plik nazwa=\"a.xml\"/></cwiczenia>"));
}

TEST_F(Profiles, ANewProfileStartsWithNoFilesOfAnEarlierLearnerOfItsNumber)
{
    profiles.CreateProfile(Entered(QStringLiteral("Ania")));
    profiles.CreateProfile(Entered(QStringLiteral("Bartek")));
    // Bartek's deletion was killed after the list was written.
    WriteBytes(UserFiles::MediaArchPath(users, 2) + QStringLiteral("/nagranie.wav"), "RIFF");
    WriteBytes(UserFiles::PhraseStatisticsPath(users, 2), "<statystyka/>");
    WriteBytes(UserFiles::ResultsFilePath(users, 2, 1), "<cwiczenia><plik nazwa=\"b.xml\"/></cwiczenia>");
    UserList withoutBartek;
    withoutBartek.Load(profiles.ListPath());
    withoutBartek.Remove(1);
    // Leaves id 2's files on disk while the list no longer names it.
    withoutBartek.Save(profiles.ListPath(), DefaultFileWriter());

    profiles.LoadUserList();
    EXPECT_EQ(profiles.CreateProfile(Entered(QStringLiteral("Celina"))).Id, 2u);
    // Both profiles' entries, with the shared list and lock counted once. The old statistics file
    // is gone as well.
    EXPECT_EQ(UsersFolderEntries(), [] {
        QStringList both = ExpectedFiles(1) + ExpectedFiles(2);
        both.removeDuplicates();
        both.sort();
        return both;
    }());
    // The new profile gets an empty media folder and a fresh results file instead of the earlier
    // learner's.
    EXPECT_TRUE(QDir(UserFiles::MediaArchPath(users, 2)).isEmpty());
    EXPECT_EQ(ReadAll(UserFiles::ResultsFilePath(users, 2, 1)), UserFiles::FreshResultsFile());
}

TEST(UserLine, NumbersOutOfRangeReadAsDefaultsAndTornLinesAreNoProfiles)
{
    // An avatar too large or negative reads as 11, the same value as a new profile's default.
    EXPECT_EQ(ParseUserLine(QStringLiteral("3=Ania=K=0==2147483647=nie=tak")).Avatar, 11);
    EXPECT_EQ(ParseUserLine(QStringLiteral("3=Ania=K=0==-5=nie=tak")).Avatar, 11);
    // A password field value of 7 reads as 0.
    EXPECT_EQ(ParseUserLine(QStringLiteral("3=Ania=K=7==10=nie=tak")).HasPassword, 0);
    // A line with six fields is a profile, while a short line, a non-numeric id or id 0 is not.
    EXPECT_TRUE(IsProfileLine(QStringLiteral("3=Ania=K=0==10")));
    EXPECT_FALSE(IsProfileLine(QStringLiteral("7=Ewa")));
    EXPECT_FALSE(IsProfileLine(QStringLiteral("x=Ewa=K=0==10=nie=tak")));
    EXPECT_FALSE(IsProfileLine(QStringLiteral("0=Ewa=K=0==10=nie=tak")));
}

} // namespace
