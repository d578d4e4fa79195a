// gdi_dc.cpp - device contexts on a surface: creation, clipping, the
// selected objects and the colour and mode attributes.
#include <algorithm>

#include "gdi_state.h"
#include "kernel_handles.h"

namespace plat {

namespace {

// An intersection with no overlap comes out as an empty rectangle, never an inverted one:
// {0,0,10,10} with {20,5,30,8} first gives right 10 below left 20, and right is then raised to 20,
// leaving width 0.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Moves a selection count from the old object to the new one.
void Reselect(HGDIOBJ oldObject, HGDIOBJ newObject) {
    if (GdiObject* o = gdi::Object(oldObject)) --o->selections;
    if (GdiObject* n = gdi::Object(newObject)) ++n->selections;
}

}  // namespace

HDC CreateSurfaceDC(Surface* surface, int originX, int originY, const RECT& clip) {
    GdiState* state = gdi::State();
    if (state == nullptr || surface == nullptr) return nullptr;
    // The search gets the last number handed out, so lastDc has to be updated after each success;
    // 0 means no number was free.
    int id = NextFreeHandle(state->dcs, state->lastDc, kFirstHandle, kLastHandle);
    if (id == 0) return nullptr;
    state->lastDc = id;
    DeviceContext dc;
    dc.surface = surface;
    dc.originX = originX;
    dc.originY = originY;
    // The clip is in surface pixels and is not shifted by the origin. Cutting it to the surface
    // here keeps drawing that honours it inside the pixel buffer.
    dc.clip = Intersect(clip, RECT{0, 0, surface->width, surface->height});
    dc.pen = static_cast<HPEN>(state->stock[BLACK_PEN]);
    dc.brush = static_cast<HBRUSH>(state->stock[WHITE_BRUSH]);
    dc.font = state->systemFont;
    // The default objects are counted like selected ones, because DeleteSurfaceDC takes one count
    // off whatever the DC holds at the end.
    Reselect(nullptr, dc.pen);
    Reselect(nullptr, dc.brush);
    Reselect(nullptr, dc.font);
    state->dcs.emplace(id, dc);
    return HandleFromNumber<HDC>(id);
}

void DeleteSurfaceDC(HDC hdc) {
    GdiState* state = gdi::State();
    DeviceContext* dc = gdi::Dc(hdc);
    if (state == nullptr || dc == nullptr) return;
    // The counts are released first, while the entry that dc refers to still exists; the erase
    // ends it.
    Reselect(dc->pen, nullptr);
    Reselect(dc->brush, nullptr);
    Reselect(dc->font, nullptr);
    state->dcs.erase(HandleNumber(hdc));
}

void SetSurfaceDCClip(HDC hdc, const RECT& clip) {
    // The clip can only shrink: {0,0,100,50} narrowed by {20,10,200,40} becomes {20,10,100,40}.
    // Going back to a larger area takes a new DC.
    if (DeviceContext* dc = gdi::Dc(hdc)) dc->clip = Intersect(dc->clip, clip);
}

namespace gdi {

DeviceContext* Dc(HDC hdc) {
    GdiState* state = State();
    return state != nullptr ? FindHandle(state->dcs, hdc) : nullptr;
}

}  // namespace gdi

}  // namespace plat

using plat::DeviceContext;
using plat::GdiKind;

// Pens, brushes and fonts can be selected; bitmaps only into memory DCs,
// which this layer does not have, so selecting one fails (returns 0).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    plat::GdiObject* object = plat::gdi::Object(hgdiobj);
    if (dc == nullptr || object == nullptr) return nullptr;
    // The object's kind picks the field to replace, so one call serves all three; any other kind
    // leaves before a count or field has changed.
    HGDIOBJ* slot = nullptr;
    switch (object->kind) {
        case GdiKind::Pen: slot = reinterpret_cast<HGDIOBJ*>(&dc->pen); break;
        case GdiKind::Brush: slot = reinterpret_cast<HGDIOBJ*>(&dc->brush); break;
        case GdiKind::Font: slot = reinterpret_cast<HGDIOBJ*>(&dc->font); break;
        default: return nullptr;
    }
    HGDIOBJ previous = *slot;
    // Selecting the object that is already in place takes one count off and puts it back, so the
    // total stays right.
    plat::Reselect(previous, hgdiobj);
    *slot = hgdiobj;
    return previous;
}

int SetBkMode(HDC hdc, int fnBkMode) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    // 0 is neither of the two modes, so callers can tell a failure from a previous mode.
    if (dc == nullptr || (fnBkMode != TRANSPARENT && fnBkMode != OPAQUE)) return 0;
    int previous = dc->bkMode;
    dc->bkMode = fnBkMode;
    return previous;
}

int GetBkMode(HDC hdc) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    return dc != nullptr ? dc->bkMode : 0;
}

// The colour setters answer CLR_INVALID (0xFFFFFFFF) for a bad DC, as GDI does.
namespace {

COLORREF ExchangeColor(HDC hdc, COLORREF DeviceContext::*member, COLORREF color) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr) return 0xFFFFFFFFu;
    COLORREF previous = dc->*member;
    // Only the low 24 bits are kept, so 0x02123456 is stored as 0x00123456, and no colour set here
    // can read back as the error value.
    dc->*member = color & 0x00FFFFFFu;
    return previous;
}

COLORREF ReadColor(HDC hdc, COLORREF DeviceContext::*member) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    return dc != nullptr ? dc->*member : 0xFFFFFFFFu;
}

}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF clrref) { return ExchangeColor(hdc, &DeviceContext::bkColor, clrref); }
COLORREF GetBkColor(HDC hdc) { return ReadColor(hdc, &DeviceContext::bkColor); }
COLORREF SetTextColor(HDC hdc, COLORREF clrref) { return ExchangeColor(hdc, &DeviceContext::textColor, clrref); }
COLORREF GetTextColor(HDC hdc) { return ReadColor(hdc, &DeviceContext::textColor); }
