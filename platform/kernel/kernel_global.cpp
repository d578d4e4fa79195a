// kernel_global.cpp - global memory: GlobalAlloc, GlobalLock, GlobalUnlock,
// GlobalFree and GlobalSize over a table of blocks owned by the layer.
#include <atomic>
#include <cstring>
#include <new>

#include "kernel_handles.h"
#include "kernel_state.h"
#include "kernel_test_hooks.h"
#include "kernel.h"

namespace plat {

namespace {

// Larger requests are refused (0) rather than tried: this program never
// needs more, and a refusal is what a program must handle anyway.
constexpr DWORD kLargestBlock = 64u << 20;
constexpr int kLastHandle = 65535;

KernelState* State() { return CurrentPart(&Layer::kernel); }

GlobalBlock* Block(HGLOBAL handle) {
    KernelState* state = State();
    return state != nullptr ? FindHandle(state->blocks, handle) : nullptr;
}

bool ConsumeFailure(KernelState* state) {
    std::atomic<int>& failNextAllocs = state->failNextAllocs;
    int pending = failNextAllocs.load();
    while (pending > 0 && !failNextAllocs.compare_exchange_weak(pending, pending - 1)) {
    }
    return pending > 0;
}

}  // namespace

std::unique_ptr<KernelState> CreateKernelState() { return std::make_unique<KernelState>(); }

void FailNextGlobalAlloc(int count) {
    if (KernelState* state = State()) state->failNextAllocs.store(count > 0 ? count : 0);
}

int LiveGlobalBlocks() {
    KernelState* state = State();
    return state != nullptr ? static_cast<int>(state->blocks.size()) : 0;
}

}  // namespace plat

// Every block is zero-filled, GMEM_ZEROINIT or not; GMEM_MOVEABLE and
// GMEM_FIXED behave alike (a block never moves while it lives).
HGLOBAL GlobalAlloc(UINT fuAlloc, DWORD cbAlloc) {
    (void)fuAlloc;
    plat::KernelState* state = plat::State();
    if (state == nullptr || cbAlloc > plat::kLargestBlock || plat::ConsumeFailure(state)) return nullptr;
    plat::GlobalBlock block;
    block.data.reset(new (std::nothrow) char[cbAlloc > 0 ? cbAlloc : 1]());
    block.size = cbAlloc;
    int id = block.data ? plat::NextFreeHandle(state->blocks, state->lastHandle, 1, plat::kLastHandle) : 0;
    if (id == 0) return nullptr;
    state->lastHandle = id;
    state->blocks.emplace(id, std::move(block));
    return plat::HandleFromNumber<HGLOBAL>(id);
}

void* GlobalLock(HGLOBAL hglb) {
    plat::GlobalBlock* block = plat::Block(hglb);
    if (block == nullptr) return nullptr;
    ++block->locks;
    return block->data.get();
}

// TRUE while the block stays locked, FALSE once its lock count is 0.
BOOL GlobalUnlock(HGLOBAL hglb) {
    plat::GlobalBlock* block = plat::Block(hglb);
    if (block == nullptr || block->locks == 0) return FALSE;
    --block->locks;
    return block->locks > 0 ? TRUE : FALSE;
}

// 0 on success; the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL hglb) {
    plat::KernelState* state = plat::State();
    if (state == nullptr || plat::Block(hglb) == nullptr) return hglb;
    state->blocks.erase(plat::HandleNumber(hglb));
    return nullptr;
}

DWORD GlobalSize(HGLOBAL hglb) {
    plat::GlobalBlock* block = plat::Block(hglb);
    return block != nullptr ? block->size : 0;
}
