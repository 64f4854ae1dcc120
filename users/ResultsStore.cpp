/*
 * Keeps one learner's results as an XML DOM in memory and writes the whole document back after
 * each change. Open parses the file and indexes each "plik" by name and, inside it, each "dane" by
 * id. The public save methods run their change through Locked, which makes the change in memory,
 * takes the file lock and re-reads the file when its stamp shows another writer touched it. Locked
 * then replays this run's pending entries and writes through the SafeFileWriter. Serialisation
 * caches the bytes of each root child and rebuilds only the dirty ones, and a re-read of a file in
 * its own layout keeps entries as raw bytes until one is looked up or changed.
 */
#include "ResultsStore.h"

#include "FileLock.h"
#include "SafeFileWriter.h"

#include "course/LoadFeedback.h"

#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Tag and attribute names of the document; kExerciseTime is the time text Record stores with each
// scored exercise result.
const QString kRoot = QStringLiteral("cwiczenia");
const QString kPlik = QStringLiteral("plik");
const QString kNazwa = QStringLiteral("nazwa");
const QString kDane = QStringLiteral("dane");
const QString kId = QStringLiteral("id");
const QString kData = QStringLiteral("data");
const QString kPostep = QStringLiteral("postep");
const QString kCzas = QStringLiteral("czas");
const QString kExerciseTime = QStringLiteral("00:00:00");

// Zero-padded two-digit day and month and a four-digit year, joined by hyphens; this text is
// stored as is and read back as plain text.
QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MM-yyyy"));
}

// Sets the text of the child element `name`, adding the child when missing.
void SetChildText(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        child = document.createElement(name);
        parent.appendChild(child);
    }
    // Every existing child node is removed first, so a value split over several text or CDATA
    // nodes is replaced whole instead of being appended to.
    while (child.hasChildNodes())
        child.removeChild(child.firstChild());
    child.appendChild(document.createTextNode(text));
}

// Unlike SetChildText this always adds a new child, even when one of that name exists; Apply uses
// it only on a freshly created "dane".
void AppendChildText(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement child = document.createElement(name);
    child.appendChild(document.createTextNode(text));
    parent.appendChild(child);
}

// Escapes byte by byte over the UTF-8 form: the bytes of multi-byte characters are all 0x80 or
// above, so they never match the ASCII cases and pass through unchanged.
void AppendEscaped(QByteArray& out, const QString& text, bool inAttribute)
{
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        // Values are always written between double quotes, so a quote needs escaping only inside
        // an attribute; in text it is left alone.
        case '"':
            if (inAttribute) {
                out += "&quot;";
                break;
            }
            out += c;
            break;
        case '\n':
        case '\r':
        case '\t':
            // A parser turns a literal newline, carriage return or tab in an attribute value into
            // a space, so inside attributes they are written as character references; in text
            // content they stay as they are.
            if (inAttribute) {
                out += c == '\n' ? "&#xa;" : c == '\r' ? "&#xd;" : "&#x9;";
                break;
            }
            out += c;
            break;
        default: out += c; break;
        }
    }
}

