/*
 * Drives the library's single recognition context. i4_InitSR creates the CT_Context from a
 * configuration file and i4_NewResource swaps its network and dictionary. qccz_Recognize, or the
 * background thread, then runs recognitions through i4_RunRecognition. The engine hands each
 * result object to i4_ResultCallback, which finds the context attached to the result and sends
 * final results to i4_FinalHandler and all others to i4_PartialHandler; both analyse into the
 * target segment and publish it. Background results reach the caller through m_backgroundResult,
 * guarded by m_backgroundMutex and flagged by m_resultReady, while partial results are counted in
 * m_partialNumber for qccz_CheckTmp; i4_InitSR must come first, or the other calls fail or answer
 * their empty value.
 */
#include "speechlib/SpeechRecognition.h"

#include "platform/WaveFile.h"
#include "speechlib/support/Errors.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace {

// Error code recorded when the configuration file named to i4_InitSR does not exist.
constexpr std::int32_t kConfigNotFound = -106;
constexpr std::int32_t kFileSource = HAPI_SRC_FILE;
constexpr std::int32_t kLiveSource = HAPI_SRC_LIVE;
// Passed to hapiRecRecognise together with the partial result object on every recognition.
constexpr int kPartialPeriod = 100;
// fgets reads a longer line in pieces of this size, and each piece is scanned as a line of its
// own, including the comment test.
constexpr std::size_t kConfigLineLength = 256;
constexpr std::size_t kTraceLength = 80;
// Bytes skipped at the start of the file written by hapiCoderSaveSource before its sample data
// begins.
constexpr std::size_t kStoredHeaderBytes = 12;
// A background pass that failed is not repeated at once, so that a lasting
// fault (no input, a missing file) does not spin.
constexpr auto kPauseAfterFailedPass = std::chrono::milliseconds(200);
// Interval at which v_StopBGRecognize checks m_finished while waiting for the worker.
constexpr auto kStopPoll = std::chrono::milliseconds(10);

// Folder part of a path ("." when it has none) and its file name.
void splitPath(const std::string& path, std::string& folder, std::string& name)
{
    // For example "a/b/c.cfg" gives "a/b" and "c.cfg", "/c.cfg" gives "/" and "c.cfg", and "c.cfg"
    // gives "." and "c.cfg"; a trailing slash leaves the name empty.
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
        return;
    }
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
}

bool fileExists(const char* name)
{
    // A null or empty name counts as missing; a relative name resolves against the current folder,
    // which the callers set beforehand.
    return name != nullptr && *name != '\0' && ::access(name, F_OK) == 0;
}

} // namespace

SpeechRecognition::~SpeechRecognition()
{
    // Stops background recognition and deletes the engine objects, just as an explicit exit would.
    i4_Exit();
}

std::int32_t SpeechRecognition::i4_SourceKindOf(const char* configName)
{
    std::FILE* file = std::fopen(configName, "rb");
    // An unreadable file yields the live kind rather than an error.
    if (file == nullptr)
        return kLiveSource;
    std::int32_t kind = kLiveSource;
    char line[kConfigLineLength + 1];
    // Scanning stops at the first line that names SOURCE.
    while (kind == kLiveSource && std::fgets(line, sizeof line, file) != nullptr) {
        const char* first = line;
        while (*first == ' ' || *first == '\t')
            ++first;
        // Only a '#' as the first non-blank character marks a comment; a '#' later in the line
        // does not.
        if (*first == '#')
            continue;
        std::string text(line);
        // Only ASCII letters are upper-cased, so the match ignores case.
        for (char& c : text) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        std::size_t start = 0;
        // The `<=` lets an empty last piece be checked as well; for "source: file\n" the pieces
        // are "SOURCE", "" and "FILE\n", and the first one sets the file kind.
        while (start <= text.size()) {
            std::size_t end = text.find_first_of(":= \t", start);
            if (end == std::string::npos)
                end = text.size();
            if (text.compare(start, end - start, "SOURCE") == 0 && end - start == 6)
                kind = kFileSource;
            start = end + 1;
        }
    }
    std::fclose(file);
    return kind;
}

void SpeechRecognition::v_MakeFolderCurrent() const
{
    // Before the first i4_InitSR the folder is empty and nothing changes; a failed chdir is only
    // recorded, and callers carry on in the old folder.
    if (!m_folder.empty() && ::chdir(m_folder.c_str()) != 0)
        VX_SetError(-1, "Can't change to the configuration folder\n%s\n%s", m_folder.c_str(), std::strerror(errno));
}

