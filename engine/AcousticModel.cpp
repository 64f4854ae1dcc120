/*
 * Loads an acoustic model archive, parses its text model definition and its binary transition
 * matrices into one phone model per phone-list entry, and starts a PocketSphinx decoder on the
 * archive members held in memory files. The constructor finishes all parsing before it creates the
 * files for the decoder, and it closes them once ps_init has read them. Scoring runs one utterance
 * at a time under the mutex. The decoder writes each senone's cost for each frame into the private
 * score folder, and readScoreLog reads that log back and raises the silence senones' costs on loud
 * frames. Decoder error messages reach the thrown failures through one mutex-guarded message slot,
 * which is cleared before each decoder call.
 */
#include "engine/AcousticModel.h"

#include "engine/EngineFailure.h"
#include "engine/Hapi.h"
#include "engine/ModelArchive.h"
#include "engine/TextLines.h"
#include "engine/UtteranceDetector.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include <sys/mman.h>
#include <unistd.h>

namespace kurs::engine {
namespace {

// Archive members the constructor requires; each one is also handed to the decoder as a memory
// file, and a missing one stops loading before any parsing.
const char* const kMembers[] = {"mdef", "means", "variances", "sendump", "transition_matrices", "feat.params",
                                "noisedict"};

// One context-independent phone line of the model definition: the senones of its three emitting
// states and its index into the parsed transition matrices.
struct ModelPhoneLine {
    std::string name;
    bool filler = false;
    int tmat = 0;
    std::array<int, 3> senones{};
};

struct ModelDefinition {
    std::size_t senoneCount = 0;
    std::vector<ModelPhoneLine> phones;
};

[[noreturn]] void damaged(const std::string& what)
{
    throw EngineFailure(HAPI_ERR_FORMAT, "the acoustic model is damaged: " + what);
}

// Parses a non-empty run of decimal digits; any other character, or an empty text, throws. The
// size check runs before each digit is added, so the value stays below about ten million and
// cannot overflow int: "123" gives 123, and "12a" throws.
int wholeNumber(std::string_view text, const std::string& what)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > 1000000)
            damaged(what);
        value = value * 10 + (c - '0');
    }
    if (text.empty())
        damaged(what);
    return value;
}

// The text model definition: counts, then one line per phone
// "base left right position attribute tmat state state state N"; only the
// context-independent phones (left context "-") are kept.
ModelDefinition parseModelDefinition(const std::string& text)
{
    ModelDefinition definition;
    for (const std::string& line : splitLines(text)) {
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        const std::vector<std::string_view> fields = splitAt(content, " \t");
        // The count line "N n_tied_state" sets the senone count; a later line of this kind
        // replaces an earlier one.
        if (fields.size() == 2 && fields[1] == "n_tied_state")
            definition.senoneCount = static_cast<std::size_t>(wholeNumber(fields[0], "senone count"));
        // Triphones have a real left context and are skipped, as are count and header lines with
        // fewer fields.
        if (fields.size() < 10 || fields[1] != "-")
            continue;
        ModelPhoneLine phone;
        phone.name = fields[0];
        // fields[4] is the attribute column, fields[5] the transition matrix and fields[6..8] the
        // three emitting states; the trailing field is not read.
        phone.filler = fields[4] == "filler";
        phone.tmat = wholeNumber(fields[5], "transition matrix of " + phone.name);
        for (std::size_t k = 0; k < 3; ++k)
            phone.senones[k] = wholeNumber(fields[6 + k], "senone of " + phone.name);
        definition.phones.push_back(std::move(phone));
    }
    if (definition.senoneCount == 0 || definition.phones.empty())
        damaged("no phones in the model definition");
    // Ranges are checked only after the whole text is read, because the count line may come
    // anywhere; with 100 senones, senone 100 is already out of range.
    for (const ModelPhoneLine& phone : definition.phones) {
        for (const int senone : phone.senones) {
            if (static_cast<std::size_t>(senone) >= definition.senoneCount)
                damaged("senone out of range for " + phone.name);
        }
    }
    return definition;
}

// Reads four bytes starting at at, in native order or reversed when swap is set; the caller must
// already have checked that at + 4 fits.
std::uint32_t word32(const std::string& bytes, std::size_t at, bool swap)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return swap ? __builtin_bswap32(value) : value;
}

