// user_windows.cpp - creating, destroying, showing, moving and sizing windows.
#include <algorithm>

#include "user_state.h"

namespace plat {
namespace {

// Numbers run from 1 to 0xFFFF and then start again at 1, skipping those still in use: with
// nextWindow at 0xFFFF and that number free, 0xFFFF is returned and 1 is tried next. The result 0
// means that no number was free, and elsewhere (owner, focus, capture, active) 0 stands for no
// window.
int AllocWindowHandle(UserState* u) {
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        int h = u->nextWindow;
        u->nextWindow = h >= 0xFFFF ? 1 : h + 1;
        if (u->windows.find(h) == u->windows.end()) return h;
    }
    return 0;
}

SurfaceKind KindOf(const Window* w) {
    // Dialogs are tested first, since one may carry WS_POPUP too. WS_CAPTION is made of two bits,
    // so the whole mask is compared: a popup with only a border is still a Popup, one with a full
    // caption is Normal.
    if (w->isDialog) return SurfaceKind::Dialog;
    if ((w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION) return SurfaceKind::Popup;
    return SurfaceKind::Normal;
}

// Windows that are not the program's: menus and combo lists never take
// the activation or the focus.
bool IsPopupHelper(const Window* w) {
    return w->cls->name == kMenuClass || w->cls->name == kComboListClass;
}

// No screen is larger: a window asked to be bigger keeps a surface of
// this size, and what lies beyond it is never drawn.
constexpr int kMaxSurface = 4096;

// An empty window still gets a surface one pixel wide or high, and a side of 5000 gets 4096. Only
// the surface is limited; w->rect keeps the size asked for.
int SurfaceSide(LONG from, LONG to) { return std::clamp(static_cast<int>(to - from), 1, kMaxSurface); }

// Needs w->rect, style, text, owner and menu set beforehand, as the layout and the description are
// read from them. The buffer holds scale by scale pixels for each logical one: 320 x 240 at scale
// 2 makes 640 x 480, or 307200 pixels.
void CreateTopLevelSurface(Window* w) {
    int width = SurfaceSide(w->rect.left, w->rect.right);
    int height = SurfaceSide(w->rect.top, w->rect.bottom);
    w->surface = std::make_unique<Surface>();
    w->surface->width = width;
    w->surface->height = height;
    w->surface->scale = std::clamp(CurrentLayer()->backend->Scale(), 1, 8);
    w->surface->pixels.assign(static_cast<size_t>(width) * height * w->surface->scale * w->surface->scale,
                              SysColor(COLOR_BTNFACE) & 0xFFFFFF);
    // The new buffer holds nothing but the face colour, so the caption and frame have to be drawn
    // again.
    w->ncDirty = true;
    SurfaceDesc desc;
    desc.kind = KindOf(w);
    Window* owner = WinById(w->owner);
    desc.owner = owner != nullptr ? owner->surfaceId : 0;
    desc.x = w->rect.left;
    desc.y = w->rect.top;
    desc.width = width;
    desc.height = height;
    NcLayout nc = LayoutNonClient(w);
    // Counts the rows from the window's top edge, not the caption's own height: a caption from row
    // 4 to 22 gives 23. The backend leaves these rows out where the system's title bar replaces
    // them; 0 means no caption.
    desc.captionHeight = nc.caption.bottom > nc.caption.top ? nc.caption.bottom + 1 : 0;
    desc.frameWidth = nc.frame;
    desc.title = w->text;
    ClassIcon(w, &desc.icon, &desc.iconSize);
    desc.topmost = w->topmost;
    desc.minimizeBox = (w->style & WS_MINIMIZEBOX) != 0;
    desc.maximizeBox = (w->style & WS_MAXIMIZEBOX) != 0;
    w->surfaceId = CurrentLayer()->backend->CreateSurface(desc);
}

// Expects the new size in w->rect already. Limited sizes are compared, so growing from 5000 to
// 6000 wide keeps the surface. Otherwise w->surfaceId changes, and any number read before the call
// is stale.
void ResizeSurface(Window* w) {
    int width = SurfaceSide(w->rect.left, w->rect.right);
    int height = SurfaceSide(w->rect.top, w->rect.bottom);
    if (width == w->surface->width && height == w->surface->height) return;
    // The backend's surfaces have a fixed size: make a new one.
    Backend* backend = CurrentLayer()->backend;
    backend->DestroySurface(w->surfaceId);
    CreateTopLevelSurface(w);
    // A surface starts hidden, so a window that was on the screen must be shown again.
    if (w->visible) backend->ShowSurface(w->surfaceId, true);
}

// The menu a new top-level window gets: its own, else its class's.
HMENU InitialMenu(Window* w, HMENU hmenu, HINSTANCE hinst) {
    if (hmenu != nullptr) return hmenu;
    if (!w->cls->menuName.empty()) return LoadMenu(hinst, w->cls->menuName.c_str());
    return nullptr;
}

// Runs the window's procedure twice, and a handler may destroy the window: callers look it up
// again by its handle afterwards.
void SendSizeAndMove(Window* w) {
    RECT rc = ClientRectOf(w);
    SendTo(w, WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom));
    POINT p = {0, 0};
    // WM_MOVE carries the client area's corner, not the window's: on the screen for a top-level
    // window, within the parent for a child. A child at 10,20 whose client area starts 1 pixel in
    // reports 11,21.
    if (IsTopLevel(w)) p = ScreenOfClient(w, p);
    else p = POINT{static_cast<int>(w->rect.left + ClientOrigin(w).x - WindowOrigin(w).x),
                   static_cast<int>(w->rect.top + ClientOrigin(w).y - WindowOrigin(w).y)};
    SendTo(w, WM_MOVE, 0, MAKELPARAM(p.x, p.y));
}

// Takes the handle out of the one list that holds it: the top-level list, or the parent's
// children. It reads w, so it has to run before the window is erased.
void Unlink(UserState* u, Window* w) {
    if (IsTopLevel(w)) {
        u->topLevels.erase(std::remove(u->topLevels.begin(), u->topLevels.end(), w->handle), u->topLevels.end());
    } else if (Window* p = WinById(w->parent)) {
        p->children.erase(std::remove(p->children.begin(), p->children.end(), w->handle), p->children.end());
    }
}

// Frees a window and everything below it without sending a message; DestroyWindow sends WM_DESTROY
// before coming here.
void FreeWindow(UserState* u, Window* w) {
    // Walks a copy, because each child freed takes itself out of w->children through Unlink.
    for (int child : std::vector<int>(w->children))
        if (Window* c = WinById(child)) FreeWindow(u, c);
    if (w->surfaceId != 0) CurrentLayer()->backend->DestroySurface(w->surfaceId);
    if (w->menu != nullptr && IsTopLevel(w)) DestroyMenu(w->menu);
    // Leaves no number of a freed window behind: handles are used again, and a later window could
    // otherwise inherit the capture, focus or activation.
    if (u->capture == w->handle) u->capture = 0;
    if (u->focus == w->handle) u->focus = 0;
    if (u->active == w->handle) u->active = 0;
    Unlink(u, w);
    // The map owns the Window, so this ends its life; callers must not use the pointer afterwards.
    u->windows.erase(w->handle);
}

// WM_DESTROY reaches a window before its children, as on Windows.
void SendDestroy(Window* w) {
    // The handler may destroy this window or its children. The handle is therefore kept, the
    // window looked up again after the message, and the children walked from a copy with each one
    // checked.
    int handle = w->handle;
    SendTo(w, WM_DESTROY, 0, 0);
    w = WinById(handle);
    if (w == nullptr) return;
    for (int child : std::vector<int>(w->children))
        if (Window* c = WinById(child)) SendDestroy(c);
}

void MarkDestroying(Window* w) {
    // Marks the whole tree before any handler runs: DestroyWindow returns FALSE for a marked
    // window, which stops a WM_DESTROY handler from starting the same destruction again, and
    // ActivateNext passes marked windows over.
    w->destroying = true;
    for (int child : w->children)
        if (Window* c = WinById(child)) MarkDestroying(c);
}

// Another window takes the activation when the active one goes away.
void ActivateNext(UserState* u, Window* leaving) {
    // The owner comes first, so closing a dialog returns to the window it belongs to. If it can't
    // take the activation, the top-level list is searched from its end for one that is visible,
    // enabled and not going away.
    Window* next = WinById(leaving->owner);
    if (next == nullptr || !next->visible || !next->enabled || next->destroying) {
        next = nullptr;
        for (auto it = u->topLevels.rbegin(); it != u->topLevels.rend(); ++it) {
            Window* t = WinById(*it);
            if (t != nullptr && t != leaving && t->visible && t->enabled && !t->destroying && !IsPopupHelper(t)) {
                next = t;
                break;
            }
        }
    }
    // Cleared before the search result is used, so that nothing stays active when no window
    // qualifies.
    u->active = 0;
    if (next != nullptr) ActivateTopLevel(next);
}

// Repaints what a child covers in its parent. A hidden child covers nothing, so this has to be
// called while w->visible is still set, and before w->rect changes if the old place is meant.
void InvalidateParentArea(Window* w) {
    Window* p = WinById(w->parent);
    if (p != nullptr && w->visible) InvalidateWindow(p, &w->rect, true);
}

}  // namespace

