#pragma once

#include "users/SafeFileWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A disk that fills up half way through a file: the first half of the bytes
// reach the temporary file, then writing fails with ENOSPC.
class HalfWayFullWriter : public SafeFileWriter {
public:
    int Failures = 0;

protected:
    ssize_t WriteSome(int fd, const char* data, size_t size) override
    {
        if (size > 1)
            return ::write(fd, data, size / 2);
        ++Failures;
        errno = ENOSPC;
        return -1;
    }
};

// A disk that fills up at the n-th write call (1-based); later calls fail too.
class FullFromWriter : public SafeFileWriter {
public:
    explicit FullFromWriter(int n)
        : n_(n)
    {
    }

protected:
    ssize_t WriteSome(int fd, const char* data, size_t size) override
    {
        if (++calls_ < n_)
            return ::write(fd, data, size);
        errno = ENOSPC;
        return -1;
    }

private:
    int n_;
    int calls_ = 0;
};

// A small tmpfs mounted over a temporary folder for the lifetime of the
// object, so that a real file system runs out of space. Mounting needs the
// right to mount; `Works()` tells whether it was had.
class SmallDisk {
public:
    explicit SmallDisk(qint64 sizeBytes)
    {
        if (!dir_.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(sizeBytes);
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool Works() const { return mounted_; }
    QString Path() const { return dir_.path(); }

    // Fills every free byte with a file of its own.
    void Fill()
    {
        const int fd = ::open(QFile::encodeName(dir_.path() + QStringLiteral("/filler")).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0644);
        const QByteArray block(4096, 'x');
        for (qint64 chunk : {4096, 1})
            while (::write(fd, block.constData(), static_cast<size_t>(chunk)) == chunk) {
            }
        ::close(fd);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Makes a folder refuse new entries for the lifetime of the object: by its
// permissions, or for root (whom permissions do not stop) by the file
// system's immutable flag. `Works()` tells whether the folder really refuses.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& path)
        : path_(path)
    {
        if (geteuid() != 0) {
            ::chmod(QFile::encodeName(path_).constData(), 0555);
            chmodded_ = true;
        } else {
            immutable_ = SetImmutable(true);
        }
        QFile probe(path_ + QStringLiteral("/probe.tmp"));
        works_ = !probe.open(QIODevice::WriteOnly);
        if (!works_)
            probe.remove();
    }
    ~UnwritableFolder()
    {
        if (chmodded_)
            ::chmod(QFile::encodeName(path_).constData(), 0755);
        if (immutable_)
            SetImmutable(false);
    }
    bool Works() const { return works_; }

private:
    bool SetImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    bool chmodded_ = false;
    bool immutable_ = false;
    bool works_ = false;
};

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
