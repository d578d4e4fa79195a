// fuzz_kavr_tc.cpp - kavr-tc's request handling on any bytes, line by line
// as the program reads them: every request gets one answer line, and a
// failed one is an "error: " line.
#include <string>

#include "request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string all(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlankLine(line)) continue;
        Answer answer = RunRequest(line);
        if (answer.sText.find('\n') != std::string::npos) __builtin_trap();
        if (!answer.bOk && answer.sText.rfind("error: ", 0) != 0) __builtin_trap();
    }
    return 0;
}
