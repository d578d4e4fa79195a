// user_icons.cpp - the message box icons (MB_ICONHAND, MB_ICONQUESTION,
// MB_ICONEXCLAMATION, MB_ICONASTERISK), drawn as 32 x 32 pictures.
#include <vector>

#include "user_state.h"

namespace plat {

namespace {

constexpr int kSize = 32;
constexpr uint32_t kOpaque = 0xFF000000u;

struct Bar { int left, top, right, bottom; };   // a glyph stroke, in icon pixels

struct IconDef {
    UINT style;
    bool triangle;           // else a disc
    uint32_t ground;         // 0x00RRGGBB
    uint32_t ink;
    std::vector<Bar> glyph;
};

const IconDef kIcons[] = {
    // Stop: a red disc with a white cross (the strokes are drawn as diagonals).
    {MB_ICONHAND, false, 0xE00000, 0xFFFFFF, {}},
    // Question: a white disc with a blue question mark.
    {MB_ICONQUESTION, false, 0xFFFFFF, 0x0000C0,
     {{11, 7, 21, 10}, {18, 7, 21, 16}, {14, 14, 21, 17}, {14, 14, 17, 21}, {14, 23, 17, 26}}},
    // Exclamation: a yellow triangle with a black exclamation mark.
    {MB_ICONEXCLAMATION, true, 0xFFE000, 0x000000, {{14, 11, 18, 22}, {14, 24, 18, 27}}},
    // Information: a blue disc with a white i.
    {MB_ICONASTERISK, false, 0x0000C0, 0xFFFFFF, {{14, 6, 18, 10}, {14, 12, 18, 26}, {12, 24, 20, 26}}},
};
static_assert(sizeof(kIcons) / sizeof(kIcons[0]) == 4, "one row per message box icon");

bool InShape(const IconDef& icon, int x, int y) {
    if (icon.triangle) {
        int half = (y - 2) / 2;   // widens by one pixel each side every two rows
        return y >= 2 && y < 30 && x >= 16 - half - 1 && x <= 15 + half + 1;
    }
    int dx = 2 * x - 31, dy = 2 * y - 31;
    return dx * dx + dy * dy <= 30 * 30;
}

bool InGlyph(const IconDef& icon, int x, int y) {
    if (icon.style == MB_ICONHAND) {
        bool band = (x - y >= -2 && x - y <= 2) || (x + y >= 29 && x + y <= 33);
        return band && x >= 8 && x < 24 && y >= 8 && y < 24;
    }
    for (const Bar& b : icon.glyph)
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return true;
    return false;
}

}  // namespace

void DrawStockIcon(HDC hdc, int x, int y, UINT mbIcon) {
    for (const IconDef& icon : kIcons) {
        if (icon.style != (mbIcon & MB_ICONMASK)) continue;
        std::vector<uint32_t> pixels(kSize * kSize, 0);
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                if (!InShape(icon, px, py)) continue;
                pixels[static_cast<size_t>(py * kSize + px)] = kOpaque | (InGlyph(icon, px, py) ? icon.ink : icon.ground);
            }
        DrawPixels(hdc, x, y, kSize, kSize, pixels.data(), true);
        return;
    }
}

}  // namespace plat
