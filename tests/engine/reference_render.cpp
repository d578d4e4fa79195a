/*
 * reference_render.cpp - the plain renderer of reference_render.h.
 */
#include "reference_render.h"

#include <stdio.h>
#include <string.h>

namespace {

/* Appends the decimal digits of u (nothing for 0) at p; returns the end. */
char *AppendDecimal(char *p, uint32_t u)
{
    if (u >= 10)
        p = AppendDecimal(p, u / 10);
    else if (u == 0)
        return p;
    *p++ = (char)('0' + u % 10);
    return p;
}

/* Drop frame skips frames 00 and 01 of second 00 in every minute whose
 * units digit is not 0; such a label, in the last five characters of s,
 * is written as the last two frames of the minute before. */
void FixDroppedLabel(char *s)
{
    size_t n = strlen(s);
    if (n < 5)
        return;
    char *m = s + n - 5;
    if (m[0] == '0' || m[1] != '0' || m[2] != '0' || m[3] != '0' || m[4] >= '2')
        return;
    m[0] = (char)(m[0] - 1);   /* the ten of the minute, ':', becomes '9' */
    m[1] = '5';
    m[2] = '9';
    m[3] = '2';
    m[4] = (char)(m[4] + 8);
    if (n == 5 && m[0] == '0')
        memmove(s, s + 1, 5);
}

/* Place by place: each place's digit is what is left divided by the
 * place's value; leading zeros are left out unless bShow, the last place
 * always written.  Only place 0 can be worth more than 9 (a count of ten
 * first places or more): it is written as a decimal number. */
void TimeDigits(uint32_t u, int iRow, int bShow, char *p)
{
    for (int iPlace = 0; iPlace < 8; iPlace++) {
        uint32_t uPlace = (uint32_t)alPlaceValue[iRow][iPlace];
        uint32_t d = u / uPlace;
        u -= d * uPlace;
        if (d != 0 || iPlace == 7)
            bShow = 1;
        if (!bShow)
            continue;
        if (iPlace == 0 && d >= 10)
            p = AppendDecimal(p, d);
        else
            *p++ = (char)('0' + d);   /* drop frame's tenth minute is ':' */
    }
    *p = '\0';
}

/* The TV rates of the HD standards, from how their time code is counted
 * rather than from the engine's place values: frames a second, and the
 * frame numbers drop frame leaves out at the start of each minute that
 * is not a tenth (HD 60's 59.94; HD 50 drops none). */
struct HdRate {
    uint32_t uFps;
    uint32_t uDrop;
};

/* The frame number of count u in a time code that leaves out frame
 * numbers 0 to uDrop-1 of every minute but each tenth: whole blocks of
 * ten minutes leave out nine times uDrop, and within a block the first
 * minute is whole and each later one uDrop shorter. */
uint64_t LabelledFrame(uint64_t u, HdRate rate)
{
    uint64_t uMinute = 60 * rate.uFps;
    uint64_t uBlock = 10 * uMinute - 9 * rate.uDrop;
    uint64_t uInBlock = u % uBlock;
    uint64_t nShortMinutes = uInBlock < uMinute ? 0 : 1 + (uInBlock - uMinute) / (uMinute - rate.uDrop);
    return u + 9 * rate.uDrop * (u / uBlock) + rate.uDrop * nShortMinutes;
}

/* Hours, minutes, seconds and frames of count u by the clock: hours of
 * as many digits as they need, at least two, the rest two each; leading
 * zeros left out unless bShow, the last digit always written. */
void ClockDigits(uint64_t u, HdRate rate, int bDropLabels, int bShow, char *p)
{
    uint64_t uFrame = bDropLabels ? LabelledFrame(u, rate) : u;
    uint64_t uSeconds = uFrame / rate.uFps;
    char acAll[32];
    snprintf(acAll, sizeof acAll, "%02llu%02llu%02llu%02llu", (unsigned long long)(uSeconds / 3600),
             (unsigned long long)(uSeconds / 60 % 60), (unsigned long long)(uSeconds % 60),
             (unsigned long long)(uFrame % rate.uFps));
    const char *s = acAll;
    while (!bShow && s[0] == '0' && s[1] != '\0')
        s++;
    strcpy(p, s);
}

/* Every digit of u in base 2^iBits, no leading zeros but at least nMin
 * digits: nothing for 0 unless nMin asks for zeros. */
void PowerOfTwoDigits(uint32_t u, int iBits, int nMin, char *p)
{
    static const char acDigit[] = "0123456789ABCDEF";
    int nDigits = 0;
    for (uint64_t q = u; q != 0; q >>= iBits)
        nDigits++;
    if (nDigits < nMin)
        nDigits = nMin;
    for (int i = nDigits - 1; i >= 0; i--)
        *p++ = acDigit[(u >> (iBits * i)) & ((1u << iBits) - 1)];
    *p = '\0';
}

/* The decimal digits of u, at least nMin of them; nothing for 0. */
void DecimalDigits(uint32_t u, int nMin, char *p)
{
    char acDigits[12];
    char *pEnd = AppendDecimal(acDigits, u);
    if (u != 0)
        for (long nFill = nMin - (pEnd - acDigits); nFill > 0; nFill--)
            *p++ = '0';
    memcpy(p, acDigits, (size_t)(pEnd - acDigits));
    p[pEnd - acDigits] = '\0';
}

}  // namespace

