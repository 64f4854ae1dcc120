// The C interface of the engine: handles, argument checks and the engine
// status around the engine's classes.
#include "engine/Hapi.h"

#include "engine/AcousticModel.h"
#include "engine/AudioSource.h"
#include "engine/Coder.h"
#include "engine/DecodingGraph.h"
#include "engine/EngineConfig.h"
#include "engine/EngineFailure.h"
#include "engine/EngineStatus.h"
#include "engine/PhoneSet.h"
#include "engine/PronunciationDictionary.h"
#include "engine/RecognitionResult.h"
#include "engine/Recogniser.h"
#include "engine/WordNetwork.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <typeindex>
#include <unordered_map>

using kurs::engine::AcousticModel;
using kurs::engine::AudioSource;
using kurs::engine::Coder;
using kurs::engine::DecodingGraph;
using kurs::engine::EngineConfig;
using kurs::engine::EngineFailure;
using kurs::engine::EngineStatus;
using kurs::engine::PhoneSet;
using kurs::engine::PronunciationDictionary;
using kurs::engine::RecognitionResult;
using kurs::engine::Recogniser;
using kurs::engine::ResultPhone;
using kurs::engine::ResultWord;

namespace {

// Shared between an HMM set handle and every recogniser created from it, because
// hapiCreateRecObject copies this shared_ptr. A later hapiHMMSetInitialise on the set therefore
// replaces the model that each of those recognisers reads, and a recogniser keeps this state alive
// after the HMM set handle is deleted.
struct HmmSetState {
    std::shared_ptr<AcousticModel> model;
};

} // namespace

struct hapi_hmmset {
    // Each HMM set handle gets its own fresh state. The model inside stays null until
    // hapiHMMSetInitialise succeeds.
    std::shared_ptr<HmmSetState> state = std::make_shared<HmmSetState>();
};

struct hapi_dict {
    // When empty, hapiDictInitialise reads the configured dictionary file instead.
    // hapiDictOverrideFileName never stores an empty name.
    std::string overrideName;
    // Null until hapiDictInitialise succeeds, and hapiLoadNetObject refuses a dictionary in that
    // state.
    std::shared_ptr<const PronunciationDictionary> dictionary;
};

struct hapi_net {
    // The model the HMM set held when the network was loaded. It is compared by pointer identity
    // in hapiRecInitialise and hapiRecRecognise, so re-initialising the set (which makes a new
    // shared_ptr) makes networks loaded earlier count as built for another HMM set.
    std::shared_ptr<AcousticModel> model;
    std::shared_ptr<const DecodingGraph> graph;
};

struct hapi_source {
    // Shared with each coder made from this source, so a coder keeps the AudioSource alive after
    // the source handle is deleted.
    std::shared_ptr<AudioSource> source;
};

struct hapi_coder {
    std::shared_ptr<Coder> coder;
    // Set only by hapiCoderInitialise. Only hapiCoderPrepare checks it.
    bool initialised = false;
};

struct hapi_rec {
    // The shared state rather than a model pointer, so the model is looked up afresh at
    // hapiRecInitialise and at each hapiRecRecognise.
    std::shared_ptr<HmmSetState> hmm;
    // Both this and graph come from the network given at creation. Both stay null when no network
    // was given, and then every hapiRecRecognise must pass one.
    std::shared_ptr<AcousticModel> netModel;
    std::shared_ptr<const DecodingGraph> graph;
    // Set by hapiRecInitialise once its checks pass, and required by hapiRecRecognise. It is never
    // reset.
    bool initialised = false;
    // The phrase's model recording, and its contrasts in the network they
    // were last decoded in (decoded again for another network).
    std::optional<kurs::engine::SoundSamples> modelRecording;
    // The graph that modelContrasts were computed in. It is null after a recording is set, which
    // forces the contrasts to be computed on the next recognition.
    std::shared_ptr<const DecodingGraph> modelGraph;
    kurs::engine::PhraseContrasts modelContrasts;
};

struct hapi_res {
    // A bitwise OR of HAPI_RI_ flags fixed at creation. The full result is always stored, and each
    // getter checks its flag through keeps, answering empty or zero when the flag is missing.
    int mask = 0;
    // An opaque caller pointer that is only stored and handed back, never dereferenced.
    void* attachment = nullptr;
    RecognitionResult result;
};

