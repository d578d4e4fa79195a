// sdl_x11_errors.cpp - an X error handler that logs and carries on.
#include "sdl_x11_errors.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>

#include <X11/Xlib.h>

namespace plat {

namespace {

// A window that vanished (BadWindow) is the everyday race and passes in
// silence; anything else is worth one line on stderr.
int CarryOn(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error ignored: %s (request %d)\n", text, static_cast<int>(error->request_code));
    return 0;
}

}  // namespace

void TolerateX11ErrorsThroughQuit() { XSetErrorHandler(CarryOn); }

void TolerateX11Errors() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetErrorHandler(CarryOn);
}

}  // namespace plat
