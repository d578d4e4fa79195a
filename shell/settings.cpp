/*
 * settings.cpp - the settings file (found by filepaths.cpp): reading every
 * setting when the main window is created and writing them all back when
 * it is destroyed.
 */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "shell.h"

#define POSITION_LEN 256

/* ---- The integer settings ------------------------------------------------ */

/* Section, key, where the value lives, and how many values are valid
 * (0 .. iLimit - 1; 0 for the Formats keys, whose limit is the type's
 * number of copy formats).  In the order they are read and written. */
static const struct {
    LPCSTR szSection;
    LPCSTR szKey;
    int16_t *piValue;
    int16_t iLimit;
} aSetting[] = {
    {"KAVR", "iType", &iType, NUM_TYPES},                  /* current display type */
    {"Option", "iFormatOn", &iFormatOn, 2},                /* "&Copy formatted" */
    {"Option", "iOnTop", &iOnTop, 2},                      /* "&Always on top" */
    {"Option", "iNtscPal", &iNtscPal, NUM_STDS},           /* a standard's row (engine/standards.h) */
    {"Error", "bDivideError", &bDivideError, 2},           /* report division by zero */
    {"Error", "bTimeError", &bTimeError, 2},               /* check typed times */
    {"Formats", "iTVFrames", &aiFormatSel[0], 0},          /* copy format of TV Frames */
    {"Formats", "iTVDropFrame", &aiFormatSel[1], 0},       /* of TV Drop Frame */
    {"Formats", "iFilm", &aiFormatSel[2], 0},              /* of Film (HMS) */
    {"Formats", "i35mm", &aiFormatSel[3], 0},              /* of 35mm Film */
    {"Formats", "i16mm", &aiFormatSel[4], 0},              /* of 16mm Film */
    {"Formats", "iHexadecimal", &aiFormatSel[5], 0},       /* of Hexadecimal */
    {"Formats", "iOctal", &aiFormatSel[6], 0},             /* of Octal */
    {"Formats", "iDecimal", &aiFormatSel[7], 0},           /* of Decimal */
};
static_assert(sizeof aSetting / sizeof aSetting[0] == 14, "fourteen integer settings");
#define FIRST_FORMAT_ROW 6

int ValidFormat(int iFormatType, int iFormat)
{
    if (iFormatType < 0 || iFormatType >= NUM_TYPES)
        return 0;
    return (iFormat >= 0 && iFormat < aiFormatCount[iFormatType]) ? iFormat : 0;
}

/* A value from a damaged file is brought into range before it is stored,
 * so that no table is ever indexed past its end: anything outside the
 * valid values becomes 0 (an option that is not exactly 1 stays off, as a
 * damaged value must not switch a check on silently). */
static int16_t ValidSetting(int iRow, UINT uValue)
{
    int iValue = uValue > 0x7FFF ? -1 : (int)uValue;
    if (iRow >= FIRST_FORMAT_ROW)
        return (int16_t)ValidFormat(iRow - FIRST_FORMAT_ROW, iValue);
    return (int16_t)((iValue >= 0 && iValue < aSetting[iRow].iLimit) ? iValue : 0);
}

static void ReadIntegerSettings(void)
{
    int nRows = (int)(sizeof aSetting / sizeof aSetting[0]);
    for (int i = 0; i < nRows; i++) {
        UINT uValue = GetPrivateProfileInt(aSetting[i].szSection, aSetting[i].szKey, 0,
                                           szIniPath);
        *aSetting[i].piValue = ValidSetting(i, uValue);
    }
    /* TV Drop Frame exists only where the standard offers it. */
    if (!StdDropsFrames() && iType == TYPE_TVDROPFRAME)
        iType = TYPE_TVFRAMES;
}

/* ---- The window position -------------------------------------------------- */

/* One 16-bit integer as "%i" reads it (blanks, a sign, decimal, octal with
 * a leading 0 or hexadecimal with 0x); 0 when there is none. */
static int ScanInt16(const char **ppText, int *piValue)
{
    char *pEnd;
    errno = 0;
    long lValue = strtol(*ppText, &pEnd, 0);
    if (pEnd == *ppText || errno == ERANGE || lValue < -32768 || lValue > 32767)
        return 0;
    *ppText = pEnd;
    *piValue = (int)lValue;
    return 1;
}

/* "iPosition" that does not hold two 16-bit integers (empty, text, a
 * number too large) means the first-start position 180, 26. */
static void ReadPosition(int *px, int *py)
{
    char szPosition[POSITION_LEN];
    const char *pText = szPosition;
    GetPrivateProfileString("KAVR", "iPosition", "180 26", szPosition, POSITION_LEN - 1,
                            szIniPath);
    szPosition[POSITION_LEN - 1] = '\0';
    if (!ScanInt16(&pText, px) || !ScanInt16(&pText, py)) {
        *px = DEFAULT_LEFT;
        *py = DEFAULT_TOP;
    }
}

/* A window that would lie wholly off every screen (a screen was taken
 * away since it was saved) is pulled back onto the nearest screen, fully
 * visible there; one that is only partly off stays where it was put. */
