// user_accel.cpp - accelerator tables and TranslateAccelerator.
//
// ASCII entries match the character message with that code (Ctrl+F is
// character 6); FVIRTKEY entries match a key down with exactly the
// entry's Control, Shift and Alt state.  When the command is an item of
// the window's menu, WM_INITMENU goes first, and a grey or disabled item
// swallows the accelerator: nothing is sent, and the message counts as
// translated, as on Windows.
#include <strings.h>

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

}  // namespace

}  // namespace plat

using namespace plat;

HACCEL LoadAccelerators(HINSTANCE, LPCSTR lpszTableName) {
    UserState* u = User();
    const RESOURCEDIR* res = Resources();
    if (u == nullptr || res == nullptr || lpszTableName == nullptr || IS_INTRESOURCE(lpszTableName)) return nullptr;
    for (int i = 0; i < res->cAccels; ++i) {
        const ACCELTABLEDEF& def = res->pAccels[i];
        if (def.lpszName == nullptr || strcasecmp(def.lpszName, lpszTableName) != 0) continue;
        int handle = u->nextAccel++;
        auto table = std::make_unique<AccelTable>();
        table->handle = handle;
        table->entries.assign(def.pEntries, def.pEntries + def.cEntries);
        u->accels[handle] = std::move(table);
        return HandleFromNumber<HACCEL>(handle);
    }
    return nullptr;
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
