// user_probe.h - what a test driver (the headless session, the SDL
// backend's tests) may read of the layer beyond win16.h, without its
// private structs: the top-level windows, the open modal box, a control's
// caption and pushed state, menus, pixels and live GDI objects.
//
// Read while the program is idle (or from its own thread); every call
// answers 0, "" or an empty list for a stale handle or without a layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "user.h"

namespace plat::probe {

// ---- Windows -------------------------------------------------------------
// The visible top-level windows, topmost first, then front to back.
std::vector<HWND> TopLevelWindows();
// The innermost open dialog or message box, or 0.
HWND ActiveModal();
// The window's top-level window (itself when it is one).
HWND TopLevelOf(HWND hwnd);
// The children of a window, in creation order.
std::vector<HWND> Children(HWND hwnd);
// The window's own text, read without a message (GetWindowText would
// send WM_GETTEXT, running the program's code on the caller's thread).
std::string WindowText(HWND hwnd);
// The registered class name, as given ("button", "combobox", ...).
std::string ClassName(HWND hwnd);

// ---- Controls ------------------------------------------------------------
// What a control shows as its caption: a combo box's selected entry, a
// window's text otherwise.
std::string Caption(HWND hwnd);
// A message box's text ("" for other windows).
std::string MessageBoxText(HWND box);
// A button drawn pushed (BM_SETSTATE, or a press in progress).
bool IsPushed(HWND button);
// A label without its mnemonic marks ("&Open" and "Open" are alike).
std::string WithoutMnemonic(const std::string& label);

// ---- Menus ---------------------------------------------------------------
struct MenuBarItem {
    std::string text;   // as given, '&' included
    RECT rect;          // on the top-level window's surface
};
std::vector<MenuBarItem> MenuBarItems(HWND topLevel);
// The open popup of a menu (menu bar or system menu), or 0.
HWND OpenMenuPopup();
// The item of an open popup with this label ('&' and accelerator text
// ignored): its rectangle in the popup's client area and whether it is
// grey.  False when there is none.
bool MenuPopupItem(HWND popup, const std::string& label, RECT* client, bool* grey);

// The entries of a menu (a bar or a popup), in order.
struct MenuEntry {
    std::string text;   // as given, '&' and accelerator text included
    UINT id = 0;
    bool separator = false, grey = false, checked = false;
    bool checkable = false;   // the program has checked or cleared it (CheckMenuItem)
    HMENU popup = nullptr;    // its popup, for a popup entry
};
std::vector<MenuEntry> MenuEntries(HMENU menu);
// The menu an open popup shows, and its highlighted entry (-1: none);
// nullptr when popup is no open menu.
HMENU PopupMenuShown(HWND popup, int* hot);

// ---- Pixels ------------------------------------------------------------------
// Which backend surface a window's client point lies on, and where; false
// for a window without one.
bool SurfacePoint(HWND hwnd, POINT client, int* surface, POINT* onSurface);
// The backend surface of a window's top-level window, 0 when it has none.
int SurfaceId(HWND hwnd);
// The pixels of a top-level window, frame included (0x00RRGGBB, top row
// first, width pixels a row); empty when it has none.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
Picture TopLevelPicture(HWND hwnd);
// The pixel 0x00RRGGBB at a client point, as drawn; 0 outside the window.
unsigned Pixel(HWND hwnd, int x, int y);
// GDI objects the program created and has not deleted (stock objects and
// the icons the layer keeps are not counted).
int LiveGdiObjects();

// ---- Driving ---------------------------------------------------------------
// True once when a call from another thread left work for the program (a
// posted message, a window to paint): the driver then wakes the program
// before it waits for idle again.
bool TakeForeignWork();
// The character a numeric keypad key types with Num Lock on, 0 for others.
unsigned KeypadCharacter(int vk);

}  // namespace plat::probe
