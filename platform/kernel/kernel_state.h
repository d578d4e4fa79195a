// kernel_state.h - the KERNEL part of the layer's state: the global memory
// blocks, each behind a handle, with its lock count.
#pragma once
#ifndef KAVR_INSIDE_KERNEL
#error "kernel_state.h is KERNEL's own header: a program includes win16.h"
#endif

#include <atomic>
#include <map>
#include <memory>

#include "layer.h"

namespace plat {

struct GlobalBlock {
    std::unique_ptr<char[]> data;
    DWORD size = 0;       // what was asked for
    int locks = 0;
};

}  // namespace plat

struct plat::KernelState {
    std::map<int, GlobalBlock> blocks;
    int lastHandle = 0;
    // FailNextGlobalAlloc's count of GlobalAlloc calls still to fail;
    // another thread (a test) may set it.
    std::atomic<int> failNextAllocs{0};
};

namespace plat {
std::unique_ptr<KernelState> CreateKernelState();
}  // namespace plat
