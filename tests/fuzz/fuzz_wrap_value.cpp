// fuzz_wrap_value.cpp - WrapValue for any count and type: a time count
// from minus one day on lands within one day and stays there when wrapped
// again (one below gets the day added once and stays negative); a number
// count and a type outside the time types are left alone.
#include <fuzzer/FuzzedDataProvider.h>

#include "engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    iNtscPal = input.ConsumeIntegralInRange<int16_t>(0, NUM_STDS - 1);   // any of the four standards
    CALCREG reg;
    reg.iType = input.ConsumeIntegral<int16_t>();
    if (input.ConsumeBool()) reg.iType = static_cast<int16_t>(reg.iType & 7);
    reg.lCount = input.ConsumeIntegral<int32_t>();
    CALCREG before = reg;
    WrapValue(&reg);
    if (reg.iType != before.iType) __builtin_trap();
    if (before.iType >= 0 && before.iType < NUM_TIME_TYPES) {
        int32_t lDay = alWrap[RateRow(before.iType)];
        if (before.lCount < -lDay) {
            if (reg.lCount != before.lCount + lDay) __builtin_trap();
            return 0;
        }
        if (reg.lCount < 0 || reg.lCount >= lDay) __builtin_trap();
        CALCREG again = reg;
        WrapValue(&again);
        if (again.lCount != reg.lCount) __builtin_trap();
    } else if (reg.lCount != before.lCount) {
        __builtin_trap();
    }
    return 0;
}
