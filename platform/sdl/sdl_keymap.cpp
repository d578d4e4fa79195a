// sdl_keymap.cpp - the tables from SDL key codes to virtual keys.
#include "sdl_keymap.h"

#include "backend.h"
#include "desktop_keys.h"
#include "win16.h"

namespace plat {

namespace {

struct KeyRow {
    SDL_Keycode key;
    int vk;
};

// Keys other than those that type a printable character (desktop_keys.h),
// the F-keys and the keypad.
constexpr KeyRow kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},      // Backspace
    {SDLK_TAB, VK_TAB},             // Tab
    {SDLK_RETURN, VK_RETURN},       // Return
    {SDLK_ESCAPE, VK_ESCAPE},       // Esc
    {SDLK_PAGEUP, VK_PRIOR},        // Page Up
    {SDLK_PAGEDOWN, VK_NEXT},       // Page Down
    {SDLK_END, VK_END},             // End
    {SDLK_HOME, VK_HOME},           // Home
    {SDLK_LEFT, VK_LEFT},           // cursor left
    {SDLK_UP, VK_UP},               // cursor up
    {SDLK_RIGHT, VK_RIGHT},         // cursor right
    {SDLK_DOWN, VK_DOWN},           // cursor down
    {SDLK_INSERT, VK_INSERT},       // Insert
    {SDLK_DELETE, VK_DELETE},       // Delete
    {SDLK_LSHIFT, VK_SHIFT},        // left Shift
    {SDLK_RSHIFT, VK_SHIFT},        // right Shift
    {SDLK_LCTRL, VK_CONTROL},       // left Ctrl
    {SDLK_RCTRL, VK_CONTROL},       // right Ctrl
    {SDLK_LALT, VK_MENU},           // left Alt
    {SDLK_RALT, VK_MENU},           // right Alt
    {SDLK_PAUSE, VK_PAUSE},         // Pause
    {SDLK_CAPSLOCK, VK_CAPITAL},    // Caps Lock
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},  // Num Lock
};
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == 23, "every mapped key has its row");

struct KeypadRow {
    SDL_Keycode key;
    int withNumLock;
    int withoutNumLock;
};

// The numeric keypad: digits with Num Lock, the cursor keys without.
constexpr KeypadRow kKeypad[] = {
    {SDLK_KP_0, VK_NUMPAD0, VK_INSERT},      // 0 / Ins
    {SDLK_KP_1, VK_NUMPAD1, VK_END},         // 1 / End
    {SDLK_KP_2, VK_NUMPAD2, VK_DOWN},        // 2 / down
    {SDLK_KP_3, VK_NUMPAD3, VK_NEXT},        // 3 / Page Down
    {SDLK_KP_4, VK_NUMPAD4, VK_LEFT},        // 4 / left
    {SDLK_KP_5, VK_NUMPAD5, VK_CLEAR},       // 5 / Clear
    {SDLK_KP_6, VK_NUMPAD6, VK_RIGHT},       // 6 / right
    {SDLK_KP_7, VK_NUMPAD7, VK_HOME},        // 7 / Home
    {SDLK_KP_8, VK_NUMPAD8, VK_UP},          // 8 / up
    {SDLK_KP_9, VK_NUMPAD9, VK_PRIOR},       // 9 / Page Up
    {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},  // . / Del
    {SDLK_KP_DIVIDE, VK_DIVIDE, VK_DIVIDE},   // /
    {SDLK_KP_MULTIPLY, VK_MULTIPLY, VK_MULTIPLY},  // *
    {SDLK_KP_MINUS, VK_SUBTRACT, VK_SUBTRACT},     // -
    {SDLK_KP_PLUS, VK_ADD, VK_ADD},                // +
    {SDLK_KP_ENTER, VK_RETURN, VK_RETURN},         // Enter
};
static_assert(sizeof(kKeypad) / sizeof(kKeypad[0]) == 16, "ten digits, the point, four operators, Enter");

}  // namespace

int VirtualKeyOf(SDL_Keycode key, Uint16 mod) {
    // SDL's code of a key that types a printable ASCII character is the character.
    if (key >= 0x20 && key < 0x7F) return VirtualKeyOfCharacter(static_cast<unsigned>(key));
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    for (const KeypadRow& row : kKeypad)
        if (row.key == key) return (mod & KMOD_NUM) ? row.withNumLock : row.withoutNumLock;
    for (const KeyRow& row : kKeys)
        if (row.key == key) return row.vk;
    return 0;
}

}  // namespace plat
