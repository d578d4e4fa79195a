// kernel_profile_file.cpp - reading a profile file and taking it apart into
// classified lines, and putting it back together byte for byte.
#include "kernel_profile_file.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <unistd.h>

namespace plat::profile {

namespace {

// Works on a profile file as an ordered list of line records rather than as parsed settings. Load
// reads the bytes and Parse cuts them into records holding offsets into one stored text; MakeLine
// adds records whose text lives in a separate store. Text, Name and Value turn a record back into
// characters, and Serialize joins the records in list order. Editing therefore means inserting,
// replacing or erasing records, while untouched lines keep their exact bytes.
constexpr char kBom[] = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Folds ASCII letters only, whatever the locale; other bytes, including those of UTF-8 sequences,
// must match exactly.
int Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// What a line's text is: its kind, and the name and value as views into
// the text.
struct Parts {
    LineKind kind = LineKind::Other;
    std::string_view name, value;
};

Parts Classify(std::string_view text) {
    Parts parts;
    std::string_view t = Trim(text);
    if (t.empty() || t[0] == ';') return parts;
    if (t[0] == '[') {
        size_t close = t.find(']');
        if (close == std::string_view::npos) return parts;   // without its ']' a header is kept as it is, unmatched
        parts.kind = LineKind::Section;
        parts.name = Trim(t.substr(1, close - 1));
        return parts;
    }
    size_t equals = t.find('=');
    if (equals == std::string_view::npos || equals == 0) return parts;
    parts.kind = LineKind::Entry;
    parts.name = Trim(t.substr(0, equals));
    parts.value = Trim(t.substr(equals + 1));
    return parts;
}

// A line of the file's bytes starting at begin: its text and line end.
std::string_view DataText(const std::string& data, size_t begin, Eol* eol) {
    const char* base = data.data();
    const void* hit = std::memchr(base + begin, '\n', data.size() - begin);
    size_t end = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - base) : data.size();
    *eol = Eol::None;
    if (hit != nullptr) {
        *eol = Eol::Lf;
        if (end > begin && data[end - 1] == '\r') {
            *eol = Eol::CrLf;
            --end;
        }
    }
    return std::string_view(base + begin, end - begin);
}

// The size is only the starting guess: the result is cut if the file ends sooner and extended if
// it runs on. On failure errno holds the reason.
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
        // Checked before appending, so a file growing during the read cannot pass the limit Load
        // applied to its initial size.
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
    if (line.ref & kMade) return file.made[line.ref & kRefMask].text;
    Eol eol;
    return DataText(file.data, line.ref & kRefMask, &eol);
}

Eol EolOf(const File& file, const Line& line) {
    if (line.ref & kMade) return file.made[line.ref & kRefMask].eol;
    Eol eol;
    DataText(file.data, line.ref & kRefMask, &eol);
    return eol;
}

LineKind Kind(const File& file, const Line& line) {
    return line.ref & kSection ? LineKind::Section : Classify(Text(file, line)).kind;
}

std::string_view Name(const File& file, const Line& line) { return Classify(Text(file, line)).name; }

std::string_view Value(const File& file, const Line& line) { return Classify(Text(file, line)).value; }

Line MakeLine(File* file, std::string text, Eol eol) {
    Line line;
    line.ref = static_cast<uint32_t>(file->made.size()) | kMade;
    if (Classify(text).kind == LineKind::Section) line.ref |= kSection;
    file->made.push_back({std::move(text), eol});
    return line;
}

