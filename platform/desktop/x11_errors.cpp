// x11_errors.cpp - an X error handler that logs and carries on.
#include "x11_errors.h"

#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "layer.h"   // before Xlib, whose None would clash with EventKind's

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

// Xlib calls it when the connection is gone, and ends the process when it
// returns: the program saves and ends here, never touching X again.
int OnDisplayLost(Display*) {
    static bool ended = false;   // a second loss while the program saves: no second save
    if (!ended) {
        ended = true;
        int status = EndSession();
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status < 0 ? 1 : status);
    }
    _exit(1);
}

}  // namespace

void TolerateX11Errors() { XSetErrorHandler(CarryOn); }

void EndSessionOnDisplayLoss() { XSetIOErrorHandler(OnDisplayLost); }

}  // namespace plat
