/*
 * stack.cpp - the stack operations: Enter, the two rolls, Swap, Lst X,
 * recall and store of memory, and Clr.
 */
#include "calc.h"

/* After a register has been brought into X: X's type becomes current, the
 * display shows X, and the labels and keys follow. */
static void ShowNewX(void)
{
    iType = regX.iType;
    RefreshDisplay();
    SetDisplayType(iType);
}

/* The tape's line of a roll: the key's caption and the new X. */
static void ShowRolledX(int iKeyId)
{
    ShowNewX();
    TapeKey(iKeyId, 1);
}

void StackLift(int bRotate)
{
    if (bRotate && !CheckDisplay())
        return;
    CALCREG regOldT = regT;
    regT = regZ;
    regZ = regY;
    regY = regX;
    if (!bRotate)
        return;                          /* X keeps its value: X and Y are now equal */
    regX = regOldT;
    ShowRolledX(IDK_ROLLDOWN);
}

void StackDrop(int bRotate)
{
    if (bRotate && !CheckDisplay())
        return;
    CALCREG regOldX = regX;
    regX = regY;
    regY = regZ;
    regZ = regT;
    if (!bRotate)
        return;                          /* T keeps its value; the caller shows X */
    regT = regOldX;
    ShowRolledX(IDK_ROLLUP);
}

void DoEnter(void)
{
    if (!CheckDisplay())
        return;
    ReadDisplay();
    WrapValue(&regX);
    StackLift(0);
    RefreshDisplay();
    ResetEntry(0);
    TapeValue();
}

void SwapXY(void)
{
    if (!CheckDisplay())
        return;
    ReadDisplay();
    CALCREG regOldX = regX;
    regX = regY;
    regY = regOldX;
    ShowNewX();
    ResetEntry(1);
    TapeKey(IDK_SWAP, 1);
}

/* Lst X and R&M: X is replaced by a copy of pReg, after a lift when a
 * result is pending or digits are being typed.  The display check inside
 * SetDisplayType judges the text still shown against the recalled type. */
static void RecallRegister(const CALCREG *pReg, int iKeyId)
{
    if (bLift == 1 || nKeys != 0) {
        if (!CheckDisplay())
            return;
        ReadDisplay();
        StackLift(0);
    }
    iType = pReg->iType;
    regX = *pReg;
    SetDisplayType(iType);
    RefreshDisplay();
    ResetEntry(1);
    TapeKey(iKeyId, 1);
}

void DoLastX(void)
{
    RecallRegister(&regLastX, IDK_LASTX);
}

void RecallMemory(void)
{
    RecallRegister(&regMem, IDK_RM);
}

void StoreMemory(void)
{
    if (!CheckDisplay())
        return;
    ReadDisplay();
    StackLift(0);                        /* every time: T's old value is lost */
    regMem = regX;
    ResetEntry(1);                       /* the display keeps the text that was read */
    TapeKey(IDK_SM, 1);
}

void ClearX(void)
{
    ResetEntry(0);
    regX.lCount = 0;                     /* X's type stays as it was */
    RefreshDisplay();
    TapeKey(IDK_CLR, 0);
}
