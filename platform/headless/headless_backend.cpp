// headless_backend.cpp - the headless backend's queue, clock, clipboard
// and records.
#include "headless_backend.h"

#include <thread>

#include "win16.h"

namespace headless {

// start_ is the zero point of both Milliseconds and the times Post puts on events.
HeadlessBackend::HeadlessBackend(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight), start_(std::chrono::steady_clock::now()) {}

// Ids only count up and are not reused, so a late call for a destroyed surface finds nothing
// instead of hitting a newer one.
int HeadlessBackend::CreateSurface(const plat::SurfaceDesc& desc) {
    std::lock_guard<std::mutex> lock(mutex_);
    int id = nextSurface_++;
    surfaces_[id].desc = desc;
    return id;
}

void HeadlessBackend::DestroySurface(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    surfaces_.erase(id);
    // 0 stands for no focused surface, so FocusedSurface does not go on naming one that is gone.
    if (focused_ == id) focused_ = 0;
}

void HeadlessBackend::ShowSurface(int id, bool show) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Looked up with find, here and in the setters below, because operator[] would create a record
    // for an unknown id.
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.visible = show;
}

void HeadlessBackend::MoveSurface(int id, int x, int y) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) {
        it->second.desc.x = x;
        it->second.desc.y = y;
    }
}

void HeadlessBackend::SetTitle(int id, const std::string& title) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.desc.title = title;
}

void HeadlessBackend::SetTopmost(int id, bool topmost) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.desc.topmost = topmost;
}

void HeadlessBackend::Minimize(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.minimized = true;
}

void HeadlessBackend::Restore(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.minimized = false;
}

void HeadlessBackend::FocusSurface(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    focused_ = id;
}

// An unknown id answers (0, 0), and either pointer may be null.
void HeadlessBackend::SurfacePosition(int id, int* x, int* y) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = surfaces_.find(id);
    if (x != nullptr) *x = it != surfaces_.end() ? it->second.desc.x : 0;
    if (y != nullptr) *y = it != surfaces_.end() ? it->second.desc.y : 0;
}

// The pixels stay in the layer; presenting is only counted.
void HeadlessBackend::Present(int id, const uint32_t*, int, int, int, int, int, int, int) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = surfaces_.find(id); it != surfaces_.end()) it->second.presents++;
}

// A timeout of 0 only polls, a negative one waits without limit, and a positive one gives up after
// that many milliseconds and returns false.
bool HeadlessBackend::WaitEvent(plat::Event* ev, int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto ready = [this] { return !queue_.empty() || wake_; };
    if (!ready()) {
        if (timeoutMs == 0) return false;
        // Only a wait without limit counts as idle for WaitIdle; a caller with a timeout still has
        // something of its own to do later.
        waiting_ = timeoutMs < 0;
        // The lock is still held here, so WaitIdle gets to check its condition only once the wait
        // below has released it.
        idle_.notify_all();
        if (timeoutMs < 0) {
            input_.wait(lock, ready);
        } else if (!input_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
            waiting_ = false;
            return false;
        }
        // Cleared before the event is handed over, so WaitIdle does not report idle while the
        // caller is still handling it.
        waiting_ = false;
    }
    // Queued events go first. A pending wake stays set and is delivered by a later call that finds
    // the queue empty.
    if (!queue_.empty()) {
        *ev = queue_.front();
        queue_.pop_front();
    } else {
        // One flag serves any number of Wake calls, so several in a row give a single Wake event.
        wake_ = false;
        *ev = plat::Event{};
        ev->kind = plat::EventKind::Wake;
    }
    return true;
}

// The flag stays set until WaitEvent takes it, so a wake sent while nobody is waiting is not lost.
void HeadlessBackend::Wake() {
    std::lock_guard<std::mutex> lock(mutex_);
    wake_ = true;
    input_.notify_all();
}

bool HeadlessBackend::SetClipboardText(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    clipboard_ = text;
    // Text the layer itself set is read back exactly as stored, without the paste scan.
    foreign_ = false;
    return true;
}

// Another program's text reaches the layer as the desktop's does, cut
// down to what a paste can use as it is read.
bool HeadlessBackend::GetClipboardText(std::string* text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (clipboard_.empty()) return false;
    if (!foreign_) {
        *text = clipboard_;
        return true;
    }
    plat::PasteScan scan;
    scan.Take(clipboard_.data(), clipboard_.size());
    *text = scan.Text();
    return true;
}

