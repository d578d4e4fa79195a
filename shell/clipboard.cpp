/*
 * clipboard.cpp - Copy puts X on the clipboard as text, plainly or in the
 * chosen copy format of the current type (and the tape window its whole
 * tape); Paste takes the first run of digits out of the clipboard's text
 * and makes it the new X.
 */
#include <string.h>

#include "shell.h"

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
    int iFormat = iFormatOn ? ValidFormat(iType, aiFormatSel[iType]) : 0;
    FormatForCopy(&regX, szText, iFormat);
    CopyTextToClipboard(hwnd, szText);
}

void CopyTextToClipboard(HWND hwnd, const char *szText)
{
    if (!OpenClipboard(hwnd)) {
        ClipboardUnavailable(hwnd);
        return;
    }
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

/* Collects the digits of the clipboard's text (CollectPasteDigits); 0
 * (clipboard closed again) when it cannot be opened, holds no text or
 * cannot be locked: the clipboard changed since the menu offered Paste. */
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
    CollectPasteDigits(pText, GlobalSize(hText));
    GlobalUnlock(hText);
    CloseClipboard();
    return 1;
}

void PasteFromClipboard(HWND hwnd)
{
    if (!ReadClipboardDigits(hwnd)) {
        ClipboardUnavailable(hwnd);
        return;
    }
    EnterPastedDigits();                 /* the clipboard is closed again */
}
