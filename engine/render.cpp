/*
 * render.cpp - a count as a digit string (RenderDigits and its helpers for
 * the time types and octal, FixDropFrame) and a digit string as display
 * text (MaskDigits).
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
 */
#include <string.h>

#include "engine.h"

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

/* Writes the place digits of magnitude u in rate row iRow at p, NUL
 * included.  Place 0 may need several digits (u of ten first places or
 * more); every later place is 0..9, or 10 at the drop-frame minute, which
 * is written as ':' for FixDropFrame to rewrite. */
static void PutPlaces(char *p, uint32_t u, int iRow, int bShow)
{
    const int32_t *alPlace = alPlaceValue[iRow];
    uint32_t d = u / (uint32_t)alPlace[0];
    u -= d * (uint32_t)alPlace[0];
    if (d > 9) {
        p = PutDecimal(p, d);
        bShow = 1;
    } else if (d != 0 || bShow) {
        *p++ = (char)('0' + d);
        bShow = 1;
    }
    for (int iPlace = 1; iPlace < 8; iPlace++) {
        d = u / (uint32_t)alPlace[iPlace];
        u -= d * (uint32_t)alPlace[iPlace];
        if (d != 0 || bShow || iPlace == 7) {
            *p++ = (char)('0' + d);
            bShow = 1;
        }
    }
    *p = '\0';
}

void TimeToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    int iRow = RateRow(iType);
    if (iRow < 0)
        return;
    uint32_t u = (uint32_t)pReg->lCount;
    char *p = szDigits;
    if (pReg->lCount < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    PutPlaces(p, u, iRow, (wFlags & FMT_ZEROS) != 0);
    /* Only NTSC drops frame labels.  Under PAL drop frame uses the 25 fps
     * row, where the fix-up would turn frames 00 and 01 of most minutes
     * into labels that read back as other counts; there it renders like
     * TV Frames and only its mask differs. */
    if (iType == TYPE_TVDROPFRAME && iNtscPal == STD_NTSC)
        FixDropFrame(p, DF_FIX);
}

/* The display carries the low 24 bits: eight octal digits. */
void OctalToDigits(const CALCREG *pReg, char *szDigits, int iType, uint16_t wFlags)
{
    (void)iType;
    uint32_t u = (uint32_t)pReg->lCount;
    int bShow = (wFlags & FMT_ZEROS) != 0;
    char *p = szDigits;
    for (int iShift = 21; iShift >= 0; iShift -= 3) {
        uint32_t d = (u >> iShift) & 7u;
        if (d != 0)
            bShow = 1;
        if (bShow)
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

/* A dropped label is minute units m (1..9, or ':' for the ten), seconds 00
 * and frames 00 or 01.  Characters other than these never match, so a
 * string that is not a digit string is left alone. */
int FixDropFrame(char *sz, int iMode)
{
    size_t n = strlen(sz);
    if (n < 5)
        return 1;
    char *s = sz + n - 5;
    if (s[0] < '1' || s[0] > ':' || s[1] != '0' || s[2] != '0' || s[3] != '0' ||
        (s[4] != '0' && s[4] != '1'))
        return 1;
    if (iMode == DF_CHECK)
        return 0;
    s[0] = (char)(s[0] - 1);
    s[1] = '5';
    s[2] = '9';
    s[3] = '2';
    s[4] = (char)(s[4] + 8);
    if (n == 5 && s[0] == '0')
        memmove(s, s + 1, 5);
    return 0;
}
