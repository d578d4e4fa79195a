// user_nonclient.cpp - the frame, caption bar, caption boxes and menu bar
// that the layer draws around a top-level window's client area.
//
// Metrics (GetSystemMetrics reports the same): a one-pixel border for
// WS_BORDER and WS_CAPTION windows, a four-pixel frame for modal dialogs
// and sizing frames, a caption of 20 rows (19 of bar and a line) and a
// menu bar of 20 rows (19 and a line).  The main window of 222 x 338 thus
// keeps a client area of 220 x 296.
#include <algorithm>

#include "user_state.h"

namespace plat {

namespace {

constexpr int kCaption = 20;
// The side of the square caption boxes is one less than kCaption, so a box fills the bar and
// leaves the line under it free.
constexpr int kBox = 19;

// A child gets only its one-pixel border, whatever its other styles. For a top-level window the
// order of the tests matters: WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the dialog
// frame counts only without WS_BORDER, or every captioned window would get four pixels.
int FrameWidth(const Window* w) {
    if (!IsTopLevel(w)) return (w->style & WS_BORDER) ? 1 : 0;
    if ((w->style & WS_THICKFRAME) || (w->isDialog && (w->style & DS_MODALFRAME))) return 4;
    if ((w->style & WS_DLGFRAME) && !(w->style & WS_BORDER)) return 4;
    return (w->style & WS_BORDER) ? 1 : 0;
}

// Both bits of WS_CAPTION must be set; a test for nonzero would take a plain border for a caption.
bool HasCaption(const Window* w) { return IsTopLevel(w) && (w->style & WS_CAPTION) == WS_CAPTION; }

// Right and bottom are excluded, so the all-zero rectangle of an absent part holds no point.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void DrawCaptionBox(HDC hdc, const RECT& r) {
    FillSolid(hdc, r, SysColor(COLOR_BTNFACE));
    Draw3dRect(hdc, r, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW));
}

// The system menu box: a bar like a window's edge, as on Windows 3.1.
void DrawSysBox(HDC hdc, const RECT& r) {
    DrawCaptionBox(hdc, r);
    int cy = (r.top + r.bottom) / 2;
    // For a box from 1 to 20 the middle row cy is 10: the white bar covers x 5 to 14 and y 9 to
    // 11, and the black outline lies one pixel around it.
    FillSolid(hdc, RECT{r.left + 4, cy - 1, r.right - 5, cy + 2}, RGB(255, 255, 255));
    FrameSolid(hdc, RECT{r.left + 3, cy - 2, r.right - 4, cy + 3}, RGB(0, 0, 0));
}

void DrawCloseBox(HDC hdc, const RECT& r) {
    DrawCaptionBox(hdc, r);
    int size = r.right - r.left;
    // Two strokes, each two pixels wide, cross over nine rows of a 19-pixel box. Row 5 paints
    // columns 5, 6 and 12, 13; at row 9 they meet in columns 8 to 10.
    for (int i = 5; i < size - 5; ++i) {
        int x1 = r.left + i, y1 = r.top + i, x2 = r.right - 1 - i;
        FillSolid(hdc, RECT{x1, y1, x1 + 2, y1 + 1}, RGB(0, 0, 0));
        FillSolid(hdc, RECT{x2 - 1, y1, x2 + 1, y1 + 1}, RGB(0, 0, 0));
    }
}

void DrawMinBox(HDC hdc, const RECT& r) {
    DrawCaptionBox(hdc, r);
    int cx = (r.left + r.right) / 2, top = r.top + 7;
    // Four rows of 8, 6, 4 and 2 pixels make a triangle pointing down.
    for (int i = 0; i < 4; ++i) FillSolid(hdc, RECT{cx - 4 + i, top + i, cx + 4 - i, top + i + 1}, RGB(0, 0, 0));
}

void DrawFrame(HDC hdc, const Window* w, int frame) {
    RECT all{0, 0, w->surface->width, w->surface->height};
    if (frame <= 0) return;
    FrameSolid(hdc, all, SysColor(COLOR_WINDOWFRAME));
    if (frame < 2) return;
    // Ring 0 is the outline drawn above. In a four-pixel frame ring 1 is highlight and face, ring
    // 2 plain face, and ring 3 face and shadow.
    for (int i = 1; i < frame; ++i) {
        RECT r{i, i, all.right - i, all.bottom - i};
        if (i == 1) Draw3dRect(hdc, r, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNFACE));
        else if (i == frame - 1) Draw3dRect(hdc, r, SysColor(COLOR_BTNFACE), SysColor(COLOR_BTNSHADOW));
        else FrameSolid(hdc, r, SysColor(COLOR_BTNFACE));
    }
}

