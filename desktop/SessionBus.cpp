// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SessionBus.h"

#include "Translations.h"

#include <dbus/dbus.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

// The entries of an address list ("unix:path=/run/user/1000/bus;autolaunch:"), in their order,
// less those that start a bus. A value holds no ';' or ':' unescaped.
std::string WithoutAutolaunch(std::string_view addresses)
{
    std::string kept;
    while (!addresses.empty()) {
        const std::size_t end = std::min(addresses.find(';'), addresses.size());
        const std::string_view entry = addresses.substr(0, end);
        if (!entry.empty() && entry.substr(0, entry.find(':')) != "autolaunch")
            kept.append(kept.empty() ? "" : ";").append(entry);
        addresses.remove_prefix(std::min(end + 1, addresses.size()));
    }
    return kept;
}

} // namespace

std::string SessionBusAddress(const char* set, const char* runtimeFolder)
{
    if (set && *set)
        return WithoutAutolaunch(set);
    if (!runtimeFolder || !*runtimeFolder)
        return {};
    // As libdbus looks for it.
    const std::string path = std::string(runtimeFolder) + "/bus";
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
        status.st_uid != ::getuid())
        return {};
    char* escaped = dbus_address_escape_value(path.c_str());
    if (!escaped)
        return {};
    std::string address = std::string("unix:path=") + escaped;
    dbus_free(escaped);
    return address;
}

SessionBus ProbeSessionBus(const std::string& address, std::chrono::milliseconds deadline)
{
    SessionBus bus{.address = address};
    if (address.empty())
        return bus;
    const Clock::time_point by = Clock::now() + deadline;
    bus.answer = SessionBus::Answer::Broken;
    DBusError error;
    dbus_error_init(&error);
    // A connection of its own, never one that Qt would share. libdbus's blocking calls would wait
    // for ever for the authentication; its read and write with a timeout, by the deadline, do not.
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    dbus_error_free(&error);
    if (!connection)
        return bus;
    DBusMessage* hello = dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                      DBUS_INTERFACE_DBUS, "Hello");
    DBusPendingCall* call = nullptr;
    if (hello && dbus_connection_send_with_reply(connection, hello, &call, DBUS_TIMEOUT_INFINITE) &&
        call) {
        while (!dbus_pending_call_get_completed(call)) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(by - Clock::now());
            if (left.count() <= 0 ||
                !dbus_connection_read_write_dispatch(connection, static_cast<int>(left.count())))
                break;
        }
        if (!dbus_pending_call_get_completed(call)) {
            if (dbus_connection_get_is_connected(connection))
                bus.answer = SessionBus::Answer::Silent;
        } else if (DBusMessage* reply = dbus_pending_call_steal_reply(call)) {
            // Else an error: the connection closed, or the bus refused.
            if (dbus_message_get_type(reply) == DBUS_MESSAGE_TYPE_METHOD_RETURN)
                bus.answer = SessionBus::Answer::Answered;
            dbus_message_unref(reply);
        }
        dbus_pending_call_unref(call);
    }
    if (hello)
        dbus_message_unref(hello);
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return bus;
}

SessionBus FindSessionBus()
{
    return ProbeSessionBus(
        SessionBusAddress(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR")));
}

QByteArray SessionBusForQt(const SessionBus& bus)
{
    if (bus.answer == SessionBus::Answer::Answered)
        return QByteArray::fromStdString(bus.address);
    return "disabled:";
}

QString WhyNoSessionBus(const SessionBus& bus)
{
    if (bus.answer != SessionBus::Answer::Silent)
        return {};
    //: %1: the session bus's address (DBUS_SESSION_BUS_ADDRESS), such as
    //: "unix:path=/run/user/1000/bus", %2: a time in milliseconds. One line on standard error.
    //: "The global menu": the desktop's menu bar that shows the menus of the active window.
    return Translated("StartUp",
                      QT_TRANSLATE_NOOP("StartUp", "glorvane: the session bus at %1 gave no "
                                                   "answer within %2 ms. The game runs without it, "
                                                   "and so without the global menu and without "
                                                   "accessibility."))
        .arg(QString::fromStdString(bus.address))
        .arg(kSessionBusDeadline.count());
}