void SpeechRecognition::v_ReportEngineStatus() const
{
    char text[HAPI_TEXT_SIZE];
    const int status = hapiCurrentStatus(text);
    // Any non-zero status is recorded, positive ones included.
    if (status != 0)
        VX_SetError(status, "%s", text);
}

std::int32_t SpeechRecognition::i4_InitSR(const char* configFile)
{
    // A second call creates nothing; it answers the engine's current status and records it only
    // when negative.
    if (m_context) {
        char text[HAPI_TEXT_SIZE];
        const int status = hapiCurrentStatus(text);
        if (status < 0)
            VX_SetError(status, "%s", text);
        return status;
    }
    std::string name;
    // A null file name becomes "", which leaves the name empty, so the existence check fails and
    // the answer is i4_Status(), -1 without a context.
    splitPath(configFile != nullptr ? configFile : "", m_folder, name);
    v_MakeFolderCurrent();
    if (!fileExists(name.c_str())) {
        VX_SetError(kConfigNotFound, "config file not found:\n%s", name.c_str());
        return i4_Status();
    }
    // The source kind is read from the file before the context is built; nothrow new turns an
    // allocation failure into a null pointer.
    auto context = std::unique_ptr<CT_Context>(new (std::nothrow) CT_Context(i4_SourceKindOf(name.c_str())));
    if (!context)
        VX_SetError(-1, "Memory allocation problem");
    // After an allocation failure both errors are recorded, the initialisation one last.
    if (!context || !context->b_Create(name.c_str())) {
        VX_SetError(-1, "HAPI not initialized");
        return -1;
    }
    // The handlers and the cleared wave name are set only after b_Create succeeds.
    context->m_finalHandler = i4_FinalHandler;
    context->m_partialHandler = i4_PartialHandler;
    context->v_SetWaveName(nullptr);
    // The context becomes visible only on success; a context that failed to create is destroyed
    // when `context` goes out of scope.
    m_context = std::move(context);
    return 0;
}

std::int32_t SpeechRecognition::i4_Exit()
{
    if (!m_context)
        return 0;
    // The worker must stop before the objects it uses are deleted.
    v_StopBGRecognize();
    const bool deleted = m_context->b_DeleteObjects();
    m_context.reset();
    return deleted ? 1 : 0;
}

std::int32_t SpeechRecognition::i4_NewResource(const char* network, const char* dictionary)
{
    // Runs even without a context, so relative network and dictionary names resolve in the
    // configuration folder.
    v_MakeFolderCurrent();
    if (!m_context) {
        VX_SetError(-1, "HAPI not initialized");
        return -1;
    }
    CT_Context& context = *m_context;
    hapiDictObject newDictionary = nullptr;
    // A null or empty dictionary keeps the current one, which the new network is then loaded with.
    if (dictionary != nullptr && *dictionary != '\0') {
        newDictionary = hapiCreateDictObject();
        if (newDictionary == nullptr) {
            v_ReportEngineStatus();
            return -1;
        }
        hapiDictOverrideFileName(newDictionary, dictionary);
        const std::int32_t initialised = hapiDictInitialise(newDictionary);
        if (initialised < 0) {
            v_ReportEngineStatus();
            hapiDeleteDictObject(newDictionary);
            // The engine's negative code is returned once the half-made dictionary has been
            // deleted.
            return initialised;
        }
    }
    // The old dictionary serves the old network until the new one has loaded:
    // a network that fails to load leaves everything as it was.
    const hapiNetObject newNetwork = hapiLoadNetObject(context.m_networkType, context.m_hmmSet,
                                                       newDictionary != nullptr ? newDictionary : context.m_dictionary,
                                                       network);
    if (newNetwork == nullptr) {
        char text[HAPI_TEXT_SIZE];
        const int status = hapiCurrentStatus(text);
        // A failed load may still leave a non-negative status; the answer is then -1 with a
        // generic message.
        VX_SetError(status < 0 ? status : -1, "%s", status < 0 ? text : "Couldn't load network");
        if (newDictionary != nullptr)
            hapiDeleteDictObject(newDictionary);
        return status < 0 ? status : -1;
    }
    // The old dictionary and network are replaced only after the new network has loaded.
    if (newDictionary != nullptr) {
        hapiDeleteDictObject(context.m_dictionary);
        context.m_dictionary = newDictionary;
    }
    // The recogniser is deleted before the network it was built on and is then rebuilt for the new
    // one; its result is the answer.
    context.v_DeleteRecogniser();
    hapiDeleteNetObject(context.m_network);
    context.m_network = newNetwork;
    const std::int32_t result = context.i4_CreateRecogniser(newNetwork);
    v_ReportEngineStatus();
    return result;
}

