// user_static.cpp - the "static" class: texts (SS_LEFT, SS_CENTER,
// SS_RIGHT, with '&' marking a mnemonic unless SS_NOPREFIX), filled
// rectangles and frames.
//
// A text static asks its parent for colours with WM_CTLCOLOR
// (CTLCOLOR_STATIC) and fills itself with the brush it gets.  Rectangles
// and frames draw only themselves: a frame leaves its inside alone, so it
// can lie over a rectangle.
#include "user_state.h"

namespace plat {

namespace {

void PaintShape(HDC hdc, const RECT& rc, DWORD kind) {
    switch (kind) {
        case SS_BLACKRECT: FillSolid(hdc, rc, SysColor(COLOR_WINDOWFRAME)); break;
        case SS_GRAYRECT: FillSolid(hdc, rc, SysColor(COLOR_BTNSHADOW)); break;
        case SS_WHITERECT: FillSolid(hdc, rc, SysColor(COLOR_WINDOW)); break;
        case SS_BLACKFRAME: FrameSolid(hdc, rc, SysColor(COLOR_WINDOWFRAME)); break;
        case SS_GRAYFRAME: FrameSolid(hdc, rc, SysColor(COLOR_BTNSHADOW)); break;
        case SS_WHITEFRAME: FrameSolid(hdc, rc, SysColor(COLOR_WINDOW)); break;
        default: break;
    }
}

// A right-aligned text wider than its static (the display field showing a
// count that was never wrapped, such as -19860:06:28:08) would lose its
// start, and with it the sign, at the left edge.  It is shown as its
// sign, a cut mark "..." and as many of its right-most characters as fit:
// the right end holds the seconds and frames a user works with, the sign
// says which side of zero the value is, and the mark says that digits are
// missing, so that the part shown is not taken for the whole value.  The
// window text itself stays whole (the program reads it back).
std::string FittedRightText(HFONT font, const std::string& text, int width, bool noPrefix) {
    if (TextWidth(font, text.c_str(), -1, noPrefix) <= width) return text;
    std::string sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(0, 1) : "";
    std::string head = sign + "...";
    size_t from = sign.size();
    while (from < text.size() && TextWidth(font, (head + text.substr(from)).c_str(), -1, noPrefix) > width) ++from;
    return head + text.substr(from);
}

void PaintText(Window* w, HDC hdc, const RECT& rc, DWORD kind) {
    HBRUSH brush = ControlColors(w, hdc, CTLCOLOR_STATIC);
    FillRect(hdc, &rc, brush);
    if (!w->enabled) SetTextColor(hdc, SysColor(COLOR_GRAYTEXT));
    SelectObject(hdc, FontOf(w));
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    if (kind == SS_CENTER) format |= DT_CENTER;
    else if (kind == SS_RIGHT) format |= DT_RIGHT;
    if (w->style & SS_NOPREFIX) format |= DT_NOPREFIX;
    RECT text = rc;
    bool noPrefix = (w->style & SS_NOPREFIX) != 0;
    std::string shown = kind == SS_RIGHT ? FittedRightText(FontOf(w), w->text, rc.right - rc.left, noPrefix) : w->text;
    DrawText(hdc, shown.c_str(), -1, &text, format);
}

void Paint(Window* w) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(HandleOf(w), &ps);
    if (hdc == nullptr) return;
    RECT rc = ClientRectOf(w);
    DWORD kind = w->style & 0x0F;
    if (kind <= SS_RIGHT) PaintText(w, hdc, rc, kind);
    else PaintShape(hdc, rc, kind);
    EndPaint(HandleOf(w), &ps);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (msg) {
        case WM_PAINT: Paint(w); return 0;
        case WM_ERASEBKGND: return 1;   // the paint fills what it covers
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_SETTEXT: {
            // A static shows its new text at once (it alone is painted), so
            // a display changed by a typed key reaches the screen together
            // with the key's pressed look, not after the flash.
            LRESULT result = DefWindowProc(hwnd, msg, wp, lp);
            UpdateWindow(hwnd);
            return result;
        }
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat
