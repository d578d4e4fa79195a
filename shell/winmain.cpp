/*
 * winmain.cpp - start-up: the five window classes, the main window, the
 * calculator's initial state and the message loop.
 */
#include "shell.h"

HINSTANCE hInst;
char szClassName[CLASSNAME_LEN];
HWND hMainWnd;
HACCEL hAccel;
HBITMAP hbmPattern;
HBRUSH hbrPattern;

/* The three panel classes and the tape window's; the main class is
 * registered from szClassName. */
static const struct {
    LPCSTR szClass;
    WNDPROCPTR pfnProc;
} aPanelClass[] = {
    {"KAVKBD1DLG", KAVKBD1DLGWNDPROC},   /* keypad 1: digits, operations, stack keys */
    {"KAVKBD2DLG", KAVKBD2DLGWNDPROC},   /* keypad 2: A..F and the memory keys */
    {"KAVKBD3DLG", KAVKBD3DLGWNDPROC},   /* the display panel */
    {SZ_TAPE_CLASS, KAVTAPEWNDPROC},     /* the tape window */
};
static_assert(sizeof aPanelClass / sizeof aPanelClass[0] == 4, "three panel classes and the tape's");

/* The main window's rectangle in dialog units of the system font. */
#define MAIN_X  90
#define MAIN_Y  13
#define MAIN_CX 111
#define MAIN_CY 169

/* The background bitmap and its brush belong to the program, not to a
 * window; each process of this build is one copy (hPrevInstance is always
 * 0), so the copy that made them deletes them. */
void DeletePattern(void)
{
    if (hbmPattern)                      /* the bitmap first, then its brush */
        DeleteObject(hbmPattern);
    if (hbrPattern)
        DeleteObject(hbrPattern);
    hbmPattern = 0;
    hbrPattern = 0;
}

static BOOL RegisterOneClass(LPCSTR szClass, WNDPROCPTR pfnProc, HICON hIcon,
                             HBRUSH hbrBack, LPCSTR szMenu)
{
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = pfnProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInst;
    wc.hIcon = hIcon;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = hbrBack;
    wc.lpszMenuName = szMenu;
    wc.lpszClassName = szClass;
    return RegisterClass(&wc);
}

int RegisterClasses(void)
{
    hbmPattern = LoadBitmap(hInst, "KAVOL");
    hbrPattern = CreatePatternBrush(hbmPattern);
    if (!RegisterOneClass(szClassName, WNDPROC, LoadIcon(hInst, "KAVR"), hbrPattern,
                          szClassName))
        return -1;
    for (const auto &panel : aPanelClass)
        if (!RegisterOneClass(panel.szClass, panel.pfnProc, LoadIcon(0, IDI_APPLICATION),
                              (HBRUSH)GetStockObject(LTGRAY_BRUSH), 0))
            return -1;
    return 0;
}

/* A start-up failure: string-table entry iString, no owner, the system's
 * default caption, the exclamation mark and one OK button. */
static void ShowStartupError(UINT iString)
{
    char szMessage[128];
    szMessage[0] = '\0';
    LoadString(hInst, iString, szMessage, sizeof szMessage);
    MessageBox(0, szMessage, 0, MB_OK | MB_ICONEXCLAMATION);
}

static HWND CreateMainWindow(void)
{
    return CreateWindow(szClassName, SZ_MAIN_CAPTION,
                        WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                        DialogUnitsX(MAIN_X), DialogUnitsY(MAIN_Y),
                        DialogUnitsX(MAIN_CX), DialogUnitsY(MAIN_CY), 0, 0, hInst, 0);
}

/* The calculator as a fresh start leaves it: display "0", Idle entry, X Y
 * Z T Lst X and memory 0 in TV Frames, no steps and an empty tape, the
 * focus on the "0" key. */
static void StartCalculator(void)
{
    ResetCalculator();
    ClearTape();                         /* each run starts its own tape, */
    if (bKeepTape)
        LoadTape();                      /* or goes on with the one it kept */
    SetFocus(ahKey[1]);
    EnableTypeKeys();
}

/* Accelerators first (Ctrl+Z and the others work in the tape window too);
 * the tape window's keys then move about its list and buttons; other
 * key-down, key-up and character messages go to the main window whichever
 * key button has the focus, so that typing never presses a focused
 * button. */
static WPARAM RunMessageLoop(void)
{
    MSG msg;
    msg.wParam = 0;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (TranslateAccelerator(hMainWnd, hAccel, &msg))
            continue;
        if (hTapeWnd && IsDialogMessage(hTapeWnd, &msg))
            continue;                    /* translated and dispatched there */
        TranslateMessage(&msg);
        if (msg.message >= WM_KEYDOWN && msg.message <= WM_CHAR)
            msg.hwnd = hMainWnd;
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    (void)lpszCmdLine;                   /* the command line is not read */
    SetCalcView(&viewPanels);
    lstrcpy(szClassName, "KAVR");
    hInst = hInstance;
    hMainWnd = 0;
    hAccel = 0;
    if (!hPrevInstance && RegisterClasses() == -1) {
        DeletePattern();
        ShowStartupError(IDS_REGISTER_FAILED);
        return -1;
    }
    hMainWnd = CreateMainWindow();
    if (!hMainWnd) {
        DeletePattern();
        ShowStartupError(IDS_CREATE_FAILED);
        return 2;
    }
    CreateKeypad1(hMainWnd);
    CreateKeypad2(hMainWnd);
    CreateDisplayPanel(hMainWnd);
    StartCalculator();
    ShowWindow(hMainWnd, nCmdShow);
    hAccel = LoadAccelerators(hInst, szClassName);
    WPARAM wExit = RunMessageLoop();
    UnregisterClass(szClassName, hInst);
    return (int)wExit;
}
