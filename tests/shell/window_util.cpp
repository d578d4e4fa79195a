// window_util.cpp - reading the program's windows while it is idle.
#include "window_util.h"

#include <filesystem>

// PlaceOf turns screen coordinates into parent coordinates by subtracting the screen position of
// the parent's client origin, while WidthOf and HeightOf need no parent because a size is the same
// in both.
RECT PlaceOf(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    HWND parent = GetParent(hwnd);
    // GetParent also returns the owner of an owned top-level window such as a dialog; the style
    // test keeps those in screen pixels.
    if (parent != nullptr && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) {
        POINT origin = {0, 0};
        ClientToScreen(parent, &origin);
        rc.left -= origin.x;
        rc.right -= origin.x;
        rc.top -= origin.y;
        rc.bottom -= origin.y;
    }
    return rc;
}

int WidthOf(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return rc.right - rc.left;
}

int HeightOf(HWND hwnd) {
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
}

std::string ArtifactPath(const std::string& name) {
    std::filesystem::create_directories(KAVR_ARTIFACTS);
    return std::string(KAVR_ARTIFACTS) + "/" + name;
}
