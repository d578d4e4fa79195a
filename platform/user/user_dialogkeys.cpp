// user_dialogkeys.cpp - the dialog keyboard (IsDialogMessage): Tab and
// Shift+Tab over the WS_TABSTOP controls, Enter as the focused push
// button or else IDOK, Esc as IDCANCEL, mnemonics; a control that asks
// for keys (WM_GETDLGCODE) gets them.
#include <cctype>

#include "user_state.h"

namespace plat {

namespace {

bool IsPushButton(const Window* w) {
    return w->cls->name == "button" && (w->style & 0x0F) <= BS_DEFPUSHBUTTON;
}

bool IsButton(const Window* w) { return w->cls->name == "button"; }

// Enter or Esc: WM_COMMAND with the id, unless its button is disabled.
void Command(Window* dlg, int id) {
    HWND button = GetDlgItem(HandleOf(dlg), id);
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(HandleOf(dlg), WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(HWND_TO_WORD(button), BN_CLICKED));
}

void Dispatch(MSG* msg) {
    TranslateMessage(msg);
    DispatchMessage(msg);
}

// A mnemonic chooses its button, or focuses the control after its label.
bool Mnemonic(Window* dlg, WPARAM ch) {
    int want = std::toupper(static_cast<int>(ch & 0xFF));
    if (want == 0 || want == ' ') return false;
    for (size_t i = 0; i < dlg->children.size(); ++i) {
        Window* c = WinById(dlg->children[i]);
        if (c == nullptr || !c->visible || !IsReallyEnabled(c) || MnemonicOf(c->text) != want) continue;
        if ((c->style & SS_NOPREFIX) && c->cls->name == "static") continue;
        if (IsButton(c)) {
            SetFocus(HandleOf(c));
            if ((c = WinById(dlg->children[i])) != nullptr) ClickButton(c);
            return true;
        }
        HWND next = GetNextDlgTabItem(HandleOf(dlg), HandleOf(c), FALSE);
        if (next != nullptr) SetFocus(next);
        return true;
    }
    return false;
}

// The arrows move among the controls of the focus's group (from a
// WS_GROUP control up to the next), round its ends, skipping statics and
// controls that cannot take the focus.
HWND NextInGroup(Window* dlg, Window* focus, bool previous) {
    std::vector<Window*> group;
    bool mine = false;
    for (int child : dlg->children) {
        Window* c = WinById(child);
        if (c == nullptr) continue;
        if ((c->style & WS_GROUP) && !group.empty()) {
            if (mine) break;
            group.clear();
        }
        if (c == focus) mine = true;
        if (c == focus || (c->visible && c->enabled && c->cls->name != "static")) group.push_back(c);
    }
    if (!mine || group.size() < 2) return nullptr;
    size_t at = 0;
    while (group[at] != focus) ++at;
    size_t next = previous ? (at + group.size() - 1) % group.size() : (at + 1) % group.size();
    return HandleOf(group[next]);
}

bool KeyDown(Window* dlg, MSG* msg, LRESULT code) {
    Window* focus = WinById(User()->focus);
    switch (msg->wParam) {
        case VK_TAB:
            if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) break;
            SetFocus(GetNextDlgTabItem(HandleOf(dlg), HandleOf(focus), (GetKeyState(VK_SHIFT) < 0)));
            return true;
        case VK_RETURN:
            if (code & DLGC_WANTALLKEYS) break;
            Command(dlg, focus != nullptr && IsPushButton(focus) && IsDescendant(dlg, focus) ? focus->id : IDOK);
            return true;
        case VK_ESCAPE:
            if (code & DLGC_WANTALLKEYS) break;
            Command(dlg, IDCANCEL);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS) || focus == nullptr) break;
            if (HWND next = NextInGroup(dlg, focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP)) SetFocus(next);
            return true;
        default: break;
    }
    Dispatch(msg);
    return true;
}

}  // namespace

}  // namespace plat

using namespace plat;

BOOL IsDialogMessage(HWND hwndDlg, MSG* lpmsg) {
    Window* dlg = WindowOf(hwndDlg);
    if (dlg == nullptr || lpmsg == nullptr) return FALSE;
    Window* target = WindowOf(lpmsg->hwnd);
    if (target == nullptr || !IsDescendant(dlg, target)) return FALSE;
    LRESULT code = SendMessage(lpmsg->hwnd, WM_GETDLGCODE, lpmsg->wParam, reinterpret_cast<LPARAM>(lpmsg));
    switch (lpmsg->message) {
        case WM_KEYDOWN: return KeyDown(dlg, lpmsg, code);
        case WM_CHAR:
            if ((code & DLGC_WANTCHARS) || !Mnemonic(dlg, lpmsg->wParam)) DispatchMessage(lpmsg);
            return TRUE;
        case WM_SYSCHAR:
            if (!Mnemonic(dlg, lpmsg->wParam)) DispatchMessage(lpmsg);
            return TRUE;
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            Dispatch(lpmsg);
            return TRUE;
        default: return FALSE;
    }
}

// The next (or previous) visible, enabled control with WS_TABSTOP, round
// the end; from no control: the first (or last).
HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndCtrl, BOOL fPrevious) {
    Window* dlg = WindowOf(hwndDlg);
    if (dlg == nullptr) return nullptr;
    std::vector<Window*> stops;
    for (int child : dlg->children) {
        Window* c = WinById(child);
        if (c != nullptr && (c->style & WS_TABSTOP) && c->visible && c->enabled) stops.push_back(c);
    }
    if (stops.empty()) return nullptr;
    int n = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (HandleOf(stops[static_cast<size_t>(i)]) == hwndCtrl) at = i;
    int next = at < 0 ? (fPrevious ? n - 1 : 0) : (at + (fPrevious ? n - 1 : 1)) % n;
    return HandleOf(stops[static_cast<size_t>(next)]);
}
