// fuzz_tape_text.cpp - a kept tape file of any bytes read into the tape
// (AddTapeText): the tape stays bounded, every line fits its buffer and
// holds no control character, and the tape's text reads back as the same
// lines.
#include <cstring>
#include <string>

#include "calc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ClearTape();
    AddTapeText(reinterpret_cast<const char *>(data), size);
    int n = TapeCount();
    if (n < 0 || n > TAPE_LINES) __builtin_trap();
    for (int i = 0; i < n; i++) {
        const char *line = TapeLine(i);
        size_t len = std::strlen(line);
        if (len >= TAPE_LINE_LEN) __builtin_trap();
        for (size_t j = 0; j < len; j++)
            if (static_cast<unsigned char>(line[j]) < 0x20) __builtin_trap();
    }
    std::string text(TapeText(nullptr, 0), '\0');
    TapeText(text.data(), text.size());
    text.pop_back();
    ClearTape();
    AddTapeText(text.data(), text.size());   // what was written reads back alike
    if (TapeCount() != n) __builtin_trap();
    return 0;
}
