// user_help.cpp - WinHelp: the request goes to the backend's help viewer,
// and to the help viewer the program gave the layer when the backend has
// none.
#include "user_help.h"

#include "user_state.h"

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
    return layer->help != nullptr ? layer->help->Command(hwnd, file, fuCommand, key) : FALSE;
}
