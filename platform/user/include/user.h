/*
 * user.h - USER, the Win16-style window manager of KAVR's platform layer:
 * window classes and procedures, messages, input, focus, painting, the
 * controls, menus, dialogs and message boxes, the clipboard, resources,
 * screens and WinHelp, with Windows' meaning.  It stands on GDI and
 * KERNEL (gdi.h, kernel.h); a program includes win16.h for all of them.
 *
 * Differences from the 16-bit original, all invisible to a program that
 * uses the types as declared:
 * - Handles are small integers (1..65535) in pointer-typed handles, so a
 *   handle still fits in the low word of an LPARAM (WM_COMMAND and
 *   WM_CTLCOLOR carry a window handle there, as on Windows 3.1).
 * - WPARAM and LPARAM are pointer-sized, so that WM_CTLCOLOR's wParam can
 *   carry a device context and pointers can travel in lParam.
 * - The window procedure type is WNDPROCPTR: the name WNDPROC belongs to
 *   the program's main window procedure.
 */
#ifndef KAVR_USER_H
#define KAVR_USER_H

#include "gdi.h"
#include "kernel.h"

/* ---- Window types ------------------------------------------------------ */

typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    /* Time and pointer position belong to the moment the message arose, so a handler that runs
       late still sees where the pointer was then. */
    DWORD time;
    POINT pt;
} MSG;

/* BeginPaint fills this and EndPaint takes it back. WM_PAINT needs the pair even when nothing is
   drawn: BeginPaint empties the update region, and while that is not empty WM_PAINT keeps coming. */
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
} PAINTSTRUCT;

typedef LRESULT (CALLBACK *WNDPROCPTR)(HWND, UINT, WPARAM, LPARAM);
/* The BOOL tells whether the message was handled; it is not the message's result, which goes
   through DWL_MSGRESULT. */
typedef BOOL (CALLBACK *DLGPROC)(HWND, UINT, WPARAM, LPARAM);
/* It has no parameter list, so a dialog procedure is cast to this type for DialogBox and must be
   cast back to its real type before it is called. */
typedef void (CALLBACK *FARPROC)(void);

