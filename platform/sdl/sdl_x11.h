// sdl_x11.h - what the SDL backend asks of the X desktop itself, where
// SDL 2.26 offers nothing or falls short: the desktop's density setting,
// whether a window manager frames the windows, dialog hints, and the
// CLIPBOARD selection read from other programs.
//
// An X11Desktop holds a connection of its own to the X server SDL talks
// to, so that waiting for another program's answer never takes or
// reorders events SDL's own connection is waiting for.  On another video
// driver Open() gives nothing and the backend keeps to SDL's calls.
#pragma once
#ifndef KAVR_INSIDE_SDL
#error "sdl_x11.h is the SDL backend's own header: a program includes win16.h"
#endif

#include <memory>
#include <string>

#include <SDL.h>

namespace plat {

class X11Desktop {
public:
    // A connection to the display of SDL's X11 driver; nullptr on any
    // other driver or when the server cannot be reached.
    static std::unique_ptr<X11Desktop> Open();
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // "Xft.dpi" of the X resources (what desktops set for their scale),
    // 0 when it is not set.
    int ResourceDpi() const;
    // True when a window manager runs (it frames windows and draws their
    // title bars); it also learns the manager's name.
    bool HasWindowManager();

    // Who holds the clipboard.  owned is the window that this program's
    // own Copy made the owner (0 for none): such a clipboard is this
    // program's, and SDL's own connection answers for it, never this one.
    enum class Holder { Nobody, Ourselves, Other };
    Holder ClipboardHolder(unsigned long owned);
    // For another program's clipboard (Holder::Other) only: whether its
    // owner offers it as text at all (its TARGETS; the text is not read).
    bool ClipboardOffersText();
    // For another program's clipboard only: what a paste can use of its
    // text (PasteScan, backend.h), read as it arrives, in bounded memory;
    // false when the owner gives no text.
    bool ReadClipboard(std::string* text);

    // The window that owns CLIPBOARD now, asked on SDL's own connection
    // (so that a Copy SDL has not flushed yet is seen); 0 for none.
    static unsigned long ClipboardOwnerOf(SDL_Window* window);
    // The socket of SDL's own X connection (the one a window is on), -1
    // off X11: what a wait beside SDL's must watch.
    static int ConnectionFd(SDL_Window* window);
    // Marks a window as a dialog: the window manager then offers neither
    // minimise nor maximise for it.  Call it before the window is shown.
    void MakeDialog(SDL_Window* window) const;
    // A top-level window's frame: minimise and maximise boxes only where
    // the window has them.
    void SetFrameBoxes(SDL_Window* window, bool minimize, bool maximize) const;

    // A text property of the root window, "" when it has none (the
    // accessibility bus launcher announces its bus as AT_SPI_BUS there).
    std::string RootProperty(const char* name) const;

    // The X connection, opaque here (sdl_x11_connection.h).
    struct Connection;

private:
    explicit X11Desktop(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> x_;
    std::string wmName_;   // the window manager's name, "" when none runs
};

}  // namespace plat
