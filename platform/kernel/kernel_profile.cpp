// kernel_profile.cpp - GetPrivateProfileString, GetPrivateProfileInt and
// WritePrivateProfileString over kernel_profile_file.
//
// Sections and keys match whatever their case; blanks around keys and
// values are ignored; a value in a matching pair of double quotes is read
// without them.  A new file is written with LF line breaks (this is a
// Linux program; an existing file keeps its own CR LF or LF).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kernel_profile_file.h"
#include "win16.h"

namespace plat::profile {

namespace {

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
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
        if (line.kind == LineKind::Section) names.push_back(line.name);
    return names;
}

std::vector<std::string> KeyNames(const File& file, int section) {
    std::vector<std::string> names;
    if (section < 0) return names;
    for (int i = section + 1; i < SectionEnd(file, section); ++i)
        if (file.lines[i].kind == LineKind::Entry) names.push_back(file.lines[i].name);
    return names;
}

// The value of a key, unquoted; false when the file, section or key is missing.
bool ReadValue(LPCSTR filename, LPCSTR section, LPCSTR key, std::string* value) {
    File file;
    bool exists = false;
    if (filename == nullptr || !Load(filename, &file, &exists)) return false;
    int s = FindSection(file, Trim(section));
    int k = s >= 0 ? FindKey(file, s, Trim(key)) : -1;
    if (k < 0) return false;
    *value = Unquote(file.lines[k].value);
    return true;
}

bool HasLineBreak(const char* s) { return s != nullptr && std::strpbrk(s, "\r\n") != nullptr; }

// Names that could not be read back as what they are written for are
// refused: a line break would smuggle in other lines, a ']' would end the
// header early, and a key with '=' or starting like a header or a comment
// would read back as something else.
bool ValidNames(LPCSTR section, LPCSTR key, LPCSTR value) {
    std::string s = Trim(section);
    if (s.empty() || HasLineBreak(section) || s.find(']') != std::string::npos) return false;
    if (key != nullptr) {
        std::string k = Trim(key);
        if (k.empty() || HasLineBreak(key) || k.find('=') != std::string::npos || k[0] == '[' || k[0] == ';')
            return false;
    }
    return !HasLineBreak(value);
}

// Index after the last non-blank line of a section: where a new key goes.
int AppendPoint(const File& file, int section) {
    int point = section + 1;
    for (int i = section + 1; i < SectionEnd(file, section); ++i)
        if (!Trim(file.lines[i].text).empty()) point = i + 1;
    return point;
}

void SetValue(File* file, const std::string& section, const std::string& key, const std::string& value) {
    int s = FindSection(*file, section);
    if (s < 0) {
        if (!file->lines.empty() && !Trim(file->lines.back().text).empty()) file->lines.push_back(ParseLine(""));
        file->lines.push_back(ParseLine("[" + section + "]"));
        s = static_cast<int>(file->lines.size()) - 1;
    }
    int k = FindKey(*file, s, key);
    if (k >= 0) {
        // The file's own spelling of the key is kept.
        file->lines[k] = ParseLine(file->lines[k].name + "=" + Quote(value));
    } else {
        file->lines.insert(file->lines.begin() + AppendPoint(*file, s), ParseLine(key + "=" + Quote(value)));
    }
}

// Removes a section (key null) or one key (value null); false if absent.
bool Remove(File* file, const std::string& section, LPCSTR key) {
    int s = FindSection(*file, section);
    if (s < 0) return false;
    if (key == nullptr) {
        file->lines.erase(file->lines.begin() + s, file->lines.begin() + SectionEnd(*file, s));
        return true;
    }
    int k = FindKey(*file, s, Trim(key));
    if (k < 0) return false;
    file->lines.erase(file->lines.begin() + k);
    return true;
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
    if (lpszSection == nullptr || lpszEntry == nullptr) {
        profile::File file;
        bool exists = false;
        if (lpszFilename == nullptr || !profile::Load(lpszFilename, &file, &exists)) file = profile::File{};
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
    if (lpszSection == nullptr || lpszEntry == nullptr ||
        !profile::ReadValue(lpszFilename, lpszSection, lpszEntry, &value) || profile::Trim(value).empty())
        return static_cast<UINT>(nDefault);
    std::string t = profile::Trim(value);
    size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
    UINT result = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) result = result * 10u + static_cast<UINT>(t[i] - '0');
    return negative ? 0u - result : result;
}

// A null key deletes the section, a null value deletes the key; the file
// and a missing section are created on demand.  Nothing is written when a
// file that exists cannot be read (it would be lost), or when nothing changes.
BOOL WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename) {
    if (lpszSection == nullptr) return lpszEntry == nullptr && lpszString == nullptr ? TRUE : FALSE;
    if (lpszFilename == nullptr || !profile::ValidNames(lpszSection, lpszEntry, lpszString)) return FALSE;
    profile::File file;
    bool exists = false;
    if (!profile::Load(lpszFilename, &file, &exists)) return FALSE;
    std::string section = profile::Trim(lpszSection);
    if (lpszEntry == nullptr || lpszString == nullptr) {
        if (!profile::Remove(&file, section, lpszEntry)) return TRUE;
    } else {
        profile::File before = file;
        profile::SetValue(&file, section, profile::Trim(lpszEntry), lpszString);
        bool same = exists && before.lines.size() == file.lines.size() &&
                    std::equal(before.lines.begin(), before.lines.end(), file.lines.begin(),
                               [](const profile::Line& a, const profile::Line& b) { return a.text == b.text; });
        if (same) return TRUE;
    }
    return profile::Save(lpszFilename, file) ? TRUE : FALSE;
}
