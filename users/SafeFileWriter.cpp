/*
 * Writes a learner's files by putting the bytes in a temporary file beside the target, flushing
 * it, checking its size, setting its mode and renaming it over the old file, then syncing the
 * folder. Every failure becomes a FileWriteError carrying its errno, which WriteFailureMessage
 * turns into the text shown to the learner. Temporaries left by an interrupted write are
 * recognised by name and removed once a minute old.
 */
#include "SafeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString ErrnoText(int code)
{
    return QString::fromLocal8Bit(::strerror(code));
}

// Keeps the errno alongside the text so DiskFull and WriteFailureMessage can choose by it.
FileWriteError Failure(const char* step, const QString& path, int code)
{
    return FileWriteError(QStringLiteral("%1 \"%2\": %3").arg(QLatin1String(step), path, ErrnoText(code)), code);
}

// The mode a new file gets: the old file's, else what the umask allows.
mode_t ModeFor(const QByteArray& path)
{
    struct stat old {};
    if (::stat(path.constData(), &old) == 0)
        return old.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is only durable once the folder's entry is on disk. Some network
// file systems refuse fsync on a folder; the file itself is safe by then.
void SyncFolder(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    // "a/b.xml" gives "a"; a path with no slash syncs the current folder ".".
    const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool FileWriteError::DiskFull() const
{
    // Running out of space, of quota or of the allowed file size all count as a full disk.
    return errorCode_ == ENOSPC || errorCode_ == EDQUOT || errorCode_ == EFBIG;
}

QString WriteFailureMessage(const FileWriteError& error, const QString& what)
{
    // Short enough for the three lines of the program's message box.
    if (error.DiskFull())
        return QStringLiteral("Brak miejsca na dysku. Nie zapisano %1; dotychczasowe dane są bez zmian.").arg(what);
    QString reason;
    switch (error.ErrorCode()) {
    // EAGAIN gets a message of its own, with no reason part.
    case EAGAIN:
        return QStringLiteral("Nie zapisano %1: plik jest zajęty przez inny komputer. Spróbuj za chwilę.").arg(what);
    case EACCES:
    case EPERM:
        reason = QStringLiteral("brak uprawnień do zapisu w folderze Users");
        break;
    case EROFS:
        reason = QStringLiteral("dysk jest tylko do odczytu");
        break;
    default:
        reason = QStringLiteral("błąd zapisu na dysku");
        break;
    }
    return QStringLiteral("Nie zapisano %1: %2. Dotychczasowe dane są bez zmian.").arg(what, reason);
}

void SafeFileWriter::WriteWhole(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    // mkostemp replaces the six X characters with a unique suffix and creates the file, so its
    // name fits IsLeftoverTemporary.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw Failure("Cannot create a temporary file for", path, errno);

    // Closes and removes the temporary file, then returns the error for the caller to throw.
    auto fail = [&](const char* step, int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return Failure(step, path, code);
    };

    const char* data = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = WriteSome(fd, data, left);
        // A write interrupted by a signal is retried; one that writes 0 bytes is treated as a full
        // disk.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw fail("Cannot write", written < 0 ? errno : ENOSPC);
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Network and delayed-allocation file systems may report a full disk
    // only here.
    if (::fsync(fd) != 0)
        throw fail("Cannot flush", errno);
    // The size on disk must equal the byte count, e.g. 5000 bytes asked and 4096 stored throws as
    // a full disk.
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        throw fail("Cannot check", errno);
    if (written.st_size != static_cast<off_t>(bytes.size()))
        throw fail("Short file for", ENOSPC);
    // The temporary file gets the old file's permissions before it takes that file's place.
    if (::fchmod(fd, ModeFor(target)) != 0)
        throw fail("Cannot set the mode of", errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        throw Failure("Cannot close", path, code);
    }
    // A rename within one folder replaces the old file in one step, so a reader sees either the
    // old or the new contents.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        throw Failure("Cannot replace", path, code);
    }
    SyncFolder(target);
}

ssize_t SafeFileWriter::WriteSome(int fd, const char* data, size_t size)
{
    return ::write(fd, data, size);
}

bool SafeFileWriter::IsLeftoverTemporary(const QString& name)
{
    // Matches names like "u.xml.a1B2c3": any name, ".xml" or ".txt", a dot and six letters or
    // digits.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.(xml|txt)\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

int SafeFileWriter::RemoveLeftovers(const QString& folder)
{
    int removed = 0;
    const QDir dir(folder);
    // A file counts as settled when last modified over 60 seconds ago, compared in UTC; only
    // successful removals are counted.
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (IsLeftoverTemporary(file.fileName()) && file.lastModified().toUTC() < settled
            && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

SafeFileWriter& DefaultFileWriter()
{
    // One writer shared by every caller for the whole run.
    static SafeFileWriter writer;
    return writer;
}
