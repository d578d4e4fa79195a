// kernel_module.cpp - GetModuleFileName: the path the layer was given, or
// the executable's real path.
#include <algorithm>
#include <cstring>
#include <string>

#include <unistd.h>

#include "layer.h"
#include "kernel.h"

namespace {

std::string ExecutablePath() {
    std::string path(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return std::string();
    path.resize(static_cast<size_t>(n));
    return path;
}

}  // namespace

// Copies at most cbFileName - 1 characters and the NUL; returns the number
// of characters copied.
int GetModuleFileName(HINSTANCE hinst, LPSTR lpszFilename, int cbFileName) {
    (void)hinst;
    if (lpszFilename == nullptr || cbFileName <= 0) return 0;
    plat::Layer* layer = plat::CurrentLayer();
    std::string path = layer != nullptr && !layer->options.modulePath.empty() ? layer->options.modulePath
                                                                               : ExecutablePath();
    size_t n = std::min(path.size(), static_cast<size_t>(cbFileName - 1));
    std::memcpy(lpszFilename, path.data(), n);
    lpszFilename[n] = '\0';
    return static_cast<int>(n);
}