void DrawCaption(HDC hdc, const Window* w, const NcLayout& nc) {
    bool active = User()->active == w->handle;
    RECT bar = nc.caption;
    FillSolid(hdc, bar, SysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    FillSolid(hdc, RECT{bar.left, bar.bottom, bar.right, bar.bottom + 1}, SysColor(COLOR_WINDOWFRAME));
    if (nc.sysBox.right > nc.sysBox.left) DrawSysBox(hdc, nc.sysBox);
    if (nc.closeBox.right > nc.closeBox.left) DrawCloseBox(hdc, nc.closeBox);
    if (nc.minBox.right > nc.minBox.left) DrawMinBox(hdc, nc.minBox);
    RECT text = bar;
    if (nc.sysBox.right > nc.sysBox.left) text.left = nc.sysBox.right + 2;
    // The title ends before the leftmost box on the right side. In a 222-pixel window with a
    // one-pixel border and all three boxes, the minimize box starts at 183 and the system box ends
    // at 20, so the text gets 22 to 181.
    int right = nc.minBox.right > nc.minBox.left ? nc.minBox.left : nc.closeBox.right > nc.closeBox.left ? nc.closeBox.left : bar.right;
    text.right = right - 2;
    Surface* s = w->surface.get();
    // The text has its own DC, clipped to its rectangle, so a long title cannot run over the
    // boxes.
    HDC tdc = CreateSurfaceDC(s, 0, 0, text);
    SetBkMode(tdc, TRANSPARENT);
    SetTextColor(tdc, SysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    SelectObject(tdc, SystemFont());
    DrawText(tdc, w->text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    DeleteSurfaceDC(tdc);
}

}  // namespace

// Works out every part from the window's size, styles and menu, relative to its top left corner.
// Painting, hit testing and ClientInsets all take their rectangles from here, so they agree. Parts
// the window lacks stay all zero, which callers test as empty.
NcLayout LayoutNonClient(const Window* w) {
    NcLayout nc{};
    int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    int f = FrameWidth(w);
    nc.frame = f;
    int top = f;
    if (HasCaption(w)) {
        nc.caption = RECT{f, f, width - f, f + kCaption - 1};
        if (w->style & WS_SYSMENU) {
            nc.sysBox = RECT{f, f, f + kBox, f + kBox};
            nc.closeBox = RECT{width - f - kBox, f, width - f, f + kBox};
        }
        if (w->style & WS_MINIMIZEBOX) {
            // The minimize box sits against the close box, or at the end of the bar when there is
            // none, so closeBox must be set first.
            int right = (w->style & WS_SYSMENU) ? nc.closeBox.left : width - f;
            nc.minBox = RECT{right - kBox, f, right, f + kBox};
        }
        top += kCaption;
    }
    // A menu handle that MenuOf does not resolve takes no rows.
    if (IsTopLevel(w) && w->menu != nullptr && MenuOf(w->menu) != nullptr) {
        nc.menuBar = RECT{f, top, width - f, top + MenuBarHeight() - 1};
        top += MenuBarHeight();
    }
    // A window smaller than its frame gets an empty client area, not an inverted one: with top at
    // 21 and a height of 10, bottom is 21 too.
    nc.client = RECT{f, top, std::max(f, width - f), std::max(top, height - f)};
    return nc;
}

// Measures the insets by laying out a probe window of 1000 x 1000, large enough that the client
// area is not clamped. A bordered caption window without a menu gives 1, 21, 1, 1. The probe is
// given no menu, so the menu bar's height is added by hand.
void ClientInsets(DWORD style, bool hasMenu, int* left, int* top, int* right, int* bottom) {
    Window probe;
    probe.style = style;
    probe.rect = RECT{0, 0, 1000, 1000};
    // The DS_MODALFRAME bit can mean something else in other classes' styles, so it marks a dialog
    // only together with WS_POPUP.
    probe.isDialog = (style & DS_MODALFRAME) != 0 && (style & WS_POPUP) != 0;
    NcLayout nc = LayoutNonClient(&probe);
    *left = nc.client.left;
    *top = nc.client.top + (hasMenu && !(style & WS_CHILD) ? MenuBarHeight() : 0);
    *right = 1000 - nc.client.right;
    *bottom = 1000 - nc.client.bottom;
}

// Takes x and y relative to the window's corner. The boxes lie within the caption and must be
// tested before it. Whatever is left, such as the lines under the caption and the menu bar, is
// HTBORDER.
int HitTestNonClient(const Window* w, int x, int y) {
    NcLayout nc = LayoutNonClient(w);
    if (Inside(nc.client, x, y)) return HTCLIENT;
    if (Inside(nc.sysBox, x, y)) return HTSYSMENU;
    if (Inside(nc.closeBox, x, y)) return HTCLOSE;
    if (Inside(nc.minBox, x, y)) return HTMINBUTTON;
    if (Inside(nc.caption, x, y)) return HTCAPTION;
    if (Inside(nc.menuBar, x, y)) return HTMENU;
    return HTBORDER;
}

void DrawNonClient(Window* w) {
    if (!w->surface) {
        // A child's border, drawn before it paints.
        if (!(w->style & WS_BORDER)) return;
        Window* top = TopLevelOf(w);
        if (top == nullptr || !top->surface) return;
        POINT o = WindowOrigin(w);
        // The border lies outside the child's client area, so the clip is the parent's.
        RECT clip = VisibleClip(WinById(w->parent));
        HDC hdc = CreateSurfaceDC(top->surface.get(), o.x, o.y, clip);
        FrameSolid(hdc, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}, SysColor(COLOR_WINDOWFRAME));
        DeleteSurfaceDC(hdc);
        return;
    }
    NcLayout nc = LayoutNonClient(w);
    Surface* s = w->surface.get();
    // This DC starts at the surface's corner and covers all of it, since the frame lies outside
    // the client area.
    HDC hdc = CreateSurfaceDC(s, 0, 0, RECT{0, 0, s->width, s->height});
    DrawFrame(hdc, w, nc.frame);
    if (nc.caption.bottom > nc.caption.top) DrawCaption(hdc, w, nc);
    if (nc.menuBar.bottom > nc.menuBar.top) {
        DrawMenuBar(w, hdc, nc.menuBar);
        FillSolid(hdc, RECT{nc.menuBar.left, nc.menuBar.bottom, nc.menuBar.right, nc.menuBar.bottom + 1},
                  SysColor(COLOR_WINDOWFRAME));
    }
    DeleteSurfaceDC(hdc);
}

}  // namespace plat
