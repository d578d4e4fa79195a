// x11_main.cpp - RunWin16Program on X: display check, layer, program,
// clean-up.
#include "desktop_main.h"

#include <cstdlib>
#include <string>

#include "desktop_start.h"
#include "x11_backend.h"
#include "x11_errors.h"

// Each start-up check returns NoDisplay's result, so a missing DISPLAY, a null winMain or a
// refused connection ends the run before a backend exists; otherwise the caller gets what
// RunProgramOn returns.
int RunWin16Program(int argc, char** argv, const RESOURCEDIR* resources,
                    int (*winMain)(HINSTANCE, HINSTANCE, LPSTR, int), plat::HelpViewerFactory helpViewer) {
    std::string program = plat::ProgramName(argc, argv);
    if (!plat::EnvironmentSet("DISPLAY")) return plat::NoDisplay(program, "no display found (DISPLAY is not set)");
    if (winMain == nullptr) return plat::NoDisplay(program, "no display found (no program)");
    // Before the connection: its first errors are tolerated too.
    plat::TolerateX11Errors();
    Display* display = XOpenDisplay(nullptr);
    // The DISPLAY check above has to come first: getenv gives null for an unset variable, and null
    // cannot be appended to a string.
    if (display == nullptr) return plat::NoDisplay(program, std::string("cannot open display ") + std::getenv("DISPLAY"));
    plat::EndSessionOnDisplayLoss();
    // A local, so it outlives the whole run and is destroyed only after RunProgramOn has returned.
    plat::X11Backend backend(display);
    return plat::RunProgramOn(backend, program, resources, winMain, helpViewer);
}
