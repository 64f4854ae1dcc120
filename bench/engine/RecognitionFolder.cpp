/*
 * Builds a temporary program folder for the speech library and writes a phrase's network and
 * dictionary into it. The constructor makes a unique directory, copies in the English content and
 * the two model files, and switches the copied config to file input. writePhrase reads that
 * folder's tmp0.dct, so it must run after construction. The destructor deletes the whole folder.
 */
#include "RecognitionFolder.h"

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // An unreadable or missing file gives an empty string here, not an error.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

BenchRecognitionFolder::BenchRecognitionFolder()
{
    std::string pattern = (fs::temp_directory_path() / "kurs-recognition-bench-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so it needs the writable buffer of `pattern` rather
    // than a temporary.
    path_ = ::mkdtemp(pattern.data());
    for (const auto& entry : fs::directory_iterator(KURS_ENGLISH_CONTENT))
        fs::copy_file(entry.path(), path_ / entry.path().filename());
    for (const char* extension : {".list", ".mmf"})
        fs::copy_file(std::string(KURS_ENGLISH_MODEL_BASE) + extension,
                      path_ / (fs::path(KURS_ENGLISH_MODEL_BASE).filename().string() + extension));
    // Append mode keeps the copied settings and adds the file-input line after them.
    std::ofstream(path_ / "config.cfg", std::ios::binary | std::ios::app) << "SOURCE = FILE\r\n";
}

BenchRecognitionFolder::~BenchRecognitionFolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void BenchRecognitionFolder::writePhrase(const std::vector<std::pair<std::string, std::string>>& words) const
{
    std::ostringstream lattice;
    lattice << "SUBLAT=<GARBAGE>\r\nN=6 L=6\r\nI=0 W=!NULL\r\nI=1 W=!NULL\r\nI=2 W=!NULL\r\nI=3 W=_GV_GBGEMARKER_\r\n"
               "I=4 W=!NULL\r\nI=5 W=P__GV_GBGE_\r\nJ=0 S=0 E=1\r\nJ=1 S=1 E=5\r\nJ=2 S=2 E=1 l=-16\r\nJ=3 S=2 E=3\r\n"
               "J=4 S=3 E=4\r\nJ=5 S=5 E=2\r\n.\r\n";
    const std::size_t k = words.size();
    // There are k + 5 nodes (five fixed, one per word) and k + 5 links (five fixed, k - 1 joining
    // the words, one from the last word to </s>), so 13 words give N=18 L=18.
    lattice << "N=" << k + 5 << " L=" << k + 5 << "\r\nI=0 W=!NULL\r\nI=1 W=!NULL\r\nI=2 W=<s>\r\nI=3 W=</s>\r\n"
            << "I=4 L=<GARBAGE>\r\n";
    std::string dictionary = readFile(path_ / "tmp0.dct") + "\r\n";
    std::set<std::string> written;
    for (std::size_t j = 0; j < k; ++j) {
        lattice << "I=" << j + 5 << " W=" << words[j].first << "\r\n";
        // Repeated words such as "a", "in" and "the" get a node for each use but only one
        // dictionary entry.
        if (written.insert(words[j].first).second)
            dictionary += words[j].first + " [" + words[j].first + "] " + words[j].second + "\r\n";
    }
    lattice << "J=0 S=0 E=2\r\nJ=1 S=3 E=1\r\nJ=2 S=2 E=4 l=-16\r\nJ=3 S=4 E=3\r\nJ=4 S=2 E=5\r\n";
    for (std::size_t j = 0; j + 1 < k; ++j)
        lattice << "J=" << j + 5 << " S=" << j + 5 << " E=" << j + 6 << "\r\n";
    lattice << "J=" << k + 4 << " S=" << k + 4 << " E=3\r\n\r\n";
    std::ofstream(path_ / "bench.lat", std::ios::binary) << lattice.str();
    std::ofstream(path_ / "bench.dct", std::ios::binary) << dictionary;
}
