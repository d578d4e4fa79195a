/*
 * calcview.h - the screen interface of the engine and the calculator.
 *
 * Everything that the engine (engine/) and the calculator (calc/) show or
 * ask goes through the eight calls below and nothing else.  Behind them
 * stands one table of the view's functions, CALCVIEW, that the front end
 * fills once and hands over with SetCalcView before the first key: the
 * desktop program realises it on its panels' controls and message boxes,
 * the console calculator on the terminal, and the tests on a recording
 * view.  Until then (and for kavr-tc, which shows nothing) the calls go to
 * the no-view: nothing shown, an empty display read, no question answered.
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

/* ---- The view's table ------------------------------------------------- */

/* The two questions, one row each in aQuestion: how a view shows them and
 * what an ending other than its two answers counts as. */
#define QUESTION_YESNO    0   /* AskYesNo */
#define QUESTION_OKCANCEL 1   /* AskOkCancel */
#define NUM_QUESTIONS     2

/* How a question ended, as the view's pfnAsk reports it. */
#define ANSWER_REFUSE 0       /* No, Cancel */
#define ANSWER_ACCEPT 1       /* Yes, OK */
#define ANSWER_NONE   (-1)    /* neither: the box closed some other way */

typedef struct tagQUESTIONDEF {
    const char *szCall;       /* the call that asks it, for a view's log */
    const char *szAccept;     /* the accepting answer's word, "yes" */
    const char *szRefuse;     /* the refusing answer's word, "no" */
    int iNone;                /* what ANSWER_NONE counts as: 0 or 1 */
} QUESTIONDEF;

extern const QUESTIONDEF aQuestion[NUM_QUESTIONS];

/* One front end's screen.  Each entry realises the call of the same name
 * above, with its limits; an entry left 0 goes to the no-view's. */
typedef struct tagCALCVIEW {
    void (*pfnGetDisplayText)(char *szBuf);
    void (*pfnSetDisplayText)(const char *szText);
    void (*pfnSetTypeLabel)(const char *szText);
    void (*pfnSetRateLabel)(const char *szText);
    void (*pfnEnableKey)(int iSlot, int bEnable);
    void (*pfnWarn)(const char *szText);
    /* Both questions: iQuestion is QUESTION_YESNO (szCaption 0) or
     * QUESTION_OKCANCEL; returns ANSWER_ACCEPT, ANSWER_REFUSE or
     * ANSWER_NONE.  AskYesNo and AskOkCancel make their results of it. */
    int (*pfnAsk)(int iQuestion, const char *szText, const char *szCaption);
} CALCVIEW;

/* Called by: the front end, once at its start (the tests before each
 * case).  Every later call goes to pView's entries; pView must outlive
 * them.  0 gives the no-view back. */
void SetCalcView(const CALCVIEW *pView);

#endif