bool HeadlessBackend::HasClipboardText() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !clipboard_.empty();
}

// Only reports the flag; reading and setting the text here do not depend on it.
bool HeadlessBackend::ClipboardHeldElsewhere() {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

std::vector<plat::ScreenRect> HeadlessBackend::Screens() { return {plat::ScreenRect{0, 0, screenWidth_, screenHeight_}}; }

// Measured on the steady clock, so changes to the system time do not disturb it. The 32-bit count
// wraps to 0 after about 49.7 days.
uint32_t HeadlessBackend::Milliseconds() {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void HeadlessBackend::SleepMs(int ms) {
    std::function<void(int)> watch;
    {
        // The callback is copied under the lock and called outside it, since a watch that calls
        // back into the backend would otherwise deadlock on the mutex. It runs before the sleep,
        // and also when ms is 0.
        std::lock_guard<std::mutex> lock(mutex_);
        watch = sleepWatch_;
    }
    if (watch) watch(ms);
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Recorded as "CONTENTS file", "PARTIALKEY file key", ...; there is no
// viewer here, so the help viewer the program gave the layer takes it.
bool HeadlessBackend::Help(const std::string& helpFile, unsigned command, const std::string& key) {
    std::string name;
    switch (command) {
        case HELP_CONTENTS: name = "CONTENTS"; break;
        case HELP_CONTEXT: name = "CONTEXT"; break;
        case HELP_QUIT: name = "QUIT"; break;
        case HELP_HELPONHELP: name = "HELPONHELP"; break;
        case HELP_PARTIALKEY: name = "PARTIALKEY"; break;
        case HELP_KEY: name = "KEY"; break;
        // A command without a name here is recorded by its number.
        default: name = std::to_string(command); break;
    }
    std::string request = name + " " + helpFile;
    // Only the two key commands carry the key: HELP_KEY for a.hlp with key Pens is recorded as
    // "KEY a.hlp Pens".
    if (command == HELP_PARTIALKEY || command == HELP_KEY) request += " " + key;
    std::lock_guard<std::mutex> lock(mutex_);
    help_.push_back(request);
    return false;
}

// The whole batch is queued under one lock with one time stamp, so WaitEvent cannot run between
// two of its events. Times set by the caller are overwritten.
void HeadlessBackend::Post(const std::vector<plat::Event>& events) {
    std::lock_guard<std::mutex> lock(mutex_);
    uint32_t now = static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
    for (plat::Event ev : events) {
        ev.time = now;
        queue_.push_back(ev);
    }
    input_.notify_all();
}

// Returns true once the layer is idle or has ended, false when the timeout runs out first. The
// queue and wake checks matter right after Post: waiting_ may still be true from before, because
// the waiting thread has not run yet.
bool HeadlessBackend::WaitIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this] { return ended_ || (waiting_ && queue_.empty() && !wake_); });
}

void HeadlessBackend::SetEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    ended_ = true;
    // Wakes a WaitIdle in progress, which would otherwise sit out its timeout, as no further wait
    // will signal it.
    idle_.notify_all();
}

bool HeadlessBackend::Ended() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

// Plays another program's copy: the text is marked foreign, so GetClipboardText passes it through
// the paste scan.
void HeadlessBackend::SetSystemClipboard(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    clipboard_ = text;
    foreign_ = true;
}

// Gives the stored text as it is, unscanned even when it is foreign.
std::string HeadlessBackend::SystemClipboard() {
    std::lock_guard<std::mutex> lock(mutex_);
    return clipboard_;
}

void HeadlessBackend::HoldClipboard(bool held) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = held;
}

std::vector<std::string> HeadlessBackend::HelpRequests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return help_;
}

// Replaces the earlier watch; an empty function turns watching off.
void HeadlessBackend::WatchSleeps(std::function<void(int)> watch) {
    std::lock_guard<std::mutex> lock(mutex_);
    sleepWatch_ = std::move(watch);
}

// The count goes with the surface's record, so a destroyed or unknown id answers 0.
int HeadlessBackend::Presents(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = surfaces_.find(id);
    return it != surfaces_.end() ? it->second.presents : 0;
}

bool HeadlessBackend::Topmost(int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = surfaces_.find(id);
    return it != surfaces_.end() && it->second.desc.topmost;
}

int HeadlessBackend::FocusedSurface() {
    std::lock_guard<std::mutex> lock(mutex_);
    return focused_;
}

}  // namespace headless
