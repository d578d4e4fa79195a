// user_listbox.cpp - the "listbox" class: a framed list of text lines in
// the order they were added, one of them selected, with a scroll bar when
// more lines are held than fit (user_scrollbar.cpp).
//
// Mouse: a press on a line selects it (and takes the focus), dragging
// moves the selection, a double click notifies LBN_DBLCLK; the scroll bar
// scrolls.  Keys: Up, Down, Home, End, PageUp and PageDown move the
// selection and scroll it into view; a typed character selects the next
// line that starts with it.  With LBS_NOTIFY a change of selection by the
// user sends LBN_SELCHANGE; LB_SETCURSEL sends nothing.
//
// Lines are added with LB_ADDSTRING (at the end) and LB_INSERTSTRING and
// taken away with LB_DELETESTRING and LB_RESETCONTENT; LB_SETTOPINDEX
// scrolls.  Adding lines does not scroll: a window that follows its
// newest line asks for it.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "user_state.h"

namespace plat {

namespace {

constexpr int kOnScrollBar = -3;

int ItemHeight(const Window* w) { return FontHeight(FontOf(w)) + 2; }
int Count(const Window* w) { return static_cast<int>(w->ctl.items.size()); }

// The lines' area, inside the one-pixel frame.
RECT Inside(const Window* w) {
    RECT rc = ClientRectOf(w);
    return RECT{rc.left + 1, rc.top + 1, std::max(rc.left + 1, rc.right - 1), std::max(rc.top + 1, rc.bottom - 1)};
}

int VisibleRows(const Window* w) {
    RECT in = Inside(w);
    return std::max(1, static_cast<int>(in.bottom - in.top) / ItemHeight(w));
}

ListView ViewOf(const Window* w) { return ListView{Count(w), VisibleRows(w), w->ctl.listTop}; }
bool HasScrollBar(const Window* w) { return Count(w) > VisibleRows(w); }
ScrollGeometry Scroll(const Window* w) { return ListScrollBar(Inside(w), ViewOf(w)); }

int MaxTop(const Window* w) { return std::max(0, Count(w) - VisibleRows(w)); }

void SetTop(Window* w, int top) {
    top = std::clamp(top, 0, MaxTop(w));
    if (top == w->ctl.listTop) return;
    w->ctl.listTop = top;
    InvalidateWindow(w, nullptr, true);
}

void ScrollToSelection(Window* w) {
    int sel = w->ctl.curSel;
    if (sel < 0) return;
    int rows = VisibleRows(w);
    if (sel < w->ctl.listTop) SetTop(w, sel);
    else if (sel >= w->ctl.listTop + rows) SetTop(w, sel - rows + 1);
}

// Selects a line as the user did: scrolls it into view, redraws and
// notifies when it changed.
void UserSelect(Window* w, int index) {
    if (Count(w) == 0) return;
    index = std::clamp(index, 0, Count(w) - 1);
    ScrollToSelection(w);
    if (index == w->ctl.curSel) return;
    w->ctl.curSel = index;
    ScrollToSelection(w);
    InvalidateWindow(w, nullptr, true);
    if (w->style & LBS_NOTIFY) NotifyParent(w, LBN_SELCHANGE);
}

void Paint(Window* w) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(HandleOf(w), &ps);
    if (hdc == nullptr) return;
    RECT rc = ClientRectOf(w);
    HBRUSH brush = ControlColors(w, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &rc, brush);
    FrameSolid(hdc, rc, SysColor(COLOR_WINDOWFRAME));
    RECT in = Inside(w);
    bool scroll = HasScrollBar(w);
    int right = scroll ? in.right - kScrollWidth - 1 : in.right;
    if (scroll) PaintListScrollBar(hdc, Scroll(w));
    SelectObject(hdc, FontOf(w));
    SetBkMode(hdc, TRANSPARENT);
    bool focused = User()->focus == w->handle;
    int h = ItemHeight(w);
    int end = std::min(Count(w), w->ctl.listTop + VisibleRows(w));   // whole lines only
    for (int i = w->ctl.listTop, y = in.top; i < end; ++i, y += h) {
        RECT item{in.left, y, right, std::min(y + h, static_cast<int>(in.bottom))};
        bool selected = i == w->ctl.curSel;
        if (selected) FillSolid(hdc, item, SysColor(COLOR_HIGHLIGHT));
        SetTextColor(hdc, SysColor(selected ? COLOR_HIGHLIGHTTEXT : w->enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        RECT text{item.left + 2, item.top, item.right - 2, item.bottom};
        DrawText(hdc, w->ctl.items[static_cast<size_t>(i)].c_str(), -1, &text,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (selected && focused) DrawFocusRect(hdc, &item);
    }
    EndPaint(HandleOf(w), &ps);
}

// The line under a point of the client area, -1 below the last line,
// kOnScrollBar on the scroll bar.
int ItemAt(const Window* w, int x, int y) {
    RECT in = Inside(w);
    if (HasScrollBar(w) && x >= in.right - kScrollWidth) return kOnScrollBar;
    int row = (std::clamp(y, static_cast<int>(in.top), static_cast<int>(in.bottom) - 1) - in.top) / ItemHeight(w);
    int index = w->ctl.listTop + row;
    return index < Count(w) ? index : -1;
}

LRESULT Mouse(Window* w, UINT msg, LPARAM lp) {
    int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
    int handle = w->handle;
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        SetFocus(HandleOf(w));
        if ((w = WinById(handle)) == nullptr) return 0;
        int item = ItemAt(w, x, y);
        if (item == kOnScrollBar) {
            int top = ScrollBarPress(Scroll(w), ViewOf(w), y, &w->ctl.dragOffset);
            if (top == -1) w->ctl.dragThumb = true;
            else SetTop(w, top);
        } else {
            w->ctl.tracking = true;
            if (item >= 0) UserSelect(w, item);
            if (msg == WM_LBUTTONDBLCLK && item >= 0 && (w = WinById(handle)) != nullptr &&
                (w->style & LBS_NOTIFY))
                NotifyParent(w, LBN_DBLCLK);
        }
        if ((w = WinById(handle)) != nullptr) SetCapture(HandleOf(w));
        return 0;
    }
    if (w->ctl.dragThumb) {
        int top = 0;
        if (ScrollBarDragTop(Scroll(w), ViewOf(w), y, w->ctl.dragOffset, &top)) SetTop(w, top);
    } else if (w->ctl.tracking) {
        // Dragging past the ends scrolls a line at a time.
        RECT in = Inside(w);
        if (y < in.top) UserSelect(w, w->ctl.listTop - 1);
        else if (y >= in.bottom) UserSelect(w, w->ctl.listTop + VisibleRows(w));
        else if (int item = ItemAt(w, std::min(x, static_cast<int>(in.left)), y); item >= 0) UserSelect(w, item);
    }
    if (msg == WM_LBUTTONUP && (w = WinById(handle)) != nullptr) {
        w->ctl.dragThumb = false;
        w->ctl.tracking = false;
        if (User()->capture == handle) ReleaseCapture();
    }
    return 0;
}

LRESULT KeyDown(Window* w, WPARAM vk) {
    int rows = VisibleRows(w), sel = w->ctl.curSel;
    switch (vk) {
        case VK_UP: UserSelect(w, sel < 0 ? 0 : sel - 1); break;
        case VK_DOWN: UserSelect(w, sel + 1); break;
        case VK_HOME: UserSelect(w, 0); break;
        case VK_END: UserSelect(w, Count(w) - 1); break;
        case VK_PRIOR: UserSelect(w, sel < 0 ? 0 : sel - rows + 1); break;
        case VK_NEXT: UserSelect(w, sel + rows - 1); break;
        default: break;
    }
    return 0;
}

// A typed character selects the next line that starts with it.
LRESULT Char(Window* w, WPARAM ch) {
    int i = NextItemStartingWith(w->ctl.items, w->ctl.curSel, ch);
    if (i >= 0) UserSelect(w, i);
    return 0;
}

LRESULT Delete(Window* w, WPARAM index) {
    if (index >= w->ctl.items.size()) return LB_ERR;
    int at = static_cast<int>(index);
    w->ctl.items.erase(w->ctl.items.begin() + at);
    if (w->ctl.curSel == at) w->ctl.curSel = -1;
    else if (w->ctl.curSel > at) w->ctl.curSel--;
    if (w->ctl.listTop > at) w->ctl.listTop--;
    w->ctl.listTop = std::clamp(w->ctl.listTop, 0, MaxTop(w));
    InvalidateWindow(w, nullptr, true);
    return Count(w);
}

LRESULT ListMessage(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            int at = InsertItem(&w->ctl, msg == LB_ADDSTRING ? -1 : static_cast<int>(static_cast<intptr_t>(wp)), lp);
            InvalidateWindow(w, nullptr, true);
            return at;
        }
        case LB_DELETESTRING: return Delete(w, wp);
        case LB_RESETCONTENT:
            w->ctl.items.clear();
            w->ctl.curSel = -1;
            w->ctl.listTop = 0;
            InvalidateWindow(w, nullptr, true);
            return LB_OKAY;
        case LB_SETCURSEL:
            w->ctl.curSel = wp < w->ctl.items.size() ? static_cast<int>(wp) : -1;
            ScrollToSelection(w);
            InvalidateWindow(w, nullptr, true);
            return w->ctl.curSel >= 0 || static_cast<intptr_t>(wp) == -1 ? w->ctl.curSel : LB_ERR;
        case LB_GETCURSEL: return w->ctl.curSel >= 0 ? w->ctl.curSel : LB_ERR;
        case LB_GETCOUNT: return Count(w);
        case LB_GETTEXT: return ItemText(w->ctl, wp, lp, false);
        case LB_GETTEXTLEN: return ItemText(w->ctl, wp, lp, true);
        case LB_GETTOPINDEX: return w->ctl.listTop;
        case LB_SETTOPINDEX:
            if (wp >= w->ctl.items.size() && !(wp == 0 && w->ctl.items.empty())) return LB_ERR;
            SetTop(w, static_cast<int>(wp));
            return LB_OKAY;
        default: return 0;
    }
}

}  // namespace