typedef struct tagWNDCLASS {
    UINT style;
    WNDPROCPTR lpfnWndProc;
    int cbClsExtra;
    /* Extra bytes kept for each window, reached with offsets from 0 up in GetWindowLong;
       cbClsExtra is shared by all windows of the class. */
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS;

/* ---- Window messages ---------------------------------------------------- */

#define WM_NULL           0x0000
/* Arrives inside CreateWindow, before the caller has the handle, so the procedure must use its own
   hwnd argument and not a variable that the caller assigns from the result. */
#define WM_CREATE         0x0001
#define WM_DESTROY        0x0002
#define WM_MOVE           0x0003
#define WM_SIZE           0x0005
#define WM_ACTIVATE       0x0006
#define WM_SETFOCUS       0x0007
#define WM_KILLFOCUS      0x0008
#define WM_ENABLE         0x000A
/* After a long fill with redraw off (wParam 0), switching it on again does not repaint by itself;
   InvalidateRect has to follow. */
#define WM_SETREDRAW      0x000B
#define WM_SETTEXT        0x000C
#define WM_GETTEXT        0x000D
#define WM_GETTEXTLENGTH  0x000E
#define WM_PAINT          0x000F
#define WM_CLOSE          0x0010
#define WM_QUIT           0x0012
#define WM_ENDSESSION     0x0016
#define WM_ERASEBKGND     0x0014
#define WM_SHOWWINDOW     0x0018
/* The low word of lParam is the control, the high word a CTLCOLOR_ value: handle 5 of a static
   control gives 0x00060005. The answer is the background brush. */
#define WM_CTLCOLOR       0x0019
#define WM_ACTIVATEAPP    0x001C
#define WM_SETCURSOR      0x0020
#define WM_MOUSEACTIVATE  0x0021
#define WM_GETMINMAXINFO  0x0024
#define WM_NEXTDLGCTL     0x0028
#define WM_SETFONT        0x0030
#define WM_GETFONT        0x0031
#define WM_NCCREATE       0x0081
/* The last message a window gets, after its children are gone, and so the place to free memory
   that belongs to the window. */
#define WM_NCDESTROY      0x0082
#define WM_GETDLGCODE     0x0087
#define WM_KEYDOWN        0x0100
#define WM_KEYUP          0x0101
#define WM_CHAR           0x0102
#define WM_DEADCHAR       0x0103
/* The four system key messages mirror WM_KEYDOWN to WM_DEADCHAR at a distance of 4: 0x0100 becomes
   0x0104, 0x0103 becomes 0x0107. */
#define WM_SYSKEYDOWN     0x0104
#define WM_SYSKEYUP       0x0105
#define WM_SYSCHAR        0x0106
#define WM_SYSDEADCHAR    0x0107
#define WM_INITDIALOG     0x0110
/* wParam is the id; lParam has the control's handle in the low word and its notification in the
   high word. List box 7 reporting LBN_DBLCLK gives 0x00020007. */
#define WM_COMMAND        0x0111
#define WM_SYSCOMMAND     0x0112
#define WM_TIMER          0x0113
#define WM_INITMENU       0x0116
#define WM_INITMENUPOPUP  0x0117
#define WM_MENUSELECT     0x011F
#define WM_ENTERIDLE      0x0121
#define WM_MOUSEMOVE      0x0200
#define WM_LBUTTONDOWN    0x0201
#define WM_LBUTTONUP      0x0202
#define WM_LBUTTONDBLCLK  0x0203
#define WM_RBUTTONDOWN    0x0204
#define WM_RBUTTONUP      0x0205
/* From here on a number has meaning only for one window class: 0x0403 is BM_SETSTATE to a button,
   LB_DELETESTRING to a list box and CB_ADDSTRING to a combo box. Sent to the wrong kind of
   control, it does something else entirely. */
#define WM_USER           0x0400

/* Button messages and notifications. */
#define BM_GETCHECK   (WM_USER + 0)
#define BM_SETCHECK   (WM_USER + 1)
#define BM_GETSTATE   (WM_USER + 2)
#define BM_SETSTATE   (WM_USER + 3)
#define BM_SETSTYLE   (WM_USER + 4)
/* Zero is also the high word of a menu command, so the two are told apart by the low word of
   lParam: a button puts its handle there, a menu item leaves 0. */
#define BN_CLICKED    0

/* List box messages, notifications, results and styles. */
#define LB_ADDSTRING       (WM_USER + 1)
#define LB_INSERTSTRING    (WM_USER + 2)
#define LB_DELETESTRING    (WM_USER + 3)
#define LB_RESETCONTENT    (WM_USER + 5)
#define LB_SETCURSEL       (WM_USER + 7)
#define LB_GETCURSEL       (WM_USER + 9)
/* No buffer size travels with this message, so ask LB_GETTEXTLEN first and allow one byte more for
   the terminator: 5 characters need 6 bytes. */
#define LB_GETTEXT         (WM_USER + 10)
#define LB_GETTEXTLEN      (WM_USER + 11)
#define LB_GETCOUNT        (WM_USER + 12)
#define LB_GETTOPINDEX     (WM_USER + 15)
#define LB_SETTOPINDEX     (WM_USER + 24)
#define LB_OKAY       0
/* Index 0 is a valid answer, the first line, so results are compared with LB_ERR and not tested
   for zero. */
#define LB_ERR        (-1)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK    2
#define LBS_NOTIFY    0x0001L

/* Combo box messages, notifications and results. */
#define CB_ADDSTRING       (WM_USER + 3)
#define CB_DELETESTRING    (WM_USER + 4)
#define CB_GETCOUNT        (WM_USER + 6)
#define CB_GETCURSEL       (WM_USER + 7)
#define CB_GETLBTEXT       (WM_USER + 8)
#define CB_GETLBTEXTLEN    (WM_USER + 9)
#define CB_INSERTSTRING    (WM_USER + 10)
#define CB_RESETCONTENT    (WM_USER + 11)
/* Setting the selection from the program does not bring a CBN_SELCHANGE; whatever depends on the
   choice must be updated by the caller. */
#define CB_SETCURSEL       (WM_USER + 14)
#define CB_SHOWDROPDOWN    (WM_USER + 15)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_OKAY       0
#define CB_ERR        (-1)
#define CB_ERRSPACE   (-2)
#define CBN_SELCHANGE 1
#define CBN_DROPDOWN  7
#define CBN_CLOSEUP   8

/* WM_GETDLGCODE results. */
#define DLGC_WANTARROWS   0x0001
#define DLGC_WANTTAB      0x0002
#define DLGC_WANTALLKEYS  0x0004
/* Same bit as DLGC_WANTALLKEYS: the two names ask for the same thing and cannot be told apart in
   an answer. */
#define DLGC_WANTMESSAGE  0x0004
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_STATIC       0x0100
#define DLGC_BUTTON       0x2000
#define DLGC_WANTCHARS    0x0080

/* WM_SYSCOMMAND codes. */
#define SC_SIZE     0xF000
/* The low four bits of wParam can carry extra detail, so mask before comparing: 0xF012 & 0xFFF0 is
   0xF010, SC_MOVE. */
#define SC_MOVE     0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE    0xF060
#define SC_KEYMENU  0xF100
#define SC_RESTORE  0xF120

/* ---- Styles ------------------------------------------------------------- */

#define WS_OVERLAPPED   0x00000000L
#define WS_POPUP        0x80000000L
#define WS_CHILD        0x40000000L
#define WS_MINIMIZE     0x20000000L
#define WS_VISIBLE      0x10000000L
#define WS_DISABLED     0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE     0x01000000L
/* Exactly WS_BORDER | WS_DLGFRAME. A window with only a border gives a nonzero result for style &
   WS_CAPTION, so a test must compare the masked value with WS_CAPTION. */
#define WS_CAPTION      0x00C00000L
#define WS_BORDER       0x00800000L
#define WS_DLGFRAME     0x00400000L
#define WS_VSCROLL      0x00200000L
#define WS_HSCROLL      0x00100000L
#define WS_SYSMENU      0x00080000L
#define WS_THICKFRAME   0x00040000L
#define WS_GROUP        0x00020000L
#define WS_TABSTOP      0x00010000L
/* These two bits are also WS_GROUP and WS_TABSTOP. On a control they mean grouping and tab order,
   on a framed top-level window the two boxes, so look at the kind of window before reading them. */
#define WS_MINIMIZEBOX  0x00020000L
#define WS_MAXIMIZEBOX  0x00010000L
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
/* Without this style a fast second click arrives as another WM_LBUTTONDOWN; with it,
   WM_LBUTTONDBLCLK replaces that second press. */
#define CS_DBLCLKS 0x0008

#define BS_PUSHBUTTON    0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX      0x02L
/* Button kinds are numbers, not flags: 0x03 is not a BS_DEFPUSHBUTTON combined with a BS_CHECKBOX.
   Compare the whole kind and do not test single bits. */
#define BS_AUTOCHECKBOX  0x03L
#define BS_GROUPBOX      0x07L

#define SS_LEFT       0x00L
#define SS_CENTER     0x01L
#define SS_RIGHT      0x02L
#define SS_BLACKRECT  0x04L
#define SS_GRAYRECT   0x05L
#define SS_WHITERECT  0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME  0x08L
#define SS_WHITEFRAME 0x09L
/* A true flag on top of the SS_ kinds, so 0x81 is centred text in which & is shown as it stands
   and does not underline the next letter. */
#define SS_NOPREFIX   0x80L

#define CBS_SIMPLE       0x0001L
#define CBS_DROPDOWN     0x0002L
#define CBS_DROPDOWNLIST 0x0003L

#define DS_ABSALIGN   0x01L
#define DS_SYSMODAL   0x02L
#define DS_SETFONT    0x40L
#define DS_MODALFRAME 0x80L

/* Where int is wider than 16 bits this is +32768, not a negative number, so it has to be
   recognised by equality and not by sign. */
#define CW_USEDEFAULT ((int)0x8000)

/* ShowWindow commands. */
#define SW_HIDE            0
#define SW_SHOWNORMAL      1
#define SW_NORMAL          1
#define SW_SHOWMINIMIZED   2
#define SW_SHOWMAXIMIZED   3
#define SW_SHOWNOACTIVATE  4
#define SW_SHOW            5
#define SW_MINIMIZE        6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA          8
#define SW_RESTORE         9

/* SetWindowPos. */
#define SWP_NOSIZE       0x0001
/* The SWP_NO flags name what stays as it is: SWP_NOSIZE | SWP_NOZORDER (0x0005) only moves the
   window, and cx, cy and hwndInsertAfter are ignored. */
#define SWP_NOMOVE       0x0002
#define SWP_NOZORDER     0x0004
#define SWP_NOREDRAW     0x0008
#define SWP_NOACTIVATE   0x0010
#define SWP_SHOWWINDOW   0x0040
#define SWP_HIDEWINDOW   0x0080
#define HWND_TOP        ((HWND)0)
#define HWND_BOTTOM     ((HWND)1)
/* Going through intptr_t widens -1 to pointer size before the cast. Both negative values lie
   outside 1..65535, so they cannot equal a window's handle. */
#define HWND_TOPMOST    ((HWND)(intptr_t)-1)
#define HWND_NOTOPMOST  ((HWND)(intptr_t)-2)

/* GetWindowLong / SetWindowLong. */
#define GWL_WNDPROC (-4)
#define GWL_STYLE   (-16)
#define GWL_ID      (-12)
/* A dialog procedure stores the result here and then returns TRUE; the return value alone would
   not reach the sender for most messages. */
#define DWL_MSGRESULT 0
#define DWL_DLGPROC   4
#define DWL_USER      8

/* PeekMessage. */
#define PM_NOREMOVE 0x0000
#define PM_REMOVE   0x0001

/* ---- Message boxes and dialog results --------------------------------- */

#define MB_OK               0x0000
#define MB_OKCANCEL         0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL      0x0003
#define MB_YESNO            0x0004
#define MB_RETRYCANCEL      0x0005
#define MB_TYPEMASK         0x000F
#define MB_ICONHAND         0x0010
#define MB_ICONSTOP         0x0010
#define MB_ICONQUESTION     0x0020
#define MB_ICONEXCLAMATION  0x0030
#define MB_ICONWARNING      0x0030
#define MB_ICONASTERISK     0x0040
#define MB_ICONINFORMATION  0x0040
/* Buttons and icon are numbers in separate hex digits. 0x0033 splits into 0x0003 (MB_YESNOCANCEL)
   and 0x0030 (MB_ICONEXCLAMATION). As 0x0030 also contains the bits of MB_ICONHAND and
   MB_ICONQUESTION, mask first and then compare. */
#define MB_ICONMASK         0x00F0
#define MB_DEFBUTTON2       0x0100
#define MB_APPLMODAL        0x0000
#define MB_SYSTEMMODAL      0x1000
#define MB_TASKMODAL        0x2000

#define IDOK     1
#define IDCANCEL 2
#define IDABORT  3
#define IDRETRY  4
#define IDIGNORE 5
#define IDYES    6
#define IDNO     7

/* ---- Menus and accelerators -------------------------------------------- */

#define MF_INSERT     0x0000
#define MF_BYCOMMAND  0x0000
/* MF_BYCOMMAND is 0, so leaving this flag out means lookup by id. Positions count from 0 and
   include separators. */
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR  0x0800
#define MF_ENABLED    0x0000
#define MF_GRAYED     0x0001
#define MF_DISABLED   0x0002
/* Zero like MF_ENABLED and MF_STRING, so it can be passed but not tested with &; look for the
   absence of MF_CHECKED. */
#define MF_UNCHECKED  0x0000
#define MF_CHECKED    0x0008
#define MF_STRING     0x0000
#define MF_POPUP      0x0010
#define MF_END        0x0080   /* resource tables: last item of a popup */
#define MF_HELP       0x4000

#define FVIRTKEY  0x01
#define FNOINVERT 0x02
#define FSHIFT    0x04
/* Modifiers add up with FVIRTKEY: Ctrl+Shift and a virtual key is 0x01 | 0x04 | 0x08, or 0x0D. */
#define FCONTROL  0x08
#define FALT      0x10

/* ---- System metrics, colours, stock objects --------------------------- */

#define SM_CXSCREEN     0
#define SM_CYSCREEN     1
#define SM_CXVSCROLL    2
#define SM_CYHSCROLL    3
#define SM_CYCAPTION    4
#define SM_CXBORDER     5
#define SM_CYBORDER     6
#define SM_CXDLGFRAME   7
#define SM_CYDLGFRAME   8
#define SM_CXICON       11
#define SM_CYICON       12
#define SM_CYMENU       15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CXFRAME      32
#define SM_CYFRAME      33


#define CTLCOLOR_MSGBOX    0
#define CTLCOLOR_EDIT      1
#define CTLCOLOR_LISTBOX   2
#define CTLCOLOR_BTN       3
#define CTLCOLOR_DLG       4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC    6


/* Stock resource ids. */
#define IDC_ARROW       MAKEINTRESOURCE(32512)
/* The same number as IDC_ARROW does no harm, since LoadIcon and LoadCursor look in separate sets.
   MAKEINTRESOURCE yields an integer dressed as a pointer, so it must not be read as a string. */
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND        MAKEINTRESOURCE(32513)
#define IDI_QUESTION    MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK    MAKEINTRESOURCE(32516)

/* ---- Virtual keys ------------------------------------------------------- */

#define VK_LBUTTON  0x01
#define VK_RBUTTON  0x02
#define VK_CANCEL   0x03
#define VK_BACK     0x08
#define VK_TAB      0x09
#define VK_CLEAR    0x0C
#define VK_RETURN   0x0D
#define VK_SHIFT    0x10
#define VK_CONTROL  0x11
#define VK_MENU     0x12
#define VK_PAUSE    0x13
#define VK_CAPITAL  0x14
#define VK_ESCAPE   0x1B
#define VK_SPACE    0x20
#define VK_PRIOR    0x21
#define VK_NEXT     0x22
#define VK_END      0x23
#define VK_HOME     0x24
#define VK_LEFT     0x25
#define VK_UP       0x26
#define VK_RIGHT    0x27
#define VK_DOWN     0x28
#define VK_INSERT   0x2D
#define VK_DELETE   0x2E
/* The keypad digits run on without a gap, so digit n is VK_NUMPAD0 + n: 7 is 0x67. Function keys
   do too: F10 is VK_F1 + 9, or 0x79. */
#define VK_NUMPAD0  0x60
#define VK_NUMPAD1  0x61
#define VK_NUMPAD2  0x62
#define VK_NUMPAD3  0x63
#define VK_NUMPAD4  0x64
#define VK_NUMPAD5  0x65
#define VK_NUMPAD6  0x66
#define VK_NUMPAD7  0x67
#define VK_NUMPAD8  0x68
#define VK_NUMPAD9  0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD      0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL  0x6E
#define VK_DIVIDE   0x6F
#define VK_F1       0x70
#define VK_F2       0x71
#define VK_F3       0x72
#define VK_F4       0x73
#define VK_F5       0x74
#define VK_F6       0x75
#define VK_F7       0x76
#define VK_F8       0x77
#define VK_F9       0x78
#define VK_F10      0x79
#define VK_F11      0x7A
#define VK_F12      0x7B
#define VK_NUMLOCK  0x90
/* VK_0..VK_9 are '0'..'9' and VK_A..VK_Z are 'A'..'Z'. */

/* ---- Clipboard and help ------------------------------------------------ */

#define CF_TEXT 1


#define HELP_CONTEXT     0x0001
#define HELP_QUIT        0x0002
#define HELP_INDEX       0x0003
#define HELP_CONTENTS    0x0003
#define HELP_HELPONHELP  0x0004
#define HELP_SETINDEX    0x0005
#define HELP_KEY         0x0101
#define HELP_PARTIALKEY  0x0105

/* ======================================================================
 * USER: classes, windows, messages, input, menus, dialogs, clipboard
 * ====================================================================== */

BOOL RegisterClass(const WNDCLASS *lpWndClass);
BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpszClassName, WNDCLASS *lpWndClass);

