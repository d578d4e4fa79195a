// user_defproc.cpp - DefWindowProc: what a window does with the messages
// its procedure leaves alone.
//
// WM_CLOSE destroys the window; the system commands close, minimise,
// restore and open the menu (SC_KEYMENU: Alt or F10 alone, Alt+mnemonic,
// Alt+Space for the system menu); clicks on the frame reach the caption
// boxes and the menu bar; WM_ERASEBKGND fills with the class brush;
// WM_CTLCOLOR gives the default colours; WM_SETTEXT and WM_GETTEXT keep
// the window text.  Keyboard system messages of a child go up to its
// top-level window.
#include <cstring>

#include "user_state.h"

namespace plat {

namespace {

// The item rectangles are measured from the window's top left corner, so the screen point is
// shifted by w->rect first. Right and bottom edges are exclusive: a point on an edge shared by two
// items belongs to the later one. Returns -1 when no item is hit.
int BarItemAt(Window* w, POINT screen) {
    std::vector<RECT> items = MenuBarItemRects(w);
    int x = screen.x - w->rect.left, y = screen.y - w->rect.top;
    for (size_t i = 0; i < items.size(); ++i)
        if (x >= items[i].left && x < items[i].right && y >= items[i].top && y < items[i].bottom) return static_cast<int>(i);
    return -1;
}

// Folds only a to z to upper case before comparing, so 'f' looks for 'F'. The first matching item
// wins; -1 means no bar or no match.
int BarItemWithMnemonic(Window* w, unsigned ch) {
    Menu* bar = MenuOf(w->menu);
    if (bar == nullptr) return -1;
    int want = (ch >= 'a' && ch <= 'z') ? static_cast<int>(ch - 'a' + 'A') : static_cast<int>(ch);
    for (size_t i = 0; i < bar->items.size(); ++i)
        if (MnemonicOf(bar->items[i].text) == want) return static_cast<int>(i);
    return -1;
}

// ch is 0 when Alt or F10 was pressed alone, otherwise the character typed with Alt. The space
// test comes before the menu bar test, so a window without a bar can still open its system menu.
void KeyMenu(Window* w, unsigned ch) {
    if (!IsReallyEnabled(w) || w->minimized) return;
    if (ch == ' ') {
        if (w->style & WS_SYSMENU) RunMenuLoop(w, 0, true, true);
        return;
    }
    if (MenuOf(w->menu) == nullptr) {
        // Only a typed mnemonic beeps here; Alt alone on a window without a bar stays silent.
        if (ch != 0) MessageBeep(0);
        return;
    }
    if (ch == 0) {
        RunMenuLoop(w, -1, true, false);
        return;
    }
    int index = BarItemWithMnemonic(w, ch);
    if (index < 0) MessageBeep(0);
    else RunMenuLoop(w, index, true, false);
}

LRESULT SysCommand(Window* w, WPARAM cmd, LPARAM lp) {
    HWND hwnd = HandleOf(w);
    // The low four bits are not part of the command and may be set by the sender: 0xF062 is still
    // taken as SC_CLOSE, 0xF060.
    switch (cmd & 0xFFF0) {
        // Sent as a message rather than destroying here, so the window's own procedure can refuse
        // to close.
        case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        case SC_KEYMENU: KeyMenu(w, static_cast<unsigned>(lp & 0xFF)); break;
        default: break;
    }
    return 0;
}

LRESULT NonClientDown(Window* w, WPARAM ht, LPARAM lp) {
    // The words are sign-extended because screen coordinates can be negative: 0xFFFF must become
    // -1, not 65535.
    POINT screen{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
    HWND hwnd = HandleOf(w);
    switch (ht) {
        case HTMENU: {
            int index = BarItemAt(w, screen);
            if (index >= 0) RunMenuLoop(w, index, false, false);
            break;
        }
        // The boxes go through WM_SYSCOMMAND, so the window's procedure sees the command before
        // SysCommand acts on it.
        case HTCLOSE: SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lp); break;
        case HTMINBUTTON: SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, lp); break;
        case HTSYSMENU: RunMenuLoop(w, 0, false, true); break;
        default: break;
    }
    return 0;
}

LRESULT SysKey(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    // Passes the message up one level; a parent that leaves it to DefWindowProc comes back here
    // and passes it on, until a top-level window is reached.
    if (!IsTopLevel(w)) return SendTo(WinById(w->parent), msg, wp, lp);
    HWND hwnd = HandleOf(w);
    // Bit 29 of lParam is set while Alt is held, so F4 alone does not close the window.
    if (msg == WM_SYSKEYDOWN && wp == VK_F4 && (lp & (1 << 29))) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (msg == WM_SYSKEYUP && ((wp == VK_MENU && User()->altAlone) || wp == VK_F10)) {
        // Cleared before the send, because the menu loop runs inside that call and would otherwise
        // start with the flag still set.
        User()->altAlone = false;
        SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, 0);
    }
    // The character travels in lParam and reaches KeyMenu through SysCommand; Alt+Space arrives
    // there as ' '.
    if (msg == WM_SYSCHAR && (lp & (1 << 29)) != 0) SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wp));
    return 0;
}

