// user_clipboard_text.cpp - the strict UTF-8 decoder every backend uses,
// and another program's clipboard text cut down, as it arrives, to what a
// paste can use (backend.h, PasteScan).
#include "backend.h"

namespace plat {

long DecodeUtf8(const char* bytes, size_t count, size_t* length) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    *length = 1;
    if (count == 0) return kUtf8Unfinished;
    unsigned char lead = s[0];
    size_t need = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (need == 0) return kUtf8Malformed;
    long cp = need == 1 ? lead : lead & (0x7F >> need);
    for (size_t k = 1; k < need; ++k) {
        if (k >= count) return kUtf8Unfinished;
        if ((s[k] & 0xC0) != 0x80) return kUtf8Malformed;
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    // Strict: an overlong form (C0 B1 for "1"), a surrogate (ED A0 80) and
    // a code point past U+10FFFF are malformed.
    static const long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};   // the smallest code point of each length
    if (cp < kLeast[need] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kUtf8Malformed;
    *length = need;
    return cp;
}

namespace {

// The characters a paste tells apart: digits 0 to 7 (a digit in every
// type), 8 and 9 (not in Octal), the letters a to f in either case (only
// in Hexadecimal), the separators it always skips, and all the rest.
enum class Kind { Octal, Decimal, HexLetter, Separator, Other };

Kind KindOf(unsigned ch) {
    if (ch >= '0' && ch <= '7') return Kind::Octal;
    if (ch == '8' || ch == '9') return Kind::Decimal;
    if ((ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F')) return Kind::HexLetter;
    if (ch == ',' || ch == '-' || ch == ':' || ch == ';') return Kind::Separator;
    return Kind::Other;
}

}  // namespace

// The text's bytes become characters as they come: a well-formed UTF-8
// sequence is its character (one beyond Latin-1 is '?'), and a byte that
// begins none is taken as Latin-1, so a text in the old form reads too
// and no byte hides the digits around it.  A sequence cut by the end of
// the bytes given so far waits for the next ones.
bool PasteScan::Take(const char* bytes, size_t count) {
    for (size_t i = 0; i < count && !Done(); ++i) {
        pending_.push_back(bytes[i]);
        while (!pending_.empty() && !Done()) {
            size_t length = 0;
            long cp = DecodeUtf8(pending_.data(), pending_.size(), &length);
            if (cp == kUtf8Unfinished) break;
            if (cp == kUtf8Malformed) cp = static_cast<unsigned char>(pending_[0]);
            else if (cp > 0xFF) cp = '?';
            pending_.erase(0, length);
            Character(static_cast<unsigned>(cp));
        }
    }
    return !Done();
}

// Each of the three digit sets is scanned as a paste scans it: characters
// before its first digit are skipped, then digits are kept until a
// character that is neither a digit of the set nor a separator ends it,
// or until the paste holds as many digits as it ever keeps.  A character
// is kept here when it changes one of the scans still going (one it keeps
// or one that ends it); whatever none of them notices may be left out,
// which no scan of the kept text can tell, and is left out once the first
// kVerbatim characters are kept (so a text of usual length comes as it
// is, up to the end of its runs).  So the kept text is short, and each
// type's paste finds in it what it finds in the whole text.
void PasteScan::Character(unsigned ch) {
    if (ch == 0) {   // the text ends at a NUL
        for (Run& run : runs_) run.ended = true;
        return;
    }
    Kind kind = KindOf(ch);
    bool noticed = false;
    for (int set = 0; set < 3; ++set) {
        Run& run = runs_[set];
        if (run.ended || kind == Kind::Separator) continue;
        bool digit = kind == Kind::Octal || (kind == Kind::Decimal && set >= 1) || (kind == Kind::HexLetter && set == 2);
        if (digit) {
            noticed = true;
            if (++run.kept >= kMaxDigits) run.ended = true;
        } else if (run.kept > 0) {
            noticed = true;
            run.ended = true;
        }
    }
    if (noticed || text_.size() < kVerbatim) text_.push_back(static_cast<char>(ch));
}

bool PasteScan::Done() const { return runs_[0].ended && runs_[1].ended && runs_[2].ended; }

}  // namespace plat
