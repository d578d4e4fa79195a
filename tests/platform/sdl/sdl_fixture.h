// sdl_fixture.h - the SDL backend over SDL's dummy video driver, and
// helpers to feed it SDL events as the desktop would.
#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "sdl_backend.h"

namespace sdltest {

// Gives each test a fresh SdlBackend on SDL's dummy video driver, so no desktop is needed. Start
// brings SDL up before the backend, and TearDown drops the backend before SDL. Surface returns the
// backend's surface id, which the key and text helpers turn into the SDL window id that the events
// carry. Pushed events wait in SDL's queue until the backend is asked for them, so a test pushes
// first and reads afterwards.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override { Start(1); }
    void TearDown() override {
        backend.reset();
        SDL_Quit();
    }
    void Start(int scale) {
        // Start may run again within a test to change the scale: the old backend goes while SDL is
        // still up, and the driver name must be set before SDL_Init reads it.
        backend.reset();
        SDL_Quit();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        backend = std::make_unique<plat::SdlBackend>(scale);
        Drain();
    }
    // Throws away whatever SDL queued on its own (window shown, ...).
    void Drain() {
        plat::Event ev;
        while (backend->WaitEvent(&ev, 0)) {
        }
    }
    int Surface(plat::SurfaceKind kind, int x, int y, int width, int height, int caption, int owner = 0) {
        plat::SurfaceDesc desc;
        desc.kind = kind;
        desc.x = x;
        desc.y = y;
        desc.width = width;
        desc.height = height;
        desc.captionHeight = caption;
        desc.owner = owner;
        desc.title = "Test";
        int id = backend->CreateSurface(desc);
        // Making a window queues events of its own. Draining them also discards whatever a test
        // pushed earlier, so surfaces come before pushes.
        Drain();
        return id;
    }
    Uint32 WindowId(int surface) { return SDL_GetWindowID(backend->WindowOf(surface)); }
    void PushKey(Uint32 type, SDL_Keycode sym, Uint16 mod, int surface, bool repeat = false) {
        SDL_Event e;
        SDL_zero(e);
        e.type = type;
        e.key.windowID = WindowId(surface);
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    void PushText(const char* utf8, int surface) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId(surface);
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        SDL_PushEvent(&e);
    }
    void PushWindowEvent(Uint8 event, Uint32 windowId) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = windowId;
        SDL_PushEvent(&e);
    }
    // The pixel 0x00RRGGBB at a point of a surface's OS window as shown.
    uint32_t Shown(int surface, int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(backend->WindowOf(surface));
        Uint32 raw = 0;
        // Assumes four bytes a pixel and a point inside the window. Rows are stepped by pitch
        // because they may be padded.
        std::memcpy(&raw, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(raw, s->format, &r, &g, &b);
        return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
    }

    std::unique_ptr<plat::SdlBackend> backend;
};

}  // namespace sdltest
