// fuzz_profile.cpp - the private-profile parser and writer on any bytes as
// a file: the parser gives the bytes back unchanged, and after one write
// (a value set, a key or a section deleted) every other line is kept with
// its own line end (but the padding a write in place leaves, which a save
// takes away), and the value written reads back.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel_profile_file.h"
#include "win16.h"

namespace profile = plat::profile;

namespace {

const char* const kSections[] = {"KAVR", "kavr", "Option", "S", " a "};
const char* const kKeys[] = {"iType", "ITYPE", "k", "x"};
const char* const kValues[] = {"7", "", "a b", "-4 300"};

std::string FilePath() {
    static std::string path;
    if (path.empty()) {
        // In memory where there is such a folder: every write syncs its file.
        char pattern[] = "/dev/shm/kavr-fuzz-profile-XXXXXX";
        char fallback[] = "/tmp/kavr-fuzz-profile-XXXXXX";
        char* folder = access("/dev/shm", W_OK) == 0 ? pattern : fallback;
        if (mkdtemp(folder) == nullptr) __builtin_trap();
        static std::string made;
        made = folder;
        path = made + "/KAVR.INI";
        std::atexit([] {   // the folder goes with the run
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return path;
    }
    return path;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Kept {
    std::string text;
    profile::Eol eol;
};

std::vector<Kept> LinesOf(const profile::File& file) {
    std::vector<Kept> lines;
    for (const profile::Line& line : file.lines) lines.push_back({std::string(profile::Text(file, line)), profile::EolOf(file, line)});
    return lines;
}

// The lines of before, but for those in [from, to), equal to after's but
// for those in [at, at + added); the last kept line may have gained a line end.
void ExpectKept(const std::vector<Kept>& before, size_t from, size_t to, const std::vector<Kept>& after, size_t at,
                size_t added) {
    if (after.size() + (to - from) != before.size() + added) __builtin_trap();
    size_t j = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i >= from && i < to) continue;
        if (j == at) j += added;
        if (after[j].text != before[i].text) __builtin_trap();
        bool gained = before[i].eol == profile::Eol::None && i + 1 == before.size();
        if (after[j].eol != before[i].eol && !gained) __builtin_trap();
        ++j;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    int op = input.ConsumeIntegralInRange<int>(0, 2);   // set, delete key, delete section
    std::string section = kSections[input.ConsumeIntegralInRange<size_t>(0, 4)];
    std::string key = kKeys[input.ConsumeIntegralInRange<size_t>(0, 3)];
    std::string value = kValues[input.ConsumeIntegralInRange<size_t>(0, 3)];
    std::string bytes = input.ConsumeRemainingBytesAsString();

    profile::File before;
    profile::Parse(bytes, &before);
    if (profile::Serialize(before) != bytes) __builtin_trap();   // read back byte for byte

    const std::string path = FilePath();
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
    BOOL ok = WritePrivateProfileString(section.c_str(), op == 2 ? nullptr : key.c_str(),
                                        op == 0 ? value.c_str() : nullptr, path.c_str());
    if (!ok) __builtin_trap();
    profile::File after;
    profile::Parse(ReadAll(path), &after);
    // A save takes away the padding lines an earlier write in place left
    // (a line that reads exactly so is taken for one): the lines compared
    // are the others, on both sides.
    profile::DropPadding(&before);
    profile::DropPadding(&after);
    std::vector<Kept> a = LinesOf(before), b = LinesOf(after);

    std::string name(profile::Trim(section));
    int s = profile::FindSection(before, name);
    int k = s >= 0 ? profile::FindKey(before, s, key) : -1;
    if (op == 2) {
        size_t from = s >= 0 ? static_cast<size_t>(s) : 0;
        size_t to = s >= 0 ? static_cast<size_t>(profile::SectionEnd(before, s)) : 0;
        ExpectKept(a, from, to, b, 0, 0);
    } else if (op == 1) {
        ExpectKept(a, k >= 0 ? k : 0, k >= 0 ? k + 1 : 0, b, 0, 0);
    } else {
        if (k >= 0) {
            ExpectKept(a, k, k + 1, b, k, 1);
        } else if (s >= 0) {
            // One new line somewhere in the section: find it.
            size_t at = static_cast<size_t>(s) + 1;
            while (at < a.size() && at < b.size() && a[at].text == b[at].text) ++at;
            ExpectKept(a, 0, 0, b, at, 1);
        } else {
            size_t added = b.size() - a.size();
            if (added != 2 && added != 3) __builtin_trap();
            ExpectKept(a, 0, 0, b, a.size(), added);
        }
        char buffer[64];
        GetPrivateProfileString(section.c_str(), key.c_str(), "<none>", buffer, sizeof buffer, path.c_str());
        if (value != buffer) __builtin_trap();
    }
    if (after.bom != before.bom) __builtin_trap();
    return 0;
}
