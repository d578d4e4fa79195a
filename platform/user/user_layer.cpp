// user_layer.cpp - creating and destroying the layer's one state object.
#include "layer.h"

#include "gdi_state.h"
#include "kernel_state.h"
#include "user_help.h"
#include "user_state.h"

namespace plat {

Layer::Layer() = default;
Layer::~Layer() = default;

std::unique_ptr<UserState> CreateUserState() { return std::make_unique<UserState>(); }

void CreateLayer(Backend* backend, const LayerOptions& options) {
    if (CurrentLayer() != nullptr) DestroyLayer();
    Layer* layer = new Layer;
    layer->backend = backend;
    layer->options = options;
    SetCurrentLayer(layer);
    layer->gdi = CreateGdiState();
    layer->kernel = CreateKernelState();
    layer->user = CreateUserState();
    RegisterSystemClasses();
    if (options.helpViewer != nullptr) layer->help = options.helpViewer();
}

// Frees what the program left behind: its windows (without messages: the
// program has ended), menus, the clipboard's block, the help viewer's
// state, then GDI and KERNEL.
void DestroyLayer() {
    Layer* layer = CurrentLayer();
    if (layer == nullptr) return;
    DestroyAllWindowsSilently();
    FreeAllMenus();
    FreeClipboard();
    FreeResources();
    layer->help.reset();
    layer->user.reset();
    layer->kernel.reset();
    layer->gdi.reset();
    SetCurrentLayer(nullptr);
    delete layer;
}

}  // namespace plat
