/*
 * bench_engine.cpp - how fast the engine renders, masks and parses, per
 * count, over every count of a day and over a day of counts from 100
 * hours on; beside baselines in the same run: a formatted print of the
 * same labels, a digit loop dividing by the place values of the table,
 * and the floor: per time type, a digit loop whose divisors are
 * compile-time constants, writing the type's zero-padded label (the way a
 * converter written for one rate would).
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

/* Renders and masks the counts lFirst .. lEnd - 1 of iType, round and
 * round, one count an iteration: by RenderMasked, the call the display
 * and kavr-tc make, or (bSeparate) by RenderDigits then MaskDigits. */
void RenderAndMaskRange(benchmark::State &state, int iType, int32_t lFirst, int32_t lEnd, int bSeparate = 0)
{
    CALCREG reg = {lFirst, static_cast<int16_t>(iType)};
    char szDigits[ENGINE_BUF];
    char szWork[ENGINE_BUF];
    for (auto _ : state) {
        if (bSeparate) {
            RenderDigits(&reg, szDigits, iType, 0);
            benchmark::DoNotOptimize(MaskDigits(szDigits, szWork, iType, 0));
        } else {
            benchmark::DoNotOptimize(RenderMasked(&reg, szWork, iType));
        }
        if (++reg.lCount == lEnd)
            reg.lCount = lFirst;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

void BM_RenderAndMask(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    RenderAndMaskRange(state, iType, 0, DayOf(iType));
}

/* The same by the two calls the copy formats and tests make. */
void BM_RenderThenMask(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    RenderAndMaskRange(state, iType, 0, DayOf(iType), 1);
}

/* The same for the day of counts that starts at 100 hours (1,000,000 feet of 35mm and 16mm):
 * the first place takes three digits. */
void BM_RenderAndMaskLong(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    int iRow = RateRow(iType);
    int32_t lFirst = iRow < 0 ? 0 : 10 * alPlaceValue[iRow][0];
    RenderAndMaskRange(state, iType, lFirst, lFirst + DayOf(iType));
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

/* Baseline: the eight place digits of the day by divisions by the place
 * values of the table, loaded from memory. */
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

/* ---- The floor: constant divisors, one label per rate ---------------- */

char *PutTwo(char *p, uint32_t n)
{
    p[0] = static_cast<char>('0' + n / 10);
    p[1] = static_cast<char>('0' + n % 10);
    return p + 2;
}

/* HH:MM:SS?FF at kFps frames a second, ? being kFrameSep. */
template <uint32_t kFps, char kFrameSep>
void TimeLabel(uint32_t u, char *p)
{
    p = PutTwo(p, u / (3600 * kFps));
    *p++ = ':';
    p = PutTwo(p, u / (60 * kFps) % 60);
    *p++ = ':';
    p = PutTwo(p, u / kFps % 60);
    *p++ = kFrameSep;
    p = PutTwo(p, u % kFps);
    *p = '\0';
}

/* Drop frame: the count renumbered as 30 fps labels (two frame numbers
 * skipped in each minute but every tenth), then HH:MM:SS;FF. */
void DropFrameLabel(uint32_t u, char *p)
{
    uint32_t uTens = u / 17982, uRest = u % 17982;
    uint32_t uLabel = u + 18 * uTens + (uRest > 2 ? 2 * ((uRest - 2) / 1798) : 0);
    TimeLabel<30, ';'>(uLabel, p);
}

/* The same at 59.94: 60 fps labels, four frame numbers skipped. */
void DropFrameLabel60(uint32_t u, char *p)
{
    uint32_t uTens = u / 35964, uRest = u % 35964;
    uint32_t uLabel = u + 36 * uTens + (uRest > 4 ? 4 * ((uRest - 4) / 3596) : 0);
    TimeLabel<60, ';'>(uLabel, p);
}

/* ###,###-## (35mm) or ##,###-## (16mm) at kPerFoot frames a foot. */
template <uint32_t kPerFoot, int kFeetDigits>
void FeetLabel(uint32_t u, char *p)
{
    uint32_t uFeet = u / kPerFoot;
    static constexpr uint32_t aPower[] = {1, 10, 100, 1000, 10000, 100000};
    for (int i = kFeetDigits - 1; i >= 0; i--) {
        *p++ = static_cast<char>('0' + uFeet / aPower[i] % 10);
        if (i == 3)
            *p++ = ',';
    }
    *p++ = '-';
    p = PutTwo(p, u % kPerFoot);
    *p = '\0';
}

/* The floor of the time type in range(0) over its day (under NTSC, or the
 * standard BM_HdFloor sets). */
template <void (*Label)(uint32_t, char *)>
void BM_Floor(benchmark::State &state)
{
    int iType = static_cast<int>(state.range(0));
    uint32_t uDay = static_cast<uint32_t>(DayOf(iType));
    uint32_t u = 0;
    char szText[ENGINE_BUF];
    for (auto _ : state) {
        Label(u, szText);
        benchmark::DoNotOptimize(szText);
        if (++u == uDay)
            u = 0;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

/* The TV types under the HD standards: render+mask over the day of the
 * type (range 0) under the standard (range 1), and the floor of that rate. */
class StandardScope {
public:
    explicit StandardScope(int iStd) { iNtscPal = static_cast<int16_t>(iStd); }
    ~StandardScope() { iNtscPal = STD_NTSC; }
};

void BM_HdRenderAndMask(benchmark::State &state)
{
    StandardScope scope(static_cast<int>(state.range(1)));
    int iType = static_cast<int>(state.range(0));
    RenderAndMaskRange(state, iType, 0, DayOf(iType));
}

template <void (*Label)(uint32_t, char *)>
void BM_HdFloor(benchmark::State &state)
{
    StandardScope scope(static_cast<int>(state.range(1)));
    BM_Floor<Label>(state);
}

}  // namespace

BENCHMARK(BM_HdRenderAndMask)->Args({TYPE_TVFRAMES, STD_HD50})->Args({TYPE_TVFRAMES, STD_HD60})
    ->Args({TYPE_TVDROPFRAME, STD_HD60});
BENCHMARK_TEMPLATE(BM_HdFloor, TimeLabel<50, ':'>)->Args({TYPE_TVFRAMES, STD_HD50});
BENCHMARK_TEMPLATE(BM_HdFloor, TimeLabel<60, ':'>)->Args({TYPE_TVFRAMES, STD_HD60});
BENCHMARK_TEMPLATE(BM_HdFloor, DropFrameLabel60)->Args({TYPE_TVDROPFRAME, STD_HD60});
BENCHMARK(BM_RenderAndMask)->DenseRange(0, NUM_TYPES - 1);
BENCHMARK(BM_RenderAndMaskLong)->DenseRange(0, NUM_TIME_TYPES - 1);
BENCHMARK(BM_RenderThenMask)->DenseRange(0, NUM_TIME_TYPES - 1);
BENCHMARK_TEMPLATE(BM_Floor, TimeLabel<30, ':'>)->Arg(TYPE_TVFRAMES);
BENCHMARK_TEMPLATE(BM_Floor, DropFrameLabel)->Arg(TYPE_TVDROPFRAME);
BENCHMARK_TEMPLATE(BM_Floor, TimeLabel<24, '-'>)->Arg(TYPE_FILM);
BENCHMARK_TEMPLATE(BM_Floor, FeetLabel<16, 6>)->Arg(TYPE_35MM);
BENCHMARK_TEMPLATE(BM_Floor, FeetLabel<40, 5>)->Arg(TYPE_16MM);
BENCHMARK(BM_Parse)->DenseRange(0, NUM_TYPES - 1);
BENCHMARK(BM_SnprintfLabel);
BENCHMARK(BM_DigitLoop);

BENCHMARK_MAIN();