namespace {

// What hapiInitHAPI read.
struct Engine {
    // False until a hapiInitHAPI call succeeds, and never set back to false.
    bool initialised = false;
    EngineConfig config;
    PhoneSet phones;
};

Engine& engine()
{
    // A function-local static is built on first use, so the engine state exists before any call,
    // whatever the order of static initialisation.
    static Engine state;
    return state;
}

// The guard for calls that need the configuration or the phone set. Its throw reaches run, which
// records HAPI_ERR_NOT_INITIALISED.
const Engine& initialisedEngine()
{
    if (!engine().initialised)
        throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the engine is not initialised");
    return engine();
}

// The handles the engine gave out and not yet took back, with their kinds.
class Handles {
public:
    // Takes ownership from the unique_ptr and records the raw pointer with its exact type. That
    // pointer is the C handle, and only remove frees it.
    template <typename T>
    T* add(std::unique_ptr<T> object)
    {
        std::lock_guard lock(mutex_);
        T* handle = object.release();
        live_.emplace(handle, std::type_index(typeid(T)));
        return handle;
    }

    // Rejects null, pointers never given out or already removed, and handles of another kind, such
    // as a coder handle passed as a source, because the stored type_index must equal T's exactly.
    template <typename T>
    T& get(T* handle, const char* what) const
    {
        std::lock_guard lock(mutex_);
        const auto it = live_.find(handle);
        if (handle == nullptr || it == live_.end() || it->second != std::type_index(typeid(T)))
            throw EngineFailure(HAPI_ERR_ARGUMENT, std::string("not a valid ") + what + " object");
        return *handle;
    }

