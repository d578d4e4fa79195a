// user_scrollbar.cpp - the vertical scroll bar of a list that holds more
// lines than it shows (a combo box's dropped list, a list box): arrows at
// both ends, and a scroll box whose place and size show what is in view.
// A press on an arrow scrolls a line, beside the scroll box a page, and on
// the box itself starts a drag.
#include <algorithm>

#include "user_state.h"

namespace plat {

void DrawArrow(HDC hdc, const RECT& box, bool up, COLORREF color) {
    int cx = (box.left + box.right) / 2, top = (box.top + box.bottom - 6) / 2;
    for (int i = 0; i < 4; ++i) {
        int row = up ? top + 3 - i : top + i;
        FillSolid(hdc, RECT{cx - 4 + i, row, cx + 3 - i, row + 1}, color);
    }
}

ScrollGeometry ListScrollBar(const RECT& rc, const ListView& v) {
    int left = rc.right - kScrollWidth;
    ScrollGeometry g;
    g.up = RECT{left, rc.top, rc.right, rc.top + kScrollWidth};
    g.down = RECT{left, rc.bottom - kScrollWidth, rc.right, rc.bottom};
    g.track = RECT{left, rc.top + kScrollWidth, rc.right,
                   std::max(static_cast<int>(rc.top) + kScrollWidth, static_cast<int>(rc.bottom) - kScrollWidth)};
    int trackHeight = g.track.bottom - g.track.top;
    int thumb = std::min(trackHeight, std::max(8, trackHeight * v.rows / std::max(1, v.count)));
    int range = v.count - v.rows;
    int pos = range > 0 ? (trackHeight - thumb) * v.top / range : 0;
    g.thumb = RECT{left, g.track.top + pos, rc.right, g.track.top + pos + thumb};
    return g;
}

namespace {

void DrawScrollBox(HDC hdc, const RECT& r) {
    FillSolid(hdc, r, SysColor(COLOR_BTNFACE));
    Draw3dRect(hdc, r, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW));
}

}  // namespace

void PaintListScrollBar(HDC hdc, const ScrollGeometry& g) {
    FillSolid(hdc, g.track, SysColor(COLOR_SCROLLBAR));
    FillSolid(hdc, RECT{g.up.left - 1, g.up.top, g.up.left, g.down.bottom}, SysColor(COLOR_WINDOWFRAME));
    DrawScrollBox(hdc, g.up);
    DrawArrow(hdc, g.up, true, SysColor(COLOR_BTNTEXT));
    DrawScrollBox(hdc, g.down);
    DrawArrow(hdc, g.down, false, SysColor(COLOR_BTNTEXT));
    DrawScrollBox(hdc, g.thumb);
}

int ScrollBarPress(const ScrollGeometry& g, const ListView& v, int y, int* dragOffset) {
    if (y < g.up.bottom) return v.top - 1;
    if (y >= g.down.top) return v.top + 1;
    if (y < g.thumb.top) return v.top - v.rows;
    if (y >= g.thumb.bottom) return v.top + v.rows;
    *dragOffset = y - g.thumb.top;
    return -1;
}

bool ScrollBarDragTop(const ScrollGeometry& g, const ListView& v, int y, int dragOffset, int* top) {
    int free = (g.track.bottom - g.track.top) - (g.thumb.bottom - g.thumb.top);
    int range = v.count - v.rows;
    if (free <= 0 || range <= 0) return false;
    int offset = y - dragOffset - g.track.top;
    *top = (offset * range + free / 2) / free;
    return true;
}

}  // namespace plat