// Writes a node as QDomDocument::toByteArray(1) lays it out (one space of
// indentation a level, elements with only text on one line), straight into
// UTF-8 bytes: the whole file is written at every record, so this is the
// hot path of recording a result.
void AppendNode(QByteArray& out, const QDomNode& node, int depth)
{
    switch (node.nodeType()) {
    case QDomNode::ElementNode: {
        const QDomElement element = node.toElement();
        out.append(depth, ' ');
        out += '<';
        out += element.tagName().toUtf8();
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            out += ' ';
            out += attribute.name().toUtf8();
            out += "=\"";
            AppendEscaped(out, attribute.value(), true);
            out += '"';
        }
        const QDomNode first = element.firstChild();
        // An element with no children is self-closed on one line, e.g. <x a="1"/>.
        if (first.isNull()) {
            out += "/>\n";
            return;
        }
        // A lone text child keeps the element on one line, e.g. "  <postep>85</postep>" at depth
        // 2; any other content puts each child on its own line, one level deeper.
        if (first.isText() && first.nextSibling().isNull()) {
            out += '>';
            AppendEscaped(out, first.nodeValue(), false);
        } else {
            out += ">\n";
            for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
                AppendNode(out, child, depth + 1);
            out.append(depth, ' ');
        }
        out += "</";
        out += element.tagName().toUtf8();
        out += ">\n";
        return;
    }
    case QDomNode::TextNode:
        // Whitespace-only text is the indentation of a parsed file; it is dropped because
        // indentation is written afresh from the depth.
        if (!node.nodeValue().trimmed().isEmpty()) {
            out.append(depth, ' ');
            AppendEscaped(out, node.nodeValue(), false);
            out += '\n';
        }
        return;
    // CDATA and comment contents are written raw, with no escaping.
    case QDomNode::CDATASectionNode:
        out.append(depth, ' ');
        out += "<![CDATA[" + node.nodeValue().toUtf8() + "]]>\n";
        return;
    case QDomNode::CommentNode:
        out.append(depth, ' ');
        out += "<!--" + node.nodeValue().toUtf8() + "-->\n";
        return;
    case QDomNode::ProcessingInstructionNode: {
        const QDomProcessingInstruction pi = node.toProcessingInstruction();
        // Processing instructions are written at column zero whatever the depth.
        out += "<?" + pi.target().toUtf8() + ' ' + pi.data().toUtf8() + "?>\n";
        return;
    }
    // Other node kinds, such as document types or entity references, produce no output.
    default:
        return;
    }
}

// A missing file yields a document holding just an empty root, written at the first save; an
// unreadable or malformed file throws ResultsFileError before the caller assigns anything.
QDomDocument ReadResultsDocument(const QString& path)
{
    QDomDocument document;
    QFile file(path);
    if (!file.exists()) {
        document.appendChild(document.createElement(kRoot));
        return document;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw ResultsFileError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(file.readAll(), &message, &line, &column))
        throw ResultsFileError(QStringLiteral("\"%1\" is not well-formed (line %2, column %3): %4")
                                   .arg(path)
                                   .arg(line)
                                   .arg(column)
                                   .arg(message));
    // A well-formed file with another root element is refused rather than extended.
    if (document.documentElement().tagName() != kRoot)
        throw ResultsFileError(QStringLiteral("\"%1\" is not a results document").arg(path));
    return document;
}

// A score read from the file: 0..100, or -1 for none; anything else is damage.
std::optional<int> StoredScore(const QString& text)
{
    bool ok = false;
    // Surrounding whitespace is ignored: " 85 " gives 85, while "101", "-2" or "8.5" give nullopt.
    const int score = text.trimmed().toInt(&ok);
    if (!ok || score < -1 || score > 100)
        return std::nullopt;
    return score;
}

} // namespace

// Device and inode change when another writer renames a new file over the path, so a replacement
// is noticed even when its size and times happen to match.
bool ResultsStore::FileStamp::operator==(const FileStamp& other) const
{
    return Device == other.Device && Inode == other.Inode && Size == other.Size && ModifiedNs == other.ModifiedNs
        && ChangedNs == other.ChangedNs;
}

