// x11_desktop.cpp - the X desktop: the connection, the density setting,
// the window manager, dialog hints and the owner of CLIPBOARD.  Reading
// the clipboard's text is in x11_selection.cpp.
#include "x11_desktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "x11_connection.h"

namespace plat {

std::unique_ptr<X11Desktop> X11Desktop::Open() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return nullptr;
    std::unique_ptr<X11Desktop> desktop = Lend(display);
    desktop->x_->owned = true;
    return desktop;
}

std::unique_ptr<X11Desktop> X11Desktop::Lend(Display* display) {
    auto x = std::make_unique<Connection>();
    x->display = display;
    Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    x->window = XCreateWindow(display, root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                              CWEventMask, &attributes);
    // The atoms in one round trip.
    const char* names[] = {"CLIPBOARD", "TARGETS", "UTF8_STRING", "INCR", "KAVR_SELECTION", "TEXT",
                           "text/plain;charset=utf-8", "text/plain"};
    Atom atoms[8] = {};
    XInternAtoms(display, const_cast<char**>(names), 8, False, atoms);
    x->clipboard = atoms[0];
    x->targets = atoms[1];
    x->utf8 = atoms[2];
    x->incr = atoms[3];
    x->property = atoms[4];
    x->textTargets = {x->utf8, XA_STRING, atoms[5], atoms[6], atoms[7]};
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(x)));
}

X11Desktop::X11Desktop(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

X11Desktop::~X11Desktop() {
    if (x_->window != 0) XDestroyWindow(x_->display, x_->window);
    if (x_->owned) {
        XCloseDisplay(x_->display);
    } else {
        XFlush(x_->display);
    }
}

std::string X11Desktop::RootProperty(const char* name) const {
    Atom atom = XInternAtom(x_->display, name, True);
    std::string value;
    Atom type = 0;
    if (atom == None || !x_->Property(DefaultRootWindow(x_->display), atom, 4096, &value, &type, nullptr)) return "";
    return value;
}

// The resources as the server holds them (xrdb), read without Xrm: the
// line "Xft.dpi:" and its number.
int X11Desktop::ResourceDpi() const {
    const char* resources = XResourceManagerString(x_->display);
    for (const char* line = resources; line != nullptr && *line != '\0';) {
        if (std::strncmp(line, "Xft.dpi:", 8) == 0) return std::max(0, std::atoi(line + 8));
        line = std::strchr(line, '\n');
        if (line != nullptr) ++line;
    }
    return 0;
}

// A window manager names its check window on the root, and the check
// window names itself (a stale name left by one that ended does not); the
// check window also carries the manager's own name.
bool X11Desktop::HasWindowManager() {
    Atom check = XInternAtom(x_->display, "_NET_SUPPORTING_WM_CHECK", False);
    auto checkWindowOf = [&](Window w) -> Window {
        std::string value;
        Atom type = 0;
        if (!x_->Property(w, check, 4, &value, &type, nullptr) || type != XA_WINDOW || value.size() < 4) return 0;
        return static_cast<Window>(*reinterpret_cast<const unsigned long*>(value.data()));
    };
    Window child = checkWindowOf(DefaultRootWindow(x_->display));
    if (child == 0 || checkWindowOf(child) != child) return false;
    Atom type = 0;
    x_->Property(child, XInternAtom(x_->display, "_NET_WM_NAME", False), 64, &wmName_, &type, nullptr);
    return true;
}

X11Desktop::Holder X11Desktop::ClipboardHolder(unsigned long owned) {
    Window owner = XGetSelectionOwner(x_->display, x_->clipboard);
    if (owner == 0) return Holder::Nobody;
    return owner == owned ? Holder::Ourselves : Holder::Other;
}

namespace {

// The Motif hints (_MOTIF_WM_HINTS), which window managers read for what
// the user may do with a window and which buttons its frame shows.
enum : unsigned long { kMotifFunctions = 1, kMotifDecorations = 2 };  // which fields count
enum : unsigned long { kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32 };
enum : unsigned long { kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64 };

// A frame with a title, a window menu and a close box, and a minimise or
// maximise box where the window has one; never resizing, as no window of
// the program has a sizing border.
void SetMotifHints(Display* display, Window xid, bool minimize, bool maximize) {
    unsigned long functions = kFuncMove | kFuncClose, decorations = kDecorBorder | kDecorTitle | kDecorMenu;
    if (minimize) functions |= kFuncMinimize, decorations |= kDecorMinimize;
    if (maximize) functions |= kFuncMaximize, decorations |= kDecorMaximize;
    unsigned long hints[5] = {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0};
    Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, xid, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(hints), 5);
}

}  // namespace

// A dialog or message box lives and goes with its owner: it gets a frame
// with a title and a close box, but no minimise or maximise.  Window
// managers take that from the window type "dialog" and the Motif hints;
// Openbox keeps minimise for dialogs whatever the hints say and drops it
// only for its helper types, so there a dialog is typed as a toolbar
// (which it still frames, focuses and keeps above its owner).
void X11Desktop::MakeDialog(Display* display, unsigned long xid) const {
    if (display == nullptr || xid == 0) return;
    Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    bool openbox = wmName_.compare(0, 7, "Openbox") == 0;
    Atom dialog = XInternAtom(display, openbox ? "_NET_WM_WINDOW_TYPE_TOOLBAR" : "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, xid, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
    SetMotifHints(display, xid, false, false);
    XFlush(display);
}

// A program's own window: without the hints (and SDL asks for every
// decoration) the frame would show a maximise box even where the window
// has none (Openbox draws
// it, though it then does not maximise).
void X11Desktop::SetFrameBoxes(Display* display, unsigned long xid, bool minimize, bool maximize) {
    if (display == nullptr || xid == 0) return;
    SetMotifHints(display, xid, minimize, maximize);
    XFlush(display);
}

}  // namespace plat
