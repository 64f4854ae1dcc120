#pragma once

#include "TUser.h"
#include "UserList.h"

#include <QString>

#include <functional>

class SafeFileWriter;

// The profiles of the program folder: the user list Users/usr.txt and the
// files and folders each profile owns. Every change is written at once, under
// the list's lock, to the list as it is on disk then: copies of the program
// on other computers sharing the folder keep their changes. A change throws
// FileWriteError when the list cannot be locked or written; the list on disk
// is then as it was.
class ProfileDirectory {
public:
    explicit ProfileDirectory(SafeFileWriter& writer);
    ProfileDirectory();

    // The Users folder of the program folder.
    void SetUsersFolder(const QString& usersDir);
    const QString& UsersFolder() const { return usersDir_; }
    QString ListPath() const;

    // Reads usr.txt when it exists; otherwise the list is empty. Repeated
    // profile numbers are repaired (see UserList::Load) and written back.
    void LoadUserList();
    const UserList& List() const { return list_; }

    // Creates the files of a new profile (after removing whatever an earlier
    // profile of that number left), then appends it with the entered name,
    // gender, avatar and password and the settings "nie" and "tak" under the
    // new number and writes the list. Returns the stored profile. On a
    // failure neither the line nor the files stay.
    TUser CreateProfile(const TUser& entered);
    // Replaces the entry at `index` with the entered values; its number and
    // its two settings stay as they were.
    void ModifyProfile(int index, const TUser& entered);
    // Removes the entry at `index` from the list, writes the list, then
    // removes the profile's files and folders unless another listed profile
    // has the same number.
    void DeleteProfile(int index);
    // Writes `record` over the entry with the same number.
    void SaveUser(const TUser& record);

private:
    // Locks the list, reads it afresh, lets `apply` change it and writes it
    // when `apply` returns true; the fresh list becomes the shown one.
    void Change(const std::function<bool(UserList&)>& apply);

    SafeFileWriter& writer_;
    QString usersDir_;
    UserList list_;
};

// The profiles of the running program.
ProfileDirectory& Profiles();
// Stores the signed-in learner's record (its settings) in the user list.
void SaveUser(const TUser& record);