std::int32_t SpeechRecognition::i4_NewSoundFile(const char* file)
{
    if (!m_context)
        return 0;
    v_MakeFolderCurrent();
    std::int32_t result = 0;
    // A live source, a missing file or no context leaves the answer at 0; the engine's 0
    // (accepted) becomes -1.
    if (m_context->m_sourceKind == kFileSource && fileExists(file))
        result = hapiSourceOverrideFilename(m_context->m_source, file) == 0 ? -1 : 0;
    v_ReportEngineStatus();
    return result;
}

std::int32_t SpeechRecognition::i4_ModelSound(const char* file)
{
    // Needs a recogniser, so it answers 0 before a resource has been loaded.
    if (!m_context || m_context->m_recogniser == nullptr)
        return 0;
    v_MakeFolderCurrent();
    const bool given = fileExists(file);
    // A missing file still calls the engine, with null; the answer is -1 only when a file existed
    // and the engine accepted it.
    const bool accepted = hapiRecModelRecording(m_context->m_recogniser, given ? file : nullptr) == 0 && given;
    v_ReportEngineStatus();
    return accepted ? -1 : 0;
}

void SpeechRecognition::v_SetWave(const char* name)
{
    if (m_context)
        m_context->v_SetWaveName(name);
}

const char* SpeechRecognition::qccz_ResultText(const CT_Segment& segment) const
{
    // m_dictionaryNames, set by v_DebugDictionary, picks word names over output symbols.
    return m_dictionaryNames.load() != 0 ? segment.qccz_GetWords() : segment.qccz_GetOutputs();
}

std::int32_t SpeechRecognition::i4_RunRecognition(bool keepSourceRunning)
{
    CT_Context& context = *m_context;
    std::int32_t answer = -1;
    // When preparing or starting fails, recognition is skipped and the answer stays -1; the coder
    // is completed in every case.
    if (hapiCoderPrepare(context.m_coder) == 0 && hapiSourceStart(context.m_source) == 0)
        answer = hapiRecRecognise(context.m_recogniser, context.m_network, context.m_coder, context.m_finalResult,
                                  kPartialPeriod, context.m_partialResult,
                                  [](hapiResObject result) -> int { return i4_ResultCallback(result); });
    if (!keepSourceRunning)
        hapiSourceStop(context.m_source);
    hapiCoderComplete(context.m_coder);
    return answer;
}

const char* SpeechRecognition::qccz_Recognize()
{
    if (!m_context) {
        VX_SetError(-1, "HAPI not initialized");
        return nullptr;
    }
    // joinable() stays true until v_StopBGRecognize joins, even after the worker has left its
    // loop.
    if (m_worker.joinable()) {
        VX_SetError(-1, "Background recognition is running");
        return nullptr;
    }
    // The target segment is prepared with v_Set before the handlers fill it during recognition.
    m_context->so_TargetSegment().v_Set();
    i4_RunRecognition(false);
    v_ReportEngineStatus();
    return qccz_ResultText(m_context->pcso_GetSegment());
}

std::int32_t SpeechRecognition::i4_ResultCallback(hapiResObject result)
{
    // The context comes from the result's attachment, so a result without one fails the callback.
    auto* context = static_cast<CT_Context*>(hapiResGetAttachment(result));
    bool failed = context == nullptr;
    // A result is final only when it is the context's m_finalResult object; every other result is
    // handled as partial.
    if (context != nullptr && result == context->m_finalResult) {
        if (context->m_finalHandler != nullptr && context->m_finalHandler(*context) != 0)
            failed = true;
    } else if (context != nullptr) {
        char trace[kTraceLength];
        // The trace text is read only for its status; a failure marks the callback failed, but the
        // partial handler still runs.
        if (hapiResTraceInfo(result, 3, static_cast<int>(kTraceLength), trace) < 0)
            failed = true;
        if (context->m_partialHandler != nullptr)
            context->m_partialHandler(*context);
    }
    // The result is cleared on every path, and a failed clear also answers -1.
    if (hapiResClear(result) < 0)
        failed = true;
    return failed ? -1 : 0;
}

