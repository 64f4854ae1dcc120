#pragma once

#include <QString>
#include <QStringList>

// The engine files the speech system starts from: each course language's
// folder Languages/<name> holds config.cfg, its model pair and the default
// recognition task; they are copied into the program folder, where the
// speech library works.
namespace SpeechSystemFiles {

// "English", "German", "Italian", "Spanish", "French" for 1..5; empty otherwise.
QString LanguageFolderName(int language);
// Base name of a course language's model pair (<base>.list, <base>.mmf).
QString ModelBaseName(int language);

// The language whose engine files the speech system starts from: the
// edition's (the highest installed course language), or when that language
// has no engine files, the highest language below it that has them.
int EngineLanguage(const QString& programFolder, int editionLanguage);

// Removes the previous engine files from the program folder (those of every
// language) and copies the language's files in. Answers the names that could
// not be copied (empty when all were).
QStringList PrepareEngineFiles(const QString& programFolder, int language);

} // namespace SpeechSystemFiles
