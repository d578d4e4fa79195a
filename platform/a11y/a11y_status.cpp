// a11y_status.cpp - org.a11y.Status read through libdbus, loaded with dlopen.
#include "a11y_status.h"

#include "a11y.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <dbus/dbus.h>

namespace plat::a11y {

namespace {

// The libdbus calls used, found with dlsym.
struct Dbus {
    void* so = nullptr;
// decltype takes each pointer's type from the declaration in dbus.h without calling the function,
// so the program needs the header but no link to libdbus.
#define DBUS_CALL(name) decltype(&::name) name = nullptr;
    DBUS_CALL(dbus_error_init)
    DBUS_CALL(dbus_error_free)
    DBUS_CALL(dbus_connection_open_private)
    DBUS_CALL(dbus_connection_close)
    DBUS_CALL(dbus_connection_unref)
    DBUS_CALL(dbus_connection_send_with_reply_and_block)
    DBUS_CALL(dbus_bus_register)
    DBUS_CALL(dbus_bus_name_has_owner)
    DBUS_CALL(dbus_message_new_method_call)
    DBUS_CALL(dbus_message_append_args)
    DBUS_CALL(dbus_message_set_auto_start)
    DBUS_CALL(dbus_message_unref)
    DBUS_CALL(dbus_message_iter_init)
    DBUS_CALL(dbus_message_iter_recurse)
    DBUS_CALL(dbus_message_iter_get_arg_type)
    DBUS_CALL(dbus_message_iter_get_basic)
#undef DBUS_CALL

    bool Load() {
        // Kept loaded: libdbus keeps its one-time set-up (locks, the bus
        // table) to the end of the process, and SDL has usually loaded it.
        so = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (so == nullptr) return false;
        bool all = true;
        // A failed lookup clears all for good but the search goes on; Load then answers false, and
        // the caller must not use the table, since some pointers may be null.
        auto find = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
            all = all && fn != nullptr;
        };
#define DBUS_FIND(name) find(name, #name);
        DBUS_FIND(dbus_error_init)
        DBUS_FIND(dbus_error_free)
        DBUS_FIND(dbus_connection_open_private)
        DBUS_FIND(dbus_connection_close)
        DBUS_FIND(dbus_connection_unref)
        DBUS_FIND(dbus_connection_send_with_reply_and_block)
        DBUS_FIND(dbus_bus_register)
        DBUS_FIND(dbus_bus_name_has_owner)
        DBUS_FIND(dbus_message_new_method_call)
        DBUS_FIND(dbus_message_append_args)
        DBUS_FIND(dbus_message_set_auto_start)
        DBUS_FIND(dbus_message_unref)
        DBUS_FIND(dbus_message_iter_init)
        DBUS_FIND(dbus_message_iter_recurse)
        DBUS_FIND(dbus_message_iter_get_arg_type)
        DBUS_FIND(dbus_message_iter_get_basic)
#undef DBUS_FIND
        return all;
    }
};

// One boolean property of org.a11y.Status; false when it cannot be read.
bool Property(Dbus& d, DBusConnection* c, const char* name) {
    // Sends a Get call and waits for its reply. No memory, an error, a timeout and a value of
    // another type all give false, so the caller can't tell them from a property that is off.
    DBusMessage* call =
        d.dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
    if (call == nullptr) return false;
    const char* iface = "org.a11y.Status";
    // libdbus wants the address of each string pointer, hence the variable iface;
    // DBUS_TYPE_INVALID ends the argument list.
    d.dbus_message_append_args(call, DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    // Without this the bus could start the launcher if it went away after the caller's owner
    // check.
    d.dbus_message_set_auto_start(call, FALSE);
    DBusError error;
    d.dbus_error_init(&error);
    // Blocks for at most 500 ms. The caller may ask for two properties, so a launcher that never
    // answers holds it up for about a second.
    DBusMessage* reply = d.dbus_connection_send_with_reply_and_block(c, call, 500, &error);
    d.dbus_message_unref(call);
    d.dbus_error_free(&error);
    if (reply == nullptr) return false;
    bool on = false;
    DBusMessageIter it, value;
    // Get wraps its result in a variant, which has to be entered before the boolean inside can be
    // read.
    if (d.dbus_message_iter_init(reply, &it) && d.dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
        d.dbus_message_iter_recurse(&it, &value);
        if (d.dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BOOLEAN) {
            // libdbus writes a dbus_bool_t, which is 32 bits wide, so the address of a C++ bool
            // would not do.
            dbus_bool_t b = FALSE;
            d.dbus_message_iter_get_basic(&value, &b);
            on = b != FALSE;
        }
    }
    d.dbus_message_unref(reply);
    return on;
}

}  // namespace

std::string SessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && address[0] != '\0')
        return std::strncmp(address, "autolaunch:", 11) == 0 ? std::string() : std::string(address);
    // Reached only when the address variable is unset or empty; an autolaunch address has already
    // returned "". With XDG_RUNTIME_DIR=/run/user/1000 the result is unix:path=/run/user/1000/bus,
    // given that a socket is there.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] == '\0') return std::string();
    std::string socket = std::string(runtime) + "/bus";
    struct stat st {};
    if (stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return std::string();
    return "unix:path=" + socket;
}

bool SessionBusWantsAccessibility() {
    std::string address = SessionBusAddress();
    if (address.empty()) return false;
    Dbus d;
    if (!d.Load()) return false;
    DBusError error;
    d.dbus_error_init(&error);
    // A private connection belongs to this function alone, so closing it can't cut off other users
    // of libdbus in the process. It must be closed before its last reference is dropped.
    DBusConnection* c = d.dbus_connection_open_private(address.c_str(), &error);
    bool wanted = false;
    if (c != nullptr) {
        // Registering comes first, as the bus takes no other call before it. The owner check is a
        // plain question and starts nothing.
        if (d.dbus_bus_register(c, &error) && d.dbus_bus_name_has_owner(c, "org.a11y.Bus", &error))
            wanted = Property(d, c, "IsEnabled") || Property(d, c, "ScreenReaderEnabled");
        d.dbus_connection_close(c);
        d.dbus_connection_unref(c);
    }
    d.dbus_error_free(&error);
    return wanted;
}

}  // namespace plat::a11y
