// Global memory: zero-filled blocks, lock counts, sizes, failure on demand,
// and everything given back with the layer.
#include <cstring>

#include "gdi_fixture.h"
#include "kernel_test_hooks.h"

namespace {

using GlobalMemory = gditest::LayerTest;

// Checks a handle-based heap whose blocks carry a lock count and belong to a layer: destroying the
// layer frees them, and without one nothing can be allocated. The fixture tests allocate and free
// inside a ready layer, while the last two create and destroy layers themselves, since that is
// what they check. LiveGlobalBlocks shows what is still allocated, and FailNextGlobalAlloc makes
// coming allocations return null.
TEST_F(GlobalMemory, ABlockIsZeroFilledAndLockable) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 12);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 12u);
    char* p = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p[i], 0);
    std::strcpy(p, "1:00:00");
    EXPECT_EQ(GlobalUnlock(block), FALSE) << "no lock left";
    // Two locks are taken from here on, so the three unlocks below go from 2 to 1 (TRUE), to 0
    // (FALSE), and stay at 0 (FALSE).
    EXPECT_STREQ(static_cast<char*>(GlobalLock(block)), "1:00:00");
    EXPECT_EQ(GlobalLock(block), p) << "a block does not move";
    EXPECT_EQ(GlobalUnlock(block), TRUE) << "still locked once";
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalUnlock(block), FALSE) << "never below zero";
    EXPECT_EQ(plat::LiveGlobalBlocks(), 1);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(plat::LiveGlobalBlocks(), 0);
}

TEST_F(GlobalMemory, StaleHandlesAreRefused) {
    HGLOBAL block = GlobalAlloc(GHND, 4);
    GlobalFree(block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalSize(block), 0u);
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(block), block) << "freeing twice fails";
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    HGLOBAL live = GlobalAlloc(GHND, 4);
    // Sets bit 32 above the live handle, so a lookup that kept only the low 32 bits would wrongly
    // find the live block.
    HGLOBAL wide = reinterpret_cast<HGLOBAL>((uintptr_t{1} << 32) | reinterpret_cast<uintptr_t>(live));
    EXPECT_EQ(GlobalSize(wide), 0u) << "only the whole value names a block";
    GlobalFree(live);
    // A new block does not reuse the freed handle at once.
    HGLOBAL next = GlobalAlloc(GHND, 4);
    EXPECT_NE(next, block);
    GlobalFree(next);
}

TEST_F(GlobalMemory, AllocationCanBeMadeToFail) {
    plat::FailNextGlobalAlloc();
    EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
    HGLOBAL ok = GlobalAlloc(GHND, 8);
    EXPECT_NE(ok, nullptr);
    GlobalFree(ok);
    // The count is used up one allocation at a time: two fail, the third works.
    plat::FailNextGlobalAlloc(2);
    EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
    EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
    ok = GlobalAlloc(GHND, 8);
    EXPECT_NE(ok, nullptr);
    GlobalFree(ok);
}

TEST_F(GlobalMemory, UnreasonableSizesFailCleanly) {
    EXPECT_EQ(GlobalAlloc(GHND, 0xFFFFFFFFu), nullptr);
    // A block of zero bytes is still a real block with a handle, so null is left to mean failure.
    HGLOBAL empty = GlobalAlloc(GHND, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    EXPECT_NE(GlobalLock(empty), nullptr);
    GlobalFree(empty);
}

TEST(GlobalMemoryWithoutLayer, BlocksLeftBehindGoWithTheLayer) {
    gditest::QuietBackend backend;
    plat::CreateLayer(&backend, plat::LayerOptions{});
    // Neither handle is kept, and one block stays locked: a held lock must not keep a block alive
    // past its layer.
    GlobalLock(GlobalAlloc(GHND, 100));
    GlobalAlloc(GHND, 100);
    EXPECT_EQ(plat::LiveGlobalBlocks(), 2);
    plat::DestroyLayer();   // LeakSanitizer checks that they went
    EXPECT_EQ(plat::LiveGlobalBlocks(), 0);
    EXPECT_EQ(GlobalAlloc(GHND, 4), nullptr) << "no layer, no memory";
}

// A test that ends with failures still asked for leaves nothing of them to
// the next layer.
TEST(GlobalMemoryWithoutLayer, FailuresAskedForGoWithTheLayer) {
    gditest::QuietBackend backend;
    plat::CreateLayer(&backend, plat::LayerOptions{});
    // One of the three failures is used here, so two are still pending when the layer goes.
    plat::FailNextGlobalAlloc(3);
    EXPECT_EQ(GlobalAlloc(GHND, 8), nullptr);
    plat::DestroyLayer();
    plat::FailNextGlobalAlloc(5);   // no layer: nothing to fail
    plat::CreateLayer(&backend, plat::LayerOptions{});
    HGLOBAL block = GlobalAlloc(GHND, 8);
    EXPECT_NE(block, nullptr) << "a new layer fails nothing";
    GlobalFree(block);
    plat::DestroyLayer();
}

}  // namespace
