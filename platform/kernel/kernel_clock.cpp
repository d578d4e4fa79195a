// kernel_clock.cpp - the millisecond clock and Sleep: the backend's while
// a layer runs, else a steady clock counting from its first use and the
// thread's own sleep.
#include <algorithm>
#include <chrono>
#include <thread>

#include "layer.h"
#include "kernel.h"

DWORD GetTickCount(void) {
    plat::Layer* layer = plat::CurrentLayer();
    if (layer != nullptr && layer->backend != nullptr) return layer->backend->Milliseconds();
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

DWORD GetCurrentTime(void) { return GetTickCount(); }

void Sleep(DWORD dwMilliseconds) {
    plat::Layer* layer = plat::CurrentLayer();
    if (layer != nullptr && layer->backend != nullptr) {
        layer->backend->SleepMs(static_cast<int>(std::min<DWORD>(dwMilliseconds, 0x7FFFFFFF)));
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}
