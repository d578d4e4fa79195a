/*
 * mainwnd.cpp - the main window procedure: menu commands and accelerators,
 * typed keys, the window's life cycle, and the menu's checks and grey
 * items kept in step with the calculator.
 */
#include "shell.h"

int16_t iFormatOn;
int16_t iOnTop;

/* ---- Commands ------------------------------------------------------------ */

static void CmdDisplayType(HWND hwnd, int iNewType)
{
    (void)hwnd;
    ChooseDisplayType(iNewType);         /* TV Drop Frame is ignored where it is not offered */
}

static void CmdExit(HWND hwnd, int iUnused)
{
    (void)hwnd;
    (void)iUnused;
    SendMessage(hMainWnd, WM_CLOSE, 0, 0);
}

static void CmdCopy(HWND hwnd, int iUnused)
{
    (void)iUnused;
    CopyToClipboard(hwnd);
}

static void CmdPaste(HWND hwnd, int iUnused)
{
    (void)iUnused;
    PasteFromClipboard(hwnd);
}

static void CmdUndo(HWND hwnd, int iUnused)
{
    (void)hwnd;
    (void)iUnused;
    Undo();                              /* asks nothing: the state comes back as it was */
}

static void CmdRedo(HWND hwnd, int iUnused)
{
    (void)hwnd;
    (void)iUnused;
    Redo();
}

static void CmdTape(HWND hwnd, int iUnused)
{
    (void)iUnused;
    OpenTapeWindow(hwnd);
}

static void CmdToggleFormat(HWND hwnd, int iUnused)
{
    (void)hwnd;
    (void)iUnused;
    iFormatOn = (int16_t)((iFormatOn + 1) & 1);
}

