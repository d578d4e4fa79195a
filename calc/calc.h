/*
 * calc.h - the KAVR register machine.
 *
 * The four-level stack, Lst X, memory, digit entry with its sliding window,
 * the stack-lift rule, the operations behind every key, and switching the
 * display type and the video standard.  One static instance lives for the
 * whole run.  It reaches the screen only through calcview.h.
 */
#ifndef KAVR_CALC_H
#define KAVR_CALC_H

#include <stddef.h>

#include "engine.h"
#include "keys.h"
#include "tape.h"

/* ---- State ----------------------------------------------------------- */

extern CALCREG regX, regY, regZ, regT;   /* the stack; X is what the display shows */
extern CALCREG regLastX;                 /* X consumed by the last arithmetic operation */
extern CALCREG regMem;                   /* the memory register (&SM, R&M) */
extern char szEntry[ENGINE_BUF];         /* the current entry, most significant first */
extern int16_t nKeys;                    /* digit keys since the entry began, 0..40 */
extern int16_t bLift;                    /* 1: the next digit key first lifts the stack */
extern int16_t iType;                    /* the current display type */
extern int16_t bDivideError;             /* 1: a division by zero is reported */

#define MAX_KEYS 40
#define SZ_DIVIDE_ERROR "Divide by Zero Error"
#define SZ_STANDARD_CAPTION "Selecting Standard"
/* The question before a change of standard, from the old standard's name
 * to the new one's (szName of their rows): "Changing from PAL to NTSC
 * will clear KAVR, Ok?" */
#define SZ_CHANGE_STANDARD "Changing from %s to %s will clear KAVR, Ok?"

/* The entry states: Idle (empty, no keys, no lift), Result pending (empty,
 * no keys, lift) and Typing (a digit key taken). */
#define ENTRY_IDLE    0
#define ENTRY_RESULT  1
#define ENTRY_TYPING  2
int EntryState(void);

/* 1 when szEntry, nKeys and bLift satisfy the entry invariants:
 * strlen(szEntry) <= aiDigits[iType] and <= nKeys, 0 <= nKeys <= 40, and
 * bLift only with an empty entry and no keys. */
int EntryInvariantsHold(void);

/* ---- Registers, digit entry and display refresh ---------------------- */

void EnterDigit(int ch);
void Rubout(void);
void ResetEntry(int bNewLift);
void ClearStack(void);
void RefreshDisplay(void);
void ShowDigits(const char *szDigits);

/* SetDisplayText, remembering the text (every text the calculator shows
 * goes through it), and that text; ShownText serves Undo alone. */
void SetShownText(const char *szText);
const char *ShownText(void);
int CheckDisplay(void);
void ReadDisplay(void);
int SkipZeros(const char *szText);

/* Start-up state: display "0", Idle entry, X Y Z T Lst X and memory 0 in
 * type 0.  The desktop program does the same steps itself.  A current type
 * outside 0..7, or TV Drop Frame under a standard that does not offer it
 * (PAL, HD 50), becomes TV Frames first, and a standard outside
 * 0..NUM_STDS-1 becomes STD_PAL. */
void ResetCalculator(void);

/* ---- Stack and arithmetic operations --------------------------------- */

void DoEnter(void);
void DoArith(int op);
void SwapXY(void);
void StackDrop(int bRotate);
void StackLift(int bRotate);
void DoLastX(void);
void RecallMemory(void);
void StoreMemory(void);
void ClearX(void);

/* ---- Display type and standard selection ----------------------------- */

void SetDisplayType(int iNewType);

/* The type label, the rate label of the current standard and the key
 * states for the current type, as they are: no check, no conversion. */
void ShowTypeState(void);
int SelectStandard(int iStd);

/* The type and rate labels and the keys that follow the type, set for the
 * current type without a display check (SetDisplayType's last steps, and
 * Undo's). */
void ShowTypeState(void);

/* ---- Helpers shared by the operations and the front ends -------------- */

/* X becomes the value of szText parsed in the current type (ReadDisplay's
 * step, for callers that already hold the text). */
void ParseIntoX(const char *szText);

/* Lst X and the memory register back to 0 in TV Frames. */
void ClearLastXAndMemory(void);

/* Converts pReg's count for a move from iFromType to iToType: between a TV
 * type and a film type (classes ANDed give 0) the count changes rate and
 * pReg->iType becomes iToType; otherwise nothing changes. */
void ConvertForType(CALCREG *pReg, int iFromType, int iToType);

/* The type commands of the menu: SetDisplayType, except that TV Drop
 * Frame is ignored under PAL. */
void ChooseDisplayType(int iNewType);

/* ---- Paste ------------------------------------------------------------
 * A pasted text enters the first run of the current type's digits in it:
 * ',' '-' ':' ';' are skipped everywhere, other characters before the
 * first digit are skipped, and the first other character after it ends
 * the run.  The last aiDigits[iType] kept digits become the new X, checked
 * with CheckTime first, the stack lifted when a result is pending or digits
 * are being typed. */

#define PASTE_LEN 40                     /* 39 kept digits and the NUL */
#define PASTE_STOP 255

/* 1 when ch is a digit of the current type: the type's own digit keys
 * (0..7 always, 8 and 9 but in Octal, A..F in either case only in
 * Hexadecimal). */
int IsTypeDigit(int ch);

/* One character for the paste scan: ch itself when it is kept, 0 when it
 * is skipped, PASTE_STOP when the scan ends at it. */
int FilterPasteChar(int ch);

/* Scans the text (nSize bytes at most, ending at a NUL) and keeps its
 * digits; nothing is shown or asked yet, so a clipboard can be closed
 * before EnterPastedDigits. */
void CollectPasteDigits(const unsigned char *pText, size_t nSize);

/* Enters the digits the last scan kept as the new X, as Paste does. */
void EnterPastedDigits(void);

/* Both steps at once, for a text that needs no closing in between. */
void PasteText(const char *pText, size_t nSize);

#endif
