// x11_connection.h - the X connection of an X11Desktop (x11_desktop.cpp
// and x11_selection.cpp only: Xlib's names stay out of the rest).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The layer's headers before Xlib, whose None would clash with EventKind's.
#include "desktop_start.h"
#include "x11_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace plat {

struct X11Desktop::Connection {
    Display* display = nullptr;
    bool owned = false;          // the connection is ours to close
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

    // Takes the next event of our own window off the connection, if one
    // has come; the events of other windows stay queued as they were.
    bool NextOfOurs(XEvent* event) {
        auto ours = [](Display*, XEvent* e, XPointer arg) -> Bool {
            return e->xany.window == *reinterpret_cast<Window*>(arg);
        };
        return XCheckIfEvent(display, event, ours, reinterpret_cast<XPointer>(&window)) == True;
    }

    // Waits (never spinning) for an event of this kind on our window until
    // the deadline (MonotonicMs); the events of our window that are not
    // awaited mean nothing once passed.
    template <typename Wanted>
    bool WaitFor(Wanted wanted, uint32_t deadline, XEvent* event) {
        for (;;) {
            while (NextOfOurs(event))
                if (wanted(*event)) return true;
            int32_t left = static_cast<int32_t>(deadline - MonotonicMs());
            if (left <= 0) return false;
            WaitReadable(ConnectionNumber(display), left);
        }
    }

    static void WaitReadable(int fd, int timeoutMs);
};

}  // namespace plat

