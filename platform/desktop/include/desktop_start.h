// desktop_start.h - what the desktop backends share at a program's start:
// its names, the check that a display is there, the scale of a dense
// screen, the clock, and help in the user's browser.
#pragma once

#include <cstdint>
#include <string>

#include "layer.h"
#include "resource.h"
#include "win16.h"

namespace plat {

// The program's file name (from argv[0]; "program" when there is none).
std::string ProgramName(int argc, char** argv);
// The real path of the running executable, "" when it cannot be read.
std::string ExecutablePath();
// A Win16 module is named by its file name in capitals ("KAVR" for kavr):
// the name the program has on the accessibility bus.
std::string ModuleName(const std::string& program);
// Whether an environment variable is set to something.
bool EnvironmentSet(const char* name);
// One line on stderr saying why the program cannot show itself; returns
// the status to end with (1).
int NoDisplay(const std::string& program, const std::string& what);

// An integer scale, 96 dpi per step, from what the user set for the
// desktop before what the monitor reports: KAVR_SCALE in the environment
// over all, then GDK_SCALE, then the X resources' Xft.dpi (resourceDpi, 0
// when unset), then the screen's density (screenDpi, 0 when unknown).
int DesktopScale(int resourceDpi, float screenDpi);

// Milliseconds on a clock that never runs backwards (from an arbitrary start).
uint32_t MonotonicMs();

// HELP_CONTENTS of a help file with an HTML edition beside it (the same
// name ending .html or .htm) opens that edition in the user's browser
// (xdg-open, started detached, never through a shell).  False for any
// other command, or where there is no edition or no xdg-open: the layer
// then shows its own help.
bool OpenHelpInBrowser(const std::string& helpFile, unsigned command);

// What RunWin16Program does once the backend is up: creates the layer
// over it (GetModuleFileName: the real path of the executable), shows the
// program on the accessibility bus where that is wanted, runs winMain and
// takes the layer down again; winMain's result.
template <typename DesktopBackend>
int RunProgramOn(DesktopBackend& backend, const std::string& program, const RESOURCEDIR* resources,
                 int (*winMain)(HINSTANCE, HINSTANCE, LPSTR, int), HelpViewerFactory helpViewer) {
    LayerOptions options;
    options.resources = resources;
    options.modulePath = ExecutablePath();
    options.helpViewer = helpViewer;
    CreateLayer(&backend, options);
    backend.StartAccessibility(ModuleName(program));
    static char commandLine[1] = "";
    int result = winMain(reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(1)), nullptr, commandLine, SW_SHOWNORMAL);
    backend.StopAccessibility();
    DestroyLayer();
    return result;
}

}  // namespace plat
