// sdl_keymap.h - SDL key codes as Windows virtual keys.
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_keymap.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <SDL.h>

#include "desktop_keys.h"

namespace plat {

// The virtual key of an SDL key, 0 for keys the layer does not know.  The
// numeric keypad gives VK_NUMPAD0.. and VK_DECIMAL with Num Lock on (mod
// holds KMOD_NUM) and the cursor keys it is marked with when off.
int VirtualKeyOf(SDL_Keycode key, Uint16 mod);

}  // namespace plat
