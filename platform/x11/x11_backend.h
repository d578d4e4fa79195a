// x11_backend.h - the platform layer on an X desktop, through Xlib alone.
//
// Implements every call of plat::Backend:
// - surfaces: each Normal or Dialog surface is a top-level X window whose
//   title bar, where a window manager runs, carries the caption, so the
//   layer's own caption rows are left out when presenting (and its frame
//   too, where the manager frames the window); each Popup (menu, combo
//   list) is an override-redirect window placed exactly where the layer
//   asks, also past the edge of its owner; dialogs transient for (and
//   modal over) their owner and offering neither minimise nor maximise;
//   always-on-top, minimise and restore through the window manager; the
//   window's icon, class and title;
// - presenting: the changed part put straight from the layer's pixels to
//   the window, and shown before the call returns; on a dense screen the
//   layer draws at the screen's resolution (Scale());
// - input: mouse buttons and motion where the server gives them, keys as
//   Windows virtual keys with the modifiers held when each went down,
//   text as Latin-1 characters from the keyboard map, the close box, the
//   uncovered parts of windows, focus, moves, minimise and restore, and
//   the session's end (SIGTERM, SIGINT, SIGHUP, a lost display); a
//   blocking wait on the connection (no polling) that Wake() interrupts
//   from any thread;
// - the clipboard: another program's text of any size and bytes read
//   through a PasteScan, Copy's text served as CLIPBOARD and PRIMARY in
//   every form X programs ask for and handed to the clipboard manager at
//   exit; the screen; the clock;
// - help: an HTML help file beside the program's opens in the user's
//   browser; otherwise Help answers false and the layer shows its own help.
// No input method is opened: no key of the program needs a compose
// sequence, and opening one loads the locale's tables (the most costly
// part of an X program's start).  Where the desktop has no window
// manager, minimise and always-on-top do nothing.
#pragma once
#ifndef KAVR_INSIDE_X11
#error "x11_backend.h is the X backend's own header: a program includes win16.h"
#endif

#include <atomic>
#include <bitset>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>

#include "desktop_trace.h"
#include "x11_xlib.h"

namespace plat {

namespace a11y {
class Link;   // a11y.h
}
class X11Desktop;
class X11SelectionOwner;

class X11Backend : public Backend {
public:
    // Takes the open display for its own (closed with the backend).  scale
    // 0 takes an integer scale from the desktop (desktop_start.h).
    explicit X11Backend(Display* display, int scale = 0);
    ~X11Backend() override;
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    int CreateSurface(const SurfaceDesc& desc) override;
    void DestroySurface(int id) override;
    void ShowSurface(int id, bool show) override;
    void MoveSurface(int id, int x, int y) override;
    void SetTitle(int id, const std::string& title) override;
    void SetTopmost(int id, bool topmost) override;
    void Minimize(int id) override;
    void Restore(int id) override;
    void FocusSurface(int id) override;
    void SurfacePosition(int id, int* x, int* y) override;
    int Scale() const override { return scale_; }
    void Present(int id, const uint32_t* pixels, int width, int height, int stride, int dirtyLeft, int dirtyTop,
                 int dirtyRight, int dirtyBottom) override;

    bool WaitEvent(Event* ev, int timeoutMs) override;
    void Wake() override;

    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string* text) override;
    bool HasClipboardText() override;

    std::vector<ScreenRect> Screens() override;
    uint32_t Milliseconds() override;
    void SleepMs(int ms) override;
    bool Help(const std::string& helpFile, unsigned command, const std::string& key) override;

    // The program on the accessibility bus, when assistive technology is
    // wanted (a11y.h): from then on the bus is served from WaitEvent.
    // Start once the layer exists, stop before it goes.
    void StartAccessibility(const std::string& applicationName);
    void StopAccessibility();

    // Writes a wake-up into each counter given (-1: none); safe in a
    // signal handler (x11_session.cpp).
    static void WakeFds(int wakeFd, int relayFd);

