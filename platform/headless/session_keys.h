// session_keys.h - what a US keyboard sends for a character: the virtual
// key, the Shift state and the character of the Text event.
#pragma once
#ifndef KAVR_INSIDE_HEADLESS
#error "session_keys.h is the headless backend's own header: a program includes win16.h"
#endif

namespace headless {

struct KeyStroke {
    int vk = 0;
    bool shift = false;
};

// The key that types ch ('\n' Return, '\b' Backspace, '\t' Tab, '\x1b'
// Esc); vk 0 when no key types it.
KeyStroke StrokeFor(unsigned char ch);
// The character a key gives with these modifiers (Text event), 0 for none.
unsigned CharFor(int vk, unsigned mods);

}  // namespace headless
