// sdl_x11_input.h - the X server's own account of keys, exposes and the
// keyboard focus, where SDL's events leave it out or get it wrong.
//
// SDL re-reads the keyboard when a window gains the focus or the pointer
// (KeymapNotify) and applies what is held at that moment to the key events
// still waiting behind it: a Ctrl pressed later makes earlier digits
// Ctrl+digits, which type nothing.  Each X key event carries the modifiers
// that were held when the key itself went down, so the backend reads them
// there.  An X Expose names the part of the window that was uncovered,
// which SDL's EXPOSED leaves out.  A mouse button event names the window
// the server gave it to and the point in it; SDL reports a press at the
// window it last saw the pointer enter and at the last point it moved to,
// which, for a click the moment a menu popup is mapped, are the menu
// bar's window and a point in it: the click would miss the popup.  And whether a window holds the X input
// focus is asked of the server, not of SDL's flags, which lag behind while
// events wait in the queue.
//
// On SDL's other video drivers nothing here is known, and the backend
// keeps to SDL's own events.
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_x11_input.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <SDL.h>

struct _XDisplay;   // Xlib's Display and XEvent
union _XEvent;

namespace plat {

// Whether SDL's video runs on its X11 driver.
bool OnX11();

struct X11Raw {
    // (Named apart from Xlib's macros None and Expose.)
    enum Kind { Nothing, Key, Uncovered, Button, Other };
    Kind kind = Nothing;
    bool press = false;       // Key, Button: a press (else a release)
    unsigned mods = 0;        // Key: ModShift | ModCtrl | ModAlt held when it happened
    unsigned long window = 0; // Uncovered, Button: the X window
    int x = 0, y = 0, width = 0, height = 0;   // Uncovered: the part, in window pixels;
                                               // Button: where, in window pixels
};

// Asks SDL for the X events themselves (SDL_SYSWMEVENT); true when they
// will arrive, that is on SDL's X11 driver.
bool WatchX11Events();
// The X event an SDL_SYSWMEVENT carries (kind Nothing for any other event).
X11Raw ReadX11Event(const SDL_Event& e);
// The X window of an SDL window, 0 where there is none.
unsigned long X11WindowOf(SDL_Window* window);
// Whether the X input focus is on the window now; *known is false where
// the server cannot be asked.
bool X11HoldsFocus(SDL_Window* window, bool* known);
// Waits until the X server has handled every request sent so far (a focus
// change, say), so that the events it sent before are in hand.
void X11Sync(SDL_Window* window);
// SDL's own X connection (the one a window is on); nullptr off X11.
_XDisplay* X11DisplayOf(SDL_Window* window);
// Its socket, -1 off X11: what a wait beside SDL's must watch.
int X11ConnectionFd(SDL_Window* window);
// The window that owns CLIPBOARD now, asked on SDL's own connection (so
// that a Copy SDL has not flushed yet is seen); 0 for none.
unsigned long X11ClipboardOwner(SDL_Window* window);
// The X event an SDL_SYSWMEVENT carries; nullptr for any other event.
const _XEvent* X11EventOf(const SDL_Event& e);

}  // namespace plat
