// layer.h - the platform layer's one state object and how it is started.
//
// All of the layer's state (windows, queue, GDI objects, clipboard, ...)
// hangs off one Layer, which a test can create and throw away.  The parts
// of the core keep their own state in the structs below, each defined in
// the part's own source files.
#pragma once

#include <memory>
#include <string>

#include "backend.h"
#include "resource.h"

namespace plat {

struct LayerOptions {
    const RESOURCEDIR* resources = nullptr;
    std::string modulePath;        // what GetModuleFileName reports
    int baseUnitX = 0, baseUnitY = 0;  // 0: from the system font
};

struct UserState;    // windows, classes, queue, focus, menus, dialogs, clipboard (core/user_*)
struct GdiState;     // GDI objects, fonts, device contexts (core/gdi_*)
struct KernelState;  // global memory blocks (core/kernel_*)

struct Layer {
    Backend* backend = nullptr;    // not owned
    LayerOptions options;
    std::unique_ptr<UserState> user;
    std::unique_ptr<GdiState> gdi;
    std::unique_ptr<KernelState> kernel;
    Layer();
    ~Layer();
};

// Creates the layer over a backend (which must outlive it) and makes it
// current; DestroyLayer frees every window, object and block it still holds.
void CreateLayer(Backend* backend, const LayerOptions& options);
void DestroyLayer();
// The current layer, or nullptr when none was created.
Layer* CurrentLayer();

// Each part creates and frees its own state (called by CreateLayer and
// DestroyLayer, in this order; destruction in reverse).
std::unique_ptr<GdiState> CreateGdiState();
std::unique_ptr<KernelState> CreateKernelState();
std::unique_ptr<UserState> CreateUserState();

}  // namespace plat
