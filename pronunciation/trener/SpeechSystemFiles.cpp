/*
 * Maps course languages 1..5 to their folder and model names, picks the language whose engine
 * files exist by looking for its config.cfg, and replaces the engine files in the program folder
 * with that language's. EngineLanguage is meant to run first, and its result goes to
 * PrepareEngineFiles.
 */
#include "pronunciation/trener/SpeechSystemFiles.h"

#include "course/ContentPaths.h"

#include <QFile>

namespace SpeechSystemFiles {

namespace {

// Files taken from the language folder for any language; the language's .list and .mmf pair is
// added to them.
const QStringList kTaskFiles = {QStringLiteral("config.cfg"), QStringLiteral("tmp.lat"), QStringLiteral("tmp.dct"),
                                QStringLiteral("tmp0.dct"), QStringLiteral("slownik.dct")};

QString InFolder(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

} // namespace

QString LanguageFolderName(int language)
{
    static const QStringList names = {QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Italian"),
                                      QStringLiteral("Spanish"), QStringLiteral("French")};
    return language >= 1 && language <= 5 ? names[language - 1] : QString();
}

QString ModelBaseName(int language)
{
    return LanguageFolderName(language).toLower();
}

int EngineLanguage(const QString& programFolder, int editionLanguage)
{
    // Searches downwards from the edition's language, e.g. edition 3 with no Italian config.cfg
    // but a German one answers 2; when none of them has one, the edition's language comes back
    // unchanged.
    for (int language = editionLanguage; language >= 1; --language) {
        const QString config = ContentPaths::Resolve(
            programFolder, QStringLiteral("Languages/") + LanguageFolderName(language) + QStringLiteral("/config.cfg"));
        if (QFile::exists(config))
            return language;
    }
    return editionLanguage;
}

QStringList PrepareEngineFiles(const QString& programFolder, int language)
{
    QStringList names = kTaskFiles;
    // Every language's model pair and the task files are removed first: QFile::copy does not
    // overwrite an existing file, and only the chosen language's pair should remain.
    for (int other = 1; other <= 5; ++other)
        for (const QString& name : {ModelBaseName(other) + QStringLiteral(".list"), ModelBaseName(other) + QStringLiteral(".mmf")})
            QFile::remove(InFolder(programFolder, name));
    for (const QString& name : kTaskFiles)
        QFile::remove(InFolder(programFolder, name));

    names << ModelBaseName(language) + QStringLiteral(".list") << ModelBaseName(language) + QStringLiteral(".mmf");
    const QString source = ContentPaths::Resolve(programFolder, QStringLiteral("Languages/") + LanguageFolderName(language));
    QStringList failed;
    // Each file is tried on its own, so a single failure does not stop the rest from being copied.
    for (const QString& name : names) {
        if (!QFile::copy(ContentPaths::Resolve(source, name), InFolder(programFolder, name)))
            failed.push_back(name);
    }
    return failed;
}

} // namespace SpeechSystemFiles
