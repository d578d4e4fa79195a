// user_paint.cpp - invalid areas, WM_PAINT, BeginPaint and EndPaint, and
// handing changed pixels to the backend.
//
// A window is painted only where it is invalid.  Invalidating a window
// also invalidates the parts of its visible children that it covers (the
// parent paints first, then the children over it), but a child's change
// never touches its parent.
#include <algorithm>

#include "user_state.h"

namespace plat {

namespace {

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return Empty(r) ? RECT{0, 0, 0, 0} : r;
}

RECT Union(const RECT& a, const RECT& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT Offset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

Window* FirstInvalid(Window* w) {
    if (!w->visible) return nullptr;
    if (w->invalid) return w;
    for (int child : w->children) {
        Window* c = WinById(child);
        if (c == nullptr) continue;
        if (Window* found = FirstInvalid(c)) return found;
    }
    return nullptr;
}

void PresentSurface(Window* top) {
    Surface* s = top->surface.get();
    if (s == nullptr || Empty(s->dirty) || !top->visible) return;
    RECT d = Intersect(s->dirty, RECT{0, 0, s->width, s->height});
    s->dirty = RECT{0, 0, 0, 0};
    if (Empty(d)) return;
    CurrentLayer()->backend->Present(top->surfaceId, s->pixels.data(), s->width, s->height, s->Stride(),
                                     d.left, d.top, d.right, d.bottom);
}

}  // namespace

// Invalidates the part of child c that lies under r, a rectangle in the
// client area of c's parent.
static void InvalidateOverlap(Window* c, const RECT& r) {
    if (c == nullptr || !c->visible) return;
    RECT part = Intersect(r, c->rect);
    if (Empty(part)) return;
    NcLayout nc = LayoutNonClient(c);
    RECT inChild = Offset(part, -(c->rect.left + nc.client.left), -(c->rect.top + nc.client.top));
    InvalidateWindow(c, &inChild, true);
}

void InvalidateWindow(Window* w, const RECT* rc, bool erase) {
    if (w == nullptr || !IsReallyVisible(w)) return;
    RECT client = ClientRectOf(w);
    RECT r = rc != nullptr ? Intersect(*rc, client) : client;
    if (Empty(r)) return;
    w->invalidRect = w->invalid ? Union(w->invalidRect, r) : r;
    w->invalid = true;
    w->eraseNeeded = w->eraseNeeded || erase;
    WakeIfForeign();
    for (int child : w->children) InvalidateOverlap(WinById(child), r);
}

Window* NextToPaint() {
    UserState* u = User();
    for (int t : u->topLevels) {
        Window* top = WinById(t);
        if (top == nullptr || !top->visible || top->minimized) continue;
        if (Window* w = FirstInvalid(top)) return w;
    }
    return nullptr;
}

void PaintNonClientIfNeeded() {
    for (int t : std::vector<int>(User()->topLevels)) {
        Window* top = WinById(t);
        if (top == nullptr || !top->ncDirty || !top->visible || top->minimized) continue;
        top->ncDirty = false;
        DrawNonClient(top);
    }
}

void PresentAll() {
    for (int t : std::vector<int>(User()->topLevels))
        if (Window* top = WinById(t)) PresentSurface(top);
}

// The OS uncovered part of a top-level window (frame included; all of it
// when part is null).  Every top-level window keeps its whole picture in
// its own surface, whatever covers it on the screen, so the uncovered part
// is shown again from those pixels and nothing is repainted: closing a
// menu, a message box or a dialog, or restoring a minimised window, costs
// the windows under it no WM_PAINT (as the save-bits windows of Windows
// give).  What was invalid stays invalid and is painted as usual.
void ShowUncovered(Window* top, const RECT* part) {
    Surface* s = top->surface.get();
    if (s == nullptr) return;
    RECT whole{0, 0, s->width, s->height};
    RECT r = part != nullptr ? Intersect(*part, whole) : whole;
    if (Empty(r)) return;
    s->dirty = Union(s->dirty, r);
    WakeIfForeign();
}

void PresentNow(Window* top) {
    if (top == nullptr) return;
    if (top->ncDirty && top->visible && !top->minimized) {
        top->ncDirty = false;
        DrawNonClient(top);
    }
    PresentSurface(top);
}

HDC WindowDC(Window* w) {
    Window* top = TopLevelOf(w);
    if (top == nullptr || !top->surface) {
        UserState* u = User();
        if (u->scratch.pixels.empty()) { u->scratch.width = u->scratch.height = 1; u->scratch.pixels.assign(1, 0); }
        return CreateSurfaceDC(&u->scratch, 0, 0, RECT{0, 0, 0, 0});
    }
    POINT o = ClientOrigin(w);
    return CreateSurfaceDC(top->surface.get(), o.x, o.y, IsReallyVisible(w) ? VisibleClip(w) : RECT{0, 0, 0, 0});
}

}  // namespace plat

