/*
 * tape.h - the calculator's tape of the work and its undo.
 *
 * The tape is a bounded list of text lines that the operations append as
 * they complete: a value entered ("1:00:00"), an operation with its operand
 * ("+ 5"), a result ("= 1:00:05"), and a change of type or standard in
 * brackets ("[Film (HMS), 24 fps]", "[PAL]").  Values are written as the
 * current type shows them.  One tape serves every front end.
 *
 * Undo: every key, paste, change of type or standard is one step.  A step
 * keeps the state before it (the registers, the entry, the type, the
 * standard and the display text) and the tape lines it wrote, so Undo puts
 * the state back and takes its lines off the tape, and Redo does the step
 * again without asking anything.
 */
#ifndef KAVR_TAPE_H
#define KAVR_TAPE_H

#include <stddef.h>
#include <stdint.h>

/* ---- The tape ----------------------------------------------------------- */

#define TAPE_LINES     10000             /* the oldest line goes when one more comes */
#define TAPE_LINE_LEN  64                /* a line's bytes with the NUL; longer text is cut */

/* The number of lines, 0..TAPE_LINES. */
int TapeCount(void);

/* Line i, 0 the oldest; "" for a number that is no line. */
const char *TapeLine(int i);

/* Appends szText as the newest line (cut to TAPE_LINE_LEN - 1 bytes). */
void AddTapeLine(const char *szText);

/* Removes every line. */
void ClearTape(void);

/* Appends the lines of a text as TapeText writes it (any bytes, nSize at
 * most): each line up to a '\n', the last one also without it; control
 * characters (a NUL, the CR of a CRLF) become blanks, trailing blanks go,
 * and a line too long is cut.  The tape keeps the newest TAPE_LINES. */
void AddTapeText(const char *pText, size_t nSize);

/* The whole tape as text: each line followed by "\n".  Returns the bytes
 * the text needs with its NUL; writes at most nSize of them into pBuf (NUL
 * terminated when nSize > 0), so a first call with nSize 0 sizes the
 * buffer. */
size_t TapeText(char *pBuf, size_t nSize);

/* How a view follows the tape: lBase is the absolute number of the oldest
 * line, lEnd one past the newest, and lRevision counts the times lines
 * were taken off the end (by Undo) or the tape was cleared.  While the
 * revision stays the same, the lines a view has shown are still there,
 * less those that went from the front. */
typedef struct tagTAPEPOS {
    long lBase;
    long lEnd;
    long lRevision;
} TAPEPOS;
TAPEPOS TapePosition(void);

/* Takes the newest nLines lines off the tape, when it still ends at lEnd
 * (Undo: the lines of the step it takes back, unless the tape has been
 * cleared or written since). */
void TakeTapeLines(long lEnd, int nLines);

/* Called after every change of the tape (a front end's view follows it);
 * 0 for none. */
extern void (*pfnTapeChanged)(void);

/* ---- Lines the operations write ---------------------------------------- */

/* The value X holds, as the current type shows it ("1:00:00"): Enter. */
void TapeValue(void);

/* "+ 5" for the operand read, then "= 1:00:05" for the result in X. */
void TapeArith(int op, const char *szOperand);

/* The key's caption without its mnemonic ("Swap", "Lst X"), then
 * "= DISPLAY" when bResult is 1. */
void TapeKey(int iId, int bResult);

/* The word of an operation that is no key ("Paste"), then "= X". */
void TapeResult(const char *szWord);

/* ---- Undo and redo ------------------------------------------------------- */

#define UNDO_STEPS 1000                  /* steps kept; the oldest goes first */

/* Brackets one step: every front end's key, paste, type and standard
 * command runs between them (RunKey, ChooseDisplayType, SelectStandard
 * and EnterPastedDigits do it themselves).  A step that changed nothing
 * and wrote no line is not kept.  Steps nest: only the outermost counts. */
void BeginStep(void);
void EndStep(void);

/* Takes back the last step; 0 when there is none (or a step is running).
 * Nothing is asked: the state is put back as it was. */
int Undo(void);

/* Does the last undone step again; 0 when there is none. */
int Redo(void);

int CanUndo(void);
int CanRedo(void);

/* Forgets every step (start-up). */
void ClearUndo(void);

#endif
