// gdi_text.cpp - TextOut, DrawText, GetTextExtent and GetTextMetrics.
#include <algorithm>
#include <cstring>

#include "gdi_raster.h"
#include "gdi_text_layout.h"

namespace plat {

namespace {

using gdi::TextLine;

// An empty rectangle adds nothing, so the other one is returned unchanged. Without this, the {0,
// 0, 0, 0} that Clipped gives for nothing left would pull the result to the surface's corner: with
// {10, 5, 20, 15} it would become {0, 0, 20, 15}.
RECT Union(const RECT& a, const RECT& b) {
    if (a.right <= a.left || a.bottom <= a.top) return b;
    if (b.right <= b.left || b.bottom <= b.top) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Draws a laid-out line with its cell's top-left at client (x, y): the
// background of the cells first when OPAQUE, then the glyphs' ink and the
// mnemonic underlines in the text colour.  extraClip (client) narrows the DC's clip.
void DrawLine(DeviceContext dc, FontFace& face, const TextLine& line, int x, int y, const RECT* extraClip) {
    // dc is a copy, so the narrower clip ends with this line of text and the caller's DC keeps its
    // own.
    if (extraClip != nullptr) dc.clip = gdi::Clipped(dc, gdi::ToSurface(dc, *extraClip));
    RECT cell = gdi::ToSurface(dc, RECT{x, y, x + line.width, y + face.Height()});
    // The whole visible cell counts as changed, even when no background is filled.
    RECT touched = gdi::Clipped(dc, cell);
    if (dc.bkMode == OPAQUE) {
        // A default object has no pattern size and is not hollow, so FillWithBrush takes its solid
        // path; it never looks at kind.
        GdiObject background;
        background.pixel = gdi::ToPixel(dc.bkColor);
        gdi::FillWithBrush(dc, cell, background);
    }
    uint32_t ink = gdi::ToPixel(dc.textColor);
    int baseline = cell.top + face.Ascent();
    int scale = dc.surface->scale;
    // On a dense surface the glyphs come from the face at the device's
    // size, each at its layer place (the layout is the layer font's).
    FontFace& drawn = scale > 1 ? *gdi::DeviceFace(&face, scale) : face;
    // The glyph loops write device pixels straight into the surface's memory, so this scaled clip
    // is their only bound. At scale 2 a clip from 10 to 50 becomes 20 to 100.
    RECT deviceClip = {dc.clip.left * scale, dc.clip.top * scale, dc.clip.right * scale, dc.clip.bottom * scale};
    for (size_t i = 0; i < line.chars.size(); ++i) {
        const Glyph& glyph = drawn.GlyphOf(static_cast<unsigned char>(line.chars[i]));
        // The layer position is scaled first and the glyph's own offsets, already in device
        // pixels, are added after. With cell.left 10, pen position 7, scale 2 and glyph.left 1,
        // left is 35. glyph.top counts upwards from the baseline, so it is subtracted.
        int left = (cell.left + line.x[i]) * scale + glyph.left, top = baseline * scale - glyph.top;
        for (int gy = 0; gy < glyph.height; ++gy) {
            int y = top + gy;
            if (y < deviceClip.top || y >= deviceClip.bottom) continue;
            uint32_t* row = dc.surface->pixels.data() + static_cast<size_t>(y) * dc.surface->Stride();
            for (int gx = 0; gx < glyph.width; ++gx) {
                int x = left + gx;
                if (x >= deviceClip.left && x < deviceClip.right && glyph.ink[static_cast<size_t>(gy) * glyph.width + gx])
                    row[x] = ink;
            }
        }
        // Rounds outwards to whole layer pixels: down at left and top, up at right and bottom. At
        // scale 2 a glyph at 35, 5 wide, covers layer pixels 17 to 20. FloorDiv matters left of
        // the surface, where plain division would turn -1 / 2 into 0.
        RECT inLayer = {gdi::FloorDiv(left, scale), gdi::FloorDiv(top, scale), gdi::FloorDiv(left + glyph.width + scale - 1, scale),
                        gdi::FloorDiv(top + glyph.height + scale - 1, scale)};
        // Ink can reach outside the cell, so each glyph's box is added to the changed area.
        touched = Union(touched, gdi::Clipped(dc, inLayer));
        if (line.underlined[i]) {
            int ux = cell.left + line.x[i];
            int advance = face.GlyphOf(static_cast<unsigned char>(line.chars[i])).advance;   // the layer's
            // One layer pixel high, just below the baseline row, and one pixel shorter than the
            // advance so that neighbouring underlines stay apart; never narrower than 1. An
            // advance of 8 at ux 20 gives 20 to 27.
            RECT underline = {ux, baseline + 1, ux + std::max(advance - 1, 1), baseline + 2};
            GdiObject pen;
            pen.pixel = ink;
            gdi::FillWithBrush(dc, underline, pen);
        }
    }
    gdi::Touch(dc, touched);
}

// Centring wins when both flags are set. For a rectangle from 10 to 110 and a width of 40, centred
// text starts at 40 and right-aligned text at 70. Text wider than the rectangle starts left of it
// when right-aligned.
int LineX(UINT format, const RECT& rc, int width) {
    if (format & DT_CENTER) return rc.left + (rc.right - rc.left - width) / 2;
    if (format & DT_RIGHT) return rc.right - width;
    return rc.left;
}

// Top of the text block: DT_VCENTER and DT_BOTTOM apply to single lines only.
int BlockTop(UINT format, const RECT& rc, int height) {
    if (!(format & DT_SINGLELINE)) return rc.top;
    // DT_BOTTOM is tested first and so wins over DT_VCENTER. Text 20 high in a rectangle from 0 to
    // 50 starts at 30 with DT_BOTTOM and at 15 with DT_VCENTER.
    if (format & DT_BOTTOM) return rc.bottom - height;
    if (format & DT_VCENTER) return rc.top + (rc.bottom - rc.top - height) / 2;
    return rc.top;
}

}  // namespace

}  // namespace plat

using plat::DeviceContext;
using plat::FontFace;

// The text is laid out without mnemonics or tab stops and clipped by the DC alone. A negative
// count fails here, whereas DrawText takes it to mean a zero-terminated string.
BOOL TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lpszString == nullptr || cbString < 0) return FALSE;
    FontFace* face = plat::gdi::FaceOf(dc->font);
    plat::gdi::TextLine line = plat::gdi::LayOutLine(*face, lpszString, cbString, false, false);
    plat::DrawLine(*dc, *face, line, nXStart, nYStart, nullptr);
    return TRUE;
}