    // Validates through get first, so an invalid handle throws before anything is erased. The
    // table lock is released before delete, so the object's destructor runs outside it. A second
    // remove of the same pointer fails validation because the entry is gone.
    template <typename T>
    void remove(T* handle, const char* what)
    {
        get(handle, what);
        {
            std::lock_guard lock(mutex_);
            live_.erase(handle);
        }
        delete handle;
    }

private:
    mutable std::mutex mutex_;
    // Keyed by address alone; the type_index tells the handle kinds apart.
    std::unordered_map<const void*, std::type_index> live_;
};

Handles& handles()
{
    static Handles table;
    return table;
}

constexpr int kOk = HAPI_OK;
constexpr int kFailed = HAPI_ERR_GENERAL;

// The status keeps the code and text, which hapiCurrentStatus reads.
void recordFailure(int code, const std::string& text)
{
    EngineStatus::instance().fail(code, text);
}

// Runs an operation: a begin operation clears the status first; a failure
// records the status and answers `failed` (for status answers, the code).
template <typename Result, typename Body>
Result run(bool begins, Result failed, Body&& body)
{
    // Only begin operations clear the status. Queries, deletes and recognition leave an earlier
    // failure readable.
    if (begins)
        EngineStatus::instance().clear();
    try {
        return body();
    } catch (const EngineFailure& failure) {
        recordFailure(failure.code(), failure.what());
        // For int results the failure's own code is answered instead of `failed`, for example
        // HAPI_ERR_ARGUMENT rather than HAPI_ERR_GENERAL. Pointer and double results fall through
        // to `failed`.
        if constexpr (std::is_same_v<Result, int>)
            return failure.code();
    } catch (const std::bad_alloc&) {
        recordFailure(HAPI_ERR_MEMORY, "out of memory");
        if constexpr (std::is_same_v<Result, int>)
            return HAPI_ERR_MEMORY;
    } catch (const std::exception& error) {
        recordFailure(HAPI_ERR_GENERAL, error.what());
        if constexpr (std::is_same_v<Result, int>)
            return HAPI_ERR_GENERAL;
    }
    return failed;
}

void copyName(const std::string& name, char* buffer)
{
    // Copies at most HAPI_NAME_SIZE - 1 characters and always writes a terminator, so the buffer
    // must hold HAPI_NAME_SIZE bytes. With a size of 8, a 10-character name becomes its first 7
    // characters.
    const std::size_t length = std::min<std::size_t>(name.size(), HAPI_NAME_SIZE - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
}

void requireBuffer(const void* buffer)
{
    if (buffer == nullptr)
        throw EngineFailure(HAPI_ERR_ARGUMENT, "no buffer given");
}

const ResultWord& wordOf(const hapi_res& result, int word)
{
    // Word numbers are 1-based: word 1 is words[0]. With 3 words only 1 to 3 pass, and 0 or 4
    // throw.
    if (word < 1 || static_cast<std::size_t>(word) > result.result.words.size())
        throw EngineFailure(HAPI_ERR_ARGUMENT, "the result has no word " + std::to_string(word));
    return result.result.words[static_cast<std::size_t>(word - 1)];
}

const ResultPhone& phoneOf(const hapi_res& result, int word, int phone)
{
    const ResultWord& found = wordOf(result, word);
    // Phone indexes are 0-based within the word, unlike word numbers.
    if (phone < 0 || static_cast<std::size_t>(phone) >= found.phones.size())
        throw EngineFailure(HAPI_ERR_ARGUMENT,
                            "word " + std::to_string(word) + " of the result has no phone " + std::to_string(phone));
    return found.phones[static_cast<std::size_t>(phone)];
}

bool keeps(const hapi_res& result, int information)
{
    // True when any bit of `information` is set in the mask.
    return (result.mask & information) != 0;
}

double msOfFrame(int frame)
{
    // Converts a frame index to the start time of that frame, so frame 0 starts at 0 ms.
    return frame * AcousticModel::kFrameMs;
}

} // namespace

extern "C" {

// The configuration and phone set are read into locals first, so a failure in either leaves the
// previous engine state untouched. Only after both reads succeed is the state replaced and marked
// initialised.
int hapiInitHAPI(const char* configFile, hapiErrorHandler handler)
{
    return run(true, kFailed, [&] {
        if (configFile == nullptr)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "no configuration file given");
        EngineConfig config = kurs::engine::readEngineConfig(configFile);
        PhoneSet phones = PhoneSet::read(config.modelListPath());
        Engine& state = engine();
        state.config = std::move(config);
        state.phones = std::move(phones);
        state.initialised = true;
        // Installed last, so a failed initialisation does not install the handler.
        EngineStatus::instance().setHandler(handler);
        return kOk;
    });
}

int hapiCurrentStatus(char* buffer)
{
    // Not wrapped in run, so it neither clears nor records status, and it works before
    // initialisation.
    return EngineStatus::instance().current(buffer);
}

hapiHMMSetObject hapiCreateHMMSetObject(void)
{
    return run(true, static_cast<hapiHMMSetObject>(nullptr), [] {
        // Called only for its check; the engine state itself is not needed here.
        initialisedEngine();
        return handles().add(std::make_unique<hapi_hmmset>());
    });
}

hapiDictObject hapiCreateDictObject(void)
{
    return run(true, static_cast<hapiDictObject>(nullptr), [] {
        initialisedEngine();
        return handles().add(std::make_unique<hapi_dict>());
    });
}

hapiSourceObject hapiCreateSourceObject(int kind)
{
    return run(true, static_cast<hapiSourceObject>(nullptr), [&] {
        const Engine& state = initialisedEngine();
        // Only the file and live kinds are accepted.
        if (kind != HAPI_SRC_FILE && kind != HAPI_SRC_LIVE)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "unknown source kind " + std::to_string(kind));
        auto source = std::make_unique<hapi_source>();
        source->source = std::make_shared<AudioSource>(
            kind == HAPI_SRC_FILE ? AudioSource::Kind::File : AudioSource::Kind::Live, state.config);
        return handles().add(std::move(source));
    });
}

hapiCoderObject hapiCreateCoderObject(hapiSourceObject source)
{
    return run(true, static_cast<hapiCoderObject>(nullptr), [&] {
        const Engine& state = initialisedEngine();
        const hapi_source& from = handles().get(source, "source");
        auto coder = std::make_unique<hapi_coder>();
        // The coder shares the source's AudioSource and is given the engine configuration.
        coder->coder = std::make_shared<Coder>(from.source, state.config);
        return handles().add(std::move(coder));
    });
}

