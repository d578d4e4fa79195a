// font_stock.cpp - the layer's two fonts and their measures.
//
// The system font is DejaVu Sans Condensed at 14 px, mono hinted: its
// average width of the letters rounds to 8 and its line height is 16, so the
// dialog base units are the 8 and 16 that the program's layout was drawn
// for.  The condensed face is chosen because the layouts were drawn for a
// narrow bitmap font: in the regular face "TV Drop Frame:" and "Divide by
// Zero Errors" are wider than the controls that hold them.  The dialog font
// that "MS Sans Serif" 8 pt maps to is the same 14 px face: dialogs then
// have the same units (8, 16) as the main window, their controls line up
// with the sizes the templates were made for, and the text stays legible.
#include <cstring>

#include "gdi_state.h"
#include "gdi_text_layout.h"

namespace plat {

namespace {

constexpr int kSystemFontPixels = 14;

}  // namespace

namespace gdi {

FontFace* FaceOf(HFONT font) {
    GdiState* state = State();
    if (state == nullptr) return nullptr;
    if (!state->systemFace) state->systemFace = std::make_unique<FontFace>(kSystemFontPixels);
    GdiObject* object = ObjectOf(font, GdiKind::Font);
    if (object != nullptr && object->face != nullptr) return object->face;
    return state->systemFace.get();
}

FontFace* DeviceFace(FontFace* face, int scale) {
    GdiState* state = State();
    if (state == nullptr || face == nullptr || scale <= 1) return face;
    int size = face->PixelSize() * scale;
    std::unique_ptr<FontFace>& device = state->deviceFaces[size];
    if (!device) device = std::make_unique<FontFace>(size);
    return device.get();
}

}  // namespace gdi

HFONT SystemFont() {
    GdiState* state = gdi::State();
    return state != nullptr ? state->systemFont : nullptr;
}

HFONT DialogFont() {
    GdiState* state = gdi::State();
    return state != nullptr ? state->dialogFont : nullptr;
}

void FontUnits(HFONT font, int* averageWidth, int* height) {
    FontFace* face = gdi::FaceOf(font);
    if (averageWidth != nullptr) *averageWidth = face != nullptr ? face->AverageWidth() : 8;
    if (height != nullptr) *height = face != nullptr ? face->Height() : 16;
}

int TextWidth(HFONT font, const char* text, int length, bool noPrefix) {
    FontFace* face = gdi::FaceOf(font);
    if (face == nullptr || text == nullptr) return 0;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    return gdi::LayOutLine(*face, text, length, !noPrefix, false).width;
}

}  // namespace plat