int InsertItem(ControlData* ctl, int index, LPARAM lp) {
    const char* text = reinterpret_cast<const char*>(lp);
    int count = static_cast<int>(ctl->items.size());
    if (index < 0 || index > count) index = count;
    ctl->items.insert(ctl->items.begin() + index, text != nullptr ? text : "");
    if (ctl->curSel >= index) ctl->curSel++;
    return index;
}

LRESULT ItemText(const ControlData& ctl, WPARAM index, LPARAM lp, bool lengthOnly) {
    if (index >= ctl.items.size()) return -1;
    const std::string& s = ctl.items[index];
    if (!lengthOnly && lp != 0) std::memcpy(reinterpret_cast<char*>(lp), s.c_str(), s.size() + 1);
    return static_cast<LRESULT>(s.size());
}

int NextItemStartingWith(const std::vector<std::string>& items, int from, WPARAM ch) {
    int count = static_cast<int>(items.size());
    int want = std::toupper(static_cast<int>(ch & 0xFF));
    for (int step = 1; step <= count; ++step) {
        int i = (std::max(0, from) + step) % count;
        const std::string& s = items[static_cast<size_t>(i)];
        if (!s.empty() && std::toupper(static_cast<unsigned char>(s[0])) == want) return i;
    }
    return -1;
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = WindowOf(hwnd);
    if (w == nullptr) return 0;
    switch (msg) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_DELETESTRING:
        case LB_RESETCONTENT:
        case LB_SETCURSEL:
        case LB_GETCURSEL:
        case LB_GETTEXT:
        case LB_GETTEXTLEN:
        case LB_GETCOUNT:
        case LB_GETTOPINDEX:
        case LB_SETTOPINDEX: return ListMessage(w, msg, wp, lp);
        case WM_PAINT: Paint(w); return 0;
        case WM_ERASEBKGND: return 1;   // the paint fills what it covers
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: return Mouse(w, msg, lp);
        case WM_KEYDOWN: return KeyDown(w, wp);
        case WM_CHAR: return Char(w, wp);
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateWindow(w, nullptr, true); return 0;
        default: return DefWindowProc(hwnd, msg, wp, lp);
    }
}

}  // namespace plat
