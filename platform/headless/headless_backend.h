// headless_backend.h - a backend with no display: surfaces are only
// recorded (the layer's own pixels are what a test looks at), input comes
// from a queue that a test thread fills, the clipboard is a string of the
// "system", and help requests are written down.
//
// WaitEvent blocks on a condition variable; while the program thread is
// blocked there for good with nothing queued, the program is idle, which
// is what WaitIdle waits for.
#pragma once
#ifndef KAVR_INSIDE_HEADLESS
#error "headless_backend.h is the headless backend's own header: a program includes win16.h"
#endif

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "backend.h"

namespace headless {

class HeadlessBackend : public plat::Backend {
public:
    HeadlessBackend(int screenWidth, int screenHeight);

    // plat::Backend
    int CreateSurface(const plat::SurfaceDesc& desc) override;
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
    bool WaitEvent(plat::Event* ev, int timeoutMs) override;
    void Wake() override;
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string* text) override;
    bool HasClipboardText() override;
    bool ClipboardHeldElsewhere() override;
    std::vector<plat::ScreenRect> Screens() override;
    uint32_t Milliseconds() override;
    void SleepMs(int ms) override;
    bool Help(const std::string& helpFile, unsigned command, const std::string& key) override;

    // The test's side (any thread).
    void Post(const std::vector<plat::Event>& events);   // queued together
    bool WaitIdle(int timeoutMs);   // idle, or the program ended
    void SetEnded();
    bool Ended();
    void SetSystemClipboard(const std::string& text);
    std::string SystemClipboard();
    void HoldClipboard(bool held);
    std::vector<std::string> HelpRequests();
    int Presents(int id);           // how often a surface was presented
    void WatchSleeps(std::function<void(int)> watch);
    bool Topmost(int id);
    int FocusedSurface();

private:
    struct SurfaceRec {
        plat::SurfaceDesc desc;
        bool visible = false;
        bool minimized = false;
        int presents = 0;
    };

    std::mutex mutex_;
    std::condition_variable input_, idle_;
    std::deque<plat::Event> queue_;
    bool waiting_ = false;   // the program is blocked for good in WaitEvent
    bool wake_ = false;
    bool ended_ = false;
    std::map<int, SurfaceRec> surfaces_;
    int nextSurface_ = 1;
    int focused_ = 0;
    std::string clipboard_;
    bool foreign_ = false;   // clipboard_ is another program's text (it goes through PasteScan)
    bool held_ = false;
    std::vector<std::string> help_;
    std::function<void(int)> sleepWatch_;
    int screenWidth_, screenHeight_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace headless
