// Prepares the model adaptation of the build (adapt-model.py): writes the
// cepstra of the calibration speech as the engine's front end makes them, one
// "cepstra/<wave name without .wav>.mfc" per wave of calibration.tsv (its
// attempts and its model recordings), and the members of the model file as
// files of "model/".
//
// Usage: kurs_write_cepstra <phone list> <model file> <speech folder> <work folder>
#include "engine/AcousticModel.h"
#include "engine/AudioSource.h"
#include "engine/ModelArchive.h"
#include "engine/PhoneSet.h"
#include "engine/Resampler.h"
#include "engine/tools/CalibrationSpeech.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kurs::engine;
using namespace kurs::engine::tools;
namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: kurs_write_cepstra <phone list> <model file> <speech folder> <work folder>\n");
        return 2;
    }
    try {
        const fs::path speech = argv[3];
        const fs::path out = fs::path(argv[4]) / "cepstra";
        const fs::path decoderOutput = out / "decoder";
        fs::create_directories(decoderOutput);
        std::set<std::string> waves;
        for (const CalibrationAttempt& attempt : readCalibrationSpeech(speech)) {
            waves.insert(fs::path(attempt.wave).filename().string());
            waves.insert(fs::path(attempt.model).filename().string());
        }
        const PhoneSet phones = PhoneSet::read(argv[1]);
        AcousticModel model(phones, argv[2], decoderOutput.string());
        for (const std::string& wave : waves) {
            const SoundSamples sound = readSoundFile((speech / wave).string());
            model.score(resampled(sound.samples, sound.rateHz, AcousticModel::kRateHz));
            // The decoder names the file by its utterance count: the only file there.
            std::vector<fs::path> written;
            for (const auto& entry : fs::directory_iterator(decoderOutput))
                written.push_back(entry.path());
            if (written.size() != 1)
                throw std::runtime_error("the decoder wrote no cepstra for " + wave);
            fs::rename(written.front(), out / (fs::path(wave).stem().string() + ".mfc"));
        }
        fs::remove(decoderOutput);
        const fs::path members = fs::path(argv[4]) / "model";
        fs::create_directories(members);
        for (const auto& [name, bytes] : readModelArchive(argv[2])) {
            std::ofstream file(members / name, std::ios::binary);
            if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
                throw std::runtime_error("cannot write " + (members / name).string());
        }
        std::printf("cepstra of %zu waves written\n", waves.size());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kurs_write_cepstra: %s\n", failure.what());
        return 1;
    }
}
