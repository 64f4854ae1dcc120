#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <string>

// Readers of outside data take file paths: each input is written to a file
// of a folder private to the fuzzing process.
inline const QString& FuzzFolder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    return path;
}

inline QString WriteFuzzInput(const std::uint8_t* data, std::size_t size, const QString& relativePath)
{
    const QString path = FuzzFolder() + u'/' + relativePath;
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    return path;
}

inline QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline std::string FuzzString(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}
