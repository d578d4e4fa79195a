// X key symbols to virtual keys, and the characters keys type.
#include <gtest/gtest.h>

#include "x11_keymap.h"
#include "x11_xlib.h"

#include <X11/keysym.h>

namespace {

TEST(X11Keymap, EveryKeyTheProgramUsesHasItsVirtualKey) {
    struct Row { const char* name; unsigned long keysym; int vk; };
    const Row rows[] = {
        {"a", XK_a, 'A'},                    {"Z", XK_Z, 'Z'},
        {"0", XK_0, '0'},                    {"9", XK_9, '9'},
        {"F1", XK_F1, VK_F1},                {"F12", XK_F12, VK_F12},
        {"Return", XK_Return, VK_RETURN},    {"Esc", XK_Escape, VK_ESCAPE},
        {"Tab", XK_Tab, VK_TAB},             {"Shift+Tab", XK_ISO_Left_Tab, VK_TAB},
        {"BackSpace", XK_BackSpace, VK_BACK}, {"Delete", XK_Delete, VK_DELETE},
        {"left Alt", XK_Alt_L, VK_MENU},     {"right Ctrl", XK_Control_R, VK_CONTROL},
        {"Shift", XK_Shift_L, VK_SHIFT},     {"semicolon", XK_semicolon, 0xBA},
        {"keypad 0", XK_KP_0, VK_NUMPAD0},   {"keypad 9", XK_KP_9, VK_NUMPAD9},
        {"keypad 8 as up", XK_KP_Up, VK_UP}, {"keypad 5 as Clear", XK_KP_Begin, VK_CLEAR},
        {"keypad point", XK_KP_Decimal, VK_DECIMAL}, {"keypad Del", XK_KP_Delete, VK_DELETE},
        {"keypad /", XK_KP_Divide, VK_DIVIDE}, {"keypad *", XK_KP_Multiply, VK_MULTIPLY},
        {"keypad -", XK_KP_Subtract, VK_SUBTRACT}, {"keypad +", XK_KP_Add, VK_ADD},
        {"keypad Enter", XK_KP_Enter, VK_RETURN}, {"F13", XK_F13, 0},
        {"e-acute", XK_eacute, 0},           {"no symbol", NoSymbol, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plat::VirtualKeyOfSymbol(row.keysym), row.vk);
    }
    EXPECT_TRUE(plat::IsKeypadSymbol(XK_KP_End));
    EXPECT_FALSE(plat::IsKeypadSymbol(XK_End));
}

// As X programs type them: Ctrl makes letters and their neighbours, the
// space bar, 2 to 8 and / control characters (the keypad's too), which
// type nothing here;
// Ctrl+1, Ctrl+9 and Ctrl+0 still type their digit (the layer then drops
// a character typed with Ctrl alone, as on every backend).
TEST(X11Keymap, TheCharactersKeysTypeWithAndWithoutCtrl) {
    struct Row { const char* name; unsigned long keysym; unsigned plain, withCtrl; };
    const Row rows[] = {
        {"1", XK_1, '1', '1'},               {"2", XK_2, '2', 0},
        {"8", XK_8, '8', 0},                 {"9", XK_9, '9', '9'},
        {"c", XK_c, 'c', 0},                 {"C", XK_C, 'C', 0},
        {"colon", XK_colon, ':', ':'},       {"plus", XK_plus, '+', '+'},
        {"slash", XK_slash, '/', 0},         {"space", XK_space, ' ', 0},
        {"e-acute", XK_eacute, 0xE9, 0xE9},  {"y-diaeresis", XK_ydiaeresis, 0xFF, 0xFF},
        {"keypad 7", XK_KP_7, '7', 0},       {"keypad 9", XK_KP_9, '9', '9'},
        {"keypad point", XK_KP_Decimal, '.', '.'},
        {"keypad +", XK_KP_Add, '+', '+'},   {"keypad /", XK_KP_Divide, '/', 0},
        {"keypad Home", XK_KP_Home, 0, 0},   {"Return", XK_Return, 0, 0},
        {"BackSpace", XK_BackSpace, 0, 0},   {"euro sign", XK_EuroSign, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plat::TypedCharacter(row.keysym, false), row.plain);
        EXPECT_EQ(plat::TypedCharacter(row.keysym, true), row.withCtrl);
    }
}

}  // namespace
