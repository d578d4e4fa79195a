// sdl_main.cpp - RunWin16Program over SDL: display check, layer,
// program, clean-up.
#include "desktop_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "a11y.h"
#include "desktop_start.h"
#include "layer.h"
#include "sdl_backend.h"
#include "sdl_session.h"
#include "x11_errors.h"

namespace {

using plat::EnvironmentSet;

// An environment setting that holds only while SDL starts, then is taken
// back at once (to its old value, or unset), so that the programs started
// later (the browser for help) see the user's own.
class SettingWhileStarting {
public:
    SettingWhileStarting(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value, 1);
    }
    ~SettingWhileStarting() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    SettingWhileStarting(const SettingWhileStarting&) = delete;
    SettingWhileStarting& operator=(const SettingWhileStarting&) = delete;

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// The input method SDL opens as it starts (XOpenIM) parses the locale's
// whole Compose table, about a third of the program's start-up CPU, for
// compose sequences that no key of the program needs (digits, A to F, the
// operators and the control keys all come straight from the keyboard
// map).  While SDL starts, the table named is an empty one, unless the
// user named one.
void EmptyComposeTableWhileStarting(std::optional<SettingWhileStarting>* setting) {
    if (!EnvironmentSet("XCOMPOSEFILE")) setting->emplace("XCOMPOSEFILE", "/dev/null");
}

// SDL connects to the session bus as it starts (for the screen saver and
// input methods).  Where none runs, libdbus would autolaunch one: fork and
// look for dbus-launch along PATH (about a twelfth of the start-up CPU on
// a bare X server), and where dbus-launch is installed, start a bus daemon
// that outlives the program.  The program starts no bus, as its
// accessibility part starts none to ask: while SDL starts, the session
// bus is then one that cannot be reached (/dev/null is no folder), so
// SDL's D-Bus use is off from the start, as it is where no bus can be had.
void NoSessionBusAutolaunchWhileStarting(std::optional<SettingWhileStarting>* setting) {
    if (plat::a11y::SessionBusAddress().empty())
        setting->emplace("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
}

// SDL's video on a real driver; false (with the reason) otherwise.
bool StartVideo(std::string* why) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");   // before any window: keeps plain X windows
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the program decides when it ends
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");   // the first click on a window acts
    // While a button is held SDL would grab the pointer for the window with
    // the keyboard focus: a click on a menu popup (which never takes the
    // focus) would then be released on the window below it, and the item
    // never chosen.  The X server already keeps a press's events with the
    // window it began in until the release.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // SDL's X11 driver keeps the error handler it finds here and puts it
    // back when it shuts down, just before it closes the display, whose
    // last round trip still brings the errors of the program's last
    // requests (a window another client destroyed first): left to Xlib's
    // default, such an error would end the program with status 1 after it
    // had ended well.
    plat::TolerateX11Errors();
    // Where DISPLAY names an X display and no driver is asked for, SDL tries
    // X alone: a display that cannot be opened is then said to be so, by
    // its name, where SDL would go on to Wayland (whose library writes of
    // XDG_RUNTIME_DIR) and to its offscreen driver, which shows nothing.
    bool xAlone = EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY") && !EnvironmentSet("SDL_VIDEODRIVER");
    if (xAlone) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    std::optional<SettingWhileStarting> composeTable, sessionBus;
    EmptyComposeTableWhileStarting(&composeTable);
    NoSessionBusAutolaunchWhileStarting(&sessionBus);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *why = xAlone ? std::string("cannot open display ") + std::getenv("DISPLAY")
                      : std::string("no display found (the display cannot be opened: ") + SDL_GetError() + ")";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        *why = std::string("no display found (only SDL's ") + (driver != nullptr ? driver : "no") +
               " video driver is available)";
        SDL_Quit();
        return false;
    }
    if (plat::OnX11()) plat::TolerateX11Errors();
    plat::WatchSessionEnd();
    return true;
}

}  // namespace

int RunWin16Program(int argc, char** argv, const RESOURCEDIR* resources,
                    int (*winMain)(HINSTANCE, HINSTANCE, LPSTR, int), plat::HelpViewerFactory helpViewer) {
    using plat::NoDisplay;
    std::string program = plat::ProgramName(argc, argv);
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY"))
        return NoDisplay(program, "no display found (DISPLAY is not set)");
    std::string why;
    if (winMain == nullptr) return NoDisplay(program, "no display found (no program)");
    if (!StartVideo(&why)) return NoDisplay(program, why);
    int result = 0;
    {
        plat::SdlBackend backend;
        result = plat::RunProgramOn(backend, program, resources, winMain, helpViewer);
    }
    SDL_Quit();
    return result;
}
