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
    ShowNewX();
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
    ShowNewX();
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
}

/* Lst X and R&M: X is replaced by a copy of pReg, after a lift when a
 * result is pending or digits are being typed.  The display check inside
 * SetDisplayType judges the text still shown against the recalled type. */
static void RecallRegister(const CALCREG *pReg)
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
}

void DoLastX(void)
{
    RecallRegister(&regLastX);
}

void RecallMemory(void)
{
    RecallRegister(&regMem);
}

void StoreMemory(void)
{
    if (!CheckDisplay())
        return;
    ReadDisplay();
    StackLift(0);                        /* every time: T's old value is lost */
    regMem = regX;
    ResetEntry(1);                       /* the display keeps the text that was read */
}

void ClearX(void)
{
    ResetEntry(0);
    regX.lCount = 0;                     /* X's type stays as it was */
    RefreshDisplay();
}
