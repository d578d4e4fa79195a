// gdi_fixture.h - a layer over a backend that shows nothing, and a surface
// to draw on, for the GDI and KERNEL tests.
#pragma once

#include <gtest/gtest.h>

#include "backend.h"
#include "gdi_internal.h"
#include "layer.h"

namespace gditest {

// A backend with no screen: surfaces exist only as numbers, input never comes.
class QuietBackend : public plat::Backend {
public:
    int CreateSurface(const plat::SurfaceDesc&) override { return ++lastSurface_; }
    void DestroySurface(int) override {}
    void ShowSurface(int, bool) override {}
    void MoveSurface(int, int, int) override {}
    void SetTitle(int, const std::string&) override {}
    void SetTopmost(int, bool) override {}
    void Minimize(int) override {}
    void Restore(int) override {}
    void FocusSurface(int) override {}
    void SurfacePosition(int, int* x, int* y) override { *x = *y = 0; }
    void Present(int, const uint32_t*, int, int, int, int, int, int, int) override {}
    bool WaitEvent(plat::Event*, int) override { return false; }
    void Wake() override {}
    bool SetClipboardText(const std::string&) override { return true; }
    bool GetClipboardText(std::string*) override { return false; }
    bool HasClipboardText() override { return false; }
    std::vector<plat::ScreenRect> Screens() override { return {{0, 0, 1024, 768}}; }
    uint32_t Milliseconds() override { return clock; }
    void SleepMs(int ms) override { clock += static_cast<uint32_t>(ms); }
    bool Help(const std::string&, unsigned, const std::string&) override { return false; }

    uint32_t clock = 1000;

private:
    int lastSurface_ = 0;
};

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
