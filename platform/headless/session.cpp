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
#include "session_keys.h"
#include "user_state.h"

namespace headless {

using plat::Event;
using plat::EventKind;
using plat::Window;

struct Session::Impl {
    explicit Impl(const Options& o) : backend(o.screenWidth, o.screenHeight) {}
    HeadlessBackend backend;
    std::thread thread;
    int exitCode = 0;
};

namespace {

Event Make(EventKind kind, int surface = 0) {
    Event ev;
    ev.kind = kind;
    ev.surface = surface;
    return ev;
}

// Where a client point of a window lies on its top-level surface.
bool SurfacePoint(HWND hwnd, int x, int y, int* surface, POINT* p) {
    Window* w = plat::Win(hwnd);
    Window* top = plat::TopLevelOf(w);
    if (w == nullptr || top == nullptr) return false;
    POINT o = plat::ClientOrigin(w);
    *surface = top->surfaceId;
    *p = POINT{o.x + x, o.y + y};
    return true;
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
    return strcasecmp(plat::StripMnemonic(a).c_str(), plat::StripMnemonic(b).c_str()) == 0;
}

HWND FindDeep(Window* w, bool (*match)(Window*, const void*), const void* what) {
    if (w == nullptr) return nullptr;
    for (int child : w->children) {
        Window* c = plat::WinById(child);
        if (c == nullptr) continue;
        if (match(c, what)) return plat::H(c);
        if (HWND found = FindDeep(c, match, what)) return found;
    }
    return nullptr;
}

Window* OpenMenuPopup() {
    for (int t : plat::User()->topLevels) {
        Window* w = plat::WinById(t);
        if (w != nullptr && w->visible && w->cls->name == plat::kMenuClass) return w;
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
    plat::CreateLayer(&impl_->backend, lo);
    impl_->thread = std::thread([this, program] {
        impl_->exitCode = program ? program() : 0;
        impl_->backend.SetEnded();
    });
    WaitIdle();
}

// Asks the program to end (its modal boxes are answered, its windows get
// WM_CLOSE, at last it is told to quit) until its thread has ended.
Session::~Session() {
    for (int tries = 0; !impl_->backend.Ended(); ++tries) {
        impl_->backend.Post({Make(EventKind::Quit)});
        impl_->backend.WaitIdle(tries < 10 ? 500 : 5000);
    }
    impl_->thread.join();
    plat::DestroyLayer();
    delete impl_;
}

// Work the test left for the program (a posted message, a window to paint)
// is done first.
bool Session::WaitIdle(int timeoutMs) {
    if (!Ended() && plat::TakeForeignWork()) impl_->backend.Wake();
    return impl_->backend.WaitIdle(timeoutMs);
}
bool Session::Ended() const { return impl_->backend.Ended(); }
int Session::ExitCode() const { return impl_->exitCode; }

void Session::Click(HWND hwnd) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    Click(hwnd, rc.right / 2, rc.bottom / 2);
}

void Session::Click(HWND hwnd, int x, int y) { PostMouse(hwnd, x, y, true, true); }

void Session::PostMouse(HWND hwnd, int x, int y, bool down, bool up) {
    int surface = 0;
    POINT p;
    if (Ended() || !SurfacePoint(hwnd, x, y, &surface, &p)) return;
    std::vector<Event> events;
    if (down) events.push_back(Mouse(EventKind::MouseDown, surface, p));
    if (up) events.push_back(Mouse(EventKind::MouseUp, surface, p));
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
    impl_->backend.Post(Down(vk, mods));
    WaitIdle();
}

void Session::KeyUp(int vk, unsigned mods) {
    if (Ended()) return;
    impl_->backend.Post({KeyEvent(EventKind::KeyUp, vk, mods)});
    WaitIdle();
}

void Session::Type(const std::string& text) {
    for (unsigned char ch : text) {
        KeyStroke k = StrokeFor(ch);
        if (k.vk == 0) continue;
        Key(k.vk, k.shift ? static_cast<unsigned>(plat::ModShift) : 0u);
    }
}

void Session::CloseBox(HWND hwnd) {
    Window* top = plat::TopLevelOf(plat::Win(hwnd));
    if (Ended() || top == nullptr) return;
    impl_->backend.Post({Make(EventKind::CloseRequest, top->surfaceId)});
    WaitIdle();
}

bool Session::ChooseMenu(HWND hwnd, const std::string& popup, const std::string& item) {
    Window* top = plat::TopLevelOf(plat::Win(hwnd));
    plat::Menu* bar = top != nullptr ? plat::MenuOf(top->menu) : nullptr;
    if (Ended() || bar == nullptr) return false;
    std::vector<RECT> rects = plat::MenuBarItemRects(top);
    int index = -1;
    for (size_t i = 0; i < bar->items.size() && i < rects.size(); ++i)
        if (SameLabel(bar->items[i].text, popup)) index = static_cast<int>(i);
    if (index < 0) return false;
    const RECT& r = rects[static_cast<size_t>(index)];
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    impl_->backend.Post({Mouse(EventKind::MouseDown, top->surfaceId, at), Mouse(EventKind::MouseUp, top->surfaceId, at)});
    WaitIdle();
    Window* open = OpenMenuPopup();
    bool grey = false;
    int found = open != nullptr ? plat::MenuPopupFind(open, item, &grey) : -1;
    if (found < 0 || grey) {
        if (open != nullptr) {
            Key(VK_ESCAPE);
            Key(VK_ESCAPE);
        }
        return false;
    }
    RECT ir = plat::MenuPopupItemRect(open, found);
    Click(plat::H(open), (ir.left + ir.right) / 2, (ir.top + ir.bottom) / 2);
    return true;
}

std::vector<HWND> Session::TopLevelWindows() const {
    std::vector<HWND> normal, topmost;
    const std::vector<int>& all = plat::User()->topLevels;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Window* w = plat::WinById(*it);
        if (w == nullptr || !w->visible) continue;
        (w->topmost ? topmost : normal).push_back(plat::H(w));
    }
    topmost.insert(topmost.end(), normal.begin(), normal.end());
    return topmost;
}

HWND Session::ActiveModal() const {
    const std::vector<int>& all = plat::User()->topLevels;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Window* w = plat::WinById(*it);
        if (w != nullptr && w->isDialog && w->visible && !w->dialogEnded) return plat::H(w);
    }
    return nullptr;
}

