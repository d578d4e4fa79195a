// user_help.h - what WinHelp hands a request to when the backend has no
// viewer of its own: the help viewer the program gave the layer
// (LayerOptions::helpViewer), kept in the layer with all its state.
#pragma once

#include <string>

#include "user.h"

namespace plat {

struct HelpViewer {
    virtual ~HelpViewer() = default;
    // Carries out one WinHelp command for owner's program; key is the
    // key of HELP_KEY and HELP_PARTIALKEY ("" for the other commands).
    virtual BOOL Command(HWND owner, const std::string& file, UINT command, const std::string& key) = 0;
};

}  // namespace plat
