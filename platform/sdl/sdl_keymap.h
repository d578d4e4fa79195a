// sdl_keymap.h - SDL key codes as Windows virtual keys.
#pragma once

#include <SDL.h>

namespace plat {

// The virtual key of an SDL key, 0 for keys the layer does not know.  The
// numeric keypad gives VK_NUMPAD0.. and VK_DECIMAL with Num Lock on (mod
// holds KMOD_NUM) and the cursor keys it is marked with when off.
int VirtualKeyOf(SDL_Keycode key, Uint16 mod);

}  // namespace plat
