// kernel_profile.cpp - GetPrivateProfileString, GetPrivateProfileInt and
// WritePrivateProfileString over kernel_profile_file, and the layer's
// HoldPrivateProfile for batches of calls.
//
// Sections and keys match whatever their case; blanks around keys and
// values are ignored; a value in a matching pair of double quotes is read
// without them.  A new file is written with LF line breaks (this is a
// Linux program); a line added to an existing file takes the line end of
// the line before it, and every other line keeps its own.
//
// Each call on a file that is not held reads the file, and each write
// rewrites it, as a single call does on Windows.  While a file is held,
// it is read once, on the first read, and the writes are collected; the
// flush, WritePrivateProfileString(NULL, NULL, NULL, file), reads the file
// as it is then, applies them all in their order and writes it once.  A
// held file that exists but could not be read (its reads gave the
// defaults) makes the flush FALSE, with GetPrivateProfileError saying
// why, and its writes are dropped: the defaults never replace the file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "kernel_profile_file.h"
#include "kernel.h"

namespace plat::profile {

namespace {

// One WritePrivateProfileString call: a value written, a key (no value)
// or a section (no key) deleted.
struct Write {
    std::string section;
    std::optional<std::string> key, value;
};

// A file held for a batch of calls.
struct Held {
    std::string path;
    bool loaded = false;       // file holds the file as read, with the writes so far
    File file;
    std::vector<Write> writes;
    std::string readError;     // why the file could not be read, when it could not
};

std::mutex gLock;              // the program's thread and a test's may both call
std::vector<Held> gHeld;
std::string gLastError;        // why the latest write failed

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Quotes a value whose blanks or quotes would otherwise be lost on reading,
// so that what is written is what is read back.
std::string Quote(const std::string& value) {
    bool blanks = !value.empty() && Trim(value).size() != value.size();
    bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return blanks || quoted ? "\"" + value + "\"" : value;
}

// Copies text into a caller's buffer of size bytes: at most size - 1
// characters and the NUL; returns the characters copied.
int CopyOut(const std::string& text, LPSTR buffer, int size) {
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Names, each followed by a NUL, and one more NUL at the end.  When they do
// not fit, the list is cut and still ends with two NULs; the result is then
// size - 2, as Windows reports it.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    std::string list;
    for (const std::string& name : names) list.append(name).push_back('\0');
    if (list.size() + 1 <= static_cast<size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.empty() ? 0 : list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), static_cast<size_t>(size) - 2);
    buffer[size - 2] = buffer[size - 1] = '\0';
    return size - 2;
}

std::vector<std::string> SectionNames(const File& file) {
    std::vector<std::string> names;
    for (const Line& line : file.lines)
        if (line.ref & kSection) names.emplace_back(Name(file, line));
    return names;
}

std::vector<std::string> KeyNames(const File& file, int section) {
    std::vector<std::string> names;
    if (section < 0) return names;
    for (int i = section + 1; i < SectionEnd(file, section); ++i)
        if (Kind(file, file.lines[i]) == LineKind::Entry) names.emplace_back(Name(file, file.lines[i]));
    return names;
}

bool HasLineBreak(const char* s) { return s != nullptr && std::strpbrk(s, "\r\n") != nullptr; }

// Names that could not be read back as what they are written for are
// refused: a line break would smuggle in other lines, a ']' would end the
// header early, and a key with '=' or starting like a header or a comment
// would read back as something else.
bool ValidNames(LPCSTR section, LPCSTR key, LPCSTR value) {
    std::string_view s = Trim(section);
    if (s.empty() || HasLineBreak(section) || s.find(']') != std::string_view::npos) return false;
    if (key != nullptr) {
        std::string_view k = Trim(key);
        if (k.empty() || HasLineBreak(key) || k.find('=') != std::string_view::npos || k[0] == '[' || k[0] == ';')
            return false;
    }
    return !HasLineBreak(value);
}

// The line end a new line takes when nothing nearer says: the first one
// of the file, LF when it has none.
Eol FileEol(const File& file) {
    for (const Line& line : file.lines)
        if (Eol eol = EolOf(file, line); eol != Eol::None) return eol;
    return Eol::Lf;
}

// Inserts new lines at index at.  The line before them gets a line end if
// it was the file's last line without one (CR LF after a text ending in a
// CR, so that the CR stays its own); the new lines take that line's end.
void InsertLines(File* file, int at, const std::vector<std::string>& texts) {
    Eol eol = FileEol(*file);
    if (at > 0) {
        Line& before = file->lines[at - 1];
        Eol ends = EolOf(*file, before);
        if (ends == Eol::None) {
            std::string text(Text(*file, before));
            Eol given = !text.empty() && text.back() == '\r' ? Eol::CrLf : eol;
            before = MakeLine(file, std::move(text), given);
        } else {
            eol = ends;
        }
    }
    std::vector<Line> lines;
    for (const std::string& text : texts) lines.push_back(MakeLine(file, text, eol));
    file->lines.insert(file->lines.begin() + at, lines.begin(), lines.end());
}

// Index after the last non-blank line of a section: where a new key goes.
int AppendPoint(const File& file, int section) {
    int point = section + 1;
    int end = SectionEnd(file, section);
    for (int i = section + 1; i < end; ++i)
        if (!Trim(Text(file, file.lines[i])).empty()) point = i + 1;
    return point;
}

// Sets a key's value; false when the file already said exactly that.
bool SetValue(File* file, const std::string& section, const std::string& key, const std::string& value) {
    int s = FindSection(*file, section);
    if (s < 0) {
        std::vector<std::string> texts;
        if (!file->lines.empty() && !Trim(Text(*file, file->lines.back())).empty()) texts.emplace_back();
        texts.push_back("[" + section + "]");
        texts.push_back(key + "=" + Quote(value));
        InsertLines(file, static_cast<int>(file->lines.size()), texts);
        return true;
    }
    int k = FindKey(*file, s, key);
    if (k < 0) {
        InsertLines(file, AppendPoint(*file, s), {key + "=" + Quote(value)});
        return true;
    }
    // The file's own spelling of the key and the line's own end are kept.
    Line& line = file->lines[k];
    std::string text = std::string(Name(*file, line)) + "=" + Quote(value);
    if (text == Text(*file, line)) return false;
    line = MakeLine(file, std::move(text), EolOf(*file, line));
    return true;
}

// Removes a section (no key) or one key; false if absent.
bool Remove(File* file, const std::string& section, const std::optional<std::string>& key) {
    int s = FindSection(*file, section);
    if (s < 0) return false;
    if (!key) {
        file->lines.erase(file->lines.begin() + s, file->lines.begin() + SectionEnd(*file, s));
        return true;
    }
    int k = FindKey(*file, s, *key);
    if (k < 0) return false;
    file->lines.erase(file->lines.begin() + k);
    return true;
}

// Applies one write; false when it changed nothing.
bool Apply(File* file, const Write& write) {
    if (write.key && write.value) return SetValue(file, write.section, *write.key, *write.value);
    return Remove(file, write.section, write.key);
}

Held* FindHeld(const char* path) {
    for (Held& held : gHeld)
        if (held.path == path) return &held;
    return nullptr;
}

// The file as calls see it now: the held copy, or the file read into
// scratch.  A file that cannot be read reads as empty.
const File& Current(const char* path, File* scratch) {
    bool exists = false;
    Held* held = path != nullptr ? FindHeld(path) : nullptr;
    if (held != nullptr) {
        if (!held->loaded) {
            if (!Load(held->path, &held->file, &exists, &held->readError)) held->file = File{};
            for (const Write& write : held->writes) Apply(&held->file, write);
            held->loaded = true;
        }
        return held->file;
    }
    std::string reason;
    if (path == nullptr || !Load(path, scratch, &exists, &reason)) *scratch = File{};
    return *scratch;
}

// The value of a key, unquoted; false when the file, section or key is missing.
bool ReadValue(LPCSTR filename, LPCSTR section, LPCSTR key, std::string* value) {
    File scratch;
    const File& file = Current(filename, &scratch);
    int s = FindSection(file, Trim(section));
    int k = s >= 0 ? FindKey(file, s, Trim(key)) : -1;
    if (k < 0) return false;
    *value = Unquote(Value(file, file.lines[k]));
    return true;
}

// Reads the file as it is now, applies the writes and writes it once, all
// under the file's lock.  Nothing is written when a file that exists
// cannot be read (it would be lost), or when nothing changes.
bool ReadModifyWrite(const std::string& path, const std::vector<Write>& writes) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        Locked locked;
        std::string reason, data;
        if (!OpenLocked(path, true, &locked, &reason)) {
            gLastError = reason;
            return false;
        }
        if (!ReadLocked(locked, &data)) {
            gLastError = std::strerror(errno);
            return false;
        }
        SweepNewFile(locked);
        File file;
        Parse(std::move(data), &file);
        bool changed = false;
        for (const Write& write : writes) changed = Apply(&file, write) || changed;
        if (!changed) return true;
        DropPadding(&file);
        switch (Save(&locked, TakeBytes(&file), &reason)) {
            case SaveResult::Done: return true;
            case SaveResult::Raced: continue;   // read what the other program made
            case SaveResult::Failed: gLastError = reason; return false;
        }
    }
    gLastError = "Another program keeps replacing the file";
    return false;
}

