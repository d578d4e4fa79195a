// sdl_text.cpp - Latin-1 <-> UTF-8.
#include "sdl_text.h"

namespace plat {

namespace {

// Decodes the UTF-8 sequence at s[*i]; returns the code point and moves *i
// past it, or returns -1 (and skips one byte) for malformed input.
long NextCodePoint(const std::string& s, size_t* i) {
    unsigned char lead = static_cast<unsigned char>(s[*i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || *i + length > s.size()) {
        ++*i;
        return -1;
    }
    long cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char c = static_cast<unsigned char>(s[*i + k]);
        if ((c & 0xC0) != 0x80) {
            ++*i;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    *i += length;
    return cp;
}

}  // namespace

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

std::string Utf8ToLatin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        long cp = NextCodePoint(utf8, &i);
        if (cp >= 0) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
    }
    return out;
}

// True when every byte belongs to a whole, well-formed UTF-8 sequence.
static bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();)
        if (NextCodePoint(s, &i) < 0) return false;
    return true;
}

// How many bytes at the end begin a sequence that the cut left unfinished.
static size_t UnfinishedTail(const std::string& s) {
    size_t n = s.size(), back = 0;
    while (back < 3 && back < n && (static_cast<unsigned char>(s[n - 1 - back]) & 0xC0) == 0x80) ++back;
    if (back == n) return 0;
    unsigned char lead = static_cast<unsigned char>(s[n - 1 - back]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    return length > back + 1 ? back + 1 : 0;
}

std::string ClipboardTextToLatin1(const std::string& bytes, bool utf8, bool cut) {
    std::string text = bytes.substr(0, bytes.find('\0'));
    bool ended = text.size() < bytes.size();   // the NUL came before the cut
    if (!utf8) return text;
    if (cut && !ended) text.erase(text.size() - UnfinishedTail(text));
    return IsUtf8(text) ? Utf8ToLatin1(text) : text;
}

std::vector<unsigned> TypedLatin1(const char* utf8) {
    std::vector<unsigned> out;
    std::string s = utf8 != nullptr ? utf8 : "";
    for (size_t i = 0; i < s.size();) {
        long cp = NextCodePoint(s, &i);
        if (cp >= 0x20 && cp <= 0xFF && cp != 0x7F) out.push_back(static_cast<unsigned>(cp));
    }
    return out;
}

}  // namespace plat
