// desktop_keys.cpp - the printable keys as virtual keys.
#include "desktop_keys.h"

#include "backend.h"
#include "win16.h"

namespace plat {

namespace {

struct CharacterRow {
    char ch;
    int vk;
};

// The keys other than letters and digits that type a printable character.
constexpr CharacterRow kCharacters[] = {
    {' ', VK_SPACE},   // space bar
    {';', 0xBA},       // ; : (VK_OEM_1)
    {'=', 0xBB},       // = + (VK_OEM_PLUS)
    {',', 0xBC},       // , < (VK_OEM_COMMA)
    {'-', 0xBD},       // - _ (VK_OEM_MINUS)
    {'.', 0xBE},       // . > (VK_OEM_PERIOD)
    {'/', 0xBF},       // / ? (VK_OEM_2)
    {'`', 0xC0},       // ` ~ (VK_OEM_3)
    {'[', 0xDB},       // [ { (VK_OEM_4)
    {'\\', 0xDC},      // \ | (VK_OEM_5)
    {']', 0xDD},       // ] } (VK_OEM_6)
    {'\'', 0xDE},      // ' " (VK_OEM_7)
};

}  // namespace

int VirtualKeyOfCharacter(unsigned ch) {
    if (ch >= 'a' && ch <= 'z') return static_cast<int>('A' + (ch - 'a'));
    if (ch >= 'A' && ch <= 'Z') return static_cast<int>(ch);
    if (ch >= '0' && ch <= '9') return static_cast<int>(ch);
    for (const CharacterRow& row : kCharacters)
        if (static_cast<unsigned char>(row.ch) == ch) return row.vk;
    return 0;
}

unsigned ModsOfBits(unsigned bits, unsigned shift, unsigned ctrl, unsigned alt) {
    unsigned mods = 0;
    if (bits & shift) mods |= ModShift;
    if (bits & ctrl) mods |= ModCtrl;
    if (bits & alt) mods |= ModAlt;
    return mods;
}

unsigned WithOwnModifier(unsigned mods, int vk, bool down) {
    unsigned own = 0;
    if (vk == VK_SHIFT) own = ModShift;
    if (vk == VK_CONTROL) own = ModCtrl;
    if (vk == VK_MENU) own = ModAlt;
    return down ? (mods | own) : (mods & ~own);
}

}  // namespace plat
