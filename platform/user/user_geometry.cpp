// user_geometry.cpp - where windows lie: on their top-level surface, on
// the screen, and what of them is visible through their ancestors.
#include <algorithm>

#include "user_state.h"

namespace plat {

namespace {
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right <= r.left || r.bottom <= r.top) return RECT{0, 0, 0, 0};
    return r;
}
}  // namespace

POINT WindowOrigin(const Window* w) {
    if (IsTopLevel(w)) return POINT{0, 0};
    Window* p = WinById(w->parent);
    POINT o = p != nullptr ? ClientOrigin(p) : POINT{0, 0};
    return POINT{o.x + w->rect.left, o.y + w->rect.top};
}

POINT ClientOrigin(const Window* w) {
    POINT o = WindowOrigin(w);
    NcLayout nc = LayoutNonClient(w);
    return POINT{o.x + nc.client.left, o.y + nc.client.top};
}

RECT ClientRectOf(const Window* w) {
    NcLayout nc = LayoutNonClient(w);
    return RECT{0, 0, std::max(0, static_cast<int>(nc.client.right - nc.client.left)),
                std::max(0, static_cast<int>(nc.client.bottom - nc.client.top))};
}

// The client area in surface pixels, cut by every ancestor's client area
// and by the surface itself.
RECT VisibleClip(const Window* w) {
    const Window* top = w;
    while (top != nullptr && !IsTopLevel(top)) top = WinById(top->parent);
    if (top == nullptr || !top->surface) return RECT{0, 0, 0, 0};
    RECT clip{0, 0, top->surface->width, top->surface->height};
    for (const Window* a = w; a != nullptr; a = IsTopLevel(a) ? nullptr : WinById(a->parent)) {
        POINT o = ClientOrigin(a);
        RECT c = ClientRectOf(a);
        clip = Intersect(clip, RECT{o.x, o.y, o.x + c.right, o.y + c.bottom});
    }
    return clip;
}

POINT ScreenOfClient(const Window* w, POINT p) {
    POINT o = ClientOrigin(w);
    const Window* top = w;
    while (top != nullptr && !IsTopLevel(top)) top = WinById(top->parent);
    int sx = top != nullptr ? top->rect.left : 0, sy = top != nullptr ? top->rect.top : 0;
    return POINT{p.x + o.x + sx, p.y + o.y + sy};
}

}  // namespace plat
