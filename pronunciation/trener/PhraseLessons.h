#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// One phrase of a pronunciation lesson.
struct TFraza {
    QString Text;
    // Shown in bold in the hint window.
    QString Hint;
    // The words of the phrase separated by "/", as the recognition task is written.
    QString Words;
    // A file name under Lekcje/Wav of the program folder.
    QString ModelFile;
    int Score = 0;
};

// One pronunciation lesson of Lekcje/Lekcje.txt.
struct TLekcja {
    QString Name;
    // A file name in the folder Lekcje of the program folder.
    QString File;
    int Score = 0;
    // Null until the statistics give one.
    QDateTime Date;
    QVector<TFraza> Phrases;
};

// The phrases of a lesson file: UTF-16LE lines "text=hint=words=model file";
// empty lines are skipped. Throws ContentError naming the file when it cannot
// be opened.
QVector<TFraza> ReadLessonFile(const QString& path);

// The lessons of Lekcje.txt in the folder `lessonsFolder`, each with its
// phrases. A lesson whose file cannot be read stays in the list without
// phrases, and its file name is added to `missingFiles`. Throws ContentError
// when Lekcje.txt itself cannot be opened.
QVector<TLekcja> LoadLessonList(const QString& lessonsFolder, QStringList* missingFiles = nullptr);

// Integer mean of the phrases' scores; 0 for a lesson without phrases.
int LessonAverage(const QVector<TFraza>& phrases);
