/*
 * tape.cpp - the tape of the work: a ring of TAPE_LINES lines, and the
 * lines that the operations write on it.
 */
#include <string.h>

#include "calc.h"

static char aszTape[TAPE_LINES][TAPE_LINE_LEN];
static long lTapeBase;                   /* absolute number of the oldest line */
static long lTapeEnd;                    /* one past the newest */
static long lTapeRevision;               /* lines taken off the end, or a clear */

void (*pfnTapeChanged)(void);

static void TapeChanged(void)
{
    if (pfnTapeChanged)
        pfnTapeChanged();
}

static char *TapeSlot(long lLine)
{
    return aszTape[lLine % TAPE_LINES];
}

int TapeCount(void)
{
    return (int)(lTapeEnd - lTapeBase);
}

const char *TapeLine(int i)
{
    if (i < 0 || i >= TapeCount())
        return "";
    return TapeSlot(lTapeBase + i);
}

TAPEPOS TapePosition(void)
{
    return TAPEPOS{lTapeBase, lTapeEnd, lTapeRevision};
}

void AddTapeLine(const char *szText)
{
    if (TapeCount() == TAPE_LINES)
        lTapeBase++;                     /* full: the oldest line goes */
    char *szLine = TapeSlot(lTapeEnd++);
    strncpy(szLine, szText, TAPE_LINE_LEN - 1);
    szLine[TAPE_LINE_LEN - 1] = '\0';
    TapeChanged();
}

void ClearTape(void)
{
    lTapeBase = lTapeEnd;
    lTapeRevision++;
    TapeChanged();
}

/* Undo takes the lines of its step off the end, when they are still the
 * newest: nLines at most, and only while the tape ends at lEnd. */
void TakeTapeLines(long lEnd, int nLines)
{
    if (lTapeEnd != lEnd || nLines <= 0)
        return;
    lTapeEnd -= nLines < TapeCount() ? nLines : TapeCount();
    lTapeRevision++;
    TapeChanged();
}

/* One line of a text, as AddTapeText takes it. */
static void AddTextLine(const char *pLine, size_t nLen)
{
    char szLine[TAPE_LINE_LEN];
    size_t n = nLen < TAPE_LINE_LEN - 1 ? nLen : TAPE_LINE_LEN - 1;
    for (size_t i = 0; i < n; i++)
        szLine[i] = (unsigned char)pLine[i] < 0x20 ? ' ' : pLine[i];
    while (n > 0 && szLine[n - 1] == ' ')
        n--;
    szLine[n] = '\0';
    AddTapeLine(szLine);
}

void AddTapeText(const char *pText, size_t nSize)
{
    size_t i = 0;
    while (i < nSize) {
        const char *pEnd = (const char *)memchr(pText + i, '\n', nSize - i);
        size_t nEnd = pEnd ? (size_t)(pEnd - pText) : nSize;
        AddTextLine(pText + i, nEnd - i);
        i = nEnd + 1;
    }
}

size_t TapeText(char *pBuf, size_t nSize)
{
    size_t nAt = 0;
    for (int i = 0; i < TapeCount(); i++) {
        const char *szLine = TapeLine(i);
        size_t nLen = strlen(szLine);
        for (size_t j = 0; j <= nLen; j++, nAt++)
            if (nAt + 1 < nSize)
                pBuf[nAt] = j < nLen ? szLine[j] : '\n';
    }
    if (nSize > 0)
        pBuf[nAt < nSize ? nAt : nSize - 1] = '\0';
    return nAt + 1;
}

/* ---- Lines the operations write ---------------------------------------- */

/* "PREFIX" followed by X as the current type shows it (rendered, so that
 * no line reads the display field). */
static void TapeDisplay(const char *szPrefix)
{
    char szWork[ENGINE_BUF];
    char szLine[TAPE_LINE_LEN];
    strcpy(szLine, szPrefix);
    strcat(szLine, RenderMasked(&regX, szWork, iType));
    AddTapeLine(szLine);
}

void TapeValue(void)
{
    TapeDisplay("");
}

void TapeArith(int op, const char *szOperand)
{
    char szLine[TAPE_LINE_LEN] = {(char)op, ' ', '\0'};
    strncat(szLine, szOperand, TAPE_LINE_LEN - 3);
    AddTapeLine(szLine);
    TapeDisplay("= ");
}

void TapeKey(int iId, int bResult)
{
    const KEYDEF *pKey = KeyDefOfId(iId);
    if (!pKey)
        return;
    char szLine[TAPE_LINE_LEN];
    int n = 0;
    for (const char *pch = pKey->szCaption; *pch && n < TAPE_LINE_LEN - 1; pch++)
        if (*pch != '&')                 /* the mnemonic's mark is not shown */
            szLine[n++] = *pch;
    szLine[n] = '\0';
    AddTapeLine(szLine);
    if (bResult)
        TapeDisplay("= ");
}

void TapeResult(const char *szWord)
{
    AddTapeLine(szWord);
    TapeDisplay("= ");
}
