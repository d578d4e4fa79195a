// sdl_session.h - the end of the session the program runs in: a hang-up
// of the terminal that started it (SIGHUP), and the X display going away.
// Either ends the program through the layer's EndSession, which lets it
// save its work with no window, as at a session's end.
#pragma once

namespace plat {

// Call after SDL_Init.  SIGTERM and SIGHUP then arrive as SDL's quit
// event (SDL's own handler marks it, and a thread of their own wakes the
// event wait to see it), SIGHUP marked as a hang-up; on SDL's X11 driver a
// lost display connection ends the program at once, through EndSession,
// with the status the program asked for.
void WatchSessionEnd();

// True once SIGHUP has arrived: the next quit event is the session's end.
bool HungUp();

}  // namespace plat
