#pragma once

#include <QString>

#include <chrono>

// An exclusive advisory lock of a file that several copies of the program
// share (a program folder on a network drive): a record lock on
// "<file>.lock" beside it, which NFS and SMB mounts carry between computers.
// Held for the object's lifetime; each object is its own lock scope, so two
// locks in one process exclude each other as two computers do.
//
// A lock that cannot be had within `wait` throws FileWriteError with the code
// EAGAIN (the file is busy); a lock file that cannot be made throws it with
// the reason. On a file system without record locks the object holds nothing.
class FileLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    explicit FileLock(const QString& sharedFile);
    FileLock(const QString& sharedFile, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    static QString LockPathOf(const QString& sharedFile);
    // How long every lock waits at most; tests shorten it.
    static void SetDefaultWait(std::chrono::milliseconds wait);
    static std::chrono::milliseconds DefaultWaitNow();

private:
    int fd_ = -1;
};
