// layer.cpp - creating and destroying the layer's one state object.
#include "layer.h"

#include "gdi_state.h"
#include "kernel_state.h"
#include "user_state.h"

namespace plat {

namespace {
Layer* g_layer = nullptr;
}  // namespace

Layer::Layer() = default;
Layer::~Layer() = default;

Layer* CurrentLayer() { return g_layer; }

std::unique_ptr<UserState> CreateUserState() { return std::make_unique<UserState>(); }

void CreateLayer(Backend* backend, const LayerOptions& options) {
    if (g_layer != nullptr) DestroyLayer();
    g_layer = new Layer;
    g_layer->backend = backend;
    g_layer->options = options;
    g_layer->gdi = CreateGdiState();
    g_layer->kernel = CreateKernelState();
    g_layer->user = CreateUserState();
    RegisterSystemClasses();
}

// Frees what the program left behind: its windows (without messages: the
// program has ended), menus, the clipboard's block, then GDI and KERNEL.
void DestroyLayer() {
    if (g_layer == nullptr) return;
    DestroyAllWindowsSilently();
    FreeAllMenus();
    FreeClipboard();
    FreeResources();
    g_layer->user.reset();
    g_layer->kernel.reset();
    g_layer->gdi.reset();
    delete g_layer;
    g_layer = nullptr;
}

}  // namespace plat
