/*
 * calcview.h - the screen interface of the engine and the calculator.
 *
 * Everything that the engine (engine/) and the calculator (calc/) show or
 * ask goes through these eight calls and nothing else.  Each front end
 * links exactly one implementation: the desktop program realises them on
 * its panels' controls and message boxes, the console calculator on the
 * terminal, and the tests on a recording view.
 *
 * All calls are made on the program's one thread.  The three prompts are
 * modal: the operation that asks waits for the answer, and painting may go
 * on meanwhile.
 */
#ifndef KAVR_CALCVIEW_H
#define KAVR_CALCVIEW_H

/* Called by: ReadDisplay, CheckDisplay, DoArith, paste.  Writes the display
 * field's text into szBuf (40 bytes): at most 38 characters and the NUL. */
void GetDisplayText(char *szBuf);

/* Called by: ShowDigits and paste.  Sets the display field's text. */
void SetDisplayText(const char *szText);

/* Called by: SetDisplayType.  The type label, e.g. "TV Frames:". */
void SetTypeLabel(const char *szText);

/* Called by: SetDisplayType.  The rate label, e.g. "30 fps". */
void SetRateLabel(const char *szText);

/* Called by: EnableTypeKeys.  iSlot 0..27 names a key button (see
 * the slots of the key table in keys.h); bEnable 1 enables it, 0 greys it. */
void EnableKey(int iSlot, int bEnable);

/* Called by: CheckTime.  A question with Yes and No and no caption, owned
 * by the window that has the focus.  Returns 1 only when the user chose
 * Yes; every other ending (No, closing the box) returns 0. */
int AskYesNo(const char *szText);

/* Called by: the divide key.  A warning with one OK button and no caption,
 * owned by the window that has the focus.  Returns when dismissed. */
void Warn(const char *szText);

/* Called by: SelectStandard.  A question with OK and Cancel and the given
 * caption, owned by the main window.  Returns 0 only when the user chose
 * Cancel, 1 for every other ending. */
int AskOkCancel(const char *szText, const char *szCaption);

#endif
