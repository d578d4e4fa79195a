// user_help.cpp - WinHelp: the request goes to the backend's help viewer,
// and to the layer's own help window when the backend has none.
#include "user_state.h"

#ifdef KAVR_HELP_ENGINE
#include "help_engine.h"
#endif

using namespace plat;

// A pointer does not fit in the 32-bit dwData of this 64-bit layer, so the
// key of HELP_KEY and HELP_PARTIALKEY is never read from it: the search
// opens on an empty key, which is what the program asks for.
BOOL WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, DWORD) {
    Layer* layer = CurrentLayer();
    if (layer == nullptr) return FALSE;
    const char* file = lpszHelpFile != nullptr ? lpszHelpFile : "";
    if (layer->backend->Help(file, fuCommand, std::string())) return TRUE;
#ifdef KAVR_HELP_ENGINE
    return HelpEngineCommand(hwnd, file, fuCommand, "");
#else
    (void)hwnd;
    return FALSE;
#endif
}
