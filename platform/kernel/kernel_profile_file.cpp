// kernel_profile_file.cpp - reading, classifying and safely rewriting the
// lines of a profile file.
#include "kernel_profile_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat::profile {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// The file to replace: a symbolic link's target, so the link stays a link.
std::string RealTarget(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file beside target, created exclusively; -1 on failure.
int CreateSibling(const std::string& target, std::string* name) {
    static int counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        int fd = open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string Serialize(const File& file) {
    std::string out;
    const char* eol = file.crlf ? "\r\n" : "\n";
    for (const Line& line : file.lines) out.append(line.text).append(eol);
    return out;
}

}  // namespace

std::string Trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

Line ParseLine(const std::string& text) {
    Line line;
    line.text = text;
    std::string t = Trim(text);
    if (t.empty() || t[0] == ';') return line;
    if (t[0] == '[') {
        size_t close = t.find(']');
        if (close != std::string::npos) {
            line.kind = LineKind::Section;
            line.name = Trim(t.substr(1, close - 1));
        }
        return line;   // without its ']' a header is kept as it is, unmatched
    }
    size_t equals = t.find('=');
    if (equals == std::string::npos || equals == 0) return line;
    line.kind = LineKind::Entry;
    line.name = Trim(t.substr(0, equals));
    line.value = Trim(t.substr(equals + 1));
    return line;
}

bool Load(const std::string& path, File* file, bool* exists) {
    *file = File{};
    *exists = false;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    *exists = true;
    if (!S_ISREG(info.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string data = buffer.str();
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);   // a UTF-8 mark is not text
    size_t first = data.find('\n');
    file->crlf = first != std::string::npos && first > 0 && data[first - 1] == '\r';
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string text = data.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        file->lines.push_back(ParseLine(text));
        start = end + 1;
    }
    return true;
}

bool Save(const std::string& path, const File& file) {
    std::string target = RealTarget(path);
    struct stat info;
    bool existed = stat(target.c_str(), &info) == 0;
    std::string temporary;
    int fd = CreateSibling(target, &temporary);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, Serialize(file));
    if (ok && existed) ok = fchmod(fd, info.st_mode & 07777) == 0;
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok;
}

int FindSection(const File& file, const std::string& section) {
    for (size_t i = 0; i < file.lines.size(); ++i)
        if (file.lines[i].kind == LineKind::Section && SameName(file.lines[i].name, section)) return static_cast<int>(i);
    return -1;
}

int SectionEnd(const File& file, int sectionIndex) {
    size_t i = static_cast<size_t>(sectionIndex) + 1;
    while (i < file.lines.size() && file.lines[i].kind != LineKind::Section) ++i;
    return static_cast<int>(i);
}

int FindKey(const File& file, int sectionIndex, const std::string& key) {
    int end = SectionEnd(file, sectionIndex);
    for (int i = sectionIndex + 1; i < end; ++i)
        if (file.lines[i].kind == LineKind::Entry && SameName(file.lines[i].name, key)) return i;
    return -1;
}

}  // namespace plat::profile
