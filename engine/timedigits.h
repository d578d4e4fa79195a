/*
 * timedigits.h - a time count's eight places as four pairs of digit
 * characters or one word of them, made for each standard and time type
 * with the rate row known when the engine is compiled; drop frame's label
 * as the TV row's label of the count renumbered; and the test and rewrite
 * of a skipped drop-frame label, for FixDropFrame on a string's last five
 * digits.  render.cpp writes digit strings from the places, mask.cpp
 * display and copy texts.
 *
 * With the row a constant every divisor is a constant, which the compiler
 * turns into a multiplication and a shift: no division instruction, no
 * table of divisors to load.  The places come in pairs, each from the
 * difference of two quotients and a two-digit table; the quotients do not
 * wait on each other.
 */
#ifndef KAVR_ENGINE_TIMEDIGITS_H
#define KAVR_ENGINE_TIMEDIGITS_H

#include <array>
#include <bit>
#include <utility>

#include "derived_tables.h"
#include "engine.h"

static_assert(std::endian::native == std::endian::little, "the digits word is little-endian");

/* The digits of a magnitude in a rate row. */
typedef struct tagTIMEWORD {
    /* the characters of the eight places, first in the low byte, as they
     * lie in memory; places 0 and 1 hold the last two digits of their
     * pair */
    uint64_t qwChars;
    /* the hundreds and up of places 0 and 1 together: nonzero from ten
     * first places on (a hundred hours, a million feet of 35mm) */
    uint32_t dHundreds;
} TIMEWORD;

/* The place characters of a magnitude as four pairs, each as two digit
 * characters (the first in the low byte), the first pair the places 0
 * and 1. */
typedef struct tagTIMEPAIRS {
    uint16_t awPair[4];
    uint32_t dHundreds;     /* as in TIMEWORD */
} TIMEPAIRS;

/* The place pairs of magnitude u in rate row iRow, whose odd places nest
 * (each a whole number of the next: every row but the drop-frame rows,
 * whose labels TimePairs counts on the TV row).  The quotients by places
 * 1, 3 and 5 come side by side and each pair of places is the difference
 * of two of them. */
template <int iRow>
inline TIMEPAIRS PlacePairs(uint32_t u)
{
    constexpr uint32_t dwPlace1 = alPlaceValue[iRow][1], dwPlace3 = alPlaceValue[iRow][3];
    constexpr uint32_t dwPlace5 = alPlaceValue[iRow][5];
    static_assert(dwPlace1 % dwPlace3 == 0 && dwPlace3 % dwPlace5 == 0, "the odd places of the row nest");
    const uint16_t *awPair = digitPairs.awPair;
    static_assert(100ull * dwPlace1 <= UINT32_MAX, "the hundreds of places 0 and 1 are a quotient of 32 bits");
    uint32_t q1 = u / dwPlace1;         /* places 0 and 1, in units of place 1 */
    uint32_t q3 = u / dwPlace3;
    uint32_t q5 = u / dwPlace5;
    uint32_t dHundreds = u / (100 * dwPlace1);  /* beside q1, not after it */
    return {{awPair[q1 - 100 * dHundreds], awPair[q3 - q1 * (dwPlace1 / dwPlace3)],
             awPair[q5 - q3 * (dwPlace3 / dwPlace5)], awPair[u - q5 * dwPlace5]},
            dHundreds};
}

/* The last five characters of a label in a word's low five bytes, the
 * first in the low byte.  A label drop-frame row iRow skips is minute
 * units m (1..9, or ':' for the ten), seconds 00 and frames 00 to 01
 * (29.97) or 00 to 03 (59.94); characters other than these never match,
 * so a string that is not a digit string is left alone. */
inline int IsDroppedLabel(uint64_t qwFive, int iRow)
{
    uint32_t m = (uint32_t)(qwFive & 0xFF);
    return m >= '1' && m <= ':' && ((uint32_t)(qwFive >> 8) & dropLabels.adwMatch[iRow]) == 0x30303030u;
}

/* The label drop frame shows for a skipped one: minute units one less,
 * seconds 59 and the last frames of a second (28 and 29, or 56 to 59).
 * Each byte moves by a fixed step (-1, +5, +9, then +2 and +8 or +5 and
 * +6) and none leaves its character's range, so one addition makes them
 * all. */
