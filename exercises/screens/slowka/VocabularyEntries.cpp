#include "VocabularyEntries.h"

#include "exercises/ExerciseDocument.h"

using vocabulary::TSlowka;

namespace {

// Translations are Polish.
constexpr int kTranslationLanguage = 0;

} // namespace

PluralSplit SplitPlural(const QString& tresc)
{
    const QString text = TrimText(tresc);
    PluralSplit split;
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) {
        split.Word = text;
        return split;
    }
    // The word ends before the space in front of the bracket; a word written
    // against its bracket keeps all its letters.
    split.Word = TrimText(text.left(open));
    split.HasPlural = true;
    QString inner = text.mid(open + 1);
    if (inner.endsWith(u')'))
        inner.chop(1);
    split.Plural = QStringLiteral("die ") + TrimText(inner);
    return split;
}

VocabularyDocument VocabularyDocument::Read(const ExerciseDocument& document, int mode, int instructionLanguage)
{
    VocabularyDocument read;
    // The package document carries its own type; the screen's mode picks the instruction.
    for (const ExerciseNode& typ : document.Body().Child(QStringLiteral("polecenia")).Children(QStringLiteral("typ"))) {
        if (typ.IntAttribute(QStringLiteral("id")) == mode) {
            read.Instruction = InstructionText(typ.LanguageText(QStringLiteral("polecenie"), instructionLanguage));
            break;
        }
    }
    for (const ExerciseNode& node : document.Body().Children(QStringLiteral("slowko"))) {
        TSlowka entry;
        const PluralSplit split = SplitPlural(node.ChildText(QStringLiteral("tresc")));
        entry.word = split.Word;
        entry.hasPlural = split.HasPlural;
        entry.plural = split.Plural;
        entry.translation = TrimText(node.LanguageText(QStringLiteral("tlumaczenie"), kTranslationLanguage));
        entry.sampleFile = node.Attribute(QStringLiteral("sampel"));
        read.Entries.push_back(entry);
    }
    return read;
}
