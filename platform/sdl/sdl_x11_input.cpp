// sdl_x11_input.cpp - keys, exposes and the input focus as the X server
// reports them, through SDL's window-manager events and window info.
#include "sdl_x11_input.h"

#include <cstring>

#include "sdl_keymap.h"

#include <SDL_syswm.h>

namespace plat {

// Bridges SDL to Xlib by two routes that share no stored state. Raw events need WatchX11Events to
// switch them on first; ReadX11Event then copies one into a plain X11Raw, while X11EventOf hands
// out the XEvent itself. Direct questions go through InfoOf, which finds a window's display and X
// id afresh on each call; where it fails, callers answer 0, false, -1 or nullptr, or do nothing.
bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "x11") == 0;
}

namespace {

bool InfoOf(SDL_Window* window, SDL_SysWMinfo* info) {
    if (window == nullptr) return false;
    // SDL reads this stamp to learn which struct layout the caller was built with, so it must be
    // set before the call.
    SDL_VERSION(&info->version);
    return SDL_GetWindowWMInfo(window, info) == SDL_TRUE && info->subsystem == SDL_SYSWM_X11;
}

// Alt is the first modifier bit on every usual X keymap.
unsigned ModsOfState(unsigned state) { return ModsOfBits(state, ShiftMask, ControlMask, Mod1Mask); }

}  // namespace

bool WatchX11Events() {
    if (!OnX11()) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

X11Raw ReadX11Event(const SDL_Event& e) {
    X11Raw raw;
    if (e.type != SDL_SYSWMEVENT || e.syswm.msg == nullptr || e.syswm.msg->subsystem != SDL_SYSWM_X11) return raw;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    raw.kind = X11Raw::Other;
    switch (x.type) {
        case KeyPress:
        case KeyRelease:
            raw.kind = X11Raw::Key;
            raw.press = x.type == KeyPress;
            // The state field holds the modifiers from just before the event: pressing Shift
            // itself comes without ShiftMask, releasing it comes with it.
            raw.mods = ModsOfState(x.xkey.state);
            break;
        case Expose:
            raw.kind = X11Raw::Uncovered;
            raw.window = x.xexpose.window;
            raw.x = x.xexpose.x;
            raw.y = x.xexpose.y;
            raw.width = x.xexpose.width;
            raw.height = x.xexpose.height;
            break;
        case ButtonPress:
        case ButtonRelease:
            raw.kind = X11Raw::Button;
            raw.press = x.type == ButtonPress;
            raw.window = x.xbutton.window;
            raw.x = x.xbutton.x;
            raw.y = x.xbutton.y;
            break;
        default: break;
    }
    return raw;
}

unsigned long X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    return InfoOf(window, &info) ? static_cast<unsigned long>(info.info.x11.window) : 0;
}

bool X11HoldsFocus(SDL_Window* window, bool* known) {
    SDL_SysWMinfo info;
    *known = false;
    if (!InfoOf(window, &info)) return false;
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(info.info.x11.display, &focus, &revert);
    *known = true;
    return focus == info.info.x11.window;
}

void X11Sync(SDL_Window* window) {
    SDL_SysWMinfo info;
    // False keeps the events already queued; True would throw them away before SDL could read
    // them.
    if (InfoOf(window, &info)) XSync(info.info.x11.display, False);
}

Display* X11DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    return InfoOf(window, &info) ? info.info.x11.display : nullptr;
}

int X11ConnectionFd(SDL_Window* window) {
    Display* display = X11DisplayOf(window);
    return display != nullptr ? ConnectionNumber(display) : -1;
}

unsigned long X11ClipboardOwner(SDL_Window* window) {
    Display* display = X11DisplayOf(window);
    // False creates the atom when it does not exist yet, so the owner query gets a valid atom.
    return display != nullptr ? XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)) : 0;
}

const XEvent* X11EventOf(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || e.syswm.msg == nullptr || e.syswm.msg->subsystem != SDL_SYSWM_X11) return nullptr;
    // Points into SDL's message and is no copy, so it must not be kept beyond the event.
    return &e.syswm.msg->msg.x11.event;
}

}  // namespace plat
