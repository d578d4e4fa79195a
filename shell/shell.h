/*
 * shell.h - the desktop program kavr: its handles, options and the
 * functions by which its parts reach one another.
 *
 * One set of this state exists per running copy.  WinMain (winmain.cpp)
 * sets it up; the main window procedure (mainwnd.cpp) dispatches menu
 * commands, typed keys and the window's life cycle; the panels
 * (panels.cpp) hold the key buttons and the display; keyboard.cpp,
 * clipboard.cpp, settings.cpp and dialogs.cpp do what their names say.
 */
#ifndef KAVR_SHELL_H
#define KAVR_SHELL_H

#include "calc.h"
#include "calcview.h"
#include "ids.h"
#include "win16.h"
#include "kavr_version.h"

/* ---- Start-up and the main window (winmain.cpp, mainwnd.cpp) --------- */

#define CLASSNAME_LEN 20
#define PATH_LEN      256

extern HINSTANCE hInst;                  /* the running copy's instance */
extern char szClassName[CLASSNAME_LEN];  /* "KAVR": main class, its menu, the accelerators */
extern HWND hMainWnd;                    /* the main window, 0 once it is closed */
extern HACCEL hAccel;                    /* the accelerator table "KAVR" */
extern HBITMAP hbmPattern;               /* the bitmap "KAVOL" */
extern HBRUSH hbrPattern;                /* the main window's dithered background */

extern int16_t iFormatOn;                /* 1: Copy uses the chosen copy format */
extern int16_t iOnTop;                   /* 1: the main window stays on top */

/* The main window's caption: the short name, two blanks, a credit line. */
#define SZ_MAIN_CAPTION "KAVR  Time Code Calc"   /* fits the caption bar of the 222-pixel window */

int RegisterClasses(void);
/* Deletes the background bitmap and its brush (main window destroyed, or
 * start-up failed after RegisterClasses made them). */
void DeletePattern(void);
LRESULT CALLBACK WNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
void UpdateMenu(HMENU hMenu);

/* Pixels of a horizontal or vertical length in dialog units of the system
 * font, truncated as the layout tables expect. */
int DialogUnitsX(int iUnits);
int DialogUnitsY(int iUnits);

/* ---- Panels (panels.cpp, frame3d.cpp, view.cpp) ----------------------- */

/* The calculator's screen on the panels' controls and message boxes:
 * WinMain hands it to SetCalcView before anything is shown. */
extern const CALCVIEW viewPanels;

extern HWND hKeypad1, hKeypad2, hDisplayPanel;
extern HWND hDisplay;                    /* the display text, static ID_DISPLAY */
extern HWND hTypeLabel;                  /* static ID_TYPELABEL */
extern HWND hRateLabel;                  /* static ID_RATELABEL */
extern HWND ahKey[NUM_SLOTS];            /* the key buttons by key slot */

void CreateKeypad1(HWND hwndParent);
void CreateKeypad2(HWND hwndParent);
void CreateDisplayPanel(HWND hwndParent);
LRESULT CALLBACK KAVKBD1DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KAVKBD2DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KAVKBD3DLGWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

/* Draw3dFrame styles: along the window's edge (panels), 5 pixels inside
 * the client area (dialogs). */
#define FRAME_EDGE  2
#define FRAME_INSET 6
void Draw3dFrame(HDC hdc, HWND hwnd, int iStyle);

/* ---- Keyboard (keyboard.cpp) ------------------------------------------- */

#define FLASH_MS 62
int HandleChar(WPARAM ch);
int HandleKeyDown(HWND hwnd, WPARAM vk, LPARAM lKeyData);
void FlashKey(int iSlot);
void DelayMs(LONG lMs);

/* ---- Clipboard (clipboard.cpp) ----------------------------------------- */

#define SZ_CLIPBOARD_BUSY "Clipboard not available"
void CopyToClipboard(HWND hwnd);
/* szText on the clipboard as CF_TEXT; a box says so when it cannot be. */
void CopyTextToClipboard(HWND hwnd, const char *szText);
void PasteFromClipboard(HWND hwnd);

