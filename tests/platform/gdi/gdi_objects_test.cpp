// GDI objects: stock objects, creation and deletion counted, selection.
#include "gdi_fixture.h"

namespace {

using GdiObjects = gditest::LayerTest;

// DeleteObject answers TRUE for a stock object but leaves it alone, so the loop fetches each index
// again and expects the same handle.
TEST_F(GdiObjects, StockObjectsAreNeitherCountedNorDeleted) {
    const int stock[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH,
                         NULL_BRUSH,  WHITE_PEN,    BLACK_PEN,  NULL_PEN,     SYSTEM_FONT, ANSI_VAR_FONT};
    for (int index : stock) {
        SCOPED_TRACE(index);
        HGDIOBJ object = GetStockObject(index);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(DeleteObject(object), TRUE);
        EXPECT_EQ(GetStockObject(index), object);
    }
    EXPECT_EQ(plat::LiveGdiObjects(), 0);
    // 9 falls in the gap between NULL_PEN (8) and the first stock font (10), so like -1 it names
    // no object.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

TEST_F(GdiObjects, CreatedObjectsAreCountedBackToZero) {
    // Four pixels for a 2 x 2 bitmap: white and black, then black and white.
    const uint32_t pattern[4] = {0xFFFFFF, 0, 0, 0xFFFFFF};
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    HBITMAP bitmap = plat::CreateBitmapFromPixels(2, 2, pattern);
    HBRUSH patterned = CreatePatternBrush(bitmap);
    ASSERT_TRUE(pen && brush && bitmap && patterned);
    // One each for the pen, the solid brush, the bitmap and the pattern brush. The brush's copy of
    // the pattern does not add a fifth.
    EXPECT_EQ(plat::LiveGdiObjects(), 4);
    // The brush has its own copy of the pattern: the bitmap can go first.
    EXPECT_EQ(DeleteObject(bitmap), TRUE);
    EXPECT_EQ(DeleteObject(patterned), TRUE);
    EXPECT_EQ(DeleteObject(brush), TRUE);
    EXPECT_EQ(DeleteObject(pen), TRUE);
    EXPECT_EQ(plat::LiveGdiObjects(), 0);
    // Deleted and never-made handles are refused.
    EXPECT_EQ(DeleteObject(pen), FALSE);
    EXPECT_EQ(DeleteObject(nullptr), FALSE);
    // The bitmap was deleted above, so its handle can no longer serve as the source of a pattern.
    EXPECT_EQ(CreatePatternBrush(bitmap), nullptr);
}

// A fresh DC holds BLACK_PEN, WHITE_BRUSH and SYSTEM_FONT. Each select replaces just the object of
// its own kind, so the pen's select does not disturb the brush.
TEST_F(GdiObjects, SelectReturnsThePreviousObjectOfThatKind) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    EXPECT_EQ(SelectObject(hdc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(hdc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(hdc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
    // Selecting the stock objects again hands back the created ones and frees them for
    // DeleteObject, which refuses an object still in a DC.
    EXPECT_EQ(SelectObject(hdc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(hdc, GetStockObject(WHITE_BRUSH)), brush);
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(GdiObjects, AnObjectSelectedIntoALiveDcIsNotDeleted) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(hdc, pen);
    EXPECT_EQ(DeleteObject(pen), FALSE);
    // The refused delete must leave the pen counted and usable; it goes once the old pen is back
    // in the DC.
    EXPECT_EQ(plat::LiveGdiObjects(), 1);
    SelectObject(hdc, old);
    EXPECT_EQ(DeleteObject(pen), TRUE);
    EXPECT_EQ(plat::LiveGdiObjects(), 0);
}

TEST_F(GdiObjects, ADeletedDcLetsGoOfItsObjects) {
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    HDC other = plat::CreateSurfaceDC(&surface, 0, 0, RECT{0, 0, kWidth, kHeight});
    // The brush is deliberately not selected out again: deleting the DC has to release it, or the
    // DeleteObject below would answer FALSE.
    SelectObject(other, brush);
    plat::DeleteSurfaceDC(other);
    EXPECT_EQ(DeleteObject(brush), TRUE);
}

TEST_F(GdiObjects, BadHandlesAndArgumentsDoNothing) {
    // A handle value that no call in this test returned.
    HDC stale = reinterpret_cast<HDC>(static_cast<uintptr_t>(60000));
    EXPECT_EQ(SelectObject(stale, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_EQ(SelectObject(hdc, reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(60000))), nullptr);
    EXPECT_EQ(LineTo(stale, 3, 3), FALSE);
    EXPECT_EQ(SetBkMode(stale, OPAQUE), 0);
    // 7 is neither TRANSPARENT (1) nor OPAQUE (2). The 0 means failure, as it is no valid mode to
    // have been the previous one.
    EXPECT_EQ(SetBkMode(hdc, 7), 0);
    EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
    EXPECT_EQ(plat::CreateBitmapFromPixels(0, 5, nullptr), nullptr);
    RECT rc = {0, 0, 4, 4};
    EXPECT_EQ(FillRect(hdc, &rc, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(60000))), FALSE);
    EXPECT_EQ(FillRect(hdc, nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), FALSE);
    // The 8 x 8 area contains the 4 x 4 rectangle, so a fill that failed but still painted would
    // show here.
    EXPECT_EQ(InkIn(0, 0, 8, 8), 0);
}

// Each setter answers the value it replaces, so the first calls return the defaults read just
// before, and the getters then see the new values.
TEST_F(GdiObjects, AttributesStartAsWindowsHasThemAndAnswerThePreviousValue) {
    EXPECT_EQ(GetBkMode(hdc), OPAQUE);
    EXPECT_EQ(GetBkColor(hdc), RGB(255, 255, 255));
    EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 0));
    EXPECT_EQ(SetBkMode(hdc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkColor(hdc, RGB(192, 192, 192)), RGB(255, 255, 255));
    EXPECT_EQ(SetTextColor(hdc, RGB(0, 0, 128)), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(hdc), TRANSPARENT);
    EXPECT_EQ(GetBkColor(hdc), RGB(192, 192, 192));
    EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 128));
}

TEST_F(GdiObjects, SystemColoursAreTheClassicGreyScheme) {
    struct Row { int index; COLORREF color; };
    // The last two rows lie just outside the range of indexes, one below 0 and one past
    // COLOR_BTNHIGHLIGHT, and answer black instead of failing.
    const Row rows[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},     {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},         {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},  {COLOR_GRAYTEXT, RGB(128, 128, 128)},
        {-1, RGB(0, 0, 0)},                       {COLOR_BTNHIGHLIGHT + 1, RGB(0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(GetSysColor(row.index), row.color);
    }
}

}  // namespace
