// user_menuloop.cpp - the menu bar and its popups while a person uses
// them: drawing, and the modal menu loop.
//
// The loop starts with WM_INITMENU (wParam: the bar's menu) and sends
// WM_INITMENUPOPUP before each popup opens.  Mouse: a click on a bar item
// opens its popup (again: closes it), a click on an item chooses it, a
// click anywhere else closes the menu.  Keys: Left and Right move along
// the bar, Up and Down in the popup, a mnemonic letter chooses, Enter
// chooses, Esc closes the popup and then the menu, Alt or F10 leaves.
// Grey items are drawn grey and cannot be chosen.  The choice is posted
// as WM_COMMAND(id, 0) (WM_SYSCOMMAND for the system menu) once the loop
// has ended.
#include <algorithm>

#include "user_state.h"

namespace plat {

namespace {

// Drawing, hit testing and MenuPopupItemRect all build on these two heights; a row drawn at any
// other height would no longer match its clicks.
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 9;
constexpr int kCheckColumn = 20;

// Menu text holds the label, a tab and the accelerator: "&Close\tAlt+F4" splits into "&Close" and
// "Alt+F4". Without a tab the whole text is the label and the accelerator is empty.
std::string Label(const std::string& text) { return text.substr(0, text.find('\t')); }
std::string Accel(const std::string& text) {
    size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

// An item with a popup of its own cannot be chosen either; the loop opens popups for bar items
// only.
bool Choosable(const MenuItem& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP)); }

// Adds up the heights of the rows before index, without the 2-pixel margin that callers add. An
// index equal to the number of items is allowed and gives the height of all rows.
int ItemTop(const Menu* m, int index) {
    int y = 0;
    for (int i = 0; i < index; ++i) y += (m->items[static_cast<size_t>(i)].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
    return y;
}

SIZE PopupSize(const Menu* m) {
    HFONT font = SystemFont();
    int label = 0, accel = 0;
    for (const MenuItem& item : m->items) {
        label = std::max(label, TextWidth(font, Label(item.text).c_str(), -1, false));
        accel = std::max(accel, TextWidth(font, Accel(item.text).c_str(), -1, false));
    }
    // A label 60 wide and an accelerator 40 wide give 20 + 60 + 64 + 16 = 160, and 162 with the
    // border. Without any accelerator the same label needs 98.
    int width = kCheckColumn + label + (accel > 0 ? 24 + accel : 0) + 16;
    // The five rows of the system menu, one of them a separator, give 4 * 20 + 9 + 4 = 93.
    return SIZE{width + 2, ItemTop(m, static_cast<int>(m->items.size())) + 4};
}

void DrawTick(HDC hdc, int x, int y, COLORREF color) {
    // Each entry is the top of a stroke one pixel wide and two high; together they run down to the
    // right and then up again.
    static const int kTick[][2] = {{0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}};
    for (const auto& p : kTick) FillSolid(hdc, RECT{x + p[0], y + p[1], x + p[0] + 1, y + p[1] + 2}, color);
}

void DrawPopupItem(HDC hdc, const MenuItem& item, const RECT& r, bool hot) {
    if (item.flags & MF_SEPARATOR) {
        // The shadow row lies directly above the highlight row: in a separator from 0 to 9, y is 4
        // and the rows are 3 and 4.
        int y = (r.top + r.bottom) / 2;
        FillSolid(hdc, RECT{r.left + 1, y - 1, r.right - 1, y}, SysColor(COLOR_BTNSHADOW));
        FillSolid(hdc, RECT{r.left + 1, y, r.right - 1, y + 1}, SysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (hot) FillSolid(hdc, r, SysColor(COLOR_HIGHLIGHT));
    // Grey wins over hot for the text, so a grey item under the pointer gets the highlight behind
    // it but keeps its grey text.
    COLORREF text = grey ? SysColor(COLOR_GRAYTEXT) : SysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    if (item.flags & MF_CHECKED) DrawTick(hdc, r.left + 6, r.top + 5, text);
    SetTextColor(hdc, text);
    RECT lr{r.left + kCheckColumn, r.top, r.right - 8, r.bottom};
    DrawText(hdc, Label(item.text).c_str(), -1, &lr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    std::string accel = Accel(item.text);
    // DT_NOPREFIX draws an ampersand in the accelerator as it stands, while in the label it marks
    // the mnemonic.
    if (!accel.empty()) DrawText(hdc, accel.c_str(), -1, &lr, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintPopup(Window* w) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(HandleOf(w), &ps);
    if (hdc == nullptr) return;
    RECT rc = ClientRectOf(w);
    FillSolid(hdc, rc, SysColor(COLOR_MENU));
    // For a popup window ctl.combo holds the number of its menu, put there by MenuLoop::Open. If
    // that menu no longer exists, only the background is drawn.
    Menu* m = MenuOf(HandleFromNumber<HMENU>(w->ctl.combo));
    if (m != nullptr) {
        SelectObject(hdc, SystemFont());
        SetBkMode(hdc, TRANSPARENT);
        for (size_t i = 0; i < m->items.size(); ++i) {
            int top = 2 + ItemTop(m, static_cast<int>(i));
            int h = (m->items[i].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
            DrawPopupItem(hdc, m->items[i], RECT{2, top, rc.right - 2, top + h}, static_cast<int>(i) == w->ctl.hot);
        }
    }
    EndPaint(HandleOf(w), &ps);
}

// The system menu: what the caption boxes do, from the keyboard.
HMENU BuildSystemMenu(const Window* w) {
    static const MENUITEMDEF kItems[] = {
        {MF_POPUP | MF_END, 0, ""},                               // the one popup
        {MF_GRAYED, SC_RESTORE, "&Restore"},                      // never minimised while it is open
        {MF_GRAYED, SC_MOVE, "&Move"},                            // the OS moves windows
        {0, SC_MINIMIZE, "Mi&nimize"},                            // greyed without WS_MINIMIZEBOX
        {MF_SEPARATOR, 0, nullptr},                               // -
        {MF_END, SC_CLOSE, "&Close\tAlt+F4"},                     // as the close box
    };
    static_assert(sizeof(kItems) / sizeof(kItems[0]) == 6, "system menu rows");
    static const MENUDEF kMenu = {"#SYSMENU", kItems, 6};
    static const RESOURCEDIR kDir = {&kMenu, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};
    Layer* layer = CurrentLayer();
    // LoadMenu is made to find the built-in template by swapping the resource directory for this
    // one call. It must be put back at once, or the program's own lookups would go to kDir.
    const RESOURCEDIR* saved = layer->options.resources;
    layer->options.resources = &kDir;
    HMENU bar = LoadMenu(nullptr, "#SYSMENU");
    layer->options.resources = saved;
    if (!(w->style & WS_MINIMIZEBOX)) EnableMenuItem(bar, SC_MINIMIZE, MF_GRAYED);
    return bar;
}

// State of one run of the loop. It keeps handles and looks the objects up again on each use,
// because the messages sent and dispatched meanwhile run program code that may destroy the owner,
// the popup or a menu.
struct MenuLoop {
    int owner = 0;
    HMENU bar = nullptr;
    bool system = false;
    int cur = -1;          // bar item
    HWND popup = nullptr;  // its open popup
    bool done = false;
    UINT chosen = 0;
    // Kept apart from chosen, so that an id of 0 still counts as a choice. If done is set without
    // it, the menu was left with nothing chosen.
    bool haveChoice = false;

    Window* Owner() const { return WinById(owner); }
    Menu* Bar() const { return MenuOf(bar); }
    Window* Popup() const { return WindowOf(popup); }
    // Goes by the current bar item, not by the popup window, so it can return a menu while nothing
    // is open.
    Menu* PopupMenu() const {
        Menu* b = Bar();
        if (b == nullptr || cur < 0 || cur >= static_cast<int>(b->items.size())) return nullptr;
        return MenuOf(b->items[static_cast<size_t>(cur)].popup);
    }
    int Count() const { return Bar() != nullptr ? static_cast<int>(Bar()->items.size()) : 0; }

    // Rectangles relative to the owner's top left corner. The system menu has a single entry, the
    // box in the caption.
    std::vector<RECT> Entries() const {
        Window* w = Owner();
        if (w == nullptr) return {};
        if (system) return {LayoutNonClient(w).sysBox};
        return MenuBarItemRects(w);
    }

    void Highlight(int index) {
        Window* w = Owner();
        cur = index;
        if (w == nullptr) return;
        // The system menu does not belong to the bar, so no bar item may light up for it.
        w->menuHot = system ? -1 : index;
        w->ncDirty = true;
        PresentNow(w);
    }

    // Leaves cur alone: the bar item stays highlighted after Esc, and Down or Enter opens the same
    // popup again.
    void ClosePopup() {
        if (popup != nullptr) DestroyWindow(popup);
        popup = nullptr;
    }

    void SetHot(int index) {
        Window* p = Popup();
        // Leaving early when nothing changes spares a repaint for every mouse move within one row.
        if (p == nullptr || p->ctl.hot == index) return;
        p->ctl.hot = index;
        InvalidateWindow(p, nullptr, false);
        UpdateWindow(popup);
        PresentNow(p);
    }

    int Hot() const { return Popup() != nullptr ? Popup()->ctl.hot : -1; }

    void Open(int index, bool selectFirst) {
        // The old popup goes first, so at most one is open. The highlight moves even if the new
        // bar item has no popup, in which case nothing more happens.
        ClosePopup();
        Highlight(index);
        Menu* b = Bar();
        Window* w = Owner();
        if (b == nullptr || w == nullptr || index < 0 || index >= Count()) return;
        HMENU hpopup = b->items[static_cast<size_t>(index)].popup;
        if (MenuOf(hpopup) == nullptr) return;
        SendTo(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hpopup), MAKELPARAM(index, system ? 1 : 0));
        // The handler of WM_INITMENUPOPUP may change or destroy menus and windows. Hence the new
        // lookup here, and the popup is measured only afterwards so that it fits the changed
        // items.
        if ((w = Owner()) == nullptr || MenuOf(hpopup) == nullptr) return;
        std::vector<RECT> entries = Entries();
        SIZE size = PopupSize(MenuOf(hpopup));
        // The handler may also have removed bar items; the upper limit then falls back to the last
        // entry left.
        RECT e = entries[static_cast<size_t>(std::min(index, static_cast<int>(entries.size()) - 1))];
        popup = CreateWindow(kMenuClass, "", WS_POPUP | WS_BORDER, w->rect.left + e.left, w->rect.top + e.bottom + 1,
                             size.cx, size.cy, HandleOf(w), nullptr, nullptr, nullptr);
        Window* p = Popup();
        if (p == nullptr) return;
        // Must be set before the window is shown and painted, as PaintPopup finds its menu through
        // it.
        p->ctl.combo = HandleNumber(hpopup);
        p->ctl.hot = -1;
        // SW_SHOWNA shows the popup without activating it, so the owner stays the active window.
        ShowWindow(popup, SW_SHOWNA);
        // Opened by key, the popup starts on its first row that is no separator; opened by mouse,
        // it has no hot row yet.
        if (selectFirst) Move(+1);
        UpdateWindow(popup);
        PresentNow(Popup());
    }

    bool IsOpen() const { return Popup() != nullptr; }

    void Move(int step) {
        Menu* m = PopupMenu();
        if (m == nullptr || m->items.empty()) return;
        int n = static_cast<int>(m->items.size());
        int i = Hot();
        // At most n steps, so a menu made up of separators cannot loop forever. In the system menu
        // a step down from row 2 skips the separator at 3 and stops at 4, and the next wraps to 0.
        // Grey rows are stopped at too.
        for (int tries = 0; tries < n; ++tries) {
            i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
            if (!(m->items[static_cast<size_t>(i)].flags & MF_SEPARATOR)) break;
        }
        SetHot(i);
    }

    // Only records the choice; RunMenuLoop posts the command after the popup is closed. An item
    // that cannot be chosen leaves the menu open.
    void Choose(int index) {
        Menu* m = PopupMenu();
        if (m == nullptr || index < 0 || index >= static_cast<int>(m->items.size())) return;
        const MenuItem& item = m->items[static_cast<size_t>(index)];
        if (!Choosable(item)) return;
        chosen = item.id;
        haveChoice = true;
        done = true;
    }

    // Takes y in the popup's client area and must use the same rows as PaintPopup. With two
    // ordinary items first, y = 25 falls in row 1, which covers 22 to 41. The margin gives -1.
    int ItemAtY(int y) const {
        Menu* m = PopupMenu();
        if (m == nullptr) return -1;
        for (size_t i = 0; i < m->items.size(); ++i) {
            int top = 2 + ItemTop(m, static_cast<int>(i));
            int h = (m->items[i].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
            if (y >= top && y < top + h) return static_cast<int>(i);
        }
        return -1;
    }

    int EntryAt(POINT screen) const {
        Window* w = Owner();
        if (w == nullptr) return -1;
        std::vector<RECT> entries = Entries();
        // Entries are relative to the owner's corner, so the screen position is brought to the
        // same origin first.
        int x = screen.x - w->rect.left, y = screen.y - w->rect.top;
        for (size_t i = 0; i < entries.size(); ++i)
            if (x >= entries[i].left && x < entries[i].right && y >= entries[i].top && y < entries[i].bottom)
                return static_cast<int>(i);
        return -1;
    }

    void Key(WPARAM vk) {
        int n = Count();
        switch (vk) {
            case VK_MENU:
            case VK_F10: done = true; break;
            case VK_ESCAPE:
                // Esc in a popup of the bar only closes it, and a second Esc ends the loop. The
                // system menu has no bar to return to and ends at once.
                if (IsOpen() && !system) ClosePopup();
                else done = true;
                break;
            case VK_LEFT:
            case VK_RIGHT:
                if (n > 0 && !system) {
                    // Adding n - 1 steps back one without going negative: from item 0 of 4, Left
                    // gives 3 % 4 = 3.
                    int next = (cur + (vk == VK_RIGHT ? 1 : n - 1)) % n;
                    if (IsOpen()) Open(next, true);
                    else Highlight(next);
                }
                break;
            case VK_DOWN:
            case VK_UP:
                if (!IsOpen()) Open(std::max(0, cur), true);
                else Move(vk == VK_DOWN ? 1 : -1);
                break;
            case VK_RETURN:
                if (!IsOpen()) Open(std::max(0, cur), true);
                else Choose(Hot());
                break;
            default: break;
        }
    }

    void Mnemonic(WPARAM ch) {
        // Letters are compared in upper case, so both cases of a mnemonic match.
        int want = (ch >= 'a' && ch <= 'z') ? static_cast<int>(ch - 'a' + 'A') : static_cast<int>(ch);
        if (IsOpen()) {
            Menu* m = PopupMenu();
            // The first match wins. If it is grey it becomes hot, but Choose refuses it and the
            // menu stays open.
            for (size_t i = 0; m != nullptr && i < m->items.size(); ++i)
                if (MnemonicOf(m->items[i].text) == want) {
                    SetHot(static_cast<int>(i));
                    Choose(static_cast<int>(i));
                    return;
                }
            MessageBeep(0);
            return;
        }
        Menu* b = Bar();
        for (size_t i = 0; b != nullptr && i < b->items.size(); ++i)
            if (MnemonicOf(b->items[i].text) == want) {
                Open(static_cast<int>(i), true);
                return;
            }
        MessageBeep(0);
    }

    // One message of the loop; anything that is not the menu's is dispatched.
    void Handle(MSG& msg) {
        switch (msg.message) {
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                // Puts the key's character at the front of the queue, from where it reaches
                // Mnemonic on a later turn of the loop.
                TranslateMessage(&msg);
                Key(msg.wParam);
                return;
            case WM_CHAR:
            case WM_SYSCHAR: Mnemonic(msg.wParam); return;
            // Releases are swallowed, so the one that belongs to the press that opened the menu
            // does not reach the program.
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_NCLBUTTONUP:
            case WM_RBUTTONUP: return;
            case WM_MOUSEMOVE:
                if (msg.hwnd == popup && popup != nullptr) SetHot(ItemAtY(static_cast<int16_t>(HIWORD(msg.lParam))));
                return;
            case WM_NCMOUSEMOVE: {
                // While a popup is open, sliding along the bar opens the neighbour. With the popup
                // closed, or for the system menu, moving there does nothing.
                int e = msg.hwnd == HandleOf(Owner()) && msg.wParam == HTMENU && !system ? EntryAt(msg.pt) : -1;
                if (e >= 0 && e != cur && IsOpen()) Open(e, false);
                return;
            }
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
                // A press outside the popup ends the loop and is used up; the window under it
                // never sees it. A press inside waits for the release, which chooses.
                if (msg.hwnd != popup || popup == nullptr) done = true;
                return;
            case WM_LBUTTONUP:
                if (msg.hwnd == popup && popup != nullptr) Choose(ItemAtY(static_cast<int16_t>(HIWORD(msg.lParam))));
                return;
            case WM_NCLBUTTONDOWN: {
                // RouteMouse fills lParam with screen coordinates for this message, which is what
                // EntryAt expects.
                int e = msg.hwnd == HandleOf(Owner()) ? EntryAt(POINT{static_cast<int16_t>(LOWORD(msg.lParam)),
                                                               static_cast<int16_t>(HIWORD(msg.lParam))})
                                               : -1;
                if (e < 0 || (e == cur && IsOpen())) done = true;
                else Open(e, false);
                return;
            }
            // Painting and the other messages of the program go on while the menu is open.
            default: DispatchMessage(&msg); return;
        }
    }
};

}  // namespace

// The one source of the bar's layout, for drawing and for EntryAt alike. Labels 30 and 40 wide on
// a bar starting at 4 give 4 to 50 and 50 to 106. Items are not wrapped at the right edge.
std::vector<RECT> MenuBarItemRects(const Window* w) {
    std::vector<RECT> rects;
    Menu* m = MenuOf(w->menu);
    if (m == nullptr) return rects;
    RECT bar = LayoutNonClient(w).menuBar;
    int x = bar.left;
    for (const MenuItem& item : m->items) {
        int width = TextWidth(SystemFont(), Label(item.text).c_str(), -1, false) + 16;
        rects.push_back(RECT{x, bar.top, x + width, bar.bottom});
        x += width;
    }
    return rects;
}

void DrawMenuBar(Window* w, HDC hdc, const RECT& bar) {
    FillSolid(hdc, bar, SysColor(COLOR_MENU));
    Menu* m = MenuOf(w->menu);
    if (m == nullptr) return;
    std::vector<RECT> rects = MenuBarItemRects(w);
    SelectObject(hdc, SystemFont());
    SetBkMode(hdc, TRANSPARENT);
    for (size_t i = 0; i < rects.size(); ++i) {
        // The index fits both lists because MenuBarItemRects returns one rectangle for each item,
        // in order.
        const MenuItem& item = m->items[i];
        bool hot = static_cast<int>(i) == w->menuHot;
        if (hot) FillSolid(hdc, rects[i], SysColor(COLOR_HIGHLIGHT));
        bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
        SetTextColor(hdc, grey ? SysColor(COLOR_GRAYTEXT) : SysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
        RECT r = rects[i];
        DrawText(hdc, Label(item.text).c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void RunMenuLoop(Window* w, int popupIndex, bool byKeyboard, bool systemMenu) {
    UserState* u = User();
    // Refuses to start a second loop while one is running.
    if (u->inMenuLoop || w == nullptr) return;
    MenuLoop loop;
    loop.owner = w->handle;
    loop.system = systemMenu;
    loop.bar = systemMenu ? BuildSystemMenu(w) : w->menu;
    // Nothing to show. The system menu was built just above for this call, so it has to be
    // destroyed on this way out as well.
    if (loop.Bar() == nullptr || loop.Count() == 0) {
        if (systemMenu) DestroyMenu(loop.bar);
        return;
    }
    // Set before WM_INITMENU goes out, so a handler that causes another call of RunMenuLoop is
    // turned away by the test above.
    u->inMenuLoop = true;
    SendTo(w, WM_INITMENU, reinterpret_cast<WPARAM>(loop.bar), 0);
    // With a negative popupIndex the loop starts on the bar, first item lit and nothing open; a
    // too large one is cut to the last item.
    if (popupIndex >= 0) loop.Open(std::min(popupIndex, loop.Count() - 1), byKeyboard);
    else loop.Highlight(0);
    // Besides done, the loop ends when the flag is cleared from elsewhere or when the owner has
    // been destroyed.
    while (!loop.done && u->inMenuLoop && loop.Owner() != nullptr) {
        MSG msg;
        NextMessage(&msg, nullptr, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // Taking WM_QUIT here would hide it from the program's own message loop, so it is
            // posted again with the same exit code.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        loop.Handle(msg);
    }
    u->inMenuLoop = false;
    loop.ClosePopup();
    if (Window* owner = loop.Owner()) {
        owner->menuHot = -1;
        owner->ncDirty = true;
        // Posted, so the command is handled only after this function has cleaned up. Without an
        // owner the choice is dropped.
        if (loop.haveChoice)
            PostMessage(HandleOf(owner), systemMenu ? WM_SYSCOMMAND : WM_COMMAND, static_cast<WPARAM>(loop.chosen), 0);
    }
    // Comes after ClosePopup, since the popup window draws from this menu.
    if (systemMenu) DestroyMenu(loop.bar);
}

int MenuPopupFind(Window* popup, const std::string& label, bool* grey) {
    Menu* m = MenuOf(HandleFromNumber<HMENU>(popup->ctl.combo));
    if (m == nullptr) return -1;
    // Both texts pass through Label and StripMnemonic, so label may come with or without its
    // accelerator part.
    std::string want = StripMnemonic(Label(label));
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& item = m->items[i];
        if (item.flags & MF_SEPARATOR || StripMnemonic(Label(item.text)) != want) continue;
        *grey = !Choosable(item);
        return static_cast<int>(i);
    }
    return -1;
}

// The rectangle is in the popup's client area and must agree with the rows of PaintPopup. An index
// out of range or a menu that is gone gives an empty one.
RECT MenuPopupItemRect(Window* popup, int index) {
    Menu* m = MenuOf(HandleFromNumber<HMENU>(popup->ctl.combo));
    if (m == nullptr || index < 0 || index >= static_cast<int>(m->items.size())) return RECT{0, 0, 0, 0};
    int top = 2 + ItemTop(m, index);
    int h = (m->items[static_cast<size_t>(index)].flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
    return RECT{2, top, ClientRectOf(popup).right - 2, top + h};
}

// Needs no mouse or key cases, because MenuLoop::Handle acts on those before anything is
// dispatched.
LRESULT CALLBACK MenuPopupProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (msg) {
        case WM_PAINT: PaintPopup(w); return 0;
        // Reports the background as done, since PaintPopup fills the whole client area itself.
        case WM_ERASEBKGND: return 1;
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat
