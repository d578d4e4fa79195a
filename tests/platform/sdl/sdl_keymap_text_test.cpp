// Key codes to virtual keys, and Latin-1 <-> UTF-8.
#include <gtest/gtest.h>

#include "sdl_keymap.h"
#include "sdl_text.h"
#include "win16.h"

namespace {

// Table tests for the two translations between SDL and the Win16 side: key codes with modifiers to
// virtual keys, and text between UTF-8 and Latin-1. The text functions treat what does not fit
// differently: Utf8ToLatin1 puts a question mark for a character beyond Latin-1, TypedLatin1
// leaves it out, and ClipboardTextToLatin1 first decides whether the bytes are UTF-8 at all.
TEST(SdlKeymap, EveryKeyTheProgramUsesHasItsVirtualKey) {
    struct Row { const char* name; SDL_Keycode key; Uint16 mod; int vk; };
    // Num Lock decides the keypad keys that have two meanings: 8 is a digit key with KMOD_NUM and
    // Up without it. A key with no counterpart gives 0.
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
    // 0xE9 becomes two bytes: 0xC0 | (0xE9 >> 6) is 0xC3, and 0x80 | (0xE9 & 0x3F) is 0xA9.
    const Row rows[] = {{"1:00:00", "1:00:00"}, {"caf\xE9", "caf\xC3\xA9"}, {"\xFF\xA0", "\xC3\xBF\xC2\xA0"}, {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(plat::Latin1ToUtf8(row.latin1), row.utf8);
        EXPECT_EQ(plat::Utf8ToLatin1(row.utf8), row.latin1);
    }
    // Beyond Latin-1, and malformed bytes.
    EXPECT_EQ(plat::Utf8ToLatin1("\xE2\x82\xAC\xF0\x9F\x98\x80!"), "?" "?!");
    // A lead byte without its continuation is dropped, not replaced by a question mark; so are the
    // stray continuation bytes in the next check.
    EXPECT_EQ(plat::Utf8ToLatin1("a\xC3"), "a");
    EXPECT_EQ(plat::Utf8ToLatin1("\x80\xBFz"), "z");
    // Of the four characters only 5 and 0xE9 remain: the euro sign is beyond Latin-1 and 0x01 is a
    // control character.
    std::vector<unsigned> typed = plat::TypedLatin1("5\xC3\xA9\xE2\x82\xAC\x01");
    EXPECT_EQ(typed, (std::vector<unsigned>{'5', 0xE9}));
    EXPECT_TRUE(plat::TypedLatin1(nullptr).empty());
}

TEST(SdlText, ClipboardBytesAsLatin1) {
    using std::string;
    struct Row { const char* name; string bytes; bool utf8, cut; string latin1; };
    // Strings with a NUL inside need an explicit length, and literals are split after a hex escape
    // because it would swallow following hex digits. The cut flag matters for an unfinished last
    // character: with it E2 82 is dropped and C3 A9 still becomes E9, without it the whole text
    // counts as Latin-1.
    const Row rows[] = {
        {"plain UTF-8", "caf\xC3\xA9 12", true, false, "caf\xE9 12"},
        {"a byte that is no UTF-8 keeps the digits apart", "12\xFF" "34", true, false, "12\xFF" "34"},
        {"one bad byte makes all bytes Latin-1", "\xC3\xA9\xFF", true, false, "\xC3\xA9\xFF"},
        {"a NUL ends the text", string("12\0" "34", 5), true, false, "12"},
        {"a text starting with NUL is empty", string("\0" "99", 3), true, false, ""},
        {"beyond Latin-1", "\xE2\x82\xAC" "5", true, false, "?5"},
        {"the old form is Latin-1 already", "caf\xE9", false, false, "caf\xE9"},
        {"a character cut at the end of a read is dropped", "1:00 \xC3\xA9\xE2\x82", true, true, "1:00 \xE9"},
        {"the same bytes, whole, are no UTF-8", "1:00 \xC3\xA9\xE2\x82", true, false, "1:00 \xC3\xA9\xE2\x82"},
        {"a cut after a NUL changes nothing", string("7\0\xE2\x82", 4), true, true, "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(plat::ClipboardTextToLatin1(row.bytes, row.utf8, row.cut), row.latin1);
    }
}

}  // namespace
