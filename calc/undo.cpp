/*
 * undo.cpp - the steps of the work, kept so that each can be taken back
 * and done again.  A step is whatever one key, paste, type command or
 * standard command did: the state before it and after it, and the lines
 * it wrote on the tape.  Undo and Redo put a state back as it was, display
 * text and all, so they never ask a question.
 */
#include <string.h>

#include "calc.h"

/* Everything a step can change. */
typedef struct tagCALCSTATE {
    CALCREG aReg[6];                     /* X Y Z T, Lst X, memory */
    char szEntry[ENGINE_BUF];
    int16_t nKeys;
    int16_t bLift;
    int16_t iType;
    int16_t iNtscPal;
    char szDisplay[ENGINE_BUF];
} CALCSTATE;

/* The lines a step keeps for Redo; a step writes four at most (an
 * operation, its result, a standard and a type). */
#define STEP_LINES 8

typedef struct tagUNDOSTEP {
    CALCSTATE before;
    CALCSTATE after;
    int16_t nAdded;                      /* lines the step wrote */
    int16_t nKept;                       /* of them kept below, the newest */
    char aszLine[STEP_LINES][TAPE_LINE_LEN];
    long lTapeEnd;                       /* where the tape ended after the step */
} UNDOSTEP;

static UNDOSTEP aStep[UNDO_STEPS];
static int iNextStep;                    /* where the next step goes in the ring */
static int nUndoSteps;                   /* steps before iNextStep that can be undone */
static int nRedoSteps;                   /* undone steps from iNextStep on */
static int nDepth;                       /* BeginStep calls not yet ended */
static CALCSTATE stateBefore;            /* the running step's state before it */
static TAPEPOS posBefore;                /* and the tape's */

static void CaptureState(CALCSTATE *pState)
{
    memset(pState, 0, sizeof *pState);   /* padding too, so states compare with memcmp */
    pState->aReg[0] = regX;
    pState->aReg[1] = regY;
    pState->aReg[2] = regZ;
    pState->aReg[3] = regT;
    pState->aReg[4] = regLastX;
    pState->aReg[5] = regMem;
    memcpy(pState->szEntry, szEntry, strnlen(szEntry, ENGINE_BUF - 1));
    pState->nKeys = nKeys;
    pState->bLift = bLift;
    pState->iType = iType;
    pState->iNtscPal = iNtscPal;
    strcpy(pState->szDisplay, ShownText());
}

static void RestoreState(const CALCSTATE *pState)
{
    regX = pState->aReg[0];
    regY = pState->aReg[1];
    regZ = pState->aReg[2];
    regT = pState->aReg[3];
    regLastX = pState->aReg[4];
    regMem = pState->aReg[5];
    strcpy(szEntry, pState->szEntry);
    nKeys = pState->nKeys;
    bLift = pState->bLift;
    iType = pState->iType;
    iNtscPal = pState->iNtscPal;
    SetShownText(pState->szDisplay);
    ShowTypeState();                     /* labels and keys, without a display check */
}

/* A change of standard or type as a line of its own: "[PAL]", then
 * "[Film (HMS), 24 fps]" (the type's label without its colon). */
static void TapeTypeChange(void)
{
    char szLine[TAPE_LINE_LEN];
    if (iNtscPal != stateBefore.iNtscPal) {
        strcpy(szLine, "[");
        strcat(szLine, aStandard[CurrentStd()].szName);
        strcat(szLine, "]");
        AddTapeLine(szLine);
    }
    if (iType == stateBefore.iType && iNtscPal == stateBefore.iNtscPal)
        return;
    strcpy(szLine, "[");
    strncat(szLine, aszTypeLabel[iType], TAPE_LINE_LEN - 20);
    size_t nLen = strlen(szLine);
    if (nLen > 1 && szLine[nLen - 1] == ':')
        szLine[nLen - 1] = '\0';
    strcat(szLine, ", ");
    strncat(szLine, RateLabel(iType), TAPE_LINE_LEN - strlen(szLine) - 2);
    strcat(szLine, "]");
    AddTapeLine(szLine);
}

void BeginStep(void)
{
    if (nDepth++ > 0)
        return;
    CaptureState(&stateBefore);
    posBefore = TapePosition();
}

void EndStep(void)
{
    if (nDepth <= 0 || --nDepth > 0)
        return;
    TapeTypeChange();
    TAPEPOS posAfter = TapePosition();
    /* A clear inside the step leaves nothing of the step to take back. */
    long lAdded = posAfter.lRevision == posBefore.lRevision ? posAfter.lEnd - posBefore.lEnd : 0;
    CALCSTATE stateAfter;
    CaptureState(&stateAfter);
    if (lAdded == 0 && memcmp(&stateBefore, &stateAfter, sizeof stateAfter) == 0)
        return;                          /* refused or greyed: nothing to take back */
    UNDOSTEP *pStep = &aStep[iNextStep];
    pStep->before = stateBefore;
    pStep->after = stateAfter;
    pStep->nAdded = (int16_t)lAdded;
    pStep->nKept = (int16_t)(lAdded < STEP_LINES ? lAdded : STEP_LINES);
    for (int i = 0; i < pStep->nKept; i++)
        strcpy(pStep->aszLine[i], TapeLine(TapeCount() - pStep->nKept + i));
    pStep->lTapeEnd = posAfter.lEnd;
    iNextStep = (iNextStep + 1) % UNDO_STEPS;
    if (nUndoSteps < UNDO_STEPS)
        nUndoSteps++;                    /* full: the oldest step is overwritten */
    nRedoSteps = 0;                      /* a new step ends the steps that were undone */
}

int CanUndo(void)
{
    return nDepth == 0 && nUndoSteps > 0;
}

int CanRedo(void)
{
    return nDepth == 0 && nRedoSteps > 0;
}

int Undo(void)
{
    if (!CanUndo())
        return 0;
    iNextStep = (iNextStep + UNDO_STEPS - 1) % UNDO_STEPS;
    nUndoSteps--;
    nRedoSteps++;
    const UNDOSTEP *pStep = &aStep[iNextStep];
    RestoreState(&pStep->before);
    TakeTapeLines(pStep->lTapeEnd, pStep->nAdded);
    return 1;
}

int Redo(void)
{
    if (!CanRedo())
        return 0;
    UNDOSTEP *pStep = &aStep[iNextStep];
    iNextStep = (iNextStep + 1) % UNDO_STEPS;
    nUndoSteps++;
    nRedoSteps--;
    RestoreState(&pStep->after);
    for (int i = 0; i < pStep->nKept; i++)
        AddTapeLine(pStep->aszLine[i]);
    pStep->nAdded = pStep->nKept;
    pStep->lTapeEnd = TapePosition().lEnd;
    return 1;
}

void ClearUndo(void)
{
    iNextStep = 0;
    nUndoSteps = 0;
    nRedoSteps = 0;
}
