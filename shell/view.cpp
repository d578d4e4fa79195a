/*
 * view.cpp - the calculator's screen interface on the panels' controls
 * and on message boxes: the table WinMain hands to SetCalcView.
 */
#include "shell.h"

/* The display field's text with at most 38 characters and the NUL. */
#define DISPLAY_READ_MAX 39

static void PanelGetDisplayText(char *szBuf)
{
    szBuf[0] = '\0';                     /* a display not yet created reads as empty */
    GetWindowText(hDisplay, szBuf, DISPLAY_READ_MAX);
}

static void PanelSetDisplayText(const char *szText)
{
    SetWindowText(hDisplay, szText);
}

static void PanelSetTypeLabel(const char *szText)
{
    SetWindowText(hTypeLabel, szText);
}

static void PanelSetRateLabel(const char *szText)
{
    SetWindowText(hRateLabel, szText);
}

static void PanelEnableKey(int iSlot, int bEnable)
{
    if (iSlot >= 0 && iSlot < NUM_SLOTS)
        EnableWindow(ahKey[iSlot], bEnable);
}

/* 1 while one of the calculator's message boxes is open.  A second
 * question put while one is open (something reached through the first
 * box's modal loop) is not shown: it gets the answer that changes
 * nothing, No or Cancel, and a second warning is dropped, so the user
 * never faces one box inside another. */
static int bAsking = 0;

/* The message box, or iNotShown while another of them is open. */
static int ShowBox(HWND hwndOwner, const char *szText, const char *szCaption, UINT fuStyle, int iNotShown)
{
    if (bAsking)
        return iNotShown;
    bAsking = 1;
    int idResult = MessageBox(hwndOwner, szText, szCaption, fuStyle);
    bAsking = 0;
    return idResult;
}

static void PanelWarn(const char *szText)
{
    ShowBox(GetFocus(), szText, 0, MB_OK | MB_ICONWARNING, IDOK);
}

/* How each question is put as a message box: its owner, its style, and
 * the results that are its two answers. */
static const struct {
    BOOL bMainOwner;                     /* owned by the main window, else by the focus */
    UINT fuStyle;
    int idAccept, idRefuse;
} aBox[NUM_QUESTIONS] = {
    {FALSE, MB_YESNO, IDYES, IDNO},           /* QUESTION_YESNO */
    {TRUE, MB_OKCANCEL, IDOK, IDCANCEL},      /* QUESTION_OKCANCEL */
};
static_assert(sizeof(aBox) / sizeof(aBox[0]) == NUM_QUESTIONS, "one box per question");

static int PanelAsk(int iQuestion, const char *szText, const char *szCaption)
{
    HWND hwndOwner = aBox[iQuestion].bMainOwner ? hMainWnd : GetFocus();
    int idResult = ShowBox(hwndOwner, szText, szCaption, aBox[iQuestion].fuStyle, aBox[iQuestion].idRefuse);
    if (idResult == aBox[iQuestion].idAccept)
        return ANSWER_ACCEPT;
    return idResult == aBox[iQuestion].idRefuse ? ANSWER_REFUSE : ANSWER_NONE;
}

const CALCVIEW viewPanels = {
    PanelGetDisplayText, PanelSetDisplayText, PanelSetTypeLabel, PanelSetRateLabel,
    PanelEnableKey, PanelWarn, PanelAsk,
};