// A file too large for the memory there is is not written either.
bool Commit(const std::string& path, const std::vector<Write>& writes) {
    try {
        return ReadModifyWrite(path, writes);
    } catch (const std::bad_alloc&) {
        gLastError = std::strerror(ENOMEM);   // the file stays as it is
        return false;
    }
}

// Ends the hold on a file, writing what it collected.
bool Flush(const char* path) {
    Held* held = path != nullptr ? FindHeld(path) : nullptr;
    if (held == nullptr) return true;
    std::vector<Write> writes = std::move(held->writes);
    std::string name = held->path, readError = held->readError;
    gHeld.erase(gHeld.begin() + (held - gHeld.data()));
    if (!readError.empty()) {
        gLastError = readError;   // what was read was the defaults: said, never written
        return false;
    }
    return writes.empty() || Commit(name, writes);
}

}  // namespace

}  // namespace plat::profile

namespace profile = plat::profile;

// A null section lists the section names and a null key the keys of the
// section (each followed by a NUL, the list by another).  The default's
// trailing blanks are dropped, as Windows does.
int GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                            int cbReturnBuffer, LPCSTR lpszFilename) {
    if (lpszReturnBuffer == nullptr || cbReturnBuffer <= 0) return 0;
    std::lock_guard<std::mutex> guard(profile::gLock);
    if (lpszSection == nullptr || lpszEntry == nullptr) {
        profile::File scratch;
        const profile::File& file = profile::Current(lpszFilename, &scratch);
        std::vector<std::string> names =
            lpszSection == nullptr ? profile::SectionNames(file)
                                   : profile::KeyNames(file, profile::FindSection(file, profile::Trim(lpszSection)));
        return profile::CopyList(names, lpszReturnBuffer, cbReturnBuffer);
    }
    std::string value;
    if (!profile::ReadValue(lpszFilename, lpszSection, lpszEntry, &value)) {
        value = lpszDefault != nullptr ? lpszDefault : "";
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
    }
    return profile::CopyOut(value, lpszReturnBuffer, cbReturnBuffer);
}