// Null text is stored as an empty string. A top-level window shows its text in the caption, so its
// frame is marked dirty and the backend gets the title; a child is invalidated instead.
LRESULT SetText(Window* w, LPARAM lp) {
    const char* text = reinterpret_cast<const char*>(lp);
    w->text = text != nullptr ? text : "";
    if (IsTopLevel(w)) {
        w->ncDirty = true;
        CurrentLayer()->backend->SetTitle(w->surfaceId, w->text);
    } else {
        InvalidateWindow(w, nullptr, true);
    }
    return TRUE;
}

// wp is the buffer size including the terminator: with 5, "Notepad" is copied as "Note" and 4 is
// returned. A null buffer or a size of 0 or less writes nothing.
LRESULT GetText(Window* w, WPARAM wp, LPARAM lp) {
    char* out = reinterpret_cast<char*>(lp);
    int max = static_cast<int>(wp);
    if (out == nullptr || max <= 0) return 0;
    int n = std::min(max - 1, static_cast<int>(w->text.size()));
    std::memcpy(out, w->text.data(), static_cast<size_t>(n));
    out[n] = '\0';
    return n;
}

LRESULT Activate(Window* w, WPARAM wp) {
    // A low word of 0 means the window is being deactivated, which needs no focus change.
    if (LOWORD(wp) != 0) FocusOnActivate(w, nullptr);
    return 0;
}

LRESULT EraseBackground(Window* w, WPARAM wp) {
    HBRUSH brush = w->cls->wc.hbrBackground;
    // Returning 0 tells the sender that the background was not erased.
    if (brush == nullptr) return 0;
    RECT rc = ClientRectOf(w);
    FillRect(reinterpret_cast<HDC>(wp), &rc, brush);
    return 1;
}

}  // namespace

HBRUSH DefaultCtlColor(HDC hdc, int) {
    SetTextColor(hdc, SysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, SysColor(COLOR_WINDOW));
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}

// The parent chooses first; with no parent, or a null brush from it, the defaults apply. The low
// word carries the control's handle and the high word the type, which DefWindowProc reads back
// with HIWORD.
HBRUSH ControlColors(Window* control, HDC hdc, int type) {
    Window* parent = WinById(control->parent);
    HBRUSH brush = nullptr;
    if (parent != nullptr)
        brush = reinterpret_cast<HBRUSH>(SendTo(parent, WM_CTLCOLOR, reinterpret_cast<WPARAM>(hdc),
                                                MAKELPARAM(HWND_TO_WORD(HandleOf(control)), type)));
    return brush != nullptr ? brush : DefaultCtlColor(hdc, type);
}

}  // namespace plat

using namespace plat;

LRESULT DefWindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (uMsg) {
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_SYSCOMMAND: return SysCommand(w, wParam, lParam);
        case WM_NCLBUTTONDOWN: return NonClientDown(w, wParam, lParam);
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR: return SysKey(w, uMsg, wParam, lParam);
        case WM_ERASEBKGND: return EraseBackground(w, wParam);
        case WM_CTLCOLOR: return reinterpret_cast<LRESULT>(DefaultCtlColor(reinterpret_cast<HDC>(wParam), HIWORD(lParam)));
        case WM_SETTEXT: return SetText(w, lParam);
        case WM_GETTEXT: return GetText(w, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        // The empty pair validates the update region; without it WM_PAINT would keep coming.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ACTIVATE: return Activate(w, wParam);
        case WM_SETFONT:
            // Only the handle is kept, so the font must outlive its use by the window.
            w->font = reinterpret_cast<HFONT>(wParam);
            if (lParam) InvalidateWindow(w, nullptr, true);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
        default: return 0;
    }
}
