/*
 * render.cpp - a count as a digit string: RenderDigits and its helpers for
 * the time types and octal, FixDropFrame.  mask.cpp lays the string into
 * the display mask.
 *
 * The display text is parsed back into X before every operation, so each
 * text made here must read back to the count it came from.  Counts the
 * mask cannot hold are therefore shown whole rather than cut:
 *   - a negative time or decimal count is a '-' and its magnitude;
 *   - a time count of ten times its first place value or more writes that
 *     first place as a decimal number of several digits (the hours or feet
 *     grow to the left), and ParseTime reads such texts back;
 *   - the mask is extended leftwards for the extra digits: more '#' places,
 *     and groups of three behind ',' in the masks that group digits.
 *
 * The fast path, and why: every key press, every copy and every kavr-tc
 * request renders, so a time count is rendered without a division
 * instruction and without a loop over its places.  The plain rule is a
 * digit per place, each the remainder divided by the place's value, leading
 * zeros dropped, then the drop-frame fix-up on the string (the tests hold a
 * renderer written that way against this one for every count of the day).
 * Here instead: the count is divided by reciprocals made when the engine
 * is compiled (derived_tables.h), pairs of places come from one quotient
 * and a two-digit table, the eight digit characters are gathered in one
 * 64-bit word, the fix-up is one addition on that word, and leading zeros
 * are dropped by shifting it before a single store.  A first place of ten
 * or more (a hundred hours, a million feet and beyond) writes the
 * hundreds and up of the first two places in front and stores the same
 * word behind them.  What was written (how many digits, the last eight as
 * a word) goes back to RenderMasked (timedigits.h), so that the display's
 * text is masked from the word without reading the string back.
 */
#include <string.h>

#include <bit>

#include "derived_tables.h"
#include "engine.h"
#include "timedigits.h"

/* Writes the decimal digits of u (no leading zeros, nothing for 0) at p
 * and returns the end. */
static char *PutDecimal(char *p, uint32_t u)
{
    char acRev[10];
    int n = 0;
    while (u != 0) {
        acRev[n++] = (char)('0' + u % 10);
        u /= 10;
    }
    while (n > 0)
        *p++ = acRev[--n];
    return p;
}

/* u / alPlaceValue[iRow][iPlace], by the place's reciprocal: dividing by
 * a place value is the hot step of rendering.  Never the last place,
 * which is worth 1 and has no reciprocal. */
static uint32_t DivPlace(uint32_t u, int iRow, int iPlace)
{
    return (uint32_t)(((unsigned __int128)placeDivision.aqwRecip[iRow][iPlace] * u) >> 64);
}

/* The same for u below 2^16, by a 32-bit reciprocal. */
static uint32_t DivPlaceSmall(uint32_t u, int iRow, int iPlace)
{
    return (uint32_t)(((uint64_t)placeDivision.adwRecipSmall[iRow][iPlace] * u) >> 32);
}

/* Two digit characters as one 16-bit value, the first in the low byte:
 * the order they have in memory on a little-endian machine. */
static uint32_t CharPair(uint32_t dHigh, uint32_t dLow)
{
    return ('0' + dHigh) | ('0' + dLow) << 8;
}

/* How many of the first seven characters of the digits word are leading
 * '0's: the last place is always shown. */
static int LeadingZeros(uint64_t qwChars)
{
    int n = std::countr_zero(qwChars ^ 0x3030303030303030ull) / 8;
    return n < 7 ? n : 7;
}

/* The characters of places 2 to 7 of u in a row whose odd places nest
 * (each a whole number of the next), as three CharPairs in one word; q1
 * is u in units of place 1.  The quotients by places 3 and 5 do not wait
 * on each other or on q1, and each pair is the difference of two
 * quotients, read from the two-digit table. */
static uint64_t NestedPlaces(uint32_t u, uint32_t q1, int iRow)
{
    const uint32_t *adwNest = placeDivision.adwNest[iRow];
    uint32_t q3 = DivPlace(u, iRow, 3);
    uint32_t q5 = DivPlace(u, iRow, 5);
    return digitPairs.awPair[q3 - q1 * adwNest[0]] |
           (uint64_t)digitPairs.awPair[q5 - q3 * adwNest[1]] << 16 |
           (uint64_t)digitPairs.awPair[u - q5 * adwNest[2]] << 32;
}

/* The same for a drop-frame row, whose minute (1798 counts at 29.97,
 * 3596 at 59.94) is no whole number of seconds.  Its tens of minutes
 * (place 2) still nest in place 1, so they come side by side with q1;
 * the units of minutes, then the seconds, then the frames are taken off
 * one after another, by the short division since what is left is below
 * place 2.  The units of minutes reach 10 at the tenth minute, written
 * ':' for the fix-up to rewrite. */
