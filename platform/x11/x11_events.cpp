// x11_events.cpp - X events as the layer's raw input, the blocking wait
// for them and its wake-ups, and the clipboard.
#include <algorithm>
#include <cerrno>
#include <thread>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "x11_backend.h"

#include "a11y.h"
#include "desktop_keys.h"
#include "desktop_start.h"
#include "x11_atoms.h"
#include "x11_desktop.h"
#include "x11_keymap.h"
#include "x11_owner.h"

namespace plat {

namespace {

// Alt is the first modifier bit on every usual X keymap.
unsigned ModsOfState(unsigned state) { return ModsOfBits(state, ShiftMask, ControlMask, Mod1Mask); }

}  // namespace

void X11Backend::Push(Event ev, Time time) {
    ev.time = static_cast<uint32_t>(time);
    pending_.push_back(ev);
}

// A key: its virtual key and modifiers as it went down, then the
// character it types (what that makes is the layer's rule, the same for
// every backend, user_input.cpp: with Alt a system character, with Ctrl
// alone none at all).  A press of a key already held is a repeat.
void X11Backend::TranslateKey(XKeyEvent* key) {
    // The symbol the key gives with the modifiers held (Shift, Caps Lock,
    // Num Lock, the layout's levels), and its first, unshifted one.
    KeySym typed = NoSymbol;
    unsigned consumed = 0;
    if (!XkbLookupKeySym(display_, static_cast<KeyCode>(key->keycode), key->state, &consumed, &typed)) typed = NoSymbol;
    KeySym symbol = IsKeypadSymbol(typed) ? typed : XLookupKeysym(key, 0);
    Event ev;
    bool down = key->type == KeyPress;
    ev.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
    ev.vk = VirtualKeyOfSymbol(symbol);
    ev.surface = SurfaceOf(key->window);
    unsigned code = key->keycode & 0xFF;
    ev.repeat = down && keysDown_.test(code);
    keysDown_.set(code, down);
    if (ev.surface == 0) return;
    ev.mods = WithOwnModifier(ModsOfState(key->state), ev.vk, down);
    // A key the layer has no virtual key for may still type a character
    // (a letter of another alphabet): the character goes on alone.
    if (ev.vk != 0) {
        if (down) Trace("key", ev.surface, ev.vk, 0, 0, 0);
        Push(ev, key->time);
    }
    unsigned ch = down ? TypedCharacter(typed, (key->state & ControlMask) != 0) : 0;
    if (ch != 0) {
        Event character;
        character.kind = EventKind::Text;
        character.surface = ev.surface;
        character.ch = ch;
        character.mods = ev.mods;
        Push(character, key->time);
    }
}

// The server gives a press, and the motion and release after it, to the
// window it began in, at the point in it: the layer's pixels are the
// point divided by the scale, with the caption rows the title bar stands
// in for.  Only the left and right buttons count.
void X11Backend::TranslateButton(const XButtonEvent& button) {
    const Surface* s = Find(SurfaceOf(button.window));
    if (s == nullptr || (button.button != Button1 && button.button != Button3)) return;
    Event ev;
    ev.kind = button.type == ButtonPress ? EventKind::MouseDown : EventKind::MouseUp;
    ev.surface = SurfaceOf(button.window);
    ev.button = button.button == Button1 ? 1 : 2;
    ev.mods = ModsOfState(button.state);
    ev.x = FloorDiv(button.x, scale_) + s->side;
    ev.y = FloorDiv(button.y, scale_) + s->cut;
    Push(ev, button.time);
}

void X11Backend::TranslateMotion(const XMotionEvent& motion) {
    const Surface* s = Find(SurfaceOf(motion.window));
    if (s == nullptr) return;
    Event ev;
    ev.kind = EventKind::MouseMove;
    ev.surface = SurfaceOf(motion.window);
    ev.mods = ModsOfState(motion.state);
    ev.x = FloorDiv(motion.x, scale_) + s->side;
    ev.y = FloorDiv(motion.y, scale_) + s->cut;
    Push(ev, motion.time);
}

// An uncovered part of a window, in the layer's pixels (the frame and the
// caption rows left to the window manager put back in).
void X11Backend::TranslateExpose(const XExposeEvent& expose) {
    int id = SurfaceOf(expose.window);
    const Surface* s = Find(id);
    if (s == nullptr || expose.width <= 0 || expose.height <= 0) return;
    Event ev;
    ev.kind = kExposeEvent;
    ev.surface = id;
    ev.x = expose.x / scale_ + s->side;
    ev.y = expose.y / scale_ + s->cut;
    ev.width = (expose.x + expose.width + scale_ - 1) / scale_ - expose.x / scale_;
    ev.height = (expose.y + expose.height + scale_ - 1) / scale_ - expose.y / scale_;
    Push(ev, CurrentTime);
}

// The keyboard focus coming to or leaving a window.  A focus change that
// a keyboard grab makes (a window manager's or a desktop's hot key) moves
// nothing for the user, nor does one between a window and the pointer.
void X11Backend::TranslateFocus(const XFocusChangeEvent& focus) {
    int id = SurfaceOf(focus.window);
    if (id == 0 || focus.mode == NotifyGrab || focus.mode == NotifyUngrab || focus.detail == NotifyInferior ||
        focus.detail == NotifyPointer)
        return;
    Event ev;
    ev.kind = focus.type == FocusIn ? EventKind::FocusGained : EventKind::FocusLost;
    ev.surface = id;
    Push(ev, CurrentTime);
}

// A window moved (by the user, through the window manager): its new frame
// position.  The server is asked where the contents are, as a framed
// window's own configure events give its place in the frame.
void X11Backend::TranslateConfigure(const XConfigureEvent& configure) {
    int id = SurfaceOf(configure.window);
    Surface* s = Find(id);
    if (s == nullptr || s->desc.kind == SurfaceKind::Popup || !s->mapped) return;
    int oldX = 0, oldY = 0;
    LogicalFrame(*s, &oldX, &oldY);
    ReadPosition(s);
    Event ev;
    ev.kind = EventKind::Moved;
    ev.surface = id;
    LogicalFrame(*s, &ev.x, &ev.y);
    if (ev.x != oldX || ev.y != oldY) Push(ev, CurrentTime);
}

// Whether the window manager holds the window as an icon: WM_STATE
// iconic, or _NET_WM_STATE hidden.
bool X11Backend::ReadIconic(const Surface& s) {
    bool iconic = false;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, s.xwindow, atoms_->wmState, 0, 2, False, atoms_->wmState, &type, &format, &items,
                           &after, &data) == Success && data != nullptr && format == 32 && items >= 1)
        iconic = reinterpret_cast<const long*>(data)[0] == IconicState;
    if (data != nullptr) XFree(data);
    data = nullptr;
    if (XGetWindowProperty(display_, s.xwindow, atoms_->netWmState, 0, 64, False, XA_ATOM, &type, &format, &items,
                           &after, &data) == Success && data != nullptr && format == 32) {
        const Atom* states = reinterpret_cast<const Atom*>(data);
        iconic = iconic || std::find(states, states + items, atoms_->netWmStateHidden) != states + items;
    }
    if (data != nullptr) XFree(data);
    return iconic;
}

