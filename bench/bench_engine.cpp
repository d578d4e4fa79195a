/*
 * bench_engine.cpp - how fast the engine makes a time count's texts, per
 * count, over every count of a day and over a day of counts from 100
 * hours on, beside the floor in the same run.  Three ways are timed:
 *   - Render: RenderMasked, the call the display and kavr-tc make;
 *   - TwoCalls: RenderDigits then MaskDigits, the engine's two steps
 *     called one after the other (what FormatForCopy once did for Copy
 *     before it laid a masked time text in one pass; the display still
 *     does so for an X of another type);
 *   - Format: FormatForCopy in format 0, what a plain Copy writes, and
 *     FormatEach, every format of the type in turn.
 * RenderDigits is timed alone as well (Digits): the first of the two
 * calls, which makes the digits the floor makes and writes them.
 * The floor, per time type and rate, writes the type's zero-padded label
 * the fastest honest way (the way a converter written for one rate
 * would): each pair of digits from the difference of two quotients of the
 * count by constants, one load from a two-digit table, the label in two
 * stores.  main checks, before timing, that every floor gives the text
 * the engine gives in the type's zero-padded copy format for every count
 * of its day.  Beside them: parsing, a formatted print and a digit loop
 * dividing by the table's place values.
 *
 * Each iteration is one count, so the time per iteration is ns per count.
 * --kavr_iterations=N runs every benchmark for exactly N iterations
 * (compare.sh counts instructions per count so under callgrind).
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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

/* The first count of the day from 100 hours (1,000,000 feet of 35mm and
 * 16mm): the first place takes three digits. */
int32_t LongStart(int iType)
{
    int iRow = RateRow(iType);
    return iRow < 0 ? 0 : 10 * alPlaceValue[iRow][0];
}

/* The copy format of each time type whose text is the zero-padded label
 * with nothing behind it: FMT_ZEROS alone. */
constexpr int aiZerosFormat[NUM_TIME_TYPES] = {4, 4, 2, 3, 3};

/* Sets the standard for the time of a benchmark, NTSC after it. */
class StandardScope {
public:
    explicit StandardScope(int iStd) { iNtscPal = static_cast<int16_t>(iStd); }
    ~StandardScope() { iNtscPal = STD_NTSC; }
};

enum Way { kRender, kTwoCalls, kFormat, kFormatEach };

/* Makes the text of the counts lFirst .. lFirst + day - 1 of iType in the
 * way asked, round and round, one count an iteration. */
