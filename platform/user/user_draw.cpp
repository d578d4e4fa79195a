// user_draw.cpp - the few drawing helpers of the frames and controls.
#include "user_state.h"

namespace plat {

void FillSolid(HDC hdc, const RECT& rc, COLORREF color) {
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rc, brush);
    DeleteObject(brush);
}

// A one-pixel bevel: topLeft along the top and left, bottomRight along
// the bottom and right.
void Draw3dRect(HDC hdc, const RECT& rc, COLORREF topLeft, COLORREF bottomRight) {
    FillSolid(hdc, RECT{rc.left, rc.top, rc.right - 1, rc.top + 1}, topLeft);
    FillSolid(hdc, RECT{rc.left, rc.top, rc.left + 1, rc.bottom - 1}, topLeft);
    FillSolid(hdc, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, bottomRight);
    FillSolid(hdc, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, bottomRight);
}

void FrameSolid(HDC hdc, const RECT& rc, COLORREF color) { Draw3dRect(hdc, rc, color, color); }

COLORREF SysColor(int index) { return GetSysColor(index); }

}  // namespace plat
