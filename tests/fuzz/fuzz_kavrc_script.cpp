// fuzz_kavrc_script.cpp - kavrc's script words: any bytes as a script,
// with or without tracing and the stack, from a fresh calculator each
// time; the calculator's entry invariants hold afterwards.
#include <fcntl.h>
#include <unistd.h>

#include <string_view>

#include "calc.h"
#include "engine.h"
#include "output.h"
#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    ScriptOptions options;
    options.bTrace = (data[0] & 1) != 0;
    options.bStack = (data[0] & 2) != 0;
    static const int fdNull = open("/dev/null", O_WRONLY);
    if (fdNull < 0) __builtin_trap();
    static Output out(fdNull), err(fdNull);
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    int status = RunScriptText(text, out, err, options);
    out.Flush();
    err.Flush();
    if (status != 0 && status != 1) __builtin_trap();
    if (!EntryInvariantsHold()) __builtin_trap();
    return 0;
}
