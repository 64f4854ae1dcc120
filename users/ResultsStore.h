#pragma once

#include "course/TElement.h"

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class LoadFeedback;
class SafeFileWriter;

// A results file that cannot be read (malformed, not a results document).
// The file on disk is left as it was. A file that cannot be written throws
// FileWriteError instead; the change then stays in memory and goes out with
// the next write.
class ResultsFileError : public std::runtime_error {
public:
    explicit ResultsFileError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The message the learner sees before the program stops on a results file error.
QString ResultsFileErrorMessage();

// One learner's results in one course language: the document
// Users/<id>_stat<language>.xml, read once at the start of a course and
// written whole after every change. Root "cwiczenia"; one "plik" (attribute
// "nazwa") per file name; in it one "dane" (attribute "id", the exercise
// type) per type, holding "data" (dd-mm-yyyy), "postep" (score, -1 for none)
// and "czas".
class ResultsStore {
public:
    static constexpr const char* LastLessonName = "LastLesson";
    // A results file of at most this many bytes holds no results yet.
    static constexpr qint64 FreshFileSize = 94;

    explicit ResultsStore(SafeFileWriter& writer);
    ResultsStore();

    // Reads the file. A missing file is an empty document, written at the
    // first save. Throws ResultsFileError for a damaged file.
    //
    // Every write below locks the file (FileLock), reads it again when
    // another copy of the program changed it since, applies only this run's
    // own entries and writes it whole. A write that fails (FileWriteError: a
    // full disk, a lock held too long) leaves the file as it was and keeps
    // the entries in memory; the next write takes them along.
    void Open(const QString& path);
    bool IsOpen() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }

    // Writes one element's result (today's date, its score and time) and
    // returns true when an entry was updated, false when one was added.
    bool SaveElementResult(TElement& element);
    // Recomputes the mean of `element` and of each ancestor below the root
    // over their scored children, and saves them.
    void UpdateParentAverages(TElement* element);
    // Fills one element from the document; true when an entry was found.
    bool LoadElementResult(TElement& element) const;
    // Fills every element of the flat list, with the progress window.
    void LoadAll(const std::vector<TElement*>& flatList, LoadFeedback& feedback);

    // What leaving or checking a screen records: the "LastLesson" entry
    // always; for a scored type with a visible result panel also its score
    // (held to 0..100) and the means above it. All of it goes to disk in one
    // write.
    void Record(TElement& current, std::optional<int> panelScore);

    // The pseudo element of the "LastLesson" entry (type -1, no parent).
    TElement& LastLesson() { return lastLesson_; }
    void ResetLastLesson();

    // Types that never have a score: dialogue presentation, picture
    // presentation, reading text, vocabulary presentation.
    static bool IsUnscoredType(int typCw);

    // The date that results are stamped with (today, unless a test says otherwise).
    void SetClock(std::function<QDate()> today) { today_ = std::move(today); }

    // The bytes a write puts on disk (UTF-8, one space of indentation a level).
    QByteArray DocumentBytes() const;

private:
    // One entry written by this run: applied again on top of a re-read file.
    struct PendingEntry {
        QString FileName;
        int Id;
        QString Date;
        QString Score;
        QString Time;
    };
    // What tells whether the file changed since this run last read or wrote it.
    struct FileStamp {
        quint64 Device;
        quint64 Inode;
        qint64 Size;
        qint64 ModifiedNs;
        qint64 ChangedNs;
        bool operator==(const FileStamp& other) const;
    };
    static std::optional<FileStamp> StampOf(const QString& path);

    struct FileEntry {
        QDomElement Plik;
        QHash<int, QDomElement> Dane; // first "dane" of each id
        std::size_t RootChild;        // its place in rootChildren_
        // After a quick re-read the entry is only its bytes until it is
        // looked up or changed; then it is parsed into a document of its own.
        bool Parsed = true;
        QDomDocument Own;
    };
    // A child of the root with its bytes as last written.
    struct RootChild {
        QDomNode Node;
        QByteArray Bytes;
        bool Dirty;
    };

    bool Store(TElement& element);
    bool Apply(const PendingEntry& entry);
    void AverageUp(TElement* element);
    bool RereadIfChanged();
    // Splits a file this program wrote into its "plik" entries without
    // parsing them; false when the bytes are not in the writer's own layout.
    bool SplitOwnLayout(const QByteArray& bytes);
    // Parses an entry known only by its bytes. Throws ResultsFileError.
    FileEntry& Parsed(FileEntry& entry) const;
    static void IndexDane(FileEntry& entry);
    // Makes `change` in memory, then under the file's lock makes it again on
    // a re-read file when another copy changed the file, and writes it.
    void Locked(const std::function<void()>& change);
    void WriteOut();
    void AppendRoot(QByteArray& out) const;
    void IndexDocument();
    const QDomElement* FindDane(const QString& fileName, int id) const;

    SafeFileWriter& writer_;
    std::function<QDate()> today_;
    QString path_;
    QDomDocument document_;
    QDomElement root_;
    mutable QHash<QString, FileEntry> files_; // first "plik" of each name
    mutable std::vector<RootChild> rootChildren_;
    std::optional<FileStamp> stamp_;
    std::vector<PendingEntry> pending_;
    qint64 lastSizeBytes_ = 0;
    TElement lastLesson_;
};

// The results of the signed-in learner in the chosen course language.
ResultsStore& Results();