using namespace plat;

void InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) {
        // The whole screen: every window of the program.
        if (hwnd == nullptr && User() != nullptr)
            for (int t : User()->topLevels) InvalidateWindow(WinById(t), nullptr, fErase != FALSE);
        return;
    }
    InvalidateWindow(w, lprc, fErase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT*) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return;
    w->invalid = false;
    w->eraseNeeded = false;
    w->invalidRect = RECT{0, 0, 0, 0};
}

// Siblings created later lie over a child (they are hit-tested first), and
// children do not clip their siblings: so where a child paints, the later
// siblings that overlap it are painted again after it.  The display's text
// thus stays over the white rectangle and the frame that share its place,
// whichever of them was painted last.
static void RepaintLaterSiblings(Window* w, const RECT& paint) {
    Window* parent = WinById(w->parent);
    if (parent == nullptr || Empty(paint)) return;
    NcLayout nc = LayoutNonClient(w);
    RECT inParent = Offset(paint, w->rect.left + nc.client.left, w->rect.top + nc.client.top);
    std::vector<int> siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), w->handle);
    if (self == siblings.end()) return;
    for (auto it = self + 1; it != siblings.end(); ++it) InvalidateOverlap(WinById(*it), inParent);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpps) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr || lpps == nullptr) return nullptr;
    User()->paintCalls++;
    Window* top = TopLevelOf(w);
    if (top == nullptr || !top->surface) return nullptr;
    if (!IsTopLevel(w)) DrawNonClient(w);
    POINT o = ClientOrigin(w);
    RECT paint = w->invalid ? w->invalidRect : RECT{0, 0, 0, 0};
    RECT clip = Intersect(Offset(paint, o.x, o.y), VisibleClip(w));
    bool erase = w->eraseNeeded;
    ValidateRect(hwnd, nullptr);
    if (!IsTopLevel(w)) RepaintLaterSiblings(w, paint);
    HDC hdc = CreateSurfaceDC(top->surface.get(), o.x, o.y, clip);
    lpps->hdc = hdc;
    lpps->rcPaint = paint;
    lpps->fErase = FALSE;
    if (erase) lpps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    return hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* lpps) {
    if (lpps != nullptr && lpps->hdc != nullptr) DeleteSurfaceDC(lpps->hdc);
}

HDC GetDC(HWND hwnd) {
    if (User() == nullptr) return nullptr;
    Window* w = WindowOf(hwnd);
    if (w == nullptr && hwnd != nullptr) return nullptr;
    return WindowDC(w);
}

int ReleaseDC(HWND, HDC hdc) {
    if (hdc == nullptr) return 0;
    DeleteSurfaceDC(hdc);
    return 1;
}

// Paints the window now if it is invalid, then its children.
void UpdateWindow(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return;
    int handle = w->handle;
    if (IsTopLevel(w)) PresentNow(w);   // its frame first
    if (w->invalid && IsReallyVisible(w)) {
        int before = User()->paintCalls;
        SendMessage(hwnd, WM_PAINT, 0, 0);
        if ((w = WinById(handle)) && User()->paintCalls == before) ValidateRect(hwnd, nullptr);
    }
    if (!(w = WinById(handle))) return;
    for (int child : std::vector<int>(w->children))
        if (Window* c = WinById(child)) UpdateWindow(HandleOf(c));
}