/* For a WS_CHILD window hmenu carries the control's id, cast to a handle, in place of a menu;
   GetDlgItem finds the control by it. */
HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hwndParent,
                  HMENU hmenu, HINSTANCE hInstance, void *lpvParam);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
/* Returns whether the window was visible before the call, not whether the call succeeded. */
BOOL ShowWindow(HWND hwnd, int nCmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
void UpdateWindow(HWND hwnd);
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT fuFlags);
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint);
void GetWindowRect(HWND hwnd, RECT *lprc);
typedef struct tagWINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;              /* SW_SHOWMINIMIZED or SW_SHOWNORMAL */
    POINT ptMinPosition;       /* the icon's place */
    POINT ptMaxPosition;
    RECT rcNormalPosition;     /* the window's rectangle when it is not minimised */
} WINDOWPLACEMENT;
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT *lpwndpl);
void GetClientRect(HWND hwnd, RECT *lprc);
void ClientToScreen(HWND hwnd, POINT *lppt);
void ScreenToClient(HWND hwnd, POINT *lppt);
/* cbMax counts the terminator: a buffer of 5 receives at most 4 characters. */
int GetWindowText(HWND hwnd, LPSTR lpsz, int cbMax);
int GetWindowTextLength(HWND hwnd);
void SetWindowText(HWND hwnd, LPCSTR lpsz);
BOOL EnableWindow(HWND hwnd, BOOL fEnable);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus(void);
HWND GetActiveWindow(void);
HWND SetActiveWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND GetDlgItem(HWND hwndDlg, int idControl);
int GetDlgCtrlID(HWND hwnd);
LONG GetWindowLong(HWND hwnd, int nOffset);
LONG SetWindowLong(HWND hwnd, int nOffset, LONG nVal);
HWND SetCapture(HWND hwnd);
void ReleaseCapture(void);
HWND GetCapture(void);