std::int32_t SpeechRecognition::i4_FinalHandler(CT_Context& context)
{
    CT_Segment& segment = context.so_TargetSegment();
    // The audio is stored before publishing, so a published segment already has its wave file
    // written.
    segment.v_Analyse(context.m_finalResult, context.m_dictionary, context.m_coder);
    const std::string waveName = context.s_GetWaveName();
    if (!waveName.empty())
        v_StoreRecognisedAudio(context, waveName);
    context.v_PublishTarget();
    return segment.i4_GetStatus();
}

std::int32_t SpeechRecognition::i4_PartialHandler(CT_Context& context)
{
    context.so_TargetSegment().v_AnalyseTmp(context.m_partialResult, context.m_dictionary, context.m_coder);
    context.v_PublishTarget();
    // The count rises after publishing, so qccz_CheckTmp, on seeing a new number, reads the
    // published segment.
    ++context.m_partialNumber;
    return 0;
}

void SpeechRecognition::v_StoreRecognisedAudio(CT_Context& context, const std::string& waveName)
{
    const std::string temporary = waveName + ".tmp";
    const int samples = hapiCoderSaveSource(context.m_coder, temporary.c_str());
    // 0 samples means nothing was stored, and no error is recorded.
    if (samples == 0)
        return;
    if (samples < 0) {
        VX_SetError(samples, "Can't store recognition data.");
        return;
    }
    // The rate is the reciprocal of the source sample period scaled by 1000; for example, a period
    // of 0.0625 gives 16000.
    const auto rate = static_cast<std::uint32_t>(1000.0 / hapiSourceSamplePeriod(context.m_source, 0));
    std::FILE* stored = std::fopen(temporary.c_str(), "rb");
    if (stored == nullptr) {
        VX_SetError(-1, "Can't open temporary file to copy recognition data\n%s\n%s", temporary.c_str(),
                    std::strerror(errno));
        return;
    }
    // Two bytes per sample, read after the header.
    std::vector<std::uint8_t> pcm(2 * static_cast<std::size_t>(samples));
    const bool read = std::fseek(stored, kStoredHeaderBytes, SEEK_SET) == 0
        && std::fread(pcm.data(), 1, pcm.size(), stored) == pcm.size();
    // errno is kept before fclose and remove can overwrite it.
    const int readError = errno;
    std::fclose(stored);
    // The temporary file is removed whether or not reading succeeded.
    std::remove(temporary.c_str());
    if (!read) {
        VX_SetError(-1, "Can't open temporary file to copy recognition data\n%s\n%s", temporary.c_str(),
                    std::strerror(readError != 0 ? readError : EIO));
        return;
    }
    // Swaps each byte pair, e.g. 0x12 0x34 becomes 0x34 0x12, turning the stored sample order into
    // the little-endian order of wave data.
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
        std::swap(pcm[i], pcm[i + 1]);
    kurs::sound::WaveFormat format;
    format.samplesPerSec = rate;
    // Only the rate fields are set, with two bytes per sample for one 16-bit channel; the other
    // fields keep WaveFormat's defaults.
    format.avgBytesPerSec = 2 * rate;
    // Cleared so that a stale errno is not reported after a failed write.
    errno = 0;
    if (!kurs::sound::writeWaveFile(waveName, format, pcm.data(), pcm.size()))
        VX_SetError(-1, "Can't open file to save recognition data\n%s\n%s", waveName.c_str(),
                    std::strerror(errno != 0 ? errno : EIO));
}

std::int32_t SpeechRecognition::i4_Calibrate(std::int32_t kind)
{
    // A file source has no input level to measure, so the answer is -1 with no error recorded.
    if (!m_context || m_context->m_sourceKind == kFileSource)
        return -1;
    // Zero-initialised, so the answer is 0 if the engine writes nothing.
    float values[HAPI_CALIBRATION_VALUES] = {};
    if (kind == 1)
        hapiCoderCalibrateSpeech(m_context->m_coder, values);
    else
        hapiCoderCalibrateSilence(m_context->m_coder, values);
    char text[HAPI_TEXT_SIZE];
    const int status = hapiCurrentStatus(text);
    if (status != 0) {
        VX_SetError(status, "%s", text);
        return -1;
    }
    // The second calibration value, truncated, is the level returned.
    return static_cast<std::int32_t>(values[1]);
}

std::int32_t SpeechRecognition::i4_Status() const
{
    return m_context ? hapiCurrentStatus(nullptr) : -1;
}

