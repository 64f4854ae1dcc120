#pragma once

#include "TUser.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

class SafeFileWriter;

// One profile line, unscrambled:
// <Id>=<Name>=<Gender>=<HasPassword>=<Password>=<Avatar - 1>=<DictionaryOnRightClick>=<CaseSensitive>
QString FormatUserLine(const TUser& user);
// Reads the fields of a line; numbers out of their range read as defaults
// (an avatar outside 0..254 as the first avatar).
TUser ParseUserLine(const QString& line);
// Whether an unscrambled line is a whole profile line: six to eight fields, a
// positive number, a password flag of 0 or 1 and a numeric avatar.
bool IsProfileLine(const QString& line);

// Whether a name or password can be stored in a profile line: no "=", no
// control characters, and every character in the Windows-1250 code page.
bool CanBeStoredInUserList(const QString& text);

// Splits the bytes of the user list file into its scrambled lines. A line
// ends at CR, LF or CR LF, except where such a byte is the scrambled form of
// a name or password character: a piece that is no whole profile line is
// joined with the pieces after it when that makes one. A piece that stays
// broken (a torn line) is a line of its own, so the lines after it keep theirs.
QList<QByteArray> SplitScrambledLines(const QByteArray& file);

// The profiles of Users/usr.txt in file order. The list keeps every line's
// bytes as read: a line the program does not change is written back byte for
// byte, and a damaged line is kept in its place but is no profile.
class UserList {
public:
    // Reads the file as a whole; a missing file gives an empty list and false.
    // A profile number that an earlier line already has is given a free
    // number (its line then counts as changed); see `RepairedIds`.
    bool Load(const QString& path);
    // Writes every line scrambled, each ended by CR LF, through the safe writer.
    // Throws FileWriteError; the old file is then untouched.
    void Save(const QString& path, SafeFileWriter& writer) const;
    // The bytes Save writes.
    QByteArray FileBytes() const;

    int Count() const { return static_cast<int>(profiles_.size()); }
    bool IsEmpty() const { return profiles_.isEmpty(); }
    TUser At(int index) const { return ParseUserLine(lines_.at(profiles_.at(index)).Plain); }
    // Lines that are no profile (torn or damaged), kept as they were.
    int DamagedCount() const { return static_cast<int>(lines_.size() - profiles_.size()); }
    // How many repeated numbers the last Load gave a free number.
    int RepairedIds() const { return repairedIds_; }

    // Index of the profile whose number is `id`, or -1.
    int IndexOfId(std::uint32_t id) const;
    // The number for a new profile: one above the highest number in the list
    // (which is the last line's in a list this program wrote), 1 when empty.
    std::uint32_t NextId() const;
    // Whether a profile other than `ownId` has this name, ignoring letter case.
    bool NameTaken(const QString& name, std::uint32_t ownId) const;

    void Append(const TUser& user);
    void Replace(int index, const TUser& user);
    void Remove(int index);
    void Clear();

private:
    struct Line {
        QByteArray Scrambled;
        QString Plain;
    };
    void AddLine(const QByteArray& scrambled);
    void Reindex();

    QList<Line> lines_;        // every line of the file, in file order
    QList<qsizetype> profiles_; // the lines that are profiles
    int repairedIds_ = 0;
};
