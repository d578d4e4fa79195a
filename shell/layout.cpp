/*
 * layout.cpp - dialog units of the system font to pixels, for the main
 * window and the panels: horizontal units x baseX / 4, vertical units x
 * baseY / 8, truncated, in 16-bit arithmetic as the layout was designed.
 */
#include "shell.h"

int DialogUnitsX(int iUnits)
{
    WORD wBaseX = LOWORD(GetDialogBaseUnits());
    return (WORD)(wBaseX * iUnits) / 4;
}

int DialogUnitsY(int iUnits)
{
    WORD wBaseY = HIWORD(GetDialogBaseUnits());
    return (WORD)(wBaseY * iUnits) / 8;
}
