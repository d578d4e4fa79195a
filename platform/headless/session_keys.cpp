// session_keys.cpp - a US keyboard layout for the headless session.
#include "session_keys.h"

#include "backend.h"
#include "user_probe.h"
#include "win16.h"

namespace headless {

namespace {

struct PunctDef {
    int vk;
    char plain;
    char shifted;
};

const PunctDef kPunct[] = {
    {0xBA, ';', ':'},   // VK_OEM_1
    {0xBB, '=', '+'},   // VK_OEM_PLUS
    {0xBC, ',', '<'},   // VK_OEM_COMMA
    {0xBD, '-', '_'},   // VK_OEM_MINUS
    {0xBE, '.', '>'},   // VK_OEM_PERIOD
    {0xBF, '/', '?'},   // VK_OEM_2
    {0xC0, '`', '~'},   // VK_OEM_3
    {0xDB, '[', '{'},   // VK_OEM_4
    {0xDC, '\\', '|'},  // VK_OEM_5
    {0xDD, ']', '}'},   // VK_OEM_6
    {0xDE, '\'', '"'},  // VK_OEM_7
};
static_assert(sizeof(kPunct) / sizeof(kPunct[0]) == 11, "one row per punctuation key");

// Shift with the digit keys 0..9.
const char kShiftedDigits[] = ")!@#$%^&*(";
static_assert(sizeof(kShiftedDigits) == 11, "ten shifted digits");

}  // namespace

KeyStroke StrokeFor(unsigned char ch) {
    switch (ch) {
        case '\n': return {VK_RETURN, false};
        case '\b': return {VK_BACK, false};
        case '\t': return {VK_TAB, false};
        case 0x1B: return {VK_ESCAPE, false};
        case ' ': return {VK_SPACE, false};
        default: break;
    }
    if (ch >= 'a' && ch <= 'z') return {ch - 'a' + 'A', false};
    if (ch >= 'A' && ch <= 'Z') return {ch, true};
    if (ch >= '0' && ch <= '9') return {ch, false};
    for (int d = 0; d < 10; ++d)
        if (kShiftedDigits[d] == ch) return {'0' + d, true};
    for (const PunctDef& p : kPunct) {
        if (p.plain == ch) return {p.vk, false};
        if (p.shifted == ch) return {p.vk, true};
    }
    return {};
}

// Control alone types nothing printable (the layer makes the control
// characters from the key); Alt still gives the character, as SDL does.
unsigned CharFor(int vk, unsigned mods) {
    if ((mods & plat::ModCtrl) && !(mods & plat::ModAlt)) return 0;
    if (unsigned k = plat::probe::KeypadCharacter(vk)) return k;
    bool shift = (mods & plat::ModShift) != 0;
    if (vk >= 'A' && vk <= 'Z') return static_cast<unsigned>(shift ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9') return static_cast<unsigned char>(shift ? kShiftedDigits[vk - '0'] : vk);
    if (vk == VK_SPACE) return ' ';
    for (const PunctDef& p : kPunct)
        if (p.vk == vk) return static_cast<unsigned char>(shift ? p.shifted : p.plain);
    return 0;
}

}  // namespace headless
