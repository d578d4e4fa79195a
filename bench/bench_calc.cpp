/*
 * bench_calc.cpp - what the tape and the undo steps cost a key: the same
 * sum ("1 2 3 4 +", five keys) run through RunKey, which makes each key a
 * step and writes the tape, beside the floor of the same operations called
 * directly with neither; then Undo and Redo of a step, and the text of a
 * full tape (10,000 lines, Copy Tape's and --tape's work).
 * Each iteration of the sums is five keys.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include <string>

#include "calc.h"
#include "calcview.h"

namespace {

/* A screen that keeps the display text, as the operations read it back,
 * and shows nothing else. */
char szShown[ENGINE_BUF] = "0";
void KeepText(const char *szText) { std::strncpy(szShown, szText, ENGINE_BUF - 2); }
void GiveText(char *szBuf) { std::memcpy(szBuf, szShown, sizeof szShown); }
const CALCVIEW viewKept = {GiveText, KeepText, nullptr, nullptr, nullptr, nullptr, nullptr};

void Start()
{
    SetCalcView(&viewKept);
    iType = TYPE_TVFRAMES;
    iNtscPal = STD_NTSC;
    bTimeError = 1;                      /* every check parses and validates (and passes) */
    ResetCalculator();
    ClearTape();
    SetDisplayType(iType);
}

void SumThroughKeys(benchmark::State &state)
{
    Start();
    for (auto _ : state) {
        RunKey(IDK_1);
        RunKey(IDK_2);
        RunKey(IDK_3);
        RunKey(IDK_4);
        RunKey(IDK_ADD);
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(SumThroughKeys);

/* The floor: the same operations with no step and no tape line. */
void SumDirect(benchmark::State &state)
{
    Start();
    for (auto _ : state) {
        EnterDigit('1');
        EnterDigit('2');
        EnterDigit('3');
        EnterDigit('4');
        DoArith('+');
        ClearTape();                     /* DoArith still writes its two lines */
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(SumDirect);

void UndoAndRedo(benchmark::State &state)
{
    Start();
    RunKey(IDK_5);
    RunKey(IDK_ENTER);
    RunKey(IDK_ADD);
    for (auto _ : state) {
        Undo();
        Redo();
    }
}
BENCHMARK(UndoAndRedo);

void FullTapeText(benchmark::State &state)
{
    Start();
    for (int i = 0; i < TAPE_LINES; i++)
        AddTapeLine("= 23:59:59:29");
    std::string sText(TapeText(nullptr, 0), '\0');
    for (auto _ : state)
        benchmark::DoNotOptimize(TapeText(sText.data(), sText.size()));
    state.SetBytesProcessed(state.iterations() * (int64_t)sText.size());
}
BENCHMARK(FullTapeText);

}  // namespace

BENCHMARK_MAIN();