hapiRecObject hapiCreateRecObject(int netType, int mode, hapiHMMSetObject hmmSet, hapiNetObject net)
{
    return run(true, static_cast<hapiRecObject>(nullptr), [&] {
        initialisedEngine();
        // Only lattice networks in utterance mode are supported.
        if (netType != HAPI_NET_LATTICE || mode != HAPI_REC_UTTERANCE)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "unknown network type or recogniser mode");
        auto rec = std::make_unique<hapi_rec>();
        // The HMM state is taken even if the set is not yet initialised; hapiRecInitialise checks
        // the model later.
        rec->hmm = handles().get(hmmSet, "HMM set").state;
        // The network is optional here; hapiRecRecognise can supply one per call instead.
        if (net != nullptr) {
            const hapi_net& network = handles().get(net, "network");
            rec->graph = network.graph;
            rec->netModel = network.model;
        }
        return handles().add(std::move(rec));
    });
}

hapiResObject hapiCreateResObject(hapiRecObject rec, int infoMask)
{
    return run(true, static_cast<hapiResObject>(nullptr), [&] {
        // The recogniser is only validated. The result object is not tied to it afterwards.
        handles().get(rec, "recogniser");
        auto result = std::make_unique<hapi_res>();
        result->mask = infoMask;
        return handles().add(std::move(result));
    });
}

int hapiResSetAttachment(hapiResObject result, void* attachment)
{
    // Not a begin operation, so setting an attachment leaves the status alone.
    return run(false, kFailed, [&] {
        handles().get(result, "result").attachment = attachment;
        return kOk;
    });
}

void* hapiResGetAttachment(hapiResObject result)
{
    return run(false, static_cast<void*>(nullptr), [&] { return handles().get(result, "result").attachment; });
}

int hapiHMMSetInitialise(hapiHMMSetObject hmmSet)
{
    return run(true, kFailed, [&] {
        const Engine& state = initialisedEngine();
        hapi_hmmset& set = handles().get(hmmSet, "HMM set");
        // Replaces the model with a new shared_ptr. Recognisers sharing this state see the new
        // model, while networks loaded earlier keep the old one and then fail the identity checks.
        set.state->model = std::make_shared<AcousticModel>(state.phones, state.config.modelArchivePath());
        return kOk;
    });
}

int hapiDictOverrideFileName(hapiDictObject dict, const char* fileName)
{
    return run(true, kFailed, [&] {
        hapi_dict& dictionary = handles().get(dict, "dictionary");
        // The handle is validated first, then a null or empty name is rejected.
        if (fileName == nullptr || *fileName == '\0')
            throw EngineFailure(HAPI_ERR_ARGUMENT, "no dictionary file name given");
        dictionary.overrideName = fileName;
        return kOk;
    });
}

int hapiDictInitialise(hapiDictObject dict)
{
    return run(true, kFailed, [&] {
        const Engine& state = initialisedEngine();
        hapi_dict& dictionary = handles().get(dict, "dictionary");
        // An override name takes precedence. Otherwise the configured dictionary file is resolved
        // through the configuration.
        const std::string path = dictionary.overrideName.empty() ? state.config.resolve(state.config.dictionaryFile)
                                                                 : dictionary.overrideName;
        // Assigned only after the read returns, so a failing read keeps the previous dictionary.
        dictionary.dictionary
            = std::make_shared<const PronunciationDictionary>(PronunciationDictionary::read(path, state.phones));
        return kOk;
    });
}

int hapiSourceInitialise(hapiSourceObject source)
{
    return run(true, kFailed, [&] {
        handles().get(source, "source").source->initialise();
        return kOk;
    });
}

int hapiSourceOverrideFilename(hapiSourceObject source, const char* fileName)
{
    return run(true, kFailed, [&] {
        hapi_source& from = handles().get(source, "source");
        if (fileName == nullptr || *fileName == '\0')
            throw EngineFailure(HAPI_ERR_ARGUMENT, "no sound file name given");
        from.source->useFile(fileName);
        return kOk;
    });
}

int hapiCoderInitialise(hapiCoderObject coder, const char* options)
{
    return run(true, kFailed, [&] {
        hapi_coder& front = handles().get(coder, "coder");
        // Any non-empty option string is rejected; null and "" are both accepted.
        if (options != nullptr && *options != '\0')
            throw EngineFailure(HAPI_ERR_ARGUMENT, "the coder takes no options");
        front.initialised = true;
        return kOk;
    });
}