static uint64_t DropFramePlaces(uint32_t u, uint32_t q1, int iRow)
{
    const int32_t *alPlace = alPlaceValue[iRow];
    uint32_t q2 = DivPlace(u, iRow, 2);
    u -= q2 * (uint32_t)alPlace[2];
    uint32_t d3 = DivPlaceSmall(u, iRow, 3);
    u -= d3 * (uint32_t)alPlace[3];
    uint32_t q5 = DivPlaceSmall(u, iRow, 5);
    u -= q5 * (uint32_t)alPlace[5];
    return CharPair(q2 - q1 * placeDivision.adwTensInFirst[iRow], d3) |
           (uint64_t)digitPairs.awPair[q5] << 16 | (uint64_t)digitPairs.awPair[u] << 32;
}

/* The last five characters of a label in a word's low five bytes, the
 * first in the low byte.  A label drop-frame row iRow skips is minute
 * units m (1..9, or ':' for the ten), seconds 00 and frames 00 to 01
 * (29.97) or 00 to 03 (59.94); characters other than these never match,
 * so a string that is not a digit string is left alone. */
static int IsDroppedLabel(uint64_t qwFive, int iRow)
{
    uint32_t m = (uint32_t)(qwFive & 0xFF);
    return m >= '1' && m <= ':' && ((uint32_t)(qwFive >> 8) & dropLabels.adwMatch[iRow]) == 0x30303030u;
}

/* The label drop frame shows for a skipped one: minute units one less,
 * seconds 59 and the last frames of a second (28 and 29, or 56 to 59).
 * Each byte moves by a fixed step (-1, +5, +9, then +2 and +8 or +5 and
 * +6) and none leaves its character's range, so one addition makes them
 * all. */
static uint64_t DroppedLabel(uint64_t qwFive, int iRow)
{
    return qwFive + dropLabels.aqwStep[iRow] - 1;
}

/* The fix-up on the eight place characters of the digits word, whose
 * last five places are bytes 3 to 7.  Done before leading zeros are
 * dropped it gives the text the fix-up gives on the string: a units of
 * minutes turned '0' in front of the text is then dropped as a leading
 * zero, as FixDropFrame drops it. */
static uint64_t FixLabelWord(uint64_t qwChars, int iRow)
{
    uint64_t qwFive = qwChars >> 24;
    return IsDroppedLabel(qwFive, iRow) ? DroppedLabel(qwFive, iRow) << 24 | (qwChars & 0xFFFFFF) : qwChars;
}

/* Stores the digits word at p without its first iFirst characters, and
 * the NUL: one 8-byte store, whose shifted-in zero bytes hold the NUL. */
static void StoreChars(char *p, uint64_t qwChars, int iFirst)
{
    uint64_t qwShown = iFirst == 0 ? qwChars : qwChars >> (8 * iFirst);
    memcpy(p, &qwShown, 8);
    p[8 - iFirst] = '\0';
}

/* Places 0 and 1 of a hundred or more together (the first place ten or
 * more: a hundred hours and beyond): their hundreds and up in decimal,
 * then the whole word.  Only counts far beyond the day come here, so it
 * is kept out of line and the usual path short.  Returns the number of
 * digits written. */
[[gnu::noinline]] static int PutLongFirst(char *p, uint32_t dHundreds, uint64_t qwChars)
{
    char *pWord = PutDecimal(p, dHundreds);
    StoreChars(pWord, qwChars, 0);
    return (int)(pWord - p) + 8;
}

/* Writes the place digits of magnitude u in rate row iRow at p, NUL
 * included, leading zeros only with bShow; returns how many digits it
 * wrote and gives the last eight of them in *pqwLast as masking reads
 * them, the last in the low byte (bytes past those written are '0').
 * Place 0 may need several digits (u of ten first places or more): the
 * hundreds and up of places 0 and 1 together are then written in decimal
 * in front.  Every later place is 0..9, or 10 at the drop-frame minute.
 * The last place is always written.
 *
 * With bDrop (iRow is then a drop-frame row) the drop-frame fix-up is
 * applied to the places.
 *
 * The eight characters are gathered in one 64-bit word, first character
 * in the low byte, and stored at once: dropping leading zeros shifts the
 * word, which brings in the NUL.  So up to eight bytes are stored, never
 * beyond p + 8, which the digit buffer always holds. */
static int PutPlaces(char *p, uint32_t u, int iRow, int bShow, int bDrop, uint64_t *pqwLast)
{
    static_assert(std::endian::native == std::endian::little, "the digits word is little-endian");
    /* places 0 and 1 in units of place 1, worth a tenth of place 0 */
    uint32_t q = DivPlace(u, iRow, 1);
    uint32_t dHundreds = q / 100;
    uint64_t qwChars = digitPairs.awPair[q - 100 * dHundreds];
    qwChars |= (placeDivision.abNested[iRow] ? NestedPlaces(u, q, iRow) : DropFramePlaces(u, q, iRow)) << 16;
    if (bDrop)
        qwChars = FixLabelWord(qwChars, iRow);
    *pqwLast = __builtin_bswap64(qwChars);
    if (dHundreds != 0)
        return PutLongFirst(p, dHundreds, qwChars);
    int nLead = bShow ? 0 : LeadingZeros(qwChars);
    StoreChars(p, qwChars, nLead);
    return 8 - nLead;
}

