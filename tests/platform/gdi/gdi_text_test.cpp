// GDI text: the system font's units, measuring, mnemonics, alignment,
// word breaks, background modes.
#include <algorithm>
#include <cstring>

#include "gdi_fixture.h"

namespace {

using GdiText = gditest::LayerTest;

TEST_F(GdiText, TheSystemFontGivesDialogBaseUnitsEightAndSixteen) {
    int width = 0, height = 0;
    // Both fonts must give the same units, 8 wide and 16 high, and GetTextMetrics on a fresh DC
    // must agree with them.
    plat::FontUnits(plat::SystemFont(), &width, &height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 16);
    plat::FontUnits(plat::DialogFont(), &width, &height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 16);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    EXPECT_EQ(tm.tmAveCharWidth, 8);
    EXPECT_EQ(tm.tmHeight, 16);
    // Ascent and descent split the 16 rows between them with nothing left over.
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, 16);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
}

TEST_F(GdiText, MeasuredWidthIsTheDrawnWidth) {
    const char* text = "23:59:59:29.1";
    int n = static_cast<int>(std::strlen(text));
    DWORD extent = GetTextExtent(hdc, text, n);
    EXPECT_EQ(HIWORD(extent), 16);
    EXPECT_EQ(LOWORD(extent), plat::TextWidth(plat::SystemFont(), text, n, true));
    // Ink and background are both black, so every pixel of the text's cell counts as ink, whatever
    // the glyphs look like.
    SetBkColor(hdc, RGB(0, 0, 0));
    SetTextColor(hdc, RGB(0, 0, 0));
    // The client origin is at x = 4 on a surface 64 wide, which leaves 60 visible columns. The
    // check below therefore caps the measured width at 60 before multiplying by the 16 rows.
    TextOut(hdc, 0, 0, text, n);
    // The opaque background covers exactly the measured cell.
    EXPECT_EQ(InkIn(0, 0, 60, 46), 16 * std::min<int>(LOWORD(extent), 60));
}

