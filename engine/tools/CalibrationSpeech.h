#pragma once

// The calibration speech of the build (make-calibration-speech.py), as the
// model adaptation and the calibration tools read it.
#include "engine/TextLines.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kurs::engine::tools {

inline std::string readFileOrThrow(const std::string& path)
{
    std::string bytes;
    if (!readWholeFile(path, bytes))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// One line of calibration.tsv: the attempt, the sentence's model recording
// (both paths within the folder) and the words with their phones.
struct CalibrationAttempt {
    std::string wave;
    std::string model;
    std::string words;   // word:ph ph|word:ph ...
};

inline std::vector<CalibrationAttempt> readCalibrationSpeech(const std::filesystem::path& folder)
{
    std::vector<CalibrationAttempt> attempts;
    for (const std::string& line : splitLines(readFileOrThrow((folder / "calibration.tsv").string()))) {
        const std::vector<std::string_view> fields = splitAt(line, "\t");
        if (fields.size() != 3)
            throw std::runtime_error("calibration.tsv: a line without three fields: " + line);
        attempts.push_back({(folder / std::string(fields[0])).string(), (folder / std::string(fields[1])).string(),
                            std::string(fields[2])});
    }
    return attempts;
}

} // namespace kurs::engine::tools
