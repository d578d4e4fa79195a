// gdi_state.h - the GDI part of the layer's state: the object table
// (pens, brushes, fonts, bitmaps, icons), the device contexts and the
// font faces.  Shared by the gdi_*.cpp files only.
#pragma once
#ifndef KAVR_INSIDE_GDI
#error "gdi_state.h is GDI's own header: a program includes win16.h"
#endif

#include <map>
#include <memory>
#include <vector>

#include "font_face.h"
#include "gdi_internal.h"
#include "layer.h"

namespace plat {

enum class GdiKind { Pen, Brush, Font, Bitmap, Icon };

struct GdiObject {
    GdiKind kind = GdiKind::Pen;
    bool stock = false;        // never counted, never deleted
    int selections = 0;        // how many live DCs hold it selected
    // Pen
    int penStyle = PS_SOLID;
    int penWidth = 1;
    // Pen or solid brush colour, as a pixel 0x00RRGGBB.
    uint32_t pixel = 0;
    // Brush: hollow (NULL_BRUSH), solid, or a pattern tiled from the DC's origin.
    bool hollow = false;
    // Bitmap, icon or brush pattern: cx x cy pixels (alpha in the top byte for icons).
    int cx = 0, cy = 0;
    std::vector<uint32_t> pixels;
    // Font
    FontFace* face = nullptr;
};

struct DeviceContext {
    Surface* surface = nullptr;
    int originX = 0, originY = 0;   // surface position of the client's (0,0)
    RECT clip = {0, 0, 0, 0};       // surface pixels
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    POINT position = {0, 0};        // MoveTo's current position, client coordinates
};

// Handles 1..kFirstHandle-1 are never given out: small values stand for
// system colours where a brush is expected ((HBRUSH)(COLOR_BTNFACE + 1)).
constexpr int kFirstHandle = 32;
constexpr int kLastHandle = 65535;

}  // namespace plat

struct plat::GdiState {
    std::map<int, GdiObject> objects;
    std::map<int, DeviceContext> dcs;
    int lastObject = kFirstHandle - 1;
    int lastDc = kFirstHandle - 1;
    std::map<int, HGDIOBJ> stock;            // GetStockObject index -> handle
    std::unique_ptr<FontFace> systemFace;    // made on first use
    // The faces text is drawn with on a dense screen, by pixel size (made on first use).
    std::map<int, std::unique_ptr<FontFace>> deviceFaces;
    HFONT systemFont = nullptr, dialogFont = nullptr;
};

namespace plat {
std::unique_ptr<GdiState> CreateGdiState();
}  // namespace plat

namespace plat::gdi {

// The current layer's GDI state, or nullptr when no layer exists.
GdiState* State();
// The object or DC behind a handle, nullptr when stale or of another kind.
GdiObject* Object(HGDIOBJ handle);
GdiObject* ObjectOf(HGDIOBJ handle, GdiKind kind);
DeviceContext* Dc(HDC hdc);
// Adds an object to the table; returns its handle, or 0 when it is full.
HGDIOBJ AddObject(GdiState* state, GdiObject object);
// Creates the stock objects of a fresh state.
void CreateStockObjects(GdiState* state);
// COLORREF 0x00BBGGRR to pixel 0x00RRGGBB and back.
uint32_t ToPixel(COLORREF color);
COLORREF ToColorRef(uint32_t pixel);
// The face of a font handle (the system face for stale handles).
FontFace* FaceOf(HFONT font);
// The same face at scale times its size, which draws its text on a
// surface of that scale (face itself at scale 1).
FontFace* DeviceFace(FontFace* face, int scale);

}  // namespace plat::gdi
