/*
 * panels.cpp - the three panels of the main window: keypad 1 (decimal
 * digits, operations, Enter and the stack keys), keypad 2 (A..F and the
 * memory keys) and the display panel (display text, type and rate label).
 * A click on a key button becomes that button's operation through calc's
 * key table, the one table the keyboard uses too.
 */
#include "shell.h"

HWND hKeypad1, hKeypad2, hDisplayPanel;
HWND hDisplay, hTypeLabel, hRateLabel;
HWND ahKey[NUM_SLOTS];

/* One rectangle in dialog units. */
typedef struct tagDLURECT {
    int16_t x, y, cx, cy;
} DLURECT;

/* Panels: x, y, width and height in dialog units; the borders are added. */
static const DLURECT rcDisplayPanel = {2, 2, 105, 39};
static const DLURECT rcKeypad2 = {2, 44, 105, 30};
static const DLURECT rcKeypad1 = {2, 77, 105, 69};

#define KEY_HEIGHT 11

/* A key button: id (its caption and slot come from calc's key table), then
 * x, y and width in dialog units.  Creation order is the tab order. */
typedef struct tagKEYPOS {
    int16_t iId, x, y, cx;
} KEYPOS;

static const KEYPOS aKeypad1[] = {
    {IDK_CLR, 3, 3, 22},                    /* "Cl&r" */
    {IDK_SWAP, 28, 3, 22},                  /* "S&wap" */
    {IDK_ROLLUP, 53, 3, 10},                /* "U", roll up */
    {IDK_DIVIDE, 81, 3, 22},                /* "/" */
    {IDK_7, 3, 16, 22},                     /* "7" */
    {IDK_8, 28, 16, 22},                    /* "8" */
    {IDK_9, 53, 16, 22},                    /* "9" */
    {IDK_MULTIPLY, 81, 16, 22},             /* "*" */
    {IDK_4, 3, 29, 22},                     /* "4" */
    {IDK_5, 28, 29, 22},                    /* "5" */
    {IDK_6, 53, 29, 22},                    /* "6" */
    {IDK_SUBTRACT, 81, 29, 22},             /* "-" */
    {IDK_1, 3, 42, 22},                     /* "1" */
    {IDK_2, 28, 42, 22},                    /* "2" */
    {IDK_3, 53, 42, 22},                    /* "3" */
    {IDK_ADD, 81, 42, 22},                  /* "+" */
    {IDK_RUB, 3, 55, 22},                   /* "Rub" */
    {IDK_0, 28, 55, 22},                    /* "0" */
    {IDK_LASTX, 53, 55, 22},                /* "Lst &X" */
    {IDK_ENTER, 81, 55, 22},                /* "Enter" */
    {IDK_ROLLDOWN, 65, 3, 10},              /* "D", roll down: last, handle not kept */
};
static_assert(sizeof aKeypad1 / sizeof aKeypad1[0] == 21, "21 keys on keypad 1");

static const KEYPOS aKeypad2[] = {
    {IDK_A, 3, 16, 22},                     /* "A" */
    {IDK_B, 28, 16, 22},                    /* "B" */
    {IDK_C, 53, 16, 22},                    /* "C" */
    {IDK_RM, 81, 16, 22},                   /* "R&M" */
    {IDK_D, 3, 3, 22},                      /* "D", the hexadecimal digit */
    {IDK_E, 28, 3, 22},                     /* "E" */
    {IDK_F, 53, 3, 22},                     /* "F" */
    {IDK_SM, 81, 3, 22},                    /* "&SM" */
};
static_assert(sizeof aKeypad2 / sizeof aKeypad2[0] == 8, "8 keys on keypad 2");