int hapiRecInitialise(hapiRecObject rec)
{
    return run(true, kFailed, [&] {
        hapi_rec& recogniser = handles().get(rec, "recogniser");
        // The HMM set check comes first, so a recogniser with an uninitialised set reports
        // HAPI_ERR_NOT_INITIALISED even if its network is also mismatched.
        if (!recogniser.hmm->model)
            throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the recogniser's HMM set is not initialised");
        // Checked only when the recogniser was created with a network, and by pointer identity of
        // the models.
        if (recogniser.graph && recogniser.netModel != recogniser.hmm->model)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "the network was built for another HMM set");
        recogniser.initialised = true;
        return kOk;
    });
}

hapiNetObject hapiLoadNetObject(int netType, hapiHMMSetObject hmmSet, hapiDictObject dict, const char* fileName)
{
    return run(true, static_cast<hapiNetObject>(nullptr), [&] {
        const Engine& state = initialisedEngine();
        if (netType != HAPI_NET_LATTICE)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "unknown network type " + std::to_string(netType));
        const hapi_hmmset& set = handles().get(hmmSet, "HMM set");
        const hapi_dict& dictionary = handles().get(dict, "dictionary");
        // The HMM set is checked before the dictionary, so the set's error is reported when both
        // are uninitialised.
        if (!set.state->model)
            throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the HMM set is not initialised");
        if (!dictionary.dictionary)
            throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the dictionary is not initialised");
        // A null or empty file name falls back to the configured network file.
        const std::string path
            = fileName != nullptr && *fileName != '\0' ? fileName : state.config.resolve(state.config.networkFile);
        auto net = std::make_unique<hapi_net>();
        net->model = set.state->model;
        // The graph is built here once from the lattice, the dictionary and the configured weight
        // scale. Recognisers and calls then share it through shared_ptr.
        net->graph = std::make_shared<const DecodingGraph>(kurs::engine::readLattice(path), *dictionary.dictionary,
                                                           state.config.weightScale);
        return handles().add(std::move(net));
    });
}

int hapiCoderPrepare(hapiCoderObject coder)
{
    return run(true, kFailed, [&] {
        hapi_coder& front = handles().get(coder, "coder");
        // Preparing requires a prior hapiCoderInitialise.
        if (!front.initialised)
            throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the coder is not initialised");
        front.coder->prepare();
        return kOk;
    });
}

int hapiSourceStart(hapiSourceObject source)
{
    return run(false, kFailed, [&] {
        handles().get(source, "source").source->start();
        return kOk;
    });
}

