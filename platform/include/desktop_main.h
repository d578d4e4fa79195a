// desktop_main.h - the start of a Win16-style program on the desktop.
//
// Each desktop backend (x11/ and sdl/) defines RunWin16Program; a program
// links one of them.
#pragma once

#include "layer.h"
#include "resource.h"
#include "win16.h"

// Runs winMain on the desktop: checks that there is a display; without
// one it prints one line naming the program (from argv[0]) to stderr and
// returns 1 at once.  Otherwise it creates the layer over the backend
// (GetModuleFileName: the real path of the executable), calls
// winMain((HINSTANCE)1, 0, "", SW_SHOWNORMAL), destroys the layer, lets
// the display go and returns winMain's result.
// helpViewer: the help window WinHelp opens (for example CreateHelpViewer
// of help.h); without one, WinHelp has only the desktop's browser.
int RunWin16Program(int argc, char** argv, const RESOURCEDIR* resources,
                    int (*winMain)(HINSTANCE, HINSTANCE, LPSTR, int),
                    plat::HelpViewerFactory helpViewer = nullptr);
