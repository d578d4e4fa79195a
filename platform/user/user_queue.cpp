// user_queue.cpp - the message queue: sending, posting, getting and
// dispatching messages.
//
// GetMessage takes posted messages first, then input messages, then the
// quit message, then WM_PAINT for invalid windows (parents before
// children); only when there is nothing at all does it present the changed
// pixels and block in the backend's WaitEvent.  Posted messages go before
// input as on Windows: the command of a menu item chosen by a key is
// carried out before the keys typed after it, which then reach the dialog
// that the command opened.
#include "user_state.h"

namespace plat {

namespace {

bool InRange(UINT m, UINT first, UINT last) { return (first == 0 && last == 0) || (m >= first && m <= last); }

bool ForWindow(HWND msgHwnd, HWND filter) {
    if (filter == nullptr) return true;
    Window* f = WindowOf(filter);
    Window* w = WindowOf(msgHwnd);
    return f != nullptr && w != nullptr && IsDescendant(f, w);
}

HWND KeyboardTarget() {
    UserState* u = User();
    Window* w = WinById(u->focus);
    if (w == nullptr) w = WinById(u->active);
    return HandleOf(w);
}

// The synchronous key state follows the keyboard messages as they are taken.
void TakeKeyboardState(const QueuedMsg& q) {
    UserState* u = User();
    UINT m = q.msg.message;
    bool down = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    bool up = m == WM_KEYUP || m == WM_SYSKEYUP;
    if (!down && !up) return;
    u->mods = q.mods;
    SetKeyDown(VK_SHIFT, (q.mods & ModShift) != 0);
    SetKeyDown(VK_CONTROL, (q.mods & ModCtrl) != 0);
    SetKeyDown(VK_MENU, (q.mods & ModAlt) != 0);
    SetKeyDown(static_cast<int>(q.msg.wParam & 0xFF), down);
    if (down) u->altAlone = q.msg.wParam == VK_MENU;
}

bool TakeQueuedOf(bool input, MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    UserState* u = User();
    for (size_t i = 0; i < u->queue.size(); ++i) {
        QueuedMsg& q = u->queue[i];
        if (q.input != input) continue;
        if (q.toFocus) q.msg.hwnd = KeyboardTarget();
        if (!InRange(q.msg.message, first, last) || !ForWindow(q.msg.hwnd, filter)) continue;
        if (q.toFocus && q.msg.hwnd == nullptr) {   // nobody to type to
            if (remove) { TakeKeyboardState(q); u->queue.erase(u->queue.begin() + static_cast<long>(i)); --i; }
            continue;
        }
        bool keyDown = q.msg.message == WM_KEYDOWN || q.msg.message == WM_SYSKEYDOWN;
        if (keyDown && remove && !q.hasChar && i + 1 == u->queue.size()) {
            // The character the keyboard gives with this key may be on its way.
            PumpBackend(0);
        }
        QueuedMsg taken = u->queue[i];
        *msg = taken.msg;
        if (!remove) return true;
        u->queue.erase(u->queue.begin() + static_cast<long>(i));
        TakeKeyboardState(taken);
        if (keyDown) u->lastKeyDown = taken;
        return true;
    }
    return false;
}

bool TakeQueued(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
    return TakeQueuedOf(false, msg, filter, first, last, remove) || TakeQueuedOf(true, msg, filter, first, last, remove);
}

}  // namespace

void PostQueued(const QueuedMsg& q) { User()->queue.push_back(q); }

void WakeIfForeign() {
    UserState* u = User();
    if (u != nullptr && u->pumpThread != std::thread::id() && u->pumpThread != std::this_thread::get_id())
        u->foreignWork = true;
}

bool TakeForeignWork() {
    UserState* u = User();
    if (u == nullptr || !u->foreignWork) return false;
    u->foreignWork = false;
    return true;
}

LRESULT SendTo(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (w == nullptr || w->proc == nullptr) return 0;
    return w->proc(HandleOf(w), msg, wp, lp);
}

bool NextMessage(MSG* msg, HWND filter, UINT first, UINT last, bool block, bool remove) {
    UserState* u = User();
    if (u->pumpThread != std::this_thread::get_id()) u->pumpThread = std::this_thread::get_id();
    for (;;) {
        CloseAfterModals();
        if (TakeQueued(msg, filter, first, last, remove)) return true;
        if (PumpBackend(0)) continue;
        if (u->quitPosted && InRange(WM_QUIT, first, last)) {
            *msg = MSG{};
            msg->message = WM_QUIT;
            msg->wParam = static_cast<WPARAM>(u->quitCode);
            if (remove) u->quitPosted = false;
            return true;
        }
        PaintNonClientIfNeeded();
        Window* p = InRange(WM_PAINT, first, last) ? NextToPaint() : nullptr;
        if (p != nullptr && ForWindow(HandleOf(p), filter)) {
            *msg = MSG{};
            msg->hwnd = HandleOf(p);
            msg->message = WM_PAINT;
            msg->time = u->lastTime;
            return true;
        }
        PresentAll();
        if (!block) return false;
        PumpBackend(-1);
    }
}

}  // namespace plat

using namespace plat;

LRESULT SendMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return SendTo(WindowOf(hwnd), uMsg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    UserState* u = User();
    if (u == nullptr || (hwnd != nullptr && WindowOf(hwnd) == nullptr)) return FALSE;
    QueuedMsg q;
    q.msg.hwnd = hwnd;
    q.msg.message = uMsg;
    q.msg.wParam = wParam;
    q.msg.lParam = lParam;
    q.msg.time = u->lastTime;
    q.msg.pt = u->cursor;
    PostQueued(q);
    WakeIfForeign();
    return TRUE;
}

BOOL GetMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
    if (User() == nullptr || lpmsg == nullptr) return FALSE;
    NextMessage(lpmsg, hwnd, uMsgFilterMin, uMsgFilterMax, true, true);
    return lpmsg->message != WM_QUIT;
}

BOOL PeekMessage(MSG* lpmsg, HWND hwnd, UINT uFilterFirst, UINT uFilterLast, UINT fuRemove) {
    if (User() == nullptr || lpmsg == nullptr) return FALSE;
    return NextMessage(lpmsg, hwnd, uFilterFirst, uFilterLast, false, (fuRemove & PM_REMOVE) != 0);
}

// A WM_PAINT whose procedure never called BeginPaint validates the window
// anyway, so a faulty procedure cannot make the queue spin.
LRESULT DispatchMessage(const MSG* lpmsg) {
    if (lpmsg == nullptr) return 0;
    Window* w = WindowOf(lpmsg->hwnd);
    if (w == nullptr) return 0;
    if (lpmsg->message != WM_PAINT) return SendTo(w, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
    int before = User()->paintCalls;
    LRESULT r = SendTo(w, WM_PAINT, lpmsg->wParam, lpmsg->lParam);
    if (WindowOf(lpmsg->hwnd) != nullptr && User()->paintCalls == before) ValidateRect(lpmsg->hwnd, nullptr);
    return r;
}

void PostQuitMessage(int nExitCode) {
    UserState* u = User();
    if (u == nullptr) return;
    u->quitPosted = true;
    u->quitCode = nExitCode;
    WakeIfForeign();
}

LRESULT CallWindowProc(WNDPROCPTR wndprcPrev, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return wndprcPrev != nullptr ? wndprcPrev(hwnd, uMsg, wParam, lParam) : 0;
}
