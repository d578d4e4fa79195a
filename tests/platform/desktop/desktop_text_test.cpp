// Latin-1 <-> UTF-8 for the desktop backends, and the printable keys.
#include <gtest/gtest.h>

#include <vector>

#include "backend.h"
#include "desktop_keys.h"
#include "desktop_text.h"
#include "win16.h"

namespace {

// Checks the conversions between Latin-1 and UTF-8, the filter for typed text and the mapping of
// characters and modifier bits to keys, mostly from tables of input and expected result. The rule
// running through the text cases is that a well-formed character beyond Latin-1 becomes one
// question mark in converted text, while malformed bytes vanish.
TEST(DesktopText, Latin1AndUtf8) {
    struct Row { const char* latin1; const char* utf8; };
    const Row rows[] = {{"1:00:00", "1:00:00"}, {"caf\xE9", "caf\xC3\xA9"}, {"\xFF\xA0", "\xC3\xBF\xC2\xA0"}, {"", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(plat::Latin1ToUtf8(row.latin1), row.utf8);
        EXPECT_EQ(plat::Utf8ToLatin1(row.utf8), row.latin1);
    }
    // Beyond Latin-1, and malformed bytes.
    EXPECT_EQ(plat::Utf8ToLatin1("\xE2\x82\xAC\xF0\x9F\x98\x80!"), "?" "?!");
    // A lead byte cut off by the end of the text is dropped without a question mark.
    EXPECT_EQ(plat::Utf8ToLatin1("a\xC3"), "a");
    EXPECT_EQ(plat::Utf8ToLatin1("\x80\xBFz"), "z");
    // Typed text differs from converted text: the euro sign is dropped instead of becoming a
    // question mark, and so is the control character 1.
    std::vector<unsigned> typed = plat::TypedLatin1("5\xC3\xA9\xE2\x82\xAC\x01");
    EXPECT_EQ(typed, (std::vector<unsigned>{'5', 0xE9}));
    EXPECT_TRUE(plat::TypedLatin1(nullptr).empty());
}

// Only well-formed UTF-8 is decoded: an overlong form, a surrogate and a
// code point past U+10FFFF are malformed bytes, however they add up.
TEST(DesktopText, TheDecoderIsStrict) {
    struct Row { const char* name; const char* utf8; const char* latin1; };
    // Loosely decoded, C0 B1 would give 0x31, the digit 1, and E0 83 A9 would give 0xE9. F4 90 80
    // 80 adds up to 0x110000, one past the last code point. The literals are split before a digit
    // because a hex escape would swallow it.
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

TEST(DesktopKeys, PrintableKeysAndModifiers) {
    struct Row { unsigned ch; int vk; };
    // Letters map to their capital and digits to themselves; 0 means no key, as for the
    // exclamation mark and 0xE9.
    const Row rows[] = {{'a', 'A'}, {'Z', 'Z'}, {'0', '0'}, {'9', '9'}, {' ', VK_SPACE}, {';', 0xBA},
                        {'=', 0xBB}, {'-', 0xBD}, {'/', 0xBF}, {'\\', 0xDC}, {'\'', 0xDE}, {'!', 0}, {0xE9, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ch);
        EXPECT_EQ(plat::VirtualKeyOfCharacter(row.ch), row.vk);
    }
    // A modifier key counts itself as held while down, and not once up.
    EXPECT_EQ(plat::WithOwnModifier(0, VK_SHIFT, true), plat::ModShift);
    EXPECT_EQ(plat::WithOwnModifier(plat::ModShift | plat::ModCtrl, VK_CONTROL, false), plat::ModShift);
    // A is no modifier key, so its release leaves Alt held.
    EXPECT_EQ(plat::WithOwnModifier(plat::ModAlt, 'A', false), plat::ModAlt);
    // The masks stand for Shift, Ctrl and Alt in that order: 9 has bits 1 and 8 but not 4, so Ctrl
    // stays out.
    EXPECT_EQ(plat::ModsOfBits(1 | 8, 1, 4, 8), plat::ModShift | plat::ModAlt);
}

}  // namespace
