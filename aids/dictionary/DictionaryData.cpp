/*
 * Loads and searches the course dictionary. A text file of numbered lines, optionally stored
 * shifted by DictionaryShift, is read line by line, shifted back, parsed into TDane entries and
 * kept in file order in entries_. Search first lets SingularOf swap a plural for a singular that
 * some headword contains, then matches the lowercased text against each entry's headword or
 * translation. ByLetter matches on first letters instead. EncodeDictionaryLine writes the same
 * layout that ParseDictionaryLine reads.
 */
#include "DictionaryData.h"

#include "course/LoadFeedback.h"
#include "course/ReadWideLine.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>

namespace {

// A rule removes Ending from a word and appends Appended. For example, rule {3, "i", "o"} turns
// "abci" into "abco" for language 3.
struct PluralRule {
    int Language;
    const char16_t* Ending;
    const char16_t* Appended;
};

// Checked in this order; a rule applies only in its own course language.
constexpr std::array<PluralRule, 12> SufiksLM{{
    {1, u"es", u""},
    {1, u"s", u""},
    {2, u"en", u""},
    {2, u"er", u""},
    {2, u"e", u""},
    {3, u"e", u"a"},
    {3, u"i", u"o"},
    {5, u"s", u""},
    {5, u"aux", u"al"},
    {5, u"x", u"au"},
    {4, u"es", u""},
    {4, u"s", u""},
}};

// What a search compares with: the headword, or the translation after its
// first four characters (its class marker and space).
QString SourceOf(const TDane& entry, bool translations)
{
    // For example, a translation "[1] dom" gives "dom".
    return translations ? entry.Translation.trimmed().mid(4) : entry.Headword.trimmed();
}

} // namespace

QString ClassAbbreviation(int digit)
{
    // Digit 4 maps to an empty abbreviation, and digits outside 1..6 give an empty string.
    static const std::array<const char*, 6> names{"n", "adj", "v", "", "loc", "adv"};
    return digit >= 1 && digit <= 6 ? QString::fromLatin1(names[digit - 1]) : QString();
}

std::optional<TDane> ParseDictionaryLine(const QString& line)
{
    // The first three characters are skipped without being checked. Trace: "000123
    // [1]cat=kot====x" becomes "123 [1]cat=kot====x", with the space at index 3 and number 123.
    QString rest = line.mid(3);
    const qsizetype space = rest.indexOf(u' ');
    // A missing space, or a space at index 0 (no number), rejects the line.
    if (space <= 0)
        return std::nullopt;
    bool numeric = false;
    const int number = rest.left(space).toInt(&numeric);
    if (!numeric)
        return std::nullopt;
    rest = rest.mid(space + 1);
    if (rest.size() < 3)
        return std::nullopt;
    // Only the digit between the brackets is checked, not the brackets themselves; in the trace,
    // "[1]cat=kot====x" gives digit 1.
    const int digit = rest.at(1).digitValue();
    if (digit < 1 || digit > 6)
        return std::nullopt;
    // In the trace, "cat=kot====x" splits into six fields, so Extra is "x". Missing fields read as
    // empty strings through value().
    const QStringList fields = rest.mid(3).split(u'=');
    TDane entry;
    entry.Number = number;
    entry.Class = ClassAbbreviation(digit);
    entry.Headword = fields.value(0).trimmed();
    entry.Translation = fields.value(1).trimmed();
    entry.Extra = fields.value(5).trimmed();
    return entry;
}

QString EncodeDictionaryLine(int number, int classDigit, const QString& headword, const QString& translation,
                             const QString& extra)
{
    // number 123, class 1, "cat", "kot", "x" give "000123 [1]cat=kot====x" before the shift.
    const QString plain = QStringLiteral("000%1 [%2]%3=%4====%5")
                              .arg(number)
                              .arg(classDigit)
                              .arg(headword, translation, extra);
    QString shifted;
    shifted.reserve(plain.size());
    for (QChar c : plain)
        shifted.append(QChar(static_cast<char16_t>(c.unicode() + DictionaryShift)));
    return shifted;
}

