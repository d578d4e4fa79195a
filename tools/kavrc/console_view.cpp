/*
 * console_view.cpp - the CalcView calls for kavrc.
 */
#include "console_view.h"

#include <string.h>

#include "calcview.h"

// Keeps the calculator's screen state in gConsole and passes its questions and warnings to the
// functions in gPrompts. The Set calls and EnableKey write that state; TraceLine, GetDisplayText
// and ConsoleKeyEnabled read it back. InitConsoleView has to run before the first prompt, because
// gPrompts starts with null function pointers.
ConsoleState gConsole;
static ConsolePrompts gPrompts;

void InitConsoleView(const ConsolePrompts &prompts)
{
    gConsole = ConsoleState();
    // ConsoleState() leaves the key flags false, so they are set here.
    for (bool &bEnabled : gConsole.abKeyEnabled)
        bEnabled = true;
    gPrompts = prompts;
}

bool ConsoleKeyEnabled(int iId)
{
    int iSlot = SlotOfId(iId);
    // NO_SLOT is tested first so that it is not used as an index.
    return iSlot == NO_SLOT || gConsole.abKeyEnabled[iSlot];
}

std::string TraceLine()
{
    return gConsole.sDisplay + " | " + gConsole.sTypeLabel + " | " + gConsole.sRateLabel;
}

void PressConsoleKey(int iId)
{
    if (ConsoleKeyEnabled(iId))
        RunKey(iId);
}

void GetDisplayText(char *szBuf)
{
    /* The display field gives at most 38 characters and the NUL. */
    size_t nLen = gConsole.sDisplay.size() < 38 ? gConsole.sDisplay.size() : 38;
    memcpy(szBuf, gConsole.sDisplay.data(), nLen);
    // With 38 characters the NUL lands at index 38, so szBuf needs room for 39 bytes.
    szBuf[nLen] = '\0';
}

void SetDisplayText(const char *szText)
{
    gConsole.sDisplay = szText;
}

void SetTypeLabel(const char *szText)
{
    gConsole.sTypeLabel = szText;
}

void SetRateLabel(const char *szText)
{
    gConsole.sRateLabel = szText;
}

void EnableKey(int iSlot, int bEnable)
{
    if (iSlot >= 0 && iSlot < NUM_SLOTS)
        gConsole.abKeyEnabled[iSlot] = bEnable != 0;
}

int AskYesNo(const char *szText)
{
    return gPrompts.pfnAskYesNo(szText);
}

void Warn(const char *szText)
{
    gPrompts.pfnWarn(szText);
}

int AskOkCancel(const char *szText, const char *szCaption)
{
    return gPrompts.pfnAskOkCancel(szText, szCaption);
}
