/*
 * Keeps a learner's lesson and phrase scores in a UTF-16LE XML file and moves them between the
 * file and the TLekcja list. Reading goes through ReadDocument and ParseDocument, and elements are
 * then matched to lessons by position via ChildrenNamed. Writing goes through FillDocument, which
 * updates existing elements or appends new ones, and then DocumentBytes, which hands UTF-16LE
 * bytes to the SafeFileWriter. CreateStatistics and SaveStatistics hold a FileLock on the path
 * while writing. DateText and ParseDate share kDateFormat, so the stored dates read back.
 */
#include "pronunciation/trener/PhraseStatistics.h"

#include "users/FileLock.h"
#include "users/SafeFileWriter.h"
#include "users/UserFiles.h"

#include <QDomDocument>
#include <QFile>

namespace PhraseStatistics {

namespace {

const QString kRoot = QStringLiteral("statystyka");
const QString kLesson = QStringLiteral("lekcja");
const QString kPhrase = QStringLiteral("fraza");
const QString kDateFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// The template's bytes, or an empty statistics document when it is missing.
QByteArray TemplateBytes(const QString& templatePath)
{
    QFile file(templatePath);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    // The fallback holds only the root element, so FillDocument appends an element for every
    // lesson.
    return UserFiles::Utf16LeWithBom(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<statystyka/>\r\n"));
}

QDomDocument ParseDocument(const QByteArray& bytes, const QString& path)
{
    QDomDocument document;
    QString message;
    int line = 0;
    // A parse failure reports the line the parser stopped at; the damaged file is left untouched.
    if (!document.setContent(bytes, &message, &line))
        throw StatisticsFileError(QStringLiteral("Plik statystyk wymowy %1 jest uszkodzony (wiersz %2).").arg(path).arg(line));
    // A well-formed file with a different root is rejected rather than overwritten.
    if (document.documentElement().tagName() != kRoot)
        throw StatisticsFileError(QStringLiteral("Plik %1 nie jest plikiem statystyk wymowy.").arg(path));
    return document;
}

QDomDocument ReadDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StatisticsFileError(QStringLiteral("Nie można odczytać pliku statystyk wymowy %1.").arg(path));
    return ParseDocument(file.readAll(), path);
}

QVector<QDomElement> ChildrenNamed(const QDomElement& parent, const QString& name)
{
    QVector<QDomElement> children;
    // Only direct children with that tag are collected, in document order. That order is the
    // position used to match them to lessons and phrases.
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        children.push_back(e);
    return children;
}

// A stored score: 0..100; anything else reads as 0.
int StoredScore(const QString& text)
{
    bool ok = false;
    const int score = text.trimmed().toInt(&ok);
    // Text is trimmed first, so " 85 " reads as 85, while "abc", "-3" and "101" all read as 0.
    return ok && score >= 0 && score <= 100 ? score : 0;
}

QByteArray DocumentBytes(const QDomDocument& document)
{
    // The UTF-16 declaration is prepended when the serialised text lacks one, so it matches the
    // bytes Utf16LeWithBom produces.
    QString text = document.toString(1);
    if (!text.startsWith(QStringLiteral("<?xml")))
        text.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"));
    return UserFiles::Utf16LeWithBom(text);
}

// Sets the lessons' elements in the document, appending those it lacks.
void FillDocument(QDomDocument& document, const QVector<TLekcja>& lessons)
{
    QDomElement root = document.documentElement();
    // Existing lesson elements are reused by position and missing ones are appended. Elements
    // beyond the number of lessons are left as they were.
    QVector<QDomElement> lessonElements = ChildrenNamed(root, kLesson);
    for (int i = 0; i < lessons.size(); ++i) {
        if (i >= lessonElements.size())
            lessonElements.push_back(root.appendChild(document.createElement(kLesson)).toElement());
        QDomElement element = lessonElements[i];
        // The id is always rewritten as the 1-based position, whatever value the element held
        // before.
        element.setAttribute(QStringLiteral("id"), i + 1);
        element.setAttribute(QStringLiteral("wynik"), lessons[i].Score);
        element.setAttribute(QStringLiteral("data"), DateText(lessons[i].Date));
        QVector<QDomElement> phraseElements = ChildrenNamed(element, kPhrase);
        const QVector<TFraza>& phrases = lessons[i].Phrases;
        for (int j = 0; j < phrases.size(); ++j) {
            if (j >= phraseElements.size())
                phraseElements.push_back(element.appendChild(document.createElement(kPhrase)).toElement());
            QDomElement phrase = phraseElements[j];
            phrase.setAttribute(QStringLiteral("id"), j + 1);
            // All old child nodes are removed, so the phrase's text ends up holding only the new
            // score.
            while (phrase.hasChildNodes())
                phrase.removeChild(phrase.firstChild());
            phrase.appendChild(document.createTextNode(QString::number(phrases[j].Score)));
        }
    }
}

} // namespace

QString DateText(const QDateTime& date)
{
    // An invalid date is written as the placeholder text, and ParseDate's year test turns that
    // back into a null date.
    if (!date.isValid())
        return QStringLiteral("30.12.1899 00:00:00");
    return date.toString(kDateFormat);
}

QDateTime ParseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDateTime date = QDateTime::fromString(trimmed, kDateFormat);
    // As a fallback, a date with no time part is accepted and read as midnight.
    if (!date.isValid())
        date = QDateTime(QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy")), QTime(0, 0));
    // The placeholder's year reads as no date, so a null date survives a write and a read.
    if (!date.isValid() || date.date().year() == 1899)
        return {};
    return date;
}

QString DateCellText(const QDateTime& date)
{
    // The same year test applies here, so both a null date and the placeholder show "-".
    if (!date.isValid() || date.date().year() == 1899)
        return QStringLiteral("-");
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void CreateStatistics(const QString& path, const QString& templatePath, const QVector<TLekcja>& lessons,
                      SafeFileWriter& writer)
{
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    // The lessons are copied so the caller's scores and dates stay unchanged; only the new file
    // gets zeros and today's date.
    QVector<TLekcja> fresh = lessons;
    for (TLekcja& lesson : fresh) {
        lesson.Score = 0;
        lesson.Date = today;
        for (TFraza& phrase : lesson.Phrases)
            phrase.Score = 0;
    }
    QDomDocument document = ParseDocument(TemplateBytes(templatePath), templatePath);
    FillDocument(document, fresh);
    // The lock is taken only around the write; the template is read and filled before it.
    FileLock lock(path);
    writer.WriteWhole(path, DocumentBytes(document));
}

void LoadStatistics(const QString& path, const QString& templatePath, QVector<TLekcja>& lessons,
                    SafeFileWriter& writer)
{
    // A missing file is created first and then read back like any other, so a new learner gets
    // zero scores dated today.
    if (!QFile::exists(path))
        CreateStatistics(path, templatePath, lessons, writer);
    const QDomDocument document = ReadDocument(path);
    const QVector<QDomElement> lessonElements = ChildrenNamed(document.documentElement(), kLesson);
    for (int i = 0; i < lessons.size(); ++i) {
        TLekcja& lesson = lessons[i];
        // A lesson beyond the file's elements gets a null element. Its attributes read as empty,
        // which gives score 0 and no date, and it has no phrase children, so every phrase gets 0.
        const QDomElement element = i < lessonElements.size() ? lessonElements[i] : QDomElement();
        lesson.Score = StoredScore(element.attribute(QStringLiteral("wynik")));
        lesson.Date = ParseDate(element.attribute(QStringLiteral("data")));
        const QVector<QDomElement> phraseElements = ChildrenNamed(element, kPhrase);
        for (int j = 0; j < lesson.Phrases.size(); ++j)
            lesson.Phrases[j].Score = j < phraseElements.size() ? StoredScore(phraseElements[j].text()) : 0;
    }
}

void SaveStatistics(const QString& path, const QVector<TLekcja>& lessons, SafeFileWriter& writer)
{
    // The lock covers the whole read, fill and write, not just the write.
    FileLock lock(path);
    QDomDocument document;
    if (QFile::exists(path)) {
        // If this read throws, nothing is written and the file on disk stays as it was.
        document = ReadDocument(path);
    } else {
        // Without a file, the document is built from just the declaration and an empty root, and
        // FillDocument then adds every lesson.
        document.appendChild(document.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-16\"")));
        document.appendChild(document.createElement(kRoot));
    }
    FillDocument(document, lessons);
    writer.WriteWhole(path, DocumentBytes(document));
}

} // namespace PhraseStatistics