/* Only marks the area, and a null rectangle means the whole client area. Painting comes later
   through WM_PAINT, so several calls can end in one repaint; UpdateWindow forces it at once. */
void InvalidateRect(HWND hwnd, const RECT *lprc, BOOL fErase);
void ValidateRect(HWND hwnd, const RECT *lprc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT *lpps);
void EndPaint(HWND hwnd, const PAINTSTRUCT *lpps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);

LRESULT SendMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
/* Returns before the message is handled, so a pointer in lParam must outlive the caller's frame.
   SendMessage waits for the result, and there a local buffer will do. */
BOOL PostMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL GetMessage(MSG *lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax);
BOOL PeekMessage(MSG *lpmsg, HWND hwnd, UINT uFilterFirst, UINT uFilterLast, UINT fuRemove);
BOOL TranslateMessage(const MSG *lpmsg);
LRESULT DispatchMessage(const MSG *lpmsg);
void PostQuitMessage(int nExitCode);
LRESULT DefWindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROCPTR wndprcPrev, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
/* A nonzero result means the message has been dealt with; passing it on to TranslateMessage and
   DispatchMessage would handle it twice. The same holds for TranslateAccelerator. */
BOOL IsDialogMessage(HWND hwndDlg, MSG *lpmsg);
int GetKeyState(int vkey);

