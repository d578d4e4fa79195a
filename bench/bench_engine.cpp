/*
 * bench_engine.cpp - how fast the engine renders, masks and parses, per
 * count, over every count of a day; beside two baselines in the same run:
 * a formatted print of the same labels, and a bare division digit loop.
 * Each iteration is one count, so the time per iteration is ns per count.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine.h"

namespace {

/* The number of counts a day has in the type's row (a TV day under NTSC
 * for the number types). */
int32_t DayOf(int iType)
{
    int iRow = RateRow(iType);
    return alWrap[iRow < 0 ? 0 : iRow];
}

void BM_RenderAndMask(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    int32_t lDay = DayOf(iType);
    CALCREG reg = {0, static_cast<int16_t>(iType)};
    char szDigits[ENGINE_BUF];
    char szWork[ENGINE_BUF];
    for (auto _ : state) {
        RenderDigits(&reg, szDigits, iType, 0);
        benchmark::DoNotOptimize(MaskDigits(szDigits, szWork, iType, 0));
        if (++reg.lCount == lDay)
            reg.lCount = 0;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

void BM_Parse(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    int32_t lDay = DayOf(iType);
    /* every display text of the day, one 16-byte slot each */
    std::vector<char> acTexts(static_cast<size_t>(lDay) * 16);
    for (int32_t l = 0; l < lDay; l++) {
        CALCREG reg = {l, static_cast<int16_t>(iType)};
        char szDigits[ENGINE_BUF];
        char szWork[ENGINE_BUF];
        RenderDigits(&reg, szDigits, iType, 0);
        snprintf(&acTexts[static_cast<size_t>(l) * 16], 16, "%s", MaskDigits(szDigits, szWork, iType, 0));
    }
    CALCREG reg = {0, static_cast<int16_t>(iType)};
    int32_t l = 0;
    for (auto _ : state) {
        ParseDigits(&acTexts[static_cast<size_t>(l) * 16], &reg, iType);
        benchmark::DoNotOptimize(reg.lCount);
        if (++l == lDay)
            l = 0;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

/* Baseline: the TV Frames labels of the day by formatted print. */
void BM_SnprintfLabel(benchmark::State &state)
{
    int32_t l = 0;
    char szText[ENGINE_BUF];
    for (auto _ : state) {
        int32_t lFrames = l % 30, lSeconds = l / 30 % 60, lMinutes = l / 1800 % 60, lHours = l / 108000;
        snprintf(szText, sizeof szText, "%02d:%02d:%02d:%02d", lHours, lMinutes, lSeconds, lFrames);
        benchmark::DoNotOptimize(szText);
        if (++l == alWrap[0])
            l = 0;
    }
}

/* Baseline: the eight place digits of the day by bare divisions. */
void BM_DigitLoop(benchmark::State &state)
{
    uint32_t u = 0;
    char szText[ENGINE_BUF];
    for (auto _ : state) {
        uint32_t uRest = u;
        for (int iPlace = 0; iPlace < 8; iPlace++) {
            uint32_t d = uRest / static_cast<uint32_t>(alPlaceValue[0][iPlace]);
            uRest -= d * static_cast<uint32_t>(alPlaceValue[0][iPlace]);
            szText[iPlace] = static_cast<char>('0' + d);
        }
        szText[8] = '\0';
        benchmark::DoNotOptimize(szText);
        if (++u == static_cast<uint32_t>(alWrap[0]))
            u = 0;
    }
}

}  // namespace

BENCHMARK(BM_RenderAndMask)->DenseRange(0, NUM_TYPES - 1);
BENCHMARK(BM_Parse)->DenseRange(0, NUM_TYPES - 1);
BENCHMARK(BM_SnprintfLabel);
BENCHMARK(BM_DigitLoop);

/* The AskYesNo of the time check is never reached here. */
int AskYesNo(const char *)
{
    return 0;
}

BENCHMARK_MAIN();