static void CmdToggleOnTop(HWND hwnd, int iUnused)
{
    (void)iUnused;
    iOnTop = (int16_t)((iOnTop + 1) & 1);
    SetWindowPos(hwnd, iOnTop == 1 ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

/* The three dialogs, opened modal to the main window; each dialog procedure
 * applies its own settings, so the result is not used. */
#define DLG_FORMATS 0
#define DLG_ERRORS  1
#define DLG_ABOUT   2
static const struct {
    LPCSTR szTemplate;
    DLGPROC pfnProc;
} aDialog[] = {
    {"KAVFRMT", KAVFRMTMSGPROC},         /* DLG_FORMATS: Copy Formats */
    {"ERRPT", ERRPTMSGPROC},             /* DLG_ERRORS: Error Checking/Reporting */
    {"ABOUT", ABOUTMSGPROC},             /* DLG_ABOUT: About KAVR */
};
static_assert(sizeof aDialog / sizeof aDialog[0] == 3, "three dialogs");

static void CmdDialog(HWND hwnd, int iDialog)
{
    FARPROC lpProc = MakeProcInstance((FARPROC)aDialog[iDialog].pfnProc, hInst);
    DialogBox(hInst, aDialog[iDialog].szTemplate, hwnd, lpProc);
    FreeProcInstance(lpProc);
}

static void CmdStandard(HWND hwnd, int iStd)
{
    SelectStandard(iStd);
    (void)hwnd;
}

static const char szEmptyKey[] = "";

static void CmdHelp(HWND hwnd, int iCommand)
{
    /* Search opens the help engine's index on an empty key. */
    uintptr_t dwData = iCommand == HELP_PARTIALKEY ? (uintptr_t)szEmptyKey : 0;
    WinHelp(hwnd, szHelpPath, (UINT)iCommand, dwData);
}

/* WM_COMMAND ids and what they do; every id here returns 0, any other id
 * goes to DefWindowProc. */
static const struct {
    WPARAM wId;
    void (*pfnCommand)(HWND hwnd, int iArg);
    int iArg;
} aCommand[] = {
    {IDM_TVFRAMES, CmdDisplayType, TYPE_TVFRAMES},     /* "TV &Frames", Ctrl+F */
    {IDM_DROPFRAME, CmdDisplayType, TYPE_TVDROPFRAME}, /* "TV &Drop Frame", Ctrl+D, where offered */
    {IDM_FILM, CmdDisplayType, TYPE_FILM},             /* "Fi&lm (HMS)", Ctrl+L */
    {IDM_35MM, CmdDisplayType, TYPE_35MM},             /* "&35mm Film (FF)", Ctrl+F3 */
    {IDM_16MM, CmdDisplayType, TYPE_16MM},             /* "&16mm Film (FF)", Ctrl+F1 */
    {IDM_HEX, CmdDisplayType, TYPE_HEX},               /* "&Hexadecimal", Ctrl+X */
    {IDM_OCTAL, CmdDisplayType, TYPE_OCTAL},           /* "&Octal", Ctrl+O */
    {IDM_DECIMAL, CmdDisplayType, TYPE_DECIMAL},       /* "D&ecimal", Ctrl+E */
    {IDM_EXIT, CmdExit, 0},                            /* "E&xit" */
    {IDM_COPY, CmdCopy, 0},                            /* "&Copy", Ctrl+C */
    {IDM_PASTE, CmdPaste, 0},                          /* "&Paste", Ctrl+V */
    {IDM_UNDO, CmdUndo, 0},                            /* "&Undo", Ctrl+Z */
    {IDM_REDO, CmdRedo, 0},                            /* "&Redo", Ctrl+Y */
    {IDM_TAPE, CmdTape, 0},                            /* "&Tape...", Ctrl+T */
    {IDM_FORMATON, CmdToggleFormat, 0},                /* "&Copy formatted" */
    {IDM_ONTOP, CmdToggleOnTop, 0},                    /* "&Always on top" */
    {IDM_FORMATS, CmdDialog, DLG_FORMATS},             /* "&Formatting..." */
    {IDM_ERRORS, CmdDialog, DLG_ERRORS},               /* "&Error Reporting/Checking..." */
    {IDM_CONTENTS, CmdHelp, HELP_CONTENTS},            /* "&Contents" */
    {IDM_SEARCH, CmdHelp, HELP_PARTIALKEY},            /* "&Search for Help On..." */
    {IDM_HELPONHELP, CmdHelp, HELP_HELPONHELP},        /* "&How To Use Help" */
    {IDM_ABOUT, CmdDialog, DLG_ABOUT},                 /* "&About KAVR..." */
};
static_assert(sizeof aCommand / sizeof aCommand[0] == 22, "22 menu commands and the standards'");

/* Runs command wId; 0 when the id is not a command of the menu.  The
 * standards' commands are the idMenu of their rows. */
static int RunCommand(HWND hwnd, WPARAM wId)
{
    for (const auto &command : aCommand)
        if (command.wId == wId) {
            command.pfnCommand(hwnd, command.iArg);
            return 1;
        }
    for (int iStd = 0; iStd < NUM_STDS; iStd++)
        if (aStandard[iStd].idMenu == wId) {
            CmdStandard(hwnd, iStd);
            return 1;
        }
    return 0;
}

/* ---- The menu's states ------------------------------------------------- */

static void CheckItem(HMENU hMenu, UINT idItem, int bChecked)
{
    CheckMenuItem(hMenu, idItem, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
}

static void EnableItem(HMENU hMenu, UINT idItem, int bEnabled)
{
    EnableMenuItem(hMenu, idItem, MF_BYCOMMAND | (bEnabled ? MF_ENABLED : MF_GRAYED));
}

void UpdateMenu(HMENU hMenu)
{
    for (int t = 0; t < NUM_TYPES; t++)
        CheckItem(hMenu, (UINT)aiTypeCommand[t], 0);
    CheckItem(hMenu, (UINT)aiTypeCommand[iType], 1);
    EnableItem(hMenu, IDM_DROPFRAME, StdDropsFrames());
    EnableItem(hMenu, IDM_COPY, regX.lCount != 0);   /* the whole 32-bit count */
    EnableItem(hMenu, IDM_PASTE, IsClipboardFormatAvailable(CF_TEXT));
    EnableItem(hMenu, IDM_UNDO, CanUndo());
    EnableItem(hMenu, IDM_REDO, CanRedo());
    CheckItem(hMenu, IDM_FORMATON, iFormatOn != 0);
    CheckItem(hMenu, IDM_ONTOP, iOnTop != 0);
    for (const STANDARDDEF &standard : aStandard)   /* the current standard's item is checked */
        CheckItem(hMenu, standard.idMenu, 0);
    CheckItem(hMenu, aStandard[CurrentStd()].idMenu, 1);
}

/* ---- The window's life cycle ------------------------------------------- */

static void OnDestroy(HWND hwnd)
{
    SaveSettings(hwnd);
    SaveTape();
    WinHelp(hwnd, szHelpPath, HELP_QUIT, 0);
    DeletePattern();
}

static void OnClose(HWND hwnd)
{
    if (hwnd == hMainWnd)
        PostQuitMessage(0);
    hMainWnd = 0;
    DestroyWindow(hwnd);
}

static void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);               /* the class brush paints the background */
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CREATE:
        BuildFilePaths(hInst);
        LoadSettings(hwnd);
        return 0;
    case WM_MOVE:
    case WM_SIZE:
        return 0;
    case WM_DESTROY:
        OnDestroy(hwnd);
        return 0;
    case WM_PAINT:
        OnPaint(hwnd);
        return 0;
    case WM_CLOSE:
        OnClose(hwnd);
        return 0;
    case WM_ENDSESSION:
        if (wParam) {
            SaveSettingsAtSessionEnd(hwnd);
            SaveTape();                  /* a kept tape is kept at a session's end too */
        }
        return 0;
    case WM_KEYDOWN:
        if (HandleKeyDown(hwnd, wParam, lParam))
            return 0;
        break;
    case WM_CHAR:
        if (HandleChar(wParam))
            return 0;
        break;
    case WM_COMMAND:
        if (RunCommand(hwnd, LOWORD(wParam)))
            return 0;
        break;
    case WM_INITMENU:
        UpdateMenu((HMENU)wParam);
        return 0;
    }
    return DefWindowProc(hwnd, uMsg, wParam, lParam);
}