    // The X window of a surface (0 for none), for tests.
    unsigned long WindowOf(int id) const;

private:
    struct Surface {
        ::Window xwindow = 0;
        SurfaceDesc desc;
        int cut = 0;    // rows at the top left out: the caption the OS title bar replaces
        int side = 0;   // columns left out at the left and right, rows at the bottom:
                        // the layer's frame, where the window manager draws one
        bool mapped = false;
        bool iconic = false;
        int rootX = 0, rootY = 0;        // where its contents are on the screen (device pixels)
        int frameLeft = 0, frameTop = 0;  // the window manager's frame around them (device pixels)
    };

    struct Atoms;

    Surface* Find(int id);
    const Surface* Find(int id) const;
    int SurfaceOf(::Window xwindow) const;
    // Device pixels of a layer screen point for a surface (popups relative
    // to their owner's shown pixels), and the layer's frame position of one.
    void PhysicalPoint(const Surface& s, int x, int y, int* px, int* py) const;
    void LogicalFrame(const Surface& s, int* x, int* y) const;
    void SetProperties(const Surface& s, int x, int y, int width, int height);
    void SetIcon(const Surface& s);
    void SetNames(::Window xwindow, const std::string& title);
    void SendState(const Surface& s, bool add, Atom state);
    void Activate(const Surface& s);
    bool HoldsFocus(const Surface& s) const;
    // Before a window is hidden or destroyed: the focus to its owner, and
    // the events already sent to it read in.
    void LetGo(const Surface& s);
    void WaitMapped(Surface* s);
    void ReadPosition(Surface* s);
    void ReadFrameExtents(Surface* s);
    bool ReadIconic(const Surface& s);
    bool PutImage(const Surface& s, const uint32_t* pixels, int stride, int x, int y, int width, int height);

    // Turns one X event into none, one or several layer events.
    void Translate(XEvent* e);
    void TranslateKey(XKeyEvent* key);
    void TranslateButton(const XButtonEvent& button);
    void TranslateMotion(const XMotionEvent& motion);
    void TranslateExpose(const XExposeEvent& expose);
    void TranslateFocus(const XFocusChangeEvent& focus);
    void TranslateConfigure(const XConfigureEvent& configure);
    void TranslateProperty(const XPropertyEvent& property);
    void TranslateMessage(const XClientMessageEvent& message);
    void Push(Event ev, Time time);
    // Waits for the connection, a wake-up or the time; the bus is served meanwhile.
    void WaitReadable(int timeoutMs);
    void TakeWakeUps();
    // SIGTERM and SIGINT ask the program to quit, SIGHUP (the terminal
    // that started it hung up) ends the session at once (EndSession): each
    // marks its arrival and wakes the wait.  x11_session.cpp.
    void WatchSessionEnd();
    // Whether a signal came since the last call, and whether it was SIGHUP.
    static bool TakeSessionEnd(bool* hungUp);
    // The signals still mark their arrival, but wake nothing any more.
    static void StopWatchingSessionEnd();

    void Trace(const char* what, int a, int b, int c, int d, int e) { trace_.Write(what, a, b, c, d, e); }

    Display* display_;
    int screen_ = 0;
    ::Window root_ = 0;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    GC gc_ = nullptr;
    std::unique_ptr<Atoms> atoms_;
    std::map<int, Surface> surfaces_;
    int lastId_ = 0;
    int scale_ = 1;
    bool osFrames_ = false;               // a window manager frames the windows
    std::unique_ptr<X11Desktop> desktop_; // the desktop's settings and other programs' clipboards
    std::bitset<256> keysDown_;           // keycodes held: a press of one held is a repeat
    std::deque<Event> pending_;
    ReactionTrace trace_;                 // KAVR_TRACE (desktop_trace.h)
    std::string className_;               // WM_CLASS: the program's file name
    uint32_t start_ = 0;                  // MonotonicMs() when the backend started
    int wakeFd_ = -1;                     // an eventfd that Wake() writes
    std::atomic<int> relayFd_{-1};        // the bus's relay of the wake-ups, when it is served
    std::atomic<bool> woken_{false};
    std::string ownText_;                 // what this program's Copy put on the clipboard
    unsigned long ownClipboard_ = 0;      // the X window that owns it for us (0: none)
    std::unique_ptr<X11SelectionOwner> owner_;   // owns CLIPBOARD and PRIMARY for Copy
    std::unique_ptr<a11y::Link> a11y_;    // the accessibility bus, when wanted
};

}  // namespace plat
