// The layer on the SDL backend (dummy driver): a Win16 window becomes an
// SDL window without its caption rows, a pushed button is on the screen at
// once, before any message is handled, and typed text becomes characters
// by the layer's own rule.
#include <cstring>
#include <string>
#include <vector>

#include "layer.h"
#include "sdl_fixture.h"
#include "user_probe.h"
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
    int surface = plat::probe::SurfaceId(main);
    SDL_Window* window = backend->WindowOf(surface);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plat::probe::TopLevelWindows(), std::vector<HWND>{main});
    RECT rc;
    GetWindowRect(main, &rc);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, rc.right - rc.left);
    EXPECT_LT(h, rc.bottom - rc.top);

    std::vector<uint8_t> released = ShownBytes(window);
    SendMessage(button, BM_SETSTATE, 1, 0);
    EXPECT_TRUE(plat::probe::IsPushed(button));
    EXPECT_NE(ShownBytes(window), released) << "the pushed look is presented within the call";
    SendMessage(button, BM_SETSTATE, 0, 0);
    EXPECT_FALSE(plat::probe::IsPushed(button));
    EXPECT_EQ(ShownBytes(window), released);

    DestroyWindow(main);
    UnregisterClass("SDLTEST", nullptr);
    plat::DestroyLayer();
    EXPECT_EQ(backend->WindowOf(surface), nullptr) << "the SDL window went with it";
}

// The characters the program gets of SDL's keys and texts.
std::string gTyped;

LRESULT CALLBACK TypingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) gTyped += "char " + std::to_string(wp) + ";";
    if (msg == WM_SYSCHAR) gTyped += "syschar " + std::to_string(wp) + ";";
    if (msg == WM_KEYDOWN) gTyped += "key " + std::to_string(wp) + ";";
    return DefWindowProc(hwnd, msg, wp, lp);
}

// The backend passes every text on with the key's modifiers; the layer
// alone decides that Ctrl with a digit types nothing, as it does for the
// headless backend.
TEST_F(SdlLayer, TheLayerJudgesTypedTextByItsKey) {
    plat::CreateLayer(backend.get(), plat::LayerOptions{});
    WNDCLASS wc = {};
    wc.lpfnWndProc = TypingProc;
    wc.lpszClassName = "SDLTYPE";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND main = CreateWindow("SDLTYPE", "Type", WS_OVERLAPPED | WS_CAPTION, 10, 10, 200, 120, nullptr, nullptr,
                             nullptr, nullptr);
    ShowWindow(main, SW_SHOWNORMAL);
    SetFocus(main);
    Pump();
    int surface = plat::probe::SurfaceId(main);
    ASSERT_NE(surface, 0);
    struct Row {
        const char* name;
        SDL_Keycode sym;
        Uint16 mod;
        const char* text;
        const char* typed;   // what the window procedure sees
    };
    const Row rows[] = {
        {"1", SDLK_1, KMOD_NONE, "1", "key 49;char 49;"},
        {"Ctrl+1 types nothing", SDLK_1, KMOD_LCTRL, "1", "key 49;"},
        {"Ctrl+A is character 1", SDLK_a, KMOD_LCTRL, "a", "key 65;char 1;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gTyped.clear();
        PushKey(SDL_KEYDOWN, row.sym, row.mod, surface);
        PushText(row.text, surface);
        PushKey(SDL_KEYUP, row.sym, row.mod, surface);
        Pump();
        EXPECT_EQ(gTyped, row.typed);
    }
    DestroyWindow(main);
    UnregisterClass("SDLTYPE", nullptr);
    plat::DestroyLayer();
}

}  // namespace