// Ends all windows without WM_DESTROY or a change of activation. Freeing a top-level window takes
// its children along; the second loop takes whatever the map still holds. Each call removes at
// least one entry, so both loops end.
void DestroyAllWindowsSilently() {
    UserState* u = User();
    while (!u->topLevels.empty()) FreeWindow(u, WinById(u->topLevels.back()));
    while (!u->windows.empty()) FreeWindow(u, u->windows.begin()->second.get());
}

// Stricter than IsWindowVisible: a minimised top-level window makes itself and all its children
// count as not visible. A chain that breaks off before a top-level window gives false.
bool IsReallyVisible(const Window* w) {
    while (w != nullptr) {
        if (!w->visible) return false;
        if (IsTopLevel(w)) return !w->minimized;
        w = WinById(w->parent);
    }
    return false;
}

// A control in a disabled dialog counts as disabled, though its own flag, which IsWindowEnabled
// reports, is still set.
bool IsReallyEnabled(const Window* w) {
    while (w != nullptr) {
        if (!w->enabled) return false;
        if (IsTopLevel(w)) return true;
        w = WinById(w->parent);
    }
    return false;
}

}  // namespace plat

using namespace plat;

// The window is registered and linked to its parent or owner before WM_CREATE, so its procedure
// can already use the handle. Size and move messages follow, and showing comes last. After each of
// these steps the window is looked up again, since a handler may have destroyed it.
HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hwndParent, HMENU hmenu, HINSTANCE hInstance,
                  void* lpvParam) {
    UserState* u = User();
    WindowClass* cls = FindClass(lpszClassName);
    Window* parent = WindowOf(hwndParent);
    if (u == nullptr || cls == nullptr || ((dwStyle & WS_CHILD) && parent == nullptr)) return nullptr;
    int handle = AllocWindowHandle(u);
    if (handle == 0) return nullptr;
    auto owned = std::make_unique<Window>();
    Window* w = owned.get();
    // The map takes ownership here; w stays valid because only the pointer moves, not the Window.
    u->windows[handle] = std::move(owned);
    w->handle = handle;
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    // WS_VISIBLE is held back so that the ShowWindow call at the end finds a hidden window and
    // goes through all the steps of showing it.
    w->style = dwStyle & ~(WS_VISIBLE | WS_DISABLED);
    w->enabled = (dwStyle & WS_DISABLED) == 0;
    if (!w->enabled) w->style |= WS_DISABLED;
    w->text = lpszWindowName != nullptr ? lpszWindowName : "";
    // A default place and size, for CW_USEDEFAULT: a cascade near the corner.
    if (x == CW_USEDEFAULT) { x = 40; y = 40; }
    // A default width sets the height too, whatever nHeight says, just as a default x sets y.
    if (nWidth == CW_USEDEFAULT) { nWidth = 320; nHeight = 240; }
    w->rect = RECT{x, y, x + std::max(0, nWidth), y + std::max(0, nHeight)};
    if (cls->name == kDialogClass) {
        w->isDialog = true;
        // The procedure left for the next dialog is taken once and cleared, so that a dialog
        // created later, even from this one's WM_CREATE, does not pick it up.
        w->dlgProc = u->pendingDlgProc;
        u->pendingDlgProc = nullptr;
    }
    if (dwStyle & WS_CHILD) {
        w->parent = parent->handle;
        // For a child, hmenu is not a menu but the control's number. Its low 16 bits are kept, so
        // -1 is stored as 65535; GetDlgItem cuts its argument the same way.
        w->id = static_cast<int>(reinterpret_cast<uintptr_t>(hmenu) & 0xFFFF);
        parent->children.push_back(handle);
    } else {
        // An owner is always a top-level window: if a control is passed, the window it sits in
        // becomes the owner.
        Window* ownerTop = TopLevelOf(parent);
        w->owner = ownerTop != nullptr ? ownerTop->handle : 0;
        u->topLevels.push_back(handle);
        w->menu = InitialMenu(w, hmenu, hInstance);
        CreateTopLevelSurface(w);
    }
    // A procedure refuses its creation by returning -1; the half-made window then goes the normal
    // way through DestroyWindow, WM_DESTROY included.
    if (SendTo(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(lpvParam)) == -1) {
        DestroyWindow(HandleOf(w));
        return nullptr;
    }
    w = WinById(handle);
    if (w == nullptr) return nullptr;
    w->created = true;
    SendSizeAndMove(w);
    w = WinById(handle);
    if (w != nullptr && (dwStyle & WS_VISIBLE)) ShowWindow(HandleOf(w), SW_SHOW);
    return WinById(handle) != nullptr ? HandleFromNumber<HWND>(handle) : nullptr;
}

