// sdl_x11_errors.cpp - an X error handler that logs and carries on.
#include "sdl_x11_errors.h"

#include <cstdio>
#include <cstring>

#include <SDL.h>

#ifdef KAVR_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace plat {

#ifdef KAVR_HAVE_X11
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
#endif

void TolerateX11Errors() {
#ifdef KAVR_HAVE_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetErrorHandler(CarryOn);
#endif
}

}  // namespace plat
