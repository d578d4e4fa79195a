/*
 * calcview.cpp - the eight screen calls, each through the table of the
 * view that the front end set, and the no-view that stands in before it.
 */
#include "calcview.h"

#include <stddef.h>

/* ANSWER_NONE: a Yes/No question closed unanswered is No, an OK/Cancel
 * one is OK (only Cancel cancels). */
const QUESTIONDEF aQuestion[NUM_QUESTIONS] = {
    {"AskYesNo", "yes", "no", 0},        /* QUESTION_YESNO */
    {"AskOkCancel", "ok", "cancel", 1},  /* QUESTION_OKCANCEL */
};
static_assert(sizeof(aQuestion) / sizeof(aQuestion[0]) == NUM_QUESTIONS, "one row per question");

static void NoGetDisplayText(char *szBuf) { szBuf[0] = '\0'; }
static void NoText(const char *) {}
static void NoEnableKey(int, int) {}
static int NoAsk(int, const char *, const char *) { return ANSWER_NONE; }

static const CALCVIEW viewNone = {
    NoGetDisplayText, NoText, NoText, NoText, NoEnableKey, NoText, NoAsk,
};

static CALCVIEW viewCurrent = viewNone;

/* Each entry the view's, or the no-view's where it left one out. */
#define TAKE_ENTRY(pView, pfn) \
    (viewCurrent.pfn = (pView)->pfn != NULL ? (pView)->pfn : viewNone.pfn)

void SetCalcView(const CALCVIEW *pView)
{
    if (pView == NULL)
        pView = &viewNone;
    TAKE_ENTRY(pView, pfnGetDisplayText);
    TAKE_ENTRY(pView, pfnSetDisplayText);
    TAKE_ENTRY(pView, pfnSetTypeLabel);
    TAKE_ENTRY(pView, pfnSetRateLabel);
    TAKE_ENTRY(pView, pfnEnableKey);
    TAKE_ENTRY(pView, pfnWarn);
    TAKE_ENTRY(pView, pfnAsk);
}

void GetDisplayText(char *szBuf) { viewCurrent.pfnGetDisplayText(szBuf); }
void SetDisplayText(const char *szText) { viewCurrent.pfnSetDisplayText(szText); }
void SetTypeLabel(const char *szText) { viewCurrent.pfnSetTypeLabel(szText); }
void SetRateLabel(const char *szText) { viewCurrent.pfnSetRateLabel(szText); }
void EnableKey(int iSlot, int bEnable) { viewCurrent.pfnEnableKey(iSlot, bEnable); }
void Warn(const char *szText) { viewCurrent.pfnWarn(szText); }

/* Both questions: the view's answer, with an ending that is neither
 * answer counted as the question's row says. */
static int Ask(int iQuestion, const char *szText, const char *szCaption)
{
    int iAnswer = viewCurrent.pfnAsk(iQuestion, szText, szCaption);
    if (iAnswer == ANSWER_NONE)
        return aQuestion[iQuestion].iNone;
    return iAnswer == ANSWER_ACCEPT;
}

int AskYesNo(const char *szText) { return Ask(QUESTION_YESNO, szText, NULL); }

int AskOkCancel(const char *szText, const char *szCaption)
{
    return Ask(QUESTION_OKCANCEL, szText, szCaption);
}
