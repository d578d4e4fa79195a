// fuzz_check_time.cpp - CheckTime on any text in any time type, checking
// on, with the user answering Yes or No: the answer is 1 or 0, and with No
// a refused text was asked about.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "calcview.h"
#include "engine.h"

namespace {
int bAnswerYes = 0;
int nAsked = 0;
}  // namespace

int FuzzAsk(int, const char*, const char*) {
    nAsked++;
    return bAnswerYes ? ANSWER_ACCEPT : ANSWER_REFUSE;
}
const CALCVIEW viewFuzz = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FuzzAsk};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetCalcView(&viewFuzz);
    FuzzedDataProvider input(data, size);
    int iTypeArg = input.ConsumeIntegralInRange<int>(0, NUM_TYPES - 1);
    iNtscPal = input.ConsumeIntegralInRange<int16_t>(0, NUM_STDS - 1);   // any of the four standards
    bAnswerYes = input.ConsumeBool();
    bTimeError = input.ConsumeBool() ? 0 : 1;
    std::string text = input.ConsumeRemainingBytesAsString();
    nAsked = 0;
    int bUse = CheckTime(text.c_str(), iTypeArg);
    if (bUse != 0 && bUse != 1) __builtin_trap();
    if (!bTimeError && (bUse != 1 || nAsked != 0)) __builtin_trap();   // checking off: always used, never asked
    if (!bUse && nAsked == 0) __builtin_trap();                         // refused only by the user's No
    return 0;
}
