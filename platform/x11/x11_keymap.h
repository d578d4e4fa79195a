// x11_keymap.h - X key symbols as Windows virtual keys.
#pragma once
#ifndef KAVR_INSIDE_X11
#error "x11_keymap.h is the X backend's own header: a program includes win16.h"
#endif

namespace plat {

// The virtual key of a key symbol, 0 for keys the layer does not know.
// For the numeric keypad the symbol is the one Num Lock chose (KP_1 or
// KP_End): VK_NUMPAD0.. and VK_DECIMAL with Num Lock on, the cursor keys
// the pad is marked with when off.  For every other key it is the key's
// first, unshifted symbol.
int VirtualKeyOfSymbol(unsigned long keysym);

// Whether a key symbol is one of the numeric keypad's.
bool IsKeypadSymbol(unsigned long keysym);

// The Latin-1 character a key symbol types, with Ctrl held or not, 0 for
// none.  As X programs have it (and as XLookupString gives it, which
// would load the locale's tables at the first key for its character set):
// a Latin-1 symbol is its own character, the keypad types its digit or
// operator, and Ctrl makes letters, @ [ \ ] ^ _ ` { | } ~ ?, the space
// bar, 2 to 8 and / control characters, which type nothing.
unsigned TypedCharacter(unsigned long keysym, bool ctrl);

}  // namespace plat
