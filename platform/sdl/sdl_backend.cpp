// sdl_backend.cpp - surfaces as SDL windows: creation, placement, states,
// presenting; the screens and the clock.
#include "sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "a11y.h"
#include "desktop_start.h"
#include "desktop_text.h"
#include "sdl_x11_input.h"

namespace plat {

namespace {

// The scale from the desktop's settings (desktop_start.h), the primary
// display's density as SDL reports it last.
int ScaleFromDesktop(const X11Desktop* x11) {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0 || !(hdpi > 0)) hdpi = 0;
    return DesktopScale(x11 != nullptr ? x11->ResourceDpi() : 0, hdpi);
}

// The icon given to the OS for the task bar and the window manager.
void SetIcon(SDL_Window* window, const SurfaceDesc& desc) {
    if (desc.iconSize <= 0 || desc.icon.size() != static_cast<size_t>(desc.iconSize) * desc.iconSize) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(desc.icon.data()), desc.iconSize,
                                                           desc.iconSize, 32, desc.iconSize * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

Uint32 WindowFlags(const SurfaceDesc& desc) {
    // Fixed size: never SDL_WINDOW_RESIZABLE, so the OS offers no resizing.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (desc.kind == SurfaceKind::Popup) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    if (desc.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    return flags;
}

}  // namespace

SdlBackend::SdlBackend(int scale) : x11_(OnX11() ? X11Desktop::Open() : nullptr) {
    scale_ = scale > 0 ? scale : ScaleFromDesktop(x11_.get());
    osFrames_ = x11_ != nullptr && x11_->HasWindowManager();
    wakeEvent_ = SDL_RegisterEvents(1);
    x11Events_ = WatchX11Events();
}

// How long the program waits at exit for a clipboard manager to take the
// copied text: a manager answers in a moment; one that hangs must not
// keep the program from ending.
constexpr Uint32 kHandOverMs = 2000;

SdlBackend::~SdlBackend() {
    if (owner_ != nullptr) owner_->HandOver(kHandOverMs);
    owner_.reset();
    for (auto& entry : windows_) SDL_DestroyWindow(entry.second.window);
}

SdlBackend::Window* SdlBackend::Find(int id) {
    auto it = windows_.find(id);
    return it != windows_.end() ? &it->second : nullptr;
}

const SdlBackend::Window* SdlBackend::Find(int id) const {
    auto it = windows_.find(id);
    return it != windows_.end() ? &it->second : nullptr;
}

SDL_Window* SdlBackend::WindowOf(int id) const {
    const Window* w = Find(id);
    return w != nullptr ? w->window : nullptr;
}

int SdlBackend::SurfaceOfWindowId(Uint32 windowId) const {
    for (const auto& entry : windows_)
        if (SDL_GetWindowID(entry.second.window) == windowId) return entry.first;
    return 0;
}

int SdlBackend::SurfaceOfXWindow(unsigned long xwindow) const {
    for (const auto& entry : windows_)
        if (xwindow != 0 && entry.second.xwindow == xwindow) return entry.first;
    return 0;
}

// A popup sits where the layer means it relative to its owner's pixels as
// they are shown (below the OS title bar, without the caption rows), so
// menus and lists line up with what they drop from.
void SdlBackend::PhysicalPoint(const Window& w, int x, int y, int* px, int* py) const {
    const Window* owner = w.desc.kind == SurfaceKind::Popup ? Find(w.desc.owner) : nullptr;
    if (owner == nullptr) {
        *px = x * scale_;
        *py = y * scale_;
        return;
    }
    int clientX = 0, clientY = 0, frameX = 0, frameY = 0;
    SDL_GetWindowPosition(owner->window, &clientX, &clientY);
    LogicalFrame(*owner, &frameX, &frameY);
    *px = clientX + (x - frameX - owner->side) * scale_;
    *py = clientY + (y - frameY - owner->cut) * scale_;
}

// SDL reports the client area's position; the frame starts its borders
// further up and left (no borders without a window manager).
void SdlBackend::LogicalFrame(const Window& w, int* x, int* y) const {
    if (w.desc.kind == SurfaceKind::Popup) {
        *x = w.desc.x;
        *y = w.desc.y;
        return;
    }
    int clientX = 0, clientY = 0, top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(w.window, &clientX, &clientY);
    if (SDL_GetWindowBordersSize(w.window, &top, &left, &bottom, &right) != 0) top = left = 0;
    *x = FloorDiv(clientX - left, scale_);
    *y = FloorDiv(clientY - top, scale_);
}

int SdlBackend::CreateSurface(const SurfaceDesc& desc) {
    Window w;
    w.desc = desc;
    w.cut = desc.kind == SurfaceKind::Popup ? 0 : std::clamp(desc.captionHeight, 0, std::max(desc.height - 1, 0));
    // The window manager's frame replaces the layer's, as its title bar
    // replaces the caption: a frame drawn twice would make the window
    // wider than it is.  Without one, the layer's frame is all there is.
    if (osFrames_ && desc.kind != SurfaceKind::Popup)
        w.side = std::clamp(desc.frameWidth, 0, std::max(std::min((desc.width - 1) / 2, desc.height - w.cut - 1), 0));
    int px = 0, py = 0;
    PhysicalPoint(w, desc.x, desc.y, &px, &py);
    int width = std::max(desc.width - 2 * w.side, 1) * scale_;
    int height = std::max(desc.height - w.cut - w.side, 1) * scale_;
    w.window = SDL_CreateWindow(Latin1ToUtf8(desc.title).c_str(), px, py, width, height, WindowFlags(desc));
    if (w.window == nullptr) return 0;
    w.xwindow = X11WindowOf(w.window);
    if (desc.kind == SurfaceKind::Dialog) {
        if (x11_ != nullptr) x11_->MakeDialog(X11DisplayOf(w.window), w.xwindow);
        if (const Window* owner = Find(desc.owner)) SDL_SetWindowModalFor(w.window, owner->window);
    } else if (desc.kind == SurfaceKind::Normal && x11_ != nullptr) {
        X11Desktop::SetFrameBoxes(X11DisplayOf(w.window), w.xwindow, desc.minimizeBox, desc.maximizeBox);
    }
    SetIcon(w.window, desc);
    int id = ++lastId_;
    windows_.emplace(id, w);
    return id;
}

// Whether the window has the keyboard focus: the X server's word where it
// can be asked; SDL's flag otherwise (which lags behind while events wait:
// a menu opened and closed by keys typed ahead never saw its focus come).
bool SdlBackend::HoldsFocus(const Window& w) const {
    bool known = false;
    bool holds = X11HoldsFocus(w.window, &known);
    return known ? holds : (SDL_GetWindowFlags(w.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// Without a window manager the focus falls to nothing when the window that
// has it goes away, and nothing brings it back: it is handed to the owner,
// before the window goes, so that no key typed meanwhile finds no window.
// Keys the OS already gave the window are read in while SDL still knows
// it (SDL drops events of windows it no longer has): they keep their place
// in the queue and reach the layer, which routes them by its own focus.
void SdlBackend::LetGo(const Window& w) {
    const Window* owner = Find(w.desc.owner);
    if (owner != nullptr && HoldsFocus(w)) SDL_SetWindowInputFocus(owner->window);
    X11Sync(w.window);
    SDL_PumpEvents();
}

void SdlBackend::DestroySurface(int id) {
    Window* w = Find(id);
    if (w == nullptr) return;
    LetGo(*w);
    SDL_DestroyWindow(w->window);
    windows_.erase(id);
}

void SdlBackend::ShowSurface(int id, bool show) {
    Window* w = Find(id);
    if (w == nullptr) return;
    if (show) {
        SDL_ShowWindow(w->window);
        // A dialog under a window manager is not focused until raised.
        if (w->desc.kind != SurfaceKind::Popup) SDL_RaiseWindow(w->window);
    } else {
        LetGo(*w);
        SDL_HideWindow(w->window);
    }
}

void SdlBackend::MoveSurface(int id, int x, int y) {
    Window* w = Find(id);
    if (w == nullptr) return;
    int px = 0, py = 0;
    w->desc.x = x;
    w->desc.y = y;
    PhysicalPoint(*w, x, y, &px, &py);
    SDL_SetWindowPosition(w->window, px, py);
}

void SdlBackend::SetTitle(int id, const std::string& title) {
    if (Window* w = Find(id)) SDL_SetWindowTitle(w->window, Latin1ToUtf8(title).c_str());
}

void SdlBackend::SetTopmost(int id, bool topmost) {
    if (Window* w = Find(id)) SDL_SetWindowAlwaysOnTop(w->window, topmost ? SDL_TRUE : SDL_FALSE);
}

void SdlBackend::Minimize(int id) {
    if (Window* w = Find(id)) SDL_MinimizeWindow(w->window);
}

void SdlBackend::Restore(int id) {
    if (Window* w = Find(id)) SDL_RestoreWindow(w->window);
}

void SdlBackend::FocusSurface(int id) {
    Window* w = Find(id);
    if (w == nullptr) return;
    SDL_RaiseWindow(w->window);
    SDL_SetWindowInputFocus(w->window);
}

void SdlBackend::SurfacePosition(int id, int* x, int* y) {
    const Window* w = Find(id);
    if (w == nullptr) {
        *x = *y = 0;
        return;
    }
    LogicalFrame(*w, x, y);
}

// Copies the changed part (less the caption rows) onto the window's own
// surface, scaled by whole pixels, and shows it at once: a pushed button
// is on the screen before the call returns.
void SdlBackend::Present(int id, const uint32_t* pixels, int width, int height, int stride, int dirtyLeft,
                         int dirtyTop, int dirtyRight, int dirtyBottom) {
    Window* w = Find(id);
    int side = w != nullptr ? w->side : 0;
    if (w == nullptr || pixels == nullptr || width <= 2 * side || height <= w->cut + side || stride < width) return;
    int shownWidth = width - 2 * side, shownHeight = height - w->cut - side;
    if (width != w->desc.width || height != w->desc.height) {
        w->desc.width = width;
        w->desc.height = height;
        SDL_SetWindowSize(w->window, shownWidth * scale_, shownHeight * scale_);
    }
    SDL_Rect part = {std::max(dirtyLeft, side) - side, std::max(dirtyTop, w->cut) - w->cut, 0, 0};
    part.w = std::min(dirtyRight, width - side) - side - part.x;
    part.h = std::min(dirtyBottom, height - side) - w->cut - part.y;
    SDL_Surface* target = SDL_GetWindowSurface(w->window);
    if (target == nullptr || part.w <= 0 || part.h <= 0) return;
    // The pixels come at the screen's resolution already (Scale()).
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels + static_cast<size_t>(w->cut) * scale_ * stride + static_cast<size_t>(side) * scale_),
        shownWidth * scale_, shownHeight * scale_, 32, stride * 4, SDL_PIXELFORMAT_RGB888);
    if (source == nullptr) return;
    SDL_Rect shown = {part.x * scale_, part.y * scale_, part.w * scale_, part.h * scale_};
    SDL_Rect from = shown;
    SDL_BlitSurface(source, &from, target, &shown);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(w->window, &shown, 1);
    Trace("present", id, dirtyLeft, dirtyTop, dirtyRight, dirtyBottom);
}

std::vector<ScreenRect> SdlBackend::Screens() {
    std::vector<ScreenRect> screens;
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) != 0) continue;
        screens.push_back(ScreenRect{FloorDiv(r.x, scale_), FloorDiv(r.y, scale_), r.w / scale_, r.h / scale_});
    }
    return screens;
}

uint32_t SdlBackend::Milliseconds() { return SDL_GetTicks(); }

void SdlBackend::SleepMs(int ms) { SDL_Delay(static_cast<Uint32>(std::max(ms, 0))); }

bool SdlBackend::Help(const std::string& helpFile, unsigned command, const std::string&) {
    return OpenHelpInBrowser(helpFile, command);
}

}  // namespace plat