// A combo box's text is its selected entry.
std::string Session::Text(HWND hwnd) const {
    Window* w = plat::Win(hwnd);
    if (w == nullptr) return std::string();
    if (w->cls->name == "combobox") {
        int sel = w->ctl.curSel;
        return sel >= 0 && sel < static_cast<int>(w->ctl.items.size()) ? w->ctl.items[static_cast<size_t>(sel)] : "";
    }
    return w->text;
}

std::string Session::MessageText(HWND box) const {
    Window* w = plat::Win(box);
    if (w == nullptr || !w->isDialog || GetDlgItem(box, 0xFFFF) == nullptr || w->ctl.items.empty()) return std::string();
    return w->ctl.items.front();
}

std::vector<std::string> Session::MessageButtons(HWND box) const {
    std::vector<std::string> out;
    Window* w = plat::Win(box);
    if (w == nullptr) return out;
    for (int child : w->children) {
        Window* c = plat::WinById(child);
        if (c != nullptr && c->cls->name == "button") out.push_back(plat::StripMnemonic(c->text));
    }
    return out;
}

bool Session::PressButton(HWND box, const std::string& caption) {
    Window* w = plat::Win(box);
    if (w == nullptr) return false;
    for (int child : w->children) {
        Window* c = plat::WinById(child);
        if (c != nullptr && c->cls->name == "button" && SameLabel(c->text, caption)) {
            Click(plat::H(c));
            return true;
        }
    }
    return false;
}

HWND Session::FindChild(HWND parent, int id) const {
    return FindDeep(plat::Win(parent), [](Window* c, const void* what) { return c->id == *static_cast<const int*>(what); }, &id);
}

HWND Session::FindChildByText(HWND parent, const std::string& text) const {
    return FindDeep(
        plat::Win(parent),
        [](Window* c, const void* what) {
            const std::string& t = *static_cast<const std::string*>(what);
            return c->text == t || plat::StripMnemonic(c->text) == t;
        },
        &text);
}

bool Session::IsPushed(HWND button) const {
    Window* w = plat::Win(button);
    return w != nullptr && w->ctl.pushed;
}

unsigned Session::Pixel(HWND hwnd, int x, int y) const {
    int surface = 0;
    POINT p;
    if (!SurfacePoint(hwnd, x, y, &surface, &p)) return 0;
    plat::Surface* s = plat::TopLevelOf(plat::Win(hwnd))->surface.get();
    if (s == nullptr || p.x < 0 || p.y < 0 || p.x >= s->width || p.y >= s->height) return 0;
    return s->pixels[static_cast<size_t>(p.y * s->width + p.x)] & 0xFFFFFF;
}

bool Session::Png(HWND topLevel, const std::string& path) const {
    Window* top = plat::TopLevelOf(plat::Win(topLevel));
    if (top == nullptr || !top->surface) return false;
    const plat::Surface& s = *top->surface;
    return plat::WritePng(path, s.pixels.data(), s.width, s.height, s.width);
}

void Session::SetClipboard(const std::string& text) { impl_->backend.SetSystemClipboard(text); }
std::string Session::Clipboard() const { return impl_->backend.SystemClipboard(); }
bool Session::ClipboardHasText() const { return !impl_->backend.SystemClipboard().empty(); }
void Session::HoldClipboard(bool held) { impl_->backend.HoldClipboard(held); }
unsigned Session::Milliseconds() const { return impl_->backend.Milliseconds(); }
std::vector<std::string> Session::HelpRequests() const { return impl_->backend.HelpRequests(); }
int Session::LiveGdiObjects() const { return plat::LiveGdiObjects() - plat::LayerOwnedGdiObjects(); }

}  // namespace headless