// Returns the height of the text drawn (or measured with DT_CALCRECT, which
// sets the rectangle's right and bottom to fit the text and draws nothing).
int DrawText(HDC hdc, LPCSTR lpsz, int cb, RECT* lprc, UINT fuFormat) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lpsz == nullptr || lprc == nullptr) return 0;
    if (cb < 0) cb = static_cast<int>(std::strlen(lpsz));
    FontFace* face = plat::gdi::FaceOf(dc->font);
    bool prefix = !(fuFormat & DT_NOPREFIX), tabs = (fuFormat & DT_EXPANDTABS) != 0;
    // The rectangle's width is the wrapping limit, also with DT_CALCRECT, so a caller measuring
    // wrapped text must set left and right beforehand.
    std::vector<std::string> texts =
        plat::gdi::BreakLines(*face, std::string(lpsz, static_cast<size_t>(cb)), (fuFormat & DT_SINGLELINE) != 0,
                              (fuFormat & DT_WORDBREAK) != 0, lprc->right - lprc->left, prefix, tabs);
    std::vector<plat::gdi::TextLine> lines;
    int widest = 0;
    for (const std::string& text : texts) {
        lines.push_back(plat::gdi::LayOutLine(*face, text.data(), static_cast<int>(text.size()), prefix, tabs));
        widest = std::max(widest, lines.back().width);
    }
    int height = face->Height() * static_cast<int>(lines.size());
    if (fuFormat & DT_CALCRECT) {
        lprc->right = lprc->left + widest;
        lprc->bottom = lprc->top + height;
        return height;
    }
    int y = plat::BlockTop(fuFormat, *lprc, height);
    const RECT* clip = (fuFormat & DT_NOCLIP) ? nullptr : lprc;
    for (const plat::gdi::TextLine& line : lines) {
        // Each line is aligned by its own width, so the lines of a centred block start at
        // different x.
        plat::DrawLine(*dc, *face, line, plat::LineX(fuFormat, *lprc, line.width), y, clip);
        y += face->Height();
    }
    return height;
}

// Packs the width in the low word and the height in the high word: 50 by 16 gives 0x00100032. Bad
// arguments give 0.
DWORD GetTextExtent(HDC hdc, LPCSTR lpszString, int cbString) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lpszString == nullptr || cbString < 0) return 0;
    FontFace* face = plat::gdi::FaceOf(dc->font);
    // The same layout options as TextOut, so the width measured is the width it draws.
    int width = plat::gdi::LayOutLine(*face, lpszString, cbString, false, false).width;
    return static_cast<DWORD>(MAKELONG(width, face->Height()));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* lptm) {
    DeviceContext* dc = plat::gdi::Dc(hdc);
    if (dc == nullptr || lptm == nullptr) return FALSE;
    FontFace* face = plat::gdi::FaceOf(dc->font);
    lptm->tmHeight = face->Height();
    lptm->tmAscent = face->Ascent();
    lptm->tmDescent = face->Descent();
    // No leading is reported, which agrees with DrawText stepping by exactly the face's height
    // from line to line.
    lptm->tmInternalLeading = 0;
    lptm->tmExternalLeading = 0;
    lptm->tmAveCharWidth = face->AverageWidth();
    lptm->tmMaxCharWidth = face->MaxWidth();
    return TRUE;
}