inline uint64_t DroppedLabel(uint64_t qwFive, int iRow)
{
    return qwFive + dropLabels.aqwStep[iRow] - 1;
}

/* How many of the first seven characters of a word are leading '0's: the
 * last place is always shown. */
inline int LeadingZeros(uint64_t qwChars)
{
    /* a bit set in the last character's byte stops the count there */
    return std::countr_zero((qwChars ^ 0x3030303030303030ull) | 1ull << 56) / 8;
}

/* The place pairs of magnitude u in time type iType under standard iStd.
 * Where the standard's drop frame skips labels (the standards that offer
 * drop frame, NTSC and HD 60) the count is first renumbered as the label
 * of the TV row: n frame numbers are left out at each minute's start but
 * every tenth's.  That gives every label of every magnitude the fix-up on
 * the places of the drop-frame row gives (FixDropFrame's rule; the tests
 * hold a renderer written that way against this one), with no chain of
 * divisions.  Under the others drop frame uses the TV row and drops
 * nothing: the fix-up would turn the first frames of most minutes into
 * labels that read back as other counts; there it renders like TV Frames
 * and only its mask differs. */
template <int iStd, int iType>
inline TIMEPAIRS TimePairs(uint32_t u)
{
    if constexpr (iType == TYPE_TVDROPFRAME && abDropFrame[iStd]) {
        constexpr int iRow = aiStdRow[iStd][iType];
        constexpr uint32_t dwTens = alPlaceValue[iRow][2], dwMinute = alPlaceValue[iRow][3];
        constexpr uint32_t nDropped = 60 * alPlaceValue[iRow][5] - alPlaceValue[iRow][3];
        constexpr int iTvRow = aiStdRow[iStd][TYPE_TVFRAMES];
        static_assert(alPlaceValue[iTvRow][3] == dwMinute + nDropped && alPlaceValue[iTvRow][2] == dwTens + 9 * nDropped &&
                          alPlaceValue[iRow][1] == 6 * dwTens && alPlaceValue[iTvRow][1] == 6 * alPlaceValue[iTvRow][2],
                      "a drop-frame minute is the TV row's less the dropped labels, an hour six tens of minutes");
        uint32_t qTens = u / dwTens, uRest = u - qTens * dwTens;
        uint32_t uLabel = u + 9 * nDropped * qTens + (uRest >= nDropped ? nDropped * ((uRest - nDropped) / dwMinute) : 0);
        return PlacePairs<iTvRow>(uLabel);
    } else {
        return PlacePairs<aiStdRow[iStd][iType]>(u);
    }
}

/* The same as one word. */
template <int iStd, int iType>
inline TIMEWORD TimeWord(uint32_t u)
{
    TIMEPAIRS pairs = TimePairs<iStd, iType>(u);
    return {(uint64_t)pairs.awPair[0] | (uint64_t)pairs.awPair[1] << 16 | (uint64_t)pairs.awPair[2] << 32 |
                (uint64_t)pairs.awPair[3] << 48,
            pairs.dHundreds};
}

/* A table of F<iStd, iType> for every standard and time type, a row a
 * standard: what renders a time count is picked by one load.  MAKE gives
 * the address of F<iStd, iType>; TIME_TABLE(F) makes the whole table. */
template <int iStd, typename MAKE>
constexpr auto TimeTableRow(MAKE make)
{
    using PFN = decltype(make.template operator()<0, 0>());
    return std::array<PFN, NUM_TIME_TYPES>{
        make.template operator()<iStd, TYPE_TVFRAMES>(), make.template operator()<iStd, TYPE_TVDROPFRAME>(),
        make.template operator()<iStd, TYPE_FILM>(), make.template operator()<iStd, TYPE_35MM>(),
        make.template operator()<iStd, TYPE_16MM>()};
}

template <typename MAKE, size_t... iStd>
constexpr auto TimeTableOf(MAKE make, std::index_sequence<iStd...>)
{
    using PFN = decltype(make.template operator()<0, 0>());
    return std::array<std::array<PFN, NUM_TIME_TYPES>, NUM_STDS>{TimeTableRow<(int)iStd>(make)...};
}
static_assert(NUM_TIME_TYPES == 5, "TimeTableRow lists every time type");

#define TIME_TABLE(F) \
    TimeTableOf([]<int iStd, int iType>() { return &F<iStd, iType>; }, std::make_index_sequence<NUM_STDS>())

#endif
