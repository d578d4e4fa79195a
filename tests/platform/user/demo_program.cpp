// demo_program.cpp - the demonstration program: counts clicks of its button,
// lets the user pick a colour in a dialog, says hello in a message box.
#include "demo_program.h"

// Implements a small Win16 application whose state is a click count, a colour index and the brush
// for the window's face. DemoMain makes the brush, registers the class, creates the window with
// its controls and runs the message loop; DEMOWNDPROC hands commands to OnCommand and paints with
// the shared brush. The pick dialog returns its choice as a number, from which SetColour replaces
// the brush and has the window repainted.
static HINSTANCE hInst;
static int iCount;
static int iColour;                       // index into aszColour
static const char *const aszColour[] = {"Grey", "White", "Yellow", "Cyan"};
// Runs parallel to aszColour, since iColour indexes both. A further colour needs an entry at the
// same place in each, and the loop bound of 4 in PICKMSGPROC has to follow.
static const COLORREF aclrColour[] = {RGB(192, 192, 192), RGB(255, 255, 255), RGB(255, 255, 160), RGB(160, 255, 255)};
static_assert(sizeof(aszColour) / sizeof(aszColour[0]) == sizeof(aclrColour) / sizeof(aclrColour[0]),
              "a colour for every name");
static HBRUSH hbrFace;                     // the window's face in the chosen colour

static void ShowCount(HWND hwnd)
{
    char szText[40];
    wsprintf(szText, "Clicked %i time%s", iCount, iCount == 1 ? "" : "s");
    SetDlgItemText(hwnd, IDD_LABEL, szText);
}

static void SetColour(HWND hwnd, int iNew)
{
    iColour = iNew;
    if (hbrFace) DeleteObject(hbrFace);
    hbrFace = CreateSolidBrush(aclrColour[iColour]);
    // TRUE asks for the background to be erased, and it is WM_ERASEBKGND that brings the new brush
    // onto the screen.
    InvalidateRect(hwnd, NULL, TRUE);
}

BOOL CALLBACK PICKMSGPROC(HWND hdlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    int i;
    (void)lParam;
    switch (msg) {
    case WM_INITDIALOG:
        for (i = 0; i < 4; i++) SendDlgItemMessage(hdlg, IDD_CHOICE, CB_ADDSTRING, 0, (LPARAM)aszColour[i]);
        SendDlgItemMessage(hdlg, IDD_CHOICE, CB_SETCURSEL, iColour, 0);
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            // The index goes back plus one so that 0 stays free for Cancel: Yellow, index 2,
            // returns 3, and OnCommand takes the one off again. With nothing selected CB_GETCURSEL
            // gives CB_ERR, -1, which also becomes 0 and changes no colour.
            EndDialog(hdlg, (int)SendDlgItemMessage(hdlg, IDD_CHOICE, CB_GETCURSEL, 0, 0) + 1);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(hdlg, 0);
            return TRUE;
        }
        return TRUE;
    }
    return FALSE;
}

static void OnCommand(HWND hwnd, WPARAM wParam)
{
    FARPROC lpProc;
    int iPicked;
    switch (wParam) {
    case IDD_COUNT:
        iCount++;
        ShowCount(hwnd);
        break;
    case IDM_RESET:
        iCount = 0;
        ShowCount(hwnd);
        break;
    case IDM_PICK:
        lpProc = MakeProcInstance((FARPROC)PICKMSGPROC, hInst);
        iPicked = DialogBox(hInst, "PICK", hwnd, lpProc);
        FreeProcInstance(lpProc);
        if (iPicked > 0) SetColour(hwnd, iPicked - 1);
        break;
    case IDM_ABOUT:
        MessageBox(hwnd, "A demonstration of the KAVR platform layer: windows, controls, menus and dialogs.",
                   "About the Demo", MB_OK | MB_ICONASTERISK);
        break;
    case IDM_EXIT:
        // Exit takes the same way out as the close box, so the quit message and the destroying of
        // the window stay in one place.
        SendMessage(hwnd, WM_CLOSE, 0, 0);
        break;
    }
}

LRESULT CALLBACK DEMOWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        OnCommand(hwnd, wParam);
        return 0;
    case WM_ERASEBKGND: {
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect((HDC)wParam, &rc, hbrFace);
        return 1;
    }
    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_STATIC || HIWORD(lParam) == CTLCOLOR_BTN) {
            // The text background gets the colour of the returned brush; otherwise the letters
            // would stand in a box of another colour.
            SetBkColor((HDC)wParam, aclrColour[iColour]);
            return (LRESULT)hbrFace;
        }
        return 0;
    case WM_CLOSE:
        PostQuitMessage(0);
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        DeleteObject(hbrFace);
        // Cleared because SetColour deletes any brush that is not null, and this handle is no
        // longer valid.
        hbrFace = 0;
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

static void CreateControls(HWND hwnd)
{
    HWND hCount = CreateWindow("button", "&Count", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 16, 16, 88, 28, hwnd,
                               (HMENU)IDD_COUNT, hInst, NULL);
    CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 116, 22, 150, 16, hwnd, (HMENU)IDD_LABEL, hInst, NULL);
    CreateWindow("button", "&Loud", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 16, 56, 90, 20, hwnd,
                 (HMENU)IDD_TICK, hInst, NULL);
    CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_WHITERECT, 16, 88, 250, 40, hwnd, (HMENU)104, hInst, NULL);
    CreateWindow("static", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 16, 88, 250, 40, hwnd, (HMENU)105, hInst, NULL);
    CreateWindow("static", "1:00:05", WS_CHILD | WS_VISIBLE | SS_RIGHT, 24, 100, 234, 16, hwnd, (HMENU)106, hInst,
                 NULL);
    SetFocus(hCount);
}

int PASCAL DemoMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc = {};
    HWND hwnd;
    HACCEL hAccel;
    MSG msg;
    (void)lpszCmdLine;
    hInst = hInstance;
    iCount = 0;
    iColour = 0;
    hbrFace = CreateSolidBrush(aclrColour[0]);
    // In Win16 a later instance finds the class already registered by the first, so only the first
    // one registers it.
    if (!hPrevInstance) {
        wc.lpfnWndProc = DEMOWNDPROC;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.lpszMenuName = "DEMO";
        wc.lpszClassName = "DEMO";
        if (!RegisterClass(&wc)) return -1;
    }
    hwnd = CreateWindow("DEMO", "Platform Demo", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 60, 40, 290, 200, NULL,
                        NULL, hInstance, NULL);
    if (!hwnd) return 2;
    CreateControls(hwnd);
    ShowCount(hwnd);
    ShowWindow(hwnd, nCmdShow);
    hAccel = LoadAccelerators(hInstance, "DEMO");
    while (GetMessage(&msg, NULL, 0, 0)) {
        // An accelerator has already been turned into its WM_COMMAND here; passing the key on as
        // well would also give it to the focused control.
        if (TranslateAccelerator(hwnd, hAccel, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    UnregisterClass("DEMO", hInstance);
    return (int)msg.wParam;
}
