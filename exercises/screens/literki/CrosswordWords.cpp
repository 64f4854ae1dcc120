/*
 * Turns vocabulary entries into crossword words. CrosswordForm strips a leading article and, for
 * course language 2, a bracketed plural. It then rejects any form with a space or hyphen, or
 * outside 4 to 14 characters. ReadCrosswordWords runs each "slowko" entry through it, upper-cases
 * the result and keeps the entry's translation, id and sample.
 */
#include "CrosswordWords.h"

#include "exercises/ExerciseDocument.h"

#include <stdexcept>

std::optional<QString> CrosswordForm(const QString& tresc, int courseLanguage)
{
    // Only the first matching prefix is removed, so a form that starts with two article-like
    // prefixes keeps the second.
    static const char* const articles[] = {"to ", "l'",  "il ",  "la ", "i ",  "gli ", "lo ",
                                           "der ", "die ", "das ", "l'", "le ", "la ", "les ",
                                           "s'",  "se ", "el ",  "la ", "los ", "las "};
    QString text = tresc;
    for (const char* article : articles) {
        const QString prefix = QString::fromUtf8(article);
        if (text.startsWith(prefix)) {
            text = text.mid(prefix.size());
            break;
        }
    }
    text = TrimText(text);
    if (courseLanguage == 2) {
        // "Vater (Väter)": the word ends one character before the bracket.
        const qsizetype bracket = text.indexOf(u'(');
        if (bracket >= 0)
            text = text.left(std::max<qsizetype>(bracket - 1, 0));
    }
    if (text.contains(u' ') || text.contains(u'-') || text.size() < 4 || text.size() > 14)
        return std::nullopt;
    return text;
}

std::vector<TSlowka> ReadCrosswordWords(const ExerciseDocument& document, int courseLanguage, int translationLanguage,
                                        bool* failed)
{
    std::vector<TSlowka> words;
    if (failed != nullptr)
        *failed = false;
    try {
        for (const ExerciseNode& entry : document.Body().Children(QStringLiteral("slowko"))) {
            const std::optional<QString> form = CrosswordForm(entry.ChildText(QStringLiteral("tresc")), courseLanguage);
            if (!form)
                continue;
            TSlowka word;
            word.Word = form->toUpper();
            if (word.Word.size() > 14)
                continue; // a capital that spells longer ("ß" to "SS") must still fit
            word.Translation = entry.LanguageText(QStringLiteral("tlumaczenie"), translationLanguage);
            word.Id = entry.IntAttribute(QStringLiteral("id"));
            word.Sample = entry.Attribute(QStringLiteral("sampel"));
            words.push_back(word);
        }
    } catch (const std::exception&) {
        if (failed != nullptr)
            *failed = true;
    }
    return words;
}
