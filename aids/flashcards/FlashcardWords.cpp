/*
 * Reads a lesson's vocabulary for the flashcards. Each *.xml listed in the data folder is parsed
 * with QDom and must have a "cwiczenie" root; otherwise its name goes into Failed. A document is
 * used when its name contains "sl" or its config marks a vocabulary package, and its "grupa"
 * equals the lesson. Each "slowko" then adds a "tresc" and a "tlumaczenie" until MaxCards words
 * are read.
 */
#include "FlashcardWords.h"

#include "course/ContentPaths.h"

#include <QDomDocument>
#include <QFile>

namespace {

// Vocabulary packages are the kinds 7, 11 and 12 of the package type 100.
bool IsVocabularyPackage(const QDomElement& config)
{
    // A missing or non-numeric "param1" reads 0, which matches none of the kinds.
    const int param1 = config.firstChildElement(QStringLiteral("param1")).text().trimmed().toInt();
    return config.firstChildElement(QStringLiteral("typ_cw")).text().trimmed() == QStringLiteral("100")
        && (param1 == 7 || param1 == 11 || param1 == 12);
}

} // namespace

FlashcardWords FlashcardWords::Read(const QString& daneFolder, int lesson)
{
    FlashcardWords words;
    for (const QString& name : ContentPaths::ListFiles(daneFolder, QStringLiteral(".xml"))) {
        QFile file(daneFolder + u'/' + name);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)
            || document.documentElement().tagName() != QStringLiteral("cwiczenie")) {
            words.Failed.append(name);
            continue;
        }
        const QDomElement root = document.documentElement();
        const QDomElement config = root.firstChildElement(QStringLiteral("config"));
        // The name test is a case-sensitive substring match.
        if (!name.contains(QStringLiteral("sl")) && !IsVocabularyPackage(config))
            continue;
        // An empty "grupa" reads 0.
        if (config.firstChildElement(QStringLiteral("grupa")).text().trimmed().toInt() != lesson)
            continue;
        const QDomElement body = root.firstChildElement(QStringLiteral("body"));
        for (QDomElement entry = body.firstChildElement(QStringLiteral("slowko")); !entry.isNull();
             entry = entry.nextSiblingElement(QStringLiteral("slowko"))) {
            // Reaching the cap returns at once, so later files are neither read nor recorded in
            // Failed.
            if (words.Foreign.size() >= MaxCards)
                return words;
            // Both lists grow together, keeping index i of Foreign paired with index i of Polish;
            // a missing child element adds an empty string.
            words.Foreign.append(entry.firstChildElement(QStringLiteral("tresc")).text());
            words.Polish.append(entry.firstChildElement(QStringLiteral("tlumaczenie")).text());
        }
    }
    return words;
}
