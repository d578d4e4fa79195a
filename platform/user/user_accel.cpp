// user_accel.cpp - accelerator tables and TranslateAccelerator.
//
// ASCII entries match the character message with that code (Ctrl+F is
// character 6); FVIRTKEY entries match a key down with exactly the
// entry's Control, Shift and Alt state.  When the command is an item of
// the window's menu, WM_INITMENU goes first, and a grey or disabled item
// swallows the accelerator: nothing is sent, and the message counts as
// translated, as on Windows.
//
// The text at the right of a menu item is worked out here alone, from the
// accelerator row of the item's command (AccelTextFor): a program's menu
// resource gives the label only.
#include <strings.h>

#include <cstdio>
#include <string>

#include "user_state.h"

namespace plat {

namespace {

AccelTable* TableOf(HACCEL haccel) {
    UserState* u = User();
    return u != nullptr ? FindHandle(u->accels, haccel) : nullptr;
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0 || GetKeyState(vk) < 0; }

bool Matches(const ACCELDEF& a, const MSG& msg) {
    if (!(a.fFlags & FVIRTKEY)) return msg.message == WM_CHAR && msg.wParam == a.wKey;
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    if (msg.wParam != a.wKey) return false;
    return Down(VK_CONTROL) == ((a.fFlags & FCONTROL) != 0) && Down(VK_SHIFT) == ((a.fFlags & FSHIFT) != 0) &&
           Down(VK_MENU) == ((a.fFlags & FALT) != 0);
}

// Sends the command unless its menu item is grey after WM_INITMENU.
void Carry(HWND hwnd, UINT id) {
    HMENU bar = GetMenu(hwnd);
    HMENU owner = nullptr;
    int pos = 0;
    if (bar != nullptr && FindMenuItem(bar, id, &owner, &pos)) {
        SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
        if (!IsWindow(hwnd)) return;
        UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
        if (state == 0xFFFFFFFFu || (state & (MF_GRAYED | MF_DISABLED))) return;
    }
    SendMessage(hwnd, WM_COMMAND, id, MAKELPARAM(0, 1));
}

// Keys by the names a menu shows; F1..F12, letters and digits are named
// by rule (KeyName).
struct NamedKey {
    WORD vk;
    const char* name;
};
const NamedKey kNamedKeys[] = {
    {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},    {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},    {VK_END, "End"},
    {VK_HOME, "Home"},      {VK_LEFT, "Left"},   {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},      {VK_INSERT, "Ins"},  {VK_DELETE, "Del"},
};

std::string KeyName(WORD vk) {
    if (vk >= VK_F1 && vk <= VK_F12) {
        char name[4];
        std::snprintf(name, sizeof name, "F%d", vk - VK_F1 + 1);
        return name;
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
    for (const NamedKey& k : kNamedKeys)
        if (k.vk == vk) return k.name;
    return "";
}

const ACCELTABLEDEF* AccelResource(LPCSTR name) {
    const RESOURCEDIR* res = Resources();
    if (res == nullptr || name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (int i = 0; i < res->cAccels; ++i)
        if (res->pAccels[i].lpszName != nullptr && strcasecmp(res->pAccels[i].lpszName, name) == 0)
            return &res->pAccels[i];
    return nullptr;
}

}  // namespace

std::string AccelText(const ACCELDEF& a) {
    if (!(a.fFlags & FVIRTKEY)) {
        if (a.wKey >= 1 && a.wKey <= 26) return std::string("Ctrl+") + static_cast<char>('A' + a.wKey - 1);
        if (a.wKey > ' ' && a.wKey < 0x7F) return std::string(1, static_cast<char>(a.wKey));
        return "";
    }
    std::string key = KeyName(a.wKey);
    if (key.empty()) return "";
    std::string mods;
    if (a.fFlags & FCONTROL) mods += "Ctrl+";
    if (a.fFlags & FSHIFT) mods += "Shift+";
    if (a.fFlags & FALT) mods += "Alt+";
    return mods + key;
}

std::string AccelTextFor(LPCSTR tableName, UINT id) {
    const ACCELTABLEDEF* def = AccelResource(tableName);
    if (def == nullptr) return "";
    for (int i = 0; i < def->cEntries; ++i)
        if (def->pEntries[i].idCommand == id) return AccelText(def->pEntries[i]);
    return "";
}

}  // namespace plat

using namespace plat;

HACCEL LoadAccelerators(HINSTANCE, LPCSTR lpszTableName) {
    UserState* u = User();
    const ACCELTABLEDEF* def = AccelResource(lpszTableName);
    if (u == nullptr || def == nullptr) return nullptr;
    int handle = u->nextAccel++;
    auto table = std::make_unique<AccelTable>();
    table->handle = handle;
    table->entries.assign(def->pEntries, def->pEntries + def->cEntries);
    u->accels[handle] = std::move(table);
    return HandleFromNumber<HACCEL>(handle);
}

int TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG* lpmsg) {
    AccelTable* table = TableOf(haccl);
    Window* w = WindowOf(hwnd);
    if (table == nullptr || w == nullptr || lpmsg == nullptr || !IsReallyEnabled(w)) return 0;
    for (const ACCELDEF& a : table->entries) {
        if (!Matches(a, *lpmsg)) continue;
        Carry(hwnd, a.idCommand);
        return 1;
    }
    return 0;
}