// Transition matrices: a text header ending "endhdr\n", the byte-order word
// 0x11223344, the counts (matrices, source states, destination states, values)
// and the unnormalised transition weights as floats.
std::vector<std::array<std::array<Score, 4>, 3>> parseTransitions(const std::string& bytes)
{
    const std::size_t header = bytes.find("endhdr\n");
    if (header == std::string::npos)
        damaged("transition matrices without header");
    std::size_t at = header + 7;
    // The 20 bytes are the byte-order word and the four counts.
    if (at + 20 > bytes.size())
        damaged("transition matrices too short");
    // The byte-order word decides whether every later word is reversed; a word that matches
    // neither order is rejected.
    const bool swap = word32(bytes, at, false) != 0x11223344u;
    if (swap && word32(bytes, at, true) != 0x11223344u)
        damaged("transition matrices of unknown byte order");
    at += 4;
    const std::uint32_t matrices = word32(bytes, at, swap);
    const std::uint32_t sources = word32(bytes, at + 4, swap);
    const std::uint32_t destinations = word32(bytes, at + 8, swap);
    const std::uint32_t values = word32(bytes, at + 12, swap);
    at += 16;
    // Each matrix must have 3 source and 4 destination states, so it holds 12 values, and all of
    // them must lie inside the data. Value (i, j) of matrix m sits at byte offset 4 * (m * 12 + i
    // * 4 + j).
    if (sources != 3 || destinations != 4 || values != matrices * 12 || at + values * 4u > bytes.size())
        damaged("transition matrices are not of three-state phones");
    std::vector<std::array<std::array<Score, 4>, 3>> result(matrices);
    for (std::uint32_t m = 0; m < matrices; ++m) {
        for (std::size_t i = 0; i < 3; ++i) {
            std::array<float, 4> row{};
            double sum = 0;
            for (std::size_t j = 0; j < 4; ++j) {
                const std::uint32_t raw = word32(bytes, at + 4 * (m * 12 + i * 4 + j), swap);
                // memcpy reinterprets the word as a float. Only positive weights enter the row
                // sum, so negative, zero and NaN weights count as absent.
                std::memcpy(&row[j], &raw, 4);
                if (row[j] > 0)
                    sum += row[j];
            }
            for (std::size_t j = 0; j < 4; ++j) {
                // An absent weight, or any weight in a row that has no positive weight, becomes
                // kImpossible.
                if (!(row[j] > 0) || sum <= 0) {
                    result[m][i][j] = kImpossible;
                    continue;
                }
                // Probabilities are floored as the decoder floors them.
                const double probability = std::max(static_cast<double>(row[j]) / sum, 1e-4);
                // The row-normalised probability, floored at 1e-4, becomes a negated, rounded log
                // in base 1.0001 and is divided by 1024. With weights 1 and 1 in a row, each
                // probability is 0.5, -ln 0.5 / ln 1.0001 rounds to 6932, and the score is -6932
                // divided by 1024 in Score's arithmetic.
                result[m][i][j] = -static_cast<Score>(std::lround(-std::log(probability) / std::log(1.0001))) / 1024;
            }
        }
    }
    return result;
}

// "-name value" pairs of feat.params.
std::vector<std::pair<std::string, std::string>> featureParameters(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    // Words are paired in order, and an odd last word is dropped.
    const std::vector<std::string_view> words = splitAt(text, " \t\r\n");
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        pairs.emplace_back(words[i], words[i + 1]);
    return pairs;
}

// True when ps_args lists the name; feat.params entries that the decoder does not list are left
// off its command line.
bool isDecoderArgument(const std::string& name)
{
    for (const arg_t* arg = ps_args(); arg->name != nullptr; ++arg) {
        if (name == arg->name)
            return true;
    }
    return false;
}

// The decoder's own messages: errors are kept for the engine's status texts,
// everything else is dropped.
std::mutex g_decoderMessageMutex;
std::string g_decoderMessage;

// Formats the message into 512 bytes, truncating longer ones, and keeps only the latest error;
// messages below error level are ignored.
void keepDecoderMessage(void*, err_lvl_t level, const char* format, ...)
{
    if (level != ERR_ERROR && level != ERR_FATAL)
        return;
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::string message(trimmed(text));
    std::lock_guard lock(g_decoderMessageMutex);
    g_decoderMessage = std::move(message);
}

// Installs the callback and turns off the decoder's log file once per process. It then clears the
// kept message, so a failure reports only errors from the decoder calls that follow.
void listenToDecoderMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        err_set_logfp(nullptr);
        err_set_callback(keepDecoderMessage, nullptr);
    });
    std::lock_guard lock(g_decoderMessageMutex);
    g_decoderMessage.clear();
}

