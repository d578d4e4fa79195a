// lstrcpy, lstrcat, lstrlen, lstrcmpi, GetModuleFileName and the clock.
#include <unistd.h>

#include <cstring>

#include "gdi_fixture.h"

namespace {

TEST(KernelStrings, CopyConcatenateMeasureCompare) {
    char buffer[32];
    // Both calls return the destination pointer itself, so the pointers are compared, not the
    // text.
    EXPECT_EQ(lstrcpy(buffer, "KAVR"), buffer);
    EXPECT_EQ(lstrcat(buffer, ".INI"), buffer);
    EXPECT_STREQ(buffer, "KAVR.INI");
    EXPECT_EQ(lstrlen(buffer), 8);
    EXPECT_EQ(lstrcmpi("kavr.ini", buffer), 0);
    // Case is folded before comparing: c sorts before d, so the result is negative. By raw bytes
    // 'a' (97) is above 'A' (65) and the sign would flip.
    EXPECT_LT(lstrcmpi("abc", "ABD"), 0);
    EXPECT_GT(lstrcmpi("abc", "AB"), 0);
    // Null pointers are empty strings and never crash.
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
    EXPECT_STREQ(lstrcat(buffer, nullptr), "KAVR.INI");
    // This empties the buffer, so it has to follow the lstrcat check that still needs the old
    // text.
    EXPECT_STREQ(lstrcpy(buffer, nullptr), "");
    EXPECT_EQ(lstrcmpi(nullptr, ""), 0);
}

using KernelModule = gditest::LayerTest;

TEST_F(KernelModule, TheModulePathIsTheLayersAndIsCutToTheBuffer) {
    char buffer[256];
    EXPECT_EQ(GetModuleFileName(reinterpret_cast<HINSTANCE>(1), buffer, sizeof buffer), 18);
    EXPECT_STREQ(buffer, "/opt/kavr/bin/kavr");
    char small[5];
    // Five bytes hold four characters and the NUL, and the count leaves the NUL out.
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), 4);
    EXPECT_STREQ(small, "/opt");
    EXPECT_EQ(GetModuleFileName(nullptr, buffer, 0), 0);
}

TEST(KernelModuleWithoutPath, TheRealExecutableIsReported) {
    gditest::QuietBackend backend;
    plat::CreateLayer(&backend, plat::LayerOptions{});
    char buffer[4096];
    int n = GetModuleFileName(nullptr, buffer, sizeof buffer);
    // The layer goes before the first ASSERT, which returns on failure and would leave it pointing
    // at a dead local backend.
    plat::DestroyLayer();
    ASSERT_GT(n, 0);
    EXPECT_EQ(buffer[0], '/');
    EXPECT_EQ(access(buffer, X_OK), 0) << buffer << " is this test program";
}

TEST_F(KernelModule, TheClockIsTheBackendsWhileALayerRuns) {
    backend.clock = 5000;
    EXPECT_EQ(GetTickCount(), 5000u);
    Sleep(62);
    EXPECT_EQ(GetCurrentTime(), 5062u);
}

TEST(KernelClockWithoutLayer, CountsUpFromItsFirstUse) {
    DWORD first = GetTickCount();
    // The bound tells a count from first use from one that began long before.
    EXPECT_LT(first, 60000u);
    Sleep(5);
    EXPECT_GE(GetTickCount(), first + 5);
}

}  // namespace