// Owned windows go first, then the window is hidden, loses focus and capture, gets WM_DESTROY and
// is freed; only then is another one activated. FALSE also comes back for a window whose
// destruction is already under way.
BOOL DestroyWindow(HWND hwnd) {
    UserState* u = User();
    Window* w = WindowOf(hwnd);
    if (w == nullptr || w->destroying) return FALSE;
    int handle = w->handle;
    // Windows it owns (dialogs, popups) go first.
    for (int t : std::vector<int>(u->topLevels)) {
        // The loop runs over a copy of the list, so an entry may already have been destroyed by an
        // earlier turn.
        Window* o = WinById(t);
        if (o != nullptr && o->owner == handle) DestroyWindow(HandleOf(o));
    }
    w = WinById(handle);
    if (w == nullptr) return FALSE;
    // Read now, because FreeWindow clears u->active.
    bool wasActive = u->active == handle;
    MarkDestroying(w);
    // Has to come before the window is freed: it needs the rectangle, the parent and the visible
    // flag.
    if (!IsTopLevel(w)) InvalidateParentArea(w);
    if (w->surfaceId != 0) CurrentLayer()->backend->ShowSurface(w->surfaceId, false);
    ForgetFocus(w);
    if (u->capture != 0 && IsDescendant(w, WinById(u->capture))) u->capture = 0;
    SendDestroy(w);
    w = WinById(handle);
    if (w == nullptr) return TRUE;
    Window saved;   // what ActivateNext needs once the window is gone
    saved.owner = w->owner;
    saved.handle = handle;
    FreeWindow(u, w);
    if (wasActive) ActivateNext(u, &saved);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return WindowOf(hwnd) != nullptr; }

