/*
 * Derives the paths of one profile's files and folders inside the Users folder from its number,
 * builds the starting contents of its results and config files, and creates or deletes that whole
 * set. Every path is the Users folder, a slash and a name built from the number, so one profile's
 * set is kept apart from another's by its number alone. New files are encoded as UTF-16 little
 * endian with a byte-order mark and written through the SafeFileWriter the caller passes in, while
 * the folders are made with POSIX mkdir.
 */
#include "UserFiles.h"

#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>

namespace UserFiles {

namespace {

QString InUsers(const QString& usersDir, const QString& name)
{
    return usersDir + u'/' + name;
}

void MakeFolder(const QString& path)
{
    // An entry that already exists counts as success, so creating the set twice for one number
    // does not fail here; any other mkdir error throws with its errno value. The 0777 mode is
    // still reduced by the process umask.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST)
        throw FileWriteError(QStringLiteral("Cannot create the folder \"%1\"").arg(path), errno);
}

} // namespace

QString ResultsFilePath(const QString& usersDir, std::uint32_t id, int language)
{
    return InUsers(usersDir, QStringLiteral("%1_stat%2.xml").arg(id).arg(language));
}

QString ConfigFilePath(const QString& usersDir, std::uint32_t id)
{
    return InUsers(usersDir, QStringLiteral("%1_config.xml").arg(id));
}

QString MediaArchPath(const QString& usersDir, std::uint32_t id)
{
    return InUsers(usersDir, QStringLiteral("%1_Media_Arch").arg(id));
}

QString MediaTempPath(const QString& usersDir, std::uint32_t id)
{
    return InUsers(usersDir, QStringLiteral("%1_Media_Temp").arg(id));
}

QString PhraseStatisticsPath(const QString& usersDir, std::uint32_t id)
{
    return InUsers(usersDir, QStringLiteral("%1_t_stat.xml").arg(id));
}

QByteArray Utf16LeWithBom(const QString& text)
{
    // Each QChar is one UTF-16 code unit, written low byte first; a character outside the BMP is
    // already two surrogate units and passes through as both. Example: "A" gives FF FE 41 00.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray FreshResultsFile()
{
    // The text is 46 code units long, so the file is 2 + 46 * 2 = 94 bytes.
    return Utf16LeWithBom(QStringLiteral("<?xml version=\"1.0\"?><cwiczenia></cwiczenia>\r\n"));
}

QByteArray FreshConfigFile()
{
    return Utf16LeWithBom(QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                                         "<config>\r\n"
                                         "<value id=\"1\">0</value>\r\n"
                                         "<value id=\"2\">0</value>\r\n"
                                         "<value id=\"3\">0</value>\r\n"
                                         "</config>\r\n"));
}

void CreateUserFiles(const QString& usersDir, std::uint32_t id, SafeFileWriter& writer)
{
    // Languages are numbered from 1, giving <id>_stat1.xml up to <id>_stat5.xml. A throw from the
    // writer or from MakeFolder stops the sequence and leaves the files already written in place.
    for (int language = 1; language <= LanguageCount; ++language)
        writer.WriteWhole(ResultsFilePath(usersDir, id, language), FreshResultsFile());
    writer.WriteWhole(ConfigFilePath(usersDir, id), FreshConfigFile());
    MakeFolder(MediaArchPath(usersDir, id));
    MakeFolder(MediaTempPath(usersDir, id));
}

void DeleteUserFiles(const QString& usersDir, std::uint32_t id)
{
    // Return values are ignored, so an entry that is already gone is simply passed over.
    for (int language = 1; language <= LanguageCount; ++language)
        QFile::remove(ResultsFilePath(usersDir, id, language));
    QFile::remove(ConfigFilePath(usersDir, id));
    // The phrase statistics belong to the learner too; a later profile that
    // gets the same number must not inherit them.
    QFile::remove(PhraseStatisticsPath(usersDir, id));
    QDir(MediaTempPath(usersDir, id)).removeRecursively();
    QDir(MediaArchPath(usersDir, id)).removeRecursively();
}

} // namespace UserFiles
