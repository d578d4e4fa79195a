/*
 * entry.cpp - digit entry: taking a digit key into the sliding window of
 * szEntry, rubbing one out, ending the entry, and clearing the stack.
 */
#include <string.h>

#include "calc.h"

/* The display is a masked copy of the entry, not a new rendering of X:
 * out-of-range fields stay visible as typed until an operation checks
 * them. */
static void ParseEntryIntoX(void)
{
    regX.iType = iType;
    ParseDigits(szEntry, &regX, iType);
    ShowDigits(szEntry);
}

/* The first digit after a result checks the display and lifts the stack;
 * returns 0 when the user refused the display text (the key is dropped). */
static int LiftBeforeFirstDigit(void)
{
    if (bLift != 1 || nKeys != 0)
        return 1;
    if (!CheckDisplay())
        return 0;
    StackLift(0);
    bLift = 0;
    return 1;
}

void EnterDigit(int ch)
{
    if (!LiftBeforeFirstDigit())
        return;
    if (nKeys < MAX_KEYS)
        nKeys++;
    size_t nLen = strlen(szEntry);
    if (nLen == 0 && ch == '0') {
        /* A leading zero is never stored: X becomes 0, the entry stays empty. */
        regX.iType = iType;
        regX.lCount = 0;
        RefreshDisplay();
        return;
    }
    if ((int)nLen >= aiDigits[iType]) {
        /* Full: the window slides over the last aiDigits[iType] keys. */
        memmove(szEntry, szEntry + 1, nLen - 1);
        szEntry[nLen - 1] = (char)ch;
    } else {
        szEntry[nLen] = (char)ch;
        szEntry[nLen + 1] = '\0';
    }
    if (SkipZeros(szEntry) == 0)
        ResetEntry(0);                   /* a window of zeros only ends the entry */
    ParseEntryIntoX();
}

void Rubout(void)
{
    if (nKeys > 0)
        nKeys--;
    if (nKeys == 0)
        ResetEntry(0);
    size_t nLen = strlen(szEntry);
    if (nLen == 0) {
        /* X keeps what it holds; the next operation that reads the display takes 0. */
        ShowDigits(szEntry);
        return;
    }
    szEntry[nLen - 1] = '\0';
    ParseEntryIntoX();
}

void ResetEntry(int bNewLift)
{
    szEntry[0] = '\0';
    nKeys = 0;
    bLift = (int16_t)(bNewLift ? 1 : 0);
}

void ClearStack(void)
{
    CALCREG regZero = {0, TYPE_TVFRAMES};
    regX = regZero;
    regY = regZero;
    regZ = regZero;
    regT = regZero;
}

int SkipZeros(const char *szText)
{
    size_t nLead = strspn(szText, "0");
    return (int)(strlen(szText) - nLead);
}