void ReferenceDigits(int32_t lCount, int iType, uint16_t wFlags, char *szDigits)
{
    int bZeros = (wFlags & FMT_ZEROS) != 0;
    uint32_t u = (uint32_t)lCount;
    uint32_t uMagnitude = lCount < 0 ? 0u - u : u;
    char *p = szDigits;
    if (iType < NUM_TIME_TYPES) {
        if (lCount < 0)
            *p++ = '-';
        if (iType <= TYPE_TVDROPFRAME && (iNtscPal == STD_HD50 || iNtscPal == STD_HD60)) {
            HdRate rate = iNtscPal == STD_HD50 ? HdRate{50, 0} : HdRate{60, 4};
            ClockDigits(uMagnitude, rate, iType == TYPE_TVDROPFRAME, bZeros, p);
            return;
        }
        TimeDigits(uMagnitude, RateRow(iType), bZeros, p);
        if (iType == TYPE_TVDROPFRAME && iNtscPal == STD_NTSC)
            FixDroppedLabel(p);
    } else if (iType == TYPE_HEX) {
        PowerOfTwoDigits(u, 4, u != 0 && bZeros ? 6 : 0, p);   /* zeros never fill a count of 0 */
    } else if (iType == TYPE_OCTAL) {
        PowerOfTwoDigits(u, 3, bZeros ? 8 : 0, p);
    } else {
        if (lCount < 0)
            *p++ = '-';
        DecimalDigits(uMagnitude, bZeros ? 7 : 0, p);
    }
}

void ReferenceMask(const char *szDigits, int iType, uint16_t wFlags, char *szText)
{
    const char *szMask = aszMask[iType];
    int nMask = (int)strlen(szMask);
    int bGroups = strchr(szMask, ',') != NULL;
    int bNegative = szDigits[0] == '-';
    const char *sDigits = szDigits + bNegative;
    int nDigits = (int)strlen(sDigits);

    /* right to left into acRev; a separator only with a digit still to
     * place on its left */
    char acRev[ENGINE_BUF];
    int n = 0;
    if (nDigits == 0)
        acRev[n++] = '0';
    int iMask = nMask - 1;
    int nGroup = 0;
    while (nDigits > 0) {
        char c;
        if (iMask >= 0)
            c = szMask[iMask--];
        else   /* beyond the mask: more places, grouped by three if it groups */
            c = bGroups && nGroup == 3 ? ',' : '#';
        if (c == '#') {
            c = sDigits[--nDigits];
            nGroup++;
        } else if (c == ',') {
            nGroup = 0;
        } else if ((wFlags & FMT_COLON) && (c == ';' || c == '-')) {
            c = ':';
        }
        acRev[n++] = c;
    }
    if (bNegative)
        acRev[n++] = '-';

    char *p = szText;
    for (int nPad = (wFlags & FMT_PAD) ? nMask - n : 0; nPad > 0; nPad--)
        *p++ = ' ';
    while (n > 0)
        *p++ = acRev[--n];
    *p = '\0';
}
