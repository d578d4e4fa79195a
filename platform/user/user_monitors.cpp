// user_monitors.cpp - MonitorFromRect and GetMonitorInfo over the
// backend's list of screens.
#include <algorithm>

#include "layer.h"
#include "user.h"

namespace {

std::vector<plat::ScreenRect> CurrentScreens() {
    plat::Layer* layer = plat::CurrentLayer();
    if (layer == nullptr || layer->backend == nullptr) return {};
    return layer->backend->Screens();
}

// Area of the overlap of rc with a screen, 0 when they do not meet.
long long Overlap(const RECT& rc, const plat::ScreenRect& s) {
    long long w = std::min<long long>(rc.right, s.x + s.width) - std::max<long long>(rc.left, s.x);
    long long h = std::min<long long>(rc.bottom, s.y + s.height) - std::max<long long>(rc.top, s.y);
    return (w > 0 && h > 0) ? w * h : 0;
}

// Squared distance from rc's centre to a screen's centre.
long long Distance(const RECT& rc, const plat::ScreenRect& s) {
    long long dx = (static_cast<long long>(rc.left) + rc.right) / 2 - (s.x + s.width / 2);
    long long dy = (static_cast<long long>(rc.top) + rc.bottom) / 2 - (s.y + s.height / 2);
    return dx * dx + dy * dy;
}

}  // namespace

// Monitor handles are 1 + the screen's index in the backend's list.
HMONITOR MonitorFromRect(const RECT* lprc, DWORD dwFlags) {
    std::vector<plat::ScreenRect> screens = CurrentScreens();
    if (lprc == nullptr || screens.empty()) return nullptr;
    size_t best = 0;
    long long bestArea = 0;
    for (size_t i = 0; i < screens.size(); ++i) {
        long long area = Overlap(*lprc, screens[i]);
        if (area > bestArea) { bestArea = area; best = i; }
    }
    if (bestArea == 0) {
        if (dwFlags == MONITOR_DEFAULTTONULL) return nullptr;
        best = 0;
        if (dwFlags == MONITOR_DEFAULTTONEAREST) {
            for (size_t i = 1; i < screens.size(); ++i)
                if (Distance(*lprc, screens[i]) < Distance(*lprc, screens[best])) best = i;
        }
    }
    return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(best + 1));
}

BOOL GetMonitorInfo(HMONITOR hMonitor, MONITORINFO* lpmi) {
    std::vector<plat::ScreenRect> screens = CurrentScreens();
    size_t index = reinterpret_cast<uintptr_t>(hMonitor);
    if (lpmi == nullptr || index == 0 || index > screens.size()) return FALSE;
    const plat::ScreenRect& s = screens[index - 1];
    lpmi->rcMonitor = RECT{s.x, s.y, s.x + s.width, s.y + s.height};
    lpmi->rcWork = lpmi->rcMonitor;
    lpmi->dwFlags = index == 1 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
