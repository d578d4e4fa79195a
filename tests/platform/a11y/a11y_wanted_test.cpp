// Whether assistive technology is wanted, from the environment, the root
// window's announcement and a session bus; none is started to ask.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "a11y.h"

// Under LeakSanitizer: libdbus keeps its one-time set-up to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

struct Row {
    const char* what;
    const char* noBridge;       // NO_AT_BRIDGE, nullptr: unset
    const char* busAddress;     // AT_SPI_BUS_ADDRESS
    const char* sessionBus;     // DBUS_SESSION_BUS_ADDRESS
    const char* rootProperty;   // AT_SPI_BUS on the root window ("": none; LIVE: a bus listening)
    bool wanted;
};

const char kLive[] = "LIVE";

const Row kRows[] = {
    {"nothing says so", nullptr, nullptr, nullptr, "", false},
    {"the root window announces a bus", nullptr, nullptr, nullptr, kLive, true},
    {"a bus announced whose launcher has gone", nullptr, nullptr, nullptr, "unix:path=/nonexistent/a11y,guid=0", false},
    {"AT_SPI_BUS_ADDRESS names one", nullptr, "unix:path=/nonexistent/a11y", nullptr, "", true},
    {"NO_AT_BRIDGE=1 wins over both", "1", "unix:path=/nonexistent/a11y", nullptr, kLive, false},
    {"NO_AT_BRIDGE=0 is no refusal", "0", nullptr, nullptr, kLive, true},
    {"an empty NO_AT_BRIDGE is none", "", nullptr, nullptr, kLive, true},
    {"an autolaunch address is not followed", nullptr, nullptr, "autolaunch:", "", false},
    {"a disabled session bus", nullptr, nullptr, "disabled:", "", false},
    {"a session bus that is not there", nullptr, nullptr, "unix:path=/nonexistent/bus", "", false},
};

void SetOrUnset(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(Wanted, FollowsTheDesktop) {
    // No session bus of the user's: XDG_RUNTIME_DIR is an empty folder.
    char runtime[] = "/tmp/kavr-a11y-wanted-XXXXXX";
    ASSERT_NE(mkdtemp(runtime), nullptr);
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    // A socket that listens, as the launcher's bus does.
    std::string socketPath = std::string(runtime) + "/a11y-bus";
    int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    std::snprintf(where.sun_path, sizeof where.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ASSERT_EQ(listen(listening, 4), 0);
    const std::string live = "unix:path=" + socketPath + ",guid=0123";
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        SetOrUnset("NO_AT_BRIDGE", row.noBridge);
        SetOrUnset("AT_SPI_BUS_ADDRESS", row.busAddress);
        SetOrUnset("DBUS_SESSION_BUS_ADDRESS", row.sessionBus);
        EXPECT_EQ(plat::a11y::Wanted(row.rootProperty == kLive ? live : std::string(row.rootProperty)), row.wanted);
    }
    for (const char* name : {"NO_AT_BRIDGE", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    close(listening);
    unlink(socketPath.c_str());
    rmdir(runtime);
}

}  // namespace
