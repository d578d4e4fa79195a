/*
 * clipboard.cpp - Copy puts X on the clipboard as text, plainly or in the
 * chosen copy format of the current type; Paste takes the first run of
 * digits out of the clipboard's text and makes it the new X.
 */
#include <string.h>

#include "shell.h"

#define PASTE_LEN 40                     /* 39 kept characters and the NUL */

static char szPaste[PASTE_LEN];
static int16_t bDigitSeen;

/* The user asked for something that did not happen: say so, with the
 * clipboard already closed. */
static void ClipboardUnavailable(HWND hwnd)
{
    MessageBox(hwnd, SZ_CLIPBOARD_BUSY, 0, MB_OK);
}

/* A moveable block holding szText and its NUL, or 0 when no memory can be
 * had (nothing is then left allocated). */
static HGLOBAL TextBlock(const char *szText)
{
    HGLOBAL hText = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (DWORD)lstrlen(szText) + 1);
    if (!hText)
        return 0;
    char *pText = (char *)GlobalLock(hText);
    if (!pText) {
        GlobalFree(hText);
        return 0;
    }
    lstrcpy(pText, szText);
    GlobalUnlock(hText);
    return hText;
}

void CopyToClipboard(HWND hwnd)
{
    char szText[ENGINE_BUF];
    if (!OpenClipboard(hwnd)) {
        ClipboardUnavailable(hwnd);
        return;
    }
    int iFormat = iFormatOn ? ValidFormat(iType, aiFormatSel[iType]) : 0;
    FormatForCopy(&regX, szText, iFormat);
    HGLOBAL hText = TextBlock(szText);
    int bDone = 0;
    if (hText) {
        EmptyClipboard();
        bDone = SetClipboardData(CF_TEXT, hText) != 0;
        if (!bDone)
            GlobalFree(hText);           /* the clipboard did not take it */
    }
    CloseClipboard();
    if (!bDone)
        ClipboardUnavailable(hwnd);
}

int FilterPasteChar(int ch)
{
    if (ch == ',' || ch == '-' || ch == ':' || ch == ';')
        return 0;
    /* A digit of the current type: the type's own keys (0..7 always, 8 and
     * 9 but in Octal, A..F in either case only in Hexadecimal). */
    int iId = DigitKeyId(ch);
    if (iId != 0 && IsKeyEnabled(SlotOfId(iId))) {
        bDigitSeen = 1;
        return ch;
    }
    return bDigitSeen ? PASTE_STOP : 0;
}

/* Collects the first run of digits of the text into szPaste; the scan
 * never reads past the block, even when its text lacks the NUL. */
static void CollectDigits(const unsigned char *pText, DWORD dwSize)
{
    int nKept = 0;
    bDigitSeen = 0;
    memset(szPaste, 0, sizeof szPaste);
    for (DWORD i = 0; i < dwSize && pText[i] != '\0' && nKept < PASTE_LEN - 1; i++) {
        int iResult = FilterPasteChar(pText[i]);
        if (iResult == PASTE_STOP)
            break;
        if (iResult != 0)
            szPaste[nKept++] = (char)iResult;
    }
}

/* Reads the clipboard's text into szPaste; 0 (clipboard closed again)
 * when it cannot be opened, holds no text or cannot be locked: the
 * clipboard changed since the menu offered Paste. */
static int ReadClipboardDigits(HWND hwnd)
{
    if (!OpenClipboard(hwnd))
        return 0;
    HANDLE hText = GetClipboardData(CF_TEXT);
    const unsigned char *pText = hText ? (const unsigned char *)GlobalLock(hText) : 0;
    if (!pText) {
        CloseClipboard();
        return 0;
    }
    CollectDigits(pText, GlobalSize(hText));
    GlobalUnlock(hText);
    CloseClipboard();
    return 1;
}

/* Only the last aiDigits[iType] characters are a value of the type. */
static void KeepLastDigits(void)
{
    size_t nLen = strlen(szPaste);
    size_t nMax = (size_t)aiDigits[iType];
    if (nLen > nMax)
        memmove(szPaste, szPaste + nLen - nMax, nMax + 1);
}

void PasteFromClipboard(HWND hwnd)
{
    char szSaved[ENGINE_BUF];
    if (!ReadClipboardDigits(hwnd)) {
        ClipboardUnavailable(hwnd);
        return;
    }
    KeepLastDigits();
    GetDisplayText(szSaved);
    ShowDigits(szPaste);
    if (!CheckTime(szPaste, iType)) {
        SetDisplayText(szSaved);         /* refused: nothing else has changed */
        return;
    }
    if (bLift == 1 || nKeys != 0)
        StackLift(0);
    regX.iType = iType;
    regX.lCount = 0;                     /* no usable digit gives 0 */
    ParseDigits(szPaste, &regX, iType);
    RefreshDisplay();
    ResetEntry(1);
}
