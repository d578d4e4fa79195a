// user_metrics.cpp - system metrics and the dialog base units.
//
// The sizes agree with what user_nonclient.cpp draws: a one-pixel border,
// four-pixel dialog and sizing frames, a 20-row caption and a 20-row menu
// bar (each with its one-pixel line).
#include "user_state.h"

namespace plat {
namespace {

struct MetricDef {
    int index;
    int value;   // -1: from the primary screen
};

const MetricDef kMetrics[] = {
    {SM_CXSCREEN, -1},       // primary screen width
    {SM_CYSCREEN, -1},       // primary screen height
    {SM_CXVSCROLL, 17},      // width of a vertical scroll bar
    {SM_CYHSCROLL, 17},      // height of a horizontal scroll bar
    {SM_CYCAPTION, 20},      // caption bar with its line
    {SM_CXBORDER, 1},        // border of WS_BORDER and WS_CAPTION windows
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 4},      // frame of modal dialogs
    {SM_CYDLGFRAME, 4},
    {SM_CXICON, 32},         // icons
    {SM_CYICON, 32},
    {SM_CYMENU, 20},         // menu bar with its line
    {SM_CXFULLSCREEN, -1},   // client area of a full-screen window
    {SM_CYFULLSCREEN, -1},
    {SM_CXFRAME, 4},         // sizing frame
    {SM_CYFRAME, 4},
};
static_assert(sizeof(kMetrics) / sizeof(kMetrics[0]) == 16, "one row per metric");

ScreenRect PrimaryScreen() {
    Layer* layer = CurrentLayer();
    if (layer == nullptr) return ScreenRect{0, 0, 1024, 768};
    std::vector<ScreenRect> screens = layer->backend->Screens();
    return screens.empty() ? ScreenRect{0, 0, 1024, 768} : screens.front();
}

}  // namespace

int MenuBarHeight() { return 20; }

}  // namespace plat

using namespace plat;

int GetSystemMetrics(int nIndex) {
    for (const MetricDef& m : kMetrics) {
        if (m.index != nIndex) continue;
        if (m.value >= 0) return m.value;
        ScreenRect s = PrimaryScreen();
        switch (nIndex) {
            case SM_CXSCREEN:
            case SM_CXFULLSCREEN: return s.width;
            case SM_CYSCREEN: return s.height;
            default: return s.height - 20;   // SM_CYFULLSCREEN: less the caption
        }
    }
    return 0;
}

// From the system font unless the layer was started with fixed units.
LONG GetDialogBaseUnits(void) {
    Layer* layer = CurrentLayer();
    int x = 8, y = 16;
    if (layer != nullptr && layer->options.baseUnitX > 0 && layer->options.baseUnitY > 0) {
        x = layer->options.baseUnitX;
        y = layer->options.baseUnitY;
    } else if (layer != nullptr) {
        FontUnits(SystemFont(), &x, &y);
    }
    return MAKELONG(x, y);
}

// The layer has no sound; the beep is a no-op.
void MessageBeep(UINT) {}
