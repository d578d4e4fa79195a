// x11_session.cpp - the session's end as signals: SIGTERM and SIGINT ask
// the program to quit, SIGHUP ends the session.  (A lost display ends it
// too: x11_errors.h.)
#include <cerrno>
#include <csignal>

#include <unistd.h>

#include "x11_backend.h"

namespace plat {

namespace {

// What a handler may touch: flags, and the counters of the backend's wait.
volatile sig_atomic_t gQuitAsked = 0, gHungUp = 0;
std::atomic<int> gWakeFd{-1}, gRelayFd{-1};

void OnEndSignal(int signal) {
    int saved = errno;
    if (signal == SIGHUP) gHungUp = 1;
    gQuitAsked = 1;
    X11Backend::WakeFds(gWakeFd.load(), gRelayFd.load());
    errno = saved;
}

}  // namespace

void X11Backend::WakeFds(int wakeFd, int relayFd) {
    uint64_t one = 1;
    for (int fd : {wakeFd, relayFd}) {
        if (fd < 0) continue;
        ssize_t written = write(fd, &one, sizeof one);
        (void)written;   // a full counter has a wake-up coming already
    }
}

void X11Backend::WatchSessionEnd() {
    gWakeFd = wakeFd_;
    gRelayFd = relayFd_.load();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void X11Backend::StopWatchingSessionEnd() {
    gWakeFd = -1;
    gRelayFd = -1;
}

bool X11Backend::TakeSessionEnd(bool* hungUp) {
    if (!gQuitAsked) return false;
    gQuitAsked = 0;
    *hungUp = gHungUp != 0;
    return true;
}

}  // namespace plat
