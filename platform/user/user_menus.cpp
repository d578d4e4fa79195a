// user_menus.cpp - menus: loading a menu resource, and the calls that
// read and change items (check marks, grey states).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "user_state.h"

namespace plat {

namespace {

// Hands out numbers from 1 to 0xFFFF in turn, skipping those in use and wrapping to 1. Counting on
// from the last one delays the reuse of a freed handle; 0 stands for none.
HMENU NewMenu() {
    UserState* u = User();
    int handle = 0;
    // After 0xFFFF tries each number has been tested once, so a full table ends in nullptr and not
    // in an endless loop.
    for (int tries = 0; tries < 0xFFFF && handle == 0; ++tries) {
        int h = u->nextMenu;
        u->nextMenu = h >= 0xFFFF ? 1 : h + 1;
        if (u->menus.find(h) == u->menus.end()) handle = h;
    }
    if (handle == 0) return nullptr;
    auto menu = std::make_unique<Menu>();
    menu->handle = handle;
    u->menus[handle] = std::move(menu);
    return HandleFromNumber<HMENU>(handle);
}

// An item of menu def.  A command whose text has no tab gets the key of
// its accelerator in the program's table of the menu's name, after one.
MenuItem ItemFrom(const MENUDEF& menu, const MENUITEMDEF& def) {
    MenuItem item;
    // MF_END only marks where a list stops in the resource, and LoadPopup sets MF_POPUP itself, so
    // neither is copied.
    item.flags = def.fuFlags & ~(MF_END | MF_POPUP);
    item.id = def.idItem;
    item.text = def.lpszText != nullptr ? def.lpszText : "";
    // With the accelerator text "Ctrl+O", the item "&Open" becomes "&Open", a tab and "Ctrl+O".
    // Text that already has a tab is left as written.
    if (!(def.fuFlags & (MF_POPUP | MF_SEPARATOR)) && item.id != 0 && item.text.find('\t') == std::string::npos) {
        std::string accel = AccelTextFor(menu.lpszName, item.id);
        if (!accel.empty()) item.text += "\t" + accel;
    }
    return item;
}

// The popup that starts at items[i]: its items up to the one flagged MF_END.
int LoadPopup(const MENUDEF& def, int i, Menu* bar) {
    // Returns the index after the popup's last item. With the head at 0 and MF_END on item 2,
    // items 1 and 2 go into the popup and 3 is returned.
    MenuItem head = ItemFrom(def, def.pItems[i]);
    head.flags |= MF_POPUP;
    // The table owns each menu through a unique_ptr, so adding this one leaves the caller's bar
    // pointer valid.
    head.popup = NewMenu();
    Menu* popup = MenuOf(head.popup);
    for (++i; i < def.cItems; ++i) {
        popup->items.push_back(ItemFrom(def, def.pItems[i]));
        if (def.pItems[i].fuFlags & MF_END) { ++i; break; }
    }
    bar->items.push_back(head);
    return i;
}

// By position, only this menu is looked at; by command, its popups are searched too. The pointer
// leads into the items vector and holds only until that vector changes.
MenuItem* Item(HMENU hmenu, UINT id, UINT flags) {
    Menu* m = MenuOf(hmenu);
    if (m == nullptr) return nullptr;
    if (flags & MF_BYPOSITION) return id < m->items.size() ? &m->items[id] : nullptr;
    HMENU owner = nullptr;
    int pos = 0;
    if (!FindMenuItem(hmenu, id, &owner, &pos)) return nullptr;
    return &MenuOf(owner)->items[static_cast<size_t>(pos)];
}

// Matches the exact handle, so changing an item through a popup's handle marks no bar.
void RedrawBarsOf(HMENU hmenu) {
    for (auto& [handle, w] : User()->windows)
        if (w->menu == hmenu) w->ncDirty = true;
}

}  // namespace

// Searches depth first, and the first match wins when an id occurs twice. Popup heads and
// separators never match by id. owner and pos are written only on success.
bool FindMenuItem(HMENU hmenu, UINT id, HMENU* owner, int* pos) {
    Menu* m = MenuOf(hmenu);
    if (m == nullptr) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if (!(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id == id) {
            *owner = hmenu;
            *pos = static_cast<int>(i);
            return true;
        }
        if ((item.flags & MF_POPUP) && FindMenuItem(item.popup, id, owner, pos)) return true;
    }
    return false;
}

// Drops the whole table without touching the windows' menu fields, so the windows have to go
// first, as in DestroyLayer.
void FreeAllMenus() { User()->menus.clear(); }

// "&File" gives 'F' and "Save && E&xit" gives 'X', because a doubled ampersand is skipped as a
// pair. Returns 0 when there is no mnemonic.
int MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') { ++i; continue; }
        return std::toupper(static_cast<unsigned char>(text[i + 1]));
    }
    return 0;
}