TIMEDIGITS PutTimeDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    TIMEDIGITS digits = {0, pReg->lCount < 0, 0};
    uint32_t u = (uint32_t)pReg->lCount;
    char *p = szDigits;
    if (digits.bNegative) {
        *p++ = '-';
        u = 0u - u;
    }
    /* Only NTSC and HD 60 drop frame labels.  Under PAL and HD 50 drop
     * frame uses the TV row (25 or 50 fps), where the fix-up would turn
     * the first frames of most minutes into labels that read back as
     * other counts; there it renders like TV Frames and only its mask
     * differs. */
    int bDrop = iType == TYPE_TVDROPFRAME && StdDropsFrames();
    digits.nDigits = PutPlaces(p, u, RateRow(iType), (wFlags & FMT_ZEROS) != 0, bDrop, &digits.qwLast);
    return digits;
}

/* PutTimeDigits is inlined here (flatten), so that the digit string alone
 * costs no call and keeps nothing of what RenderMasked is told. */
[[gnu::flatten]] void TimeToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    if (RateRow(iType) >= 0)
        PutTimeDigits(pReg, szDigits, iType, wFlags);
}

/* Octal digits of the count as unsigned 32 bits, no leading zeros; with
 * FMT_ZEROS at least the eight places of the mask.  Counts of 24 bits and
 * more show all their digits (up to eleven, 37777777777 for -1): showing
 * only the low 24 bits, as eight places would, reads a different count back
 * from the display at the next operation, so 16777216 would silently
 * become 0. */
void OctalToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    (void)iType;
    uint32_t u = (uint32_t)pReg->lCount;
    char *p = szDigits;
    for (int iShift = 30; iShift >= 0; iShift -= 3) {
        uint32_t d = (u >> iShift) & 7u;
        if (d != 0 || p != szDigits || (iShift <= 21 && (wFlags & FMT_ZEROS)))
            *p++ = (char)('0' + d);
    }
    *p = '\0';
}

/* Upper-case hexadecimal of the count as unsigned 32 bits, all its digits;
 * with FMT_ZEROS at least six.  Zero gives the empty string. */
static void HexToDigits(uint32_t u, char *p, uint16_t wFlags)
{
    static const char acHex[] = "0123456789ABCDEF";
    if (u == 0) {
        *p = '\0';
        return;
    }
    int nDigits = 8;
    while (nDigits > 1 && (u >> (4 * (nDigits - 1))) == 0)
        nDigits--;
    if ((wFlags & FMT_ZEROS) && nDigits < 6)
        nDigits = 6;
    for (int i = nDigits - 1; i >= 0; i--)
        *p++ = acHex[(u >> (4 * i)) & 15u];
    *p = '\0';
}

/* Signed decimal, '-' in front of a negative count; with FMT_ZEROS at
 * least seven digits after the sign.  Zero gives the empty string. */
static void DecimalToDigits(int32_t l, char *p, uint16_t wFlags)
{
    if (l == 0) {
        *p = '\0';
        return;
    }
    uint32_t u = (uint32_t)l;
    if (l < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    char acDigits[12];
    char *pEnd = PutDecimal(acDigits, u);
    for (long nFill = 7 - (pEnd - acDigits); (wFlags & FMT_ZEROS) && nFill > 0; nFill--)
        *p++ = '0';
    memcpy(p, acDigits, (size_t)(pEnd - acDigits));
    p[pEnd - acDigits] = '\0';
}

void RenderDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    if (iType >= 0 && iType < NUM_TIME_TYPES)
        TimeToDigits(pReg, szDigits, iType, wFlags);
    else if (iType == TYPE_HEX)
        HexToDigits((uint32_t)pReg->lCount, szDigits, wFlags);
    else if (iType == TYPE_OCTAL)
        OctalToDigits(pReg, szDigits, iType, wFlags);
    else if (iType == TYPE_DECIMAL)
        DecimalToDigits(pReg->lCount, szDigits, wFlags);
}

int FixDropFrame(char *sz, int iMode)
{
    size_t n = strlen(sz);
    if (n < 5)
        return 1;
    char *s = sz + n - 5;
    uint64_t qwFive = 0;
    memcpy(&qwFive, s, 5);
    int iRow = dropLabels.aiDropRow[CurrentStd()];
    if (!IsDroppedLabel(qwFive, iRow))
        return 1;
    if (iMode == DF_CHECK)
        return 0;
    qwFive = DroppedLabel(qwFive, iRow);
    memcpy(s, &qwFive, 5);
    if (n == 5 && s[0] == '0')
        memmove(s, s + 1, 5);
    return 0;
}
