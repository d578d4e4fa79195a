/*
 * tapewnd.cpp - the tape window: the calculator's tape in a list that
 * follows it as it grows (the newest line in view), with Copy Tape (the
 * whole tape as text on the clipboard) and Clear Tape.  It is owned by
 * the main window and stays open beside it while the work goes on; Esc
 * or its Close closes it.
 */
#include <stdlib.h>

#include "shell.h"

HWND hTapeWnd;
static HWND hTapeList;
static TAPEPOS posShown;                 /* the lines hTapeList holds */

/* The window's size in dialog units, and its controls' margins. */
#define TAPE_CX     120
#define TAPE_CY     160
#define TAPE_MARGIN 4
#define TAPE_BUTTON_CY 14

/* The tape's lines from lFrom (absolute) to its end added to the list. */
static void AddTapeLines(long lFrom)
{
    TAPEPOS pos = TapePosition();
    for (long l = lFrom < pos.lBase ? pos.lBase : lFrom; l < pos.lEnd; l++)
        SendMessage(hTapeList, LB_ADDSTRING, 0, (LPARAM)TapeLine((int)(l - pos.lBase)));
}

/* Brings the list in step with the tape: while nothing was taken off the
 * end, the lines gone from the front go from the list and the new lines
 * are added; otherwise (Undo, Clear Tape) the list is filled again. */
static void FollowTape(void)
{
    if (!hTapeList)
        return;
    TAPEPOS pos = TapePosition();
    if (pos.lRevision != posShown.lRevision || pos.lBase > posShown.lEnd) {
        SendMessage(hTapeList, LB_RESETCONTENT, 0, 0);
        AddTapeLines(pos.lBase);
    } else {
        for (long l = posShown.lBase; l < pos.lBase; l++)
            SendMessage(hTapeList, LB_DELETESTRING, 0, 0);
        AddTapeLines(posShown.lEnd);
    }
    /* An empty tape has nothing to copy or clear: both buttons grey. */
    HWND hwnd = GetParent(hTapeList);
    EnableWindow(GetDlgItem(hwnd, ID_COPYTAPE), TapeCount() > 0);
    EnableWindow(GetDlgItem(hwnd, ID_CLEARTAPE), TapeCount() > 0);
    if (pos.lEnd != posShown.lEnd || pos.lRevision != posShown.lRevision) {
        LRESULT nCount = SendMessage(hTapeList, LB_GETCOUNT, 0, 0);
        if (nCount > 0)
            SendMessage(hTapeList, LB_SETTOPINDEX, (WPARAM)(nCount - 1), 0);   /* the newest in view */
    }
    posShown = pos;
}

static void CopyTape(HWND hwnd)
{
    size_t nSize = TapeText(0, 0);
    char *pText = (char *)malloc(nSize);
    if (!pText)
        return;                          /* no memory: the clipboard keeps what it held */
    TapeText(pText, nSize);
    CopyTextToClipboard(hwnd, pText);
    free(pText);
}

static HWND MakeControl(HWND hwnd, LPCSTR szClass, LPCSTR szText, DWORD dwStyle, int iId,
                        int x, int y, int cx, int cy)
{
    return CreateWindow(szClass, szText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | dwStyle, x, y, cx, cy,
                        hwnd, (HMENU)(uintptr_t)iId, hInst, 0);
}

/* The list over the window, the two buttons side by side beneath it. */
static void CreateTapeControls(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int cxMargin = DialogUnitsX(TAPE_MARGIN), cyMargin = DialogUnitsY(TAPE_MARGIN);
    int cyButton = DialogUnitsY(TAPE_BUTTON_CY);
    int cxButton = (rc.right - 3 * cxMargin) / 2;
    int yButton = rc.bottom - cyMargin - cyButton;
    hTapeList = MakeControl(hwnd, "listbox", "", WS_VSCROLL, ID_TAPELIST, cxMargin, cyMargin,
                            rc.right - 2 * cxMargin, yButton - 2 * cyMargin);
    MakeControl(hwnd, "button", "&Copy Tape", BS_PUSHBUTTON, ID_COPYTAPE, cxMargin, yButton,
                cxButton, cyButton);
    MakeControl(hwnd, "button", "C&lear Tape", BS_PUSHBUTTON, ID_CLEARTAPE, 2 * cxMargin + cxButton,
                yButton, cxButton, cyButton);
    posShown = TAPEPOS{0, 0, -1};        /* nothing shown yet: fill it */
    pfnTapeChanged = FollowTape;
    FollowTape();
}

void OpenTapeWindow(HWND hwndOwner)
{
    if (hTapeWnd) {
        if (IsIconic(hTapeWnd))
            ShowWindow(hTapeWnd, SW_RESTORE);
        SetActiveWindow(hTapeWnd);
        SetFocus(hTapeList);
        return;
    }
    /* Beside the main window, on the left of it when the screen ends. */
    RECT rcMain;
    GetWindowRect(hwndOwner, &rcMain);
    int cx = DialogUnitsX(TAPE_CX) + 2 * GetSystemMetrics(SM_CXBORDER);
    int cy = DialogUnitsY(TAPE_CY) + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYBORDER);
    int x = rcMain.right + 4;
    if (x + cx > GetSystemMetrics(SM_CXSCREEN))
        x = rcMain.left - 4 - cx > 0 ? rcMain.left - 4 - cx : 0;
    hTapeWnd = CreateWindow(SZ_TAPE_CLASS, SZ_TAPE_CAPTION, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, x,
                            rcMain.top, cx, cy, hwndOwner, 0, hInst, 0);
    if (!hTapeWnd)
        return;
    ShowWindow(hTapeWnd, SW_SHOW);
    SetFocus(hTapeList);
}

static void OnTapeCommand(HWND hwnd, WPARAM wId)
{
    switch (wId) {
    case ID_COPYTAPE: CopyTape(hwnd); break;
    case ID_CLEARTAPE: ClearTape(); break;
    case IDCANCEL: DestroyWindow(hwnd); break;    /* Esc */
    }
}

LRESULT CALLBACK KAVTAPEWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        CreateTapeControls(hwnd);
        return 0;
    case WM_COMMAND:
        OnTapeCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        hTapeWnd = 0;
        hTapeList = 0;
        return 0;
    }
    return DefWindowProc(hwnd, uMsg, wParam, lParam);
}
