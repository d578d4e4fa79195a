// user_probe.cpp - the layer read from outside for a test driver
// (user_probe.h).
#include "user_probe.h"

#include "user_state.h"

namespace plat::probe {

namespace {

// The plat:: is needed: this namespace has a TopLevelOf of its own that takes a handle and calls
// TopOf.
const Window* TopOf(HWND hwnd) { return plat::TopLevelOf(WindowOf(hwnd)); }

}  // namespace

// Walks the list from its end and then puts the topmost windows ahead of the others. With A, B and
// C in the list and B topmost, the result is B, C, A. Hidden windows are left out, minimised ones
// are not.
std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> normal, topmost;
    if (User() == nullptr) return normal;
    const std::vector<int>& all = User()->topLevels;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Window* w = WinById(*it);
        if (w == nullptr || !w->visible) continue;
        (w->topmost ? topmost : normal).push_back(HandleOf(w));
    }
    topmost.insert(topmost.end(), normal.begin(), normal.end());
    return topmost;
}

// The visible dialog nearest the end of the list wins, which makes it the innermost of nested ones
// created in turn. One already marked as ended is passed over even while it is still visible.
HWND ActiveModal() {
    if (User() == nullptr) return nullptr;
    const std::vector<int>& all = User()->topLevels;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Window* w = WinById(*it);
        if (w != nullptr && w->isDialog && w->visible && !w->dialogEnded) return HandleOf(w);
    }
    return nullptr;
}

HWND TopLevelOf(HWND hwnd) { return HandleOf(TopOf(hwnd)); }

// Gives the direct children in the parent's own order, hidden ones included.
std::vector<HWND> Children(HWND hwnd) {
    std::vector<HWND> out;
    if (const Window* w = WindowOf(hwnd))
        for (int child : w->children)
            if (Window* c = WinById(child)) out.push_back(HandleOf(c));
    return out;
}

std::string WindowText(HWND hwnd) {
    const Window* w = WindowOf(hwnd);
    return w != nullptr ? w->text : std::string();
}

std::string ClassName(HWND hwnd) {
    const Window* w = WindowOf(hwnd);
    return w != nullptr && w->cls != nullptr ? w->cls->name : std::string();
}

// A combo box answers with its selected item, or with an empty string when the selection is
// outside the list, as -1 is. Other classes answer with their window text.
std::string Caption(HWND hwnd) {
    const Window* w = WindowOf(hwnd);
    if (w == nullptr) return std::string();
    if (w->cls != nullptr && w->cls->name == "combobox") {
        int sel = w->ctl.curSel;
        return sel >= 0 && sel < static_cast<int>(w->ctl.items.size()) ? w->ctl.items[static_cast<size_t>(sel)] : "";
    }
    return w->text;
}

// A message box keeps its text as the one item of its dialog, beside the
// icon's static (id 0xFFFF).
std::string MessageBoxText(HWND box) {
    // The control looked for is the label that MessageBox creates under kTextId. The result is the
    // text before wrapping, so it has none of the line breaks added for display.
    const Window* w = WindowOf(box);
    if (w == nullptr || !w->isDialog || GetDlgItem(box, 0xFFFF) == nullptr || w->ctl.items.empty()) return std::string();
    return w->ctl.items.front();
}

bool IsPushed(HWND button) {
    const Window* w = WindowOf(button);
    return w != nullptr && w->ctl.pushed;
}

std::string WithoutMnemonic(const std::string& label) { return StripMnemonic(label); }

std::vector<MenuBarItem> MenuBarItems(HWND topLevel) {
    std::vector<MenuBarItem> out;
    const Window* top = TopOf(topLevel);
    const Menu* bar = top != nullptr ? MenuOf(top->menu) : nullptr;
    if (bar == nullptr) return out;
    // Top-level windows' coordinates are their surfaces'.
    std::vector<RECT> rects = MenuBarItemRects(top);
    // Stops at the shorter of the two lists, so an item without a rectangle is left out.
    for (size_t i = 0; i < bar->items.size() && i < rects.size(); ++i) out.push_back({bar->items[i].text, rects[i]});
    return out;
}

