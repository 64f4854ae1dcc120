/*
 * Reads and writes the per-phone calibration table in its text form, keeping one Phone entry per
 * phone id and a fallback entry. parse sizes the table to the phone set, fills each named phone's
 * two contrast spreads and its competitors, and turns phone names into ids through the PhoneSet.
 * text writes the same layout back with four decimals. The const phone() answers any id, while the
 * mutable one is for filling in the table.
 */
#include "engine/PronunciationCalibration.h"

#include "engine/EngineFailure.h"
#include "engine/Hapi.h"
#include "engine/TextLines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kurs::engine {
namespace {

// Accepts a field only when all of it parses as a finite number, so "1.5x", "nan" and an empty
// field all throw.
double number(std::string_view field, std::size_t line)
{
    // Not strtod: the course program runs under the learner's locale, where
    // the decimal separator may be a comma.
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        throw EngineFailure(HAPI_ERR_FORMAT, "pronunciation calibration line " + std::to_string(line) + ": \""
                                                 + std::string(field) + "\" is not a number");
    return value;
}

int phoneId(const PhoneSet& phones, std::string_view name, std::size_t line)
{
    const std::optional<int> id = phones.find(name);
    if (!id)
        throw EngineFailure(HAPI_ERR_FORMAT, "pronunciation calibration line " + std::to_string(line)
                                                 + ": the model has no phone " + std::string(name));
    return *id;
}

std::string formatted(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

// Every phone and the fallback start with mean 0, spread kDefaultSpread and no competitors, the
// values a phone keeps when no line names it.
PronunciationCalibration::PronunciationCalibration(std::size_t phoneCount)
    : phones_(phoneCount)
{
    for (Phone& phone : phones_)
        phone.alone.spread = phone.againstModel.spread = kDefaultSpread;
    default_.alone.spread = default_.againstModel.spread = kDefaultSpread;
}

PronunciationCalibration PronunciationCalibration::parse(const std::string& text, const PhoneSet& phones)
{
    PronunciationCalibration calibration(phones.size());
    const std::vector<std::string> lines = splitLines(text);
    // Messages give i + 1, counting blank and comment lines, so they match the line numbers of the
    // text as written.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = splitAt(line, " \t");
        if (fields.size() < 5)
            throw EngineFailure(HAPI_ERR_FORMAT, "pronunciation calibration line " + std::to_string(i + 1)
                                                     + " has fewer than five fields");
        Phone& phone = calibration.phone(phoneId(phones, fields[0], i + 1));
        // A spread below kLeastSpread is raised to it, e.g. a measured 0.2 is kept as 0.5; means
        // are kept as given.
        phone.alone = {number(fields[1], i + 1), std::max(kLeastSpread, number(fields[2], i + 1))};
        phone.againstModel = {number(fields[3], i + 1), std::max(kLeastSpread, number(fields[4], i + 1))};
        // When a phone is named again, the later line replaces the whole entry, competitors
        // included. A line of exactly five fields leaves the list empty, which the scorer takes as
        // every phone but silence.
        phone.competitors.clear();
        for (std::size_t k = 5; k < fields.size(); ++k)
            phone.competitors.push_back(phoneId(phones, fields[k], i + 1));
    }
    return calibration;
}

std::string PronunciationCalibration::text(const PhoneSet& phones) const
{
    std::string text = "# phone alone_mean alone_spread model_mean model_spread competitors\n";
    // Only ids both tables have are written, and a phone the parsed text never named is written
    // with its defaults.
    for (std::size_t id = 0; id < phones_.size() && id < phones.size(); ++id) {
        const Phone& phone = phones_[id];
        text += phones.name(id) + " " + formatted(phone.alone.mean) + " " + formatted(phone.alone.spread) + " "
            + formatted(phone.againstModel.mean) + " " + formatted(phone.againstModel.spread);
        for (const int competitor : phone.competitors)
            text += " " + phones.name(static_cast<std::size_t>(competitor));
        text += "\n";
    }
    return text;
}

const PronunciationCalibration::Phone& PronunciationCalibration::phone(int id) const
{
    // A negative or too large id gets the fallback entry instead of failing.
    return id >= 0 && static_cast<std::size_t>(id) < phones_.size() ? phones_[static_cast<std::size_t>(id)] : default_;
}

PronunciationCalibration::Phone& PronunciationCalibration::phone(int id)
{
    // Unlike the const overload, at() throws std::out_of_range for an id outside the table.
    return phones_.at(static_cast<std::size_t>(id));
}

} // namespace kurs::engine