int GetSystemMetrics(int nIndex);
LONG GetDialogBaseUnits(void);
void MessageBeep(UINT uAlert);

/* Resources (the program's tables, see resource.h). */
int LoadString(HINSTANCE hinst, UINT idResource, LPSTR lpszBuffer, int cbBuffer);
HICON LoadIcon(HINSTANCE hinst, LPCSTR pszIcon);
HCURSOR LoadCursor(HINSTANCE hinst, LPCSTR pszCursor);
HBITMAP LoadBitmap(HINSTANCE hinst, LPCSTR lpszBitmap);
HMENU LoadMenu(HINSTANCE hinst, LPCSTR lpszMenuName);
HACCEL LoadAccelerators(HINSTANCE hinst, LPCSTR lpszTableName);

/* Menus. */
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU hmenu);
HMENU GetSubMenu(HMENU hmenu, int nPos);
int GetMenuItemCount(HMENU hmenu);
UINT GetMenuItemID(HMENU hmenu, int pos);
/* A missing item gives -1, which as a UINT has every flag set; check for it before testing
   MF_CHECKED or MF_GRAYED. */
UINT GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags);
int GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags);
BOOL CheckMenuItem(HMENU hmenu, UINT idCheckItem, UINT uCheck);
BOOL EnableMenuItem(HMENU hmenu, UINT idEnableItem, UINT uEnable);
void DrawMenuBar(HWND hwnd);
BOOL DestroyMenu(HMENU hmenu);
int TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG *lpmsg);