// "&File" becomes "File" and "A && B" becomes "A & B". An ampersand at the very end is kept.
std::string StripMnemonic(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace plat

using namespace plat;

// Finds the definition by name, ignoring case; numeric resource ids give nullptr. Each successful
// call builds a new menu with its own handles and state.
HMENU LoadMenu(HINSTANCE, LPCSTR lpszMenuName) {
    const RESOURCEDIR* res = Resources();
    if (User() == nullptr || res == nullptr || lpszMenuName == nullptr || IS_INTRESOURCE(lpszMenuName)) return nullptr;
    for (int m = 0; m < res->cMenus; ++m) {
        const MENUDEF& def = res->pMenus[m];
        if (def.lpszName == nullptr || strcasecmp(def.lpszName, lpszMenuName) != 0) continue;
        HMENU hbar = NewMenu();
        Menu* bar = MenuOf(hbar);
        for (int i = 0; i < def.cItems;) {
            // Read before LoadPopup moves i on. MF_END on a popup's head ends the bar, while
            // MF_END on an item inside ends just that popup.
            bool last = (def.pItems[i].fuFlags & (MF_POPUP | MF_END)) == (MF_POPUP | MF_END);
            if (def.pItems[i].fuFlags & MF_POPUP) {
                i = LoadPopup(def, i, bar);
                if (last) break;
            } else {
                bar->items.push_back(ItemFrom(def, def.pItems[i]));
                if (def.pItems[i++].fuFlags & MF_END) break;
            }
        }
        return hbar;
    }
    return nullptr;
}

HMENU GetMenu(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    return w != nullptr && IsTopLevel(w) ? w->menu : nullptr;
}

BOOL SetMenu(HWND hwnd, HMENU hmenu) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr || !IsTopLevel(w)) return FALSE;
    // Only the reference changes hands: the previous menu stays in the table until DestroyMenu or
    // FreeAllMenus.
    w->menu = hmenu;
    w->ncDirty = true;
    InvalidateWindow(w, nullptr, true);
    return TRUE;
}

HMENU GetSubMenu(HMENU hmenu, int nPos) {
    Menu* m = MenuOf(hmenu);
    if (m == nullptr || nPos < 0 || nPos >= static_cast<int>(m->items.size())) return nullptr;
    return m->items[static_cast<size_t>(nPos)].popup;
}

int GetMenuItemCount(HMENU hmenu) {
    Menu* m = MenuOf(hmenu);
    return m != nullptr ? static_cast<int>(m->items.size()) : -1;
}

// A popup head gives the same 0xFFFFFFFF as a position out of range.
UINT GetMenuItemID(HMENU hmenu, int pos) {
    Menu* m = MenuOf(hmenu);
    if (m == nullptr || pos < 0 || pos >= static_cast<int>(m->items.size())) return 0xFFFFFFFFu;
    const MenuItem& item = m->items[static_cast<size_t>(pos)];
    return (item.flags & MF_POPUP) ? 0xFFFFFFFFu : item.id;
}

// For a popup, the high byte holds its number of items, as on Windows.
UINT GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags) {
    MenuItem* item = Item(hmenu, idItem, fuFlags);
    if (item == nullptr) return 0xFFFFFFFFu;
    UINT state = item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    // A popup with 3 items adds 0x300 to the flags.
    if (item->flags & MF_POPUP) state |= static_cast<UINT>(GetMenuItemCount(item->popup)) << 8;
    return state;
}

int GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags) {
    MenuItem* item = Item(hmenu, idItem, fuFlags);
    if (item == nullptr || lpsz == nullptr || cbMax <= 0) return 0;
    // cbMax includes the terminator: with 5, "Paste" is cut to "Past" and 4 is returned. The text
    // still has its ampersand and accelerator part.
    int n = std::min(cbMax - 1, static_cast<int>(item->text.size()));
    std::memcpy(lpsz, item->text.data(), static_cast<size_t>(n));
    lpsz[n] = '\0';
    return n;
}

// Returns the previous check state, or -1 when there is no such item.
BOOL CheckMenuItem(HMENU hmenu, UINT idCheckItem, UINT uCheck) {
    // uCheck serves twice: it says how to look the item up and holds the new check state.
    MenuItem* item = Item(hmenu, idCheckItem, uCheck);
    if (item == nullptr) return -1;
    UINT old = item->flags & MF_CHECKED;
    item->flags = (item->flags & ~MF_CHECKED) | (uCheck & MF_CHECKED);
    // Stays set when the mark is removed, so the item remains known as one that can carry a mark.
    item->checkable = true;
    return static_cast<BOOL>(old);
}

// Returns the previous MF_GRAYED/MF_DISABLED state, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU hmenu, UINT idEnableItem, UINT uEnable) {
    MenuItem* item = Item(hmenu, idEnableItem, uEnable);
    if (item == nullptr) return -1;
    UINT old = item->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so passing neither of them enables the item.
    item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    RedrawBarsOf(hmenu);
    return static_cast<BOOL>(old);
}

void DrawMenuBar(HWND hwnd) {
    Window* w = WindowOf(hwnd);
    if (w != nullptr && IsTopLevel(w)) w->ncDirty = true;
}

// Frees the menu and its popups; windows that showed it lose it.
BOOL DestroyMenu(HMENU hmenu) {
    UserState* u = User();
    Menu* m = MenuOf(hmenu);
    if (m == nullptr) return FALSE;
    // Collected first because erasing the menu frees m and its items. The menu also leaves the
    // table before the recursion, so a popup that led back to it would find nothing.
    std::vector<HMENU> popups;
    for (const MenuItem& item : m->items)
        if (item.flags & MF_POPUP) popups.push_back(item.popup);
    u->menus.erase(m->handle);
    for (HMENU p : popups) DestroyMenu(p);
    // Runs for each popup as well, since the recursion comes through here with the popup's own
    // handle.
    for (auto& [handle, w] : u->windows)
        if (w->menu == hmenu) w->menu = nullptr;
    return TRUE;
}
