// user_access.cpp - handle tables: from HWND and HMENU to the objects.
//
// Handles are small integers; a stale handle finds nothing, so every call
// given one does nothing and returns 0.
#include <cctype>

#include "user_state.h"

namespace plat {

UserState* User() {
    Layer* layer = CurrentLayer();
    return layer != nullptr ? layer->user.get() : nullptr;
}

Window* WinById(int handle) {
    UserState* u = User();
    if (u == nullptr || handle <= 0) return nullptr;
    auto it = u->windows.find(handle);
    return it != u->windows.end() ? it->second.get() : nullptr;
}

Window* Win(HWND hwnd) {
    uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
    if (v == 0 || v > 0xFFFF) return nullptr;
    return WinById(static_cast<int>(v));
}

HWND H(const Window* w) {
    return w != nullptr ? reinterpret_cast<HWND>(static_cast<uintptr_t>(w->handle)) : nullptr;
}

Menu* MenuOf(HMENU hmenu) {
    UserState* u = User();
    uintptr_t v = reinterpret_cast<uintptr_t>(hmenu);
    if (u == nullptr || v == 0 || v > 0xFFFF) return nullptr;
    auto it = u->menus.find(static_cast<int>(v));
    return it != u->menus.end() ? it->second.get() : nullptr;
}

bool IsTopLevel(const Window* w) { return (w->style & WS_CHILD) == 0; }

Window* TopLevelOf(Window* w) {
    while (w != nullptr && !IsTopLevel(w)) w = WinById(w->parent);
    return w;
}

bool IsDescendant(const Window* ancestor, const Window* w) {
    while (w != nullptr) {
        if (w == ancestor) return true;
        if (IsTopLevel(w)) return false;
        w = WinById(w->parent);
    }
    return false;
}

void UpperCase(std::string* s) {
    for (char& c : *s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace plat