TEST_F(GdiText, MnemonicPrefixesTakeNoRoom) {
    struct Row { const char* text; bool noPrefix; const char* same; };
    // Column "same" is the text as it appears. A single '&' vanishes, "&&" shows one, a trailing
    // '&' adds nothing, and with noPrefix set the '&' is kept.
    const Row rows[] = {
        {"S&wap", false, "Swap"},
        {"Lst &X", false, "Lst X"},
        {"A&&B", false, "A&B"},
        {"&&", false, "&"},
        {"trailing&", false, "trailing"},
        {"S&wap", true, "S&wap"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // "same" is measured with noPrefix true so that its own '&' counts as a character: "A&&B"
        // must come out as wide as a literal "A&B".
        EXPECT_EQ(plat::TextWidth(plat::SystemFont(), row.text, -1, row.noPrefix),
                  plat::TextWidth(plat::SystemFont(), row.same, -1, true));
    }
}

TEST_F(GdiText, TheMnemonicLetterIsUnderlined) {
    SetBkMode(hdc, TRANSPARENT);
    // The second rectangle lies 20 rows below the first, so row y of the plain text is compared
    // with row y + 20 of the marked one.
    RECT plain = {0, 0, 60, 20}, marked = {0, 20, 60, 40};
    DrawText(hdc, "Swap", -1, &plain, DT_SINGLELINE | DT_LEFT);
    DrawText(hdc, "S&wap", -1, &marked, DT_SINGLELINE | DT_LEFT);
    // Every row of the two drawings matches but the underline's.
    int differingRows = 0;
    for (int y = 0; y < 16; ++y) {
        bool same = true;
        for (int x = 0; x < 56; ++x) same = same && At(x, y) == At(x, y + 20);
        // A row counts once however many of its pixels differ, so an underline one pixel thick
        // gives exactly 1.
        differingRows += !same;
    }
    EXPECT_EQ(differingRows, 1);
    // DT_NOPREFIX shows the '&' itself.
    EXPECT_GT(plat::TextWidth(plat::SystemFont(), "S&wap", -1, true),
              plat::TextWidth(plat::SystemFont(), "Swap", -1, true));
}

TEST_F(GdiText, CalcRectMeasuresWithoutDrawing) {
    // An empty rectangle away from the origin shows that measuring keeps the top left corner: the
    // bottom becomes 5 + 16 = 21.
    RECT rc = {5, 5, 5, 5};
    int height = DrawText(hdc, "Rub", -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(rc.right - rc.left, plat::TextWidth(plat::SystemFont(), "Rub", -1, false));
    EXPECT_EQ(rc.bottom, 21);
    // Client point (-4, -2) is the surface's corner, so this covers the whole surface, including
    // the part above and left of the origin.
    EXPECT_EQ(InkIn(-4, -2, 60, 46), 0);
    // Three lines of 16 make 48, which also shows that "\r\n" is one break, not two. The right
    // edge shrinks from 200 to the widest line, "three".
    RECT lines = {0, 0, 200, 0};
    EXPECT_EQ(DrawText(hdc, "one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 48);
    EXPECT_EQ(lines.right, plat::TextWidth(plat::SystemFont(), "three", -1, false));
}

TEST_F(GdiText, WordBreakFillsLinesUpToTheWidth) {
    const char* text = "Changing the standard will clear the registers";
    RECT narrow = {0, 0, 120, 0};
    int height = DrawText(hdc, text, -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    // The exact breaks depend on the glyph widths, so the test asks only for at least three lines,
    // a whole number of them, and none beyond 120.
    EXPECT_GE(height, 3 * 16);
    EXPECT_EQ(height % 16, 0);
    EXPECT_LE(narrow.right, 120);
    // A word longer than the width stays whole and widens the rectangle.
    RECT tiny = {0, 0, 10, 0};
    DrawText(hdc, "Clipboard", -1, &tiny, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(tiny.right, plat::TextWidth(plat::SystemFont(), "Clipboard", -1, false));
    EXPECT_EQ(tiny.bottom, 16);
}

TEST_F(GdiText, AlignmentPlacesTheText) {
    struct Row { const char* name; UINT format; int expectedLeft; };
    int width = plat::TextWidth(plat::SystemFont(), "0", -1, false);
    const Row rows[] = {
        {"left", DT_LEFT, 0},
        {"centre", DT_CENTER, (40 - width) / 2},
        {"right", DT_RIGHT, 40 - width},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row draws on the same surface, so the last row's ink must go before the pixels are
        // counted.
        std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
        SetBkColor(hdc, RGB(0, 0, 0));
        RECT rc = {0, 0, 40, 16};
        DrawText(hdc, "0", -1, &rc, row.format | DT_SINGLELINE);
        // The black background makes the cell solid, so its leftmost column must be black at mid
        // height. The full count of width * 16 shows that none of the cell was cut off.
        EXPECT_EQ(At(row.expectedLeft, 8), kBlack);
        EXPECT_EQ(InkIn(0, 0, 40, 16), width * 16);
    }
    // Centred vertically in a single line.
    std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
    // The line is 16 high in a rectangle of 40, so it starts at (40 - 16) / 2 = 12 and fills rows
    // 12 to 27.
    RECT tall = {0, 0, 40, 40};
    DrawText(hdc, "0", -1, &tall, DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(InkIn(0, 0, 40, 12), 0);
    EXPECT_EQ(InkIn(0, 12, 40, 28), width * 16);
}

TEST_F(GdiText, TransparentTextKeepsTheBackground) {
    RECT area = {0, 0, 50, 20};
    FillRect(hdc, &area, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(0, 0, 0));
    TextOut(hdc, 2, 2, "TV Frames", 9);
    int black = 0, other = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 50; ++x) {
            black += At(x, y) == 0;
            // 0xC0C0C0 is the light grey brush's 192 in each channel. A third colour would mean
            // smoothed glyph edges or a painted background.
            other += At(x, y) != 0 && At(x, y) != 0xC0C0C0;
        }
    EXPECT_GT(black, 20);
    EXPECT_EQ(other, 0) << "mono glyphs: only ink or background";
}

TEST_F(GdiText, TextIsClippedToTheDrawTextRectangle) {
    SetBkColor(hdc, RGB(0, 0, 0));
    // The rectangle is narrower than the text and half a line high, so the black background must
    // fill exactly its 10 x 8 pixels.
    RECT rc = {0, 0, 10, 8};
    DrawText(hdc, "Wide text", -1, &rc, DT_SINGLELINE);
    EXPECT_EQ(InkIn(0, 0, 60, 46), 10 * 8);
    RECT free = {0, 20, 10, 28};
    DrawText(hdc, "Wide text", -1, &free, DT_SINGLELINE | DT_NOCLIP);
    // Without clipping the 16 row line runs past the rectangle's bottom at 28, so the count goes
    // down to row 36 and must exceed 80.
    EXPECT_GT(InkIn(0, 20, 60, 36), 10 * 8);
}

TEST_F(GdiText, OddTextNeverCrashes) {
    // A tab, two control characters, two bytes above 127 and an '&' with nothing after it to
    // underline.
    const char weird[] = {'\t', '\x01', '\x7f', '\xe9', '\xff', '&', '\0'};
    RECT rc = {0, 0, 60, 40};
    EXPECT_EQ(DrawText(hdc, weird, -1, &rc, DT_EXPANDTABS | DT_WORDBREAK), 16);
    // Text of no length still answers one line's height, while a null pointer answers 0.
    EXPECT_EQ(DrawText(hdc, "", 0, &rc, 0), 16);
    EXPECT_EQ(DrawText(hdc, nullptr, 3, &rc, 0), 0);
    EXPECT_EQ(TextOut(hdc, 0, 0, nullptr, 4), FALSE);
    // A position far off the surface is no error: the call succeeds although nothing can be seen
    // of the text.
    EXPECT_EQ(TextOut(hdc, 1000000, -1000000, "far away", 8), TRUE);
    EXPECT_EQ(GetTextExtent(hdc, "abc", -3), 0u);
}

// On a surface of scale 2 the layout is the layer's (the same measures),
// fills cover whole 2 x 2 blocks, and text is drawn at the device's
// resolution: its ink has blocks of more than one colour, and lies where
// the 1x text's ink lies.
TEST_F(GdiText, AtScaleTwoTextIsDrawnAtTheDevicesResolution) {
    plat::Surface dense;
    dense.width = kWidth;
    dense.height = kHeight;
    dense.scale = 2;
    // Width and height stay in layer units; only the pixel store grows, by 2 in each direction and
    // so by 4 in all: 128 x 96 pixels.
    dense.pixels.assign(static_cast<size_t>(kWidth) * kHeight * 4, kWhite);
    HDC denseDc = plat::CreateSurfaceDC(&dense, kOriginX, kOriginY, RECT{0, 0, kWidth, kHeight});
    EXPECT_EQ(GetTextExtent(denseDc, "1:23", 4), GetTextExtent(hdc, "1:23", 4)) << "the same measures";
    RECT box = {30, 20, 40, 30};
    FillRect(denseDc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(denseDc, 30, 20), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(denseDc, 29, 20), RGB(255, 255, 255));
    TextOut(hdc, 0, 0, "1:23", 4);
    TextOut(denseDc, 0, 0, "1:23", 4);
    // Reads a device pixel directly, since At and InkIn know only the fixture's surface at scale
    // 1.
    auto device = [&](int x, int y) {
        return dense.pixels[static_cast<size_t>(y) * dense.Stride() + static_cast<size_t>(x)];
    };
    int mixed = 0, outside = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 30; ++x) {
            // The origin is added before scaling: client (0, 0) is surface (4, 2) and so device
            // (8, 4), the first pixel of its 2 x 2 block.
            int dx = (x + kOriginX) * 2, dy = (y + kOriginY) * 2;
            uint32_t a = device(dx, dy), b = device(dx + 1, dy), c = device(dx, dy + 1), d = device(dx + 1, dy + 1);
            // Text merely doubled from 1x would give four equal pixels in every block.
            mixed += !(a == b && b == c && c == d);
            bool inkHere = a != kWhite || b != kWhite || c != kWhite || d != kWhite;
            // Looks at the 3 x 3 client pixels around (x, y) in the 1x drawing, since finer glyph
            // edges may fall one pixel beside it. The right and bottom bounds are exclusive, hence
            // + 2.
            bool inkNear = InkIn(std::max(x - 1, 0), std::max(y - 1, 0), x + 2, y + 2) > 0;
            outside += inkHere && !inkNear;
        }
    EXPECT_GT(mixed, 0) << "not the 1x text doubled";
    EXPECT_EQ(outside, 0) << "ink only where the 1x text has ink, give or take a pixel";
    for (int y = 20; y < 30; ++y)
        for (int x = 30; x < 40; ++x) {
            int dx = (x + kOriginX) * 2, dy = (y + kOriginY) * 2;
            // The block's last pixel is the one that a fill writing a single device pixel per
            // layer unit would miss.
            ASSERT_EQ(device(dx + 1, dy + 1), kBlack) << "fills cover whole blocks";
        }
    plat::DeleteSurfaceDC(denseDc);
}

}  // namespace
