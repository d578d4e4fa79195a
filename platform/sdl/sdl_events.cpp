// sdl_events.cpp - SDL's events as the layer's raw input, and the blocking
// wait for them.
#include <algorithm>

#include "sdl_backend.h"

#include "a11y.h"
#include "sdl_keymap.h"
#include "sdl_session.h"
#include "desktop_text.h"
#include "sdl_x11_input.h"
#include "win16.h"

namespace plat {

namespace {

bool IsModifierKey(int vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; }

// How long after a focus change SDL may still be reconciling its key state.
constexpr Uint32 kReconcileMs = 30;

unsigned ModsOf(Uint16 mod) { return ModsOfBits(mod, KMOD_SHIFT, KMOD_CTRL, KMOD_ALT); }

}  // namespace

void SdlBackend::Push(Event ev, Uint32 timestamp) {
    ev.time = timestamp;
    pending_.push_back(ev);
}

// The X key event read just before an SDL key event of the same kind is
// that key itself; its modifiers are those held when it went down.  An SDL
// key event with no X key event before it is made up by SDL when it re-reads
// the keyboard (focus or pointer gained).
bool SdlBackend::TakenFromX11(const SDL_KeyboardEvent& key, unsigned* mods) {
    bool real = x11KeyWaiting_ && x11KeyPress_ == (key.type == SDL_KEYDOWN);
    x11KeyWaiting_ = false;
    if (real) *mods = x11KeyMods_;
    return real;
}

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& key) {
    Event ev;
    ev.kind = key.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
    ev.vk = VirtualKeyOf(key.keysym.sym, key.keysym.mod);
    ev.mods = ModsOf(key.keysym.mod);
    bool real = x11Events_ ? TakenFromX11(key, &ev.mods) : false;
    if (ev.vk == 0) return;
    // When the focus moves, SDL re-reads the keyboard and sends presses and
    // releases of the modifiers still held (to the window that got the
    // focus, or to none).  Nobody typed them, and an Alt press and release
    // would toggle the menu bar: they are dropped.  On X11 they are told
    // apart exactly; elsewhere by coming with or just after a focus change.
    bool madeUp = x11Events_ ? !real : key.windowID == 0 || key.timestamp - lastFocusChange_ <= kReconcileMs;
    if (IsModifierKey(ev.vk) && madeUp) return;
    if (real) ev.mods = WithOwnModifier(ev.mods, ev.vk, ev.kind == EventKind::KeyDown);
    ev.surface = SurfaceOfWindowId(key.windowID);
    ev.repeat = key.repeat != 0;
    if (ev.kind == EventKind::KeyDown) {
        lastKeyMods_ = ev.mods;
        Trace("key", ev.surface, ev.vk, 0, 0, 0);
    }
    Push(ev, key.timestamp);
}

// The X events SDL passes on: a key or a mouse button is noted for the SDL
// event that follows it; an uncovered part of a window becomes an Expose
// of that part.
void SdlBackend::TranslateX11(const SDL_Event& e) {
    if (const _XEvent* x = X11EventOf(e); owner_ != nullptr && x != nullptr && owner_->Handle(*x)) return;   // a request for the text we copied
    X11Raw raw = ReadX11Event(e);
    x11KeyWaiting_ = raw.kind == X11Raw::Key;
    x11ButtonWaiting_ = raw.kind == X11Raw::Button;
    if (raw.kind == X11Raw::Key) {
        x11KeyPress_ = raw.press;
        x11KeyMods_ = raw.mods;
        return;
    }
    if (raw.kind == X11Raw::Button) {
        x11Button_ = raw;
        return;
    }
    if (raw.kind != X11Raw::Uncovered || raw.width <= 0 || raw.height <= 0) return;
    int id = SurfaceOfXWindow(raw.window);
    const Window* w = Find(id);
    if (w == nullptr) return;
    Event ev;
    ev.kind = EventKind::Expose;
    ev.surface = id;
    ev.x = raw.x / scale_ + w->side;   // the layer's frame left to the window manager
    ev.y = raw.y / scale_ + w->cut;
    ev.width = (raw.x + raw.width + scale_ - 1) / scale_ - raw.x / scale_;
    ev.height = (raw.y + raw.height + scale_ - 1) / scale_ - raw.y / scale_;
    Push(ev, e.common.timestamp);
}

