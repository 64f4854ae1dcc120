/*
 * Converts profiles to and from the '='-separated lines of the user list, decides which lines are
 * whole profiles, and keeps every line of the file for reading and rewriting. Load splits the raw
 * bytes into scrambled lines and stores each one with its unscrambled Windows-1250 text. It then
 * indexes the lines that are profiles in profiles_ and renumbers any repeated numbers. The profile
 * accessors parse the stored plain text on every call; Append and Replace regenerate both forms of
 * a line, and Remove reindexes. Save writes the scrambled bytes back, so lines that were not
 * touched, damaged ones included, come out as they were read.
 */
#include "UserList.h"

#include "SafeFileWriter.h"
#include "ScrambleLine.h"

#include "course/FieldOf.h"
#include "course/TextCodec.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

QString SettingText(bool on)
{
    return on ? QStringLiteral("tak") : QStringLiteral("nie");
}

} // namespace

// The avatar is written one below its stored value, the inverse of ParseUserLine's + 1, so Avatar
// 5 is written as "4".
QString FormatUserLine(const TUser& user)
{
    // Joined, not formatted: a name may hold "%" signs.
    return QStringList{QString::number(user.Id),
                       user.Name,
                       user.Gender,
                       QString::number(user.HasPassword),
                       user.Password,
                       QString::number(user.Avatar - 1),
                       SettingText(user.DictionaryOnRightClick),
                       SettingText(user.CaseSensitive)}
        .join(u'=');
}

TUser ParseUserLine(const QString& line)
{
    TUser user;
    user.Id = FieldOf(1, line, u'=').trimmed().toUInt();
    user.Name = FieldOf(2, line, u'=');
    // Only the first character of the gender is kept. HasPassword is 1 only for the exact trimmed
    // text "1", and the two settings are true only for the exact, untrimmed text "tak".
    user.Gender = FieldOf(3, line, u'=').left(1);
    user.HasPassword = FieldOf(4, line, u'=').trimmed() == u"1" ? 1 : 0;
    user.Password = FieldOf(5, line, u'=');
    bool ok = false;
    const int avatar = FieldOf(6, line, u'=').trimmed().toInt(&ok);
    // The avatar is a byte; anything else is damage, shown as the first avatar.
    user.Avatar = ok && avatar >= 0 && avatar <= 254 ? avatar + 1 : 11;
    user.DictionaryOnRightClick = FieldOf(7, line, u'=') == u"tak";
    user.CaseSensitive = FieldOf(8, line, u'=') == u"tak";
    return user;
}

bool IsProfileLine(const QString& line)
{
    // The line is checked on a raw split. Example: "3=Name=K=0==10=tak=nie" has eight fields, an
    // empty password and avatar 10, and passes; fewer than six fields or more than eight fail.
    const QStringList fields = line.split(u'=');
    if (fields.size() < 6 || fields.size() > 8)
        return false;
    bool ok = false;
    // Zero is rejected together with non-numbers, because 0 is also what a failed parse returns.
    if (fields[0].toUInt(&ok) == 0 || !ok)
        return false;
    if (fields[2].isEmpty() || (fields[3] != u"0" && fields[3] != u"1"))
        return false;
    fields[5].toInt(&ok);
    if (!ok)
        return false;
    // The name (index 1) and the password (index 4) are left out of the control-character scan,
    // and only the fields that are present are scanned.
    for (int i : {0, 2, 3, 5, 6, 7}) {
        if (i >= fields.size())
            break;
        for (const QChar c : fields[i])
            if (c.unicode() < 0x20)
                return false;
    }
    return true;
}

