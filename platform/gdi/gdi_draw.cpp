// gdi_draw.cpp - lines, rectangles, fills, single pixels and pictures.
#include <algorithm>
#include <cstdlib>

#include "gdi_raster.h"

namespace plat {

namespace {

using gdi::Clipped;
using gdi::ToSurface;
using gdi::Touch;

// Whether the n-th point of a line is inked for a pen style: dashes of six
// points with gaps of two, dots every other point.
bool StyleInks(int style, int n) {
    switch (style) {
        case PS_DASH: return n % 8 < 6;
        case PS_DOT: return n % 2 == 0;
        default: return true;
    }
}

// Plots one point of a line with the pen: a width x width square centred on it.
void PlotPen(const DeviceContext& dc, const GdiObject& pen, int sx, int sy, RECT* bounds) {
    int half = (pen.penWidth - 1) / 2;
    RECT square = {sx - half, sy - half, sx - half + pen.penWidth, sy - half + pen.penWidth};
    RECT r = Clipped(dc, square);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) gdi::PutPixel(dc, x, y, pen.pixel);
    if (r.right > r.left) {
        *bounds = bounds->right > bounds->left
                      ? RECT{std::min(bounds->left, r.left), std::min(bounds->top, r.top),
                             std::max(bounds->right, r.right), std::max(bounds->bottom, r.bottom)}
                      : r;
    }
}

// Bresenham from (x0, y0) to (x1, y1) in surface pixels; the end point is
// not drawn, so joined lines never ink a corner twice.
void DrawLine(const DeviceContext& dc, const GdiObject& pen, int x0, int y0, int x1, int y1) {
    if (pen.hollow) return;
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    RECT bounds = {0, 0, 0, 0};
    for (int n = 0; x0 != x1 || y0 != y1; ++n) {
        if (StyleInks(pen.penStyle, n)) PlotPen(dc, pen, x0, y0, &bounds);
        int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += stepX; }
        if (twice <= dx) { error += dx; y0 += stepY; }
    }
    Touch(dc, bounds);
}

RECT Normalized(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

}  // namespace

void DrawPixels(HDC hdc, int x, int y, int cx, int cy, const uint32_t* pixels, bool useAlpha) {
    DeviceContext* dc = gdi::Dc(hdc);
    if (dc == nullptr || pixels == nullptr || cx <= 0 || cy <= 0) return;
    RECT target = ToSurface(*dc, RECT{x, y, x + cx, y + cy});
    RECT r = Clipped(*dc, target);
    for (int sy = r.top; sy < r.bottom; ++sy) {
        const uint32_t* src = pixels + static_cast<size_t>(sy - target.top) * cx;
        for (int sx = r.left; sx < r.right; ++sx) {
            uint32_t p = src[sx - target.left];
            uint32_t alpha = useAlpha ? p >> 24 : 0xFF;
            if (alpha == 0xFF) {
                dc->surface->Set(sx, sy, p & 0x00FFFFFFu);
            } else if (alpha != 0) {
                // Blend each channel: source * a + destination * (255 - a).
                dc->surface->ForEachDevicePixel(sx, sy, [p, alpha](uint32_t& under) {
                    uint32_t out = 0;
                    for (int shift = 0; shift <= 16; shift += 8) {
                        uint32_t s = (p >> shift) & 0xFF, d = (under >> shift) & 0xFF;
                        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
                    }
                    under = out;
                });
            }
        }
    }
    Touch(*dc, r);
}

}  // namespace plat

using plat::DeviceContext;
using plat::GdiKind;
using plat::GdiObject;

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return 0;
    POINT previous = dc->position;
    dc->position = POINT{x, y};
    return static_cast<DWORD>(MAKELONG(previous.x, previous.y));
}

BOOL LineTo(HDC hdc, int xEnd, int yEnd) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return FALSE;
    if (const GdiObject* pen = plat::gdi::ObjectOf(dc->pen, GdiKind::Pen)) {
        RECT line = plat::gdi::ToSurface(*dc, RECT{dc->position.x, dc->position.y, xEnd, yEnd});
        plat::DrawLine(*dc, *pen, line.left, line.top, line.right, line.bottom);
    }
    dc->position = POINT{xEnd, yEnd};
    return TRUE;
}