// Visible when it and all its ancestors are shown; a minimised window counts.
BOOL IsWindowVisible(HWND hwnd) {
    for (Window* w = WindowOf(hwnd); w != nullptr; w = IsTopLevel(w) ? nullptr : WinById(w->parent)) {
        if (!w->visible) return FALSE;
        if (IsTopLevel(w)) return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    return w != nullptr && w->minimized;
}

// Returns whether the window was visible before, not whether the call worked. Minimising and
// restoring apply to top-level windows only. Handlers run in between, so w is looked up again
// before further use.
BOOL ShowWindow(HWND hwnd, int nCmdShow) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return FALSE;
    BOOL wasVisible = w->visible;
    Backend* backend = CurrentLayer()->backend;
    int handle = w->handle;
    if (nCmdShow == SW_HIDE) {
        if (!w->visible) return wasVisible;
        // Must come before the flag is cleared, as InvalidateParentArea ignores hidden windows.
        if (!IsTopLevel(w)) InvalidateParentArea(w);
        w->visible = false;
        w->style &= ~WS_VISIBLE;
        if (w->surfaceId != 0) backend->ShowSurface(w->surfaceId, false);
        ForgetFocus(w);
        SendTo(w, WM_SHOWWINDOW, FALSE, 0);
        if (User()->active == handle) ActivateNext(User(), w);
        return wasVisible;
    }
    bool minimize = nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_SHOWMINNOACTIVE;
    bool restore = nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL;
    // A hidden window is shown first even if it is to be minimised, so WM_SHOWWINDOW precedes the
    // WM_SIZE below.
    if (!w->visible) {
        w->visible = true;
        w->style |= WS_VISIBLE;
        if (w->surfaceId != 0) backend->ShowSurface(w->surfaceId, true);
        w->ncDirty = true;
        InvalidateWindow(w, nullptr, true);
        SendTo(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = WinById(handle))) return wasVisible;
    }
    if (IsTopLevel(w) && minimize && !w->minimized) {
        w->minimized = true;
        w->style |= WS_MINIMIZE;
        backend->Minimize(w->surfaceId);
        SendTo(w, WM_SIZE, 1 /* SIZE_MINIMIZED */, 0);
        return wasVisible;
    }
    // SW_SHOW does not bring a minimised window back; only SW_RESTORE and SW_SHOWNORMAL do.
    if (IsTopLevel(w) && restore && w->minimized) {
        w->minimized = false;
        w->style &= ~WS_MINIMIZE;
        backend->Restore(w->surfaceId);
        w->ncDirty = true;
        InvalidateWindow(w, nullptr, true);
        RECT rc = ClientRectOf(w);
        SendTo(w, WM_SIZE, 0, MAKELPARAM(rc.right, rc.bottom));
        if (!(w = WinById(handle))) return wasVisible;
    }
    bool activate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE;
    if (IsTopLevel(w) && activate && !IsPopupHelper(w) && w->enabled) ActivateTopLevel(w);
    return wasVisible;
}

BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT fuFlags) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return FALSE;
    Backend* backend = CurrentLayer()->backend;
    int handle = w->handle;
    // Of the order requests only HWND_TOPMOST and HWND_NOTOPMOST have an effect; any other
    // hwndInsertAfter leaves the order as it is.
    if (!(fuFlags & SWP_NOZORDER) && IsTopLevel(w)) {
        if (hwndInsertAfter == HWND_TOPMOST || hwndInsertAfter == HWND_NOTOPMOST) {
            w->topmost = hwndInsertAfter == HWND_TOPMOST;
            backend->SetTopmost(w->surfaceId, w->topmost);
        }
    }
    RECT old = w->rect;
    RECT rc = old;
    // Right and bottom shift first, while left and top still hold the old place: 40,40,360,280
    // moved to 100,50 becomes 100,50,420,290.
    if (!(fuFlags & SWP_NOMOVE)) { rc.right += x - rc.left; rc.bottom += y - rc.top; rc.left = x; rc.top = y; }
    if (!(fuFlags & SWP_NOSIZE)) { rc.right = rc.left + std::max(0, cx); rc.bottom = rc.top + std::max(0, cy); }
    bool moved = rc.left != old.left || rc.top != old.top;
    bool sized = (rc.right - rc.left) != (old.right - old.left) || (rc.bottom - rc.top) != (old.bottom - old.top);
    if (moved || sized) {
        // The parent is repainted twice: here where the child was, and below, with the new
        // rectangle, where it now is.
        if (!IsTopLevel(w)) InvalidateParentArea(w);
        w->rect = rc;
        if (IsTopLevel(w)) {
            if (sized) ResizeSurface(w);
            else backend->MoveSurface(w->surfaceId, rc.left, rc.top);
        }
        if (!(fuFlags & SWP_NOREDRAW)) {
            if (!IsTopLevel(w)) InvalidateParentArea(w);
            // A top-level window that only moved keeps its pixels. A child has no surface of its
            // own, so it must be drawn again at its new place.
            if (sized || !IsTopLevel(w)) InvalidateWindow(w, nullptr, true);
        }
        SendSizeAndMove(w);
        if (!(w = WinById(handle))) return TRUE;
    }
    // SW_SHOWNA shows without activating; whether to activate is decided below by SWP_NOACTIVATE.
    if (fuFlags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (fuFlags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    w = WinById(handle);
    if (w != nullptr && !(fuFlags & SWP_NOACTIVATE) && IsTopLevel(w) && w->visible && w->enabled &&
        !IsPopupHelper(w))
        ActivateTopLevel(w);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint) {
    return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (fRepaint ? 0 : SWP_NOREDRAW));
}

