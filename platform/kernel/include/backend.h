// backend.h - what the platform layer's core asks of a presentation backend.
//
// The core holds every Win16 meaning: windows, the message queue, dispatch,
// focus, controls, menus, dialogs, profile files, the clipboard store and
// GDI objects.  It draws every top-level window (its caption, menu bar and
// client area) into a pixel buffer of the window's full size.  A backend
// only shows those buffers, delivers raw input, moves clipboard text, tells
// the time and hands help requests to a viewer.
//
// Implemented by: platform/headless (tests; no display, deterministic) and
// platform/sdl (a real desktop through SDL2).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// A top-level surface: one OS window (main window, dialog, message box) or
// a borderless popup (menu, combo list).
enum class SurfaceKind { Normal, Dialog, Popup };

struct SurfaceDesc {
    SurfaceKind kind = SurfaceKind::Normal;
    int owner = 0;            // surface id of the owner, 0 for none
    int x = 0, y = 0;         // screen position of the window's top-left corner (frame included)
    int width = 0, height = 0;  // full window size, frame included
    int captionHeight = 0;    // rows at the top that the layer drew as the caption bar;
                              // a backend whose OS draws a title bar may leave them out
    int frameWidth = 0;       // columns (and rows) of frame the layer drew on each side; a
                              // backend whose OS frames the window may leave them out too
    std::string title;
    bool topmost = false;
    // The boxes a Normal surface's OS title bar may offer besides close
    // (WS_MINIMIZEBOX, WS_MAXIMIZEBOX); dialogs offer neither.
    bool minimizeBox = false;
    bool maximizeBox = false;
    // The window's icon for the OS (task bar, window manager): iconSize x
    // iconSize pixels 0xAARRGGBB, alpha 0 or 255; empty for none.
    std::vector<uint32_t> icon;
    int iconSize = 0;
};

// Raw input.  Positions are in the surface's own pixels (0,0 = its top-left
// corner, frame included); modifiers are the state at the event.
enum class EventKind {
    None,
    MouseDown, MouseUp, MouseMove,  // button 1 = left, 2 = right
    KeyDown, KeyUp,                 // vk: a Windows virtual-key code
    Text,                           // text: one printable character (Latin-1), from the keyboard layout
    CloseRequest,                   // the OS close box of a surface
    Expose,                         // a part of the surface was uncovered: x, y, width, height
                                    // (width 0: all of it); it is shown again from the
                                    // layer's pixels, nothing is repainted
    FocusLost, FocusGained,         // the OS moved the keyboard focus
    Moved,                          // the OS moved the surface (x, y: new frame position)
    Minimized, Restored,
    ClipboardChanged,
    Quit,                           // the session asks the program to end
    EndSession,                     // the session has ended (its terminal hung up): save and end
                                    // at once, with no window
    Wake,                           // Wake() was called
};

enum : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

struct Event {
    EventKind kind = EventKind::None;
    int surface = 0;
    int x = 0, y = 0;
    int width = 0, height = 0;  // Expose: the uncovered part's size
    int button = 0;
    int vk = 0;
    bool repeat = false;
    unsigned mods = 0;
    unsigned ch = 0;          // Text: the character code
    uint32_t time = 0;        // milliseconds on the backend's clock
};

struct ScreenRect { int x, y, width, height; };

// a / b rounded down (b > 0): a point of a backend's shown pixels in layer
// pixels (divided by the scale), also left of or above a window.
inline int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The one UTF-8 decoder of the layer and its backends, strict: the code
// point of the sequence at bytes (count bytes there), its length in
// *length; kUtf8Malformed (length 1) for a byte that begins no well-formed
// sequence (overlong forms, surrogates and code points past U+10FFFF
// included), kUtf8Unfinished when the bytes end inside a sequence.
constexpr long kUtf8Malformed = -1, kUtf8Unfinished = -2;
long DecodeUtf8(const char* bytes, size_t count, size_t* length);

