/*
 * view.cpp - the calculator's screen interface on the panels' controls
 * and on message boxes.
 */
#include "shell.h"

/* The display field's text with at most 38 characters and the NUL. */
#define DISPLAY_READ_MAX 39

void GetDisplayText(char *szBuf)
{
    szBuf[0] = '\0';                     /* a display not yet created reads as empty */
    GetWindowText(hDisplay, szBuf, DISPLAY_READ_MAX);
}

void SetDisplayText(const char *szText)
{
    SetWindowText(hDisplay, szText);
}

void SetTypeLabel(const char *szText)
{
    SetWindowText(hTypeLabel, szText);
}

void SetRateLabel(const char *szText)
{
    SetWindowText(hRateLabel, szText);
}

void EnableKey(int iSlot, int bEnable)
{
    if (iSlot >= 0 && iSlot < NUM_SLOTS)
        EnableWindow(ahKey[iSlot], bEnable);
}

int AskYesNo(const char *szText)
{
    return MessageBox(GetFocus(), szText, 0, MB_YESNO) == IDYES;
}

void Warn(const char *szText)
{
    MessageBox(GetFocus(), szText, 0, MB_OK | MB_ICONWARNING);
}

int AskOkCancel(const char *szText, const char *szCaption)
{
    return MessageBox(hMainWnd, szText, szCaption, MB_OKCANCEL) != IDCANCEL;
}
