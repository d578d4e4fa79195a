/*
 * parse.cpp - text back into a count: ParseDigits, ParseTime, ParseNumber.
 *
 * At most 39 characters of a text are looked at: the display gives no more.
 */
#include <string.h>

#include "engine.h"

#define PARSE_MAXTEXT (ENGINE_BUF - 1)

static int IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

int IsNegativeText(const char *szText)
{
    size_t i = 0;
    while (i < PARSE_MAXTEXT && IsBlank(szText[i]))
        i++;
    return i < PARSE_MAXTEXT && szText[i] == '-';
}

/* The count of a magnitude and a sign, in 32-bit two's complement. */
static int32_t SignedCount(uint32_t u, int bNegative)
{
    return (int32_t)(bNegative ? 0u - u : u);
}

/* Digits right to left by the place values of the rate row.  A display
 * text holds more than eight digits only for a count beyond ten times its
 * first place (see render.cpp): the digits left of the eighth then carry
 * on the first place's number, worth ten, a hundred, ... first places.  A
 * leading '-' is the sign of a negative count. */
void ParseTime(const char *szText, CALCREG *pReg, int iType)
{
    int iRow = RateRow(iType);
    if (iRow < 0)
        return;
    const int32_t *alPlace = alPlaceValue[iRow];
    uint32_t uSum = 0;
    uint32_t uWorth = (uint32_t)alPlace[0];
    int nDigits = 0;
    for (size_t i = strnlen(szText, PARSE_MAXTEXT); i-- > 0;) {
        char c = szText[i];
        if (c < '0' || c > '9')
            continue;
        uint32_t d = (uint32_t)(c - '0');
        if (nDigits < 8) {
            uSum += d * (uint32_t)alPlace[7 - nDigits];
        } else {
            uWorth *= 10u;
            uSum += d * uWorth;
        }
        nDigits++;
    }
    pReg->lCount = SignedCount(uSum, IsNegativeText(szText));
}

/* The worth of a hexadecimal digit character for the type, or -1 for a
 * character that is skipped.  Letters are worth 10..15 only in hex; in the
 * other bases a letter (which their texts never hold) keeps its code minus
 * that of '0'. */
static int DigitWorth(char c, int iType)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    int bLetter = (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!bLetter)
        return -1;
    if (iType == TYPE_HEX)
        return (c | 0x20) - 'a' + 10;
    return c - '0';
}

/* Left to right; bits beyond 32 are lost.  Decimal honours a leading '-',
 * so a negative decimal value keeps its sign through the display. */
void ParseNumber(const char *szText, CALCREG *pReg, int iType)
{
    if (iType < TYPE_HEX || iType > TYPE_DECIMAL)
        return;
    uint32_t u = 0;
    size_t n = strnlen(szText, PARSE_MAXTEXT);
    for (size_t i = 0; i < n; i++) {
        int iWorth = DigitWorth(szText[i], iType);
        if (iWorth < 0)
            continue;
        if (iType == TYPE_HEX)
            u <<= 4;
        else if (iType == TYPE_OCTAL)
            u <<= 3;
        else
            u *= 10u;
        u += (uint32_t)iWorth;
    }
    pReg->lCount = SignedCount(u, iType == TYPE_DECIMAL && IsNegativeText(szText));
}

void ParseDigits(const char *szText, CALCREG *pReg, int iType)
{
    if (szText == NULL)
        return;
    if (iType >= 0 && iType < NUM_TIME_TYPES)
        ParseTime(szText, pReg, iType);
    else if (iType >= TYPE_HEX && iType <= TYPE_DECIMAL)
        ParseNumber(szText, pReg, iType);
}
