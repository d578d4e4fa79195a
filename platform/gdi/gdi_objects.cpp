// gdi_objects.cpp - the GDI object table: stock objects, pens, brushes,
// bitmaps, DeleteObject and the count of live objects.
#include <algorithm>

#include "gdi_state.h"
#include "kernel_handles.h"

namespace plat {

namespace {

// The stock objects, in GetStockObject's numbering.
struct StockDef {
    int index;
    GdiKind kind;
    bool hollow;     // NULL_BRUSH / NULL_PEN
    COLORREF color;
};
constexpr StockDef kStock[] = {
    {WHITE_BRUSH, GdiKind::Brush, false, RGB(255, 255, 255)},   // window background
    {LTGRAY_BRUSH, GdiKind::Brush, false, RGB(192, 192, 192)},  // button face grey
    {GRAY_BRUSH, GdiKind::Brush, false, RGB(128, 128, 128)},    // shadow grey
    {DKGRAY_BRUSH, GdiKind::Brush, false, RGB(64, 64, 64)},     // dark grey
    {BLACK_BRUSH, GdiKind::Brush, false, RGB(0, 0, 0)},         // black
    {NULL_BRUSH, GdiKind::Brush, true, RGB(0, 0, 0)},           // paints nothing
    {WHITE_PEN, GdiKind::Pen, false, RGB(255, 255, 255)},       // white 1 px line
    {BLACK_PEN, GdiKind::Pen, false, RGB(0, 0, 0)},             // black 1 px line
    {NULL_PEN, GdiKind::Pen, true, RGB(0, 0, 0)},               // draws nothing
};
static_assert(sizeof(kStock) / sizeof(kStock[0]) == 9, "six stock brushes and three stock pens");


}  // namespace

std::unique_ptr<GdiState> CreateGdiState() {
    auto state = std::make_unique<GdiState>();
    gdi::CreateStockObjects(state.get());
    return state;
}

namespace gdi {

GdiState* State() { return CurrentPart(&Layer::gdi); }

GdiObject* Object(HGDIOBJ handle) {
    GdiState* state = State();
    return state != nullptr ? FindHandle(state->objects, handle) : nullptr;
}

GdiObject* ObjectOf(HGDIOBJ handle, GdiKind kind) {
    GdiObject* object = Object(handle);
    return object != nullptr && object->kind == kind ? object : nullptr;
}

HGDIOBJ AddObject(GdiState* state, GdiObject object) {
    int id = NextFreeHandle(state->objects, state->lastObject, kFirstHandle, kLastHandle);
    if (id == 0) return nullptr;
    state->lastObject = id;
    state->objects.emplace(id, std::move(object));
    return HandleFromNumber<HGDIOBJ>(id);
}

void CreateStockObjects(GdiState* state) {
    for (const StockDef& def : kStock) {
        GdiObject object;
        object.kind = def.kind;
        object.stock = true;
        object.hollow = def.hollow;
        if (def.hollow && def.kind == GdiKind::Pen) object.penStyle = PS_NULL;
        object.pixel = ToPixel(def.color);
        state->stock[def.index] = AddObject(state, std::move(object));
    }
    // The fonts are stock objects too; their face is loaded on first use.
    GdiObject font;
    font.kind = GdiKind::Font;
    font.stock = true;
    state->systemFont = static_cast<HFONT>(AddObject(state, font));
    state->dialogFont = static_cast<HFONT>(AddObject(state, font));
    state->stock[SYSTEM_FONT] = state->systemFont;
    state->stock[ANSI_VAR_FONT] = state->dialogFont;
}

uint32_t ToPixel(COLORREF color) {
    return (static_cast<uint32_t>(GetRValue(color)) << 16) | (static_cast<uint32_t>(GetGValue(color)) << 8) |
           GetBValue(color);
}

COLORREF ToColorRef(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace gdi

int LiveGdiObjects() {
    GdiState* state = gdi::State();
    if (state == nullptr) return 0;
    return static_cast<int>(std::count_if(state->objects.begin(), state->objects.end(),
                                          [](const auto& entry) { return !entry.second.stock; }));
}

HBITMAP CreateBitmapFromPixels(int cx, int cy, const uint32_t* pixels) {
    GdiState* state = gdi::State();
    // A picture larger than any screen is refused rather than allocated.
    if (state == nullptr || pixels == nullptr || cx <= 0 || cy <= 0 || cx > 8192 || cy > 8192) return nullptr;
    GdiObject bitmap;
    bitmap.kind = GdiKind::Bitmap;
    bitmap.cx = cx;
    bitmap.cy = cy;
    bitmap.pixels.assign(pixels, pixels + static_cast<size_t>(cx) * cy);
    return static_cast<HBITMAP>(gdi::AddObject(state, std::move(bitmap)));
}

}  // namespace plat

using plat::GdiKind;
using plat::GdiObject;

HGDIOBJ GetStockObject(int fnObject) {
    plat::GdiState* state = plat::gdi::State();
    if (state == nullptr) return nullptr;
    auto it = state->stock.find(fnObject);
    return it != state->stock.end() ? it->second : nullptr;
}

// PS_NULL pens draw nothing; a width below 1 draws as 1 pixel, as on Windows.
HPEN CreatePen(int fnPenStyle, int nWidth, COLORREF clrref) {
    plat::GdiState* state = plat::gdi::State();
    if (state == nullptr || fnPenStyle < PS_SOLID || fnPenStyle > PS_NULL) return nullptr;
    GdiObject pen;
    pen.kind = GdiKind::Pen;
    pen.penStyle = fnPenStyle;
    pen.hollow = fnPenStyle == PS_NULL;
    // Wide pens are capped: a line is never wider than a screen.
    pen.penWidth = std::clamp(nWidth, 1, 256);
    pen.pixel = plat::gdi::ToPixel(clrref);
    return static_cast<HPEN>(plat::gdi::AddObject(state, std::move(pen)));
}

HBRUSH CreateSolidBrush(COLORREF clrref) {
    plat::GdiState* state = plat::gdi::State();
    if (state == nullptr) return nullptr;
    GdiObject brush;
    brush.kind = GdiKind::Brush;
    brush.pixel = plat::gdi::ToPixel(clrref);
    return static_cast<HBRUSH>(plat::gdi::AddObject(state, std::move(brush)));
}

// The brush keeps its own copy of the bitmap's pixels, so the bitmap may
// be deleted while the brush lives (or the other way round).
HBRUSH CreatePatternBrush(HBITMAP hbmp) {
    plat::GdiState* state = plat::gdi::State();
    GdiObject* bitmap = plat::gdi::ObjectOf(hbmp, GdiKind::Bitmap);
    if (state == nullptr || bitmap == nullptr) return nullptr;
    GdiObject brush;
    brush.kind = GdiKind::Brush;
    brush.cx = bitmap->cx;
    brush.cy = bitmap->cy;
    brush.pixels = bitmap->pixels;
    return static_cast<HBRUSH>(plat::gdi::AddObject(state, std::move(brush)));
}

// Stock objects: TRUE and nothing happens (they live as long as the layer).
// An object selected into a live DC is refused and kept, as Windows does.
BOOL DeleteObject(HGDIOBJ hgdiobj) {
    plat::GdiState* state = plat::gdi::State();
    GdiObject* object = plat::gdi::Object(hgdiobj);
    if (state == nullptr || object == nullptr) return FALSE;
    if (object->stock) return TRUE;
    if (object->selections > 0) return FALSE;
    state->objects.erase(plat::HandleNumber(hgdiobj));
    return TRUE;
}
