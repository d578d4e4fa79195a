// a11y_link.cpp - whether the bus is wanted, the bridge loaded with
// dlopen, and the screen reader's actions done as clicks.
#include "a11y.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "a11y_snapshot.h"
#include "a11y_status.h"
#include "a11y_tree.h"

namespace plat::a11y {

namespace {

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}

std::string ProgramFolder() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return std::string();
    path[n] = '\0';
    char* slash = std::strrchr(path, '/');
    if (slash == nullptr) return std::string();
    *slash = '\0';
    return path;
}

// The bridge beside the program (the build tree), else in the library
// folder of the installation the program is in (an installation moved to
// another prefix too), else where it was installed.
void* OpenBridge() {
    std::string folder = ProgramFolder();
    std::string candidates[] = {folder + "/" + kBridgeFile,
                                folder + "/../" + WIN16_A11Y_LIBDIR + "/" + kBridgeFile,
                                std::string(WIN16_A11Y_DIR) + "/" + kBridgeFile};
    for (const std::string& file : candidates) {
        if (access(file.c_str(), R_OK) != 0) continue;
        // RTLD_NODELETE: GLib's types cannot be unloaded once registered.
        void* so = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (so != nullptr) return so;
    }
    return nullptr;
}

// Whether a D-Bus address can be connected to: its unix socket (path or
// abstract) is tried; another transport is taken on trust.
bool Listening(const std::string& address) {
    if (address.rfind("unix:", 0) != 0) return !address.empty();
    std::string rest = address.substr(5);
    for (const char* kind : {"path=", "abstract="}) {
        size_t at = rest.find(kind);
        if (at == std::string::npos || (at != 0 && rest[at - 1] != ',')) continue;
        std::string name = rest.substr(at + std::strlen(kind));
        name = name.substr(0, name.find(','));
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        bool abstract = kind[0] == 'a';
        if (name.empty() || name.size() + (abstract ? 1 : 0) >= sizeof where.sun_path) return false;
        std::memcpy(where.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (abstract ? 1 : 0));
        bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&where), length) == 0;
        close(fd);
        return ok;
    }
    return false;
}

}  // namespace

bool Wanted(const std::string& rootBusAddress) {
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off != nullptr && off[0] != '\0' && std::strcmp(off, "0") != 0) return false;
    if (Set("AT_SPI_BUS_ADDRESS") || Listening(rootBusAddress)) return true;
    return SessionBusWantsAccessibility();
}

std::unique_ptr<Link> Link::Start(const std::string& applicationName) {
    void* so = OpenBridge();
    if (so == nullptr) return nullptr;
    auto entry = reinterpret_cast<BridgeEntry>(dlsym(so, kBridgeEntryName));
    if (entry == nullptr) return nullptr;
    Bridge* bridge = entry(TakeSnapshot(applicationName).tree, kBridgeVersion);
    if (bridge == nullptr) return nullptr;
    return std::unique_ptr<Link>(new Link(applicationName, bridge));
}

Link::~Link() { delete bridge_; }

void Link::Wait(int fd, int timeoutMs, std::vector<Event>* events) {
    Snapshot now;
    if (timeoutMs != 0) {
        now = TakeSnapshot(name_);
        bridge_->Update(now.tree);
    }
    bridge_->Wait(fd, timeoutMs);
    std::vector<std::string> actions = bridge_->TakeActions();
    if (actions.empty()) return;
    if (timeoutMs == 0) now = TakeSnapshot(name_);
    for (const std::string& key : actions) {
        auto it = now.targets.find(key);
        if (it == now.targets.end()) continue;
        const Target& t = it->second;
        if (t.kind == Target::Kind::Command) {
            // Posted as choosing the entry would; the wake ends the wait
            // so that the program takes it.
            PostMessage(t.window, WM_COMMAND, t.id, 0);
            Event wake;
            wake.kind = EventKind::Wake;
            events->push_back(wake);
            continue;
        }
        for (EventKind kind : {EventKind::MouseMove, EventKind::MouseDown, EventKind::MouseUp}) {
            Event ev;
            ev.kind = kind;
            ev.surface = t.surface;
            ev.x = t.x;
            ev.y = t.y;
            ev.button = kind == EventKind::MouseMove ? 0 : 1;
            events->push_back(ev);
        }
    }
}

void Link::Wake() { bridge_->Wake(); }

}  // namespace plat::a11y
