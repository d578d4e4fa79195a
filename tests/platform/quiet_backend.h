// quiet_backend.h - a backend with no screen, for tests that run the layer
// on their own thread: surfaces exist only as numbers, input never comes,
// and the clock moves only when the program sleeps.
#pragma once

#include "backend.h"

namespace plattest {

class QuietBackend : public plat::Backend {
public:
    int CreateSurface(const plat::SurfaceDesc&) override { return ++surfaces; }
    void DestroySurface(int) override {}
    void ShowSurface(int, bool) override {}
    void MoveSurface(int, int, int) override {}
    void SetTitle(int, const std::string&) override {}
    void SetTopmost(int, bool) override {}
    void Minimize(int) override {}
    void Restore(int) override {}
    void FocusSurface(int) override {}
    void SurfacePosition(int, int* x, int* y) override { *x = *y = 0; }
    void Present(int, const uint32_t*, int, int, int, int, int, int, int) override { presents++; }
    bool WaitEvent(plat::Event*, int) override { return false; }
    void Wake() override {}
    bool SetClipboardText(const std::string&) override { return true; }
    bool GetClipboardText(std::string*) override { return false; }
    bool HasClipboardText() override { return false; }
    std::vector<plat::ScreenRect> Screens() override { return {{0, 0, 1024, 768}}; }
    uint32_t Milliseconds() override { return clock; }
    void SleepMs(int ms) override { clock += static_cast<uint32_t>(ms); }
    bool Help(const std::string&, unsigned, const std::string&) override { return false; }

    uint32_t clock = 1000;     // milliseconds
    int surfaces = 0;          // surfaces created
    int presents = 0;          // Present calls
};

}  // namespace plattest