const char* SpeechRecognition::qccz_Status()
{
    if (!m_context) {
        std::snprintf(m_statusText.data(), m_statusText.size(), "%s", "HAPI not initialized");
        return m_statusText.data();
    }
    char text[HAPI_TEXT_SIZE];
    const int status = hapiCurrentStatus(text);
    // Any non-negative status reads "OK"; the text stays in m_statusText until the next call.
    std::snprintf(m_statusText.data(), m_statusText.size(), "%s", status < 0 ? text : "OK");
    return m_statusText.data();
}

bool SpeechRecognition::b_StartBGRecognize()
{
    if (!m_context || m_worker.joinable())
        return false;
    // The flags are reset before the thread starts, because v_StopBGRecognize leaves m_stopRequest
    // set.
    m_stopRequest = false;
    m_resultReady = false;
    m_finished = false;
    m_context->m_background = true;
    try {
        m_worker = std::thread(&SpeechRecognition::v_BackgroundLoop, this);
    } catch (const std::system_error&) {
        // If the thread cannot start, the context leaves background mode again.
        m_context->m_background = false;
        return false;
    }
    return true;
}

void SpeechRecognition::v_BackgroundLoop()
{
    CT_Context& context = *m_context;
    while (!m_stopRequest.load()) {
        // The source keeps running between passes and is stopped once the loop ends.
        const std::int32_t answer = i4_RunRecognition(true);
        const CT_Segment& segment = context.pcso_GetSegment();
        bool spoken = false;
        // Spoken means the result has some phone that is not "sil"; the scan runs from the last
        // phone down, and zero phones skip it.
        for (std::uint32_t p = segment.n_GetPhones(); p >= 1 && !spoken; --p)
            spoken = std::strcmp(segment.qccz_GetPhone(p), "sil") != 0;
        if (answer >= 0 && spoken) {
            // A newer spoken result overwrites one that qccz_Check has not yet taken.
            std::lock_guard lock(m_backgroundMutex);
            m_backgroundResult = qccz_ResultText(segment);
            m_resultReady = true;
        }
        if (answer < 0 && !m_stopRequest.load())
            std::this_thread::sleep_for(kPauseAfterFailedPass);
    }
    hapiSourceStop(context.m_source);
    // Set last, after the source has stopped, so the stopping thread knows the worker no longer
    // touches the context.
    m_finished = true;
}

void SpeechRecognition::v_StopBGRecognize()
{
    // A pass that is already running is not interrupted; the wait below lasts until it ends.
    m_stopRequest = true;
    m_resultReady = false;
    if (!m_worker.joinable())
        return;
    while (!m_finished.load())
        std::this_thread::sleep_for(kStopPoll);
    m_worker.join();
    // The pass that was running when the stop came may have finished with a
    // result; a stopped recognition reports nothing more.
    m_resultReady = false;
    if (m_context)
        m_context->m_background = false;
}

bool SpeechRecognition::b_BGRecognize() const
{
    // True without a context, or while the published segment has no phones.
    return !m_context || m_context->pcso_GetSegment().n_GetPhones() == 0;
}

void SpeechRecognition::v_ResetBGRecognize()
{
    if (m_context)
        m_context->v_ClearSegments();
}

const char* SpeechRecognition::qccz_Check()
{
    std::lock_guard lock(m_backgroundMutex);
    // With nothing new it answers ""; each result is handed out once and copied into m_checked, so
    // the pointer stays valid until the next call.
    if (!m_resultReady.load()) {
        m_checked.clear();
        return m_checked.c_str();
    }
    m_resultReady = false;
    m_checked = m_backgroundResult;
    return m_checked.c_str();
}

const char* SpeechRecognition::qccz_CheckTmp()
{
    if (!m_context)
        return "";
    const std::int32_t number = m_context->m_partialNumber.load();
    // Answers "" unless the partial count changed since the previous call; the text is then that
    // of the published segment, which may already hold a final result.
    if (number == m_lastPartialSeen)
        return "";
    m_lastPartialSeen = number;
    return qccz_ResultText(m_context->pcso_GetSegment());
}

void SpeechRecognition::v_ScoreType(std::uint32_t type)
{
    if (m_context)
        m_context->v_SetScoreType(type);
}

const CT_Segment* SpeechRecognition::pcso_GetSegment() const
{
    return m_context ? &m_context->pcso_GetSegment() : nullptr;
}
