// user_input.cpp - turning the backend's raw input into messages: mouse
// messages to the window under the pointer (or the capture), keyboard
// messages to the focus window, and the characters of TranslateMessage.
//
// Characters follow one rule for every backend: control characters come
// from the key itself (Backspace 8, Tab 9, Return 13, Esc 27, Ctrl+letter
// 1..26), printable ones from the Text event that follows the key down,
// judged by the modifiers of that key down (with Alt: a system character;
// with Ctrl: none).
#include "user_state.h"

namespace plat {

namespace {

// Finds the window that belongs to a backend surface. Ids that no longer resolve to a window are
// skipped; on nullptr the callers drop the event.
Window* TopLevelOfSurface(int surfaceId) {
    for (int t : User()->topLevels) {
        Window* w = WinById(t);
        if (w != nullptr && w->surfaceId == surfaceId) return w;
    }
    return nullptr;
}

// Open menus and combo lists sit in the top-level list too. The modal search, the focus handling
// and the closing loops use this test to pass over them.
bool IsHelperPopup(const Window* w) { return w->cls->name == kMenuClass || w->cls->name == kComboListClass; }

// The deepest visible child under a point of w's client area; disabled
// windows swallow the input (nullptr, *swallowed set).
Window* ChildAt(Window* w, POINT client, bool* swallowed) {
    // Walks the children from last to first, so where two siblings overlap the later one gets the
    // input.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = WinById(*it);
        if (c == nullptr || !c->visible) continue;
        // Right and bottom are exclusive: a child from 10 to 20 takes x 10 to 19.
        if (client.x < c->rect.left || client.x >= c->rect.right || client.y < c->rect.top || client.y >= c->rect.bottom)
            continue;
        if (!c->enabled) { *swallowed = true; return nullptr; }
        NcLayout nc = LayoutNonClient(c);
        // Moves the point from w's client area into the child's. With x 50, a child at left 20 and
        // a client area starting 1 pixel inside it, the child sees x 29.
        POINT inner{client.x - c->rect.left - nc.client.left, client.y - c->rect.top - nc.client.top};
        Window* deeper = ChildAt(c, inner, swallowed);
        // Has to come before the fallback to c: nullptr alone also means that no deeper child was
        // hit, and a disabled grandchild must not hand its input to c.
        if (*swallowed) return nullptr;
        return deeper != nullptr ? deeper : c;
    }
    return nullptr;
}

// Returns 0 for the right button outside the client area, which RouteMouse takes as nothing to
// post. A button other than 2 counts as the left one.
UINT MouseMessage(const Event& ev, bool nonClient) {
    bool right = ev.button == 2;
    switch (ev.kind) {
        case EventKind::MouseDown: return nonClient ? (right ? 0 : WM_NCLBUTTONDOWN) : (right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
        case EventKind::MouseUp: return nonClient ? (right ? 0 : WM_NCLBUTTONUP) : (right ? WM_RBUTTONUP : WM_LBUTTONUP);
        default: return nonClient ? WM_NCMOUSEMOVE : WM_MOUSEMOVE;
    }
}

// The caller chooses the coordinates: relative to the client area for client messages, screen
// positions for the non-client ones. The cursor must already be updated, since pt is taken from
// it.
void PostMouse(Window* target, UINT message, WPARAM wp, POINT p, const Event& ev) {
    QueuedMsg q;
    q.msg.hwnd = HandleOf(target);
    q.msg.message = message;
    q.msg.wParam = wp;
    // Each coordinate is cut to 16 bits with its sign kept in the pattern: -5 travels as 0xFFFB,
    // and a receiver that casts the word to int16_t gets -5 back. Negative values are normal while
    // a window has the capture.
    q.msg.lParam = MAKELPARAM(static_cast<WORD>(static_cast<int16_t>(p.x)), static_cast<WORD>(static_cast<int16_t>(p.y)));
    q.msg.time = ev.time;
    q.msg.pt = User()->cursor;
    q.input = true;
    PostQueued(q);
}

// A modal window owned by w (directly or further down), or nullptr.
Window* ModalOver(Window* w) {
    // Follows a chain of owners: if w owns a disabled dialog that in turn owns an enabled one, the
    // second is returned. The first visible owned window decides; later ones in the list are not
    // tried.
    for (int t : User()->topLevels) {
        Window* o = WinById(t);
        if (o != nullptr && o->owner == w->handle && o->visible && !IsHelperPopup(o))
            return o->enabled ? o : ModalOver(o);
    }
    return nullptr;
}

// The tests run in a fixed order: the capture wins over everything, then a disabled top-level
// window stops the event, then the frame is served, and last the deepest child under the pointer.
void RouteMouse(const Event& ev) {
    UserState* u = User();
    Window* top = TopLevelOfSurface(ev.surface);
    if (top == nullptr) return;
    // Event positions count from the surface's corner, which is the corner of the whole window and
    // not of its client area.
    POINT screen{top->rect.left + ev.x, top->rect.top + ev.y};
    u->cursor = screen;
    // The key table is updated before buttons is read, so a press reports the button as down and
    // its release reports it as up.
    if (ev.button == 1 && ev.kind == EventKind::MouseDown) SetKeyDown(VK_LBUTTON, true);
    if (ev.button == 1 && ev.kind == EventKind::MouseUp) SetKeyDown(VK_LBUTTON, false);
    WPARAM buttons = (u->keys[VK_LBUTTON] & 0x80) ? 1 : 0;
    // The capturing window gets client messages even when the pointer is over its frame or outside
    // it. Nothing is activated and no enabled state is tested on this path.
    if (Window* c = WinById(u->capture)) {
        POINT o = ScreenOfClient(c, POINT{0, 0});
        PostMouse(c, MouseMessage(ev, false), buttons, POINT{screen.x - o.x, screen.y - o.y}, ev);
        return;
    }
    if (!IsReallyEnabled(top)) {
        // Only a press beeps and brings the blocking window forward; moves and releases over a
        // disabled window vanish silently.
        if (ev.kind == EventKind::MouseDown) {
            MessageBeep(0);
            if (Window* modal = ModalOver(top)) ActivateByClick(modal);
        }
        return;
    }
    int ht = HitTestNonClient(top, ev.x, ev.y);
    bool down = ev.kind == EventKind::MouseDown;
    // Stands before the split on ht, so a press on the frame activates the window just as one in
    // the client area does.
    if (down) ActivateByClick(top);
    if (ht != HTCLIENT) {
        UINT m = MouseMessage(ev, true);
        // Non-client messages carry the hit code in wParam, in place of the button state, and the
        // position in screen coordinates.
        if (m != 0) PostMouse(top, m, static_cast<WPARAM>(ht), screen, ev);
        return;
    }
    POINT co = ScreenOfClient(top, POINT{0, 0});
    POINT client{screen.x - co.x, screen.y - co.y};
    bool swallowed = false;
    Window* target = ChildAt(top, client, &swallowed);
    if (swallowed) return;
    if (target == nullptr) target = top;
    POINT o = ScreenOfClient(target, POINT{0, 0});
    PostMouse(target, MouseMessage(ev, false), buttons, POINT{screen.x - o.x, screen.y - o.y}, ev);
}

// Leaves hwnd unset and marks the message with toFocus. The modifiers travel in the queue entry
// because MSG has no field for them; TranslateMessage needs them later.
void RouteKey(const Event& ev) {
    bool down = ev.kind == EventKind::KeyDown;
    bool sys = (ev.mods & ModAlt) != 0 || ev.vk == VK_MENU || ev.vk == VK_F10;
    QueuedMsg q;
    q.toFocus = true;
    q.mods = ev.mods;
    q.msg.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    q.msg.wParam = static_cast<WPARAM>(ev.vk & 0xFF);
    // Builds lParam: a repeat count of 1, bit 29 for Alt, bit 30 for a key that was already down,
    // and bits 30 and 31 on release. An auto-repeated key without Alt gives 0x40000001, its
    // release 0xC0000001.
    DWORD data = 1;
    if (ev.mods & ModAlt) data |= 1u << 29;
    if (down && ev.repeat) data |= 1u << 30;
    if (!down) data |= 0xC0000000u;
    // Goes through a signed 32-bit value, so a release stays negative where LPARAM is wider than
    // 32 bits.
    q.msg.lParam = static_cast<LPARAM>(static_cast<int32_t>(data));
    q.msg.time = ev.time;
    q.msg.pt = User()->cursor;
    q.input = true;
    PostQueued(q);
}

// Attaches the character to the key down at the back of the queue, so that TranslateMessage can
// produce it in its place. If that entry is gone, or already holds a character, the text is posted
// as a message of its own.
void RouteText(const Event& ev) {
    UserState* u = User();
    if (!u->queue.empty()) {
        QueuedMsg& last = u->queue.back();
        UINT m = last.msg.message;
        if (last.toFocus && (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && !last.hasChar) {
            last.hasChar = true;
            last.ch = ev.ch;
            return;
        }
    }
    // Ctrl alone yields no printable character. Ctrl together with Alt passes and is posted as a
    // system character.
    if ((ev.mods & ModCtrl) && !(ev.mods & ModAlt)) return;
    QueuedMsg q;
    q.toFocus = true;
    q.mods = ev.mods;
    q.msg.message = (ev.mods & ModAlt) ? WM_SYSCHAR : WM_CHAR;
    q.msg.wParam = ev.ch & 0xFF;
    q.msg.lParam = (ev.mods & ModAlt) ? static_cast<LPARAM>(1 | (1 << 29)) : 1;   // bit 29: Alt held
    q.msg.time = ev.time;
    q.input = true;
    PostQueued(q);
}

void RouteSurfaceEvent(const Event& ev) {
    Window* top = TopLevelOfSurface(ev.surface);
    if (top == nullptr) return;
    switch (ev.kind) {
        case EventKind::CloseRequest:
            // Posted as the system command and not as WM_CLOSE, so the window procedure sees
            // SC_CLOSE first. A window blocked by a modal one is not closed; the modal one comes
            // forward.
            if (IsReallyEnabled(top)) PostMessage(HandleOf(top), WM_SYSCOMMAND, SC_CLOSE, 0);
            else if (Window* modal = ModalOver(top)) ActivateByClick(modal);
            break;
        case EventKind::Expose: {
            RECT part{ev.x, ev.y, ev.x + ev.width, ev.y + ev.height};
            // An event without a width or height passes nullptr in place of an empty rectangle.
            ShowUncovered(top, ev.width > 0 && ev.height > 0 ? &part : nullptr);
            break;
        }
        case EventKind::FocusGained:
            if (IsHelperPopup(top)) break;
            if (top->enabled) ActivateTopLevel(top, false);
            else if (Window* modal = ModalOver(top)) ActivateTopLevel(modal);
            break;
        case EventKind::Moved: {
            int w = top->rect.right - top->rect.left, h = top->rect.bottom - top->rect.top;
            // Only the position is taken from the event; the size stays. WM_MOVE then reports the
            // client area's origin, not the window's corner.
            top->rect = RECT{ev.x, ev.y, ev.x + w, ev.y + h};
            POINT p = ScreenOfClient(top, POINT{0, 0});
            SendTo(top, WM_MOVE, 0, MAKELPARAM(p.x, p.y));
            break;
        }
        case EventKind::Minimized:
            // The flag and the style bit are set before WM_SIZE goes out, so its handler already
            // finds the window minimized. A repeated event sends nothing.
            if (!top->minimized) { top->minimized = true; top->style |= WS_MINIMIZE; SendTo(top, WM_SIZE, 1, 0); }
            break;
        case EventKind::Restored:
            if (top->minimized) ShowWindow(HandleOf(top), SW_RESTORE);
            break;
        default: break;
    }
}

// Posts and does not send, so no window procedure runs while the list is being walked.
void CloseMainWindows() {
    UserState* u = User();
    for (int t : u->topLevels) {
        Window* w = WinById(t);
        if (w != nullptr && !w->isDialog && !IsHelperPopup(w)) PostMessage(HandleOf(w), WM_CLOSE, 0, 0);
    }
}

// The session wants the program to end: open boxes and menus are answered
// first; then every main window gets WM_CLOSE; a program that keeps
// running is told to quit.
void RouteQuit() {
    UserState* u = User();
    u->quitRequests++;
    if (u->modalDepth > 0 || u->inMenuLoop) {
        // The boxes first: a window closed under an open box would take it
        // along, so the close waits until every modal loop has been left.
        EndAllModals();
        u->closeAfterModals = true;
        PostMessage(nullptr, WM_NULL, 0, 0);   // lets the modal loop see it has ended
        return;
    }
    CloseMainWindows();
    // The first two requests only ask the windows to close; from the third on, the program is also
    // told to quit. Requests that arrived while a box was open have been counted too.
    if (u->quitRequests >= 3) PostQuitMessage(0);
}

}  // namespace

// Carries out the close that RouteQuit put off. It may be called after any modal loop: with two
// nested boxes, leaving the inner one still finds modalDepth at 1 and waits.
void CloseAfterModals() {
    UserState* u = User();
    if (!u->closeAfterModals || u->modalDepth > 0 || u->inMenuLoop) return;
    // Cleared first, so one postponed request closes the windows once.
    u->closeAfterModals = false;
    if (!u->sessionEnded) CloseMainWindows();
}

int EndSession() {
    UserState* u = User();
    if (u == nullptr) return -1;
    if (!u->sessionEnded) {
        // Set before messages go out, so a handler that leads back here skips the block.
        u->sessionEnded = true;
        EndAllModals();
        // Handlers run inside SendMessage and may destroy windows, which would change the list
        // under the loop. The copy stays stable, and WinById drops ids that have gone.
        std::vector<int> tops = u->topLevels;
        for (int t : tops) {
            Window* w = WinById(t);
            if (w != nullptr && !w->isDialog && !IsHelperPopup(w)) SendMessage(HandleOf(w), WM_ENDSESSION, TRUE, 0);
        }
        // A quit code the program has already posted is kept.
        PostQuitMessage(u->quitPosted ? u->quitCode : 0);
    }
    return u->quitCode;
}

// Returns 0 for keys outside the keypad, which FallbackChar reads as no character.
unsigned KeypadCharacter(int vk) {
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<unsigned>('0' + vk - VK_NUMPAD0);
    switch (vk) {
        case VK_MULTIPLY: return '*';
        case VK_ADD: return '+';
        case VK_SUBTRACT: return '-';
        case VK_DIVIDE: return '/';
        case VK_DECIMAL: return '.';
        default: return 0;
    }
}

void SetKeyDown(int vk, bool down) {
    unsigned char& k = User()->keys[vk & 0xFF];
    // Touches only the high bit, the one GetKeyState and RouteMouse test; the other bits survive.
    k = down ? static_cast<unsigned char>(k | 0x80) : static_cast<unsigned char>(k & ~0x80);
}

// Waits up to timeoutMs for the first event, then takes whatever else is ready with a zero
// timeout. A Text event that is already waiting can thus still find its key down at the back of
// the queue. Needs a current layer.
bool PumpBackend(int timeoutMs) {
    Backend* backend = CurrentLayer()->backend;
    Event ev;
    if (!backend->WaitEvent(&ev, timeoutMs)) return false;
    do {
        RouteEvent(ev);
    } while (backend->WaitEvent(&ev, 0));
    return true;
}

void RouteEvent(const Event& ev) {
    User()->lastTime = ev.time;
    switch (ev.kind) {
        case EventKind::MouseDown:
        case EventKind::MouseUp:
        case EventKind::MouseMove: RouteMouse(ev); break;
        case EventKind::KeyDown:
        case EventKind::KeyUp: RouteKey(ev); break;
        case EventKind::Text: RouteText(ev); break;
        case EventKind::Quit: RouteQuit(); break;
        case EventKind::EndSession: EndSession(); break;
        default: RouteSurfaceEvent(ev); break;
    }
}

}  // namespace plat

using namespace plat;

namespace {

int ControlChar(unsigned vk, unsigned mods) {
    switch (vk) {
        case VK_BACK: return 8;
        case VK_TAB: return 9;
        case VK_RETURN: return 13;
        case VK_ESCAPE: return 27;
        default: break;
    }
    // Ctrl+C gives 3. With Alt also held the letter is no control character.
    if ((mods & ModCtrl) && !(mods & ModAlt) && vk >= 'A' && vk <= 'Z') return static_cast<int>(vk - 'A' + 1);
    return -1;
}

// Keys whose character the layer knows when no Text event came: the
// numeric keypad (Num Lock on) and, under Alt, letters and digits.
int FallbackChar(unsigned vk, unsigned mods) {
    if (mods & ModCtrl) return -1;
    if (unsigned k = KeypadCharacter(static_cast<int>(vk))) return static_cast<int>(k);
    // Alt+F gives 'f' and Alt+Shift+F gives 'F'. Digit codes lie below 'A' and are returned
    // unchanged.
    if ((mods & ModAlt) && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        return (vk >= 'A' && !(mods & ModShift)) ? static_cast<int>(vk - 'A' + 'a') : static_cast<int>(vk);
    return -1;
}

}  // namespace

// Tries the key's control character, then the text stored with the key down, then the fallback
// table. TRUE means that a character message was queued.
BOOL TranslateMessage(const MSG* lpmsg) {
    UserState* u = User();
    if (u == nullptr || lpmsg == nullptr) return FALSE;
    if (lpmsg->message != WM_KEYDOWN && lpmsg->message != WM_SYSKEYDOWN) return FALSE;
    const QueuedMsg& last = u->lastKeyDown;
    // A MSG carries neither modifiers nor text, so it is matched with the remembered key down by
    // message, key and time. One that does not match is judged by the current modifiers.
    bool same = last.msg.message == lpmsg->message && last.msg.wParam == lpmsg->wParam && last.msg.time == lpmsg->time;
    unsigned mods = same ? last.mods : u->mods;
    unsigned vk = static_cast<unsigned>(lpmsg->wParam & 0xFF);
    int ch = ControlChar(vk, mods);
    if (ch < 0 && same && last.hasChar && !((mods & ModCtrl) && !(mods & ModAlt))) ch = static_cast<int>(last.ch & 0xFF);
    // Runs only when no text came with the key. Text refused because of Ctrl is therefore not
    // replaced by a guess.
    if (ch < 0 && !(same && last.hasChar)) ch = FallbackChar(vk, mods);
    if (ch < 0) return FALSE;
    QueuedMsg q;
    q.msg.hwnd = lpmsg->hwnd;
    q.msg.message = lpmsg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    q.msg.wParam = static_cast<WPARAM>(ch);
    q.msg.lParam = lpmsg->lParam;
    q.msg.time = lpmsg->time;
    q.msg.pt = lpmsg->pt;
    u->queue.push_front(q);   // before the key's own key up
    return TRUE;
}

// The capture is kept as a handle number and looked up at each use. A handle that names no window
// clears it.
HWND SetCapture(HWND hwnd) {
    UserState* u = User();
    if (u == nullptr) return nullptr;
    HWND prev = HandleOf(WinById(u->capture));
    Window* w = WindowOf(hwnd);
    u->capture = w != nullptr ? w->handle : 0;
    return prev;
}

void ReleaseCapture(void) {
    if (UserState* u = User()) u->capture = 0;
}

HWND GetCapture(void) {
    UserState* u = User();
    return u != nullptr ? HandleOf(WinById(u->capture)) : nullptr;
}

// Down: the high bit (a negative value); Num Lock is always toggled on.
int GetKeyState(int vkey) {
    UserState* u = User();
    if (u == nullptr) return 0;
    int state = (u->keys[vkey & 0xFF] & 0x80) ? -128 : 0;
    if (vkey == VK_NUMLOCK) state |= 1;
    return state;
}
