// x11_errors.h - X protocol errors that must not end the program.
#pragma once

namespace plat {

// Replaces Xlib's default error handler (which ends the process) by one
// that carries on.  Errors here are races with other programs (a
// clipboard reader that quit before its answer arrived, a window already
// gone), never a reason to lose the user's work.  Xlib's handler is the
// process's, so setting it harms nothing where X is not used.
void TolerateX11Errors();

// A lost connection to the X server (the display went away, the session
// ended) ends the program at once, through the layer's EndSession, which
// lets it save its work with no window, with the status it asks for.
void EndSessionOnDisplayLoss();

}  // namespace plat