static void KeepOnScreen(HWND hwnd, int *px, int *py)
{
    RECT rcWindow;
    MONITORINFO mi;
    GetWindowRect(hwnd, &rcWindow);
    int cx = rcWindow.right - rcWindow.left;
    int cy = rcWindow.bottom - rcWindow.top;
    RECT rc = {*px, *py, *px + cx, *py + cy};
    if (MonitorFromRect(&rc, MONITOR_DEFAULTTONULL))
        return;
    mi.cbSize = sizeof mi;
    if (!GetMonitorInfo(MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), &mi))
        return;
    const RECT &rcWork = mi.rcWork;
    *px = *px > rcWork.right - cx ? rcWork.right - cx : *px;
    *px = *px < rcWork.left ? rcWork.left : *px;
    *py = *py > rcWork.bottom - cy ? rcWork.bottom - cy : *py;
    *py = *py < rcWork.top ? rcWork.top : *py;
}

/* ---- Load and save ------------------------------------------------------ */

/* Set when the settings file was there but could not be read (no right
 * to, too large, locked by another program that did not let go): the
 * program runs with the defaults, and the exit leaves the file alone
 * rather than putting the defaults in place of the user's settings. */
static BOOL fSettingsUnread;
static char szUnreadReason[128];         /* why, said again at the exit */
/* Once saved (at the session's end), the windows' destruction that
 * follows saves nothing again. */
static BOOL fSettingsSaved;
/* Set at the session's end: nobody is left to read a box, and the queue
 * is not looked at (the display may be gone). */
static BOOL fSessionEnded;

/* The file is read once for all fifteen values (held), not once each. */
void LoadSettings(HWND hwnd)
{
    int x, y;
    HoldPrivateProfile(szIniPath);
    ReadPosition(&x, &y);
    ReadIntegerSettings();
    bKeepTape = GetPrivateProfileInt("Tape", "bKeep", 0, szIniPath) == 1;
    /* Ends the hold; nothing to write, so FALSE says the read failed. */
    fSettingsUnread = !WritePrivateProfileString(NULL, NULL, NULL, szIniPath);
    fSettingsSaved = FALSE;
    fSessionEnded = FALSE;
    if (fSettingsUnread) {
        char szText[PATH_LEN + sizeof szUnreadReason + 80];
        szUnreadReason[0] = '\0';
        GetPrivateProfileError(szUnreadReason, sizeof szUnreadReason);
        wsprintf(szText, SZ_READ_FAILED, (LPCSTR)szIniPath, (LPCSTR)szUnreadReason);
        fprintf(stderr, "kavr: %s\n", szText);
    }
    KeepOnScreen(hwnd, &x, &y);
    SetWindowPos(hwnd, iOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

/* Settings that could not be saved are lost when the program ends: the
 * user is told so, with the file and the reason, on standard error and in
 * a message box.  The main window is already being destroyed and the quit
 * message already posted, which would end the box's loop at once, so the
 * quit message is taken off the queue while the box is up and posted again
 * after it, with the exit status 1.  szWhy is why the settings folder
 * could not be made or the file read, empty when the file's own write
 * says why. */
void ReportSaveFailure(const char *szFormat, const char *szPath, const char *szWhy)
{
    char szReason[PATH_LEN + 64];
    char szText[PATH_LEN + sizeof szReason + 40];
    MSG msg;
    szReason[0] = '\0';
    if (szWhy[0] != '\0')
        snprintf(szReason, sizeof szReason, "%s", szWhy);
    else
        GetPrivateProfileError(szReason, sizeof szReason);
    wsprintf(szText, szFormat, szPath, (LPCSTR)szReason);
    fprintf(stderr, "kavr: %s\n", szText);
    if (fSessionEnded) {
        PostQuitMessage(1);
        return;
    }
    int bQuit = PeekMessage(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE);
    MessageBox(0, szText, 0, MB_OK | MB_ICONEXCLAMATION);
    /* The exit status says it too (1), so that a script that ran kavr
     * does not take lost settings for success. */
    if (bQuit)
        PostQuitMessage(msg.wParam != 0 ? (int)msg.wParam : 1);
}

/* All fifteen values are collected and the file written once (held). */
void SaveSettings(HWND hwnd)
{
    char szValue[POSITION_LEN];
    char szFolderError[PATH_LEN + 64];
    RECT rc;
    if (fSettingsSaved)
        return;
    fSettingsSaved = TRUE;
    if (fSettingsUnread) {               /* the file is left as it is, and this said */
        ReportSaveFailure(SZ_SAVE_FAILED, szIniPath, szUnreadReason);
        return;
    }
    GetWindowRect(hwnd, &rc);
    /* A minimised window's rectangle is its icon's: saving it would open the
     * window at the icon's corner of the screen next time, so the place it
     * has when restored is saved instead. */
    WINDOWPLACEMENT wp;
    if (IsIconic(hwnd) && GetWindowPlacement(hwnd, &wp))
        rc = wp.rcNormalPosition;
    HoldPrivateProfile(szIniPath);
    wsprintf(szValue, "%i %i", rc.left, rc.top);
    szFolderError[0] = '\0';
    MakeSettingsFolder(szFolderError, sizeof szFolderError);
    WritePrivateProfileString("KAVR", "iPosition", szValue, szIniPath);
    for (const auto &setting : aSetting) {
        wsprintf(szValue, "%i", (int)*setting.piValue);
        WritePrivateProfileString(setting.szSection, setting.szKey, szValue, szIniPath);
    }
    if (!WritePrivateProfileString(NULL, NULL, NULL, szIniPath))
        ReportSaveFailure(SZ_SAVE_FAILED, szIniPath, szFolderError);
}

void SaveSettingsAtSessionEnd(HWND hwnd)
{
    fSessionEnded = TRUE;
    SaveSettings(hwnd);
}