// Typed characters carry the modifiers of the key down before them (SDL's
// own modifier state has already lost Shift by now).  What they make is
// the layer's rule, the same for every backend (user_input.cpp): with Alt
// a system character, with Ctrl alone none at all (Ctrl+1 types no "1").
void SdlBackend::TranslateText(const SDL_TextInputEvent& text) {
    for (unsigned ch : TypedLatin1(text.text)) {
        Event ev;
        ev.kind = EventKind::Text;
        ev.surface = SurfaceOfWindowId(text.windowID);
        ev.ch = ch;
        ev.mods = lastKeyMods_;
        Push(ev, text.timestamp);
    }
}

// SDL's coordinates are those of the shown pixels: divide the scale back
// out and add the caption rows that the OS title bar stands in for.
// SDL names for a button the window it last saw the pointer in and the
// point it last moved to there; a click on a popup mapped a moment ago
// comes before the popup's enter and motion are read, and SDL would
// report it on the window below at that window's last point.  On X11 the
// window and point are taken from the X button event itself.
void SdlBackend::TranslateMouse(const SDL_Event& e) {
    bool button = e.type != SDL_MOUSEMOTION;
    Uint32 windowId = button ? e.button.windowID : e.motion.windowID;
    int id = SurfaceOfWindowId(windowId);
    int x = button ? e.button.x : e.motion.x;
    int y = button ? e.button.y : e.motion.y;
    if (button && x11ButtonWaiting_) {
        x11ButtonWaiting_ = false;
        if (int own = SurfaceOfXWindow(x11Button_.window)) {
            id = own;
            x = x11Button_.x;
            y = x11Button_.y;
        }
    }
    const Window* w = Find(id);
    if (w == nullptr) return;   // a window just destroyed
    Event ev;
    ev.surface = id;
    ev.mods = ModsOf(static_cast<Uint16>(SDL_GetModState()));
    if (!button) {
        ev.kind = EventKind::MouseMove;
    } else {
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 1 : 2;
    }
    ev.x = FloorDiv(x, scale_) + w->side;
    ev.y = FloorDiv(y, scale_) + w->cut;
    Push(ev, e.common.timestamp);
}

void SdlBackend::TranslateWindow(const SDL_WindowEvent& window) {
    int id = SurfaceOfWindowId(window.windowID);
    const Window* w = Find(id);
    if (w == nullptr) return;   // late events of a destroyed window
    Event ev;
    ev.surface = id;
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE: ev.kind = EventKind::CloseRequest; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            if (x11Events_) return;   // the X events name the uncovered parts themselves
            ev.kind = EventKind::Expose;   // all of it
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.kind = EventKind::FocusGained;
            lastFocusChange_ = window.timestamp;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.kind = EventKind::FocusLost;
            lastFocusChange_ = window.timestamp;
            break;
        case SDL_WINDOWEVENT_MINIMIZED: ev.kind = EventKind::Minimized; break;
        case SDL_WINDOWEVENT_RESTORED: ev.kind = EventKind::Restored; break;
        case SDL_WINDOWEVENT_MOVED:
            if (w->desc.kind == SurfaceKind::Popup) return;
            ev.kind = EventKind::Moved;
            LogicalFrame(*w, &ev.x, &ev.y);
            break;
        default: return;
    }
    Push(ev, window.timestamp);
}

