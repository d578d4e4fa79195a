// desktop_trace.cpp - the reaction trace's lines.
#include "desktop_trace.h"

#include <cstdlib>
#include <ctime>

namespace plat {

ReactionTrace::ReactionTrace() {
    // Mode "w" empties an earlier trace at that path.
    if (const char* path = std::getenv("KAVR_TRACE")) file_ = std::fopen(path, "w");
}

ReactionTrace::~ReactionTrace() {
    if (file_ != nullptr) std::fclose(file_);
}

void ReactionTrace::Write(const char* what, int a, int b, int c, int d, int e) {
    if (file_ == nullptr) return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The time is one count of nanoseconds: 12 s and 5 ns print as 12000000005.
    std::fprintf(file_, "%s %lld %d %d %d %d %d\n", what,
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, a, b, c, d, e);
    // Flushed line by line, so the lines written so far outlast a crash.
    std::fflush(file_);
}

}  // namespace plat
