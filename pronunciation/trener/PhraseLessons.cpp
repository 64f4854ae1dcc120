/*
 * Reads the course's phrase lessons from UTF-16LE text files. Lekcje.txt lists each lesson as name
 * and file, and each lesson file lists its phrases. Both are read through ReadWideLines and split
 * into '='-separated fields with FieldOf. LoadLessonList calls ReadLessonFile once per lesson, and
 * LessonAverage turns the phrases' scores into a lesson score.
 */
#include "pronunciation/trener/PhraseLessons.h"

#include "course/ContentPaths.h"
#include "course/FieldOf.h"
#include "course/ReadWideLine.h"
#include "course/XmlReading.h"

#include <QFile>

namespace {

// Every non-empty line of a UTF-16LE text file.
QStringList ReadWideLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ContentError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    QStringList lines;
    while (!file.atEnd()) {
        const QString line = ReadWideLine(file);
        // Lines holding only whitespace are skipped as well, but the lines that are kept are not
        // trimmed.
        if (!line.trimmed().isEmpty())
            lines.push_back(line);
    }
    return lines;
}

} // namespace

QVector<TFraza> ReadLessonFile(const QString& path)
{
    QVector<TFraza> phrases;
    for (const QString& line : ReadWideLines(path)) {
        TFraza phrase;
        phrase.Text = FieldOf(1, line, u'=');
        phrase.Hint = FieldOf(2, line, u'=');
        phrase.Words = FieldOf(3, line, u'=');
        phrase.ModelFile = FieldOf(4, line, u'=');
        phrases.push_back(phrase);
    }
    return phrases;
}

QVector<TLekcja> LoadLessonList(const QString& lessonsFolder, QStringList* missingFiles)
{
    QVector<TLekcja> lessons;
    for (const QString& line : ReadWideLines(ContentPaths::Resolve(lessonsFolder, QStringLiteral("Lekcje.txt")))) {
        TLekcja lesson;
        lesson.Name = FieldOf(1, line, u'=');
        lesson.File = FieldOf(2, line, u'=');
        // A lesson whose file fails still gets pushed, with no phrases. This keeps every lesson at
        // its Lekcje.txt position, which the statistics file relies on to match lessons.
        try {
            lesson.Phrases = ReadLessonFile(ContentPaths::Resolve(lessonsFolder, lesson.File));
        } catch (const ContentError&) {
            if (missingFiles != nullptr)
                missingFiles->push_back(lesson.File);
        }
        lessons.push_back(lesson);
    }
    return lessons;
}

int LessonAverage(const QVector<TFraza>& phrases)
{
    if (phrases.isEmpty())
        return 0;
    // A 64-bit sum keeps many large scores from overflowing. The division truncates: scores 70, 85
    // and 90 give 245 / 3 = 81.
    qint64 sum = 0;
    for (const TFraza& phrase : phrases)
        sum += phrase.Score;
    return static_cast<int>(sum / phrases.size());
}
