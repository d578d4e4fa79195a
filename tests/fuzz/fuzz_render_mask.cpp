// fuzz_render_mask.cpp - RenderDigits and MaskDigits for any count, type,
// standard and flag word stay inside their buffers; and the display text
// of a count the display shows in full (a time count within the day, a
// number count within the type's digits) reads back to the count.  Then
// MaskDigits of any string (what typing and pasting bring), held in a
// buffer of its own length so that a read past its NUL is caught.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine.h"

namespace {

// Counts below this show in full in a number type (6 hex, 8 octal, 7 decimal digits).
int64_t NumberLimit(int iTypeArg) {
    switch (iTypeArg) {
    case TYPE_HEX: return 0x1000000;
    case TYPE_OCTAL: return 0100000000;
    default: return 10000000;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    int iTypeArg = input.ConsumeIntegralInRange<int>(0, NUM_TYPES - 1);
    iNtscPal = input.ConsumeIntegralInRange<int16_t>(-1, NUM_STDS);   // the four standards, or one beside them (PAL)
    uint16_t wFlags = input.ConsumeBool() ? input.ConsumeIntegral<uint16_t>() : 0;
    int32_t lCount = input.ConsumeIntegral<int32_t>();
    bool bInRange = input.ConsumeBool();
    if (bInRange) {
        int64_t lLimit = iTypeArg < NUM_TIME_TYPES ? alWrap[RateRow(iTypeArg)] : NumberLimit(iTypeArg);
        lCount = static_cast<int32_t>((static_cast<int64_t>(lCount) % lLimit + lLimit) % lLimit);
        wFlags = 0;
    }
    char szDigits[ENGINE_BUF + 8], szWork[ENGINE_BUF + 8];
    std::memset(szDigits, 'G', sizeof szDigits);
    std::memset(szWork, 'G', sizeof szWork);
    CALCREG reg = {lCount, static_cast<int16_t>(iTypeArg)};
    RenderDigits(&reg, szDigits, iTypeArg, wFlags);
    if (std::memchr(szDigits, '\0', ENGINE_BUF) == nullptr || szDigits[ENGINE_BUF] != 'G') __builtin_trap();
    const char* szText = MaskDigits(szDigits, szWork, iTypeArg, wFlags);
    if (szText < szWork || szText >= szWork + ENGINE_BUF) __builtin_trap();
    if (std::memchr(szWork, '\0', ENGINE_BUF) == nullptr || szWork[ENGINE_BUF] != 'G') __builtin_trap();
    if (bInRange) {
        CALCREG back = {0, static_cast<int16_t>(iTypeArg)};
        ParseDigits(szText, &back, iTypeArg);
        if (back.lCount != lCount) __builtin_trap();
    }
    std::string sAny = input.ConsumeRandomLengthString(ENGINE_BUF - 1);
    std::unique_ptr<char[]> pAny(new char[sAny.size() + 1]);
    std::memcpy(pAny.get(), sAny.c_str(), sAny.size() + 1);
    std::memset(szWork, 'G', sizeof szWork);
    szText = MaskDigits(pAny.get(), szWork, iTypeArg, wFlags);
    if (szText < szWork || szText >= szWork + ENGINE_BUF) __builtin_trap();
    if (std::memchr(szWork, '\0', ENGINE_BUF) == nullptr || szWork[ENGINE_BUF] != 'G') __builtin_trap();
    return 0;
}
