// kernel_test_hooks.h - what tests may do to the KERNEL part beyond its
// calls: make memory unavailable, and count the blocks still held.
#pragma once
#ifndef KAVR_INSIDE_KERNEL
#error "kernel_test_hooks.h is KERNEL's own header: a program includes win16.h"
#endif

namespace plat {

// The next count calls of GlobalAlloc in the current layer fail (return 0),
// as when memory cannot be had; any thread may call it.  A new layer
// starts with none failing.
void FailNextGlobalAlloc(int count = 1);
// Global memory blocks allocated and not yet freed in the current layer.
int LiveGlobalBlocks();

}  // namespace plat