// The failure with the decoder's last error message, if it gave one.
EngineFailure decoderFailure(const std::string& what)
{
    std::lock_guard lock(g_decoderMessageMutex);
    return EngineFailure(HAPI_ERR_DECODER, g_decoderMessage.empty() ? what : what + " (" + g_decoderMessage + ")");
}

} // namespace

// Each model member lives in an anonymous memory file that the decoder opens by
// its /proc path while it starts, so nothing is unpacked on disk; the senone
// scores of an utterance pass through a private folder that holds a file only
// while an utterance is scored.
struct AcousticModel::Files {
    std::vector<int> descriptors;
    // Member name mapped to its /proc/self/fd path, which is what the decoder's command line
    // receives.
    std::map<std::string, std::string> paths;
    std::string scoreFolder;

    // Also runs when the AcousticModel constructor throws, because files_ is already built by
    // then, so the memory files and the score folder do not outlive a failed load.
    ~Files()
    {
        closeMembers();
        if (!scoreFolder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(scoreFolder, ignored);
        }
    }

    // The decoder has read the members once it has started.
    void closeMembers()
    {
        for (const int fd : descriptors)
            ::close(fd);
        descriptors.clear();
        paths.clear();
    }

    void add(const std::string& name, const std::string& data)
    {
        // MFD_CLOEXEC keeps the descriptor out of child processes.
        const int fd = ::memfd_create(name.c_str(), MFD_CLOEXEC);
        if (fd < 0)
            throw EngineFailure(HAPI_ERR_MEMORY, "cannot hold the model member " + name + " in memory");
        // The descriptor is recorded before writing, so it is still closed when a write fails.
        descriptors.push_back(fd);
        std::size_t written = 0;
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; a zero
        // or failed write throws.
        while (written < data.size()) {
            const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
            if (n <= 0)
                throw EngineFailure(HAPI_ERR_MEMORY, "cannot hold the model member " + name + " in memory");
            written += static_cast<std::size_t>(n);
        }
        paths[name] = "/proc/self/fd/" + std::to_string(fd);
    }

    void makeScoreFolder()
    {
        // TMPDIR is used when set and non-empty, else /tmp. mkdtemp replaces the XXXXXX in place,
        // which is why the string's own buffer is passed to it.
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kursengine-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw EngineFailure(HAPI_ERR_FILE, "cannot create a folder for the acoustic scores in " + pattern);
        scoreFolder = pattern;
    }
};

