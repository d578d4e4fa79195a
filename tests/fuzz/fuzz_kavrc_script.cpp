// fuzz_kavrc_script.cpp - kavrc's script words: any bytes as a script,
// with or without tracing and the stack, from a fresh calculator each
// time; the calculator's entry invariants hold afterwards.
#include <cstdio>

#include "calc.h"
#include "engine.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    ScriptOptions options;
    options.bTrace = (data[0] & 1) != 0;
    options.bStack = (data[0] & 2) != 0;
    // The settings a fresh program starts with.
    iType = TYPE_TVFRAMES;
    iNtscPal = STD_NTSC;
    bTimeError = 0;
    bDivideError = 0;
    FILE* in = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    FILE* out = std::fopen("/dev/null", "w");
    if (in == nullptr || out == nullptr) __builtin_trap();
    int status = RunScript(in, out, out, options);
    std::fclose(in);
    std::fclose(out);
    if (status != 0 && status != 1) __builtin_trap();
    if (!EntryInvariantsHold()) __builtin_trap();
    return 0;
}