std::optional<ResultsStore::FileStamp> ResultsStore::StampOf(const QString& path)
{
    // A failed stat, a missing file included, gives nullopt; times are folded into nanoseconds,
    // e.g. 2 s and 5 ns give 2000000005.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
                     static_cast<qint64>(info.st_size),
                     static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     static_cast<qint64>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// Fixed text, the same whatever error occurred.
QString ResultsFileErrorMessage()
{
    return QStringLiteral("Błąd podczas odczytu pliku definicji. Wykonywanie aplikacji zostało przerwane!");
}

// Results are dated with the system's current date until SetClock replaces today_.
ResultsStore::ResultsStore(SafeFileWriter& writer)
    : writer_(writer)
    , today_([] { return QDate::currentDate(); })
{
    // Gives lastLesson_ its fixed file name, type -1 and score 0 before any use.
    ResetLastLesson();
}

// Uses the process-wide writer from DefaultFileWriter.
ResultsStore::ResultsStore()
    : ResultsStore(DefaultFileWriter())
{
}

bool ResultsStore::IsUnscoredType(int typCw)
{
    // True for exactly four type ids; for these Store writes -1 as the score whatever the element
    // holds.
    return typCw == 11 || typCw == 41 || typCw == 51 || typCw == 61;
}

void ResultsStore::ResetLastLesson()
{
    // Every field is cleared first, so a date, time or result from earlier recording does not
    // survive the reset.
    lastLesson_ = TElement{};
    lastLesson_.FileName = QString::fromLatin1(LastLessonName);
    lastLesson_.TypCw = -1;
    lastLesson_.Score = 0;
}

void ResultsStore::Open(const QString& path)
{
    // The stamp is taken before reading: a write by another copy between the two steps leaves the
    // stamp older than the contents, so the next locked write re-reads the file instead of missing
    // that change.
    const std::optional<FileStamp> stamp = StampOf(path);
    document_ = ReadResultsDocument(path);
    root_ = document_.documentElement();
    path_ = path;
    stamp_ = stamp;
    // Entries pending for the previous file are dropped, not carried into this one.
    pending_.clear();
    IndexDocument();
}

bool ResultsStore::RereadIfChanged()
{
    // An equal stamp means no one else wrote; when the file cannot be stat'ed there is nothing to
    // merge and the in-memory document stays.
    const std::optional<FileStamp> now = StampOf(path_);
    if (!now || now == stamp_)
        return false;
    // Another copy of the program (on another computer sharing the folder)
    // wrote the file: its results are kept, ours not yet written go on top.
    // A file in this writer's own layout is split into its entries, and only
    // those looked up or changed are parsed: the re-read stays cheap for
    // thousands of entries. Any other file is read whole.
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        throw ResultsFileError(QStringLiteral("Cannot read \"%1\": %2").arg(path_, file.errorString()));
    if (!SplitOwnLayout(file.readAll())) {
        document_ = ReadResultsDocument(path_);
        root_ = document_.documentElement();
        IndexDocument();
    }
    stamp_ = now;
    // Replaying this run's unwritten entries over the fresh document keeps the other copy's
    // entries and lets ours win for the same file name and id.
    for (const PendingEntry& entry : pending_)
        Apply(entry);
    return true;
}

bool ResultsStore::SplitOwnLayout(const QByteArray& bytes)
{
    // These are exactly the bytes DocumentBytes produces for a root without attributes; any
    // difference, down to whitespace, sends the file to the full parser.
    static const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cwiczenia>\n";
    static const QByteArray tail = "</cwiczenia>\n";
    static const QByteArray open = " <plik nazwa=\"";
    static const QByteArray close = "\n </plik>\n";
    if (!bytes.startsWith(head) || !bytes.endsWith(tail))
        return false;
    QHash<QString, FileEntry> files;
    std::vector<RootChild> children;
    const qsizetype end = bytes.size() - tail.size();
    // Each pass takes one entry: either a self-closed line " <plik nazwa="N"/>" or an opening line
    // " <plik nazwa="N">" running to the next "\n </plik>\n".
    for (qsizetype at = head.size(); at < end;) {
        if (bytes.mid(at, open.size()) != open)
            return false;
        const qsizetype quote = bytes.indexOf('"', at + open.size());
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (quote < 0 || lineEnd < 0 || lineEnd > end)
            return false;
        const QByteArray name = bytes.mid(at + open.size(), quote - at - open.size());
        // Names with entities or other attributes are left to the full reader.
        if (name.contains('&') || name.contains('<'))
            return false;
        qsizetype next = 0;
        const QByteArray rest = bytes.mid(quote, lineEnd - quote);
        if (rest == "\"/>") {
            next = lineEnd + 1;
        } else if (rest == "\">") {
            const qsizetype closing = bytes.indexOf(close, lineEnd);
            if (closing < 0 || closing + close.size() > end)
                return false;
            next = closing + close.size();
        } else {
            return false;
        }
        // The entry's bytes are kept verbatim and not dirty, so an untouched entry is written back
        // byte for byte.
        children.push_back(RootChild{QDomNode(), bytes.mid(at, next - at), false});
        const QString key = QString::fromUtf8(name);
        // Only the first entry of a repeated name is indexed, as in IndexDocument; later ones are
        // still written back.
        if (!files.contains(key)) {
            FileEntry entry;
            entry.RootChild = children.size() - 1;
            entry.Parsed = false;
            files.insert(key, entry);
        }
        at = next;
    }
    // The new document holds only the declaration and an empty root; the entries live in
    // rootChildren_ until Parsed gives each a document of its own.
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document.appendChild(document.createElement(kRoot));
    document_ = document;
    root_ = document_.documentElement();
    files_ = std::move(files);
    rootChildren_ = std::move(children);
    return true;
}

ResultsStore::FileEntry& ResultsStore::Parsed(FileEntry& entry) const
{
    // Repeat calls return at once, so an entry is parsed at most once.
    if (entry.Parsed)
        return entry;
    RootChild& child = rootChildren_[entry.RootChild];
    QString message;
    // The entry's bytes form one complete element, so they parse as a document whose root is that
    // "plik".
    if (!entry.Own.setContent(child.Bytes, &message))
        throw ResultsFileError(QStringLiteral("\"%1\": a damaged entry: %2").arg(path_, message));
    entry.Plik = entry.Own.documentElement();
    // Pointing the root child at the parsed node lets AppendRoot serialise it again once Apply
    // marks it dirty.
    child.Node = entry.Plik;
    IndexDane(entry);
    entry.Parsed = true;
    return entry;
}

void ResultsStore::IndexDane(FileEntry& entry)
{
    // Only the first "dane" of each id is indexed, and those whose id does not parse as an integer
    // are skipped, so they can never be found or updated.
    for (QDomElement dane = entry.Plik.firstChildElement(kDane); !dane.isNull(); dane = dane.nextSiblingElement(kDane)) {
        bool ok = false;
        const int id = dane.attribute(kId).trimmed().toInt(&ok);
        if (ok && !entry.Dane.contains(id))
            entry.Dane.insert(id, dane);
    }
}

void ResultsStore::IndexDocument()
{
    // Every root child is recorded, not only "plik" elements, so comments and other nodes keep
    // their place on write; all start dirty with no bytes, so the first write serialises each
    // once.
    files_.clear();
    rootChildren_.clear();
    for (QDomNode node = root_.firstChild(); !node.isNull(); node = node.nextSibling()) {
        rootChildren_.push_back(RootChild{node, {}, true});
        const QDomElement plik = node.toElement();
        if (plik.isNull() || plik.tagName() != kPlik)
            continue;
        const QString name = plik.attribute(kNazwa);
        // A repeated name keeps its first "plik" in the index; the later one is still written back
        // unchanged.
        if (files_.contains(name))
            continue;
        FileEntry entry;
        entry.Plik = plik;
        entry.RootChild = rootChildren_.size() - 1;
        IndexDane(entry);
        files_.insert(name, entry);
    }
}

const QDomElement* ResultsStore::FindDane(const QString& fileName, int id) const
{
    // An unknown file name or id gives nullptr; looking up an entry known only by its bytes parses
    // it first, which may throw.
    const auto file = files_.find(fileName);
    if (file == files_.end())
        return nullptr;
    const FileEntry& entry = Parsed(*file);
    const auto dane = entry.Dane.constFind(id);
    return dane == entry.Dane.constEnd() ? nullptr : &*dane;
}

bool ResultsStore::Store(TElement& element)
{
    // Open has not been called, so there is no path to write to.
    if (!IsOpen())
        throw ResultsFileError(QStringLiteral("No results file is open"));
    // Each stored result is stamped with today's date from today_, overwriting whatever Date held.
    element.Date = DateText(today_());
    element.HasResult = true;
    if (IsUnscoredType(element.TypCw))
        element.Score = -1;
    // The score is kept as text; an unscored type stores "-1".
    PendingEntry entry{element.FileName, element.TypCw, element.Date, QString::number(element.Score), element.Time};
    const bool updated = Apply(entry);
    // Only the latest value of an entry needs to go on top of a re-read file.
    std::erase_if(pending_, [&](const PendingEntry& e) { return e.FileName == entry.FileName && e.Id == entry.Id; });
    pending_.push_back(std::move(entry));
    return updated;
}

bool ResultsStore::Apply(const PendingEntry& entry)
{
    auto file = files_.find(entry.FileName);
    if (file != files_.end()) {
        Parsed(*file);
        // Marking the root child dirty makes the next write re-serialise this "plik" only.
        rootChildren_[file->RootChild].Dirty = true;
        // An entry parsed on its own has a document of its own.
        QDomDocument owner = file->Plik.ownerDocument();
        // An existing id is updated in place: the three values are replaced, any other children of
        // the "dane" are kept, and the call returns true.
        auto dane = file->Dane.find(entry.Id);
        if (dane != file->Dane.end()) {
            SetChildText(owner, *dane, kData, entry.Date);
            SetChildText(owner, *dane, kPostep, entry.Score);
            SetChildText(owner, *dane, kCzas, entry.Time);
            return true;
        }
    } else {
        // An unknown file name gets a new "plik" at the end of the root, created in the main
        // document and dirty from the start.
        QDomElement plik = document_.createElement(kPlik);
        plik.setAttribute(kNazwa, entry.FileName);
        root_.appendChild(plik);
        rootChildren_.push_back(RootChild{plik, {}, true});
        FileEntry added;
        added.Plik = plik;
        added.RootChild = rootChildren_.size() - 1;
        file = files_.insert(entry.FileName, added);
    }
    // The new "dane" must be created by the document that owns the "plik", which after a quick
    // re-read is the entry's own document rather than document_.
    QDomDocument owner = file->Plik.ownerDocument();
    QDomElement dane = owner.createElement(kDane);
    dane.setAttribute(kId, entry.Id);
    AppendChildText(owner, dane, kData, entry.Date);
    AppendChildText(owner, dane, kPostep, entry.Score);
    AppendChildText(owner, dane, kCzas, entry.Time);
    file->Plik.appendChild(dane);
    file->Dane.insert(entry.Id, dane);
    // False tells the caller an entry was added rather than updated.
    return false;
}

QByteArray ResultsStore::DocumentBytes() const
{
    QByteArray out;
    // Reserving the last written size plus room to spare keeps the buffer from regrowing while
    // thousands of entries are appended.
    out.reserve(static_cast<qsizetype>(lastSizeBytes_) + 4096);
    // The declaration says what the bytes are, whatever the file held before.
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (QDomNode node = document_.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node == root_) {
            AppendRoot(out);
            continue;
        }
        // An xml declaration already in the document is skipped so the file never gets two; other
        // top-level nodes keep their order.
        if (!node.isProcessingInstruction() || node.toProcessingInstruction().target() != u"xml")
            AppendNode(out, node, 0);
    }
    return out;
}