void SdlBackend::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(e.key); break;
        case SDL_TEXTINPUT: TranslateText(e.text); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouse(e); break;
        case SDL_WINDOWEVENT: TranslateWindow(e.window); break;
        case SDL_SYSWMEVENT: TranslateX11(e); break;
        case SDL_CLIPBOARDUPDATE: {
            Event ev;
            ev.kind = EventKind::ClipboardChanged;
            Push(ev, e.common.timestamp);
            break;
        }
        case SDL_QUIT: {
            Event ev;
            ev.kind = HungUp() ? EventKind::EndSession : EventKind::Quit;
            Push(ev, e.common.timestamp);
            break;
        }
        default:
            if (e.type == wakeEvent_) {
                Event ev;
                ev.kind = EventKind::Wake;
                Push(ev, e.common.timestamp);
            }
            break;
    }
}

// Sleeps in SDL's event wait (the X connection's poll): no CPU is used
// while nothing happens.  Events that mean nothing to the layer are
// skipped without ending the wait early.
bool SdlBackend::WaitEvent(Event* ev, int timeoutMs) {
    Uint32 start = SDL_GetTicks();
    for (;;) {
        if (!pending_.empty()) {
            *ev = pending_.front();
            pending_.pop_front();
            return true;
        }
        int remaining = -1;
        if (timeoutMs >= 0) remaining = std::max(0, timeoutMs - static_cast<int>(SDL_GetTicks() - start));
        SDL_Event e;
        int got = a11y_ != nullptr ? WaitWithBus(&e, remaining)
                  : remaining < 0  ? SDL_WaitEvent(&e)
                  : remaining == 0 ? SDL_PollEvent(&e)
                                   : SDL_WaitEventTimeout(&e, remaining);
        if (got < 0) continue;   // the bus gave input (a screen reader's click)
        if (got == 0) return false;
        Translate(e);
    }
}

// One wait on SDL's X connection and the bus's sockets at once (GLib's
// context driven from here, never polled on a timer): 1 with an SDL
// event, -1 when the bus put input in pending_, 0 when the time ran out.
int SdlBackend::WaitWithBus(SDL_Event* e, int timeoutMs) {
    if (xfd_ < 0 && !windows_.empty()) xfd_ = X11ConnectionFd(windows_.begin()->second.window);
    Uint32 start = SDL_GetTicks();
    for (;;) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return 1;
        int left = timeoutMs < 0 ? -1 : std::max(0, timeoutMs - static_cast<int>(SDL_GetTicks() - start));
        std::vector<Event> clicks;
        a11y_->Wait(xfd_, left, &clicks);
        for (const Event& ev : clicks) Push(ev, SDL_GetTicks());
        if (!clicks.empty()) return -1;
        if (left == 0) {
            SDL_PumpEvents();
            return SDL_PeepEvents(e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ? 1 : 0;
        }
    }
}

// An event another thread pushes into SDL's queue (Wake, the session's
// signals) ends the bus's wait too: SDL wakes only a wait of its own.
int SdlBackend::WakeBusOnPush(void* self, SDL_Event*) {
    auto* backend = static_cast<SdlBackend*>(self);
    if (SDL_ThreadID() != backend->waitThread_) backend->a11y_->Wake();
    return 1;
}

void SdlBackend::StartAccessibility(const std::string& applicationName) {
    if (a11y_ != nullptr || !a11y::Wanted(x11_ != nullptr ? x11_->RootProperty("AT_SPI_BUS") : std::string())) return;
    a11y_ = a11y::Link::Start(applicationName);
    if (a11y_ == nullptr) return;
    waitThread_ = SDL_ThreadID();
    SDL_AddEventWatch(WakeBusOnPush, this);
}

void SdlBackend::StopAccessibility() {
    if (a11y_ == nullptr) return;
    SDL_DelEventWatch(WakeBusOnPush, this);
    a11y_.reset();
}

void SdlBackend::Wake() {
    SDL_Event e;
    SDL_zero(e);
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

}  // namespace plat
