// gdi_raster.cpp - clipping, brush fills and the surface's dirty area.
#include "gdi_raster.h"

#include <algorithm>

namespace plat::gdi {

namespace {

// Right and bottom are exclusive, so a rectangle whose edges meet is empty as well as one whose
// edges have crossed.
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Where a surface coordinate falls in a pattern of n pixels whose 0 sits
// on the DC's origin, so a window's background stays put whatever part is
// repainted.
int PatternIndex(int surface, int origin, int n) {
    int i = (surface - origin) % n;
    return i < 0 ? i + n : i;
}

// A pattern brush, a row at a time: the pattern's column steps along with x.
void FillWithPattern(const DeviceContext& dc, const RECT& r, const GdiObject& brush) {
    for (int y = r.top; y < r.bottom; ++y) {
        const uint32_t* row = &brush.pixels[static_cast<size_t>(PatternIndex(y, dc.originY, brush.cy)) * brush.cx];
        int px = PatternIndex(r.left, dc.originX, brush.cx);
        for (int x = r.left; x < r.right; ++x) {
            dc.surface->Set(x, y, row[px] & 0x00FFFFFFu);
            if (++px == brush.cx) px = 0;
        }
    }
}

}  // namespace

RECT ToSurface(const DeviceContext& dc, const RECT& client) {
    // 64-bit sums, clamped, so far-off coordinates cannot overflow.
    auto shift = [](int v, int by) {
        // The limit of 2^29 on either side also keeps the difference of two shifted edges within
        // an int.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) + by, -(1 << 29), 1 << 29));
    };
    return RECT{shift(client.left, dc.originX), shift(client.top, dc.originY), shift(client.right, dc.originX),
                shift(client.bottom, dc.originY)};
}

RECT Clipped(const DeviceContext& dc, const RECT& r) {
    RECT c = {std::max(r.left, dc.clip.left), std::max(r.top, dc.clip.top), std::min(r.right, dc.clip.right),
              std::min(r.bottom, dc.clip.bottom)};
    // Rectangles that don't meet give crossed edges; they become all zeros, so callers see one
    // form of empty.
    if (IsEmpty(c)) c = RECT{0, 0, 0, 0};
    return c;
}

void Touch(const DeviceContext& dc, const RECT& r) {
    if (IsEmpty(r)) return;
    RECT& d = dc.surface->dirty;
    // An empty dirty area has to be replaced, not merged: joining {0,0,0,0} with {10,10,20,20}
    // would stretch it to the surface's corner.
    if (IsEmpty(d)) {
        d = r;
        return;
    }
    d = RECT{std::min(d.left, r.left), std::min(d.top, r.top), std::max(d.right, r.right),
             std::max(d.bottom, r.bottom)};
}

void PutPixel(const DeviceContext& dc, int sx, int sy, uint32_t pixel) {
    if (sx < dc.clip.left || sx >= dc.clip.right || sy < dc.clip.top || sy >= dc.clip.bottom) return;
    dc.surface->Set(sx, sy, pixel);
}

void FillWithBrush(const DeviceContext& dc, const RECT& surfaceRect, const GdiObject& brush) {
    RECT r = Clipped(dc, surfaceRect);
    if (IsEmpty(r) || brush.hollow) return;
    bool pattern = brush.cx > 0 && brush.cy > 0 && !brush.pixels.empty();
    if (pattern) {
        FillWithPattern(dc, r, brush);
    } else {
        dc.surface->Fill(r, brush.pixel);
    }
    Touch(dc, r);
}

const GdiObject* BrushOf(HBRUSH hbr, GdiObject* scratch) {
    // Real handles start at kFirstHandle (32), above the largest colour value (21), so the two
    // readings of hbr can't collide. The result may point into scratch, which must then outlive
    // its use.
    if (const GdiObject* brush = ObjectOf(hbr, GdiKind::Brush)) return brush;
    uintptr_t value = reinterpret_cast<uintptr_t>(hbr);
    if (value < 1 || value > COLOR_BTNHIGHLIGHT + 1) return nullptr;
    *scratch = GdiObject{};
    scratch->kind = GdiKind::Brush;
    // COLOR_BTNFACE is index 15, so the value 16 gives GetSysColor(15), the light grey 0xC0C0C0.
    scratch->pixel = ToPixel(GetSysColor(static_cast<int>(value) - 1));
    return scratch;
}

void InvertPixels(const DeviceContext& dc, const RECT& surfaceRect, bool dotted) {
    RECT r = Clipped(dc, surfaceRect);
    if (IsEmpty(r)) return;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // Dotted: every other pixel, in a checker fixed to the DC's origin.
            if (dotted && ((x - dc.originX + y - dc.originY) & 1) != 0) continue;
            dc.surface->ForEachDevicePixel(x, y, [](uint32_t& p) { p ^= 0x00FFFFFFu; });
        }
    }
    Touch(dc, r);
}

}  // namespace plat::gdi
