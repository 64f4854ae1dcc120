// Measures how each phone's pronunciation contrast falls on correct speech and
// writes it into a model file (PronunciationCalibration): the contrast of
// every phone of the attempts alone, and its difference to the same phone of
// the sentence's model recording. Each sentence is aligned in a network of
// its words alone, so every attempt is taken as said correctly.
//
// Usage: kurs_calibrate_pronunciation <phone list> <model file> <competitors>
//                                     <speech folder> <output model file> [means]
// With means (PocketSphinx's format), the output model takes them in place of
// its own: the build's model adaptation gives them.
// The speech folder holds calibration.tsv (make-calibration-speech.py) and
// its waves; competitors names each phone's competitors, a phone a line.
#include "engine/AcousticModel.h"
#include "engine/AudioSource.h"
#include "engine/DecodingGraph.h"
#include "engine/EngineFailure.h"
#include "engine/ModelArchive.h"
#include "engine/PhoneSet.h"
#include "engine/PronunciationCalibration.h"
#include "engine/PronunciationDictionary.h"
#include "engine/Recogniser.h"
#include "engine/TextLines.h"
#include "engine/WordNetwork.h"
#include "engine/tools/CalibrationSpeech.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kurs::engine;
using namespace kurs::engine::tools;

namespace {

// Fewer renderings than this leave a phone at the defaults.
constexpr std::size_t kLeastRenderings = 10;

int phoneId(const PhoneSet& phones, std::string_view name)
{
    const std::optional<int> id = phones.find(name);
    if (!id)
        throw std::runtime_error("the model has no phone " + std::string(name));
    return *id;
}

// A network of the sentence's words between the silences, and a dictionary
// of their pronunciations.
std::shared_ptr<const DecodingGraph> sentenceGraph(const std::string& words, const PhoneSet& phones)
{
    WordNetwork network;
    std::string dictionary = "<s> [] sil\n</s> [] sil\n";
    network.nodes.push_back({false, "<s>"});
    for (const std::string_view word : splitAt(words, "|")) {
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            throw std::runtime_error("calibration.tsv: a word without phones: " + std::string(word));
        const std::string name(word.substr(0, colon));
        network.nodes.push_back({false, name});
        dictionary += name + " [" + name + "] " + std::string(word.substr(colon + 1)) + "\n";
    }
    network.nodes.push_back({false, "</s>"});
    for (int node = 0; node + 1 < static_cast<int>(network.nodes.size()); ++node)
        network.links.push_back({node, node + 1, 0.0});
    network.start = 0;
    network.end = static_cast<int>(network.nodes.size()) - 1;
    return std::make_shared<const DecodingGraph>(
        network, PronunciationDictionary::parse(dictionary, phones, "calibration sentence"), 1.0);
}

ContrastSpread spreadOf(const std::vector<double>& values)
{
    double sum = 0.0;
    for (const double value : values)
        sum += value;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return {mean, std::max(PronunciationCalibration::kLeastSpread, std::sqrt(squares / static_cast<double>(values.size())))};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: kurs_calibrate_pronunciation <phone list> <model file> <competitors> "
                             "<speech folder> <output model file> [means]\n");
        return 2;
    }
    try {
        const PhoneSet phones = PhoneSet::read(argv[1]);
        ModelMembers members = readModelArchive(argv[2]);
        members.erase(PronunciationCalibration::kMember);
        if (argc == 7)
            members["means"] = readFileOrThrow(argv[6]);

        // The contrasts are measured against the competitors they will be
        // scored against, so the model is first given the competitors alone.
        PronunciationCalibration calibration(phones.size());
        for (const std::string& line : splitLines(readFileOrThrow(argv[3]))) {
            const std::vector<std::string_view> fields = splitAt(line, " \t");
            if (fields.empty() || fields[0].front() == '#')
                continue;
            std::vector<int>& competitors = calibration.phone(phoneId(phones, fields[0])).competitors;
            for (std::size_t k = 1; k < fields.size(); ++k)
                competitors.push_back(phoneId(phones, fields[k]));
        }
        const std::string competitorsOnly = (std::filesystem::path(argv[4]) / "competitors-only.mmf").string();
        members[PronunciationCalibration::kMember] = calibration.text(phones);
        if (!writeModelArchive(competitorsOnly, members))
            throw std::runtime_error("cannot write " + competitorsOnly);
        auto model = std::make_shared<AcousticModel>(phones, competitorsOnly);
        std::filesystem::remove(competitorsOnly);

        std::vector<std::vector<double>> alone(phones.size()), againstModel(phones.size());
        std::map<std::string, std::pair<std::shared_ptr<const DecodingGraph>, PhraseContrasts>> sentences;
        std::size_t used = 0;
        const std::vector<CalibrationAttempt> attempts = readCalibrationSpeech(argv[4]);
        for (const CalibrationAttempt& attempt : attempts) {
            auto found = sentences.find(attempt.model);
            if (found == sentences.end()) {
                auto graph = sentenceGraph(attempt.words, phones);
                const SoundSamples sound = readSoundFile(attempt.model);
                PhraseContrasts contrasts = Recogniser(model, graph).contrastsOf(sound.samples, sound.rateHz);
                found = sentences.emplace(attempt.model, std::make_pair(graph, std::move(contrasts))).first;
            }
            const auto& [graph, modelContrasts] = found->second;
            const SoundSamples sound = readSoundFile(attempt.wave);
            const PhraseContrasts contrasts = Recogniser(model, graph).contrastsOf(sound.samples, sound.rateHz);
            // A path that did not reach the sentence's end has fewer words.
            if (contrasts.words.size() != modelContrasts.words.size())
                continue;
            ++used;
            for (std::size_t w = 0; w < contrasts.words.size(); ++w) {
                const Pronunciation& said = graph->pronunciation(contrasts.words[w].entry);
                for (std::size_t p = 0; p < said.phones.size() && p < contrasts.words[w].phones.size(); ++p) {
                    const auto phone = static_cast<std::size_t>(said.phones[p]);
                    alone[phone].push_back(contrasts.words[w].phones[p]);
                    againstModel[phone].push_back(contrasts.words[w].phones[p] - modelContrasts.words[w].phones[p]);
                }
            }
        }

        for (std::size_t id = 0; id < phones.size(); ++id) {
            if (alone[id].size() < kLeastRenderings || phones.name(id) == "sil")
                continue;
            PronunciationCalibration::Phone& phone = calibration.phone(static_cast<int>(id));
            phone.alone = spreadOf(alone[id]);
            phone.againstModel = spreadOf(againstModel[id]);
        }
        members[PronunciationCalibration::kMember] = calibration.text(phones);
        if (!writeModelArchive(argv[5], members))
            throw std::runtime_error(std::string("cannot write ") + argv[5]);
        std::printf("pronunciation calibration: %zu of %zu attempts aligned\n", used, attempts.size());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kurs_calibrate_pronunciation: %s\n", failure.what());
        return 1;
    }
}
