// How well the pronunciation scores (score type 4) tell a learner which word
// and which phone they said wrong, on the labelled set of
// make-pronunciation-set.py: correct attempts, attempts with exactly one
// phone substituted, and unrelated sentences, recognised one by one through
// the speech library as the pronunciation lesson does, each against its
// phrase's model recording. Prints each figure for the whole set, per voice,
// per speed and per kind of substitution, and for the whole set once more
// without the model recordings.
//
//     pronunciation_scores_bench [set-folder]
//
// The set is made on first use (about a minute and a half of espeak-ng).
#include "RecognitionFolder.h"

#include "speechlib/Fonetra.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A word and its phones.
using Word = std::pair<std::string, std::string>;

// One manifest row plus what recognition fills in; wrongWord and wrongPhone are zero-based indices
// into words and into that word's phones, -1 when nothing was substituted.
struct Attempt {
    std::string file, kind, phrase, voice, substitution;
    int speed = 0, wrongWord = -1, wrongPhone = -1;
    std::vector<Word> words;
    // Filled by the recognition.
    bool garbage = false;
    double seconds = 0, recognitionSeconds = 0;
    std::vector<double> wordScores;
    std::vector<double> wrongWordPhoneScores;
};

// Uses getline, so "a||b" gives "a", "", "b", a trailing separator adds no empty part, and empty
// text gives no parts.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

std::vector<Attempt> readManifest(const fs::path& folder)
{
    std::vector<Attempt> attempts;
    std::ifstream manifest(folder / "manifest.tsv");
    std::string line;
    while (std::getline(manifest, line)) {
        const std::vector<std::string> f = split(line, '\t');
        // Rows with fewer than nine tab-separated fields, such as blank lines, are skipped.
        if (f.size() < 9)
            continue;
        Attempt a;
        a.file = (folder / f[0]).string();
        a.kind = f[1];
        a.phrase = f[2];
        a.voice = f[3];
        a.speed = std::stoi(f[4]);
        a.wrongWord = std::stoi(f[5]);
        a.wrongPhone = std::stoi(f[6]);
        a.substitution = f[7];
        // The ninth field holds "word:phones" pairs separated by '|'.
        for (const std::string& w : split(f[8], '|')) {
            const std::size_t colon = w.find(':');
            a.words.emplace_back(w.substr(0, colon), w.substr(colon + 1));
        }
        attempts.push_back(std::move(a));
    }
    return attempts;
}

void recognise(Attempt& a)
{
    // Reads the file as a 44-byte header followed by 16-bit mono samples at 22050 Hz: 88,244 bytes
    // give 88,200 / 44,100 = 2.0 s.
    a.seconds = static_cast<double>(fs::file_size(a.file) - 44) / (2 * 22050.0);
    VX_I4_NewSoundFile(a.file.c_str());
    const auto start = std::chrono::steady_clock::now();
    const char* text = VX_STRING_Recognize();
    // Only the Recognize call is timed.
    a.recognitionSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string expected;
    for (const Word& w : a.words)
        expected += w.first + " ";
    // The expected text is each word followed by one space; any other result, including none,
    // marks the attempt as garbage and leaves its scores empty.
    a.garbage = text == nullptr || expected != text;
    if (a.garbage)
        return;
    // Word 1 is the sentence start.
    for (std::size_t j = 0; j < a.words.size(); ++j)
        a.wordScores.push_back(VX_R8_WordScore(static_cast<std::uint32_t>(j + 2)));
    if (a.wrongWord >= 0) {
        const auto word = static_cast<std::uint32_t>(a.wrongWord + 2);
        // Phones are numbered from 1, so phone p lands at index p - 1, matching the zero-based
        // wrongPhone.
        for (std::uint32_t p = 1; p <= VX_N4_PhonesPerWord(word); ++p)
            a.wrongWordPhoneScores.push_back(VX_R8_WordPhoneScore(word, p));
    }
}