bool CanBeStoredInUserList(const QString& text)
{
    for (const QChar c : text) {
        if (c == u'=' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    // A round trip through the code page catches any character Windows-1250 cannot hold, because
    // it comes back changed; an '=' is refused because it would split the field.
    return DecodeWindows1250(EncodeWindows1250(text)) == text;
}

namespace {

bool IsScrambledProfileLine(const QByteArray& scrambled)
{
    return IsProfileLine(DecodeWindows1250(UnscrambleLine(scrambled)));
}

} // namespace

QList<QByteArray> SplitScrambledLines(const QByteArray& file)
{
    // Pieces between line-end bytes, each with the line end that follows it.
    struct Piece {
        QByteArray Bytes;
        QByteArray End;
    };
    QList<Piece> pieces;
    // Example: the bytes "A\r\nB\nC" give piece A ending in CR LF, piece B ending in LF, and piece
    // C with no ending. CR followed by LF is one two-byte end, and a lone CR or LF is a one-byte
    // end.
    for (qsizetype p = 0; p < file.size();) {
        qsizetype end = p;
        while (end < file.size() && file[end] != '\r' && file[end] != '\n')
            ++end;
        Piece piece{file.mid(p, end - p), {}};
        if (end < file.size()) {
            const qsizetype length = file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
            piece.End = file.mid(end, length);
            end += length;
        }
        pieces.append(piece);
        p = end;
    }
    // A name and a password hold at most 15 characters each.
    constexpr int kMostJoined = 31;
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < pieces.size();) {
        // An empty piece comes from two line ends in a row and is never a line by itself, though
        // it can still be absorbed inside a join below.
        if (pieces[i].Bytes.isEmpty()) {
            ++i;
            continue;
        }
        qsizetype taken = 1;
        if (!IsScrambledProfileLine(pieces[i].Bytes)) {
            QByteArray joined = pieces[i].Bytes;
            // Up to 31 following pieces are tried, each rejoined with the exact end bytes that
            // separated it, and the first join that reads as a profile line wins. If no join does,
            // taken stays 1 and the piece stands alone.
            for (qsizetype j = i + 1; j < pieces.size() && j - i <= kMostJoined; ++j) {
                joined += pieces[j - 1].End + pieces[j].Bytes;
                if (IsScrambledProfileLine(joined)) {
                    taken = j - i + 1;
                    break;
                }
            }
        }
        // The line is rebuilt from the pieces rather than taken from joined, so the accepted span
        // keeps its original separators.
        QByteArray line = pieces[i].Bytes;
        for (qsizetype j = i + 1; j < i + taken; ++j)
            line += pieces[j - 1].End + pieces[j].Bytes;
        lines.append(line);
        i += taken;
    }
    return lines;
}

bool UserList::Load(const QString& path)
{
    // The list is cleared first, so a missing file leaves an empty list and a repair count of
    // zero; a file that exists but cannot be opened throws.
    Clear();
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()).toStdString());
    for (const QByteArray& scrambled : SplitScrambledLines(file.readAll()))
        AddLine(scrambled);
    Reindex();
    // A number given twice (two computers creating profiles at once, in an
    // older version) would let one profile's deletion take the other's files:
    // the later profile gets a free number and starts with no files.
    QSet<std::uint32_t> seen;
    for (const qsizetype line : profiles_) {
        TUser user = ParseUserLine(lines_[line].Plain);
        if (!seen.contains(user.Id)) {
            seen.insert(user.Id);
            continue;
        }
        // The line is rewritten before the loop moves on, so that NextId, which parses the stored
        // lines, sees the new number and never hands it out twice.
        user.Id = NextId();
        lines_[line].Plain = FormatUserLine(user);
        lines_[line].Scrambled = ScrambleLine(EncodeWindows1250(lines_[line].Plain));
        seen.insert(user.Id);
        ++repairedIds_;
    }
    return true;
}

void UserList::AddLine(const QByteArray& scrambled)
{
    lines_.append(Line{scrambled, DecodeWindows1250(UnscrambleLine(scrambled))});
}

void UserList::Reindex()
{
    profiles_.clear();
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (IsProfileLine(lines_[i].Plain))
            profiles_.append(i);
}

QByteArray UserList::FileBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines_)
        bytes += line.Scrambled + "\r\n";
    return bytes;
}

void UserList::Save(const QString& path, SafeFileWriter& writer) const
{
    writer.WriteWhole(path, FileBytes());
}

void UserList::Append(const TUser& user)
{
    const QString plain = FormatUserLine(user);
    lines_.append(Line{ScrambleLine(EncodeWindows1250(plain)), plain});
    profiles_.append(lines_.size() - 1);
}

void UserList::Replace(int index, const TUser& user)
{
    Line& line = lines_[profiles_.at(index)];
    // The new line is compared with the reparsed old line, not with its raw text, so a difference
    // that parsing drops does not count as a change.
    const QString plain = FormatUserLine(user);
    // An unchanged profile keeps its bytes, whatever form its line had.
    if (plain == FormatUserLine(ParseUserLine(line.Plain)))
        return;
    line.Plain = plain;
    line.Scrambled = ScrambleLine(EncodeWindows1250(plain));
}

void UserList::Remove(int index)
{
    // Removing a line shifts the index of every later line, so profiles_ has to be rebuilt.
    lines_.removeAt(profiles_.at(index));
    Reindex();
}

void UserList::Clear()
{
    lines_.clear();
    profiles_.clear();
    repairedIds_ = 0;
}

int UserList::IndexOfId(std::uint32_t id) const
{
    for (int i = 0; i < Count(); ++i) {
        if (At(i).Id == id)
            return i;
    }
    return -1;
}

std::uint32_t UserList::NextId() const
{
    std::uint32_t highest = 0;
    for (int i = 0; i < Count(); ++i)
        highest = std::max(highest, At(i).Id);
    if (highest < std::numeric_limits<std::uint32_t>::max())
        return highest + 1;
    // A damaged list reached the last number: take the lowest free one.
    std::uint32_t id = 1;
    // Every stored number is positive and there are Count() of them, so this scan stops no later
    // than Count() + 1.
    while (IndexOfId(id) >= 0)
        ++id;
    return id;
}

bool UserList::NameTaken(const QString& name, std::uint32_t ownId) const
{
    // Both sides are folded with toUpper. Stored numbers are never 0, so an ownId of 0 excludes no
    // profile.
    const QString wanted = name.toUpper();
    for (int i = 0; i < Count(); ++i) {
        const TUser user = At(i);
        if (user.Id != ownId && user.Name.toUpper() == wanted)
            return true;
    }
    return false;
}
