// help.h - the help viewer: a help window that shows a help file
// (see help_file.h for its format).  A program hands CreateHelpViewer to
// the layer (LayerOptions::helpViewer, or the helpViewer of
// RunWin16Program and headless::Options); WinHelp then gives it every
// request the backend's own viewer does not take.
//
// The viewer keeps one help window per layer; a second request reuses it
// and brings it to the front.  It is written against user.h, as a Windows
// help viewer would be, and runs on the program's thread.  Its commands:
//   HELP_CONTENTS (= HELP_INDEX), HELP_CONTEXT: the contents topic;
//   HELP_PARTIALKEY, HELP_KEY: the search with the key typed (an empty key
//     shows every keyword; a key that names exactly one topic shows it);
//   HELP_HELPONHELP: the viewer's own topic "How to Use Help";
//   HELP_QUIT: closes the help window if it is open.
// A help file that cannot be read is reported in a message box owned by
// the caller's window; the result is then FALSE.  Unknown commands give
// FALSE.
#pragma once

#include <memory>

#include "user_help.h"
#include "user.h"

// A new viewer for a new layer (a plat::HelpViewerFactory).
std::unique_ptr<plat::HelpViewer> CreateHelpViewer();

// For tests, read while the program is idle.
// The help window, or 0 when none is open.
HWND HelpViewerWindow(void);
// The id of the topic shown ("how-to-use-help" for the built-in one), or
// "" when no window is open.
const char* HelpViewerCurrentTopic(void);
// TRUE while the search panel is shown in place of a topic.
BOOL HelpViewerSearchShown(void);
