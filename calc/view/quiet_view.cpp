/*
 * quiet_view.cpp - a screen for programs with no person in front of it
 * (benchmarks, fuzzers): it keeps the display text, as the operations
 * read it back, and nothing else, and every question gets its refusing
 * answer (No, Cancel).
 */
#include <string.h>

#include "calcview.h"

static char szDisplay[40] = "0";

void GetDisplayText(char *szBuf)
{
    memcpy(szBuf, szDisplay, sizeof szDisplay);
}

void SetDisplayText(const char *szText)
{
    strncpy(szDisplay, szText, sizeof szDisplay - 2);   /* 38 characters and the NUL */
    szDisplay[sizeof szDisplay - 2] = '\0';
}

void SetTypeLabel(const char *szText)
{
    (void)szText;
}

void SetRateLabel(const char *szText)
{
    (void)szText;
}

void EnableKey(int iSlot, int bEnable)
{
    (void)iSlot;
    (void)bEnable;
}

int AskYesNo(const char *szText)
{
    (void)szText;
    return 0;
}

void Warn(const char *szText)
{
    (void)szText;
}

int AskOkCancel(const char *szText, const char *szCaption)
{
    (void)szText;
    (void)szCaption;
    return 0;
}
