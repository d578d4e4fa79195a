// kernel_layer.cpp - which layer is current: every part of the layer
// finds its state through it.
#include "layer.h"

namespace plat {

namespace {
Layer* g_layer = nullptr;
}  // namespace

Layer* CurrentLayer() { return g_layer; }

void SetCurrentLayer(Layer* layer) { g_layer = layer; }

}  // namespace plat
