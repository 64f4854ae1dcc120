// The speech side's outside files: a wave file read by the speech library
// and analysed, and the recognition engine's configuration, lattice,
// dictionary and model archive.
#include "FuzzInput.h"

#include "speechlib/CT_DSP.h"
#include "speechlib/CT_Sound.h"

#include "engine/EngineConfig.h"
#include "engine/EngineFailure.h"
#include "engine/ModelArchive.h"
#include "engine/PhoneSet.h"
#include "engine/PronunciationDictionary.h"
#include "engine/WordNetwork.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace kurs::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString wave = WriteFuzzInput(data, size, QStringLiteral("nagranie.wav"));
    {
        CT_Sound sound;
        if (sound.b_ReadHeader(QFile::encodeName(wave).constData()) && sound.n_Read() > 0) {
            const std::uint32_t samples = std::min<std::uint32_t>(sound.n_GetDataSize() / 2, 1 << 16);
            std::vector<std::int16_t> pcm(samples);
            std::memcpy(pcm.data(), sound.qcc_GetBuffer(), samples * 2);
            CT_DSP dsp;
            dsp.v_SetSoundInfo(*sound.pcso_GetWaveFormat());
            dsp.v_Set(pcm.data(), samples);
            dsp.v_Calculate();
        }
    }
    const std::string bytes = FuzzString(data, size);
    try {
        readEngineConfig(QFile::encodeName(WriteFuzzInput(data, size, QStringLiteral("engine.cfg"))).toStdString());
    } catch (const EngineFailure&) {
    }
    try {
        parseLattice(bytes, "tmp.lat");
    } catch (const EngineFailure&) {
    }
    try {
        const PhoneSet phones({"SIL", "AH", "B", "EH", "L", "OW", "HH", "T"});
        PronunciationDictionary::parse(bytes, phones, "tmp.dct").find("hello");
    } catch (const EngineFailure&) {
    }
    try {
        readModelArchive(QFile::encodeName(WriteFuzzInput(data, size, QStringLiteral("model.bin"))).toStdString());
    } catch (const EngineFailure&) {
    }
    return 0;
}