// A minimised window's rectangle is its icon's, at the bottom left of the
// primary screen, as on Windows.
void GetWindowRect(HWND hwnd, RECT* lprc) {
    Window* w = WindowOf(hwnd);
    if (lprc == nullptr) return;
    *lprc = RECT{0, 0, 0, 0};
    if (w == nullptr) return;
    if (IsTopLevel(w)) {
        if (w->minimized) {
            // A 32 x 32 square, 8 pixels from the left and bottom edges: on a screen 480 high it
            // is 8,440,40,472.
            int h = GetSystemMetrics(SM_CYSCREEN);
            *lprc = RECT{8, h - 40, 40, h - 8};
            return;
        }
        *lprc = w->rect;
        return;
    }
    // WindowOrigin counts from the top-level window's corner, so that window's place is added to
    // reach screen coordinates.
    POINT o = WindowOrigin(w);
    Window* top = TopLevelOf(w);
    int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    *lprc = RECT{top->rect.left + o.x, top->rect.top + o.y, top->rect.left + o.x + width, top->rect.top + o.y + height};
}

// The normal rectangle of a top-level window is what GetWindowRect gives
// while it is not minimised; the icon's place is that of GetWindowRect
// while it is.
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* lpwndpl) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr || lpwndpl == nullptr || !IsTopLevel(w)) return FALSE;
    bool minimized = w->minimized;
    // Set for a moment so that GetWindowRect gives the icon's place; the real state is put back
    // before anything else looks at it.
    w->minimized = true;
    RECT icon;
    GetWindowRect(hwnd, &icon);
    w->minimized = minimized;
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    lpwndpl->flags = 0;
    lpwndpl->showCmd = minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = POINT{icon.left, icon.top};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = w->rect;
    return TRUE;
}

void GetClientRect(HWND hwnd, RECT* lprc) {
    Window* w = WindowOf(hwnd);
    if (lprc == nullptr) return;
    *lprc = w != nullptr ? ClientRectOf(w) : RECT{0, 0, 0, 0};
}

void ClientToScreen(HWND hwnd, POINT* lppt) {
    Window* w = WindowOf(hwnd);
    if (w != nullptr && lppt != nullptr) *lppt = ScreenOfClient(w, *lppt);
}

void ScreenToClient(HWND hwnd, POINT* lppt) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr || lppt == nullptr) return;
    // The inverse of ClientToScreen: the client corner's screen position is subtracted. With the
    // corner at 50,70, the point 60,75 becomes 10,5.
    POINT o = ScreenOfClient(w, POINT{0, 0});
    lppt->x -= o.x;
    lppt->y -= o.y;
}

