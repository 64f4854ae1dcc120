#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A temporary program folder for the speech library with the English
// engine files of the course, the model pair of the build and file input,
// removed with the object.
class BenchRecognitionFolder {
public:
    BenchRecognitionFolder();
    ~BenchRecognitionFolder();
    BenchRecognitionFolder(const BenchRecognitionFolder&) = delete;
    BenchRecognitionFolder& operator=(const BenchRecognitionFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string config() const { return (path_ / "config.cfg").string(); }

    // Writes the network "bench.lat" and the engine dictionary "bench.dct" of
    // a phrase (word, phones) as the course writes them.
    void writePhrase(const std::vector<std::pair<std::string, std::string>>& words) const;

private:
    std::filesystem::path path_;
};
