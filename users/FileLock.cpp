#include "FileLock.h"

#include "SafeFileWriter.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Made on first use from DefaultWait.
std::chrono::milliseconds& Wait()
{
    static std::chrono::milliseconds wait = FileLock::DefaultWait;
    return wait;
}

// Open-file-description locks belong to the descriptor, not the process;
// older kernels know only process-wide record locks.
int TryLock(int fd, bool& ofd)
{
    // Zero start and length cover the whole file, and F_OFD_SETLK also needs the zero l_pid.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (ofd) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return 0;
        if (errno != EINVAL)
            return errno;
        // Cleared through the reference, so the constructor's later tries go straight to the
        // process-wide F_SETLK.
        ofd = false;
    }
    lock.l_pid = 0;
    return ::fcntl(fd, F_SETLK, &lock) == 0 ? 0 : errno;
}

} // namespace

QString FileLock::LockPathOf(const QString& sharedFile)
{
    return sharedFile + QStringLiteral(".lock");
}

void FileLock::SetDefaultWait(std::chrono::milliseconds wait)
{
    Wait() = wait;
}

std::chrono::milliseconds FileLock::DefaultWaitNow()
{
    return Wait();
}

FileLock::FileLock(const QString& sharedFile)
    : FileLock(sharedFile, Wait())
{
}

FileLock::FileLock(const QString& sharedFile, std::chrono::milliseconds wait)
{
    const QString path = LockPathOf(sharedFile);
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw FileWriteError(QStringLiteral("Cannot open the lock \"%1\": %2").arg(path, QString::fromLocal8Bit(::strerror(errno))),
                             errno);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    bool ofd = true;
    // Pauses run 1, 2, 4, 8, 16 and 32 ms, then 50 ms each until the deadline; a zero wait throws
    // on the first busy try.
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        const int code = TryLock(fd_, ofd);
        if (code == 0)
            return;
        if (code == ENOLCK || code == EOPNOTSUPP)
            return; // no record locks here: go on unguarded rather than stop the learner
        if ((code != EAGAIN && code != EACCES) || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd_);
            fd_ = -1;
            // Both busy codes reach callers as EAGAIN.
            throw FileWriteError(QStringLiteral("Cannot lock \"%1\": %2").arg(path, QString::fromLocal8Bit(::strerror(code))),
                                 code == EACCES ? EAGAIN : code);
        }
        std::this_thread::sleep_for(pause);
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the descriptor releases its lock
}
