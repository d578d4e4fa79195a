// gdi_raster.h - pixel work shared by the drawing calls: clipping to the
// DC, filling with a brush, and recording the changed area of the surface.
#pragma once
#ifndef KAVR_INSIDE_GDI
#error "gdi_raster.h is GDI's own header: a program includes win16.h"
#endif

#include "gdi_state.h"

namespace plat::gdi {

// a / b rounded down (b > 0), also for a below 0 (backend.h).
using plat::FloorDiv;
// A client rectangle of the DC in surface pixels.
RECT ToSurface(const DeviceContext& dc, const RECT& client);
// rect clipped to the DC's clip; empty (right <= left) when nothing is left.
RECT Clipped(const DeviceContext& dc, const RECT& surfaceRect);
// Adds a rectangle (surface pixels, already clipped) to the surface's dirty area.
void Touch(const DeviceContext& dc, const RECT& surfaceRect);
// Sets one surface pixel when it lies inside the clip (no dirty bookkeeping).
void PutPixel(const DeviceContext& dc, int sx, int sy, uint32_t pixel);
// Fills a surface rectangle with a brush (clipped, dirty recorded); a
// hollow brush fills nothing.  Patterns are aligned to the DC's origin.
void FillWithBrush(const DeviceContext& dc, const RECT& surfaceRect, const GdiObject& brush);
// The brush a handle stands for: a brush object, or (HBRUSH)(COLOR_x + 1)
// as a solid brush of that system colour (written to scratch); nullptr
// for anything else.
const GdiObject* BrushOf(HBRUSH hbr, GdiObject* scratch);
// XORs every pixel of a surface rectangle with 0xFFFFFF where keep says so.
void InvertPixels(const DeviceContext& dc, const RECT& surfaceRect, bool dotted);

}  // namespace plat::gdi
