// help_engine.h - the platform layer's own help engine: a help window that
// shows a help file (see help_file.h for its format) when the backend has
// no viewer of its own.
//
// WinHelp calls HelpEngineCommand when the backend's Help() returns false.
// The engine keeps one help window per layer; a second request reuses it
// and brings it to the front.  It is written against win16.h alone, as a
// Windows help engine would be, and runs on the program's thread.
#pragma once

#include "win16.h"

// Carries out one WinHelp command:
//   HELP_CONTENTS (= HELP_INDEX), HELP_CONTEXT: the contents topic;
//   HELP_PARTIALKEY, HELP_KEY: the search with lpszKey typed (an empty key
//     shows every keyword; a key that names exactly one topic shows it);
//   HELP_HELPONHELP: the engine's own topic "How to Use Help";
//   HELP_QUIT: closes the help window if it is open.
// A help file that cannot be read is reported in a message box owned by
// hwndCaller; the result is then FALSE.  Unknown commands give FALSE.
BOOL HelpEngineCommand(HWND hwndCaller, LPCSTR lpszHelpFile, UINT fuCommand, LPCSTR lpszKey);

// For tests, read while the program is idle.
// The help window, or 0 when none is open.
HWND HelpEngineWindow(void);
// The id of the topic shown ("how-to-use-help" for the built-in one), or
// "" when no window is open.
const char* HelpEngineCurrentTopic(void);
// TRUE while the search panel is shown in place of a topic.
BOOL HelpEngineSearchShown(void);
