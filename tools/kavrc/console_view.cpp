/*
 * console_view.cpp - the CalcView calls for kavrc.
 */
#include "console_view.h"

#include <string.h>

#include "calcview.h"

ConsoleState gConsole;
static ConsolePrompts gPrompts;

/* The slot of each button id (101..121, then 201..208 from index 21), or
 * -1: looked up once rather than for every key a script presses. */
static int aiSlotOfId[21 + 8];
static_assert(sizeof aiSlotOfId / sizeof aiSlotOfId[0] == sizeof aKeyDef / sizeof aKeyDef[0],
              "one entry per button");

static int SlotIndex(int iId)
{
    if (iId >= 101 && iId <= 121)
        return iId - 101;
    if (iId >= 201 && iId <= 208)
        return 21 + iId - 201;
    return -1;
}

void InitConsoleView(const ConsolePrompts &prompts)
{
    gConsole = ConsoleState();
    for (bool &bEnabled : gConsole.abKeyEnabled)
        bEnabled = true;
    gPrompts = prompts;
    for (int iIndex = 0; iIndex < 21 + 8; iIndex++)
        aiSlotOfId[iIndex] = SlotOfId(iIndex < 21 ? 101 + iIndex : 201 + iIndex - 21);
}

bool ConsoleKeyEnabled(int iId)
{
    int iIndex = SlotIndex(iId);
    int iSlot = iIndex < 0 ? -1 : aiSlotOfId[iIndex];
    return iSlot < 0 || gConsole.abKeyEnabled[iSlot];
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
