// sdl_x11_errors.h - X protocol errors that must not end the program.
#pragma once

namespace plat {

// On SDL's X11 driver: replaces Xlib's default error handler (which ends
// the process) by one that carries on.  Errors here are races with other
// programs (a clipboard reader that quit before its answer arrived, a
// window already gone), never a reason to lose the user's work.  Call it
// after SDL_Init; it does nothing on other drivers.
void TolerateX11Errors();

}  // namespace plat
