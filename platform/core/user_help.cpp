// user_help.cpp - WinHelp: the request goes to the backend's help viewer,
// and to the layer's own help window when the backend has none.
#include "user_state.h"

#ifdef KAVR_HELP_ENGINE
#include "help_engine.h"
#endif

using namespace plat;

// The key of HELP_KEY and HELP_PARTIALKEY travels in dwData as an LPCSTR
// (0 counts as the empty key); the other commands carry no key.
BOOL WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, uintptr_t dwData) {
    Layer* layer = CurrentLayer();
    if (layer == nullptr) return FALSE;
    const char* file = lpszHelpFile != nullptr ? lpszHelpFile : "";
    bool keyed = fuCommand == HELP_KEY || fuCommand == HELP_PARTIALKEY;
    std::string key = keyed && dwData != 0 ? std::string(reinterpret_cast<LPCSTR>(dwData)) : std::string();
    if (layer->backend->Help(file, fuCommand, key)) return TRUE;
#ifdef KAVR_HELP_ENGINE
    return HelpEngineCommand(hwnd, file, fuCommand, key.c_str());
#else
    (void)hwnd;
    return FALSE;
#endif
}