// The pen's outline lies inside the rectangle (right and bottom exclusive)
// and the brush fills what is within it.  With the null pen the fill
// covers the rectangle less its right column and bottom row, as GDI does.
BOOL Rectangle(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return FALSE;
    RECT r = plat::Normalized(RECT{nLeftRect, nTopRect, nRightRect, nBottomRect});
    const GdiObject* pen = plat::gdi::ObjectOf(dc->pen, GdiKind::Pen);
    bool outline = pen != nullptr && !pen->hollow;
    RECT inside = outline ? RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}
                          : RECT{r.left, r.top, r.right - 1, r.bottom - 1};
    if (const GdiObject* brush = plat::gdi::ObjectOf(dc->brush, GdiKind::Brush))
        plat::gdi::FillWithBrush(*dc, plat::gdi::ToSurface(*dc, inside), *brush);
    if (outline && r.right > r.left && r.bottom > r.top) {
        RECT s = plat::gdi::ToSurface(*dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1});
        plat::DrawLine(*dc, *pen, s.left, s.top, s.right, s.top);
        plat::DrawLine(*dc, *pen, s.right, s.top, s.right, s.bottom);
        plat::DrawLine(*dc, *pen, s.right, s.bottom, s.left, s.bottom);
        plat::DrawLine(*dc, *pen, s.left, s.bottom, s.left, s.top);
        // A one-pixel rectangle has no length to draw: ink its only point.
        if (s.left == s.right && s.top == s.bottom) plat::DrawLine(*dc, *pen, s.left, s.top, s.left + 1, s.top);
    }
    return TRUE;
}

namespace {

// The DC and brush of a FillRect or FrameRect, or false when either is bad.
bool BrushCall(HDC hdc, const RECT* lprc, HBRUSH hbr, DeviceContext** dc, const GdiObject** brush,
               GdiObject* scratch) {
    *dc = plat::gdi::Dc(hdc);
    *brush = plat::gdi::BrushOf(hbr, scratch);
    return *dc != nullptr && lprc != nullptr && *brush != nullptr;
}

}  // namespace

int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc;
    const GdiObject* brush;
    GdiObject scratch;
    if (!BrushCall(hdc, lprc, hbr, &dc, &brush, &scratch)) return FALSE;
    plat::gdi::FillWithBrush(*dc, plat::gdi::ToSurface(*dc, *lprc), *brush);
    return TRUE;
}

// A one-pixel border of the brush just inside the rectangle.
int FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    DeviceContext* dc;
    const GdiObject* brush;
    GdiObject scratch;
    if (!BrushCall(hdc, lprc, hbr, &dc, &brush, &scratch)) return FALSE;
    RECT r = plat::gdi::ToSurface(*dc, *lprc);
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top, r.left + 1, r.bottom},
                          {r.right - 1, r.top, r.right, r.bottom}};
    for (const RECT& edge : edges) plat::gdi::FillWithBrush(*dc, edge, *brush);
    return TRUE;
}

void InvertRect(HDC hdc, const RECT* lprc) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lprc == nullptr) return;
    plat::gdi::InvertPixels(*dc, plat::gdi::ToSurface(*dc, *lprc), false);
}

// A dotted one-pixel frame drawn by inverting, so a second call removes it.
void DrawFocusRect(HDC hdc, const RECT* lprc) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lprc == nullptr) return;
    RECT r = plat::gdi::ToSurface(*dc, *lprc);
    if (r.right <= r.left || r.bottom <= r.top) return;
    // Each pixel of the frame belongs to exactly one edge.
    const RECT edges[] = {{r.left, r.top, r.right, r.top + 1},
                          {r.left, r.bottom - 1, r.right, r.bottom},
                          {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                          {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    int count = r.bottom - r.top == 1 ? 1 : 4;
    if (r.right - r.left == 1 && count == 4) count = 3;
    for (int i = 0; i < count; ++i) plat::gdi::InvertPixels(*dc, edges[i], true);
}

// Answers the colour the pixel had; CLR_INVALID (0xFFFFFFFF) outside the clip.
COLORREF SetPixel(HDC hdc, int nXPos, int nYPos, COLORREF clrref) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return 0xFFFFFFFFu;
    RECT s = plat::gdi::Clipped(*dc, plat::gdi::ToSurface(*dc, RECT{nXPos, nYPos, nXPos + 1, nYPos + 1}));
    if (s.right <= s.left) return 0xFFFFFFFFu;
    plat::gdi::PutPixel(*dc, s.left, s.top, plat::gdi::ToPixel(clrref));
    plat::gdi::Touch(*dc, s);
    return clrref & 0x00FFFFFFu;
}

COLORREF GetPixel(HDC hdc, int nXPos, int nYPos) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return 0xFFFFFFFFu;
    RECT s = plat::gdi::Clipped(*dc, plat::gdi::ToSurface(*dc, RECT{nXPos, nYPos, nXPos + 1, nYPos + 1}));
    if (s.right <= s.left) return 0xFFFFFFFFu;
    return plat::gdi::ToColorRef(dc->surface->At(s.left, s.top));
}

// An icon is a picture with alpha: bitmaps made by CreateBitmapFromPixels
// from an icon resource are drawn through their alpha byte.
BOOL DrawIcon(HDC hdc, int x, int y, HICON hicon) {
    const GdiObject* icon = plat::gdi::ObjectOf(hicon, GdiKind::Icon);
    if (icon == nullptr) icon = plat::gdi::ObjectOf(hicon, GdiKind::Bitmap);
    if (icon == nullptr || plat::gdi::Dc(hdc) == nullptr) return FALSE;
    plat::DrawPixels(hdc, x, y, icon->cx, icon->cy, icon->pixels.data(), true);
    return TRUE;
}