/* The display panel's statics, in creation order. */
static const struct {
    int16_t iId;
    LPCSTR szText;                       /* sizes the layout; replaced before it shows */
    DWORD dwStyle;
    DLURECT rc;
    HWND *phwnd;                         /* where the handle is kept, or 0 */
} aDisplayStatic[] = {
    {ID_WHITEFACE, "", WS_CHILD | WS_VISIBLE | SS_WHITERECT, {14, 8, 77, 14}, 0},      /* white face */
    {ID_BLACKFRAME, "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, {14, 8, 77, 14}, 0},     /* black frame */
    {ID_DISPLAY, "23:59:59:29.1", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT,
     {27, 11, 51, 8}, &hDisplay},                                              /* display text */
    {ID_TYPELABEL, "TV Drop Frame:", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT,
     {8, 28, 52, 8}, &hTypeLabel},                                             /* type label */
    {ID_RATELABEL, "29.97 fps", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_RIGHT,
     {63, 28, 33, 8}, &hRateLabel},                                            /* rate label */
};
static_assert(sizeof aDisplayStatic / sizeof aDisplayStatic[0] == 5, "five statics");

/* ---- Creation ------------------------------------------------------------ */

static HWND CreatePanel(LPCSTR szClass, const DLURECT *prc, HWND hwndParent)
{
    int cxBorder = GetSystemMetrics(SM_CXBORDER);
    int cyBorder = GetSystemMetrics(SM_CYBORDER);
    return CreateWindow(szClass, "", WS_CHILD | WS_VISIBLE,
                        DialogUnitsX(prc->x), DialogUnitsY(prc->y),
                        DialogUnitsX(prc->cx) + 2 * cxBorder,
                        DialogUnitsY(prc->cy) + 2 * cyBorder,
                        hwndParent, 0, hInst, 0);
}

static HWND CreateControl(LPCSTR szClass, LPCSTR szText, DWORD dwStyle, int iId,
                          const DLURECT *prc, HWND hwndParent)
{
    return CreateWindow(szClass, szText, dwStyle,
                        DialogUnitsX(prc->x), DialogUnitsY(prc->y),
                        DialogUnitsX(prc->cx), DialogUnitsY(prc->cy),
                        hwndParent, (HMENU)(uintptr_t)iId, hInst, 0);
}

static void CreateKeys(HWND hwndPanel, const KEYPOS *aPos, int nKeys)
{
    for (int i = 0; i < nKeys; i++) {
        const KEYDEF *pKey = KeyDefOfId(aPos[i].iId);
        DLURECT rc = {aPos[i].x, aPos[i].y, aPos[i].cx, KEY_HEIGHT};
        HWND hwnd = CreateControl("button", pKey ? pKey->szCaption : "",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP, aPos[i].iId, &rc,
                                  hwndPanel);
        if (pKey && pKey->iSlot != NO_SLOT)
            ahKey[pKey->iSlot] = hwnd;
    }
}

void CreateKeypad1(HWND hwndParent)
{
    hKeypad1 = CreatePanel("KAVKBD1DLG", &rcKeypad1, hwndParent);
    CreateKeys(hKeypad1, aKeypad1, sizeof aKeypad1 / sizeof aKeypad1[0]);
}

void CreateKeypad2(HWND hwndParent)
{
    hKeypad2 = CreatePanel("KAVKBD2DLG", &rcKeypad2, hwndParent);
    CreateKeys(hKeypad2, aKeypad2, sizeof aKeypad2 / sizeof aKeypad2[0]);
}

void CreateDisplayPanel(HWND hwndParent)
{
    hDisplayPanel = CreatePanel("KAVKBD3DLG", &rcDisplayPanel, hwndParent);
    for (const auto &stat : aDisplayStatic) {
        HWND hwnd = CreateControl("static", stat.szText, stat.dwStyle, stat.iId, &stat.rc,
                                  hDisplayPanel);
        if (stat.phwnd)
            *stat.phwnd = hwnd;
    }
}

/* ---- Window procedures ------------------------------------------------- */

static void PaintFrame(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    Draw3dFrame(hdc, hwnd, FRAME_EDGE);
    EndPaint(hwnd, &ps);
}

/* The area around each push button takes the panel's light grey. */
static LRESULT ButtonColour(LPARAM lParam)
{
    if (HIWORD(lParam) == CTLCOLOR_BTN)
        return (LRESULT)GetStockObject(LTGRAY_BRUSH);
    return 0;
}

/* Keypads 1 and 2 differ only in their ids and the panel they destroy. */
static LRESULT KeypadProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                          WPARAM wFirstId, WPARAM wLastId, HWND *phPanel)
{
    switch (uMsg) {
    case WM_CREATE:
        return 0;
    case WM_PAINT:
        PaintFrame(hwnd);
        return 0;
    case WM_CLOSE:
        DestroyWindow(*phPanel);
        return 0;
    case WM_CTLCOLOR:
        return ButtonColour(lParam);
    case WM_COMMAND:
        /* The id is the 16-bit wParam; the notification code is not examined. */
        if (LOWORD(wParam) >= wFirstId && LOWORD(wParam) <= wLastId)
            RunKey(LOWORD(wParam));
        return 0;
    }
    return DefWindowProc(hwnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK KAVKBD1DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return KeypadProc(hwnd, uMsg, wParam, lParam, IDK_KEYPAD1_FIRST, IDK_KEYPAD1_LAST, &hKeypad1);
}

LRESULT CALLBACK KAVKBD2DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return KeypadProc(hwnd, uMsg, wParam, lParam, IDK_KEYPAD2_FIRST, IDK_KEYPAD2_LAST, &hKeypad2);
}

/* 1 once the first paint of this display panel has replaced the labels'
 * layout texts (0 again for a panel created afresh). */
static int bLabelsShown = 0;

/* A paint draws what is there: the display text as it stands (a typed
 * entry included) and the labels and keys of the current type.  It never
 * checks, converts or re-renders X, so uncovering the panel (a closed
 * message box, a restored window) can neither ask a question nor change
 * what the user typed.  Every change of type or standard sets the labels
 * and keys itself; the first paint sets them once for the start-up type. */
static void PaintDisplayPanel(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    Draw3dFrame(hdc, hwnd, FRAME_EDGE);
    if (!bLabelsShown) {
        bLabelsShown = 1;
        ShowTypeState();
    }
    EndPaint(hwnd, &ps);
}

/* The labels are black on the panel's light grey.  The display text is
 * set black on white explicitly, to match the white rectangle it stands
 * in whatever the window system's default static colours are. */
static LRESULT DisplayPanelColour(WPARAM wParam, LPARAM lParam)
{
    HDC hdc = (HDC)wParam;
    if (HIWORD(lParam) != CTLCOLOR_STATIC)
        return ButtonColour(lParam);
    SetBkMode(hdc, OPAQUE);
    SetTextColor(hdc, RGB(0, 0, 0));
    if (WORD_TO_HWND(LOWORD(lParam)) == hDisplay) {
        SetBkColor(hdc, RGB(255, 255, 255));
        return (LRESULT)GetStockObject(WHITE_BRUSH);
    }
    SetBkColor(hdc, RGB(192, 192, 192));
    return (LRESULT)GetStockObject(LTGRAY_BRUSH);
}

LRESULT CALLBACK KAVKBD3DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        ResetEntry(0);
        bLabelsShown = 0;
        return 0;
    case WM_PAINT:
        PaintDisplayPanel(hwnd);
        return 0;
    case WM_CLOSE:
        DestroyWindow(hDisplayPanel);
        return 0;
    case WM_COMMAND:
        return 0;
    case WM_CTLCOLOR:
        return DisplayPanelColour(wParam, lParam);
    }
    return DefWindowProc(hwnd, uMsg, wParam, lParam);
}
