// sdl_session.cpp - SIGHUP and the loss of the X connection as the
// session's end.
#include "sdl_session.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include <SDL.h>

#include "layer.h"   // before Xlib, whose None would clash with EventKind's

#include <X11/Xlib.h>

namespace plat {

namespace {

volatile sig_atomic_t gHungUp = 0;
void (*gSdlTerm)(int) = nullptr;   // SDL's SIGTERM handler, which wakes its event wait

// SDL's handler, given SIGTERM, marks a quit to deliver at its next pump
// (and the signal itself has ended the wait): the quit is then read as a
// hang-up.  It does nothing a signal handler may not.
void OnHangUp(int) {
    gHungUp = 1;
    if (gSdlTerm != nullptr) gSdlTerm(SIGTERM);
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

void WatchSessionEnd() {
    struct sigaction term {};
    if (sigaction(SIGTERM, nullptr, &term) == 0 && !(term.sa_flags & SA_SIGINFO) && term.sa_handler != SIG_DFL &&
        term.sa_handler != SIG_IGN) {
        gSdlTerm = term.sa_handler;
        struct sigaction hup {};
        hup.sa_handler = OnHangUp;
        sigemptyset(&hup.sa_mask);
        sigaction(SIGHUP, &hup, nullptr);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(OnDisplayLost);
}

bool HungUp() { return gHungUp != 0; }

}  // namespace plat
