// desktop_text.cpp - Latin-1 <-> UTF-8.
#include "desktop_text.h"

#include "backend.h"

namespace plat {

namespace {

// The character at s[*i] (the layer's strict decoder, backend.h), and *i
// moved past it; -1 (one byte skipped) for malformed input.
long NextCodePoint(const std::string& s, size_t* i) {
    size_t length = 1;
    long cp = DecodeUtf8(s.data() + *i, s.size() - *i, &length);
    *i += cp >= 0 ? length : 1;
    return cp >= 0 ? cp : -1;
}

}  // namespace

// Never fails, as each byte is a character: ASCII is copied and the rest become two bytes, so 0xE9
// gives 0xC3 0xA9.
std::string Latin1ToUtf8(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Keeps tab, newline and printable characters and drops the other controls, 0x7F to 0x9F included,
// so "\r\n" comes out as "\n".
std::string Latin1AsXString(const std::string& latin1) {
    std::string out;
    for (unsigned char c : latin1)
        if (c == '\t' || c == '\n' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)))
            out.push_back(static_cast<char>(c));
    return out;
}

std::string Utf8ToLatin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        long cp = NextCodePoint(utf8, &i);
        // A malformed byte vanishes, while a valid character above 0xFF leaves one '?' however
        // many bytes it took.
        if (cp >= 0) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
    }
    return out;
}

std::vector<unsigned> TypedLatin1(const char* utf8) {
    std::vector<unsigned> out;
    std::string s = utf8 != nullptr ? utf8 : "";
    for (size_t i = 0; i < s.size();) {
        long cp = NextCodePoint(s, &i);
        // Unlike Utf8ToLatin1, this drops characters above 0xFF, so a key never types a '?' in
        // their place. Control characters below 0x20 go too.
        if (cp >= 0x20 && cp <= 0xFF && cp != 0x7F) out.push_back(static_cast<unsigned>(cp));
    }
    return out;
}

}  // namespace plat