bool DictionaryData::WczytajDane(const QString& path, LoadFeedback& feedback, const QString& progressCaption,
                                 const std::function<void(int, const QString&)>& rejected)
{
    // Shifting is decided by the extension of the file actually chosen, so "x.txt" is read from
    // "x.txtde" with the shift undone whenever that file exists.
    const QString chosen = QFileInfo::exists(path + QStringLiteral("de")) ? path + QStringLiteral("de") : path;
    QFile file(chosen);
    if (!QFileInfo(chosen).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const bool shifted = chosen.endsWith(QStringLiteral(".txtde"), Qt::CaseInsensitive);

    // entries_ is cleared only after the file has opened, so a failure keeps the previous
    // dictionary.
    entries_.clear();
    feedback.StartProgress(ProgressMaximum, progressCaption);
    int lineNumber = 0;
    while (!file.atEnd()) {
        QString line = ReadWideLine(file);
        ++lineNumber;
        if (shifted)
            for (QChar& c : line)
                c = QChar(static_cast<char16_t>(c.unicode() - DictionaryShift));
        // Blank lines are tested after unshifting, and they neither count as rejections nor step
        // the progress bar.
        if (line.trimmed().isEmpty())
            continue;
        if (std::optional<TDane> entry = ParseDictionaryLine(line))
            entries_.push_back(std::move(*entry));
        else if (rejected)
            rejected(lineNumber, line);
        // Progress is capped at ProgressMaximum, so a longer file leaves the bar full.
        feedback.StepProgress(std::min(lineNumber, ProgressMaximum));
    }
    feedback.CloseProgress();
    return true;
}

bool SourceMatches(const QString& source, const QString& text, bool wholeWords)
{
    if (!wholeWords)
        return source.contains(text);
    // Every occurrence counts: "go" is a whole word of "going to go".
    for (qsizetype at = source.indexOf(text); at >= 0; at = source.indexOf(text, at + 1)) {
        // For example, "go" in "going to go": at 0 it is followed by "i" and fails; at 9 it is
        // preceded by a space and ends the source, so it matches.
        const qsizetype end = at + text.size();
        const bool startsWord = at == 0 || source.at(at - 1) == u' ';
        const bool endsWord = end == source.size() || source.at(end) == u' ' || source.at(end) == u')';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The first rule of the language whose ending fits and whose singular appears in some headword
// wins. For language 1, "boxes" tries "box" before "boxe". The headword check here is
// case-sensitive, and the text comes back unchanged when no rule applies.
QString DictionaryData::SingularOf(const QString& text, int courseLanguage, bool wholeWords) const
{
    for (const PluralRule& rule : SufiksLM) {
        const QString ending = QString::fromUtf16(rule.Ending);
        if (rule.Language != courseLanguage || !text.endsWith(ending))
            continue;
        const QString singular = text.chopped(ending.size()) + QString::fromUtf16(rule.Appended);
        for (const TDane& entry : entries_)
            if (SourceMatches(entry.Headword.trimmed(), singular, wholeWords))
                return singular;
    }
    return text;
}

std::vector<TDane> DictionaryData::Search(const QString& text, int courseLanguage, bool translations,
                                          bool wholeWords) const
{
    // Lowercased only after the singular was chosen, so the plural rules see the text as typed.
    const QString wanted = SingularOf(text, courseLanguage, wholeWords).toLower();
    std::vector<TDane> found;
    for (const TDane& entry : entries_)
        if (SourceMatches(SourceOf(entry, translations).toLower(), wanted, wholeWords))
            found.push_back(entry);
    return found;
}

std::vector<TDane> DictionaryData::ByLetter(QChar letter, bool translations) const
{
    const QChar wanted = letter.toLower();
    std::vector<TDane> found;
    for (const TDane& entry : entries_) {
        const QString source = SourceOf(entry, translations).toLower();
        // Entries whose source is empty after trimming can never match.
        if (!source.isEmpty() && source.at(0) == wanted)
            found.push_back(entry);
    }
    return found;
}
