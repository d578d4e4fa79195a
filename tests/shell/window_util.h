// window_util.h - reading the program's windows while it is idle.
#pragma once

#include <string>

#include "win16.h"

// A window's rectangle relative to its parent's client area (a top-level
// window: in screen pixels).
RECT PlaceOf(HWND hwnd);
// Width and height of a window.
int WidthOf(HWND hwnd);
int HeightOf(HWND hwnd);
// The artifacts folder of the build (created on first use) and a path in it.
std::string ArtifactPath(const std::string& name);
