// Key codes to virtual keys, and Latin-1 <-> UTF-8.
#include <gtest/gtest.h>

#include "sdl_keymap.h"
#include "desktop_text.h"
#include "win16.h"

namespace {

// Checks the SDL key mapping and the conversions between Latin-1 and UTF-8 with tables of inputs
// and expected results. The text tests go from plain round trips to characters that Latin-1 lacks,
// then to malformed sequences, which have to vanish without taking the valid bytes around them
// along.
TEST(SdlKeymap, EveryKeyTheProgramUsesHasItsVirtualKey) {
    struct Row { const char* name; SDL_Keycode key; Uint16 mod; int vk; };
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

TEST(SdlText, Latin1AndUtf8) {
    struct Row { const char* latin1; const char* utf8; };
    // Each pair must convert both ways: byte E9 becomes C3 A9 and comes back as E9, since code
    // points 80 to FF take two bytes in UTF-8.
    const Row rows[] = {{"1:00:00", "1:00:00"}, {"caf\xE9", "caf\xC3\xA9"}, {"\xFF\xA0", "\xC3\xBF\xC2\xA0"}, {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(plat::Latin1ToUtf8(row.latin1), row.utf8);
        EXPECT_EQ(plat::Utf8ToLatin1(row.utf8), row.latin1);
    }
    // Beyond Latin-1, and malformed bytes.
    EXPECT_EQ(plat::Utf8ToLatin1("\xE2\x82\xAC\xF0\x9F\x98\x80!"), "?" "?!");
    // C3 announces a second byte, but the string ends first, so only the a is left.
    EXPECT_EQ(plat::Utf8ToLatin1("a\xC3"), "a");
    // 80 and BF are continuation bytes without a lead byte; both are dropped and decoding resumes
    // at z.
    EXPECT_EQ(plat::Utf8ToLatin1("\x80\xBFz"), "z");
    // Typing differs from conversion: the euro sign, which Utf8ToLatin1 turns into a question
    // mark, yields no character here, and neither does control code 01.
    std::vector<unsigned> typed = plat::TypedLatin1("5\xC3\xA9\xE2\x82\xAC\x01");
    EXPECT_EQ(typed, (std::vector<unsigned>{'5', 0xE9}));
    EXPECT_TRUE(plat::TypedLatin1(nullptr).empty());
}

// Only well-formed UTF-8 is decoded: an overlong form, a surrogate and a
// code point past U+10FFFF are malformed bytes, however they add up.
TEST(SdlText, TheDecoderIsStrict) {
    struct Row { const char* name; const char* utf8; const char* latin1; };
    // An empty result means dropped as malformed, a question mark means well formed but outside
    // Latin-1. ED A0 80 would add up to U+D800 and F4 90 80 80 to U+110000, while F4 8F BF BF is
    // U+10FFFF and still allowed.
    const Row rows[] = {
        {"overlong 1", "\xC0\xB1", ""},
        {"overlong 1 in three bytes", "\xE0\x80\xB1", ""},
        {"overlong 1 in four bytes", "\xF0\x80\x80\xB1", ""},
        {"overlong e-acute", "\xE0\x83\xA9", ""},
        {"a surrogate", "\xED\xA0\x80" "5", "5"},
        {"the last surrogate", "\xED\xBF\xBF", ""},
        {"past U+10FFFF", "\xF4\x90\x80\x80", ""},
        {"the smallest two-byte form", "\xC2\x80", "\x80"},
        {"the last code point", "\xF4\x8F\xBF\xBF" "7", "?7"},
        {"U+E000 after the surrogates", "\xEE\x80\x80", "?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plat::Utf8ToLatin1(row.utf8), row.latin1);
    }
    EXPECT_TRUE(plat::TypedLatin1("\xC0\xB1").empty()) << "an overlong 1 types nothing";
}

}  // namespace
