// user_access.cpp - handle tables: from HWND and HMENU to the objects.
//
// Handles are small integers; a stale handle finds nothing, so every call
// given one does nothing and returns 0.
#include <cctype>

#include "user_state.h"

namespace plat {

UserState* User() { return CurrentPart(&Layer::user); }

Window* WinById(int handle) {
    UserState* u = User();
    return u != nullptr ? FindHandle(u->windows, handle) : nullptr;
}

Window* WindowOf(HWND hwnd) {
    return WinById(HandleNumber(hwnd));
}

HWND HandleOf(const Window* w) {
    return w != nullptr ? HandleFromNumber<HWND>(w->handle) : nullptr;
}

Menu* MenuOf(HMENU hmenu) {
    UserState* u = User();
    return u != nullptr ? FindHandle(u->menus, hmenu) : nullptr;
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
