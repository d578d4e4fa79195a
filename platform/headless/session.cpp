// session.cpp - Session: the program on a thread of its own, driven by a
// test as a person would drive it.
//
// Everything the test reads is read while the program is idle (blocked in
// WaitEvent with nothing queued), so the two threads never touch the
// layer at the same time.
#include <algorithm>
#include <strings.h>
#include <thread>

#include "headless.h"
#include "headless_backend.h"
#include "png_write.h"
#include "session_keys.h"
#include "user_probe.h"

namespace headless {

namespace probe = plat::probe;
using plat::Event;
using plat::EventKind;

// Turns a test's calls into backend events and waits after each batch until the program has dealt
// with it. Input methods ask probe for a window's surface and position, build events with the
// helpers below, post them to the backend and call WaitIdle; reading methods go straight to probe
// or the backend. Impl holds what the test thread and the program thread share, so it must outlive
// the program thread. Most input methods do nothing once the program has ended.
struct Session::Impl {
    explicit Impl(const Options& o) : backend(o.screenWidth, o.screenHeight) {}
    HeadlessBackend backend;
    std::thread thread;
    int exitCode = 0;
};

namespace {

Event Make(EventKind kind, int surface = 0) {
    // Surface 0 is for events that belong to no surface, such as keys and Quit.
    Event ev;
    ev.kind = kind;
    ev.surface = surface;
    return ev;
}

Event Mouse(EventKind kind, int surface, POINT p) {
    Event ev = Make(kind, surface);
    ev.x = p.x;
    ev.y = p.y;
    ev.button = 1;
    return ev;
}

Event KeyEvent(EventKind kind, int vk, unsigned mods) {
    Event ev = Make(kind);
    ev.vk = vk;
    ev.mods = mods;
    return ev;
}

// Gives the KeyDown and, if the key types something, a Text event after it with vk 0 and the
// character in ch. Ctrl+C without Alt gives KeyDown alone, since CharFor returns 0.
std::vector<Event> Down(int vk, unsigned mods) {
    std::vector<Event> events{KeyEvent(EventKind::KeyDown, vk, mods)};
    if (unsigned ch = CharFor(vk, mods)) {
        Event text = KeyEvent(EventKind::Text, 0, mods);
        text.ch = ch;
        events.push_back(text);
    }
    return events;
}

bool SameLabel(const std::string& a, const std::string& b) {
    // Ignores case as well as the mnemonic mark, so "&File" matches "file".
    return strcasecmp(probe::WithoutMnemonic(a).c_str(), probe::WithoutMnemonic(b).c_str()) == 0;
}

// The first child (any depth, depth first) that match accepts.
template <typename Match>
HWND FindDeep(HWND parent, const Match& match) {
    for (HWND child : probe::Children(parent)) {
        // A child is tested before its own descendants, and those before its next sibling; parent
        // itself is never tested.
        if (match(child)) return child;
        if (HWND found = FindDeep(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Session::Session(const Options& options, std::function<int()> program) : impl_(new Impl(options)) {
    plat::LayerOptions lo;
    lo.resources = options.resources;
    lo.modulePath = options.modulePath;
    lo.baseUnitX = options.baseUnitX;
    lo.baseUnitY = options.baseUnitY;
    lo.helpViewer = options.helpViewer;
    // The layer has to exist before the thread starts, because the program calls into it from its
    // first line.
    plat::CreateLayer(&impl_->backend, lo);
    impl_->thread = std::thread([this, program] {
        // Stored before SetEnded: the backend's mutex then makes the value visible to a thread
        // that has seen Ended() return true. An empty program counts as one that returned 0.
        impl_->exitCode = program ? program() : 0;
        impl_->backend.SetEnded();
    });
    // The wait is bounded by the default of 5000 ms.
    WaitIdle();
}

// Asks the program to end (its modal boxes are answered, its windows get
// WM_CLOSE, at last it is told to quit) until its thread has ended.
Session::~Session() {
    // One Quit may only get the program out of one modal box, so another is posted on each pass
    // until the thread has ended. WaitIdle returns early when the program goes idle again; a busy
    // one gets 500 ms on each of the first ten passes, then 5 seconds.
    for (int tries = 0; !impl_->backend.Ended(); ++tries) {
        impl_->backend.Post({Make(EventKind::Quit)});
        impl_->backend.WaitIdle(tries < 10 ? 500 : 5000);
    }
    // The order matters: the program thread uses the layer, so it is joined first, and the layer
    // was given a pointer to the backend inside impl_, so it goes before impl_.
    impl_->thread.join();
    plat::DestroyLayer();
    delete impl_;
}

// Work the test left for the program (a posted message, a window to paint)
// is done first.
bool Session::WaitIdle(int timeoutMs) {
    // The wake must come before the wait. A program already blocked would otherwise count as idle
    // at once, with the work still undone; the pending wake makes the backend wait until it has
    // been taken.
    if (!Ended() && probe::TakeForeignWork()) impl_->backend.Wake();
    return impl_->backend.WaitIdle(timeoutMs);
}
bool Session::Ended() const { return impl_->backend.Ended(); }
// Stays 0 until the program has returned.
int Session::ExitCode() const { return impl_->exitCode; }

void Session::Click(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    // A client rectangle starts at 0,0, so half of right and bottom is the centre: 100 by 30 gives
    // (50, 15).
    Click(hwnd, rc.right / 2, rc.bottom / 2);
}

void Session::Click(HWND hwnd, int x, int y) { PostMouse(hwnd, x, y, true, true); }

void Session::PostMouse(HWND hwnd, int x, int y, bool down, bool up) {
    int surface = 0;
    POINT p;
    // Events carry surface coordinates, so the client point is converted first; if that fails
    // nothing is posted.
    if (Ended() || !probe::SurfacePoint(hwnd, POINT{x, y}, &surface, &p)) return;
    std::vector<Event> events;
    if (down) events.push_back(Mouse(EventKind::MouseDown, surface, p));
    if (up) events.push_back(Mouse(EventKind::MouseUp, surface, p));
    // For a click both events are queued together, so the release is already there if the press
    // starts a loop that waits for it.
    impl_->backend.Post(events);
    WaitIdle();
}

void Session::MouseDown(HWND hwnd, int x, int y) { PostMouse(hwnd, x, y, true, false); }

void Session::MouseUp(HWND hwnd, int x, int y) { PostMouse(hwnd, x, y, false, true); }

void Session::Key(int vk, unsigned mods) {
    if (Ended()) return;
    std::vector<Event> events = Down(vk, mods);
    events.push_back(KeyEvent(EventKind::KeyUp, vk, mods));
    impl_->backend.Post(events);
    WaitIdle();
}

void Session::KeyDown(int vk, unsigned mods) {
    if (Ended()) return;
    // No KeyUp follows, so the test can look at the program while the key is down.
    impl_->backend.Post(Down(vk, mods));
    WaitIdle();
}

void Session::KeyUp(int vk, unsigned mods) {
    if (Ended()) return;
    impl_->backend.Post({KeyEvent(EventKind::KeyUp, vk, mods)});
    WaitIdle();
}

void Session::Type(const std::string& text) {
    // Each character is a full Key call that waits until idle, so a later one goes to whatever
    // window has the focus by then. "a!" becomes the A key without Shift, then the 1 key with
    // Shift.
    for (unsigned char ch : text) {
        KeyStroke k = StrokeFor(ch);
        // Characters the US layout cannot type are skipped.
        if (k.vk == 0) continue;
        Key(k.vk, k.shift ? static_cast<unsigned>(plat::ModShift) : 0u);
    }
}

void Session::TypeAhead(const std::vector<std::pair<int, unsigned>>& strokes) {
    if (Ended()) return;
    std::vector<Event> events;
    for (const auto& [vk, mods] : strokes) {
        for (const Event& ev : Down(vk, mods)) events.push_back(ev);
        events.push_back(KeyEvent(EventKind::KeyUp, vk, mods));
    }
    // One Post for all strokes is what makes this typing ahead; calling Key for each would wait in
    // between.
    impl_->backend.Post(events);
    WaitIdle();
}

void Session::CloseBox(HWND hwnd) {
    int surface = probe::SurfaceId(hwnd);
    // Surface 0 means the window has none, so there is nothing to close.
    if (Ended() || surface == 0) return;
    impl_->backend.Post({Make(EventKind::CloseRequest, surface)});
    WaitIdle();
}

void Session::Uncover(HWND topLevel, int x, int y, int width, int height) {
    int surface = probe::SurfaceId(topLevel);
    if (Ended() || surface == 0) return;
    Event ev = Make(EventKind::Expose, surface);
    ev.x = x;
    ev.y = y;
    ev.width = width;
    ev.height = height;
    impl_->backend.Post({ev});
    WaitIdle();
}

bool Session::ChooseMenu(HWND hwnd, const std::string& popup, const std::string& item) {
    int surface = probe::SurfaceId(hwnd);
    std::vector<probe::MenuBarItem> bar = probe::MenuBarItems(hwnd);
    if (Ended() || surface == 0 || bar.empty()) return false;
    // Points into bar, so bar must stay unchanged while r is used. If labels repeat, the last
    // match wins.
    const RECT* r = nullptr;
    for (const probe::MenuBarItem& i : bar)
        if (SameLabel(i.text, popup)) r = &i.rect;
    if (r == nullptr) return false;
    POINT at{(r->left + r->right) / 2, (r->top + r->bottom) / 2};
    // Posted directly and not through Click, because a menu bar lies outside the client area that
    // Click measures from.
    impl_->backend.Post({Mouse(EventKind::MouseDown, surface, at), Mouse(EventKind::MouseUp, surface, at)});
    WaitIdle();
    // The popup is looked up only after the wait, when the program has handled the click and is
    // blocked in the menu.
    HWND open = probe::OpenMenuPopup();
    RECT ir;
    bool grey = false;
    if (open == nullptr || !probe::MenuPopupItem(open, item, &ir, &grey) || grey) {
        if (open != nullptr) {
            // As on Windows, the first Esc closes the popup and leaves the menu bar active; the
            // second leaves the bar.
            Key(VK_ESCAPE);
            Key(VK_ESCAPE);
        }
        return false;
    }
    // The item's rectangle is taken relative to the popup window, so Click can convert it like any
    // client point.
    Click(open, (ir.left + ir.right) / 2, (ir.top + ir.bottom) / 2);
    return true;
}

std::vector<HWND> Session::TopLevelWindows() const { return probe::TopLevelWindows(); }

HWND Session::ActiveModal() const { return probe::ActiveModal(); }

// A combo box's text is its selected entry.
std::string Session::Text(HWND hwnd) const { return probe::Caption(hwnd); }

std::string Session::MessageText(HWND box) const { return probe::MessageBoxText(box); }

std::vector<std::string> Session::MessageButtons(HWND box) const {
    std::vector<std::string> out;
    // Looks at direct children only, in the order probe lists them.
    for (HWND child : probe::Children(box))
        if (probe::ClassName(child) == "button") out.push_back(probe::WithoutMnemonic(probe::Caption(child)));
    return out;
}

bool Session::PressButton(HWND box, const std::string& caption) {
    for (HWND child : probe::Children(box)) {
        if (probe::ClassName(child) == "button" && SameLabel(probe::Caption(child), caption)) {
            // The click may close the box and destroy its children, so the search ends here and
            // child is not used again.
            Click(child);
            return true;
        }
    }
    return false;
}

HWND Session::FindChild(HWND parent, int id) const {
    return FindDeep(parent, [id](HWND c) { return GetDlgCtrlID(c) == id; });
}

// A child's own text, not a combo box's selection.
HWND Session::FindChildByText(HWND parent, const std::string& text) const {
    return FindDeep(parent, [&text](HWND c) {
        std::string t = probe::WindowText(c);
        // Matches with or without the mnemonic mark, but unlike SameLabel it minds the case.
        return t == text || probe::WithoutMnemonic(t) == text;
    });
}

bool Session::IsPushed(HWND button) const { return probe::IsPushed(button); }

unsigned Session::Pixel(HWND hwnd, int x, int y) const { return probe::Pixel(hwnd, x, y); }

bool Session::Png(HWND topLevel, const std::string& path) const {
    probe::Picture picture = probe::TopLevelPicture(topLevel);
    // Without pixels no file is created.
    if (picture.pixels.empty()) return false;
    // The rows are packed, so the stride equals the width.
    return plat::WritePng(path, picture.pixels.data(), picture.width, picture.height, picture.width);
}

void Session::WatchSleeps(std::function<void(int)> watch) { impl_->backend.WatchSleeps(std::move(watch)); }

void Session::SetClipboard(const std::string& text) { impl_->backend.SetSystemClipboard(text); }
std::string Session::Clipboard() const { return impl_->backend.SystemClipboard(); }
bool Session::ClipboardHasText() const { return !impl_->backend.SystemClipboard().empty(); }
void Session::HoldClipboard(bool held) { impl_->backend.HoldClipboard(held); }
unsigned Session::Milliseconds() const { return impl_->backend.Milliseconds(); }
std::vector<std::string> Session::HelpRequests() const { return impl_->backend.HelpRequests(); }
int Session::LiveGdiObjects() const { return probe::LiveGdiObjects(); }

}  // namespace headless