void ResultsStore::AppendRoot(QByteArray& out) const
{
    // Each child of the root keeps its bytes from the last write until an
    // entry in it changes: a record re-serialises one "plik", not thousands.
    out += '<' + kRoot.toUtf8();
    const QDomNamedNodeMap attributes = root_.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        out += ' ' + attribute.name().toUtf8() + "=\"";
        AppendEscaped(out, attribute.value(), true);
        out += '"';
    }
    out += ">\n";
    // Clean children reuse their cached bytes; dirty ones are rebuilt at depth 1, the layout
    // SplitOwnLayout expects on the next re-read.
    for (RootChild& child : rootChildren_) {
        if (child.Dirty) {
            child.Bytes.clear();
            AppendNode(child.Bytes, child.Node, 1);
            child.Dirty = false;
        }
        out += child.Bytes;
    }
    out += "</" + kRoot.toUtf8() + ">\n";
}

void ResultsStore::WriteOut()
{
    // If WriteWhole throws, the stamp, the size hint and pending_ stay as they were, so the
    // entries go out with the next write.
    const QByteArray bytes = DocumentBytes();
    writer_.WriteWhole(path_, bytes);
    lastSizeBytes_ = bytes.size();
    // The stamp is taken after the write so that this run's own file is not later mistaken for
    // another copy's change.
    stamp_ = StampOf(path_);
    pending_.clear();
}