int GetWindowText(HWND hwnd, LPSTR lpsz, int cbMax) {
    if (WindowOf(hwnd) == nullptr || lpsz == nullptr || cbMax <= 0) return 0;
    // The text is asked for by message rather than read from w->text, so a window procedure can
    // give its own answer.
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, cbMax, reinterpret_cast<LPARAM>(lpsz)));
}

int GetWindowTextLength(HWND hwnd) {
    return WindowOf(hwnd) != nullptr ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

void SetWindowText(HWND hwnd, LPCSTR lpsz) {
    if (WindowOf(hwnd) != nullptr) SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpsz != nullptr ? lpsz : ""));
}

// Returns whether the window was disabled before.  A disabled window that
// held the focus hands it to its top-level window, so that typing still
// reaches the program.
BOOL EnableWindow(HWND hwnd, BOOL fEnable) {
    UserState* u = User();
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return FALSE;
    BOOL wasDisabled = !w->enabled;
    bool enable = fEnable != FALSE;
    if (w->enabled == enable) return wasDisabled;
    w->enabled = enable;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    int handle = w->handle;
    if (!enable) {
        // A disabled window must not go on receiving the mouse, nor may a child inside it.
        if (u->capture != 0 && IsDescendant(w, WinById(u->capture))) u->capture = 0;
        Window* f = WinById(u->focus);
        // A disabled top-level window has nothing above it to take the focus, so the focus is
        // dropped.
        if (f != nullptr && IsDescendant(w, f)) SetFocus(IsTopLevel(w) ? nullptr : HandleOf(TopLevelOf(w)));
    }
    SendTo(w, WM_ENABLE, enable, 0);
    if ((w = WinById(handle)) && !IsTopLevel(w)) InvalidateWindow(w, nullptr, true);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    return w != nullptr && w->enabled;
}

HWND GetParent(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return nullptr;
    return HandleOf(WinById(IsTopLevel(w) ? w->owner : w->parent));
}

HWND GetDlgItem(HWND hwndDlg, int idControl) {
    Window* w = WindowOf(hwndDlg);
    if (w == nullptr) return nullptr;
    // Looks at direct children only, in the order they were created; with duplicate numbers the
    // first one wins.
    for (int child : w->children) {
        Window* c = WinById(child);
        if (c != nullptr && c->id == (idControl & 0xFFFF)) return HandleOf(c);
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    return w != nullptr && !IsTopLevel(w) ? w->id : 0;
}

LONG GetWindowLong(HWND hwnd, int nOffset) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (nOffset) {
        case GWL_STYLE: return static_cast<LONG>(w->style);
        case GWL_ID: return w->id;
        case DWL_MSGRESULT: return w->isDialog ? w->msgResult : 0;
        case DWL_USER: return w->isDialog ? w->userData : 0;
        default: return 0;   // no extra window bytes; procedures do not fit in a LONG here
    }
}

LONG SetWindowLong(HWND hwnd, int nOffset, LONG nVal) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    // Read before the change, as the previous value is the result. A 0 can thus be an old value as
    // well as a failure.
    LONG old = GetWindowLong(hwnd, nOffset);
    switch (nOffset) {
        case GWL_STYLE: {
            // Visibility and enabling keep their own calls.
            DWORD keep = w->style & (WS_VISIBLE | WS_DISABLED | WS_CHILD | WS_MINIMIZE);
            // These four bits mirror state held elsewhere in the Window, so the caller's values
            // for them are ignored: clearing WS_VISIBLE here does not hide anything.
            w->style = (static_cast<DWORD>(nVal) & ~(WS_VISIBLE | WS_DISABLED | WS_CHILD | WS_MINIMIZE)) | keep;
            if (IsTopLevel(w)) w->ncDirty = true;
            InvalidateWindow(w, nullptr, true);
            break;
        }
        case GWL_ID: w->id = nVal & 0xFFFF; break;
        case DWL_MSGRESULT: if (w->isDialog) w->msgResult = nVal; break;
        case DWL_USER: if (w->isDialog) w->userData = nVal; break;
        default: return 0;
    }
    return old;
}