int hapiRecRecognise(hapiRecObject rec, hapiNetObject net, hapiCoderObject coder, hapiResObject finalResult,
                     int partialPeriodMs, hapiResObject partialResult, hapiResultCallback callback)
{
    // Not a begin operation, so an earlier failure stays in the status unless this call fails too.
    return run(false, kFailed, [&] {
        hapi_rec& recogniser = handles().get(rec, "recogniser");
        hapi_coder& front = handles().get(coder, "coder");
        // Both result handles are optional. They are validated before the initialised check, so a
        // bad handle is reported as an argument error first.
        hapi_res* finalTarget = finalResult != nullptr ? &handles().get(finalResult, "result") : nullptr;
        hapi_res* partialTarget = partialResult != nullptr ? &handles().get(partialResult, "result") : nullptr;
        if (!recogniser.initialised)
            throw EngineFailure(HAPI_ERR_NOT_INITIALISED, "the recogniser is not initialised");
        std::shared_ptr<AcousticModel> model = recogniser.hmm->model;
        std::shared_ptr<const DecodingGraph> graph = recogniser.graph;
        // A network passed here replaces the recogniser's own graph for this call only, and its
        // model must be the current model by identity.
        if (net != nullptr) {
            const hapi_net& network = handles().get(net, "network");
            if (network.model != model)
                throw EngineFailure(HAPI_ERR_ARGUMENT, "the network was built for another HMM set");
            graph = network.graph;
        }
        // If neither the recogniser nor the call supplies a graph, the call fails with
        // HAPI_ERR_STATE.
        if (!graph)
            throw EngineFailure(HAPI_ERR_STATE, "the recogniser has no network");
        // A reference into the coder's own buffer, used while recognise runs.
        const std::vector<std::int16_t>& samples = front.coder->listen();
        // Builds a delivery. With a null target the result is dropped and recognition goes on by
        // returning true. Otherwise the result is copied into the target and the callback, if any,
        // is called with the handle, and a negative answer from it returns false.
        const auto deliverTo = [callback](hapi_res* target, hapiResObject handle) {
            return [=](const RecognitionResult& result) {
                if (target == nullptr)
                    return true;
                target->result = result;
                return callback == nullptr || callback(handle) >= 0;
            };
        };
        // A fresh Recogniser is built for each call; only modelContrasts carries over between
        // calls.
        Recogniser recognition(model, graph);
        bool finished = false;
        try {
            // Contrasts are recomputed only when a recording is set and the graph differs from the
            // last one used. Recognising with network A computes them, a second call with A reuses
            // them, and a call with B recomputes them.
            if (recogniser.modelRecording && recogniser.modelGraph != graph) {
                recogniser.modelContrasts = recognition.contrastsOf(recogniser.modelRecording->samples,
                                                                    recogniser.modelRecording->rateHz);
                recogniser.modelGraph = graph;
            }
            // Partial results are delivered only when a partial target exists; otherwise an empty
            // Delivery is passed. The final delivery is always passed, even with a null target,
            // and the contrasts pointer is given only when a recording is set.
            finished = recognition.recognise(samples, front.coder->utteranceRateHz(), partialPeriodMs,
                                             partialTarget != nullptr ? deliverTo(partialTarget, partialResult)
                                                                      : Recogniser::Delivery{},
                                             deliverTo(finalTarget, finalResult),
                                             recogniser.modelRecording ? &recogniser.modelContrasts : nullptr);
        } catch (const EngineFailure& failure) {
            // Decoder failures are also reported as fatal, then rethrown so run still records them
            // and answers their code.
            if (failure.code() == HAPI_ERR_DECODER)
                EngineStatus::instance().fatal(failure.code(), failure.what());
            throw;
        }
        // When recognise answers false, the call is reported as HAPI_ERR_ABORTED.
        if (!finished)
            throw EngineFailure(HAPI_ERR_ABORTED, "the result callback stopped the recognition");
        return kOk;
    });
}

int hapiRecModelRecording(hapiRecObject rec, const char* fileName)
{
    return run(false, kFailed, [&] {
        hapi_rec& recogniser = handles().get(rec, "recogniser");
        // Everything is cleared first, so a null file name just removes the recording, and a
        // failing read leaves the recogniser with no recording.
        recogniser.modelRecording.reset();
        recogniser.modelGraph.reset();
        recogniser.modelContrasts = {};
        if (fileName != nullptr)
            recogniser.modelRecording = kurs::engine::readSoundFile(fileName);
        return kOk;
    });
}

int hapiSourceStop(hapiSourceObject source)
{
    return run(false, kFailed, [&] {
        handles().get(source, "source").source->stop();
        return kOk;
    });
}

int hapiCoderComplete(hapiCoderObject coder)
{
    return run(false, kFailed, [&] {
        handles().get(coder, "coder").coder->complete();
        return kOk;
    });
}

int hapiResTraceInfo(hapiResObject result, int level, int size, char* buffer)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        requireBuffer(buffer);
        if (size < 1)
            throw EngineFailure(HAPI_ERR_ARGUMENT, "the trace buffer has no room");
        // The trace is empty when the mask lacks HAPI_RI_TRACE, and the buffer then gets "" with
        // the answer 0.
        const std::string text = keeps(res, HAPI_RI_TRACE) ? res.result.trace(level) : std::string();
        // Copies at most size - 1 characters, terminates the buffer and answers the copied length.
        // With size 5 and the text "abcdefg", the buffer gets "abcd" and the call answers 4.
        const std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
        return static_cast<int>(length);
    });
}

int hapiResClear(hapiResObject result)
{
    return run(false, kFailed, [&] {
        handles().get(result, "result").result.clear();
        return kOk;
    });
}

