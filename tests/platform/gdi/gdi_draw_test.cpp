// GDI drawing: lines without their end point, the panels' bevel,
// rectangles, fills, patterns, pixels, clipping and the dirty area.
#include "gdi_fixture.h"

namespace {

using GdiDraw = gditest::LayerTest;

TEST_F(GdiDraw, LineToDrawsEveryPointButTheEndPoint) {
    struct Row { const char* name; int x0, y0, x1, y1; int inked; };
    const Row rows[] = {
        {"horizontal right", 2, 3, 12, 3, 10},
        {"horizontal left", 12, 3, 2, 3, 10},
        {"vertical down", 5, 1, 5, 20, 19},
        {"vertical up", 5, 20, 5, 1, 19},
        {"diagonal", 1, 1, 9, 9, 8},
        {"steep", 3, 2, 6, 14, 12},
        {"zero length", 7, 7, 7, 7, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
        MoveTo(hdc, row.x0, row.y0);
        EXPECT_EQ(LineTo(hdc, row.x1, row.y1), TRUE);
        EXPECT_EQ(InkIn(-4, -2, 60, 46), row.inked);
        if (row.inked > 0) {
            EXPECT_EQ(At(row.x0, row.y0), kBlack) << "the start point is drawn";
            EXPECT_EQ(At(row.x1, row.y1), kWhite) << "the end point is not";
        }
        // The end becomes the current position.
        EXPECT_EQ(MoveTo(hdc, 0, 0), static_cast<DWORD>(MAKELONG(row.x1, row.y1)));
    }
}

// The panels' sunken bevel: black left and top, white right and bottom,
// drawn as one path; the bottom-left corner keeps the black pen and the
// top-right corner takes the white one.
TEST_F(GdiDraw, TheBevelPathGivesItsCornersToTheRightPens) {
    RECT panel = {0, 0, 20, 10};
    FillRect(hdc, &panel, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    HPEN dark = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HPEN light = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ kept = SelectObject(hdc, dark);
    MoveTo(hdc, 0, 9);
    LineTo(hdc, 0, 0);
    LineTo(hdc, 19, 0);
    SelectObject(hdc, light);
    LineTo(hdc, 19, 9);
    LineTo(hdc, 0, 9);
    SelectObject(hdc, kept);
    EXPECT_EQ(DeleteObject(dark), TRUE);
    EXPECT_EQ(DeleteObject(light), TRUE);
    EXPECT_EQ(At(0, 9), kBlack);
    EXPECT_EQ(At(0, 0), kBlack);
    EXPECT_EQ(At(19, 0), kWhite);
    EXPECT_EQ(At(19, 9), kWhite);
    EXPECT_EQ(At(10, 0), kBlack);
    EXPECT_EQ(At(10, 9), kWhite);
    EXPECT_EQ(At(5, 5), 0x808080u);
    EXPECT_EQ(plat::LiveGdiObjects(), 0);
}

TEST_F(GdiDraw, ColoursBecomeRgbPixels) {
    EXPECT_EQ(SetPixel(hdc, 3, 4, RGB(0x12, 0x34, 0x56)), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(At(3, 4), 0x123456u);
    EXPECT_EQ(GetPixel(hdc, 3, 4), RGB(0x12, 0x34, 0x56));
    // Outside the surface there is no pixel.
    EXPECT_EQ(GetPixel(hdc, -10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(SetPixel(hdc, 500, 0, 0), 0xFFFFFFFFu);
}

TEST_F(GdiDraw, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(hdc, 2, 2, 8, 6);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(7, 5), kBlack);
    EXPECT_EQ(At(8, 6), kWhite) << "right and bottom are exclusive";
    EXPECT_EQ(At(4, 3), 0xC0C0C0u);
    // With the null pen the fill stops one short of right and bottom.
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
    Rectangle(hdc, 20, 2, 26, 6);
    EXPECT_EQ(At(20, 2), 0xC0C0C0u);
    EXPECT_EQ(At(24, 4), 0xC0C0C0u);
    EXPECT_EQ(At(25, 5), kWhite);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
}

TEST_F(GdiDraw, FillRectAndFrameRect) {
    RECT rc = {1, 1, 6, 5};
    EXPECT_TRUE(FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(InkIn(0, 0, 10, 10), 5 * 4);
    RECT frame = {10, 10, 15, 14};
    EXPECT_TRUE(FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(InkIn(10, 10, 15, 14), 5 * 4 - 3 * 2);
    EXPECT_EQ(At(12, 12), kWhite);
    // A system colour index + 1 stands for that colour's brush.
    RECT face = {20, 20, 22, 22};
    FillRect(hdc, &face, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
    EXPECT_EQ(At(21, 21), 0xC0C0C0u);
    // The null brush fills nothing.
    RECT none = {30, 30, 40, 40};
    FillRect(hdc, &none, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(InkIn(30, 30, 40, 40), 0);
}

// A checkerboard brush keeps its squares at the DC's origin: filling the
// same area in two pieces gives the same pixels as filling it at once.
TEST_F(GdiDraw, PatternBrushesAreAlignedToTheDcOrigin) {
    uint32_t pattern[64];
    for (int i = 0; i < 64; ++i) pattern[i] = ((i % 8) + (i / 8)) % 2 ? 0x000000 : 0xFFFFFF;
    HBITMAP bitmap = plat::CreateBitmapFromPixels(8, 8, pattern);
    HBRUSH brush = CreatePatternBrush(bitmap);
    RECT whole = {0, 0, 20, 16};
    FillRect(hdc, &whole, brush);
    std::vector<uint32_t> once = surface.pixels;
    std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
    RECT left = {0, 0, 7, 16}, right = {7, 0, 20, 16};
    FillRect(hdc, &right, brush);
    FillRect(hdc, &left, brush);
    EXPECT_EQ(surface.pixels, once);
    EXPECT_EQ(At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(At(1, 0), 0x000000u);
    EXPECT_EQ(At(9, 1), 0xFFFFFFu);
    DeleteObject(brush);
    DeleteObject(bitmap);
}

// A pattern that is neither square nor symmetric, each of its pixels a
// colour of its own (and a top byte that is not drawn): every filled pixel
// takes the pattern's pixel at its place from the DC's origin, whatever
// column and row the fill starts on.
TEST_F(GdiDraw, PatternBrushesTakeEachPixelFromItsPlaceInThePattern) {
    const uint32_t pattern[6] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000101, 0xFF000102, 0xFF000103};
    HBITMAP bitmap = plat::CreateBitmapFromPixels(3, 2, pattern);
    HBRUSH brush = CreatePatternBrush(bitmap);
    RECT area = {2, 1, 13, 8};
    FillRect(hdc, &area, brush);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(At(x, y), pattern[(y % 2) * 3 + x % 3] & 0x00FFFFFFu);
        }
    }
    EXPECT_EQ(At(1, 1), kWhite);
    EXPECT_EQ(At(13, 7), kWhite);
    DeleteObject(brush);
    DeleteObject(bitmap);
}

TEST_F(GdiDraw, NothingIsDrawnOutsideTheClip) {
    HDC clipped = plat::CreateSurfaceDC(&surface, kOriginX, kOriginY, RECT{10, 10, 20, 20});
    RECT all = {-100, -100, 100, 100};
    FillRect(clipped, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(InkIn(-4, -2, 60, 46), 100);
    EXPECT_EQ(surface.pixels[10 * kWidth + 10], kBlack);
    EXPECT_EQ(surface.pixels[9 * kWidth + 10], kWhite);
    // Narrowing the clip only ever narrows it.
    plat::SetSurfaceDCClip(clipped, RECT{0, 0, 12, 64});
    std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
    FillRect(clipped, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(InkIn(-4, -2, 60, 46), 2 * 10);
    plat::DeleteSurfaceDC(clipped);
}

TEST_F(GdiDraw, EveryDrawingCallMarksWhatItChanged) {
    struct Row { const char* name; void (*draw)(HDC); RECT dirty; };
    const Row rows[] = {
        {"FillRect", [](HDC dc) { RECT r = {1, 2, 5, 7}; FillRect(dc, &r, (HBRUSH)GetStockObject(GRAY_BRUSH)); },
         {5, 4, 9, 9}},
        {"LineTo", [](HDC dc) { MoveTo(dc, 0, 0); LineTo(dc, 10, 0); }, {4, 2, 14, 3}},
        {"SetPixel", [](HDC dc) { SetPixel(dc, 3, 3, 0); }, {7, 5, 8, 6}},
        {"Rectangle", [](HDC dc) { Rectangle(dc, 0, 0, 4, 4); }, {4, 2, 8, 6}},
        {"TextOut", [](HDC dc) { TextOut(dc, 0, 0, "A", 1); }, {4, 2, 13, 18}},
        {"DrawFocusRect", [](HDC dc) { RECT r = {0, 0, 6, 6}; DrawFocusRect(dc, &r); }, {4, 2, 10, 8}},
        {"clipped away", [](HDC dc) { SetPixel(dc, -50, 3, 0); }, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearDirty();
        row.draw(hdc);
        EXPECT_EQ(surface.dirty.left, row.dirty.left);
        EXPECT_EQ(surface.dirty.top, row.dirty.top);
        EXPECT_EQ(surface.dirty.right, row.dirty.right);
        EXPECT_EQ(surface.dirty.bottom, row.dirty.bottom);
    }
}

TEST_F(GdiDraw, FocusRectangleIsDottedAndASecondCallRemovesIt) {
    std::vector<uint32_t> before = surface.pixels;
    RECT rc = {2, 2, 12, 8};
    DrawFocusRect(hdc, &rc);
    int ink = InkIn(2, 2, 12, 8);
    EXPECT_GT(ink, 10);
    EXPECT_LT(ink, 2 * (10 + 6));
    EXPECT_EQ(InkIn(3, 3, 11, 7), 0);
    DrawFocusRect(hdc, &rc);
    EXPECT_EQ(surface.pixels, before);
}

TEST_F(GdiDraw, WidePensAndStyledPens) {
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(hdc, wide);
    MoveTo(hdc, 5, 10);
    LineTo(hdc, 15, 10);
    // Three rows; the square pen reaches one pixel beyond either end.
    EXPECT_EQ(InkIn(0, 0, 30, 30), 3 * 12);
    EXPECT_EQ(InkIn(0, 9, 30, 12), 3 * 12);
    SelectObject(hdc, old);
    DeleteObject(wide);
    std::fill(surface.pixels.begin(), surface.pixels.end(), kWhite);
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    old = SelectObject(hdc, dotted);
    MoveTo(hdc, 0, 0);
    LineTo(hdc, 10, 0);
    EXPECT_EQ(InkIn(0, 0, 30, 30), 5);
    SelectObject(hdc, GetStockObject(NULL_PEN));
    MoveTo(hdc, 0, 5);
    LineTo(hdc, 10, 5);
    EXPECT_EQ(InkIn(0, 5, 30, 6), 0);
    SelectObject(hdc, old);
    DeleteObject(dotted);
}

TEST_F(GdiDraw, PicturesAndIconsUseTheirAlpha) {
    const uint32_t icon[4] = {0xFF112233, 0x00445566, 0x80FFFFFF, 0xFF000000};
    plat::DrawPixels(hdc, 1, 1, 2, 2, icon, true);
    EXPECT_EQ(At(1, 1), 0x112233u);
    EXPECT_EQ(At(2, 1), kWhite) << "alpha 0 leaves the background";
    EXPECT_EQ(At(2, 2), kBlack);
    HBITMAP bitmap = plat::CreateBitmapFromPixels(2, 2, icon);
    EXPECT_EQ(DrawIcon(hdc, 10, 10, reinterpret_cast<HICON>(bitmap)), TRUE);
    EXPECT_EQ(At(10, 10), 0x112233u);
    EXPECT_EQ(At(11, 10), kWhite);
    EXPECT_EQ(DrawIcon(hdc, 0, 0, nullptr), FALSE);
    DeleteObject(bitmap);
    // Without alpha every pixel is copied; and pictures are clipped.
    plat::DrawPixels(hdc, -1, -1, 2, 2, icon, false);
    EXPECT_EQ(At(0, 0), kBlack);
}

}  // namespace
