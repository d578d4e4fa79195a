/*
 * timecheck.cpp - CheckTime: may a text be used as a value of its type?
 * Fields of the time types are held against their limits, drop-frame
 * labels against the labels drop frame skips, and octal texts against the
 * digits 8 and 9.  A failure asks the user through AskYesNo.
 */
#include <string.h>

#include "calcview.h"
#include "engine.h"

int16_t bTimeError = 0;

const int16_t aiFieldWidth[NUM_TIME_TYPES][4] = {
    {2, 2, 2, 2},       /* TYPE_TVFRAMES: hours, minutes, seconds, frames */
    {2, 2, 2, 2},       /* TYPE_TVDROPFRAME: hours, minutes, seconds, frames */
    {2, 2, 2, 2},       /* TYPE_FILM: hours, minutes, seconds, frames */
    {0, 0, 6, 2},       /* TYPE_35MM: feet, frames */
    {0, 0, 5, 2},       /* TYPE_16MM: feet, frames */
};
static_assert(sizeof aiFieldWidth / sizeof aiFieldWidth[0] == NUM_TIME_TYPES);

/* The limits of the fields (alFieldMax) are made from the standards' rows
 * with the rate rows (engine.h). */

/* The ASCII digits of the text, in order, into szDigits (ENGINE_BUF). */
static void CollectDigits(const char *szText, char *szDigits)
{
    size_t n = strnlen(szText, ENGINE_BUF - 1);
    char *p = szDigits;
    for (size_t i = 0; i < n; i++)
        if (szText[i] >= '0' && szText[i] <= '9')
            *p++ = szText[i];
    *p = '\0';
}

/* 1 when the time fields of the digit string are within their limits.
 * The fields are cut from the right.  Digits in front of the four fields
 * appear only in the display of a count beyond the day, so any of them
 * other than 0 is out of range, like a field over its limit. */
static int FieldsInRange(const char *szDigits, int iType)
{
    const int32_t *alMax = alFieldMax[CurrentStd()][iType];
    int32_t alField[4] = {0, 0, 0, 0};
    int iEnd = (int)strlen(szDigits);
    for (int iField = 3; iField >= 0; iField--) {
        int iStart = iEnd - aiFieldWidth[iType][iField];
        if (iStart < 0)
            iStart = 0;
        for (int i = iStart; i < iEnd; i++)
            alField[iField] = alField[iField] * 10 + (szDigits[i] - '0');
        iEnd = iStart;
    }
    for (int i = 0; i < iEnd; i++)
        if (szDigits[i] != '0')
            return 0;
    for (int iField = 0; iField < 4; iField++)
        if (alField[iField] > alMax[iField])
            return 0;
    return 1;
}

/* The message of a failed text, or NULL when it passes. */
static const char *TimeProblem(const char *szText, int iType)
{
    char szDigits[ENGINE_BUF];
    CollectDigits(szText, szDigits);
    if (iType == TYPE_OCTAL)
        return strpbrk(szDigits, "89") ? SZ_INVALID_TIME : NULL;
    if (iType < 0 || iType >= NUM_TIME_TYPES)
        return NULL;
    /* A time is never negative: the display shows such a count with a
     * leading '-' only so that it reads back unchanged. */
    if (IsNegativeText(szText) || !FieldsInRange(szDigits, iType))
        return SZ_INVALID_TIME;
    /* Only a standard that offers drop frame drops labels; under the
     * others drop frame counts every label, so no label there is one that
     * is skipped. */
    if (iType == TYPE_TVDROPFRAME && StdDropsFrames() &&
        FixDropFrame(szDigits, DF_CHECK) == 0)
        return SZ_INVALID_DROP;
    return NULL;
}

int CheckTime(const char *szText, int iType)
{
    if (!bTimeError || szText == NULL)
        return 1;
    const char *szProblem = TimeProblem(szText, iType);
    if (szProblem == NULL)
        return 1;
    return AskYesNo(szProblem) ? 1 : 0;
}