AcousticModel::AcousticModel(const PhoneSet& phones, const std::string& archivePath, const std::string& cepstraFolder)
    : phones_(phones)
    , files_(std::make_unique<Files>())
{
    const ModelMembers members = readModelArchive(archivePath);
    for (const char* name : kMembers) {
        if (members.find(name) == members.end())
            throw EngineFailure(HAPI_ERR_FORMAT, "the model file " + archivePath + " has no " + name);
    }
    // Both parsers run before any memory file exists, so a damaged archive fails before the
    // decoder is involved.
    const ModelDefinition definition = parseModelDefinition(members.at("mdef"));
    const auto transitions = parseTransitions(members.at("transition_matrices"));
    senoneCount_ = definition.senoneCount;
    // The filler phone named SIL, in any case, supplies the silence senones, and the last such
    // line wins. Without one they stay -1, and readScoreLog adds no silence cost.
    for (const ModelPhoneLine& line : definition.phones) {
        if (line.filler && equalsIgnoringAsciiCase(line.name, "SIL"))
            silenceSenones_ = line.senones;
    }

    // Without the calibration member, defaults sized to the phone list are used.
    const auto calibration = members.find(PronunciationCalibration::kMember);
    calibration_ = calibration != members.end() ? PronunciationCalibration::parse(calibration->second, phones_)
                                                : PronunciationCalibration(phones_.size());

    std::string decoderDictionary;
    // Phone-list ids are matched to model phones by case-insensitive name, with the last match
    // winning, so models_[id] belongs to phone id.
    for (std::size_t id = 0; id < phones_.size(); ++id) {
        const ModelPhoneLine* found = nullptr;
        for (const ModelPhoneLine& line : definition.phones) {
            if (equalsIgnoringAsciiCase(line.name, phones_.name(id)))
                found = &line;
        }
        if (found == nullptr)
            throw EngineFailure(HAPI_ERR_MISMATCH,
                                "the phone " + phones_.name(id) + " of the phone list is not in the model " + archivePath);
        if (static_cast<std::size_t>(found->tmat) >= transitions.size())
            damaged("transition matrix out of range for " + found->name);
        models_.push_back(PhoneModel{found->senones, transitions[static_cast<std::size_t>(found->tmat)]});
        // The decoder dictionary names each phone-list entry by its id, as the word "ph<id>"
        // pronounced with the model phone: id 3 for phone AA gives "ph3 AA".
        decoderDictionary += "ph" + std::to_string(id) + " " + found->name + "\n";
    }

    for (const char* name : kMembers)
        files_->add(name, members.at(name));
    files_->add("dictionary", decoderDictionary);
    files_->makeScoreFolder();

    // The first string fills the program-name place in argv; the paths come from the memory files
    // added just above.
    std::vector<std::string> arguments = {
        "kursengine",
        "-mdef", files_->paths["mdef"],
        "-mean", files_->paths["means"],
        "-var", files_->paths["variances"],
        "-sendump", files_->paths["sendump"],
        "-tmat", files_->paths["transition_matrices"],
        "-fdict", files_->paths["noisedict"],
        "-dict", files_->paths["dictionary"],
        "-samprate", std::to_string(kRateHz),
        // Every senone of every frame, so that all scores share one reference.
        "-compallsen", "yes",
        "-senlogdir", files_->scoreFolder,
        // Every frame is scored, and alike in every utterance: no frames are
        // dropped as silence and no noise estimate carries over from the
        // utterance before.
        "-remove_silence", "no",
        "-remove_noise", "no",
        "-fsgusefiller", "no",
        "-bestpath", "no",
    };
    if (!cepstraFolder.empty()) {
        arguments.push_back("-mfclogdir");
        arguments.push_back(cepstraFolder);
    }
    // The feat.params settings are appended after the fixed settings.
    for (const auto& [name, value] : featureParameters(members.at("feat.params"))) {
        if (isDecoderArgument(name)) {
            arguments.push_back(name);
            arguments.push_back(value);
        }
    }
    listenToDecoderMessages();
    // argv points into the strings of arguments, which must stay alive and unchanged until
    // cmd_ln_parse_r returns.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(argv.size()), argv.data(), TRUE);
    if (config == nullptr)
        throw decoderFailure("the acoustic decoder does not accept the model's settings");
    decoder_ = ps_init(config);
    cmd_ln_free_r(config);
    // ps_init has read the members by now, so the memory files are closed whether or not it
    // succeeded; the score folder stays.
    files_->closeMembers();
    if (decoder_ == nullptr)
        throw decoderFailure("the acoustic decoder cannot load the model " + archivePath);

    // The scores are all the decoder has to deliver: its own search only has
    // to walk through the frames.
    fsg_model_t* walk = fsg_model_init("frames", ps_get_logmath(decoder_), 1.0f, 2);
    // The silence word uses the phone-list id of "sil", or id 0 when the list has no such phone.
    const int silence = phones_.find("sil").value_or(0);
    fsg_model_trans_add(walk, 0, 1, 0, fsg_model_word_add(walk, ("ph" + std::to_string(silence)).c_str()));
    fsg_model_null_trans_add(walk, 1, 0, 0);
    walk->start_state = 0;
    walk->final_state = 1;
    // The destructor does not run when the constructor throws, so the decoder is freed here;
    // files_ is still cleaned up as a member.
    if (ps_set_fsg(decoder_, "frames", walk) < 0 || ps_set_search(decoder_, "frames") < 0) {
        fsg_model_free(walk);
        ps_free(decoder_);
        throw decoderFailure("the acoustic decoder cannot start its search");
    }
    fsg_model_free(walk);
}

AcousticModel::~AcousticModel()
{
    if (decoder_ != nullptr)
        ps_free(decoder_);
}

