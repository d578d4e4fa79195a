// kernel_profile_file.cpp - reading a profile file and taking it apart into
// classified lines, and putting it back together byte for byte.
#include "kernel_profile_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace plat::profile {

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Sets the kind, name and value of a line from its text.
void Classify(std::string_view text, Line* line) {
    line->kind = LineKind::Other;
    line->nameBegin = line->nameLength = line->valueBegin = line->valueLength = 0;
    std::string_view t = Trim(text);
    if (t.empty() || t[0] == ';') return;
    if (t[0] == '[') {
        size_t close = t.find(']');
        if (close == std::string_view::npos) return;   // without its ']' a header is kept as it is, unmatched
        std::string_view name = Trim(t.substr(1, close - 1));
        line->kind = LineKind::Section;
        line->nameBegin = static_cast<uint32_t>(name.data() - text.data());
        line->nameLength = static_cast<uint32_t>(name.size());
        return;
    }
    size_t equals = t.find('=');
    if (equals == std::string_view::npos || equals == 0) return;
    std::string_view name = Trim(t.substr(0, equals));
    std::string_view value = Trim(t.substr(equals + 1));
    line->kind = LineKind::Entry;
    line->nameBegin = static_cast<uint32_t>(name.data() - text.data());
    line->nameLength = static_cast<uint32_t>(name.size());
    line->valueBegin = static_cast<uint32_t>(value.data() - text.data());
    line->valueLength = static_cast<uint32_t>(value.size());
}

bool ReadAll(int fd, size_t size, std::string* data) {
    data->resize(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, data->data() + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;   // the file shrank meanwhile: what is there is the file
        done += static_cast<size_t>(n);
    }
    data->resize(done);
    // It may also have grown: read on to its end.
    char more[65536];
    for (;;) {
        ssize_t n = read(fd, more, sizeof more);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (data->size() + static_cast<size_t>(n) > kMaxFileSize) {
            errno = EFBIG;
            return false;
        }
        data->append(more, static_cast<size_t>(n));
    }
}

}  // namespace

std::string_view Trim(std::string_view s) {
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string_view Text(const File& file, const Line& line) {
    const std::string& source = line.made >= 0 ? file.made[static_cast<size_t>(line.made)] : file.data;
    return std::string_view(source).substr(line.begin, line.length);
}

std::string_view Name(const File& file, const Line& line) {
    return Text(file, line).substr(line.nameBegin, line.nameLength);
}

std::string_view Value(const File& file, const Line& line) {
    return Text(file, line).substr(line.valueBegin, line.valueLength);
}

Line MakeLine(File* file, std::string text, Eol eol) {
    Line line;
    line.made = static_cast<int32_t>(file->made.size());
    line.length = static_cast<uint32_t>(text.size());
    line.eol = eol;
    file->made.push_back(std::move(text));
    Classify(file->made.back(), &line);
    return line;
}

// A line ends at LF; a CR just before the LF belongs to the line end.  A CR
// anywhere else, a NUL or a byte that is not UTF-8 is text like any other.
void Parse(std::string data, File* file) {
    *file = File{};
    if (data.compare(0, 3, kBom) == 0) {
        file->bom = true;
        data.erase(0, 3);
    }
    file->data = std::move(data);
    const std::string& d = file->data;
    const char* base = d.data();
    size_t start = 0;
    while (start < d.size()) {
        const void* hit = std::memchr(base + start, '\n', d.size() - start);
        size_t end = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - base) : d.size();
        Line line;
        line.begin = static_cast<uint32_t>(start);
        line.length = static_cast<uint32_t>(end - start);
        if (hit != nullptr) {
            line.eol = Eol::Lf;
            if (end > start && d[end - 1] == '\r') {
                line.eol = Eol::CrLf;
                --line.length;
            }
        }
        Classify(std::string_view(base + start, line.length), &line);
        file->lines.push_back(line);
        start = end + 1;
    }
}

std::string Serialize(const File& file) {
    size_t size = file.bom ? 3 : 0;
    for (const Line& line : file.lines) size += line.length + 2;
    std::string out;
    out.reserve(size);
    if (file.bom) out.append(kBom);
    for (const Line& line : file.lines) {
        out.append(Text(file, line));
        if (line.eol == Eol::CrLf) out.append("\r\n");
        else if (line.eol == Eol::Lf) out.push_back('\n');
    }
    return out;
}

bool ReadLocked(const Locked& locked, std::string* data) {
    data->clear();
    if (locked.file.Get() < 0) return true;
    if (static_cast<uint64_t>(locked.info.st_size) > kMaxFileSize) {
        errno = EFBIG;
        return false;
    }
    return ReadAll(locked.file.Get(), static_cast<size_t>(locked.info.st_size), data);
}

bool Load(const std::string& path, File* file, bool* exists, std::string* reason) {
    *file = File{};
    Locked locked;
    if (!OpenLocked(path, false, &locked, reason)) {
        *exists = true;
        return false;
    }
    *exists = locked.file.Get() >= 0;
    std::string data;
    if (!ReadLocked(locked, &data)) {
        *reason = std::strerror(errno);
        return false;
    }
    Parse(std::move(data), file);
    return true;
}

bool DropPadding(File* file) {
    size_t before = file->lines.size();
    std::erase_if(file->lines, [file](const Line& line) { return Trim(Text(*file, line)) == kPaddingLine; });
    return file->lines.size() != before;
}

int FindSection(const File& file, std::string_view section) {
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const Line& line = file.lines[i];
        if (line.kind == LineKind::Section && line.nameLength == section.size() && SameName(Name(file, line), section))
            return static_cast<int>(i);
    }
    return -1;
}

int SectionEnd(const File& file, int sectionIndex) {
    size_t i = static_cast<size_t>(sectionIndex) + 1;
    while (i < file.lines.size() && file.lines[i].kind != LineKind::Section) ++i;
    return static_cast<int>(i);
}

int FindKey(const File& file, int sectionIndex, std::string_view key) {
    for (size_t i = static_cast<size_t>(sectionIndex) + 1; i < file.lines.size(); ++i) {
        const Line& line = file.lines[i];
        if (line.kind == LineKind::Section) break;
        if (line.kind == LineKind::Entry && line.nameLength == key.size() && SameName(Name(file, line), key))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace plat::profile