// Another program's clipboard text, taken as it arrives and cut down to
// what a paste can use: the text up to the end of its first run of digits
// (with the separators , - : ; inside it) for each of the digit sets a
// paste knows (0-7; 0-9; 0-9 and A-F in either case), of at most
// kMaxDigits digits; past its first kVerbatim characters only those that
// start, make or end those runs are kept.  A text of any size is read in bounded memory, and Take says
// when the rest can change nothing.  Every backend hands the layer
// another program's text through it, so a paste gives the same on each.
class PasteScan {
public:
    static constexpr int kMaxDigits = 39;   // a paste keeps at most this many
    static constexpr size_t kVerbatim = 4096;
    // Takes the next bytes of the text (UTF-8, or Latin-1 where they are
    // none); false once the rest of the text can change nothing.
    bool Take(const char* bytes, size_t count);
    bool Done() const;
    // What a paste can use, as Latin-1 (beyond it '?'); short.
    const std::string& Text() const { return text_; }

private:
    void Character(unsigned ch);
    struct Run { int kept = 0; bool ended = false; };
    Run runs_[3];
    std::string text_;
    std::string pending_;   // the start of a UTF-8 sequence the next bytes finish
};

class Backend {
public:
    virtual ~Backend() = default;

    // Surfaces.  Ids are positive and never reused while the backend lives.
    virtual int CreateSurface(const SurfaceDesc& desc) = 0;
    virtual void DestroySurface(int id) = 0;
    virtual void ShowSurface(int id, bool show) = 0;
    virtual void MoveSurface(int id, int x, int y) = 0;
    virtual void SetTitle(int id, const std::string& title) = 0;
    virtual void SetTopmost(int id, bool topmost) = 0;
    virtual void Minimize(int id) = 0;
    virtual void Restore(int id) = 0;
    virtual void FocusSurface(int id) = 0;   // give the OS keyboard focus to it
    // The frame position the surface has now (the OS may have moved it).
    virtual void SurfacePosition(int id, int* x, int* y) = 0;
    // Device pixels per layer pixel, each way, that Present is given: the
    // layer draws text at that resolution for a dense screen.
    virtual int Scale() const { return 1; }
    // Shows the pixels: width x height layer pixels, given at Scale()
    // device pixels each way (0x00RRGGBB, stride in device pixels).  dirty
    // is the changed part in layer pixels (left, top, right, bottom).
    virtual void Present(int id, const uint32_t* pixels, int width, int height, int stride,
                         int dirtyLeft, int dirtyTop, int dirtyRight, int dirtyBottom) = 0;

    // Input.  Blocks until an event arrives or timeoutMs passes (-1: no
    // limit); returns false on time-out.  Never a busy poll.
    virtual bool WaitEvent(Event* ev, int timeoutMs) = 0;
    // Makes a blocked WaitEvent return a Wake event (any thread).
    virtual void Wake() = 0;

    // Clipboard text (Latin-1 here, converted to the OS's form by the
    // backend).  Another program's text comes through PasteScan; the
    // program's own text comes back as it was set.
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual bool GetClipboardText(std::string* text) = 0;
    virtual bool HasClipboardText() = 0;
    // True while another program has the clipboard open (OpenClipboard then
    // fails).  Most backends cannot tell and keep the default.
    virtual bool ClipboardHeldElsewhere() { return false; }

    // Screens, in desktop pixels; the first one is the primary screen.
    virtual std::vector<ScreenRect> Screens() = 0;

    // Milliseconds since the backend started; never runs backwards.
    virtual uint32_t Milliseconds() = 0;
    virtual void SleepMs(int ms) = 0;

    // Help: command is HELP_CONTENTS, HELP_PARTIALKEY, HELP_HELPONHELP or
    // HELP_QUIT; key is the HELP_PARTIALKEY key.  Returns false when no
    // viewer could be started.
    virtual bool Help(const std::string& helpFile, unsigned command, const std::string& key) = 0;
};

}  // namespace plat
