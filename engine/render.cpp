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
 * renderer written that way against this one for every count of the day
 * and counts beyond it).
 * Here instead the eight place characters are made as four pairs and put
 * in one 64-bit word by code compiled for each standard and time type,
 * whose divisors are constants (timedigits.h); a table picks that code by
 * the standard and the type.  Drop frame's labels come from the count
 * renumbered, with no fix-up.  Leading zeros are dropped by shifting the
 * word before a single store.  A first place of ten or more (a hundred
 * hours, a million feet and beyond) writes the hundreds and up of the
 * first two places in front and stores the whole word behind them.  The display's own text
 * and Copy's masked time texts do not come through here: mask.cpp lays
 * the places into the mask without writing the string.
 */
#include <string.h>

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

/* Stores the digits word at p without its first iFirst characters, and
 * the NUL: one 8-byte store, whose shifted-in zero bytes hold the NUL. */
static void StoreChars(char *p, uint64_t qwChars, int iFirst)
{
    uint64_t qwShown = iFirst == 0 ? qwChars : qwChars >> (8 * iFirst);
    memcpy(p, &qwShown, 8);
    p[8 - iFirst] = '\0';
}

/* Writes the digits of a word at p, NUL included, leading zeros only
 * with bShow; returns how many it wrote.  Places 0 and 1 of a hundred or
 * more write their hundreds and up in front, then the whole word.  The
 * word is one store: without hundreds never beyond p + 8, which the digit
 * buffer always holds, and the hundreds are at most eight digits more. */
static int PutWordDigits(char *p, TIMEWORD word, int bShow)
{
    if (word.dHundreds != 0) {
        char *pWord = PutDecimal(p, word.dHundreds);
        StoreChars(pWord, word.qwChars, 0);
        return (int)(pWord - p) + 8;
    }
    int nLead = bShow ? 0 : LeadingZeros(word.qwChars);
    StoreChars(p, word.qwChars, nLead);
    return 8 - nLead;
}

/* Writes the digits of count lCount in time type iType under standard
 * iStd at p, a negative count's '-' and the NUL included, leading zeros
 * only with bShow.  Below ten first places, as good as every count,
 * there are no hundreds to test. */
template <int iStd, int iType>
static void PutTimeDigits(int32_t lCount, char *p, int bShow)
{
    uint32_t u = (uint32_t)lCount;
    if (lCount < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    constexpr uint32_t uTenFirst = 10u * (uint32_t)alPlaceValue[aiStdRow[iStd][iType]][0];
    if (u >= uTenFirst) {
        PutWordDigits(p, TimeWord<iStd, iType>(u), bShow);
        return;
    }
    uint64_t qwChars = TimeWord<iStd, iType>(u).qwChars;
    StoreChars(p, qwChars, bShow ? 0 : LeadingZeros(qwChars));
}
static constexpr auto apfnPutTimeDigits = TIME_TABLE(PutTimeDigits);

/* TimeToDigits for a time type iType (0..4) and OctalToDigits, static so
 * that RenderDigits takes them in: a position-independent library may not
 * take in a call of an exported function. */
static void TimeDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    apfnPutTimeDigits[CurrentStd()][iType](pReg->lCount, szDigits, (wFlags & FMT_ZEROS) != 0);
}

/* Octal digits of the count as unsigned 32 bits, no leading zeros; with
 * FMT_ZEROS at least the eight places of the mask.  Counts of 24 bits and
 * more show all their digits (up to eleven, 37777777777 for -1): showing
 * only the low 24 bits, as eight places would, reads a different count back
 * from the display at the next operation, so 16777216 would silently
 * become 0. */
static void OctalDigits(const CALCREG *pReg, char *szDigits, uint16_t wFlags)
{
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
 * least seven digits after the sign.  Zero gives the empty string.  Out
 * of line, so that its digit array does not put a stack check on every
 * RenderDigits of a time count. */
[[gnu::noinline]] static void DecimalToDigits(int32_t l, char *p, uint16_t wFlags)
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

void TimeToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    if (iType >= 0 && iType < NUM_TIME_TYPES)
        TimeDigits(pReg, szDigits, iType, wFlags);
}

void OctalToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    (void)iType;
    OctalDigits(pReg, szDigits, wFlags);
}

void RenderDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    if (iType >= 0 && iType < NUM_TIME_TYPES)
        TimeDigits(pReg, szDigits, iType, wFlags);
    else if (iType == TYPE_HEX)
        HexToDigits((uint32_t)pReg->lCount, szDigits, wFlags);
    else if (iType == TYPE_OCTAL)
        OctalDigits(pReg, szDigits, wFlags);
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
