// layer.h - the platform layer's one state object and how it is started.
//
// All of the layer's state (windows, queue, GDI objects, memory blocks,
// the help viewer, ...) hangs off one Layer, which a test can create and
// throw away.  Each library keeps its own part in a struct defined in its
// own files: KernelState (kernel/), GdiState (gdi/), UserState (user/),
// and the help viewer the program handed over (user/include/user_help.h).
#pragma once

#include <memory>
#include <string>

#include "backend.h"
#include "kernel.h"

// The program's resource tables (user/include/resource.h): USER reads
// them, the layer only holds on to them.
struct tagRESOURCEDIR;
typedef struct tagRESOURCEDIR RESOURCEDIR;

namespace plat {

struct KernelState;  // global memory blocks (kernel/kernel_state.h)
struct GdiState;     // GDI objects, fonts, device contexts (gdi/gdi_state.h)
struct UserState;    // windows, classes, queue, focus, menus, dialogs, clipboard (user/user_state.h)
struct HelpViewer;   // what WinHelp falls back on (user/include/user_help.h)

// Makes the help viewer of a new layer (for example CreateHelpViewer of
// help/include/help.h).
using HelpViewerFactory = std::unique_ptr<HelpViewer> (*)();

struct LayerOptions {
    const RESOURCEDIR* resources = nullptr;
    std::string modulePath;        // what GetModuleFileName reports
    int baseUnitX = 0, baseUnitY = 0;  // 0: from the system font
    // The help window WinHelp opens when the backend has no viewer of its
    // own; without one such requests answer FALSE.
    HelpViewerFactory helpViewer = nullptr;
};

struct Layer {
    Backend* backend = nullptr;    // not owned
    LayerOptions options;
    std::unique_ptr<KernelState> kernel;
    std::unique_ptr<GdiState> gdi;
    std::unique_ptr<UserState> user;
    std::unique_ptr<HelpViewer> help;   // nullptr when the program gave none
    Layer();
    ~Layer();
};

// Creates the layer over a backend (which must outlive it) and makes it
// current; DestroyLayer frees every window, object and block it still holds.
// Both are USER's (user/user_layer.cpp): the layer is whole only with it.
void CreateLayer(Backend* backend, const LayerOptions& options);
void DestroyLayer();
// The session has ended (its terminal hung up, the display went away):
// open boxes and dialogs end as the session's end answers them, every
// main window gets WM_ENDSESSION (wParam TRUE), where the program saves
// what it must, message boxes answer at once without a window from then
// on, and the program is told to quit.  Returns the exit status the
// program asked for (-1 without a layer).  A backend that can no longer
// deliver events calls it directly, and ends the process with the status.
// USER's (user/user_input.cpp).
int EndSession();
// The current layer, or nullptr when none was created.
Layer* CurrentLayer();
// For CreateLayer and DestroyLayer alone.
void SetCurrentLayer(Layer* layer);

// One part of the current layer (&Layer::kernel, &Layer::gdi, ...), or
// nullptr without a layer.
template <typename Part>
Part* CurrentPart(std::unique_ptr<Part> Layer::*part) {
    Layer* layer = CurrentLayer();
    return layer != nullptr ? (layer->*part).get() : nullptr;
}

}  // namespace plat
