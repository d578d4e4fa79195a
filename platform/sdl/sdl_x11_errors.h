// sdl_x11_errors.h - X protocol errors that must not end the program.
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_x11_errors.h is the SDL backend's own header: a program includes win16.h"
#endif

namespace plat {

// On SDL's X11 driver: replaces Xlib's default error handler (which ends
// the process) by one that carries on.  Errors here are races with other
// programs (a clipboard reader that quit before its answer arrived, a
// window already gone), never a reason to lose the user's work.  Call it
// after SDL_Init; it does nothing on other drivers.
void TolerateX11Errors();

// Call before SDL_Init: SDL's X11 driver keeps the handler it finds there
// and puts it back when it shuts down, just before it closes the display,
// whose last round trip still brings the errors of the program's last
// requests (a window another client destroyed first).  Left to Xlib's
// default, such an error would end the program with status 1 after it
// had ended well.  Xlib's handler is the process's, so setting it harms
// nothing where X is not used.
void TolerateX11ErrorsThroughQuit();

}  // namespace plat