// A line ends at LF; a CR just before the LF belongs to the line end.  A CR
// anywhere else, a NUL or a byte that is not UTF-8 is text like any other.
// The lines are counted first, so that their vector is made once.
void Parse(std::string data, File* file) {
    *file = File{};
    if (data.compare(0, 3, kBom) == 0) {
        file->bom = true;
        data.erase(0, 3);
    }
    file->data = std::move(data);
    const std::string& d = file->data;
    const char* base = d.data();
    size_t count = 0;
    for (const char* p = base; (p = static_cast<const char*>(std::memchr(p, '\n', d.size() - (p - base)))) != nullptr; ++p)
        ++count;
    // With room for the lines a save adds (a program's own sections):
    // growing the vector of a large file would hold it twice.
    file->lines.reserve(count + 1 + 256);
    size_t start = 0;
    while (start < d.size()) {
        const void* hit = std::memchr(base + start, '\n', d.size() - start);
        size_t end = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - base) : d.size();
        Line line;
        line.ref = static_cast<uint32_t>(start);
        // Only a line whose first non-blank is '[' can be a header.
        size_t first = start;
        while (first < end && IsBlank(d[first])) ++first;
        if (first < end && d[first] == '[' && Classify(std::string_view(base + start, end - start)).kind == LineKind::Section)
            line.ref |= kSection;
        file->lines.push_back(line);
        start = end + 1;
    }
}

namespace {

// A stretch of the file as it now stands: bytes [begin, end) of File::data
// (lines that follow each other there), or one made line (made >= 0).
struct Piece {
    size_t begin = 0, end = 0;
    int64_t made = -1;
};

std::vector<Piece> Pieces(const File& file) {
    std::vector<Piece> pieces;
    const std::string& d = file.data;
    for (const Line& line : file.lines) {
        if (line.ref & kMade) {
            Piece piece;
            piece.made = line.ref & kRefMask;
            pieces.push_back(piece);
            continue;
        }
        size_t begin = line.ref & kRefMask;
        const void* hit = std::memchr(d.data() + begin, '\n', d.size() - begin);
        size_t end = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - d.data()) + 1 : d.size();
        if (!pieces.empty() && pieces.back().made < 0 && pieces.back().end == begin) {
            pieces.back().end = end;
        } else {
            Piece piece;
            piece.begin = begin;
            piece.end = end;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

std::string Join(const File& file, const std::vector<Piece>& pieces) {
    size_t size = file.bom ? 3 : 0;
    for (const Piece& piece : pieces)
        size += piece.made >= 0 ? file.made[static_cast<size_t>(piece.made)].text.size() + 2 : piece.end - piece.begin;
    std::string out;
    out.reserve(size);
    if (file.bom) out.append(kBom);
    for (const Piece& piece : pieces) {
        if (piece.made < 0) {
            out.append(file.data, piece.begin, piece.end - piece.begin);
            continue;
        }
        const MadeLine& made = file.made[static_cast<size_t>(piece.made)];
        out.append(made.text);
        if (made.eol == Eol::CrLf) out.append("\r\n");
        else if (made.eol == Eol::Lf) out.push_back('\n');
    }
    return out;
}

}  // namespace

std::string Serialize(const File& file) { return Join(file, Pieces(file)); }

// The lines go before the bytes are put together, and the file's own bytes
// after: at most the file and its new bytes are held at once.
std::string TakeBytes(File* file) {
    std::vector<Piece> pieces = Pieces(*file);
    std::vector<Line>().swap(file->lines);
    std::string out = Join(*file, pieces);
    *file = File{};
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
    // A file too large for the memory there is cannot be read either: the
    // caller gets the defaults and the reason, never a crash.
    try {
        std::string data;
        if (!ReadLocked(locked, &data)) {
            *reason = std::strerror(errno);
            return false;
        }
        Parse(std::move(data), file);
    } catch (const std::bad_alloc&) {
        *file = File{};
        *reason = std::strerror(ENOMEM);
        return false;
    }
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
        if ((line.ref & kSection) != 0 && SameName(Name(file, line), section)) return static_cast<int>(i);
    }
    return -1;
}

int SectionEnd(const File& file, int sectionIndex) {
    size_t i = static_cast<size_t>(sectionIndex) + 1;
    while (i < file.lines.size() && (file.lines[i].ref & kSection) == 0) ++i;
    return static_cast<int>(i);
}

int FindKey(const File& file, int sectionIndex, std::string_view key) {
    for (size_t i = static_cast<size_t>(sectionIndex) + 1; i < file.lines.size(); ++i) {
        const Line& line = file.lines[i];
        if ((line.ref & kSection) != 0) break;
        Parts parts = Classify(Text(file, line));
        if (parts.kind == LineKind::Entry && SameName(parts.name, key)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace plat::profile
