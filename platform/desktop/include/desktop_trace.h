// desktop_trace.h - with KAVR_TRACE=FILE in the environment, a desktop
// backend writes each key down it takes and each present it shows there,
// with its monotonic time, for bench/bench_desktop.sh to measure reaction
// times from outside.
#pragma once

#include <cstdio>

namespace plat {

class ReactionTrace {
public:
    ReactionTrace();   // opens the file KAVR_TRACE names, if any
    ~ReactionTrace();
    ReactionTrace(const ReactionTrace&) = delete;
    ReactionTrace& operator=(const ReactionTrace&) = delete;
    // One line: what, the time in nanoseconds, then the five numbers.
    void Write(const char* what, int a, int b, int c, int d, int e);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace plat
