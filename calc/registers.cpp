/*
 * registers.cpp - the calculator's one state instance, the start-up state,
 * and the entry states with their invariants.
 */
#include <string.h>

#include "calc.h"
#include "calcview.h"

CALCREG regX, regY, regZ, regT;
CALCREG regLastX;
CALCREG regMem;
char szEntry[ENGINE_BUF];
int16_t nKeys;
int16_t bLift;
int16_t iType;

/* Lst X and memory back to 0 in TV Frames: start-up and a change of
 * standard are the only places that clear them. */
void ClearLastXAndMemory(void)
{
    regLastX.lCount = 0;
    regLastX.iType = TYPE_TVFRAMES;
    regMem = regLastX;
}

/* The type and standard come from the settings file, which may have been
 * edited by hand: a value the program never writes starts in TV Frames
 * (and a standard it does not know counts as PAL), so that no table is
 * indexed out of range and TV Drop Frame is never current where it is not
 * offered (PAL, HD 50). */
static void BringTypeIntoRange(void)
{
    iNtscPal = (int16_t)CurrentStd();
    if (iType < 0 || iType >= NUM_TYPES || (iType == TYPE_TVDROPFRAME && !StdDropsFrames()))
        iType = TYPE_TVFRAMES;
}

void ResetCalculator(void)
{
    BringTypeIntoRange();
    SetShownText("0");
    ResetEntry(0);
    ClearStack();
    ClearLastXAndMemory();
    ClearUndo();
}

/* Idle: nothing typed and the next digit overwrites X.  Result pending:
 * nothing typed and the next digit lifts the stack first.  Typing: at
 * least one digit key taken since the entry began. */
int EntryState(void)
{
    if (bLift)
        return ENTRY_RESULT;
    if (nKeys > 0)
        return ENTRY_TYPING;
    return ENTRY_IDLE;
}

int EntryInvariantsHold(void)
{
    if (iType < 0 || iType >= NUM_TYPES)
        return 0;
    size_t nLen = strnlen(szEntry, sizeof szEntry);
    if (nLen >= sizeof szEntry)
        return 0;                        /* no terminator inside the buffer */
    if (nKeys < 0 || nKeys > MAX_KEYS)
        return 0;
    if ((int)nLen > aiDigits[iType] || (int)nLen > nKeys)
        return 0;
    if (bLift != 0 && bLift != 1)
        return 0;
    if (bLift && (nLen != 0 || nKeys != 0))
        return 0;
    return 1;
}
