// user_focus.cpp - the keyboard focus and the active window.
//
// The layer keeps its own focus and routes every key by it, whatever the
// OS thinks has the focus; the backend is only told which surface to
// bring forward.
#include "user_state.h"

namespace plat {

namespace {
bool IsHelperPopup(const Window* w) { return w->cls->name == kMenuClass || w->cls->name == kComboListClass; }
}  // namespace

void ActivateTopLevel(Window* top, bool tellBackend) {
    UserState* u = User();
    if (top == nullptr || u->active == top->handle || IsHelperPopup(top) || top->destroying) return;
    Window* old = WinById(u->active);
    u->active = top->handle;
    int handle = top->handle;
    if (old != nullptr) {
        Window* f = WinById(u->focus);
        if (f != nullptr && IsDescendant(old, f)) old->focusChild = f->handle;
        old->ncDirty = true;
        SendTo(old, WM_ACTIVATE, 0, MAKELPARAM(handle, 0));
    }
    if ((top = WinById(handle)) == nullptr || u->active != handle) return;
    top->ncDirty = true;
    if (tellBackend) CurrentLayer()->backend->FocusSurface(top->surfaceId);
    SendTo(top, WM_ACTIVATE, 1, MAKELPARAM(old != nullptr ? old->handle : 0, top->minimized ? 1 : 0));
}

// A press of the mouse gives the window the keyboard also when the layer
// counts it active already: the OS may have lost its focus meanwhile, and
// without a window manager nothing else would bring it back.
void ActivateByClick(Window* top) {
    if (top == nullptr || IsHelperPopup(top) || top->destroying) return;
    if (User()->active != top->handle) ActivateTopLevel(top);
    else CurrentLayer()->backend->FocusSurface(top->surfaceId);
}

void FocusOnActivate(Window* w, Window* fallback) {
    UserState* u = User();
    Window* f = WinById(u->focus);
    if (f != nullptr && IsDescendant(w, f)) return;
    Window* back = WinById(w->focusChild);
    if (back == nullptr || !IsDescendant(w, back) || !IsReallyEnabled(back) || !IsReallyVisible(back)) back = fallback;
    SetFocus(HandleOf(back != nullptr ? back : w));
}

// A window that goes away or hides gives up the focus; a child hands it to
// its top-level window.
void ForgetFocus(Window* dying) {
    UserState* u = User();
    Window* f = WinById(u->focus);
    if (f == nullptr || !IsDescendant(dying, f)) return;
    u->focus = 0;
    SendTo(f, WM_KILLFOCUS, 0, 0);
    if (!IsTopLevel(dying)) {
        Window* top = TopLevelOf(dying);
        if (top != nullptr && !top->destroying && u->focus == 0 && u->active == top->handle) SetFocus(HandleOf(top));
    }
}

}  // namespace plat

using namespace plat;

HWND SetFocus(HWND hwnd) {
    UserState* u = User();
    if (u == nullptr) return nullptr;
    HWND prev = HandleOf(WinById(u->focus));
    Window* w = WindowOf(hwnd);
    if (hwnd != nullptr && w == nullptr) return nullptr;
    if (w != nullptr) {
        Window* top = TopLevelOf(w);
        if (top != nullptr && u->active != top->handle && !IsHelperPopup(top)) ActivateTopLevel(top);
        if ((w = WindowOf(hwnd)) == nullptr) return prev;
    }
    int now = w != nullptr ? w->handle : 0;
    int old = u->focus;
    if (old == now) return prev;
    u->focus = now;
    if (Window* o = WinById(old)) SendTo(o, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if ((w = WindowOf(hwnd)) != nullptr && u->focus == w->handle)
        SendTo(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(HandleOf(WinById(old))), 0);
    return prev;
}

HWND GetFocus(void) {
    UserState* u = User();
    return u != nullptr ? HandleOf(WinById(u->focus)) : nullptr;
}

HWND GetActiveWindow(void) {
    UserState* u = User();
    return u != nullptr ? HandleOf(WinById(u->active)) : nullptr;
}

HWND SetActiveWindow(HWND hwnd) {
    UserState* u = User();
    if (u == nullptr) return nullptr;
    HWND prev = HandleOf(WinById(u->active));
    Window* top = TopLevelOf(WindowOf(hwnd));
    if (top != nullptr && top->visible && top->enabled) ActivateTopLevel(top);
    return prev;
}
