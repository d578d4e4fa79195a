// user_dialogs.cpp - modal dialogs from templates: creation in dialog
// units, WM_INITDIALOG, the modal loop and the dialog manager's default
// handling (DefDlgProc).
//
// The dialog procedure is called first; when it returns FALSE the dialog
// manager handles the message.  For WM_CTLCOLOR a non-zero result is the
// brush.  While the dialog is open its owner is disabled (it gets no input
// but still paints); when it ends the owner is enabled again before the
// dialog goes away, and the focus returns to where it was.
#include <algorithm>
#include <strings.h>

#include "user_state.h"

namespace plat {

namespace {

// Finds templates by name only, ignoring case; integer resource ids give null. The result points
// into the resource table and must not be freed.
const DLGTEMPLATEDEF* FindTemplate(LPCSTR name) {
    const RESOURCEDIR* res = Resources();
    if (res == nullptr || name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (int i = 0; i < res->cDialogs; ++i)
        if (res->pDialogs[i].lpszName != nullptr && strcasecmp(res->pDialogs[i].lpszName, name) == 0) return &res->pDialogs[i];
    return nullptr;
}

// Keeps a window wholly on the primary screen where it can.
POINT OnScreen(int x, int y, int width, int height) {
    int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // The max is applied last, so a window too big for the screen keeps its top left corner
    // visible: width 800 on a 640 screen gives at most -160, then 0.
    x = std::max(0, std::min(x, sw - width));
    y = std::max(0, std::min(y, sh - height));
    return POINT{x, y};
}

void CreateItems(Window* dlg, const DLGTEMPLATEDEF& t, HFONT font) {
    HWND hdlg = HandleOf(dlg);
    for (int i = 0; i < t.cItems; ++i) {
        const DLGITEMDEF& item = t.pItems[i];
        // Template units are quarters of the base width and eighths of the base height: with a
        // base of 8 by 16, an item at 10, 10 lands at pixel 20, 20. Multiplying before dividing
        // keeps the fraction until the end.
        HWND child = CreateWindow(item.lpszClass, item.lpszText, item.dwStyle | WS_CHILD, item.x * dlg->baseX / 4,
                                  item.y * dlg->baseY / 8, item.cx * dlg->baseX / 4, item.cy * dlg->baseY / 8, hdlg,
                                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(item.id & 0xFFFF)), nullptr, nullptr);
        // No repaint is asked for, since the dialog is still hidden. An item that could not be
        // created is skipped and the rest go on.
        if (child != nullptr) SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

LRESULT Erase(HWND hwnd, WPARAM wp) {
    HDC hdc = reinterpret_cast<HDC>(wp);
    // The dialog is asked for its own brush, so its procedure can colour the background.
    HBRUSH brush = reinterpret_cast<HBRUSH>(SendMessage(hwnd, WM_CTLCOLOR, wp, MAKELPARAM(HWND_TO_WORD(hwnd), CTLCOLOR_DLG)));
    if (brush == nullptr) brush = DefaultCtlColor(hdc, CTLCOLOR_DLG);
    // Looked up only after the send, because the handler may have destroyed the window.
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 1;
    RECT rc = ClientRectOf(w);
    FillRect(hdc, &rc, brush);
    return 1;
}

// The focus comes back to the control that had it, else the first tab stop.
LRESULT Activate(Window* w, WPARAM wp) {
    if (LOWORD(wp) != 0) FocusOnActivate(w, WindowOf(GetNextDlgTabItem(HandleOf(w), nullptr, FALSE)));
    return 0;
}

// A previous focus window that is gone, disabled or hidden is passed over for the owner's
// top-level window. RunModal enables the owner before calling this, so its controls are not ruled
// out by the modal state.
void RestoreFocus(HWND prevFocus, Window* ownerTop) {
    Window* f = WindowOf(prevFocus);
    if (f != nullptr && IsReallyEnabled(f) && IsReallyVisible(f)) SetFocus(prevFocus);
    else if (ownerTop != nullptr && IsWindow(HandleOf(ownerTop))) SetFocus(HandleOf(ownerTop));
}

}  // namespace

// Builds the dialog hidden, then its controls, then sends WM_INITDIALOG. A screenRect replaces
// both the template's position and its size, and is taken as the whole window in pixels.
HWND CreateDialogWindow(const DLGTEMPLATEDEF& t, HWND owner, DLGPROC proc, LPARAM init, const RECT* screenRect) {
    UserState* u = User();
    HFONT font = (t.dwStyle & DS_SETFONT) ? DialogFont() : SystemFont();
    int bx = 8, by = 16;
    FontUnits(font, &bx, &by);
    // WS_VISIBLE is dropped so that nothing shows before the controls exist and WM_INITDIALOG has
    // run; RunModal shows the dialog.
    DWORD style = (t.dwStyle & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
    int l = 0, tp = 0, r = 0, b = 0;
    ClientInsets(style, false, &l, &tp, &r, &b);
    // The template size covers the client area only, so the frame insets are added: cx 160 with a
    // base width of 8 gives 320 pixels plus l and r.
    int width = t.cx * bx / 4 + l + r, height = t.cy * by / 8 + tp + b;
    POINT at{t.x * bx / 4, t.y * by / 8};
    Window* ow = WindowOf(owner);
    if (screenRect != nullptr) {
        at = POINT{screenRect->left, screenRect->top};
        width = screenRect->right - screenRect->left;
        height = screenRect->bottom - screenRect->top;
    } else if (ow != nullptr && !(t.dwStyle & DS_ABSALIGN)) {
        // Without DS_ABSALIGN the template position is relative to the owner's client area.
        at = ScreenOfClient(ow, at);
    }
    at = OnScreen(at.x, at.y, width, height);
    // Set only for the length of CreateWindow, so that a window made later, such as a control,
    // cannot pick up this procedure.
    u->pendingDlgProc = proc;
    HWND hdlg = CreateWindow(kDialogClass, t.lpszCaption != nullptr ? t.lpszCaption : "", style, at.x, at.y, width,
                             height, owner, nullptr, nullptr, nullptr);
    u->pendingDlgProc = nullptr;
    Window* dlg = WindowOf(hdlg);
    if (dlg == nullptr) return nullptr;
    // CreateItems reads the base units from the window, so they must be set before it runs.
    dlg->baseX = bx;
    dlg->baseY = by;
    dlg->font = font;
    CreateItems(dlg, t, font);
    HWND first = GetNextDlgTabItem(hdlg, nullptr, FALSE);
    if (SendMessage(hdlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), init) && IsWindow(first)) SetFocus(first);
    // The WM_INITDIALOG handler may have destroyed the dialog; DialogBoxParam turns the null into
    // -1. A handler that only called EndDialog leaves the window in place for RunModal to finish.
    return IsWindow(hdlg) ? hdlg : nullptr;
}

int RunModal(Window* dlg, Window* owner) {
    UserState* u = User();
    HWND hdlg = HandleOf(dlg);
    Window* ownerTop = TopLevelOf(owner);
    // The owner is remembered by number, as its Window may be destroyed while messages are
    // handled; it is looked up again after the loop.
    int ownerHandle = ownerTop != nullptr ? ownerTop->handle : 0;
    HWND prevFocus = HandleOf(WinById(ownerTop != nullptr ? (ownerTop->focusChild != 0 ? ownerTop->focusChild : u->focus) : u->focus));
    // A live focus inside the owner takes precedence over the focusChild it remembers.
    if (ownerTop != nullptr && u->focus != 0 && IsDescendant(ownerTop, WinById(u->focus))) prevFocus = HandleOf(WinById(u->focus));
    // An owner that was already disabled, as by an outer dialog, is left so and not enabled at the
    // end.
    bool disabled = ownerTop != nullptr && ownerTop->enabled;
    if (disabled) EnableWindow(HandleOf(ownerTop), FALSE);
    ShowWindow(hdlg, SW_SHOW);
    u->modalDepth++;
    // The dialog is looked up on each pass because a message can destroy it. If it ended during
    // WM_INITDIALOG, the body never runs.
    while ((dlg = WindowOf(hdlg)) != nullptr && !dlg->dialogEnded) {
        MSG msg;
        NextMessage(&msg, nullptr, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // Posted again so that the loop outside this one also sees the quit.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessage(hdlg, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    u->modalDepth--;
    // EndDialog's value if it was called, escapeResult if the loop was left by WM_QUIT, IDCANCEL
    // if the window was destroyed.
    int result = dlg != nullptr ? (dlg->dialogEnded ? dlg->dialogResult : dlg->escapeResult) : IDCANCEL;
    ownerTop = WinById(ownerHandle);
    // Must come before DestroyWindow: a disabled owner cannot take the activation, which could
    // then pass to another window.
    if (disabled && ownerTop != nullptr) EnableWindow(HandleOf(ownerTop), TRUE);
    if (IsWindow(hdlg)) DestroyWindow(hdlg);
    // Looked up once more, since destroying the dialog can run handlers that destroy the owner
    // too.
    if ((ownerTop = WinById(ownerHandle)) != nullptr) {
        ActivateTopLevel(ownerTop);
        RestoreFocus(prevFocus, ownerTop);
    }
    return result;
}

// Only sets flags, so the window map does not change during the walk; each RunModal loop sees its
// flag on its next check and destroys its own dialog. Dialogs already ended keep their result.
void EndAllModals() {
    UserState* u = User();
    u->inMenuLoop = false;
    for (auto& [handle, w] : u->windows) {
        if (!w->isDialog || w->dialogEnded) continue;
        w->dialogEnded = true;
        w->dialogResult = w->escapeResult;
    }
}

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    // Answered without the dialog procedure, because the controls and base units do not exist yet.
    if (msg == WM_CREATE) return 0;
    if (w->dlgProc != nullptr) {
        // Cleared so that a handled message that sets no result returns 0 and not the value of an
        // earlier one.
        w->msgResult = 0;
        BOOL handled = w->dlgProc(hwnd, msg, wp, lp);
        if (handled) {
            if (msg == WM_CTLCOLOR || msg == WM_INITDIALOG) return handled;
            // The procedure may have destroyed the window, so the old pointer must not be used.
            w = WindowOf(hwnd);
            return w != nullptr ? w->msgResult : 0;
        }
        if (WindowOf(hwnd) == nullptr) return 0;
    }
    return DefDlgProc(hwnd, msg, wp, lp);
}

}  // namespace plat

using namespace plat;

LRESULT DefDlgProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    Window* w = WindowOf(hwndDlg);
    if (w == nullptr) return 0;
    switch (uMsg) {
        case WM_ERASEBKGND: return Erase(hwndDlg, wParam);
        // Posted, not sent, so WM_CLOSE returns before the command is handled. The dialog stays
        // open until its procedure calls EndDialog.
        case WM_CLOSE:
            // The close box acts as Cancel.
            PostMessage(hwndDlg, WM_COMMAND, IDCANCEL, MAKELPARAM(HWND_TO_WORD(GetDlgItem(hwndDlg, IDCANCEL)), 0));
            return 0;
        case WM_ACTIVATE: return Activate(w, wParam);
        case WM_INITDIALOG: return TRUE;
        case WM_COMMAND: return 0;
        default: return DefWindowProc(hwndDlg, uMsg, wParam, lParam);
    }
}

// The procedure is callable as it is, so nothing is allocated and FreeProcInstance has nothing to
// release.
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE) { return lpProc; }
void FreeProcInstance(FARPROC) {}

int DialogBox(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, FARPROC dlgprc) {
    return DialogBoxParam(hinst, lpszDlgTemp, hwndOwner, dlgprc, 0);
}

// -1 when the template is missing or the dialog cannot be made.
int DialogBoxParam(HINSTANCE, LPCSTR lpszDlgTemp, HWND hwndOwner, FARPROC dlgprc, LPARAM lParamInit) {
    if (User() == nullptr) return -1;
    const DLGTEMPLATEDEF* t = FindTemplate(lpszDlgTemp);
    if (t == nullptr) return -1;
    HWND hdlg = CreateDialogWindow(*t, hwndOwner, reinterpret_cast<DLGPROC>(dlgprc), lParamInit, nullptr);
    Window* dlg = WindowOf(hdlg);
    if (dlg == nullptr) return -1;
    // The owner is looked up after creation, since WM_INITDIALOG may have destroyed it.
    return RunModal(dlg, WindowOf(hwndOwner));
}

// Only records the result; RunModal destroys the window once the current message returns, so the
// caller can still read its controls. A second call replaces the result.
void EndDialog(HWND hwndDlg, int nResult) {
    Window* w = WindowOf(hwndDlg);
    if (w == nullptr || !w->isDialog) return;
    w->dialogEnded = true;
    w->dialogResult = nResult;
}

void SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz) { SetWindowText(GetDlgItem(hwndDlg, idControl), lpsz); }

int GetDlgItemText(HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax) {
    // Emptied first, so the buffer holds a valid string even if the control does not exist.
    if (lpsz != nullptr && cbMax > 0) lpsz[0] = '\0';
    return GetWindowText(GetDlgItem(hwndDlg, idControl), lpsz, cbMax);
}

void CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck) {
    SendMessage(GetDlgItem(hwndDlg, idButton), BM_SETCHECK, uCheck, 0);
}

UINT IsDlgButtonChecked(HWND hwndDlg, int idButton) {
    return static_cast<UINT>(SendMessage(GetDlgItem(hwndDlg, idButton), BM_GETCHECK, 0, 0));
}

LRESULT SendDlgItemMessage(HWND hwndDlg, int idDlgItem, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(hwndDlg, idDlgItem), uMsg, wParam, lParam);
}

// Width in the low word, height in the high word: 8 by 16 gives 0x00100008. Falls back to the
// system units while the dialog has none of its own.
LONG GetDialogUnits(HWND hwndDlg) {
    Window* w = WindowOf(hwndDlg);
    if (w == nullptr || w->baseX == 0) return GetDialogBaseUnits();
    return MAKELONG(w->baseX, w->baseY);
}