int hapiResAllWordIds(hapiResObject result, int* wordIds)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        if (!keeps(res, HAPI_RI_WORD_IDS))
            return 0;
        const auto& words = res.result.words;
        // With a null array only the count is answered. Otherwise the array must hold that many
        // entries.
        if (wordIds != nullptr) {
            for (std::size_t w = 0; w < words.size(); ++w)
                wordIds[w] = words[w].id;
        }
        return static_cast<int>(words.size());
    });
}

int hapiResAllPhoneIds(hapiResObject result, int word, int* phoneIds)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        // The word number is checked before the mask, so a bad word number fails even when phone
        // ids are not kept.
        const ResultWord& found = wordOf(res, word);
        if (!keeps(res, HAPI_RI_PHONE_IDS))
            return 0;
        if (phoneIds != nullptr) {
            for (std::size_t p = 0; p < found.phones.size(); ++p)
                phoneIds[p] = found.phones[p].phoneId;
        }
        return static_cast<int>(found.phones.size());
    });
}

int hapiResWordName(hapiResObject result, int word, char* buffer)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        requireBuffer(buffer);
        // The buffer is emptied before the word lookup, so a failing lookup or a missing mask flag
        // still leaves it as "".
        buffer[0] = '\0';
        const ResultWord& found = wordOf(res, word);
        if (keeps(res, HAPI_RI_WORD_NAMES))
            copyName(found.name, buffer);
        return static_cast<int>(std::strlen(buffer));
    });
}

int hapiResOutSym(hapiResObject result, int word, char* buffer)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        requireBuffer(buffer);
        buffer[0] = '\0';
        const ResultWord& found = wordOf(res, word);
        if (keeps(res, HAPI_RI_OUTPUT_SYMBOLS))
            copyName(found.output, buffer);
        return static_cast<int>(std::strlen(buffer));
    });
}

int hapiResPhoneId(hapiResObject result, int word, int phone)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        const ResultPhone& found = phoneOf(res, word, phone);
        // Unlike hapiResAllPhoneIds, this call fails with HAPI_ERR_STATE instead of answering 0
        // when the mask lacks phone ids.
        if (!keeps(res, HAPI_RI_PHONE_IDS))
            throw EngineFailure(HAPI_ERR_STATE, "the result keeps no phones");
        return found.phoneId;
    });
}

int hapiDictPhoneName(hapiDictObject dict, int phoneId, char* buffer)
{
    return run(false, kFailed, [&] {
        // The dictionary handle is only validated; phone names come from the engine's phone set.
        handles().get(dict, "dictionary");
        requireBuffer(buffer);
        const PhoneSet& phones = initialisedEngine().phones;
        if (phoneId < 0 || static_cast<std::size_t>(phoneId) >= phones.size())
            throw EngineFailure(HAPI_ERR_ARGUMENT, "no phone " + std::to_string(phoneId));
        copyName(phones.name(static_cast<std::size_t>(phoneId)), buffer);
        return static_cast<int>(std::strlen(buffer));
    });
}

int hapiResWordTimes(hapiResObject result, int word, double* startMs, double* endMs)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        requireBuffer(startMs);
        requireBuffer(endMs);
        *startMs = *endMs = 0.0;
        const ResultWord& found = wordOf(res, word);
        // Answers 0, with both times zeroed, when times are not kept or the word has no phones.
        // Otherwise the word spans from its first phone's start frame to just after its last
        // phone's end frame, since end frames are inclusive. Frames 10 to 24 with a frame length
        // of 10 ms give 100 to 250 ms.
        if (!keeps(res, HAPI_RI_WORD_TIMES) || found.phones.empty())
            return 0;
        *startMs = msOfFrame(found.phones.front().startFrame);
        *endMs = msOfFrame(found.phones.back().endFrame + 1);
        return 1;
    });
}

int hapiResPhoneTimes(hapiResObject result, int word, int phone, double* startMs, double* endMs)
{
    return run(false, kFailed, [&] {
        const hapi_res& res = handles().get(result, "result");
        requireBuffer(startMs);
        requireBuffer(endMs);
        *startMs = *endMs = 0.0;
        const ResultPhone& found = phoneOf(res, word, phone);
        // Same rules as for word times: zeros and 0 when not kept, and the inclusive end frame
        // plus one converted to milliseconds.
        if (!keeps(res, HAPI_RI_PHONE_TIMES))
            return 0;
        *startMs = msOfFrame(found.startFrame);
        *endMs = msOfFrame(found.endFrame + 1);
        return 1;
    });
}

