// user_combobox.cpp - the "combobox" class with CBS_DROPDOWNLIST: a face
// showing the selected entry and a drop-down arrow, and a list that drops
// down as a popup of its own, so that it may reach past its dialog.
//
// Mouse: a click on the face drops or closes the list; a click on an entry
// chooses it; a click elsewhere closes the list.  Keys: Up, Down, Home,
// End, PageUp and PageDown change the selection (also while dropped);
// F4 or Alt+Down drops the list, Enter keeps the choice, Esc restores the
// selection the list dropped with.  A list with more entries than fit has
// a scroll bar (user_scrollbar.cpp).  A change of selection by the user
// sends CBN_SELCHANGE; CB_SETCURSEL sends nothing.
#include <algorithm>
#include <cstring>

#include "user_state.h"

namespace plat {

namespace {

constexpr int kArrowWidth = 17;

// A row is the font height plus 2 and the face the font height plus 8: a font 13 high gives rows
// of 15 and a face of 21. PaintFace insets its text by 3 above and below, which leaves 21 - 6 =
// 15, again one row.
int ItemHeight(const Window* w) { return FontHeight(FontOf(w)) + 2; }
int FaceHeight(const Window* w) { return FontHeight(FontOf(w)) + 8; }

// A null result is how the rest of the code tells that the list is closed; there is no separate
// flag.
Window* ListOf(const Window* combo) { return WindowOf(combo->ctl.list); }

int VisibleRows(const Window* combo) {
    Window* list = ListOf(combo);
    // With the list closed this is 1, so PageUp and PageDown then move by a single entry.
    if (list == nullptr) return 1;
    return std::max(1, static_cast<int>(ClientRectOf(list).bottom) / ItemHeight(combo));
}

// Moves listTop only as far as needed to show the selection. With 5 rows, listTop 0 and selection
// 7, it becomes 7 - 5 + 1 = 3. No selection (-1) counts as entry 0.
void ScrollToSelection(Window* combo) {
    if (ListOf(combo) == nullptr) return;
    int rows = VisibleRows(combo);
    int sel = std::max(0, combo->ctl.curSel);
    if (sel < combo->ctl.listTop) combo->ctl.listTop = sel;
    if (sel >= combo->ctl.listTop + rows) combo->ctl.listTop = sel - rows + 1;
    // Keeps the last page full: 10 entries in 5 rows allow a listTop of 5 at most, and a list that
    // fits stays at 0.
    int maxTop = std::max(0, static_cast<int>(combo->ctl.items.size()) - rows);
    combo->ctl.listTop = std::clamp(combo->ctl.listTop, 0, maxTop);
}

void Redraw(Window* combo) {
    InvalidateWindow(combo, nullptr, true);
    if (Window* list = ListOf(combo)) InvalidateWindow(list, nullptr, true);
}

// Selects an entry as the user did: redraws and notifies when it changed.
void UserSelect(Window* combo, int index) {
    int count = static_cast<int>(combo->ctl.items.size());
    if (count == 0) return;
    // Callers may pass a target beyond either end, such as -1 from Up on the first entry; it stops
    // at the end instead of wrapping.
    index = std::clamp(index, 0, count - 1);
    // The list highlights hot, not curSel, so the two are brought together before the early return
    // for an unchanged selection.
    combo->ctl.hot = index;
    if (index == combo->ctl.curSel) return;
    combo->ctl.curSel = index;
    ScrollToSelection(combo);
    Redraw(combo);
    // Sent last, with the new state already in place. The parent's handler may destroy the combo,
    // so a caller must look it up again before using it.
    NotifyParent(combo, CBN_SELCHANGE);
}

void DropList(Window* combo) {
    if (ListOf(combo) != nullptr || combo->ctl.items.empty()) return;
    int count = static_cast<int>(combo->ctl.items.size());
    int face = FaceHeight(combo);
    // Whole lines only, inside the border: the height the dialog gave the
    // combo box is rounded down, so no line is shown cut in half.
    int line = ItemHeight(combo);
    // With a dropped height of 100, a face of 21 and lines of 15, (100 - 21 - 2) / 15 gives 5 rows
    // and a height of 77. Three entries would cut that to 3 rows and 47; a height too small for
    // any line still gives one row.
    int rows = std::clamp((combo->ctl.droppedHeight - face - 2) / line, 1, count);
    int height = rows * line + 2;
    int width = combo->rect.right - combo->rect.left;
    POINT below = ScreenOfClient(combo, POINT{0, face});
    // A list that would leave the screen opens above the face instead.
    int screenBottom = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 600 high, a list 77 high starting at 560 would end at 637, so with a face of 21
    // it moves to 560 - 21 - 77 = 462 and ends at 539, the top of the face.
    if (below.y + height > screenBottom) below.y = std::max(0, below.y - face - height);
    NotifyParent(combo, CBN_DROPDOWN);
    HWND list = CreateWindow(kComboListClass, "", WS_POPUP | WS_BORDER, below.x, below.y, width, height,
                             HandleOf(combo), nullptr, nullptr, nullptr);
    Window* lw = WindowOf(list);
    if (lw == nullptr) return;
    lw->ctl.combo = combo->handle;
    combo->ctl.list = list;
    // Remembered for Esc: CloseComboList puts this selection back when it is told not to keep the
    // current one.
    combo->ctl.selAtDrop = combo->ctl.curSel;
    combo->ctl.hot = combo->ctl.curSel;
    combo->ctl.listTop = 0;
    ScrollToSelection(combo);
    // Shown without being activated, since the combo must keep the keyboard: it handles the keys
    // for the list and closes it on WM_KILLFOCUS.
    ShowWindow(list, SW_SHOWNA);
    // With the capture, mouse messages over the list or elsewhere come to the combo, in the
    // combo's client coordinates. InList converts them for the list.
    SetCapture(HandleOf(combo));
    InvalidateWindow(combo, nullptr, true);
}

// The dropped list's scroll bar, when not every entry fits.
constexpr int kOnScrollBar = -3;

ListView ViewOf(const Window* combo) {
    return ListView{static_cast<int>(combo->ctl.items.size()), VisibleRows(combo), combo->ctl.listTop};
}

bool HasScrollBar(const Window* combo) {
    return ListOf(combo) != nullptr && static_cast<int>(combo->ctl.items.size()) > VisibleRows(combo);
}

// Needs an open list, as the list window is used without a null check; callers test for it
// beforehand.
ScrollGeometry Scroll(const Window* combo) { return ListScrollBar(ClientRectOf(ListOf(combo)), ViewOf(combo)); }

// Scrolls without touching the selection or the highlighted entry, and repaints only when the top
// line really changes.
void SetListTop(Window* combo, int top) {
    int maxTop = std::max(0, static_cast<int>(combo->ctl.items.size()) - VisibleRows(combo));
    top = std::clamp(top, 0, maxTop);
    if (top == combo->ctl.listTop) return;
    combo->ctl.listTop = top;
    if (Window* list = ListOf(combo)) InvalidateWindow(list, nullptr, true);
}

void ScrollPress(Window* combo, int y) {
    // A result of -1 means the thumb was caught: dragThumb then sends later mouse messages to
    // ScrollDrag, which uses the dragOffset filled in here. Any other result is the new top line.
    int top = ScrollBarPress(Scroll(combo), ViewOf(combo), y, &combo->ctl.dragOffset);
    if (top == -1) combo->ctl.dragThumb = true;
    else SetListTop(combo, top);
}

void ScrollDrag(Window* combo, int y) {
    int top = 0;
    if (ScrollBarDragTop(Scroll(combo), ViewOf(combo), y, combo->ctl.dragOffset, &top)) SetListTop(combo, top);
}

void PaintFace(Window* w, HDC hdc) {
    RECT rc = ClientRectOf(w);
    HBRUSH brush = ControlColors(w, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &rc, brush);
    FrameSolid(hdc, rc, SysColor(COLOR_WINDOWFRAME));
    // In a face 120 wide the button spans 102 to 119, inside the one-pixel frame, with a dividing
    // line at 101. The text ends at 99.
    RECT arrow{rc.right - 1 - kArrowWidth, 1, rc.right - 1, rc.bottom - 1};
    FillSolid(hdc, arrow, SysColor(COLOR_BTNFACE));
    Draw3dRect(hdc, arrow, SysColor(COLOR_BTNHIGHLIGHT), SysColor(COLOR_BTNSHADOW));
    FillSolid(hdc, RECT{arrow.left - 1, 1, arrow.left, rc.bottom - 1}, SysColor(COLOR_WINDOWFRAME));
    COLORREF mark = SysColor(w->enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    DrawArrow(hdc, arrow, false, mark);
    int cx = (arrow.left + arrow.right) / 2, top = (rc.bottom - 6) / 2;
    FillSolid(hdc, RECT{cx - 4, top + 5, cx + 3, top + 6}, mark);
    // Without a valid selection the face is complete here, with its arrow but no text.
    if (w->ctl.curSel < 0 || w->ctl.curSel >= static_cast<int>(w->ctl.items.size())) return;
    RECT text{3, 3, arrow.left - 3, rc.bottom - 3};
    // While the list is down the highlight belongs to the list, so the face shows none even though
    // the combo still has the focus.
    bool focused = User()->focus == w->handle && ListOf(w) == nullptr;
    SelectObject(hdc, FontOf(w));
    SetBkMode(hdc, TRANSPARENT);
    if (focused) {
        FillSolid(hdc, text, SysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, SysColor(COLOR_HIGHLIGHTTEXT));
    } else if (!w->enabled) {
        SetTextColor(hdc, SysColor(COLOR_GRAYTEXT));
    }
    RECT inner{text.left + 2, text.top, text.right, text.bottom};
    DrawText(hdc, w->ctl.items[static_cast<size_t>(w->ctl.curSel)].c_str(), -1, &inner,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (focused) DrawFocusRect(hdc, &text);
}

// The list: the entries from listTop, the one under the pointer (or the
// selection) highlighted.
void PaintList(Window* list, HDC hdc) {
    Window* combo = WinById(list->ctl.combo);
    RECT rc = ClientRectOf(list);
    FillSolid(hdc, rc, SysColor(COLOR_WINDOW));
    // The background is filled before this return because WM_ERASEBKGND does nothing; a list
    // without its combo still paints as an empty window.
    if (combo == nullptr) return;
    int h = ItemHeight(combo);
    bool scroll = HasScrollBar(combo);
    int right = scroll ? rc.right - kScrollWidth - 1 : rc.right;
    SelectObject(hdc, FontOf(combo));
    SetBkMode(hdc, TRANSPARENT);
    if (scroll) PaintListScrollBar(hdc, Scroll(combo));
    for (int i = combo->ctl.listTop, y = 0; i < static_cast<int>(combo->ctl.items.size()) && y < rc.bottom; ++i, y += h) {
        RECT item{0, y, right, y + h};
        bool hot = i == combo->ctl.hot;
        if (hot) FillSolid(hdc, item, SysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, SysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT text{item.left + 3, item.top, item.right - 2, item.bottom};
        DrawText(hdc, combo->ctl.items[static_cast<size_t>(i)].c_str(), -1, &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

template <typename F>
void WithPaint(Window* w, F draw) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(HandleOf(w), &ps);
    // EndPaint must pair with a BeginPaint that succeeded, so a null DC leaves before drawing.
    if (hdc == nullptr) return;
    draw(w, hdc);
    EndPaint(HandleOf(w), &ps);
}

// A point of the combo's client area (as mouse messages carry it) in the
// list's client area.
POINT InList(Window* combo, LPARAM lp) {
    // The coordinates are signed: under capture the pointer may be left of or above the combo, and
    // a list opened upward lies at negative y. Read unsigned, -10 would become 65526.
    POINT p = ScreenOfClient(combo, POINT{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))});
    POINT o = ScreenOfClient(ListOf(combo), POINT{0, 0});
    return POINT{p.x - o.x, p.y - o.y};
}

// The list entry under a point of the combo's client area, -1 if none,
// -2 when the point is off the list, kOnScrollBar on its scroll bar.
int ItemAt(Window* combo, LPARAM lp) {
    Window* list = ListOf(combo);
    if (list == nullptr) return -2;
    POINT p = InList(combo, lp);
    int x = p.x, y = p.y;
    RECT rc = ClientRectOf(list);
    if (x < 0 || y < 0 || x >= rc.right || y >= rc.bottom) return -2;
    // Tested before the rows, so a click on the scroll bar can't choose the entry beside it.
    if (HasScrollBar(combo) && x >= rc.right - kScrollWidth) return kOnScrollBar;
    // With listTop 3 and rows of 15, y = 40 gives 3 + 40 / 15 = 5.
    int index = combo->ctl.listTop + y / ItemHeight(combo);
    return index < static_cast<int>(combo->ctl.items.size()) ? index : -1;
}

bool OnFace(Window* combo, LPARAM lp) {
    int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
    RECT rc = ClientRectOf(combo);
    return x >= 0 && y >= 0 && x < rc.right && y < rc.bottom;
}

LRESULT Mouse(Window* w, UINT msg, LPARAM lp) {
    int item = ItemAt(w, lp);
    // A thumb drag takes precedence over all else, even when the pointer has left the bar, and its
    // button-up ends the drag without choosing an entry.
    if (w->ctl.dragThumb && ListOf(w) != nullptr) {
        ScrollDrag(w, InList(w, lp).y);
        if (msg == WM_LBUTTONUP) w->ctl.dragThumb = false;
        return 0;
    }
    if (msg == WM_MOUSEMOVE) {
        // Hovering moves only the highlight; curSel stays until the button is released. Off the
        // entries the last highlight remains.
        if (item >= 0 && item != w->ctl.hot) {
            w->ctl.hot = item;
            if (Window* list = ListOf(w)) InvalidateWindow(list, nullptr, true);
        }
        return 0;
    }
    if (msg == WM_LBUTTONDOWN) {
        if (ListOf(w) == nullptr) {
            SetFocus(HandleOf(w));
            if (WindowOf(HandleOf(w)) != nullptr) DropList(w);
        } else if (item == kOnScrollBar) {
            ScrollPress(w, InList(w, lp).y);
        } else if (item == -2) {
            // A press on the face counts as off the list too, so it closes an open list. The
            // release that follows finds no list and does nothing.
            CloseComboList(w, true);
        }
        return 0;
    }
    // Button up: on an entry it chooses it; on the face it leaves the list open.
    if (item >= 0) {
        // UserSelect notifies the parent, which may destroy the combo, so it is found again by its
        // handle. Choosing a new entry thus sends CBN_SELCHANGE before CBN_CLOSEUP.
        int handle = w->handle;
        UserSelect(w, item);
        if ((w = WinById(handle)) != nullptr) CloseComboList(w, true);
    } else if (item == -2 && !OnFace(w, lp)) {
        CloseComboList(w, true);
    }
    return 0;
}

// Returns an unclamped target for UserSelect, or -100 for a key that doesn't move the selection.
// From no selection (-1), both Up and Down give entry 0.
int StepFor(Window* w, WPARAM vk) {
    int rows = VisibleRows(w), count = static_cast<int>(w->ctl.items.size());
    int sel = w->ctl.curSel;
    switch (vk) {
        case VK_UP:
        case VK_LEFT: return sel < 0 ? 0 : sel - 1;
        case VK_DOWN:
        case VK_RIGHT: return sel + 1;
        case VK_HOME: return 0;
        case VK_END: return count - 1;
        case VK_PRIOR: return sel - rows;
        case VK_NEXT: return sel + rows;
        default: return -100;
    }
}

LRESULT KeyDown(Window* w, WPARAM vk) {
    bool dropped = ListOf(w) != nullptr;
    if (vk == VK_F4) {
        if (dropped) CloseComboList(w, true);
        else DropList(w);
        return 0;
    }
    if (dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        // Arrow keys have already changed curSel while the list was down, so Enter has only to
        // close it; Esc passes false to undo them.
        CloseComboList(w, vk == VK_RETURN);
        return 0;
    }
    int target = StepFor(w, vk);
    if (target != -100) UserSelect(w, target);
    return 0;
}

// A typed letter selects the next entry that starts with it.
LRESULT Char(Window* w, WPARAM ch) {
    int i = NextItemStartingWith(w->ctl.items, w->ctl.curSel, ch);
    if (i >= 0) UserSelect(w, i);
    return 0;
}

LRESULT Insert(Window* w, int index, LPARAM lp) {
    index = InsertItem(&w->ctl, index, lp);
    Redraw(w);
    return index;
}

LRESULT ComboMessage(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case CB_ADDSTRING: return Insert(w, -1, lp);
        case CB_INSERTSTRING: return Insert(w, static_cast<int>(static_cast<intptr_t>(wp)), lp);
        case CB_DELETESTRING:
            // wp is unsigned, so an index of -1 is refused here as well.
            if (wp >= w->ctl.items.size()) return CB_ERR;
            w->ctl.items.erase(w->ctl.items.begin() + static_cast<long>(wp));
            // The selection follows its entry: with 4 selected, deleting 2 makes it 3, while
            // deleting 4 itself leaves none.
            if (w->ctl.curSel == static_cast<int>(wp)) w->ctl.curSel = -1;
            else if (w->ctl.curSel > static_cast<int>(wp)) w->ctl.curSel--;
            Redraw(w);
            return static_cast<LRESULT>(w->ctl.items.size());
        case CB_RESETCONTENT:
            CloseComboList(w, true);
            w->ctl.items.clear();
            w->ctl.curSel = -1;
            w->ctl.listTop = 0;
            Redraw(w);
            return CB_OKAY;
        case CB_SETCURSEL:
            // An index out of range, -1 included, clears the selection, and the reply is then
            // CB_ERR even if clearing was intended.
            w->ctl.curSel = wp < w->ctl.items.size() ? static_cast<int>(wp) : -1;
            w->ctl.hot = w->ctl.curSel;
            ScrollToSelection(w);
            Redraw(w);
            return w->ctl.curSel >= 0 ? w->ctl.curSel : CB_ERR;
        case CB_GETCURSEL: return w->ctl.curSel >= 0 ? w->ctl.curSel : CB_ERR;
        case CB_GETCOUNT: return static_cast<LRESULT>(w->ctl.items.size());
        case CB_GETLBTEXT: return ItemText(w->ctl, wp, lp, false);
        case CB_GETLBTEXTLEN: return ItemText(w->ctl, wp, lp, true);
        case CB_SHOWDROPDOWN:
            if (wp) DropList(w);
            else CloseComboList(w, true);
            return TRUE;
        case CB_GETDROPPEDSTATE: return ListOf(w) != nullptr;
        default: return 0;
    }
}

}  // namespace

bool ComboDropped(const Window* combo) { return ListOf(combo) != nullptr; }

void CloseComboList(Window* combo, bool keep) {
    Window* list = ListOf(combo);
    if (list == nullptr) return;
    int handle = combo->handle;
    // Cleared before the calls below, which can run other handlers: a nested CloseComboList then
    // finds no list and returns at once.
    combo->ctl.list = nullptr;
    if (User()->capture == handle) ReleaseCapture();
    DestroyWindow(HandleOf(list));
    // Destroying the list and notifying the parent may both end the combo, so it is looked up by
    // handle after each.
    if ((combo = WinById(handle)) == nullptr) return;
    InvalidateWindow(combo, nullptr, true);
    NotifyParent(combo, CBN_CLOSEUP);
    if ((combo = WinById(handle)) == nullptr) return;
    // Dropped at entry 2, moved to 5 by the arrows, then Esc: entry 2 returns, and since the
    // parent was told of 5, it gets another CBN_SELCHANGE, after CBN_CLOSEUP.
    if (!keep && combo->ctl.selAtDrop != combo->ctl.curSel) {
        combo->ctl.curSel = combo->ctl.selAtDrop;
        InvalidateWindow(combo, nullptr, true);
        NotifyParent(combo, CBN_SELCHANGE);
    }
}

LRESULT CALLBACK ComboProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    if (msg >= CB_ADDSTRING && msg <= CB_GETDROPPEDSTATE) return ComboMessage(w, msg, wp, lp);
    switch (msg) {
        case WM_CREATE:
            // The window is the face; its given height is that of face and list.
            w->ctl.droppedHeight = w->rect.bottom - w->rect.top;
            w->rect.bottom = w->rect.top + FaceHeight(w);
            return 0;
        case WM_SETFONT:
            // Runs before the measuring, because FaceHeight depends on the window's font.
            // droppedHeight stays as created, so the next drop works out its rows anew.
            DefWindowProc(hwnd, msg, wp, lp);
            w->rect.bottom = w->rect.top + FaceHeight(w);
            return 0;
        case WM_PAINT: WithPaint(w, PaintFace); return 0;
        // Both painters fill their whole client area, so erasing beforehand would only add
        // flicker.
        case WM_ERASEBKGND: return 1;
        // Only a dropped list claims all keys. Closed, the combo leaves Enter and Esc to the
        // dialog's buttons; dropped, they reach KeyDown, and Tab no longer moves the focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (ListOf(w) != nullptr ? DLGC_WANTALLKEYS : 0);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: return Mouse(w, msg, lp);
        case WM_KEYDOWN: return KeyDown(w, wp);
        case WM_CHAR: return Char(w, wp);
        case WM_SYSKEYDOWN:
            // Alt+Down toggles the list, while Alt+Up only closes it.
            if (wp == VK_DOWN || wp == VK_UP) {
                if (ListOf(w) != nullptr) CloseComboList(w, true);
                else if (wp == VK_DOWN) DropList(w);
                return 0;
            }
            return DefWindowProc(hwnd, msg, wp, lp);
        case WM_SETFOCUS: InvalidateWindow(w, nullptr, true); return 0;
        case WM_KILLFOCUS:
            // Losing the focus keeps the current selection, as Enter does. The close notifies the
            // parent, hence the fresh lookup before repainting.
            CloseComboList(w, true);
            if ((w = WindowOf(hwnd)) != nullptr) InvalidateWindow(w, nullptr, true);
            return 0;
        case WM_DESTROY: CloseComboList(w, true); return 0;
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// The list window only paints itself; its mouse input goes to the combo through the capture, and
// its state lives in the combo's ctl.
LRESULT CALLBACK ComboListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (msg) {
        case WM_PAINT: WithPaint(w, PaintList); return 0;
        case WM_ERASEBKGND: return 1;
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat
