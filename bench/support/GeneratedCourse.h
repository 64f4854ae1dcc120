#pragma once

#include <QString>
#include <QTemporaryDir>

// A generated course for the benchmarks: 100 lessons (as many as a course
// holds); per lesson and per unit of `scale` 17 exercises, 2 packages of 2
// elements and a dialogue package. Scale 1 gives 2,000 documents in Dane1 and
// 400 package elements in Dane1/Paczki, scale 4 gives 8,000; the lessons lie
// in Unity1 and a hint table in Config.
struct GeneratedCourse {
    explicit GeneratedCourse(int scale = 1);
    // Writes the course into `folder` (which must exist) instead of a temporary one.
    GeneratedCourse(const QString& folder, int scale);
    QString Path() const { return path_; }

private:
    void Generate(int scale);
    QTemporaryDir dir_;
    QString path_;
};
