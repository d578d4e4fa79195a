/*
 * timedigits.h - a time count's eight places as four pairs of digit
 * characters or one word of them, made for each standard and time type
 * with the rate row known when the engine is compiled, and drop frame's
 * fix-up on that word.  render.cpp writes digit strings from them,
 * mask.cpp display and copy texts; FixDropFrame uses the fix-up on a
 * string's last five digits.
 *
 * With the row a constant every divisor is a constant, which the compiler
 * turns into a multiplication and a shift: no division instruction, no
 * table of divisors to load.  The places come in pairs, each from the
 * difference of two quotients and a two-digit table; the quotients do not
 * wait on each other, and the fix-up is one addition on the word.  For a
 * count its mask holds, drop frame's label is instead the TV row's label
 * of the count renumbered (TimePairs), which needs no fix-up.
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
     * pair, the units of minutes of drop frame ':' at the tenth minute
     * before the fix-up */
    uint64_t qwChars;
    /* the hundreds and up of places 0 and 1 together: nonzero from ten
     * first places on (a hundred hours, a million feet of 35mm) */
    uint32_t dHundreds;
} TIMEWORD;

/* Two digit characters as one 16-bit value, the first in the low byte. */
inline uint32_t CharPair(uint32_t dHigh, uint32_t dLow)
{
    return ('0' + dHigh) | ('0' + dLow) << 8;
}

/* The place characters of a magnitude as four pairs, each as two digit
 * characters (CharPair), the first pair the places 0 and 1. */
typedef struct tagTIMEPAIRS {
    uint16_t awPair[4];
    uint32_t dHundreds;     /* as in TIMEWORD */
} TIMEPAIRS;

/* The place pairs of magnitude u in rate row iRow.  Where the odd places
 * nest (each a whole number of the next: every row but the drop-frame
 * rows), the quotients by places 1, 3 and 5 come side by side and each
 * pair of places is the difference of two of them.  A drop-frame minute
 * (1798 counts at 29.97, 3596 at 59.94) is no whole number of seconds, so
 * there the tens of minutes come beside place 1 and the units of minutes,
 * the seconds and the frames are taken off one after another. */
template <int iRow>
inline TIMEPAIRS PlacePairs(uint32_t u)
{
    constexpr uint32_t dwPlace1 = alPlaceValue[iRow][1], dwPlace2 = alPlaceValue[iRow][2];
    constexpr uint32_t dwPlace3 = alPlaceValue[iRow][3], dwPlace5 = alPlaceValue[iRow][5];
    const uint16_t *awPair = digitPairs.awPair;
    uint32_t q1 = u / dwPlace1;         /* places 0 and 1, in units of place 1 */
    TIMEPAIRS pairs = {{awPair[q1 % 100], 0, 0, 0}, q1 / 100};
    if constexpr (dwPlace1 % dwPlace3 == 0 && dwPlace3 % dwPlace5 == 0) {
        uint32_t q3 = u / dwPlace3;
        uint32_t q5 = u / dwPlace5;
        pairs.awPair[1] = awPair[q3 - q1 * (dwPlace1 / dwPlace3)];
        pairs.awPair[2] = awPair[q5 - q3 * (dwPlace3 / dwPlace5)];
        pairs.awPair[3] = awPair[u - q5 * dwPlace5];
    } else {
        uint32_t q2 = u / dwPlace2;
        uint32_t uRest = u - q2 * dwPlace2;  /* within the ten minutes */
        uint32_t dMinutes = uRest / dwPlace3;
        uRest -= dMinutes * dwPlace3;
        uint32_t dSeconds = uRest / dwPlace5;
        uRest -= dSeconds * dwPlace5;
        pairs.awPair[1] = (uint16_t)CharPair(q2 - q1 * (dwPlace1 / dwPlace2), dMinutes);
        pairs.awPair[2] = awPair[dSeconds];
        pairs.awPair[3] = awPair[uRest];
    }
    return pairs;
}

/* The place characters of magnitude u in rate row iRow, as one word. */
template <int iRow>
inline TIMEWORD PlaceChars(uint32_t u)
{
    TIMEPAIRS pairs = PlacePairs<iRow>(u);
    return {(uint64_t)pairs.awPair[0] | (uint64_t)pairs.awPair[1] << 16 | (uint64_t)pairs.awPair[2] << 32 |
                (uint64_t)pairs.awPair[3] << 48,
            pairs.dHundreds};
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

/* The fix-up on the eight place characters of a word, whose last five
 * places are bytes 3 to 7.  Done before leading zeros are dropped it
 * gives the text the fix-up gives on the string: a units of minutes
 * turned '0' in front of the text is then dropped as a leading zero, as
 * FixDropFrame drops it. */
inline uint64_t FixLabelWord(uint64_t qwChars, int iRow)
{
    uint64_t qwFive = qwChars >> 24;
    return IsDroppedLabel(qwFive, iRow) ? DroppedLabel(qwFive, iRow) << 24 | (qwChars & 0xFFFFFF) : qwChars;
}

/* How many of the first seven characters of a word are leading '0's: the
 * last place is always shown. */
inline int LeadingZeros(uint64_t qwChars)
{
    /* a bit set in the last character's byte stops the count there */
    return std::countr_zero((qwChars ^ 0x3030303030303030ull) | 1ull << 56) / 8;
}

/* The word of magnitude u in time type iType under standard iStd, with
 * the fix-up where the standard's drop frame skips labels.  Only the
 * standards that offer drop frame (NTSC, HD 60) drop labels: under the
 * others (PAL, HD 50) drop frame uses the TV row, where the fix-up would
 * turn the first frames of most minutes into labels that read back as
 * other counts; there it renders like TV Frames and only its mask
 * differs. */
template <int iStd, int iType>
inline TIMEWORD TimeWord(uint32_t u)
{
    constexpr int iRow = aiStdRow[iStd][iType];
    TIMEWORD word = PlaceChars<iRow>(u);
    if constexpr (iType == TYPE_TVDROPFRAME && abDropFrame[iStd])
        word.qwChars = FixLabelWord(word.qwChars, iRow);
    return word;
}

/* The place pairs of magnitude u in time type iType under standard iStd,
 * for a count its mask holds (below ten first places): TimeWord's
 * characters, as pairs.  Where the standard's drop frame skips labels the
 * count is first renumbered as the label of the TV row (n frame numbers
 * left out at each minute's start but every tenth's), which needs no
 * fix-up and no chain of divisions. */
template <int iStd, int iType>
inline TIMEPAIRS TimePairs(uint32_t u)
{
    if constexpr (iType == TYPE_TVDROPFRAME && abDropFrame[iStd]) {
        constexpr int iRow = aiStdRow[iStd][iType];
        constexpr uint32_t dwTens = alPlaceValue[iRow][2], dwMinute = alPlaceValue[iRow][3];
        constexpr uint32_t nDropped = 60 * alPlaceValue[iRow][5] - alPlaceValue[iRow][3];
        uint32_t qTens = u / dwTens, uRest = u - qTens * dwTens;
        uint32_t uLabel = u + 9 * nDropped * qTens + (uRest >= nDropped ? nDropped * ((uRest - nDropped) / dwMinute) : 0);
        return PlacePairs<aiStdRow[iStd][TYPE_TVFRAMES]>(uLabel);
    } else {
        return PlacePairs<aiStdRow[iStd][iType]>(u);
    }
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
