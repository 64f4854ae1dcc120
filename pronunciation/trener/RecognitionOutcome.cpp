/*
 * Copies the speech library's result for the last attempt into a RecognitionOutcome. From it, the
 * other functions decide whether the phrase was recognised, compute the phrase score and pick the
 * phones to draw. Library entries are numbered from 1 and stored from index 0. PhraseScore and
 * DrawnPhones skip the first and last stored entries.
 */
#include "pronunciation/trener/RecognitionOutcome.h"

#include "course/Rounding.h"
#include "speechlib/Fonetra.h"

namespace {

RecognisedUnit UnitOf(const char* name, const std::uint32_t* time, double score)
{
    RecognisedUnit unit;
    // A null name becomes an empty string, and a null time leaves the unit's start and end at
    // their defaults.
    unit.Name = QString::fromLatin1(name != nullptr ? name : "");
    if (time != nullptr) {
        unit.StartMs = time[0];
        unit.EndMs = time[1];
    }
    unit.Score = score;
    return unit;
}

} // namespace

RecognitionOutcome ReadRecognitionOutcome()
{
    RecognitionOutcome outcome;
    const std::uint32_t words = VX_N4_Words();
    // The library numbers words from 1 up to the count inclusive.
    for (std::uint32_t w = 1; w <= words; ++w)
        outcome.Words.push_back(UnitOf(VX_STRING_Word(w), VX_P32N4_WordTime(w), VX_R8_WordScore(w)));
    const std::uint32_t phones = VX_N4_Phones();
    for (std::uint32_t p = 1; p <= phones; ++p)
        outcome.Phones.push_back(UnitOf(VX_STRING_Phone(p), VX_P32N4_PhoneTime(p), VX_R8_PhoneScore(p)));
    return outcome;
}

bool IsRecognised(const RecognitionOutcome& outcome, bool soundHeard)
{
    // Recognition rests on the second entry, so at least two words are needed.
    if (!soundHeard || outcome.Words.size() < 2)
        return false;
    const QString& second = outcome.Words[1].Name;
    return !second.isEmpty() && second != kGarbageWord;
}

int PhraseScore(const RecognitionOutcome& outcome)
{
    qint64 weighted = 0;
    qint64 duration = 0;
    // Each inner word's score is weighted by its duration. For example, 400 ms at 80 and 200 ms at
    // 50 give (32000 + 10000) / 600 = 70.
    for (int w = 1; w + 1 < outcome.Words.size(); ++w) {
        const RecognisedUnit& word = outcome.Words[w];
        const qint64 d = qint64(word.EndMs) - qint64(word.StartMs);
        weighted += d * RoundHalfEven(word.Score);
        duration += d;
    }
    // When the inner words have no total duration, or there are none, the score is 0 rather than a
    // division by zero.
    return duration > 0 ? static_cast<int>(weighted / duration) : 0;
}

QVector<int> DrawnPhones(const RecognitionOutcome& outcome)
{
    QVector<int> drawn;
    for (int p = 1; p + 1 < outcome.Phones.size(); ++p) {
        // Both edge entries and every "sp" phone are left out of the drawn indexes.
        if (outcome.Phones[p].Name != QStringLiteral("sp"))
            drawn.push_back(p);
    }
    return drawn;
}
