// gdi_fixture.h - a layer over a backend that shows nothing, and a surface
// to draw on, for the GDI and KERNEL tests.
#pragma once

#include <gtest/gtest.h>

#include "backend.h"
#include "quiet_backend.h"
#include "gdi_internal.h"
#include "layer.h"

namespace gditest {

using plattest::QuietBackend;

// A layer for the test's lifetime and a white 64 x 48 surface with a DC
// whose client origin sits at (4, 2) of the surface.
class LayerTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64, kHeight = 48, kOriginX = 4, kOriginY = 2;
    static constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

    void SetUp() override {
        plat::LayerOptions options;
        options.modulePath = "/opt/kavr/bin/kavr";
        plat::CreateLayer(&backend, options);
        surface.width = kWidth;
        surface.height = kHeight;
        surface.pixels.assign(static_cast<size_t>(kWidth) * kHeight, kWhite);
        hdc = plat::CreateSurfaceDC(&surface, kOriginX, kOriginY, RECT{0, 0, kWidth, kHeight});
    }
    void TearDown() override {
        plat::DeleteSurfaceDC(hdc);
        plat::DestroyLayer();
    }
    // The pixel at a client point of the DC.
    uint32_t At(int x, int y) const {
        return surface.pixels[static_cast<size_t>(y + kOriginY) * kWidth + x + kOriginX];
    }
    // How many pixels of a client rectangle are not white.
    int InkIn(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += At(x, y) != kWhite;
        return n;
    }
    void ClearDirty() { surface.dirty = RECT{0, 0, 0, 0}; }

    QuietBackend backend;
    plat::Surface surface;
    HDC hdc = nullptr;
};

}  // namespace gditest