// The default comes back only when the key is missing or its value empty.
// A value is read as Windows reads it: an optional sign, then decimal
// digits up to the first other character ("12abc" is 12); a value that
// does not start with a digit is 0.  The result wraps modulo 2^32, so a
// negative value cast back to int is itself.
UINT GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename) {
    std::string value;
    {
        std::lock_guard<std::mutex> guard(profile::gLock);
        if (lpszSection == nullptr || lpszEntry == nullptr ||
            !profile::ReadValue(lpszFilename, lpszSection, lpszEntry, &value))
            return static_cast<UINT>(nDefault);
    }
    std::string_view t = profile::Trim(value);
    if (t.empty()) return static_cast<UINT>(nDefault);
    size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    UINT result = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) result = result * 10u + static_cast<UINT>(t[i] - '0');
    return negative ? 0u - result : result;
}

// A null key deletes the section, a null value deletes the key; the file
// and a missing section are created on demand.  All three null flush a
// held file (and are TRUE for any other).  A write to a held file is only
// collected and is TRUE when its names are sound; the flush tells whether
// the writing worked.
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename) {
    std::lock_guard<std::mutex> guard(profile::gLock);
    if (lpszSection == nullptr) {
        if (lpszEntry != nullptr || lpszString != nullptr) return FALSE;
        return profile::Flush(lpszFilename) ? TRUE : FALSE;
    }
    if (lpszFilename == nullptr || !profile::ValidNames(lpszSection, lpszEntry, lpszString)) return FALSE;
    profile::Write write;
    write.section = profile::Trim(lpszSection);
    if (lpszEntry != nullptr) write.key = std::string(profile::Trim(lpszEntry));
    if (lpszEntry != nullptr && lpszString != nullptr) write.value = lpszString;
    if (profile::Held* held = profile::FindHeld(lpszFilename)) {
        if (held->loaded) profile::Apply(&held->file, write);
        held->writes.push_back(std::move(write));
        return TRUE;
    }
    return profile::Commit(lpszFilename, {write}) ? TRUE : FALSE;
}

void HoldPrivateProfile(LPCSTR lpszFilename) {
    if (lpszFilename == nullptr) return;
    std::lock_guard<std::mutex> guard(profile::gLock);
    if (profile::FindHeld(lpszFilename) != nullptr) return;
    profile::gHeld.emplace_back();
    profile::gHeld.back().path = lpszFilename;
}

// The whole file under its lock, as a flush writes a profile (a file
// another program made meanwhile is locked and written again).
BOOL WritePrivateFile(LPCSTR lpszFilename, LPCSTR lpData, DWORD cbData) {
    if (lpszFilename == nullptr || (lpData == nullptr && cbData != 0)) return FALSE;
    std::string bytes(lpData != nullptr ? lpData : "", cbData);
    std::lock_guard<std::mutex> guard(profile::gLock);
    for (int attempt = 0; attempt < 5; ++attempt) {
        profile::Locked locked;
        std::string reason;
        if (!profile::OpenLocked(lpszFilename, true, &locked, &reason)) {
            profile::gLastError = reason;
            return FALSE;
        }
        profile::SweepNewFile(locked);
        switch (profile::Save(&locked, bytes, &reason)) {
            case profile::SaveResult::Done: return TRUE;
            case profile::SaveResult::Raced: continue;
            case profile::SaveResult::Failed: profile::gLastError = reason; return FALSE;
        }
    }
    profile::gLastError = "Another program keeps replacing the file";
    return FALSE;
}

int GetPrivateProfileError(LPSTR lpszBuffer, int cbBuffer) {
    if (lpszBuffer == nullptr || cbBuffer <= 0) return 0;
    std::lock_guard<std::mutex> guard(profile::gLock);
    return profile::CopyOut(profile::gLastError, lpszBuffer, cbBuffer);
}