ScoreMatrix AcousticModel::score(const std::vector<std::int16_t>& samples16k)
{
    // One utterance at a time, because every call shares the decoder and the score folder.
    std::lock_guard lock(mutex_);
    // Empty input returns a matrix with no frames and never starts the decoder.
    if (samples16k.empty())
        return ScoreMatrix(senoneCount_, {});
    listenToDecoderMessages();
    if (ps_start_utt(decoder_) < 0)
        throw decoderFailure("the acoustic decoder cannot start an utterance");
    // The whole utterance goes in at once, as a full utterance. ps_end_utt is called even when
    // processing failed, so the decoder is not left inside an utterance.
    const int processed = ps_process_raw(decoder_, samples16k.data(), samples16k.size(), FALSE, TRUE);
    const int ended = ps_end_utt(decoder_);
    if (processed < 0 || ended < 0)
        throw decoderFailure("the acoustic decoder failed on the utterance");
    return readScoreLog(samples16k);
}

// The senone log of one utterance: a text header ending "endhdr\n", the
// byte-order word, then per frame the number of senones scored and their costs.
ScoreMatrix AcousticModel::readScoreLog(const std::vector<std::int16_t>& samples16k)
{
    std::string bytes;
    std::error_code error;
    // Only the first file in the folder is read, and every file is removed, so the folder is empty
    // for the next utterance. A folder that cannot be listed leaves bytes empty and ends in the
    // no-scores failure.
    for (const auto& entry : std::filesystem::directory_iterator(files_->scoreFolder, error)) {
        if (bytes.empty())
            readWholeFile(entry.path().string(), bytes);
        std::filesystem::remove(entry.path(), error);
    }
    const std::size_t header = bytes.find("endhdr\n");
    // The 11 bytes are the 7 of "endhdr\n" plus the byte-order word.
    if (header == std::string::npos || header + 11 > bytes.size())
        throw EngineFailure(HAPI_ERR_DECODER, "the acoustic decoder wrote no scores");
    std::size_t at = header + 7;
    // Costs are reversed when the byte-order word differs from its native reading.
    const bool swap = word32(bytes, at, false) != 0x11223344u;
    at += 4;
    std::vector<std::int16_t> costs;
    costs.reserve((bytes.size() - at) / 2);
    while (at + 2 <= bytes.size()) {
        std::uint16_t count = 0;
        std::memcpy(&count, bytes.data() + at, 2);
        if (swap)
            count = __builtin_bswap16(count);
        at += 2;
        // Every frame must carry all senones, as -compallsen asks: with 5000 senones, one frame
        // takes 2 + 10000 bytes.
        if (count != senoneCount_ || at + 2 * senoneCount_ > bytes.size())
            throw EngineFailure(HAPI_ERR_DECODER, "the acoustic decoder did not score every senone");
        for (std::size_t s = 0; s < senoneCount_; ++s) {
            std::uint16_t value = 0;
            std::memcpy(&value, bytes.data() + at + 2 * s, 2);
            costs.push_back(static_cast<std::int16_t>(swap ? __builtin_bswap16(value) : value));
        }
        at += 2 * senoneCount_;
    }

    // costs holds whole frames only, so this division leaves no remainder.
    const std::size_t frames = costs.size() / senoneCount_;
    std::vector<double> levels(frames);
    for (std::size_t t = 0; t < frames; ++t) {
        // Frame t's level covers up to kFrameSamples samples starting at t * kFrameShiftSamples;
        // frame 2 starts at sample 320. The window is cut at the end of the samples, possibly down
        // to nothing.
        const std::size_t first = std::min(t * kFrameShiftSamples, samples16k.size());
        const std::size_t count = std::min(kFrameSamples, samples16k.size() - first);
        levels[t] = levelDb(samples16k.data() + first, count);
    }
    if (frames > 0 && silenceSenones_[0] >= 0) {
        std::vector<double> sorted = levels;
        // The level at index frames / 10 is the floor; with 50 frames it is the sixth-quietest
        // level. Frames louder than the floor by more than kSpeechOverFloorDb count as speech.
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(frames / 10), sorted.end());
        const double speech = sorted[frames / 10] + kSpeechOverFloorDb;
        const auto extra = static_cast<std::int32_t>(unitsOfNats(kSilenceOnSpeechNats));
        for (std::size_t t = 0; t < frames; ++t) {
            if (levels[t] <= speech)
                continue;
            // On speech frames the three silence senones cost extra, capped at 32767 so the int16
            // does not wrap.
            for (const int senone : silenceSenones_) {
                std::int16_t& cost = costs[t * senoneCount_ + static_cast<std::size_t>(senone)];
                cost = static_cast<std::int16_t>(std::min<std::int32_t>(cost + extra, 32767));
            }
        }
    }
    return ScoreMatrix(senoneCount_, std::move(costs));
}

} // namespace kurs::engine
