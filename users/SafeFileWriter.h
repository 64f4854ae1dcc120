#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

#include <sys/types.h>

// A learner file that could not be written. The old file is still in place.
class FileWriteError : public std::runtime_error {
public:
    explicit FileWriteError(const QString& message, int errorCode = 0)
        : std::runtime_error(message.toStdString())
        , errorCode_(errorCode)
    {
    }
    // The errno of the step that failed, 0 when none applies.
    int ErrorCode() const { return errorCode_; }
    bool DiskFull() const;

private:
    int errorCode_;
};

// What the learner reads when a file could not be written. `what` names what
// was not saved, in the genitive ("listy profili", "wyników ćwiczeń").
QString WriteFailureMessage(const FileWriteError& error, const QString& what);

// Writes a whole file safely: the bytes go unbuffered to a temporary file
// "<name>.XXXXXX" in the same folder, which is flushed to the disk, checked
// for its full size and only then renamed over the old file. A failure at any
// point (a full disk included, which a buffered writer only meets at its last
// flush) removes the temporary file, leaves the old file as it was and throws
// FileWriteError.
class SafeFileWriter {
public:
    virtual ~SafeFileWriter() = default;
    void WriteWhole(const QString& path, const QByteArray& bytes);

    // Whether `name` looks like a temporary file a killed write left behind.
    static bool IsLeftoverTemporary(const QString& name);
    // Removes such leftovers from a folder; returns how many were removed.
    // Only those untouched for a minute go: another computer on a shared
    // folder may be writing the younger ones right now.
    static int RemoveLeftovers(const QString& folder);

protected:
    // One write(2) into the temporary file: returns the bytes written, or -1
    // with errno set. Tests replace it to run out of space on the way.
    virtual ssize_t WriteSome(int fd, const char* data, size_t size);
};

// The writer the program uses for the user list and the learners' files.
SafeFileWriter& DefaultFileWriter();
