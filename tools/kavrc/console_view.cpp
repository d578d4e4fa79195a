/*
 * console_view.cpp - the CalcView calls for kavrc.
 */
#include "console_view.h"

#include <string.h>

#include "calcview.h"

// Keeps in gConsole the texts and key states the calculator sends through the CALCVIEW callbacks,
// and passes its warnings and questions to the running mode. Presses go the other way, reaching
// RunKey only for an enabled button. InitConsoleView must run first: until then gPrompts holds
// null pointers.
ConsoleState gConsole;
static ConsolePrompts gPrompts;

bool ConsoleKeyEnabled(int iId)
{
    int iSlot = SlotOfId(iId);
    // The slot test comes first, so NO_SLOT never indexes the array.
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

static void ConsoleGetDisplayText(char *szBuf)
{
    /* The display field gives at most 38 characters and the NUL. */
    size_t nLen = gConsole.sDisplay.size() < 38 ? gConsole.sDisplay.size() : 38;
    // szBuf needs room for 39 bytes: a 50-character display copies 38 and the NUL lands at index
    // 38.
    memcpy(szBuf, gConsole.sDisplay.data(), nLen);
    szBuf[nLen] = '\0';
}

static void ConsoleSetDisplayText(const char *szText)
{
    gConsole.sDisplay = szText;
}

static void ConsoleSetTypeLabel(const char *szText)
{
    gConsole.sTypeLabel = szText;
}

static void ConsoleSetRateLabel(const char *szText)
{
    gConsole.sRateLabel = szText;
}

static void ConsoleEnableKey(int iSlot, int bEnable)
{
    // A slot out of range is ignored rather than written past the array.
    if (iSlot >= 0 && iSlot < NUM_SLOTS)
        gConsole.abKeyEnabled[iSlot] = bEnable != 0;
}

static void ConsoleWarn(const char *szText)
{
    gPrompts.pfnWarn(szText);
}

static int ConsoleAsk(int iQuestion, const char *szText, const char *szCaption)
{
    return gPrompts.pfnAsk(iQuestion, szText, szCaption);
}

static const CALCVIEW viewConsole = {
    ConsoleGetDisplayText, ConsoleSetDisplayText, ConsoleSetTypeLabel, ConsoleSetRateLabel,
    ConsoleEnableKey, ConsoleWarn, ConsoleAsk,
};

void InitConsoleView(const ConsolePrompts &prompts)
{
    gConsole = ConsoleState();
    // The fresh state has every key false, which would block each button that has a slot.
    for (bool &bEnabled : gConsole.abKeyEnabled)
        bEnabled = true;
    gPrompts = prompts;
    SetCalcView(&viewConsole);
}
