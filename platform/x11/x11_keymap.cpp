// x11_keymap.cpp - the tables from X key symbols to virtual keys.
#include "x11_keymap.h"

#include "desktop_keys.h"
#include "win16.h"

#include <X11/keysym.h>

namespace plat {

namespace {

struct KeyRow {
    unsigned long keysym;
    int vk;
};

// Keys other than those that type a printable character (desktop_keys.h)
// and the F-keys; the keypad's symbols with Num Lock on and off.
constexpr KeyRow kKeys[] = {
    {XK_BackSpace, VK_BACK},        // Backspace
    {XK_Tab, VK_TAB},               // Tab
    {XK_ISO_Left_Tab, VK_TAB},      // Shift+Tab, where the map gives it first
    {XK_Return, VK_RETURN},         // Return
    {XK_Escape, VK_ESCAPE},         // Esc
    {XK_Prior, VK_PRIOR},           // Page Up
    {XK_Next, VK_NEXT},             // Page Down
    {XK_End, VK_END},               // End
    {XK_Home, VK_HOME},             // Home
    {XK_Left, VK_LEFT},             // cursor left
    {XK_Up, VK_UP},                 // cursor up
    {XK_Right, VK_RIGHT},           // cursor right
    {XK_Down, VK_DOWN},             // cursor down
    {XK_Insert, VK_INSERT},         // Insert
    {XK_Delete, VK_DELETE},         // Delete
    {XK_Shift_L, VK_SHIFT},         // left Shift
    {XK_Shift_R, VK_SHIFT},         // right Shift
    {XK_Control_L, VK_CONTROL},     // left Ctrl
    {XK_Control_R, VK_CONTROL},     // right Ctrl
    {XK_Alt_L, VK_MENU},            // left Alt
    {XK_Alt_R, VK_MENU},            // right Alt
    {XK_Pause, VK_PAUSE},           // Pause
    {XK_Caps_Lock, VK_CAPITAL},     // Caps Lock
    {XK_Num_Lock, VK_NUMLOCK},      // Num Lock
    {XK_KP_0, VK_NUMPAD0},          // keypad 0 (Num Lock on)
    {XK_KP_1, VK_NUMPAD1},          // keypad 1
    {XK_KP_2, VK_NUMPAD2},          // keypad 2
    {XK_KP_3, VK_NUMPAD3},          // keypad 3
    {XK_KP_4, VK_NUMPAD4},          // keypad 4
    {XK_KP_5, VK_NUMPAD5},          // keypad 5
    {XK_KP_6, VK_NUMPAD6},          // keypad 6
    {XK_KP_7, VK_NUMPAD7},          // keypad 7
    {XK_KP_8, VK_NUMPAD8},          // keypad 8
    {XK_KP_9, VK_NUMPAD9},          // keypad 9
    {XK_KP_Decimal, VK_DECIMAL},    // keypad . (Num Lock on)
    {XK_KP_Insert, VK_INSERT},      // keypad 0 (Num Lock off): Ins
    {XK_KP_End, VK_END},            // keypad 1: End
    {XK_KP_Down, VK_DOWN},          // keypad 2: down
    {XK_KP_Next, VK_NEXT},          // keypad 3: Page Down
    {XK_KP_Left, VK_LEFT},          // keypad 4: left
    {XK_KP_Begin, VK_CLEAR},        // keypad 5: Clear
    {XK_KP_Right, VK_RIGHT},        // keypad 6: right
    {XK_KP_Home, VK_HOME},          // keypad 7: Home
    {XK_KP_Up, VK_UP},              // keypad 8: up
    {XK_KP_Prior, VK_PRIOR},        // keypad 9: Page Up
    {XK_KP_Delete, VK_DELETE},      // keypad . (Num Lock off): Del
    {XK_KP_Divide, VK_DIVIDE},      // keypad /
    {XK_KP_Multiply, VK_MULTIPLY},  // keypad *
    {XK_KP_Subtract, VK_SUBTRACT},  // keypad -
    {XK_KP_Add, VK_ADD},            // keypad +
    {XK_KP_Enter, VK_RETURN},       // keypad Enter
};
static_assert(sizeof(kKeys) / sizeof(kKeys[0]) == 51, "every mapped key has its row");

}  // namespace

bool IsKeypadSymbol(unsigned long keysym) { return keysym >= XK_KP_Space && keysym <= XK_KP_9; }

unsigned TypedCharacter(unsigned long keysym, bool ctrl) {
    unsigned ch = 0;
    if ((keysym >= 0x20 && keysym < 0x7F) || (keysym >= 0xA0 && keysym <= 0xFF)) {
        ch = static_cast<unsigned>(keysym);
    } else if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        ch = static_cast<unsigned>('0' + (keysym - XK_KP_0));
    } else {
        // The keypad's other printing keys: the X symbols are the ASCII
        // characters with the keypad's offset.
        switch (keysym) {
            case XK_KP_Space:
            case XK_KP_Multiply:
            case XK_KP_Add:
            case XK_KP_Separator:
            case XK_KP_Subtract:
            case XK_KP_Decimal:
            case XK_KP_Divide:
            case XK_KP_Equal: ch = static_cast<unsigned>(keysym - 0xFF80); break;
            default: return 0;
        }
    }
    if (!ctrl) return ch;
    bool control = (ch >= '@' && ch < 0x7F) || ch == ' ' || (ch >= '2' && ch <= '8') || ch == '/';
    return control ? 0 : ch;
}

int VirtualKeyOfSymbol(unsigned long keysym) {
    // The symbol of a key that types a printable ASCII character is the character.
    if (keysym >= 0x20 && keysym < 0x7F) return VirtualKeyOfCharacter(static_cast<unsigned>(keysym));
    if (keysym >= XK_F1 && keysym <= XK_F12) return VK_F1 + static_cast<int>(keysym - XK_F1);
    for (const KeyRow& row : kKeys)
        if (row.keysym == keysym) return row.vk;
    return 0;
}

}  // namespace plat