void ResultsStore::Locked(const std::function<void()>& change)
{
    if (!IsOpen())
        throw ResultsFileError(QStringLiteral("No results file is open"));
    // In memory first: should the lock or the write fail, the entries wait
    // for the next write.
    change();
    // Taken after the in-memory change: when locking throws, change() has already run and its
    // entries stay in pending_.
    FileLock lock(path_);
    // After a re-read the change runs again, so a computed value such as a parent mean also counts
    // the other copy's scores; Store's deduplication keeps pending_ from growing twice.
    if (RereadIfChanged())
        change();
    WriteOut();
}

bool ResultsStore::SaveElementResult(TElement& element)
{
    bool updated = false;
    Locked([&] { updated = Store(element); });
    return updated;
}

void ResultsStore::AverageUp(TElement* element)
{
    // The root (the one element without a parent) is never scored.
    for (TElement* e = element; e != nullptr && e->Parent != nullptr; e = e->Parent) {
        // Scores are 0..100 and a parent has at most 100 children, but a
        // damaged file may hold anything: the sum is kept wide.
        qint64 sum = 0;
        int scored = 0;
        // Slots run from 1 to ChildCount, and empty slots are skipped.
        for (int slot = 1; slot <= e->ChildCount; ++slot) {
            TElement* child = e->Children[slot];
            if (child == nullptr)
                continue;
            // Siblings recorded on another computer count with their stored
            // score; the document holds this run's own ones too.
            LoadElementResult(*child);
            if (child->Score >= 0) {
                sum += child->Score;
                ++scored;
            }
        }
        // The mean truncates: children scoring 80, 91 and -1 give a sum of 171 over 2 scored, so
        // 85; with no scored child the mean is 0.
        e->Score = scored > 0 ? static_cast<int>(sum / scored) : 0;
        // Each level is stored before moving up, so the next level's LoadElementResult on this
        // element reads the new mean.
        Store(*e);
    }
}

