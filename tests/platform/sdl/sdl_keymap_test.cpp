// SDL key codes to virtual keys.
#include <gtest/gtest.h>

#include "sdl_keymap.h"
#include "win16.h"

namespace {

// Runs a table of SDL key codes and modifier states through plat::VirtualKeyOf and compares each
// result with the expected Win16 virtual key.
TEST(SdlKeymap, EveryKeyTheProgramUsesHasItsVirtualKey) {
    struct Row { const char* name; SDL_Keycode key; Uint16 mod; int vk; };
    // The modifier matters for the keypad: SDLK_KP_PERIOD gives VK_DECIMAL with KMOD_NUM and
    // VK_DELETE without it, while the divide key is VK_DIVIDE even with Num Lock off. Left Alt and
    // right Ctrl map to the side-neutral VK_MENU and VK_CONTROL, and a key with no counterpart
    // gives 0.
    const Row rows[] = {
        {"a", SDLK_a, KMOD_NONE, 'A'},           {"z", SDLK_z, KMOD_NONE, 'Z'},
        {"0", SDLK_0, KMOD_NONE, '0'},           {"9", SDLK_9, KMOD_NONE, '9'},
        {"F1", SDLK_F1, KMOD_NONE, VK_F1},       {"F12", SDLK_F12, KMOD_NONE, VK_F12},
        {"Return", SDLK_RETURN, KMOD_NONE, VK_RETURN}, {"Esc", SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE},
        {"Tab", SDLK_TAB, KMOD_NONE, VK_TAB},    {"left Alt", SDLK_LALT, KMOD_NONE, VK_MENU},
        {"right Ctrl", SDLK_RCTRL, KMOD_NONE, VK_CONTROL}, {"Shift", SDLK_LSHIFT, KMOD_NONE, VK_SHIFT},
        {"keypad 0", SDLK_KP_0, KMOD_NUM, VK_NUMPAD0}, {"keypad 9", SDLK_KP_9, KMOD_NUM, VK_NUMPAD9},
        {"keypad 8 as up", SDLK_KP_8, KMOD_NONE, VK_UP}, {"keypad point", SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
        {"keypad Del", SDLK_KP_PERIOD, KMOD_NONE, VK_DELETE}, {"keypad /", SDLK_KP_DIVIDE, KMOD_NONE, VK_DIVIDE},
        {"keypad *", SDLK_KP_MULTIPLY, KMOD_NUM, VK_MULTIPLY}, {"keypad -", SDLK_KP_MINUS, KMOD_NUM, VK_SUBTRACT},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, VK_RETURN}, {"unknown", SDLK_AUDIOPLAY, KMOD_NONE, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plat::VirtualKeyOf(row.key, row.mod), row.vk);
    }
}

}  // namespace
