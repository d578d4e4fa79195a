// a11y.h - the program on the accessibility bus, for a backend's wait.
//
// A backend that can show the program to a screen reader asks Wanted()
// once the layer is up; when it answers true it starts a Link and lets it
// do its waiting (Link::Wait) from then on.  Without one nothing of the
// accessibility libraries is loaded and nothing is printed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend.h"

namespace plat::a11y {

class Bridge;

// What the desktop says about assistive technology, cheaply: NO_AT_BRIDGE
// set (and not "0") means no; AT_SPI_BUS_ADDRESS set, an accessibility
// bus announced on the X root window (its AT_SPI_BUS property, given as
// rootBusAddress, "" for none) or on a session bus that already runs
// (org.a11y.Status: IsEnabled or ScreenReaderEnabled) means yes.  An
// announced bus nobody listens on any more (its launcher has gone) counts
// as none.  No bus is ever started to ask.
bool Wanted(const std::string& rootBusAddress);

// The address of the session bus when one already runs (named by
// DBUS_SESSION_BUS_ADDRESS, or the socket bus in XDG_RUNTIME_DIR); "" when
// none does.  An autolaunch address counts as none: it would start one.
std::string SessionBusAddress();

class Link {
public:
    // Loads the bridge and shows the layer's windows on the bus under
    // applicationName; nullptr (silently) when the bridge or the bus is
    // not there.
    static std::unique_ptr<Link> Start(const std::string& applicationName);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // The backend's wait: shows the bus what changed (when the wait may
    // block, that is when the program has settled), then waits until fd
    // is readable, the bus has work or timeoutMs passes, and answers the
    // bus.  The clicks a screen reader asked for come back as raw input in
    // events; a closed menu's entry is chosen at once (its command posted,
    // and a Wake event in events).
    void Wait(int fd, int timeoutMs, std::vector<Event>* events);
    // Ends a Wait early (any thread).
    void Wake();

private:
    Link(std::string name, Bridge* bridge) : name_(std::move(name)), bridge_(bridge) {}
    std::string name_;
    Bridge* bridge_;   // kept to the end of the process, as its libraries are
};

}  // namespace plat::a11y