HWND OpenMenuPopup() {
    if (User() == nullptr) return nullptr;
    // Searches from the front of the list, so with several popups visible the earliest one in it
    // is returned.
    for (int t : User()->topLevels) {
        Window* w = WinById(t);
        if (w != nullptr && w->visible && w->cls != nullptr && w->cls->name == kMenuClass) return HandleOf(w);
    }
    return nullptr;
}

std::vector<MenuEntry> MenuEntries(HMENU menu) {
    std::vector<MenuEntry> entries;
    const Menu* m = MenuOf(menu);
    if (m == nullptr) return entries;
    for (const MenuItem& item : m->items) {
        MenuEntry e;
        e.text = item.text;
        e.id = item.id;
        e.separator = (item.flags & MF_SEPARATOR) != 0;
        // Either flag alone makes the entry count as grey.
        e.grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        e.checked = (item.flags & MF_CHECKED) != 0;
        e.checkable = item.checkable;
        e.popup = item.popup;
        entries.push_back(e);
    }
    return entries;
}

// Returns null and leaves hot untouched unless the window is a menu popup. In such a window
// ctl.combo holds the number of the menu shown.
HMENU PopupMenuShown(HWND popup, int* hot) {
    const Window* w = WindowOf(popup);
    if (w == nullptr || w->cls == nullptr || w->cls->name != kMenuClass) return nullptr;
    if (hot != nullptr) *hot = w->ctl.hot;
    return HandleFromNumber<HMENU>(w->ctl.combo);
}

// The label is matched by MenuPopupFind. When it finds nothing, client and grey keep their old
// values, so check the result before using them.
bool MenuPopupItem(HWND popup, const std::string& label, RECT* client, bool* grey) {
    Window* w = WindowOf(popup);
    bool isGrey = false;
    int index = w != nullptr ? MenuPopupFind(w, label, &isGrey) : -1;
    if (index < 0) return false;
    if (client != nullptr) *client = MenuPopupItemRect(w, index);
    if (grey != nullptr) *grey = isGrey;
    return true;
}

// Adds the client origin to the point: an origin of (4, 24) and a point of (10, 5) give (14, 29).
// The result is not checked against the surface's bounds; Pixel does that for itself.
bool SurfacePoint(HWND hwnd, POINT client, int* surface, POINT* onSurface) {
    const Window* w = WindowOf(hwnd);
    const Window* top = TopOf(hwnd);
    if (w == nullptr || top == nullptr) return false;
    POINT o = ClientOrigin(w);
    if (surface != nullptr) *surface = top->surfaceId;
    if (onSurface != nullptr) *onSurface = POINT{o.x + client.x, o.y + client.y};
    return true;
}

int SurfaceId(HWND hwnd) {
    const Window* top = TopOf(hwnd);
    return top != nullptr ? top->surfaceId : 0;
}

Picture TopLevelPicture(HWND hwnd) {
    Picture picture;
    const Window* top = TopOf(hwnd);
    if (top == nullptr || !top->surface) return picture;
    // Measured in stored pixels, not in surface coordinates: the width is the row stride, and a
    // height of 300 at scale 2 becomes 600.
    picture.width = top->surface->Stride();
    picture.height = top->surface->height * top->surface->scale;
    picture.pixels = top->surface->pixels;
    return picture;
}

unsigned Pixel(HWND hwnd, int x, int y) {
    POINT p;
    const Window* top = TopOf(hwnd);
    // SurfacePoint must come first: it fails when there is no top-level window, so top is not
    // dereferenced then, and p is set only when it succeeds.
    if (!SurfacePoint(hwnd, POINT{x, y}, nullptr, &p) || !top->surface) return 0;
    const Surface& s = *top->surface;
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return 0;
    // The mask drops the top byte and leaves the colour. Black is also 0, so it cannot be told
    // from a failed read.
    return s.At(p.x, p.y) & 0xFFFFFF;
}

// Subtracts the objects the layer holds for itself, so that they do not show up as the program's.
// Without plat:: the function would call itself, as would the two below.
int LiveGdiObjects() { return plat::LiveGdiObjects() - LayerOwnedGdiObjects(); }

bool TakeForeignWork() { return plat::TakeForeignWork(); }

unsigned KeypadCharacter(int vk) { return plat::KeypadCharacter(vk); }

}  // namespace plat::probe
