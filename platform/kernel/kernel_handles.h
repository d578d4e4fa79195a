// kernel_handles.h - numbering the handles of a table of live objects.
#pragma once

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

}  // namespace plat
