#pragma once

#include "pronunciation/trener/PhraseLessons.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

class SafeFileWriter;

// A statistics file that cannot be read as one. It stays on the disk as it is.
class StatisticsFileError : public std::runtime_error {
public:
    explicit StatisticsFileError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// The learner's phrase statistics, Users/<id>_t_stat.xml: UTF-16LE XML,
// root "statystyka", one "lekcja" (id, wynik, data) per lesson in the order of
// Lekcje.txt, inside it one "fraza" (id, text = score) per phrase. Elements
// are matched to lessons and phrases by position.
namespace PhraseStatistics {

// The date as the file stores it, "dd.MM.yyyy HH:mm:ss"; a null date is the
// day before all dates, "30.12.1899 00:00:00".
QString DateText(const QDateTime& date);
// Reads what DateText writes (or a date without its time); null when the
// text is no date or names 1899.
QDateTime ParseDate(const QString& text);
// The list's date column: "dd.MM.yyyy", or "-" without a date.
QString DateCellText(const QDateTime& date);

// Reads the file into the lessons. A missing file is first made from the
// template (a copy of it filled by CreateStatistics). Lessons and phrases
// without an element of their own (added to the course later) start at 0
// without a date. Throws StatisticsFileError when the file is damaged and
// FileWriteError when a new one cannot be written.
void LoadStatistics(const QString& path, const QString& templatePath, QVector<TLekcja>& lessons,
                    SafeFileWriter& writer);
// A new file from the template: every lesson scored 0 today, every phrase "0".
void CreateStatistics(const QString& path, const QString& templatePath, const QVector<TLekcja>& lessons,
                      SafeFileWriter& writer);
// Writes the lessons' scores and dates into the file under its lock, adding
// the elements it lacks and keeping any it holds beyond the lessons. Throws
// StatisticsFileError or FileWriteError; the old file then stays as it was.
void SaveStatistics(const QString& path, const QVector<TLekcja>& lessons, SafeFileWriter& writer);

} // namespace PhraseStatistics