template <Way way>
void TimeWay(benchmark::State &state, int iType, int iStd, int bLong)
{
    StandardScope scope(iStd);
    int32_t lFirst = bLong ? LongStart(iType) : 0, lEnd = lFirst + DayOf(iType);
    CALCREG reg = {lFirst, static_cast<int16_t>(iType)};
    char szDigits[ENGINE_BUF];
    char szWork[ENGINE_BUF];
    int n = 0;
    for (auto _ : state) {
        if constexpr (way == kRender) {
            benchmark::DoNotOptimize(RenderMasked(&reg, szWork, iType));
        } else if constexpr (way == kTwoCalls) {
            RenderDigits(&reg, szDigits, iType, 0);
            benchmark::DoNotOptimize(MaskDigits(szDigits, szWork, iType, 0));
        } else if constexpr (way == kFormat) {
            benchmark::DoNotOptimize(FormatForCopy(&reg, szWork, 0));
        } else {
            benchmark::DoNotOptimize(FormatForCopy(&reg, szWork, n));
            if (++n == aiFormatCount[iType])
                n = 0;
        }
        if (++reg.lCount == lEnd)
            reg.lCount = lFirst;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

/* RenderDigits alone over a day of counts, one count an iteration. */
void BM_Digits(benchmark::State &state, int iType, int iStd)
{
    StandardScope scope(iStd);
    int32_t lDay = DayOf(iType);
    CALCREG reg = {0, static_cast<int16_t>(iType)};
    char szDigits[ENGINE_BUF];
    for (auto _ : state) {
        RenderDigits(&reg, szDigits, iType, 0);
        benchmark::DoNotOptimize(szDigits);
        if (++reg.lCount == lDay)
            reg.lCount = 0;
    }
    state.SetLabel(aszTypeLabel[iType]);
}

void BM_Parse(benchmark::State &state, int iType)
{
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

/* "00" to "99", the first digit in the low byte. */
struct DigitPairs {
    uint16_t aw[100];
    constexpr DigitPairs() : aw()
    {
        for (int i = 0; i < 100; i++)
            aw[i] = static_cast<uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    }
};
constexpr DigitPairs kPairs;

uint64_t Pair(uint32_t n, int iByte)
{
    return static_cast<uint64_t>(kPairs.aw[n]) << (8 * iByte);
}

uint64_t Char(uint32_t c, int iByte)
{
    return static_cast<uint64_t>(c) << (8 * iByte);
}

/* Stores the label's first eight characters and the next four (the
 * characters after the label's end are NULs). */
void Store(char *p, uint64_t qwFirst, uint32_t dwRest)
{
    memcpy(p, &qwFirst, 8);
    memcpy(p + 8, &dwRest, 4);
}

/* HH:MM:SS?FF at kFps frames a second, ? being kFrameSep: each pair of
 * digits from the difference of two quotients of the count (which do not
 * wait on each other) and one load from the pair table, the label in two
 * stores. */
template <uint32_t kFps, char kFrameSep>
void TimeLabel(uint32_t u, char *p)
{
    uint32_t qHours = u / (3600 * kFps), qMinutes = u / (60 * kFps), qSeconds = u / kFps;
    Store(p,
          Pair(qHours, 0) | Char(':', 2) | Pair(qMinutes - 60 * qHours, 3) | Char(':', 5) |
              Pair(qSeconds - 60 * qMinutes, 6),
          static_cast<uint32_t>(Char(static_cast<unsigned char>(kFrameSep), 0) | Pair(u - kFps * qSeconds, 1)));
}

/* Drop frame: the count renumbered as 30 fps labels (two frame numbers
 * skipped in each minute but every tenth), then HH:MM:SS;FF. */
void DropFrameLabel(uint32_t u, char *p)
{
    uint32_t uTens = u / 17982, uRest = u - 17982 * uTens;
    uint32_t uLabel = u + 18 * uTens + (uRest > 2 ? 2 * ((uRest - 2) / 1798) : 0);
    TimeLabel<30, ';'>(uLabel, p);
}

/* The same at 59.94: 60 fps labels, four frame numbers skipped. */
void DropFrameLabel60(uint32_t u, char *p)
{
    uint32_t uTens = u / 35964, uRest = u - 35964 * uTens;
    uint32_t uLabel = u + 36 * uTens + (uRest > 4 ? 4 * ((uRest - 4) / 3596) : 0);
    TimeLabel<60, ';'>(uLabel, p);
}

/* ###,###-## at 16 frames a foot (35mm): the feet's digits from three
 * quotients of the feet, a pair or one digit each. */
void Feet35Label(uint32_t u, char *p)
{
    uint32_t uFeet = u / 16, q5 = uFeet / 100000, q3 = uFeet / 1000, q1 = uFeet / 10;
    Store(p,
          Char('0' + q5, 0) | Pair(q3 - 100 * q5, 1) | Char(',', 3) | Pair(q1 - 100 * q3, 4) |
              Char('0' + uFeet - 10 * q1, 6) | Char('-', 7),
          static_cast<uint32_t>(Pair(u - 16 * uFeet, 0)));
}

/* ##,###-## at 40 frames a foot (16mm). */
void Feet16Label(uint32_t u, char *p)
{
    uint32_t uFeet = u / 40, q3 = uFeet / 1000, q1 = uFeet / 10;
    uint32_t wFrames = kPairs.aw[u - 40 * uFeet];
    Store(p,
          Pair(q3, 0) | Char(',', 2) | Pair(q1 - 100 * q3, 3) | Char('0' + uFeet - 10 * q1, 5) | Char('-', 6) |
              Char(wFrames & 0xFF, 7),
          wFrames >> 8);
}

/* The floor of each time type, and of the TV types under HD 50 and HD 60. */
struct Floor {
    int iType;
    int iStd;
    void (*Label)(uint32_t, char *);
};
constexpr Floor aFloors[] = {
    {TYPE_TVFRAMES, STD_NTSC, TimeLabel<30, ':'>},
    {TYPE_TVDROPFRAME, STD_NTSC, DropFrameLabel},
    {TYPE_FILM, STD_NTSC, TimeLabel<24, '-'>},
    {TYPE_35MM, STD_NTSC, Feet35Label},
    {TYPE_16MM, STD_NTSC, Feet16Label},
    {TYPE_TVFRAMES, STD_HD50, TimeLabel<50, ':'>},
    {TYPE_TVFRAMES, STD_HD60, TimeLabel<60, ':'>},
    {TYPE_TVDROPFRAME, STD_HD60, DropFrameLabel60},
    {TYPE_TVFRAMES, STD_HD24, TimeLabel<24, ':'>},
};

/* The floor's label over its day, one count an iteration.  The label is
 * called, one call a count as the engine is called by its callers (not
 * inlined into the loop, which would leave out the call the engine pays). */
void TimeFloor(benchmark::State &state, const Floor &floor)
{
    StandardScope scope(floor.iStd);
    uint32_t uDay = static_cast<uint32_t>(DayOf(floor.iType));
    uint32_t u = 0;
    char szText[ENGINE_BUF];
    for (auto _ : state) {
        floor.Label(u, szText);
        benchmark::DoNotOptimize(szText);
        if (++u == uDay)
            u = 0;
    }
    state.SetLabel(aszTypeLabel[floor.iType]);
}

/* 1 when the floor gives, for every count of its day, the text the engine
 * gives in the type's zero-padded format; else says where it differs. */
int FloorAgrees(const Floor &floor)
{
    StandardScope scope(floor.iStd);
    for (int32_t l = 0; l < DayOf(floor.iType); l++) {
        CALCREG reg = {l, static_cast<int16_t>(floor.iType)};
        char szWant[ENGINE_BUF];
        char szText[ENGINE_BUF];
        FormatForCopy(&reg, szWant, aiZerosFormat[floor.iType]);
        floor.Label(static_cast<uint32_t>(l), szText);
        if (strcmp(szText, szWant) != 0) {
            fprintf(stderr, "bench_engine: the floor of %s under standard %d gives %s for %d, the engine %s\n",
                    aszTypeLabel[floor.iType], floor.iStd, szText, l, szWant);
            return 0;
        }
    }
    return 1;
}

/* "BM_WAY/A/B", or "BM_WAY/A" without B (below 0). */
std::string Name(const char *szWay, int a, int b = -1)
{
    char sz[64];
    if (b < 0)
        snprintf(sz, sizeof sz, "BM_%s/%d", szWay, a);
    else
        snprintf(sz, sizeof sz, "BM_%s/%d/%d", szWay, a, b);
    return sz;
}

/* Registers every benchmark; with nIterations above 0 each runs exactly
 * that many iterations.  The engine's are named BM_WAY/TYPE/STANDARD,
 * BM_WAYLong for the day from 100 hours, beside BM_Floor/TYPE/STANDARD. */
void RegisterAll(benchmark::IterationCount nIterations)
{
    std::vector<benchmark::internal::Benchmark *> apBench;
    static const struct {
        void (*Time)(benchmark::State &, int, int, int);
        const char *szName;
        const char *szLong;
    } aWays[] = {
        {TimeWay<kRender>, "Render", "RenderLong"},
        {TimeWay<kTwoCalls>, "TwoCalls", "TwoCallsLong"},
        {TimeWay<kFormat>, "Format", "FormatLong"},
        {TimeWay<kFormatEach>, "FormatEach", "FormatEachLong"},
    };
    for (const Floor &floor : aFloors) {
        apBench.push_back(
            benchmark::RegisterBenchmark(Name("Floor", floor.iType, floor.iStd).c_str(), TimeFloor, floor));
        for (const auto &w : aWays)
            for (int bLong = 0; bLong < (floor.iStd == STD_NTSC ? 2 : 1); bLong++)
                apBench.push_back(benchmark::RegisterBenchmark(
                    Name(bLong ? w.szLong : w.szName, floor.iType, floor.iStd).c_str(), w.Time, floor.iType,
                    floor.iStd, bLong));
    }
    for (int iType = 0; iType < NUM_TIME_TYPES; iType++) {
        apBench.push_back(
            benchmark::RegisterBenchmark(Name("Digits", iType, STD_NTSC).c_str(), BM_Digits, iType, STD_NTSC));
    }
    for (int iType = TYPE_HEX; iType < NUM_TYPES; iType++)
        apBench.push_back(
            benchmark::RegisterBenchmark(Name("Render", iType, STD_NTSC).c_str(), TimeWay<kRender>, iType, STD_NTSC, 0));
    for (int iType = 0; iType < NUM_TYPES; iType++)
        apBench.push_back(benchmark::RegisterBenchmark(Name("Parse", iType).c_str(), BM_Parse, iType));
    apBench.push_back(benchmark::RegisterBenchmark("BM_SnprintfLabel", BM_SnprintfLabel));
    apBench.push_back(benchmark::RegisterBenchmark("BM_DigitLoop", BM_DigitLoop));
    if (nIterations > 0)
        for (benchmark::internal::Benchmark *pBench : apBench)
            pBench->Iterations(nIterations);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::IterationCount nIterations = 0;
    for (int i = 1; i < argc; i++)
        if (strncmp(argv[i], "--kavr_iterations=", 18) == 0) {
            nIterations = atoll(argv[i] + 18);
            argv[i--] = argv[--argc];   /* not one of the library's flags */
        }
    /* The check costs seconds under callgrind, where only instructions
     * are counted. */
    if (nIterations == 0)
        for (const Floor &floor : aFloors)
            if (!FloorAgrees(floor))
                return 1;
    RegisterAll(nIterations);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