double hapiResWordScore(hapiResObject result, int word, int scoreType)
{
    return run(false, 0.0, [&] {
        const hapi_res& res = handles().get(result, "result");
        const ResultWord& found = wordOf(res, word);
        if (!keeps(res, HAPI_RI_WORD_SCORES))
            return 0.0;
        // Any score type other than HAPI_SCORE_GOODNESS answers the log likelihood.
        return scoreType == HAPI_SCORE_GOODNESS ? found.goodness : found.logLikelihood;
    });
}

double hapiResPhoneScore(hapiResObject result, int word, int phone, int scoreType)
{
    return run(false, 0.0, [&] {
        const hapi_res& res = handles().get(result, "result");
        const ResultPhone& found = phoneOf(res, word, phone);
        if (!keeps(res, HAPI_RI_PHONE_SCORES))
            return 0.0;
        return scoreType == HAPI_SCORE_GOODNESS ? found.goodness : found.logLikelihood;
    });
}

double hapiCoderObservationWindowAdvance(hapiCoderObject coder)
{
    return run(false, 0.0, [&] {
        handles().get(coder, "coder");
        // Answers the model's fixed frame length, whatever the coder.
        return AcousticModel::kFrameMs;
    });
}

int hapiCoderCalibrateSpeech(hapiCoderObject coder, float* values)
{
    // Calibration is a begin operation and clears the status first.
    return run(true, kFailed, [&] {
        hapi_coder& front = handles().get(coder, "coder");
        requireBuffer(values);
        front.coder->calibrate(true, values);
        return kOk;
    });
}

int hapiCoderCalibrateSilence(hapiCoderObject coder, float* values)
{
    return run(true, kFailed, [&] {
        hapi_coder& front = handles().get(coder, "coder");
        requireBuffer(values);
        front.coder->calibrate(false, values);
        return kOk;
    });
}

int hapiCoderSaveSource(hapiCoderObject coder, const char* fileName)
{
    return run(false, kFailed, [&] {
        const hapi_coder& front = handles().get(coder, "coder");
        if (fileName == nullptr || *fileName == '\0')
            throw EngineFailure(HAPI_ERR_ARGUMENT, "no file name given");
        // Answers saveSource's own int.
        return front.coder->saveSource(fileName);
    });
}

// The second argument is ignored.
double hapiSourceSamplePeriod(hapiSourceObject source, int)
{
    return run(false, 0.0, [&] { return handles().get(source, "source").source->samplePeriodMs(); });
}

int hapiDeleteResObject(hapiResObject result)
{
    return run(false, kFailed, [&] {
        handles().remove(result, "result");
        return kOk;
    });
}

int hapiDeleteRecObject(hapiRecObject rec)
{
    return run(false, kFailed, [&] {
        handles().remove(rec, "recogniser");
        return kOk;
    });
}

int hapiDeleteCoderObject(hapiCoderObject coder)
{
    return run(false, kFailed, [&] {
        handles().remove(coder, "coder");
        return kOk;
    });
}

int hapiDeleteSourceObject(hapiSourceObject source)
{
    return run(false, kFailed, [&] {
        // The source is stopped before its handle is removed. If stopping throws, the handle stays
        // registered. Coders made from the source still hold its AudioSource.
        handles().get(source, "source").source->stop();
        handles().remove(source, "source");
        return kOk;
    });
}

int hapiDeleteNetObject(hapiNetObject net)
{
    return run(false, kFailed, [&] {
        handles().remove(net, "network");
        return kOk;
    });
}

int hapiDeleteDictObject(hapiDictObject dict)
{
    return run(false, kFailed, [&] {
        handles().remove(dict, "dictionary");
        return kOk;
    });
}

int hapiDeleteHMMSetObject(hapiHMMSetObject hmmSet)
{
    return run(false, kFailed, [&] {
        handles().remove(hmmSet, "HMM set");
        return kOk;
    });
}
}
