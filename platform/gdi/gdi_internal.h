// gdi_internal.h - what the window manager and the controls need of GDI
// beyond the public calls: pixel surfaces, device contexts on them, the
// layer's fonts and pictures.
#pragma once
#ifndef KAVR_INSIDE_GDI
#error "gdi_internal.h is GDI's own header: a program includes win16.h"
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gdi.h"

namespace plat {

// The pixels of one top-level window, frame included: 0x00RRGGBB, top row
// first.  Everything is laid out in layer pixels (width x height); the
// pixels are kept at the device's resolution, scale device pixels each way
// for every layer pixel, so that text can be drawn at that resolution while
// lines, fills and pictures cover whole layer pixels.  At scale 1 the two
// are one.
struct Surface {
    int width = 0, height = 0;   // layer pixels
    int scale = 1;               // device pixels per layer pixel, each way
    std::vector<uint32_t> pixels;   // (width * scale) x (height * scale)
    // Union of what changed since the last present (left, top, right,
    // bottom), in layer pixels.
    RECT dirty = {0, 0, 0, 0};

    int Stride() const { return width * scale; }
    // The device pixel at the top-left corner of layer pixel (x, y).
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * scale * Stride() + static_cast<size_t>(x) * scale]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * scale * Stride() + static_cast<size_t>(x) * scale]; }
    // Applies f to every device pixel of layer pixel (x, y).
    template <typename F>
    void ForEachDevicePixel(int x, int y, F f) {
        if (scale == 1) {
            f(pixels[static_cast<size_t>(y) * width + x]);
            return;
        }
        for (int dy = 0; dy < scale; ++dy) {
            uint32_t* row = &pixels[(static_cast<size_t>(y) * scale + dy) * Stride() + static_cast<size_t>(x) * scale];
            for (int dx = 0; dx < scale; ++dx) f(row[dx]);
        }
    }
    void Set(int x, int y, uint32_t pixel) {
        ForEachDevicePixel(x, y, [pixel](uint32_t& p) { p = pixel; });
    }
    // Sets every device pixel of the layer pixels r (inside the surface), a
    // device row at a time: a window's background and its buttons' faces
    // are most of what a paint draws.
    void Fill(const RECT& r, uint32_t pixel) {
        size_t count = static_cast<size_t>(r.right - r.left) * scale;
        for (int y = r.top * scale; y < r.bottom * scale; ++y)
            std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(y) * Stride() + static_cast<size_t>(r.left) * scale),
                        count, pixel);
    }
};

// A device context that draws into surface: the window's client point (0,0)
// sits at (originX, originY) of the surface, and nothing is drawn outside
// clip (surface pixels).  The DC starts with the system font, the black pen,
// the white brush, OPAQUE, white background and black text.  Every drawing
// call adds what it touched to surface->dirty.
HDC CreateSurfaceDC(Surface* surface, int originX, int originY, const RECT& clip);
// Frees a DC made by CreateSurfaceDC; objects selected into it stay alive.
void DeleteSurfaceDC(HDC hdc);
// Narrows the clip of a DC (surface pixels), for example to a paint's invalid area.
void SetSurfaceDCClip(HDC hdc, const RECT& clip);

// The layer's fonts, stock objects that are never deleted: the system font
// (DejaVu Sans 14 px, mono hinted) and the dialog font that "MS Sans Serif"
// 8 pt maps to.
HFONT SystemFont();
HFONT DialogFont();
// Average width of the 52 letters A-Z a-z (rounded) and the line height.
void FontUnits(HFONT font, int* averageWidth, int* height);
// Width of a text in a font, as DrawText would draw it: unless noPrefix, a
// single '&' marks a mnemonic and takes no room, and "&&" is one '&'.
// length < 0: up to the NUL.
int TextWidth(HFONT font, const char* text, int length, bool noPrefix);

// A bitmap from an image resource (cx x cy pixels, 0x00RRGGBB or alpha in
// the top byte); and drawing such pixels at a point of a DC.
HBITMAP CreateBitmapFromPixels(int cx, int cy, const uint32_t* pixels);
void DrawPixels(HDC hdc, int x, int y, int cx, int cy, const uint32_t* pixels, bool useAlpha);

// GDI objects created and not yet deleted (stock objects not counted).
int LiveGdiObjects();

}  // namespace plat
