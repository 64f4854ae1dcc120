/*
 * Exposes the recognition side of the library as plain C functions. Each one forwards to the
 * object returned by recognition(). The result accessors read the segment of the latest result
 * through segment(), and when there is no context they answer 0, 0.0 or null instead of
 * dereferencing it. Boolean answers become VX_BOOL 1 or 0, and the integer score variants cut the
 * double scores down to whole numbers with truncatedScore.
 */
#include "speechlib/Fonetra.h"
#include "speechlib/LibraryObjects.h"

#include <cmath>

namespace {

// Looked up afresh on every call, and null while no recognition context exists, so each accessor
// below tests it before use.
const CT_Segment* segment()
{
    return recognition().pcso_GetSegment();
}

// Drops the fraction of a score, so 87.9 gives 87; zero and negative scores give 0, and so does
// NaN because NaN > 0.0 is false.
std::uint32_t truncatedScore(double score)
{
    return score > 0.0 ? static_cast<std::uint32_t>(std::trunc(score)) : 0u;
}

} // namespace

extern "C" {

int32_t VX_I4_InitSR(const char* configFile) { return recognition().i4_InitSR(configFile); }
// Answers i4_Exit's value, not void: 1 when the engine objects were deleted, 0 when they were not
// or when there was no context. Background recognition is stopped first.
int32_t VX_V_Exit(void) { return recognition().i4_Exit(); }
int32_t VX_I4_NewResource(const char* network, const char* dictionary)
{
    return recognition().i4_NewResource(network, dictionary);
}
int32_t VX_I4_NewSoundFile(const char* file) { return recognition().i4_NewSoundFile(file); }
int32_t VX_I4_ModelSound(const char* file) { return recognition().i4_ModelSound(file); }
void VX_V_SetWave(const char* file) { recognition().v_SetWave(file); }
const char* VX_STRING_Recognize(void) { return recognition().qccz_Recognize(); }
int32_t VX_I4_Calibrate(int32_t kind) { return recognition().i4_Calibrate(kind); }
int32_t VX_I4_Status(void) { return recognition().i4_Status(); }
const char* VX_STRING_Status(void) { return recognition().qccz_Status(); }

// The C++ bool results are mapped to exactly 1 or 0 for C callers.
VX_BOOL VX_B_StartBGRecognize(void) { return recognition().b_StartBGRecognize() ? 1 : 0; }
VX_BOOL VX_B_BGRecognize(void) { return recognition().b_BGRecognize() ? 1 : 0; }
void VX_V_ResetBGRecognize(void) { recognition().v_ResetBGRecognize(); }
void VX_V_StopBGRecognize(void) { recognition().v_StopBGRecognize(); }
const char* VX_STRING_Check(void) { return recognition().qccz_Check(); }
const char* VX_STRING_CheckTmp(void) { return recognition().qccz_CheckTmp(); }
void VX_V_ScoreType(uint32_t type) { recognition().v_ScoreType(type); }
void VX_V_DebugDictionary(int32_t flag) { recognition().v_DebugDictionary(flag); }

// From here on each accessor answers its empty value (0, 0.0 or null) without a context; word and
// phone positions go to the segment unchanged, so their range checks are the segment's.
uint32_t VX_N4_Words(void) { return segment() ? segment()->n_GetWords() : 0; }
const char* VX_STRING_Words(void) { return segment() ? segment()->qccz_GetWords() : nullptr; }
const char* VX_STRING_Word(uint32_t word) { return segment() ? segment()->qccz_GetWord(word) : nullptr; }
uint32_t VX_N4_Outputs(void) { return segment() ? segment()->n_GetOutputs() : 0; }
const char* VX_STRING_Outputs(void) { return segment() ? segment()->qccz_GetOutputs() : nullptr; }
const char* VX_STRING_Output(uint32_t word) { return segment() ? segment()->qccz_GetOutput(word) : nullptr; }
const uint32_t* VX_P32N4_WordTimes(void) { return segment() ? segment()->qcn4_GetWordTimes() : nullptr; }
const uint32_t* VX_P32N4_WordTime(uint32_t word) { return segment() ? segment()->qcn4_GetWordTime(word) : nullptr; }
const double* VX_P32R8_WordScores(void) { return segment() ? segment()->qcr8_GetWordScores() : nullptr; }
double VX_R8_WordScore(uint32_t word) { return segment() ? segment()->r8_GetWordScore(word) : 0.0; }
// Built on VX_R8_WordScore, so it also gives 0 without a context or for a non-positive score.
uint32_t VX_N4_WordScore(uint32_t word) { return truncatedScore(VX_R8_WordScore(word)); }
const uint16_t* VX_P32N2_PhonesPerWord(void) { return segment() ? segment()->qcn2_GetPhonesPerWord() : nullptr; }
uint32_t VX_N4_PhonesPerWord(uint32_t word) { return segment() ? segment()->n2_GetPhonesPerWord(word) : 0; }

uint32_t VX_N4_Phones(void) { return segment() ? segment()->n_GetPhones() : 0; }
const char* VX_STRING_Phones(void) { return segment() ? segment()->qccz_GetPhones() : nullptr; }
const char* VX_STRING_Phone(uint32_t phone) { return segment() ? segment()->qccz_GetPhone(phone) : nullptr; }
// The two-argument overload picks phone `phone` within word `word`, unlike VX_STRING_Phone, which
// counts phones over the whole result.
const char* VX_STRING_WordPhone(uint32_t word, uint32_t phone)
{
    return segment() ? segment()->qccz_GetPhone(word, phone) : nullptr;
}
const uint32_t* VX_P32N4_PhoneTimes(void) { return segment() ? segment()->qcn4_GetPhoneTimes() : nullptr; }
const uint32_t* VX_P32N4_PhoneTime(uint32_t phone) { return segment() ? segment()->qcn4_GetPhoneTime(phone) : nullptr; }
const uint32_t* VX_P32N4_WordPhoneTime(uint32_t word, uint32_t phone)
{
    return segment() ? segment()->qcn4_GetPhoneTime(word, phone) : nullptr;
}
const double* VX_P32R8_PhoneScores(void) { return segment() ? segment()->qcr8_GetPhoneScores() : nullptr; }
double VX_R8_PhoneScore(uint32_t phone) { return segment() ? segment()->r8_GetPhoneScore(phone) : 0.0; }
double VX_R8_WordPhoneScore(uint32_t word, uint32_t phone)
{
    return segment() ? segment()->r8_GetPhoneScore(word, phone) : 0.0;
}
// Both integer phone scores truncate their double variants and share their 0 answer without a
// context.
uint32_t VX_N4_PhoneScore(uint32_t phone) { return truncatedScore(VX_R8_PhoneScore(phone)); }
uint32_t VX_N4_WordPhoneScore(uint32_t word, uint32_t phone) { return truncatedScore(VX_R8_WordPhoneScore(word, phone)); }
uint32_t VX_N4_Time(void) { return segment() ? segment()->n_GetTime() : 0; }
}
