// The layer on the SDL backend (dummy driver): a Win16 window becomes an
// SDL window without its caption rows, and a pushed button is on the
// screen at once, before any message is handled.
#include <cstring>
#include <vector>

#include "layer.h"
#include "sdl_fixture.h"
#include "user_inspect.h"
#include "win16.h"

namespace {

using SdlLayer = sdltest::SdlTest;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(hwnd, msg, wp, lp); }

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::vector<uint8_t> ShownBytes(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(s->pitch) * s->h);
}

TEST_F(SdlLayer, APushedButtonIsShownAtOnce) {
    plat::LayerOptions options;
    plat::CreateLayer(backend.get(), options);
    WNDCLASS wc = {};
    wc.lpfnWndProc = PlainProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = "SDLTEST";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND main = CreateWindow("SDLTEST", "Test", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 10, 10, 200, 120, nullptr,
                             nullptr, nullptr, nullptr);
    HWND button = CreateWindow("button", "Enter", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24, main, nullptr, nullptr,
                               nullptr);
    ShowWindow(main, SW_SHOWNORMAL);
    UpdateWindow(main);
    Pump();

    // The one SDL window shows the Win16 window less its caption rows.
    int surface = plat::inspect::SurfaceId(main);
    SDL_Window* window = backend->WindowOf(surface);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plat::inspect::TopLevelWindows(), std::vector<HWND>{main});
    RECT rc;
    GetWindowRect(main, &rc);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, rc.right - rc.left);
    EXPECT_LT(h, rc.bottom - rc.top);

    std::vector<uint8_t> released = ShownBytes(window);
    SendMessage(button, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(plat::inspect::IsPushed(button));
    EXPECT_NE(ShownBytes(window), released) << "the pushed look is presented within the call";
    SendMessage(button, BM_SETSTATE, 0, 0);
    EXPECT_FALSE(plat::inspect::IsPushed(button));
    EXPECT_EQ(ShownBytes(window), released);

    DestroyWindow(main);
    UnregisterClass("SDLTEST", nullptr);
    plat::DestroyLayer();
    EXPECT_EQ(backend->WindowOf(surface), nullptr) << "the SDL window went with it";
}

}  // namespace
