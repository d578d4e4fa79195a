// x11_backend.cpp - surfaces as X windows: creation, window manager
// hints, placement, states, presenting; the screen, the clock and help.
#include "x11_backend.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "a11y.h"
#include "desktop_start.h"
#include "desktop_text.h"
#include "x11_atoms.h"
#include "x11_desktop.h"
#include "x11_owner.h"

#include <X11/extensions/Xinerama.h>

namespace plat {

namespace {

// The screen's density from its size in millimetres, 0 when the server
// does not know it.
float ScreenDpi(Display* display, int screen) {
    int mm = DisplayWidthMM(display, screen);
    return mm > 0 ? static_cast<float>(DisplayWidth(display, screen)) * 25.4f / static_cast<float>(mm) : 0.0f;
}

// _NET_WM_STATE's client message actions.
constexpr long kStateRemove = 0, kStateAdd = 1;
// _NET_ACTIVE_WINDOW's source: a pager, which window managers obey (an
// application's request may be refused as focus stealing, but the layer
// asks only when the user's own action calls for it).
constexpr long kSourcePager = 2;

}  // namespace

X11Backend::X11Backend(Display* display, int scale)
    : display_(display), atoms_(std::make_unique<Atoms>(display)), start_(MonotonicMs()) {
    screen_ = DefaultScreen(display_);
    root_ = RootWindow(display_, screen_);
    visual_ = DefaultVisual(display_, screen_);
    depth_ = DefaultDepth(display_, screen_);
    gc_ = XCreateGC(display_, root_, 0, nullptr);
    desktop_ = X11Desktop::Lend(display_);
    scale_ = scale > 0 ? scale : DesktopScale(desktop_->ResourceDpi(), ScreenDpi(display_, screen_));
    osFrames_ = desktop_->HasWindowManager();
    // A held key repeats as presses alone, not as release and press pairs.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    WatchSessionEnd();
    className_ = ExecutablePath();
    className_ = className_.substr(className_.rfind('/') + 1);
    if (className_.empty()) className_ = "program";
}

// How long the program waits at exit for a clipboard manager to take the
// copied text: a manager answers in a moment; one that hangs must not
// keep the program from ending.
constexpr uint32_t kHandOverMs = 2000;

X11Backend::~X11Backend() {
    StopWatchingSessionEnd();
    if (owner_ != nullptr) owner_->HandOver(kHandOverMs);
    owner_.reset();
    for (auto& entry : surfaces_) XDestroyWindow(display_, entry.second.xwindow);
    desktop_.reset();
    XFreeGC(display_, gc_);
    XCloseDisplay(display_);
    if (wakeFd_ >= 0) close(wakeFd_);
}

X11Backend::Surface* X11Backend::Find(int id) {
    auto it = surfaces_.find(id);
    return it != surfaces_.end() ? &it->second : nullptr;
}

const X11Backend::Surface* X11Backend::Find(int id) const {
    auto it = surfaces_.find(id);
    return it != surfaces_.end() ? &it->second : nullptr;
}

unsigned long X11Backend::WindowOf(int id) const {
    const Surface* s = Find(id);
    return s != nullptr ? s->xwindow : 0;
}

int X11Backend::SurfaceOf(::Window xwindow) const {
    for (const auto& entry : surfaces_)
        if (xwindow != 0 && entry.second.xwindow == xwindow) return entry.first;
    return 0;
}

// A popup sits where the layer means it relative to its owner's pixels as
// they are shown (below the OS title bar, without the caption rows), so
// menus and lists line up with what they drop from.  Other windows are
// placed by their frame, in device pixels.
void X11Backend::PhysicalPoint(const Surface& s, int x, int y, int* px, int* py) const {
    const Surface* owner = s.desc.kind == SurfaceKind::Popup ? Find(s.desc.owner) : nullptr;
    if (owner == nullptr) {
        *px = x * scale_;
        *py = y * scale_;
        return;
    }
    int frameX = 0, frameY = 0;
    LogicalFrame(*owner, &frameX, &frameY);
    *px = owner->rootX + (x - frameX - owner->side) * scale_;
    *py = owner->rootY + (y - frameY - owner->cut) * scale_;
}

// The window's contents are where the server says; the window manager's
// frame starts further up and left (no frame without a manager).
void X11Backend::LogicalFrame(const Surface& s, int* x, int* y) const {
    if (s.desc.kind == SurfaceKind::Popup) {
        *x = s.desc.x;
        *y = s.desc.y;
        return;
    }
    *x = FloorDiv(s.rootX - s.frameLeft, scale_);
    *y = FloorDiv(s.rootY - s.frameTop, scale_);
}

// WM_NAME as Latin-1 (what older window managers read), _NET_WM_NAME as
// UTF-8, and the same for the icon's name.
void X11Backend::SetNames(::Window xwindow, const std::string& title) {
    std::string latin1 = Latin1AsXString(title), utf8 = Latin1ToUtf8(title);
    auto put = [&](Atom name, Atom type, const std::string& text) {
        XChangeProperty(display_, xwindow, name, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    };
    put(XA_WM_NAME, XA_STRING, latin1);
    put(XA_WM_ICON_NAME, XA_STRING, latin1);
    put(atoms_->netWmName, atoms_->utf8String, utf8);
    put(atoms_->netWmIconName, atoms_->utf8String, utf8);
}

// The icon for the task bar and the window manager: _NET_WM_ICON, its
// size then its ARGB pixels, each in a long.
void X11Backend::SetIcon(const Surface& s) {
    const SurfaceDesc& d = s.desc;
    if (d.iconSize <= 0 || d.icon.size() != static_cast<size_t>(d.iconSize) * d.iconSize) return;
    std::vector<unsigned long> data;
    data.reserve(d.icon.size() + 2);
    data.push_back(static_cast<unsigned long>(d.iconSize));
    data.push_back(static_cast<unsigned long>(d.iconSize));
    for (uint32_t pixel : d.icon) data.push_back(pixel);
    XChangeProperty(display_, s.xwindow, atoms_->netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
}

// What the window manager reads before the window is first shown: names,
// class, protocols, size and position hints, type, state and owner.
void X11Backend::SetProperties(const Surface& s, int x, int y, int width, int height) {
    const SurfaceDesc& d = s.desc;
    SetNames(s.xwindow, d.title);
    // The class is the program's file name, as the desktop entry's StartupWMClass says.
    XClassHint classHint;
    classHint.res_name = className_.data();
    classHint.res_class = className_.data();
    XSetClassHint(display_, s.xwindow, &classHint);

    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = d.kind == SurfaceKind::Popup ? False : True;   // a popup never takes the keyboard
    hints.initial_state = NormalState;
    XSetWMHints(display_, s.xwindow, &hints);

    // Fixed size: the minimum and maximum are the window's own, so the OS
    // offers no resizing; the position asked for is the frame's.
    XSizeHints size{};
    size.flags = PMinSize | PMaxSize | USPosition | PPosition | PWinGravity;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = width;
    size.min_height = size.max_height = height;
    size.win_gravity = NorthWestGravity;
    XSetWMNormalHints(display_, s.xwindow, &size);

    Atom protocols[] = {atoms_->wmDeleteWindow, atoms_->netWmPing};
    XSetWMProtocols(display_, s.xwindow, protocols, 2);
    long pid = static_cast<long>(getpid());
    XChangeProperty(display_, s.xwindow, atoms_->netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);

    std::vector<Atom> states;
    if (d.topmost) states.push_back(atoms_->netWmStateAbove);
    Atom type = atoms_->netWmWindowTypeNormal;
    if (d.kind == SurfaceKind::Popup) {
        type = atoms_->netWmWindowTypePopupMenu;
    } else if (d.kind == SurfaceKind::Dialog) {
        desktop_->MakeDialog(display_, s.xwindow);   // the type, and the frame's boxes
        type = 0;
        states.push_back(atoms_->netWmStateModal);
    } else {
        X11Desktop::SetFrameBoxes(display_, s.xwindow, d.minimizeBox, d.maximizeBox);
    }
    if (type != 0)
        XChangeProperty(display_, s.xwindow, atoms_->netWmWindowType, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
    if (!states.empty())
        XChangeProperty(display_, s.xwindow, atoms_->netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    if (const Surface* owner = Find(d.owner); owner != nullptr && d.kind != SurfaceKind::Popup)
        XSetTransientForHint(display_, s.xwindow, owner->xwindow);
    SetIcon(s);
}

int X11Backend::CreateSurface(const SurfaceDesc& desc) {
    Surface s;
    s.desc = desc;
    s.cut = desc.kind == SurfaceKind::Popup ? 0 : std::clamp(desc.captionHeight, 0, std::max(desc.height - 1, 0));
    // The window manager's frame replaces the layer's, as its title bar
    // replaces the caption: a frame drawn twice would make the window
    // wider than it is.  Without one, the layer's frame is all there is.
    if (osFrames_ && desc.kind != SurfaceKind::Popup)
        s.side = std::clamp(desc.frameWidth, 0, std::max(std::min((desc.width - 1) / 2, desc.height - s.cut - 1), 0));
    int px = 0, py = 0;
    PhysicalPoint(s, desc.x, desc.y, &px, &py);
    int width = std::max(desc.width - 2 * s.side, 1) * scale_;
    int height = std::max(desc.height - s.cut - s.side, 1) * scale_;
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = None;   // nothing is drawn before the layer's pixels
    // No cursor of its own: the windows show the desktop's (the root
    // window's, which window managers and desktops set).  Asking Xlib for
    // a cursor would load the cursor theme's library and two more with it.
    attributes.border_pixel = 0;
    attributes.bit_gravity = NorthWestGravity;
    attributes.override_redirect = desc.kind == SurfaceKind::Popup ? True : False;
    attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | ExposureMask | StructureNotifyMask | FocusChangeMask |
                            PropertyChangeMask;
    s.xwindow = XCreateWindow(display_, root_, px, py, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                              depth_, InputOutput, visual_,
                              CWBackPixmap | CWBorderPixel | CWBitGravity | CWOverrideRedirect | CWEventMask,
                              &attributes);
    if (s.xwindow == 0) return 0;
    s.rootX = px;
    s.rootY = py;
    SetProperties(s, px, py, width, height);
    int id = ++lastId_;
    surfaces_.emplace(id, s);
    return id;
}

// Whether the window holds the X input focus now.
bool X11Backend::HoldsFocus(const Surface& s) const {
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == s.xwindow;
}

// Without a window manager the focus falls to nothing when the window that
// has it goes away, and nothing brings it back: it is handed to the owner,
// before the window goes, so that no key typed meanwhile finds no window.
// Keys the server already gave the window are read in first: they keep
// their place in the queue and reach the layer, which routes them by its
// own focus.
void X11Backend::LetGo(const Surface& s) {
    const Surface* owner = Find(s.desc.owner);
    if (owner != nullptr && owner->mapped && HoldsFocus(s))
        XSetInputFocus(display_, owner->xwindow, RevertToParent, CurrentTime);
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        Translate(&e);
    }
}

void X11Backend::DestroySurface(int id) {
    Surface* s = Find(id);
    if (s == nullptr) return;
    LetGo(*s);
    XDestroyWindow(display_, s->xwindow);
    XFlush(display_);
    surfaces_.erase(id);
}

// A window is shown once the server has mapped it (a window manager maps
// it after framing it): only then can it take the focus.  The wait is
// bounded, for a manager that does not answer.
void X11Backend::WaitMapped(Surface* s) {
    constexpr uint32_t kMapMs = 2000;
    uint32_t deadline = MonotonicMs() + kMapMs;
    XFlush(display_);
    for (;;) {
        XEvent e;
        if (XCheckTypedWindowEvent(display_, s->xwindow, MapNotify, &e)) {
            s->mapped = true;
            return;
        }
        int32_t left = static_cast<int32_t>(deadline - MonotonicMs());
        if (left <= 0) return;
        pollfd p{ConnectionNumber(display_), POLLIN, 0};
        poll(&p, 1, left);
    }
}

void X11Backend::ShowSurface(int id, bool show) {
    Surface* s = Find(id);
    if (s == nullptr) return;
    if (show) {
        if (s->mapped) return;
        XMapRaised(display_, s->xwindow);
        WaitMapped(s);
        if (s->desc.kind == SurfaceKind::Popup) return;
        ReadPosition(s);
        // A dialog under a window manager is not focused until raised.
        if (osFrames_) Activate(*s);
    } else {
        LetGo(*s);
        // Withdrawn, not only unmapped: a window manager then forgets it.
        XWithdrawWindow(display_, s->xwindow, screen_);
        s->mapped = false;
        XFlush(display_);
    }
}

void X11Backend::MoveSurface(int id, int x, int y) {
    Surface* s = Find(id);
    if (s == nullptr) return;
    s->desc.x = x;
    s->desc.y = y;
    int px = 0, py = 0;
    PhysicalPoint(*s, x, y, &px, &py);
    XMoveWindow(display_, s->xwindow, px, py);
    XFlush(display_);
    if (s->desc.kind == SurfaceKind::Popup || !osFrames_) {
        s->rootX = px;
        s->rootY = py;
    }
}

void X11Backend::SetTitle(int id, const std::string& title) {
    if (Surface* s = Find(id)) {
        s->desc.title = title;
        SetNames(s->xwindow, title);
        XFlush(display_);
    }
}

// A change of _NET_WM_STATE once the window is shown is asked of the
// window manager, which keeps the property from then on.
void X11Backend::SendState(const Surface& s, bool add, Atom state) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = s.xwindow;
    e.xclient.message_type = atoms_->netWmState;
    e.xclient.format = 32;
    e.xclient.data.l[0] = add ? kStateAdd : kStateRemove;
    e.xclient.data.l[1] = static_cast<long>(state);
    e.xclient.data.l[3] = 1;   // a normal application
    XSendEvent(display_, root_, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
}

void X11Backend::SetTopmost(int id, bool topmost) {
    Surface* s = Find(id);
    if (s == nullptr || s->desc.topmost == topmost) return;
    s->desc.topmost = topmost;
    if (s->mapped) {
        SendState(*s, topmost, atoms_->netWmStateAbove);
    } else {
        std::vector<Atom> states;
        if (topmost) states.push_back(atoms_->netWmStateAbove);
        if (s->desc.kind == SurfaceKind::Dialog) states.push_back(atoms_->netWmStateModal);
        XChangeProperty(display_, s->xwindow, atoms_->netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
    }
    XFlush(display_);
}

void X11Backend::Minimize(int id) {
    if (Surface* s = Find(id)) {
        XIconifyWindow(display_, s->xwindow, screen_);
        XFlush(display_);
    }
}

// Asks the window manager to make the window the active one (which also
// brings it back from an icon), and raises it.
void X11Backend::Activate(const Surface& s) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = s.xwindow;
    e.xclient.message_type = atoms_->netActiveWindow;
    e.xclient.format = 32;
    e.xclient.data.l[0] = kSourcePager;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root_, False, SubstructureNotifyMask | SubstructureRedirectMask, &e);
    XRaiseWindow(display_, s.xwindow);
    XFlush(display_);
}

void X11Backend::Restore(int id) {
    Surface* s = Find(id);
    if (s == nullptr) return;
    XMapRaised(display_, s->xwindow);
    if (osFrames_) Activate(*s);
    XFlush(display_);
}

void X11Backend::FocusSurface(int id) {
    Surface* s = Find(id);
    if (s == nullptr || !s->mapped) return;
    if (osFrames_) {
        Activate(*s);   // raises it too
    } else {
        XRaiseWindow(display_, s->xwindow);
    }
    XSetInputFocus(display_, s->xwindow, RevertToParent, CurrentTime);
    XFlush(display_);
}

// Where the window's contents are on the screen, asked of the server.
void X11Backend::ReadPosition(Surface* s) {
    ::Window child = 0;
    int x = 0, y = 0;
    if (XTranslateCoordinates(display_, s->xwindow, root_, 0, 0, &x, &y, &child)) {
        s->rootX = x;
        s->rootY = y;
    }
    ReadFrameExtents(s);
}

// The window manager's frame around the contents (_NET_FRAME_EXTENTS:
// left, right, top, bottom), none until it says.
void X11Backend::ReadFrameExtents(Surface* s) {
    s->frameLeft = s->frameTop = 0;
    if (!osFrames_) return;
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, s->xwindow, atoms_->netFrameExtents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success && data != nullptr) {
        if (format == 32 && items == 4) {
            const long* extents = reinterpret_cast<const long*>(data);
            s->frameLeft = static_cast<int>(extents[0]);
            s->frameTop = static_cast<int>(extents[2]);
        }
    }
    if (data != nullptr) XFree(data);
}

void X11Backend::SurfacePosition(int id, int* x, int* y) {
    const Surface* s = Find(id);
    if (s == nullptr) {
        *x = *y = 0;
        return;
    }
    LogicalFrame(*s, x, y);
}

// Puts a part of the pixels (device pixels, 0x00RRGGBB) on the window.
// Where the screen keeps pixels as the layer does (24 bits of depth in 32,
// red, green and blue from the top byte down, the server's byte order the
// program's), they go as they are; otherwise each is converted.
bool X11Backend::PutImage(const Surface& s, const uint32_t* pixels, int stride, int x, int y, int width, int height) {
    bool direct = depth_ == 24 && visual_->red_mask == 0xFF0000 && visual_->green_mask == 0xFF00 &&
                  visual_->blue_mask == 0xFF;
    XImage* image = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (image == nullptr) return false;
    // 0x00RRGGBB in memory is the server's layout only in the program's byte order.
    static const int kOrder = [] {
        uint32_t probe = 1;
        unsigned char first = 0;
        std::memcpy(&first, &probe, 1);
        return first == 1 ? LSBFirst : MSBFirst;
    }();
    direct = direct && image->bits_per_pixel == 32 && image->byte_order == kOrder;
    std::vector<uint32_t> converted;
    if (direct) {
        image->data = const_cast<char*>(reinterpret_cast<const char*>(pixels + static_cast<size_t>(y) * stride + x));
        image->bytes_per_line = stride * 4;
    } else {
        converted.resize(static_cast<size_t>(image->bytes_per_line) * height / 4 + 1);
        image->data = reinterpret_cast<char*>(converted.data());
        // Each colour scaled to its mask's bits and moved to its place.
        struct Channel {
            int from, shift;
            unsigned long top;
        } channels[3];
        const unsigned long masks[3] = {visual_->red_mask, visual_->green_mask, visual_->blue_mask};
        for (int i = 0; i < 3; ++i) {
            unsigned long mask = masks[i];
            int shift = 0, bits = 0;
            while (mask != 0 && !((mask >> shift) & 1)) ++shift;
            while (mask != 0 && ((mask >> (shift + bits)) & 1)) ++bits;
            channels[i] = Channel{16 - 8 * i, shift, (1ul << bits) - 1};
        }
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                uint32_t p = pixels[static_cast<size_t>(y + row) * stride + x + col];
                unsigned long value = 0;
                for (const Channel& c : channels)
                    value |= ((((p >> c.from) & 0xFFul) * c.top + 127) / 255) << c.shift;
                XPutPixel(image, col, row, value);
            }
    }
    XPutImage(display_, s.xwindow, gc_, image, 0, 0, x - s.side * scale_, y - s.cut * scale_,
              static_cast<unsigned>(width), static_cast<unsigned>(height));
    image->data = nullptr;   // the pixels are not the image's to free
    XDestroyImage(image);
    return true;
}

// Puts the changed part (less the caption rows and the frame the window
// manager draws) on the window and waits until the server has it: a
// pushed button is on the screen before the call returns.
void X11Backend::Present(int id, const uint32_t* pixels, int width, int height, int stride, int dirtyLeft,
                         int dirtyTop, int dirtyRight, int dirtyBottom) {
    Surface* s = Find(id);
    int side = s != nullptr ? s->side : 0;
    if (s == nullptr || pixels == nullptr || width <= 2 * side || height <= s->cut + side || stride < width) return;
    if (width != s->desc.width || height != s->desc.height) {
        s->desc.width = width;
        s->desc.height = height;
        unsigned shownWidth = static_cast<unsigned>((width - 2 * side) * scale_);
        unsigned shownHeight = static_cast<unsigned>((height - s->cut - side) * scale_);
        XSizeHints size{};
        size.flags = PMinSize | PMaxSize | PWinGravity;
        size.min_width = size.max_width = static_cast<int>(shownWidth);
        size.min_height = size.max_height = static_cast<int>(shownHeight);
        size.win_gravity = NorthWestGravity;
        XSetWMNormalHints(display_, s->xwindow, &size);
        XResizeWindow(display_, s->xwindow, shownWidth, shownHeight);
    }
    int left = std::max(dirtyLeft, side), top = std::max(dirtyTop, s->cut);
    int right = std::min(dirtyRight, width - side), bottom = std::min(dirtyBottom, height - side);
    if (right <= left || bottom <= top) return;
    // The pixels come at the screen's resolution already (Scale()).
    if (!PutImage(*s, pixels, stride, left * scale_, top * scale_, (right - left) * scale_,
                  (bottom - top) * scale_))
        return;
    XSync(display_, False);
    Trace("present", id, dirtyLeft, dirtyTop, dirtyRight, dirtyBottom);
}

// The monitors as Xinerama tells them (the server's RandR outputs, the
// primary one first), asked each time: a monitor may come or go while the
// program runs.  Without Xinerama, the screen as the root window covers it.
std::vector<ScreenRect> X11Backend::Screens() {
    std::vector<ScreenRect> screens;
    int count = 0;
    XineramaScreenInfo* monitors = XineramaIsActive(display_) ? XineramaQueryScreens(display_, &count) : nullptr;
    for (int i = 0; i < count; ++i)
        screens.push_back(ScreenRect{FloorDiv(monitors[i].x_org, scale_), FloorDiv(monitors[i].y_org, scale_),
                                     monitors[i].width / scale_, monitors[i].height / scale_});
    if (monitors != nullptr) XFree(monitors);
    if (screens.empty())
        screens.push_back(
            ScreenRect{0, 0, DisplayWidth(display_, screen_) / scale_, DisplayHeight(display_, screen_) / scale_});
    return screens;
}

uint32_t X11Backend::Milliseconds() { return MonotonicMs() - start_; }

void X11Backend::SleepMs(int ms) {
    if (ms <= 0) return;
    timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

bool X11Backend::Help(const std::string& helpFile, unsigned command, const std::string&) {
    return OpenHelpInBrowser(helpFile, command);
}

}  // namespace plat
