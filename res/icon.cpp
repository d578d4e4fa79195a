/*
 * icon.cpp - the program's pictures: the 32 x 32 icon "KAVR" (a clock
 * over a frame of film, in the 16 standard colours) and the 8 x 8
 * checkerboard "KAVOL" behind the main window's panels.
 */
#include <array>

#include "resources.h"

/* The 16 standard colours, by the letter that names them in the art. */
static constexpr DWORD adwPalette[16] = {
    0x000000,                            /* 0 black */
    0x800000,                            /* 1 maroon */
    0x008000,                            /* 2 green */
    0x808000,                            /* 3 olive */
    0x000080,                            /* 4 navy */
    0x800080,                            /* 5 purple */
    0x008080,                            /* 6 teal */
    0xC0C0C0,                            /* 7 light grey */
    0x808080,                            /* 8 dark grey */
    0xFF0000,                            /* 9 red */
    0x00FF00,                            /* A lime */
    0xFFFF00,                            /* B yellow */
    0x0000FF,                            /* C blue */
    0xFF00FF,                            /* D magenta */
    0x00FFFF,                            /* E cyan */
    0xFFFFFF,                            /* F white */
};
static_assert(sizeof adwPalette / sizeof adwPalette[0] == 16, "16 colours");

#define ICON_SIZE 32

/* The icon, one row of colour letters per line; '.' is transparent.  A
 * black film strip with its sprocket holes, a teal frame, and a clock
 * face with navy rim showing ten o'clock, the red second hand at four. */
static constexpr const char *aszIconArt[ICON_SIZE] = {
    "................................",
    "................................",
    "................................",
    ".000000000000000000000000000000.",
    ".000000000000000000000000000000.",
    ".00FF00FF00FF00FF00FF00FF00FF00.",
    ".00FF00FF00F44444444F00FF00FF00.",
    ".000000000444FFFFFF444000000000.",
    ".0666666644FFFFF4FFFF4466666660.",
    ".066666644FF8FFF00F8FF446666660.",
    ".06666644FFFFFFF00FFFFF44666660.",
    ".0666664FFFFFFFF00FFFFFF4666660.",
    ".0666644F8FFFFFF00FFFF8F4466660.",
    ".066664FFFF000FF00FFFFFFF466660.",
    ".066664FFFFF000000FFFFFFF466660.",
    ".066664FFFFFFF0990FFFFFFF466660.",
    ".066664F4FFFFFF999FFFFF4F466660.",
    ".066664FFFFFFFFFF999FFFFF466660.",
    ".066664FFFFFFFFFFFF99FFFF466660.",
    ".0666644F8FFFFFFFFFFF98F4466660.",
    ".0666664FFFFFFFFFFFFFFFF4666660.",
    ".06666644FFFFFFFFFFFFFF44666660.",
    ".066666644FF8FFFFFF8FF446666660.",
    ".0666666644FFFFF4FFFF4466666660.",
    ".000000000444FFFFFF444000000000.",
    ".00FF00FF00F44444444F00FF00FF00.",
    ".00FF00FF00FF00FF00FF00FF00FF00.",
    ".000000000000000000000000000000.",
    ".000000000000000000000000000000.",
    "................................",
    "................................",
    "................................"
};
static_assert(sizeof aszIconArt / sizeof aszIconArt[0] == ICON_SIZE, "32 rows");

/* A letter of the art as a pixel: opaque colour, or fully transparent. */
static constexpr DWORD ArtPixel(char ch)
{
    if (ch >= '0' && ch <= '9')
        return 0xFF000000u | adwPalette[ch - '0'];
    if (ch >= 'A' && ch <= 'F')
        return 0xFF000000u | adwPalette[ch - 'A' + 10];
    return 0;
}

static constexpr std::array<DWORD, ICON_SIZE * ICON_SIZE> IconPixels()
{
    std::array<DWORD, ICON_SIZE * ICON_SIZE> adw{};
    for (int y = 0; y < ICON_SIZE; y++)
        for (int x = 0; x < ICON_SIZE; x++)
            adw[y * ICON_SIZE + x] = ArtPixel(aszIconArt[y][x]);
    return adw;
}

static constexpr std::array<DWORD, ICON_SIZE * ICON_SIZE> adwIcon = IconPixels();

const IMAGEDEF aIconDef[1] = {
    {"KAVR", ICON_SIZE, ICON_SIZE, adwIcon.data()},   /* the main window's icon */
};

#define DK 0x808080                      /* dark grey */
#define WH 0xFFFFFF                      /* white */

/* The checkerboard, dark grey in the top-left corner: as a pattern brush
 * it gives the main window a dithered grey. */
static const DWORD adwPattern[8 * 8] = {
    DK, WH, DK, WH, DK, WH, DK, WH,      /* row 0 */
    WH, DK, WH, DK, WH, DK, WH, DK,      /* row 1 */
    DK, WH, DK, WH, DK, WH, DK, WH,      /* row 2 */
    WH, DK, WH, DK, WH, DK, WH, DK,      /* row 3 */
    DK, WH, DK, WH, DK, WH, DK, WH,      /* row 4 */
    WH, DK, WH, DK, WH, DK, WH, DK,      /* row 5 */
    DK, WH, DK, WH, DK, WH, DK, WH,      /* row 6 */
    WH, DK, WH, DK, WH, DK, WH, DK,      /* row 7 */
};
static_assert(sizeof adwPattern / sizeof adwPattern[0] == 64, "8 x 8 pixels");

const IMAGEDEF aBitmapDef[1] = {
    {"KAVOL", 8, 8, adwPattern},         /* the main window's background */
};
