// The course dictionary: its stored ".txtde" form and its plain form, every
// line through the layout, then the searches and letters over what loaded.
#include "FuzzInput.h"

#include "aids/dictionary/DictionaryData.h"

#include "course/LoadFeedback.h"

namespace {

class NoFeedback : public LoadFeedback {
public:
    void ShowLoadError(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NoFeedback feedback;
    for (const QString& name : {QStringLiteral("stored/Slownik.txtde"), QStringLiteral("plain/Slownik.txt")}) {
        DictionaryData dictionary;
        dictionary.WczytajDane(WriteFuzzInput(data, size, name), feedback, {}, [](int, const QString&) {});
        const QString first = dictionary.Entries().empty() ? QStringLiteral("es") : dictionary.Entries().front().Headword;
        for (int language = 1; language <= 5; ++language)
            for (bool translations : {false, true})
                for (bool wholeWords : {false, true})
                    dictionary.Search(first, language, translations, wholeWords);
        dictionary.ByLetter(first.isEmpty() ? QChar(u'a') : first.front(), false);
        dictionary.ByLetter(u'b', true);
    }
    return 0;
}