double share(double part, int whole)
{
    // Percent of the whole: share(3, 12) is 25; an empty whole gives 0.
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

// 1 when `value` is the lowest of `values` alone, 1/k when it shares the
// lowest score with k - 1 others (a tie does not point the learner at it).
double lowestCredit(double value, const std::vector<double>& values)
{
    // values must not be empty; every caller passes scores it has just checked to be present.
    const double lowest = *std::min_element(values.begin(), values.end());
    if (value > lowest)
        return 0.0;
    // For scores {5, 2, 2, 7} and value 2 the credit is 1/2; for value 5 it is 0.
    return 1.0 / static_cast<double>(std::count(values.begin(), values.end(), lowest));
}

// Counts of attempts by kind and garbage; recall, lowestWord and lowestPhone are percentages, auc
// a fraction from 0 to 1, realTime recognition time over speech time.
struct Figures {
    int correct = 0, correctGarbage = 0, wrong = 0, unrelated = 0, unrelatedGarbage = 0;
    double recall = 0, auc = 0, lowestWord = 0, lowestPhone = 0, realTime = 0;
    int wrongScored = 0;
};

// `threshold`: the word score under which a word is flagged, set so that 10 %
// of the correct words of the whole set are flagged.
Figures figuresOf(const std::vector<const Attempt*>& attempts, double threshold)
{
    Figures f;
    std::vector<double> correctWords, wrongWords;
    double lowestWord = 0, lowestPhone = 0;
    int phoneCases = 0;
    double speech = 0, work = 0;
    for (const Attempt* a : attempts) {
        speech += a->seconds;
        work += a->recognitionSeconds;
        if (a->kind == "unrelated") {
            ++f.unrelated;
            // An unrelated attempt counts as garbage when its text did not match, which here is
            // the wanted outcome.
            f.unrelatedGarbage += a->garbage;
            continue;
        }
        if (a->kind == "correct") {
            ++f.correct;
            // A garbage correct attempt has no word scores, so it adds nothing to the pool of
            // correct words.
            f.correctGarbage += a->garbage;
            correctWords.insert(correctWords.end(), a->wordScores.begin(), a->wordScores.end());
            continue;
        }
        // Every kind other than "correct" and "unrelated" counts as a substitution.
        ++f.wrong;
        if (a->garbage)
            continue;
        const double score = a->wordScores[static_cast<std::size_t>(a->wrongWord)];
        wrongWords.push_back(score);
        lowestWord += lowestCredit(score, a->wordScores);
        // A wrongPhone of -1 casts to the largest size_t, so such attempts never enter the phone
        // figure.
        if (static_cast<std::size_t>(a->wrongPhone) < a->wrongWordPhoneScores.size()) {
            ++phoneCases;
            lowestPhone += lowestCredit(a->wrongWordPhoneScores[static_cast<std::size_t>(a->wrongPhone)],
                                        a->wrongWordPhoneScores);
        }
    }
    f.wrongScored = static_cast<int>(wrongWords.size());
    int flagged = 0;
    for (double w : wrongWords)
        flagged += w < threshold;
    // For example, 40 of 50 scored wrong words under the threshold give a recall of 80.
    f.recall = share(flagged, f.wrongScored);
    double pairs = 0;
    for (double c : correctWords)
        for (double w : wrongWords)
            pairs += c > w ? 1.0 : c == w ? 0.5 : 0.0;
    f.auc = correctWords.empty() || wrongWords.empty() ? 0.0 : pairs / (correctWords.size() * wrongWords.size());
    f.lowestWord = share(lowestWord, f.wrongScored);
    f.lowestPhone = share(lowestPhone, phoneCases);
    // 0.5 means recognition took half as long as the speech it heard.
    f.realTime = speech > 0 ? work / speech : 0;
    return f;
}

void printRow(const std::string& name, const Figures& f)
{
    // Columns follow the heading printed in main; the garbage and unrelated shares are followed by
    // the number of attempts they are taken over.
    std::printf("%-16s %6.1f %6.3f %7.1f %7.1f %8.1f (%3d) %8.1f (%3d) %6.3f\n", name.c_str(), f.recall, f.auc,
                f.lowestWord, f.lowestPhone, share(f.correctGarbage, f.correct), f.correct,
                share(f.unrelatedGarbage, f.unrelated), f.unrelated, f.realTime);
}

fs::path modelRecording(const fs::path& set, const std::string& phrase)
{
    std::string name = phrase;
    // "good morning" gives model-good_morning.wav in the set folder.
    std::replace(name.begin(), name.end(), ' ', '_');
    return set / ("model-" + name + ".wav");
}

// Recognises every attempt, with each phrase's model recording or without.
// False when the recogniser cannot start or refuses a network.
bool recogniseAll(std::vector<Attempt>& attempts, const fs::path& set, bool withModels)
{
    const BenchRecognitionFolder folder;
    // The recogniser must start before any network is loaded; every path after a successful start
    // ends with VX_V_Exit.
    if (VX_I4_InitSR(folder.config().c_str()) != 0) {
        std::fprintf(stderr, "the recogniser did not start: %s\n", VX_STRING_ErrorLog());
        return false;
    }
    std::string loaded;
    for (Attempt& a : attempts) {
        // Only a change of phrase reloads the network, so consecutive attempts of one phrase share
        // a single load.
        if (a.phrase != loaded) {
            folder.writePhrase(a.words);
            if (VX_I4_NewResource("bench.lat", "bench.dct") < 0) {
                std::fprintf(stderr, "the network of \"%s\" was refused: %s\n", a.phrase.c_str(), VX_STRING_ErrorLog());
                VX_V_Exit();
                return false;
            }
            // Only a result other than -1 counts as a refusal, and a refusal is only reported;
            // recognition goes on.
            if (withModels && VX_I4_ModelSound(modelRecording(set, a.phrase).c_str()) != -1)
                std::fprintf(stderr, "the model recording of \"%s\" was refused\n", a.phrase.c_str());
            loaded = a.phrase;
        }
        recognise(a);
    }
    VX_V_Exit();
    return true;
}

double flaggingThreshold(const std::vector<Attempt>& attempts)
{
    std::vector<double> correctWords;
    for (const Attempt& a : attempts)
        if (a.kind == "correct")
            correctWords.insert(correctWords.end(), a.wordScores.begin(), a.wordScores.end());
    std::sort(correctWords.begin(), correctWords.end());
    // With 100 correct word scores this returns the 11th lowest, so at most 10 lie strictly under
    // it and are flagged.
    return correctWords.empty() ? 0.0 : correctWords[correctWords.size() / 10];
}

// The pointers refer into attempts and stay valid only while that vector is not resized.
std::vector<const Attempt*> select(const std::vector<Attempt>& attempts, const std::function<bool(const Attempt&)>& keep)
{
    std::vector<const Attempt*> chosen;
    for (const Attempt& a : attempts)
        if (keep(a))
            chosen.push_back(&a);
    return chosen;
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path set = argc > 1 ? fs::path(argv[1]) : fs::path(KURS_PRONUNCIATION_SET);
    // The script path and the set folder are each wrapped in single quotes for the shell.
    const std::string script = "python3 '" KURS_PRONUNCIATION_SET_SCRIPT "' ";
    if (!fs::exists(set / "manifest.tsv")) {
        std::printf("making the labelled set in %s ...\n", set.c_str());
        if (std::system((script + "'" + set.string() + "'").c_str()) != 0) {
            std::fprintf(stderr, "the set could not be made\n");
            return 1;
        }
    }
    std::vector<Attempt> attempts = readManifest(set);
    // The script is run again with --models when any phrase lacks its model recording.
    const bool modelsMissing = std::any_of(attempts.begin(), attempts.end(), [&](const Attempt& a) {
        return !fs::exists(modelRecording(set, a.phrase));
    });
    if (modelsMissing && std::system((script + "--models '" + set.string() + "'").c_str()) != 0) {
        std::fprintf(stderr, "the model recordings could not be made\n");
        return 1;
    }

    // The copy is taken before recognition, so it has no scores and is recognised on its own,
    // without models.
    std::vector<Attempt> alone = attempts;
    if (!recogniseAll(attempts, set, true) || !recogniseAll(alone, set, false))
        return 1;

    // Taken from the run with model recordings; every row but the last uses it.
    const double threshold = flaggingThreshold(attempts);
    std::printf("%zu attempts; a word is flagged under %.1f (10 %% of correct words)\n", attempts.size(), threshold);
    std::printf("%-16s %6s %6s %7s %7s %14s %14s %6s\n", "", "recall", "AUC", "lowestW", "lowestP", "garbage-ok %",
                "unrelated %", "xRT");
    printRow("all", figuresOf(select(attempts, [](const Attempt&) { return true; }), threshold));
    // The maps serve as sorted sets, so rows come out in alphabetical order of voice and of
    // substitution.
    std::map<std::string, bool> voices, kinds;
    for (const Attempt& a : attempts) {
        voices[a.voice] = true;
        if (!a.substitution.empty())
            kinds[a.substitution] = true;
    }
    for (const auto& [voice, _] : voices)
        printRow(voice, figuresOf(select(attempts, [&](const Attempt& a) { return a.voice == voice; }), threshold));
    // Unrelated attempts are left out, so these rows show 0 under "unrelated" with a count of 0.
    for (int speed : {150, 110})
        printRow("speed " + std::to_string(speed),
                 figuresOf(select(attempts, [&](const Attempt& a) { return a.speed == speed && a.kind != "unrelated"; }),
                           threshold));
    // Correct attempts are kept in each substitution row, so its AUC compares that kind against
    // them.
    for (const auto& [kind, _] : kinds)
        printRow(kind, figuresOf(select(attempts, [&](const Attempt& a) { return a.substitution == kind || a.kind == "correct"; }),
                                 threshold));
    // A phrase without a model recording has its phones judged alone.
    printRow("no model rec.", figuresOf(select(alone, [](const Attempt&) { return true; }), flaggingThreshold(alone)));
    return 0;
}
