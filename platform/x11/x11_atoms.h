// x11_atoms.h - the X backend's atoms, interned in one round trip.
#pragma once
#ifndef KAVR_INSIDE_X11
#error "x11_atoms.h is the X backend's own header: a program includes win16.h"
#endif

#include "x11_backend.h"

namespace plat {

// Each atom is one row: its member and its name.
#define KAVR_X11_ATOMS(row)                                          \
    row(utf8String, "UTF8_STRING")                                   \
    row(wmProtocols, "WM_PROTOCOLS")                                 \
    row(wmDeleteWindow, "WM_DELETE_WINDOW")                          \
    row(wmState, "WM_STATE")                                         \
    row(netWmPing, "_NET_WM_PING")                                   \
    row(netWmPid, "_NET_WM_PID")                                     \
    row(netWmName, "_NET_WM_NAME")                                   \
    row(netWmIconName, "_NET_WM_ICON_NAME")                          \
    row(netWmIcon, "_NET_WM_ICON")                                   \
    row(netWmWindowType, "_NET_WM_WINDOW_TYPE")                      \
    row(netWmWindowTypeNormal, "_NET_WM_WINDOW_TYPE_NORMAL")         \
    row(netWmWindowTypePopupMenu, "_NET_WM_WINDOW_TYPE_POPUP_MENU")  \
    row(netWmState, "_NET_WM_STATE")                                 \
    row(netWmStateAbove, "_NET_WM_STATE_ABOVE")                      \
    row(netWmStateModal, "_NET_WM_STATE_MODAL")                      \
    row(netWmStateHidden, "_NET_WM_STATE_HIDDEN")                    \
    row(netActiveWindow, "_NET_ACTIVE_WINDOW")                       \
    row(netFrameExtents, "_NET_FRAME_EXTENTS")

// The row list is expanded three times: into members, into the names sent to the server, and into
// the assignments from its answer. All three follow the order of the rows, so a new atom needs
// just one new row.
struct X11Backend::Atoms {
#define KAVR_X11_ATOM_MEMBER(member, name) Atom member = 0;
    KAVR_X11_ATOMS(KAVR_X11_ATOM_MEMBER)
#undef KAVR_X11_ATOM_MEMBER

    explicit Atoms(Display* display) {
// Xlib declares the names as plain char* but does not write to them, hence the cast.
#define KAVR_X11_ATOM_NAME(member, name) const_cast<char*>(name),
        char* names[] = {KAVR_X11_ATOMS(KAVR_X11_ATOM_NAME)};
#undef KAVR_X11_ATOM_NAME
        // Taken from the array, so it follows the list: 18 rows now give 18.
        constexpr int kCount = static_cast<int>(sizeof names / sizeof names[0]);
        Atom atoms[kCount] = {};
        // False means that a name the server does not know yet is created instead of coming back
        // as None.
        XInternAtoms(display, names, kCount, False, atoms);
        int i = 0;
// Takes the answers by position: atoms[0] goes to utf8String, atoms[1] to wmProtocols, and so on.
#define KAVR_X11_ATOM_TAKE(member, name) member = atoms[i++];
        KAVR_X11_ATOMS(KAVR_X11_ATOM_TAKE)
#undef KAVR_X11_ATOM_TAKE
    }
};

}  // namespace plat