/* Dialogs and message boxes. */
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE hinst);
void FreeProcInstance(FARPROC lpProc);
/* Runs its own message loop and returns only after EndDialog, with the nResult given there; -1
   means the dialog could not be created. */
int DialogBox(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, FARPROC dlgprc);
int DialogBoxParam(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, FARPROC dlgprc, LPARAM lParamInit);
void EndDialog(HWND hwndDlg, int nResult);
LRESULT DefDlgProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz);
int GetDlgItemText(HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax);
void CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hwndDlg, int idButton);
LRESULT SendDlgItemMessage(HWND hwndDlg, int idDlgItem, UINT uMsg, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndCtrl, BOOL fPrevious);
/* Horizontal units are quarters of baseX, vertical ones eighths of baseY. With 0x00100008 (8 and
   16), a button of 50 by 14 units measures 100 by 28 pixels. */
LONG GetDialogUnits(HWND hwndDlg);   /* the dialog's own font units, baseX low, baseY high */
int MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle);

/* Clipboard. */
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard(void);
BOOL EmptyClipboard(void);
/* Comes after OpenClipboard and EmptyClipboard. On success the clipboard owns hData, so the
   program must not free it; a handle from GetClipboardData is not the caller's to free either. */
HANDLE SetClipboardData(UINT uFormat, HANDLE hData);
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT uFormat);

