// sdl_session.cpp - SIGHUP and the loss of the X connection as the
// session's end.
#include "sdl_session.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include "sdl_x11_input.h"
#include "x11_errors.h"

namespace plat {

namespace {

volatile sig_atomic_t gHungUp = 0;
void (*gSdlTerm)(int) = nullptr;   // SDL's SIGTERM handler: a quit at its next pump
int gSignalPipe[2] = {-1, -1};     // the handler's byte, for the thread that wakes the event wait
Uint32 gNudge = 0;                 // an event type of its own, which the backend passes over

// SIGTERM and SIGHUP (this one marked as a hang-up): SDL's handler marks
// the quit, and a byte into the pipe has the thread below wake the event
// wait, which would miss the mark until the next X event if the signal
// came just after it looked and before it slept.  Without SDL's handler
// the thread pushes the quit itself.  Nothing here a handler may not do.
void OnEndSignal(int signal) {
    int saved = errno;
    if (signal == SIGHUP) gHungUp = 1;
    if (gSdlTerm != nullptr) gSdlTerm(SIGTERM);
    char byte = 1;
    ssize_t written = write(gSignalPipe[1], &byte, 1);
    (void)written;   // a full pipe has a wake-up coming already
    errno = saved;
}

void WakeOnSignals() {
    for (;;) {
        char byte;
        ssize_t n = read(gSignalPipe[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        SDL_Event e;
        SDL_zero(e);
        e.type = gSdlTerm != nullptr ? gNudge : static_cast<Uint32>(SDL_QUIT);
        SDL_PushEvent(&e);
    }
}

}  // namespace

void WatchSessionEnd() {
    struct sigaction term {};
    if (sigaction(SIGTERM, nullptr, &term) == 0 && !(term.sa_flags & SA_SIGINFO) && term.sa_handler != SIG_DFL &&
        term.sa_handler != SIG_IGN)
        gSdlTerm = term.sa_handler;
    gNudge = SDL_RegisterEvents(1);
    if (gNudge != static_cast<Uint32>(-1) && pipe2(gSignalPipe, O_CLOEXEC) == 0) {
        std::thread(WakeOnSignals).detach();   // blocked in read until a signal, for the program's life
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
    }
    if (OnX11()) EndSessionOnDisplayLoss();
}

bool HungUp() { return gHungUp != 0; }

}  // namespace plat
