#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class LoadFeedback;

// One dictionary entry, in file order.
struct TDane {
    int Number = 0;
    QString Headword;
    QString Class;       // abbreviation of the line's class digit
    QString Translation; // the Polish side; may hold class markers such as "[2]"
    QString Extra;       // field 6 of the line
};

// Files whose name ends in ".txtde" store every character of a line shifted
// up by this constant; the loader shifts it back. The course's content build
// writes them with EncodeDictionaryLine.
inline constexpr char16_t DictionaryShift = 0x0B;

// The abbreviation of a class digit 1..6 ("n", "adj", "v", "", "loc", "adv").
QString ClassAbbreviation(int digit);

// One line after the shift was undone; nothing when it does not follow the layout
// (three skipped characters, "<number> ", "[<digit 1..6>]", then fields split at "=").
std::optional<TDane> ParseDictionaryLine(const QString& line);
// A stored ".txtde" line (shifted, without its line end) of an entry.
QString EncodeDictionaryLine(int number, int classDigit, const QString& headword, const QString& translation,
                             const QString& extra = {});

// The dictionary of the course language and the searches over it. No widgets.
class DictionaryData {
public:
    // Loads the file for `path` (path + "de" when that exists, else path) in
    // place of the current dictionary; returns false and keeps the dictionary
    // when neither exists. Lines that do not follow the layout are skipped and
    // handed to `rejected` with their 1-based number.
    bool WczytajDane(const QString& path, LoadFeedback& feedback, const QString& progressCaption,
                     const std::function<void(int lineNumber, const QString& line)>& rejected = {});

    const std::vector<TDane>& Entries() const { return entries_; }

    // The search of the search field: plural fall-back for `courseLanguage`,
    // then every entry whose headword (or translation) holds the text.
    std::vector<TDane> Search(const QString& text, int courseLanguage, bool translations, bool wholeWords) const;
    // Entries whose headword (or translation) begins with the letter.
    std::vector<TDane> ByLetter(QChar letter, bool translations) const;
    // The text the search looks for once the plural rules of the language had their say.
    QString SingularOf(const QString& text, int courseLanguage, bool wholeWords) const;

    // The fixed entry count the loading progress bar is scaled to.
    static constexpr int ProgressMaximum = 12963;

private:
    std::vector<TDane> entries_;
};

// Whether `source` holds `text`: anywhere, or (whole words) at a place that
// starts the source or follows a space and ends the source or comes before a
// space or ")".
bool SourceMatches(const QString& source, const QString& text, bool wholeWords);
