// fuzz_parse_digits.cpp - ParseDigits on any text, in any display type
// (also outside 0..7) under either standard: it never reads past the text
// or its 39 characters, and a type outside 0..7 writes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>

#include "engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    int iTypeArg = input.ConsumeIntegralInRange<int>(-2, NUM_TYPES + 1);
    iNtscPal = input.ConsumeIntegralInRange<int16_t>(0, NUM_STDS - 1);   // any of the four standards
    std::string text = input.ConsumeRemainingBytesAsString();   // a NUL inside ends the text early
    CALCREG reg = {0x5A5A5A5A, 3};
    ParseDigits(text.c_str(), &reg, iTypeArg);
    if ((iTypeArg < 0 || iTypeArg >= NUM_TYPES) && (reg.lCount != 0x5A5A5A5A || reg.iType != 3)) __builtin_trap();
    return 0;
}
