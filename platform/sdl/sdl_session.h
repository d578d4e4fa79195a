// sdl_session.h - the end of the session the program runs in: a hang-up
// of the terminal that started it (SIGHUP), and the X display going away.
// Either ends the program through the layer's EndSession, which lets it
// save its work with no window, as at a session's end.
#pragma once

namespace plat {

// Call after SDL_Init.  SIGHUP then arrives as SDL's quit does (SDL's own
// SIGTERM handler wakes its event wait), marked as a hang-up; on SDL's X11
// driver a lost display connection ends the program at once, through
// EndSession, with the status the program asked for.
void WatchSessionEnd();

// True once SIGHUP has arrived: the next quit event is the session's end.
bool HungUp();

}  // namespace plat