/* ---- The tape window (tapewnd.cpp) -------------------------------------- */

#define SZ_TAPE_CLASS   "KAVTAPE"
#define SZ_TAPE_CAPTION "KAVR Tape"

extern HWND hTapeWnd;                    /* the tape window, 0 while it is closed */

/* Opens the tape window beside the main window, or brings it forward. */
void OpenTapeWindow(HWND hwndOwner);
LRESULT CALLBACK KAVTAPEWNDPROC(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

/* ---- Where the files are (filepaths.cpp) ------------------------------- */

extern char szIniPath[PATH_LEN];
extern char szHelpPath[PATH_LEN];
extern char szTapePath[PATH_LEN];         /* where a kept tape lives; "" for nowhere */
/* The help file in the folder kavr was installed to, its last place to
 * look; set by the kavr executable (NULL: none). */
extern const char *pszInstalledHelp;

void BuildFilePaths(HINSTANCE hInstance);
/* Makes the folders above the user's settings file, or above szPath;
 * FALSE with the reason ("PATH: Not a directory", naming the component)
 * in szReason when one cannot be made. */
BOOL MakeSettingsFolder(char *szReason, int cbReason);
BOOL MakeFolderFor(const char *szPath, char *szReason, int cbReason);

/* ---- Settings (settings.cpp) ------------------------------------------- */

#define DEFAULT_LEFT 180
#define DEFAULT_TOP  26
/* Said on standard error and in a box when the exit cannot save: the
 * settings file's path and the reason ("Permission denied"). */
#define SZ_SAVE_FAILED "Cannot save the settings to %s: %s"
/* Said on standard error at the start when the settings file is there but
 * cannot be read: the program runs with the defaults and does not save
 * them over the file at the exit. */
#define SZ_READ_FAILED "Cannot read the settings from %s: %s (the defaults are used, and not saved)"

void LoadSettings(HWND hwnd);
void SaveSettings(HWND hwnd);
/* The session has ended (a hang-up, the display gone): the settings are
 * saved as the exit saves them, a failure said on standard error alone
 * and the exit status 1 asked for; the program then ends. */
void SaveSettingsAtSessionEnd(HWND hwnd);

/* A file that could not be saved at exit: szFormat (with the path and the
 * reason) on standard error and in a box, and exit status 1.  szWhy is
 * why a folder could not be made or the file read, empty when the write
 * itself says why (GetPrivateProfileError). */
void ReportSaveFailure(const char *szFormat, const char *szPath, const char *szWhy);

/* ---- The kept tape (tapefile.cpp) --------------------------------------- */

/* [Tape] bKeep: 1 keeps the tape across runs in szTapePath; off unless the
 * settings file says exactly 1.  Read with the settings, never written:
 * the program offers no switch for it, and a file keeps the user's line. */
extern int16_t bKeepTape;
#define SZ_TAPE_SAVE_FAILED "Cannot keep the tape in %s: %s"
/* At start, with bKeepTape: the kept lines (its newest TAPE_LINES) become
 * the tape.  A missing or unreadable file leaves the tape empty. */
void LoadTape(void);
/* At exit, with bKeepTape: the tape written to szTapePath as safely as
 * the settings file. */
void SaveTape(void);

/* iFormat when it names a copy format of iFormatType, else 0: a damaged
 * settings file or a list without a selection never indexes past a list. */
int ValidFormat(int iFormatType, int iFormat);

/* ---- Dialogs (dialogs.cpp) --------------------------------------------- */

#define VERSION_MAJOR  KAVR_VERSION_MAJOR  /* from project(VERSION) */
#define VERSION_MINOR  KAVR_VERSION_MINOR

BOOL CALLBACK ABOUTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK KAVFRMTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK ERRPTMSGPROC(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void FillFormatCombos(HWND hDlg);

#endif