/* Help. */
/* dwData is pointer-sized (as in later Windows versions), so that the key
 * of HELP_KEY and HELP_PARTIALKEY can travel in it as an LPCSTR. */
BOOL WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, uintptr_t dwData);

/* ======================================================================
 * Screens (as later Windows versions have them): a saved window position
 * can be checked against every screen that is attached now.
 * ====================================================================== */

DECLARE_HANDLE(HMONITOR);
#define MONITOR_DEFAULTTONULL    0
#define MONITOR_DEFAULTTOPRIMARY 1
#define MONITOR_DEFAULTTONEAREST 2
typedef struct tagMONITORINFO {
    /* The caller sets this to sizeof(MONITORINFO) before GetMonitorInfo, which uses it to tell the
       struct's version. */
    DWORD cbSize;
    RECT rcMonitor;
    /* The part of rcMonitor left over by task bars and the like, and so the better bounds for
       placing a window. On a second screen its coordinates need not start at 0 and can be
       negative. */
    RECT rcWork;
    DWORD dwFlags;
} MONITORINFO;
#define MONITORINFOF_PRIMARY 1
/* The screen that rc overlaps most; with MONITOR_DEFAULTTONULL, 0 when rc
 * lies wholly off every screen. */
HMONITOR MonitorFromRect(const RECT *lprc, DWORD dwFlags);
BOOL GetMonitorInfo(HMONITOR hMonitor, MONITORINFO *lpmi);

/* The program's entry point, provided by the program. */
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);

#endif  /* KAVR_USER_H */
