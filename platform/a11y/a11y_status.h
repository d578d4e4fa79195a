// a11y_status.h - whether a session bus that already runs says assistive
// technology is wanted (org.a11y.Status).
#pragma once
#ifndef KAVR_INSIDE_A11Y
#error "a11y_status.h is the accessibility part's own header"
#endif

namespace plat::a11y {

// Asks the accessibility bus launcher, if the session bus is there and
// the launcher already owns org.a11y.Bus: IsEnabled or
// ScreenReaderEnabled.  False when there is no session bus (none is
// started: an autolaunch address is not followed), no launcher (none is
// activated) or no libdbus.  libdbus is loaded with dlopen (SDL's video
// has usually loaded it already) and stays loaded.
bool SessionBusWantsAccessibility();

}  // namespace plat::a11y
