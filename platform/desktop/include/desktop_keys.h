// desktop_keys.h - the Windows virtual key of a key that types a
// printable ASCII character, for the desktop backends (SDL's key codes
// and X's key symbols for these keys are the character codes).
#pragma once

namespace plat {

// The virtual key of the key whose unshifted character is ch: letters
// (either case), digits, the space bar and the punctuation keys of a US
// keyboard (VK_OEM_1 and the like); 0 for any other character.
int VirtualKeyOfCharacter(unsigned ch);

// The layer's ModShift | ModCtrl | ModAlt of a modifier bit set (SDL's or
// the X server's), given the bits that stand for Shift, Ctrl and Alt.
unsigned ModsOfBits(unsigned bits, unsigned shift, unsigned ctrl, unsigned alt);

// A modifier key's own press or release counts in the modifiers it
// reports (the X server gives the state from before the key).
unsigned WithOwnModifier(unsigned mods, int vk, bool down);

}  // namespace plat
