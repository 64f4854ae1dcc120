#include "ProfileDirectory.h"

#include "FileLock.h"
#include "SafeFileWriter.h"
#include "UserFiles.h"

ProfileDirectory::ProfileDirectory(SafeFileWriter& writer)
    : writer_(writer)
{
}

ProfileDirectory::ProfileDirectory()
    : ProfileDirectory(DefaultFileWriter())
{
}

void ProfileDirectory::SetUsersFolder(const QString& usersDir)
{
    usersDir_ = usersDir;
}

QString ProfileDirectory::ListPath() const
{
    return usersDir_ + QStringLiteral("/usr.txt");
}

void ProfileDirectory::LoadUserList()
{
    list_.Load(ListPath());
    if (list_.RepairedIds() == 0)
        return;
    // The repaired numbers are written at once, so that every reader of the
    // list agrees on them; should that fail, the next load repairs alike.
    try {
        Change([](UserList&) { return true; });
    } catch (const FileWriteError&) {
    }
}

void ProfileDirectory::Change(const std::function<bool(UserList&)>& apply)
{
    // Another computer may have changed the list since it was read: the
    // change is made to the list as it is now, under the list's lock.
    FileLock lock(ListPath());
    UserList current;
    current.Load(ListPath());
    if (apply(current) || current.RepairedIds() > 0)
        current.Save(ListPath(), writer_);
    list_ = current;
}

TUser ProfileDirectory::CreateProfile(const TUser& entered)
{
    TUser profile;
    profile.Name = entered.Name;
    profile.Gender = entered.Gender;
    profile.Avatar = entered.Avatar;
    profile.HasPassword = entered.HasPassword;
    profile.Password = entered.Password;
    profile.DictionaryOnRightClick = false;
    profile.CaseSensitive = true;
    Change([&](UserList& list) {
        // The number is taken under the lock, so two computers never share one.
        profile.Id = list.NextId();
        // A deletion broken off by a kill may have left files under this
        // number; the new learner starts with none of them. The files come
        // before the line, so the list never names a profile without files.
        UserFiles::DeleteUserFiles(usersDir_, profile.Id);
        try {
            UserFiles::CreateUserFiles(usersDir_, profile.Id, writer_);
            list.Append(profile);
            list.Save(ListPath(), writer_);
        } catch (const FileWriteError&) {
            UserFiles::DeleteUserFiles(usersDir_, profile.Id);
            throw;
        }
        return false;
    });
    return profile;
}

void ProfileDirectory::ModifyProfile(int index, const TUser& entered)
{
    const std::uint32_t id = list_.At(index).Id;
    Change([&](UserList& list) {
        const int now = list.IndexOfId(id);
        if (now < 0)
            return false; // deleted on another computer meanwhile
        TUser profile = list.At(now);
        profile.Name = entered.Name;
        profile.Gender = entered.Gender;
        profile.Avatar = entered.Avatar;
        profile.HasPassword = entered.HasPassword;
        profile.Password = entered.Password;
        list.Replace(now, profile);
        return true;
    });
}

void ProfileDirectory::DeleteProfile(int index)
{
    const std::uint32_t id = list_.At(index).Id;
    Change([&](UserList& list) {
        const int now = list.IndexOfId(id);
        if (now < 0)
            return false;
        list.Remove(now);
        // The list is written first: should that fail, the profile keeps its files.
        list.Save(ListPath(), writer_);
        // Files named after a number that another listed profile still has
        // are that profile's. Still under the lock, so that no new profile
        // takes the number while its files go.
        if (list.IndexOfId(id) < 0)
            UserFiles::DeleteUserFiles(usersDir_, id);
        return false;
    });
}

void ProfileDirectory::SaveUser(const TUser& record)
{
    Change([&](UserList& list) {
        const int now = list.IndexOfId(record.Id);
        if (now < 0)
            return false;
        list.Replace(now, record);
        return true;
    });
}

ProfileDirectory& Profiles()
{
    static ProfileDirectory profiles;
    return profiles;
}

void SaveUser(const TUser& record)
{
    Profiles().SaveUser(record);
}
