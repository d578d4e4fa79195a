// kernel_handles.h - the handles of the layer's tables of live objects
// (windows, menus, accelerator tables, GDI objects, device contexts,
// global memory blocks): numbering them, and finding the object behind one.
#pragma once
#ifndef KAVR_INSIDE_KERNEL
#error "kernel_handles.h is KERNEL's own header: a program includes win16.h"
#endif

#include <climits>
#include <cstdint>
#include <memory>

namespace plat {

// The next free handle after last in [first, lastAllowed], wrapping round,
// or 0 when every number is taken.  Handles of freed objects come back only
// after every other number was used, so a stale handle rarely names a new
// object.  table is a map from handle to object.
template <typename Table>
int NextFreeHandle(const Table& table, int last, int first, int lastAllowed) {
    int id = last;
    for (int tries = 0; tries <= lastAllowed - first; ++tries) {
        id = id >= lastAllowed || id < first ? first : id + 1;
        if (table.find(id) == table.end()) return id;
    }
    return 0;
}

// The number behind a handle; 0, which names nothing, for a value beyond
// an int (no table hands one out; cutting it down could name a live object).
inline int HandleNumber(const void* handle) {
    uintptr_t value = reinterpret_cast<uintptr_t>(handle);
    return value <= static_cast<uintptr_t>(INT_MAX) ? static_cast<int>(value) : 0;
}

// The handle (HWND, HGDIOBJ, HGLOBAL, ...) of a number.
template <typename Handle>
Handle HandleFromNumber(int number) {
    return reinterpret_cast<Handle>(static_cast<uintptr_t>(number));
}

template <typename T>
T* StoredObject(T& object) { return &object; }
template <typename T>
T* StoredObject(std::unique_ptr<T>& object) { return object.get(); }

// The object a handle number names in table (a map from number to the
// object, or to a unique_ptr of it), or nullptr when none is live.
template <typename Table>
auto FindHandle(Table& table, int number) -> decltype(StoredObject(table.begin()->second)) {
    auto it = number > 0 ? table.find(number) : table.end();
    return it != table.end() ? StoredObject(it->second) : nullptr;
}
template <typename Table>
auto FindHandle(Table& table, const void* handle) -> decltype(StoredObject(table.begin()->second)) {
    return FindHandle(table, HandleNumber(handle));
}

}  // namespace plat
