/*
 * paste.cpp - entering pasted text: the first run of the current type's
 * digits in a text becomes the new X.  The desktop's Paste feeds it the
 * clipboard's text, kavrc its time code words, so both enter a text alike.
 */
#include <string.h>

#include "calc.h"
#include "calcview.h"

static char szPaste[PASTE_LEN];          /* the kept digits, at most 39 and the NUL */
static int16_t bDigitSeen;               /* 1 once the scan has kept a digit */

int IsTypeDigit(int ch)
{
    int iId = DigitKeyId(ch);
    return iId != 0 && IsKeyEnabled(SlotOfId(iId));
}

int FilterPasteChar(int ch)
{
    if (ch == ',' || ch == '-' || ch == ':' || ch == ';')
        return 0;
    if (IsTypeDigit(ch)) {
        bDigitSeen = 1;
        return ch;
    }
    return bDigitSeen ? PASTE_STOP : 0;
}

void CollectPasteDigits(const unsigned char *pText, size_t nSize)
{
    int nKept = 0;
    bDigitSeen = 0;
    memset(szPaste, 0, sizeof szPaste);
    for (size_t i = 0; i < nSize && pText[i] != '\0' && nKept < PASTE_LEN - 1; i++) {
        int iResult = FilterPasteChar(pText[i]);
        if (iResult == PASTE_STOP)
            break;
        if (iResult != 0)
            szPaste[nKept++] = (char)iResult;
    }
}

/* Only the last aiDigits[iType] characters are a value of the type. */
static void KeepLastDigits(void)
{
    size_t nLen = strlen(szPaste);
    size_t nMax = (size_t)aiDigits[iType];
    if (nLen > nMax)
        memmove(szPaste, szPaste + nLen - nMax, nMax + 1);
}

static void EnterPasteStep(void)
{
    char szSaved[ENGINE_BUF];
    KeepLastDigits();
    GetDisplayText(szSaved);
    ShowDigits(szPaste);
    if (!CheckTime(szPaste, iType)) {
        SetShownText(szSaved);         /* refused: nothing else has changed */
        return;
    }
    if (bLift == 1 || nKeys != 0)
        StackLift(0);
    regX.iType = iType;
    regX.lCount = 0;                     /* no usable digit gives 0 */
    ParseDigits(szPaste, &regX, iType);
    RefreshDisplay();
    ResetEntry(1);
    TapeResult("Paste");
}

void EnterPastedDigits(void)
{
    BeginStep();
    EnterPasteStep();
    EndStep();
}

void PasteText(const char *pText, size_t nSize)
{
    CollectPasteDigits((const unsigned char *)pText, nSize);
    EnterPastedDigits();
}
