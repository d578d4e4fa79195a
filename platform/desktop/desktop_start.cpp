// desktop_start.cpp - the program's names, the display check's message,
// the scale of a dense screen and the clock, for the desktop backends.
#include "desktop_start.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace plat {

std::string ProgramName(int argc, char** argv) {
    if (argc < 1 || argv == nullptr || argv[0] == nullptr || argv[0][0] == '\0') return "program";
    const char* slash = std::strrchr(argv[0], '/');
    return slash != nullptr ? slash + 1 : argv[0];
}

std::string ExecutablePath() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return std::string();
    path[n] = '\0';
    return path;
}

std::string ModuleName(const std::string& program) {
    std::string name = program.substr(0, program.find('.'));
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

int NoDisplay(const std::string& program, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), what.c_str());
    return 1;
}

namespace {

int ScaleOfDpi(float dpi) { return std::clamp(static_cast<int>(std::lround(dpi / 96.0f)), 1, 8); }

// A whole scale set in the environment, 0 when unset or out of range.
int ScaleFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    int s = value != nullptr ? std::atoi(value) : 0;
    return s >= 1 && s <= 8 ? s : 0;
}

}  // namespace

// The environment comes before the X resources: GDK_SCALE is set for one
// session or one program, while Xft.dpi holds for everything on the server
// (GTK too lets GDK_SCALE override the desktop's own setting).
int DesktopScale(int resourceDpi, float screenDpi) {
    if (int s = ScaleFromEnvironment("KAVR_SCALE")) return s;
    if (int s = ScaleFromEnvironment("GDK_SCALE")) return s;
    if (resourceDpi > 0) return ScaleOfDpi(static_cast<float>(resourceDpi));
    return screenDpi > 0 ? ScaleOfDpi(screenDpi) : 1;
}

uint32_t MonotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

}  // namespace plat

// Under LeakSanitizer (sanitizer builds only): SDL's video start-up opens
// a D-Bus connection (screen saver, input methods) whose buffers libdbus
// keeps to the end of the process, and SDL 2.26 cannot shut it down.
// The accessibility bridge's GLib types and ATK objects live, as GLib's
// do, to the end of the process too.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libatk-1.0.so\n"
           "leak:libatk-bridge-2.0.so\nleak:libatspi.so\nleak:libwin16_a11y_atk.so\n";
}
