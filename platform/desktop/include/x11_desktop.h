// x11_desktop.h - what the desktop backends ask of the X server directly:
// the desktop's density setting, whether a window manager frames the
// windows, dialog and frame hints, root window properties, and the
// CLIPBOARD selection read from other programs.
//
// An X11Desktop works on a connection of its own, or on one it is lent.
// Waiting for another program's answer takes only the events of its own
// window off the connection: every other event stays queued, in order,
// for whoever reads the connection.
#pragma once

#include <memory>
#include <string>

struct _XDisplay;   // Xlib's Display, kept out of the backends' other files

namespace plat {

class X11Desktop {
public:
    // A connection of its own to the display DISPLAY names; nullptr when
    // the server cannot be reached.
    static std::unique_ptr<X11Desktop> Open();
    // On a connection that stays the caller's (it must outlive this).
    static std::unique_ptr<X11Desktop> Lend(_XDisplay* display);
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
    // program's, and its owner answers for it, never this reader.
    enum class Holder { Nobody, Ourselves, Other };
    Holder ClipboardHolder(unsigned long owned);
    // For another program's clipboard (Holder::Other) only: whether its
    // owner offers it as text at all (its TARGETS; the text is not read).
    bool ClipboardOffersText();
    // For another program's clipboard only: what a paste can use of its
    // text (PasteScan, backend.h), read as it arrives, in bounded memory;
    // false when the owner gives no text.
    bool ReadClipboard(std::string* text);

    // Marks a window (on display, which may be another connection) as a
    // dialog: the window manager then offers neither minimise nor maximise
    // for it.  Call it before the window is shown.
    void MakeDialog(_XDisplay* display, unsigned long window) const;
    // A top-level window's frame: minimise and maximise boxes only where
    // the window has them.
    static void SetFrameBoxes(_XDisplay* display, unsigned long window, bool minimize, bool maximize);

    // A text property of the root window, "" when it has none (the
    // accessibility bus launcher announces its bus as AT_SPI_BUS there).
    std::string RootProperty(const char* name) const;

    // The X connection, opaque here (x11_connection.h).
    struct Connection;

private:
    explicit X11Desktop(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> x_;
    std::string wmName_;   // the window manager's name, "" when none runs
};

}  // namespace plat
