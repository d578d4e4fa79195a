// sdl_x11_connection.h - the X connection of an X11Desktop (sdl_x11.cpp
// and sdl_x11_selection.cpp only: Xlib's names stay out of the rest).
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_x11_connection.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <cstdint>
#include <string>
#include <vector>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "sdl_x11.h"

namespace plat {

struct X11Desktop::Connection {
    Display* display = nullptr;
    Window window = 0;           // an unmapped window that receives selections
    Atom clipboard = 0, targets = 0, utf8 = 0, incr = 0, property = 0;
    std::vector<Atom> textTargets;   // the targets that are text, best first

    // Reads up to maxBytes of a window's property (any type).  value gets
    // the bytes as Xlib gives them (format 32 items as longs); after, when
    // given, how many bytes are left beyond them.
    bool Property(Window w, Atom name, size_t maxBytes, std::string* value, Atom* type, unsigned long* after) {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        long longs = static_cast<long>((maxBytes + 3) / 4);
        if (XGetWindowProperty(display, w, name, 0, longs, False, AnyPropertyType, &actualType, &format, &items,
                               &left, &data) != Success)
            return false;
        size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
        value->assign(reinterpret_cast<const char*>(data), data != nullptr ? items * unit : 0);
        if (data != nullptr) XFree(data);
        *type = actualType;
        if (after != nullptr) *after = left;
        return actualType != 0;
    }

    // Waits (never spinning) for an event of this kind on our window until
    // the deadline in SDL ticks; the events of our window that are not
    // awaited mean nothing once passed.
    template <typename Wanted>
    bool WaitFor(Wanted wanted, Uint32 deadline, XEvent* event) {
        for (;;) {
            while (XPending(display) > 0) {
                XNextEvent(display, event);
                if (wanted(*event)) return true;
            }
            Sint32 left = static_cast<Sint32>(deadline - SDL_GetTicks());
            if (left <= 0) return false;
            WaitReadable(ConnectionNumber(display), left);
        }
    }

    static void WaitReadable(int fd, int timeoutMs);
};

}  // namespace plat

