// sdl_backend.h - the platform layer on a real desktop through SDL2.
//
// Implements every call of plat::Backend:
// - surfaces: each Normal or Dialog surface is an OS window whose title bar
//   carries the caption, so the layer's own caption rows are left out when
//   presenting; each Popup (menu, combo list) is a borderless override-
//   redirect window placed exactly where the layer asks, also past the edge
//   of its owner; modal-for, always-on-top, minimise and restore; where a
//   window manager frames the windows, the layer's own frame is left out
//   too; the window's icon; dialogs and message boxes marked so that the
//   window manager offers neither minimise nor maximise for them;
// - presenting: the surface's changed rows copied and shown at once; on
//   a dense screen the layer draws at the screen's resolution (Scale());
// - input: mouse, keys with Windows virtual keys and the modifiers held
//   when each key went down, text as Latin-1 characters, close box, the
//   uncovered parts of windows, focus, moves, minimise and restore,
//   clipboard changes and the session's quit; a blocking wait (no polling)
//   that Wake() interrupts from any thread;
// - the system clipboard (Latin-1 here, UTF-8 outside; on X another
//   program's text of any size and bytes, and Copy's text also as the
//   PRIMARY selection, in every form X programs ask for, handed to the
//   clipboard manager at exit), the screens, the clock;
// - help: an HTML help file beside the program's opens in the user's
//   browser; otherwise Help answers false and the layer shows its own help.
// Stubbed: nothing.  Where the desktop has no window manager, minimise and
// always-on-top silently do nothing (SDL cannot do them there).
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_backend.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <cstdio>
#include <deque>
#include <map>

#include <SDL.h>

#include "backend.h"
#include "desktop_trace.h"
#include "sdl_x11_input.h"
#include "x11_desktop.h"
#include "x11_owner.h"

namespace plat {

namespace a11y {
class Link;   // a11y.h
}

class SdlBackend : public Backend {
public:
    // SDL's video subsystem must be initialised.  scale 0 takes an integer
    // scale from the desktop (96 dpi per step): KAVR_SCALE in the
    // environment over all, then GDK_SCALE, then the X resources' Xft.dpi,
    // then the primary display's density.
    explicit SdlBackend(int scale = 0);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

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

    int Scale() const override { return scale_; }
    // The OS window of a surface (nullptr for none), for tests.
    SDL_Window* WindowOf(int id) const;

private:
    struct Window {
        SDL_Window* window = nullptr;
        SurfaceDesc desc;
        int cut = 0;    // rows at the top left out: the caption the OS title bar replaces
        int side = 0;   // columns left out at the left and right, rows at the bottom:
                        // the layer's frame, where the window manager draws one
        unsigned long xwindow = 0;   // its X window, where the X server is asked directly
    };

    Window* Find(int id);
    const Window* Find(int id) const;
    int SurfaceOfWindowId(Uint32 windowId) const;
    int SurfaceOfXWindow(unsigned long xwindow) const;
    // Desktop pixels of a layer screen point for a window (popups relative
    // to their owner's shown pixels), and the layer's frame position of a window.
    void PhysicalPoint(const Window& w, int x, int y, int* px, int* py) const;
    void LogicalFrame(const Window& w, int* x, int* y) const;
    bool HoldsFocus(const Window& w) const;
    // Before a window is hidden or destroyed: the focus to its owner, and
    // the events already sent to it read in.
    void LetGo(const Window& w);

    // Turns one SDL event into none, one or several layer events.
    void Translate(const SDL_Event& e);
    void TranslateX11(const SDL_Event& e);
    bool TakenFromX11(const SDL_KeyboardEvent& key, unsigned* mods);
    void TranslateKey(const SDL_KeyboardEvent& key);
    void TranslateText(const SDL_TextInputEvent& text);
    void TranslateMouse(const SDL_Event& e);
    void TranslateWindow(const SDL_WindowEvent& window);
    void Push(Event ev, Uint32 timestamp);
    // WaitEvent's wait while the accessibility bus is served: SDL's queue,
    // then the X connection and the bus together.
    int WaitWithBus(SDL_Event* e, int timeoutMs);
    static int SDLCALL WakeBusOnPush(void* self, SDL_Event* e);
    void Trace(const char* what, int a, int b, int c, int d, int e) { trace_.Write(what, a, b, c, d, e); }

    std::map<int, Window> windows_;
    int lastId_ = 0;
    int scale_ = 1;
    Uint32 wakeEvent_ = 0;
    unsigned lastKeyMods_ = 0;   // modifiers of the last key down: they judge the text after it
    Uint32 lastFocusChange_ = 0x80000000u;  // SDL time of the last focus change (none yet: far back)
    // On X11: the X key event just read, which the SDL key event after it
    // stands for (an SDL key event with none before it is SDL's own).
    bool x11Events_ = false;   // the raw X events are read (SDL runs on X11)
    bool x11KeyWaiting_ = false;
    bool x11KeyPress_ = false;
    unsigned x11KeyMods_ = 0;
    // On X11: the X button event just read, which the SDL button event
    // after it stands for: its window and point are the server's.
    bool x11ButtonWaiting_ = false;
    X11Raw x11Button_;
    std::deque<Event> pending_;
    ReactionTrace trace_;                 // KAVR_TRACE (desktop_trace.h)
    std::unique_ptr<X11Desktop> x11_;   // the X desktop beside SDL, when SDL runs on X11
    bool osFrames_ = false;             // a window manager frames the windows
    std::string ownText_;               // what this program's Copy put on the clipboard
    unsigned long ownClipboard_ = 0;    // the X window that owns it for us (0: none)
    std::unique_ptr<X11SelectionOwner> owner_;   // on X: owns CLIPBOARD and PRIMARY for Copy
    std::unique_ptr<a11y::Link> a11y_;  // the accessibility bus, when wanted
    int xfd_ = -1;                      // SDL's X connection, for the bus's wait
    SDL_threadID waitThread_ = 0;       // the thread that waits (the program's)
};

}  // namespace plat
