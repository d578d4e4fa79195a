// fuzz_format_for_copy.cpp - FormatForCopy for any count, type, standard
// and format number (also outside the type's list) writes one text inside
// its buffer and returns the buffer.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

#include "engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    iNtscPal = input.ConsumeIntegralInRange<int16_t>(0, NUM_STDS - 1);   // any of the four standards
    CALCREG reg;
    reg.iType = static_cast<int16_t>(input.ConsumeIntegralInRange<int>(0, NUM_TYPES - 1));
    reg.lCount = input.ConsumeIntegral<int32_t>();
    int n = input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(0, aiFormatCount[reg.iType] - 1)
                                : input.ConsumeIntegral<int>();
    char szBuf[ENGINE_BUF + 8];
    std::memset(szBuf, 'G', sizeof szBuf);
    if (FormatForCopy(&reg, szBuf, n) != szBuf) __builtin_trap();
    if (std::memchr(szBuf, '\0', ENGINE_BUF) == nullptr || szBuf[ENGINE_BUF] != 'G') __builtin_trap();
    return 0;
}
