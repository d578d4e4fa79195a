// fuzz_paste_scan.cpp - PasteScan on any bytes, fed in two pieces split
// where the input says: the kept text is the same however the bytes are
// split, it stays short, and for each digit set a paste's scan finds in it
// exactly the digits it finds in the whole text.
#include <string>

#include "backend.h"

namespace {

// The paste's scan of a text for one digit set (0: 0-7; 1: 0-9; 2: 0-9 and
// a-f/A-F): the first run of its digits, separators , - : ; skipped, at most
// PasteScan::kMaxDigits of them, the text ending at a NUL.
std::string FirstRun(const std::string& text, int set) {
    std::string kept;
    for (unsigned char c : text) {
        if (c == '\0' || static_cast<int>(kept.size()) >= plat::PasteScan::kMaxDigits) break;
        if (c == ',' || c == '-' || c == ':' || c == ';') continue;
        bool digit = (c >= '0' && c <= '7') || (set >= 1 && (c == '8' || c == '9')) ||
                     (set == 2 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (digit) kept.push_back(static_cast<char>(c));
        else if (!kept.empty()) break;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t split = text.empty() ? 0 : data[0] % (text.size() + 1);
    plat::PasteScan whole, pieces;
    whole.Take(text.data(), text.size());
    pieces.Take(text.data(), split);
    pieces.Take(text.data() + split, text.size() - split);
    if (whole.Text() != pieces.Text()) __builtin_trap();
    if (whole.Text().size() > plat::PasteScan::kVerbatim + 3 * (plat::PasteScan::kMaxDigits + 1)) __builtin_trap();
    // Bytes outside ASCII are never digits, whichever way they decode.
    for (int set = 0; set < 3; ++set)
        if (FirstRun(text, set) != FirstRun(whole.Text(), set)) __builtin_trap();
    return 0;
}
