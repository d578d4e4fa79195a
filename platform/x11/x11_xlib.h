// x11_xlib.h - Xlib for the X backend's own files.  Xlib defines None and
// Expose as macros, which would replace the layer's EventKind names
// written after it: the layer's headers come first, and the two names are
// given other spellings here, before Xlib is included.
#pragma once
#ifndef KAVR_INSIDE_X11
#error "x11_xlib.h is the X backend's own header: a program includes win16.h"
#endif

#include "backend.h"
#include "layer.h"
#include "win16.h"

namespace plat {
constexpr EventKind kNoEvent = EventKind::None;
constexpr EventKind kExposeEvent = EventKind::Expose;
}  // namespace plat

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