void X11Backend::TranslateProperty(const XPropertyEvent& property) {
    int id = SurfaceOf(property.window);
    Surface* s = Find(id);
    if (s == nullptr) return;
    if (property.atom == atoms_->netFrameExtents) {
        ReadFrameExtents(s);
        return;
    }
    if (property.atom != atoms_->wmState && property.atom != atoms_->netWmState) return;
    bool iconic = ReadIconic(*s);
    if (iconic == s->iconic) return;
    s->iconic = iconic;
    Event ev;
    ev.kind = iconic ? EventKind::Minimized : EventKind::Restored;
    ev.surface = id;
    Push(ev, property.time);
}

// The window manager's close box, and its question whether we still answer.
void X11Backend::TranslateMessage(const XClientMessageEvent& message) {
    int id = SurfaceOf(message.window);
    if (id == 0 || message.message_type != atoms_->wmProtocols || message.format != 32) return;
    Atom protocol = static_cast<Atom>(message.data.l[0]);
    if (protocol == atoms_->wmDeleteWindow) {
        Event ev;
        ev.kind = EventKind::CloseRequest;
        ev.surface = id;
        Push(ev, static_cast<Time>(message.data.l[1]));
    } else if (protocol == atoms_->netWmPing) {
        XEvent reply{};
        reply.xclient = message;
        reply.xclient.window = root_;
        XSendEvent(display_, root_, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
        XFlush(display_);
    }
}

void X11Backend::Translate(XEvent* e) {
    if (owner_ != nullptr && owner_->Handle(*e)) return;   // a request for the text we copied
    switch (e->type) {
        case KeyPress:
        case KeyRelease: TranslateKey(&e->xkey); break;
        case ButtonPress:
        case ButtonRelease: TranslateButton(e->xbutton); break;
        case MotionNotify: TranslateMotion(e->xmotion); break;
        case Expose: TranslateExpose(e->xexpose); break;
        case FocusIn:
        case FocusOut: TranslateFocus(e->xfocus); break;
        case ConfigureNotify: TranslateConfigure(e->xconfigure); break;
        case MapNotify:
            if (Surface* s = Find(SurfaceOf(e->xmap.window))) s->mapped = true;
            break;
        case UnmapNotify:
            if (Surface* s = Find(SurfaceOf(e->xunmap.window))) s->mapped = false;
            break;
        case PropertyNotify: TranslateProperty(e->xproperty); break;
        case ClientMessage: TranslateMessage(e->xclient); break;
        // The keyboard map changed (a layout switch, or a tool that maps a
        // spare key to type a character): the symbols are read again.
        case MappingNotify: XRefreshKeyboardMapping(&e->xmapping); break;
        default: break;
    }
}

// The wake-ups that came: Wake() calls and the session's signals.
void X11Backend::TakeWakeUps() {
    uint64_t count = 0;
    while (read(wakeFd_, &count, sizeof count) > 0) {
    }
    bool hungUp = false;
    if (TakeSessionEnd(&hungUp)) {
        Event ev;
        ev.kind = hungUp ? EventKind::EndSession : EventKind::Quit;
        Push(ev, CurrentTime);
    }
    if (woken_.exchange(false)) {
        Event ev;
        ev.kind = EventKind::Wake;
        Push(ev, CurrentTime);
    }
}

// One wait on the connection and the wake-ups (and the bus's sockets,
// when it is served: GLib's context driven from here, never on a timer).
void X11Backend::WaitReadable(int timeoutMs) {
    if (a11y_ != nullptr) {
        std::vector<Event> clicks;
        a11y_->Wait(ConnectionNumber(display_), timeoutMs, &clicks);
        for (const Event& ev : clicks) Push(ev, CurrentTime);
        return;
    }
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    poll(fds, 2, timeoutMs);
}

// Sleeps in poll on the X connection: no CPU is used while nothing
// happens.  Events that mean nothing to the layer are skipped without
// ending the wait early.
bool X11Backend::WaitEvent(Event* ev, int timeoutMs) {
    uint32_t start = MonotonicMs();
    for (;;) {
        TakeWakeUps();
        // Everything the server has sent, read and translated first.
        while (pending_.empty() && XPending(display_) > 0) {
            XEvent e;
            XNextEvent(display_, &e);
            Translate(&e);
        }
        if (!pending_.empty()) {
            *ev = pending_.front();
            pending_.pop_front();
            return true;
        }
        int remaining = -1;
        if (timeoutMs >= 0) remaining = std::max(0, timeoutMs - static_cast<int>(MonotonicMs() - start));
        if (remaining == 0) return false;
        WaitReadable(remaining);
    }
}

void X11Backend::Wake() {
    woken_ = true;
    WakeFds(wakeFd_, relayFd_.load());
}

void X11Backend::StartAccessibility(const std::string& applicationName) {
    if (a11y_ != nullptr || !a11y::Wanted(desktop_->RootProperty("AT_SPI_BUS"))) return;
    a11y_ = a11y::Link::Start(applicationName);
    if (a11y_ == nullptr) return;
    // The bus's wait watches the connection, not the wake-ups: a thread of
    // its own passes each wake-up on (Wake() and the signals only write
    // counters, which is safe from any thread and in a handler).  The
    // thread and its counter live as long as the process, as the bridge does.
    int relay = eventfd(0, EFD_CLOEXEC);
    if (relay < 0) return;
    a11y::Link* link = a11y_.get();
    std::thread([relay, link] {
        for (;;) {
            uint64_t count = 0;
            ssize_t n = read(relay, &count, sizeof count);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            link->Wake();
        }
    }).detach();
    relayFd_ = relay;
    WatchSessionEnd();   // the signals now wake the relay too
}

void X11Backend::StopAccessibility() { a11y_.reset(); }

bool X11Backend::SetClipboardText(const std::string& text) {
    if (owner_ == nullptr) owner_ = X11SelectionOwner::Create(display_);
    if (owner_ == nullptr || !owner_->Own(text)) return false;
    ownText_ = text;
    ownClipboard_ = text.empty() ? 0 : owner_->Window();
    return true;
}

// True when the clipboard holds text.  Another program's text that starts
// with a NUL is a text, an empty one: Paste of it gives 0.
bool X11Backend::GetClipboardText(std::string* text) {
    switch (desktop_->ClipboardHolder(ownClipboard_)) {
        case X11Desktop::Holder::Nobody: return false;
        case X11Desktop::Holder::Ourselves: *text = ownText_; return !ownText_.empty();
        case X11Desktop::Holder::Other: return desktop_->ReadClipboard(text);
    }
    return false;
}

// Asked each time the Edit menu opens and for each Ctrl+V: only the
// owner's list of forms is asked for, never the text itself.
bool X11Backend::HasClipboardText() {
    switch (desktop_->ClipboardHolder(ownClipboard_)) {
        case X11Desktop::Holder::Nobody: return false;
        case X11Desktop::Holder::Ourselves: return !ownText_.empty();
        case X11Desktop::Holder::Other: return desktop_->ClipboardOffersText();
    }
    return false;
}

}  // namespace plat
