/*
 * arith.cpp - the four arithmetic keys and divide-by-zero reporting.
 */
#include <stdint.h>

#include "calc.h"
#include "calcview.h"

int16_t bDivideError;

/* A refused division changes nothing; it is reported only on request. */
static void RefuseDivision(void)
{
    if (bDivideError == 1)
        Warn(SZ_DIVIDE_ERROR);
}

/* Y op operand on 32-bit counts: sums and products wrap modulo 2^32, and
 * the quotient is unsigned and truncated.  Done in uint32_t so that
 * overflow is defined. */
static int32_t Combine(int32_t lY, int32_t lOperand, int op)
{
    uint32_t uY = (uint32_t)lY, uOp = (uint32_t)lOperand;
    switch (op) {
    case '+': return (int32_t)(uY + uOp);
    case '-': return (int32_t)(uY - uOp);
    case '*': return (int32_t)(uY * uOp);
    default:  return (int32_t)(uY / uOp);   /* the caller has refused a zero divisor */
    }
}

void DoArith(int op)
{
    if (op != '+' && op != '-' && op != '*' && op != '/')
        return;
    if (op == '/' && regX.lCount == 0) {
        RefuseDivision();
        return;
    }
    char szText[ENGINE_BUF];
    GetDisplayText(szText);
    if (!CheckTime(szText, iType))
        return;                          /* the entry goes on */
    ParseIntoX(szText);
    CALCREG regOperand = regX;
    ConvertForType(&regOperand, regX.iType, regY.iType);
    if (op == '/' && regOperand.lCount == 0) {
        RefuseDivision();
        return;
    }
    regLastX = regX;                     /* as read, not the converted operand */
    regY.lCount = Combine(regY.lCount, regOperand.lCount, op);
    WrapValue(&regY);
    StackDrop(0);
    iType = regX.iType;                  /* a result takes Y's type */
    RefreshDisplay();
    SetDisplayType(iType);
    ResetEntry(1);
    char szOperand[ENGINE_BUF];          /* X as read, in the type it was read in */
    TapeArith(op, RenderMasked(&regLastX, szOperand, regLastX.iType));
}