void ResultsStore::UpdateParentAverages(TElement* element)
{
    // One lock and one write; the walk starts at `element` itself, whereas Record starts it at the
    // parent.
    Locked([&] { AverageUp(element); });
}

bool ResultsStore::LoadElementResult(TElement& element) const
{
    // Fields are reset before the lookup, so an element without an entry shows no date and no
    // result, and a score of -1 for unscored types and Kind 10 or 13, else 0.
    element.Date.clear();
    element.Time.clear();
    element.HasResult = false;
    element.Score = IsUnscoredType(element.TypCw) || element.Kind == 10 || element.Kind == 13 ? -1 : 0;
    const QDomElement* dane = FindDane(element.FileName, element.TypCw);
    if (dane == nullptr)
        return false;
    const std::optional<int> score = StoredScore(dane->firstChildElement(kPostep).text());
    // A stored score outside -1..100, or not an integer, throws instead of being clamped.
    if (!score)
        throw ResultsFileError(QStringLiteral("\"%1\": the score of \"%2\" (%3) is not a number from -1 to 100")
                                   .arg(path_, element.FileName)
                                   .arg(element.TypCw));
    element.Date = dane->firstChildElement(kData).text();
    element.Score = *score;
    element.Time = dane->firstChildElement(kCzas).text();
    element.HasResult = true;
    return true;
}

void ResultsStore::LoadAll(const std::vector<TElement*>& flatList, LoadFeedback& feedback)
{
    // The progress range is 0 to size-1, and each element steps it once, at positions 0, 1, 2 and
    // so on.
    feedback.StartProgress(static_cast<int>(flatList.size()) - 1, QStringLiteral("Wczytuję statystyki..."));
    int position = 0;
    for (TElement* element : flatList) {
        LoadElementResult(*element);
        feedback.StepProgress(position++);
    }
    feedback.CloseProgress();
}

void ResultsStore::Record(TElement& current, std::optional<int> panelScore)
{
    Locked([&] {
        // The "LastLesson" entry keeps where the learner was in its time field, name and type
        // joined by "=", e.g. file "L1" with type 21 gives "L1=21".
        lastLesson_.Time = current.FileName + u'=' + QString::number(current.TypCw);
        // Type, name and score are set again on every call because LastLesson() hands the element
        // out for changes elsewhere.
        lastLesson_.TypCw = -1;
        lastLesson_.FileName = QString::fromLatin1(LastLessonName);
        lastLesson_.Score = 0;
        Store(lastLesson_);
        // An unscored type only gets its in-memory score and time; nothing but the "LastLesson"
        // entry is stored for it.
        if (IsUnscoredType(current.TypCw)) {
            current.Score = -1;
            current.Time = kExerciseTime;
        } else if (panelScore) {
            // The panel score is held to 0..100, e.g. 130 becomes 100 and -5 becomes 0, before the
            // element and each ancestor below the root are stored.
            current.Score = std::clamp(*panelScore, 0, 100);
            current.Time = kExerciseTime;
            Store(current);
            AverageUp(current.Parent);
        }
    });
}

ResultsStore& Results()
{
    // Created on first call with the default writer and shared for the rest of the run; it holds
    // no file until Open is called.
    static ResultsStore store;
    return store;
}
