// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11Probe.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace {

template <typename Reply> using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// A property of `window`, whole, as bytes; empty where there is none.
std::string PropertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    // Up to 1 MiB, in 32-bit units as the protocol counts.
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, window, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 18),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

xcb_atom_t AtomOf(xcb_connection_t* connection, const std::string& name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, true, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The XSETTINGS of screen `number`, from the window that owns its settings selection.
std::string XSettingsOf(xcb_connection_t* connection, int number)
{
    const xcb_atom_t selection = AtomOf(connection, "_XSETTINGS_S" + std::to_string(number));
    const xcb_atom_t settings = AtomOf(connection, "_XSETTINGS_SETTINGS");
    if (selection == XCB_ATOM_NONE || settings == XCB_ATOM_NONE)
        return {};
    const ReplyOf<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return {};
    return PropertyOf(connection, owner->owner, settings);
}

xcb_screen_t* ScreenOf(xcb_connection_t* connection, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; ++i, xcb_screen_next(&screens)) {
        if (i == number)
            return screens.data;
    }
    return nullptr;
}

// An integer, blanks around it allowed, or a fraction rounded to the nearest; 0 for anything
// else.
int NumberIn(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    int whole = 0;
    const char* end = text.data() + text.size();
    if (const auto [at, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && at == end)
        return whole;
    double fraction = 0;
    if (const auto [at, error] = std::from_chars(text.data(), end, fraction);
        error == std::errc() && at == end && fraction >= 0 && fraction < 1e6)
        return static_cast<int>(std::lround(fraction));
    return 0;
}

// Reads the numbers of an XSETTINGS blob in its own byte order, never past its end.
class SettingsReader {
public:
    explicit SettingsReader(std::string_view bytes) : bytes(bytes) {}

    bool Skip(std::size_t count)
    {
        if (count > bytes.size() - at)
            return false;
        at += count;
        return true;
    }
    bool Card(int size, std::uint32_t& value)
    {
        if (static_cast<std::size_t>(size) > bytes.size() - at)
            return false;
        value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte =
                static_cast<unsigned char>(bytes[at + (mostFirst ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        at += static_cast<std::size_t>(size);
        return true;
    }
    bool Text(std::size_t size, std::string_view& text)
    {
        if (size > bytes.size() - at)
            return false;
        text = bytes.substr(at, size);
        at += size;
        return true;
    }
    // Skips to the next multiple of four bytes after a piece of `size` bytes.
    bool Pad(std::size_t size) { return Skip((4 - size % 4) % 4); }
    void SetByteOrder(bool mostSignificantFirst) { mostFirst = mostSignificantFirst; }

private:
    std::string_view bytes;
    std::size_t at = 0;
    bool mostFirst = false;
};

} // namespace

int XftDpiOfResources(std::string_view resources)
{
    // As Qt reads it: the last "Xft.dpi:" line, with its tab, that holds a number.
    constexpr std::string_view name = "Xft.dpi:\t";
    int dpi = 0;
    while (!resources.empty()) {
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = resources.substr(0, end);
        if (line.substr(0, name.size()) == name) {
            if (const int value = NumberIn(line.substr(name.size())); value > 0)
                dpi = value;
        }
        resources.remove_prefix(std::min(end + 1, resources.size()));
    }
    return dpi;
}

int XftDpiOfXSettings(std::string_view settings)
{
    // The XSETTINGS format of freedesktop.org: a byte order, 3 bytes of padding, a serial, the
    // count of settings; then each setting: its type (0 a number, 1 a text, 2 a colour), a byte
    // of padding, its name's length and its name padded to four bytes, the serial of its last
    // change, and its value.
    SettingsReader reader(settings);
    std::uint32_t order = 0, count = 0, ignored = 0;
    if (!reader.Card(1, order) || order > 1)
        return 0;
    reader.SetByteOrder(order == 1);
    if (!reader.Skip(3) || !reader.Card(4, ignored) || !reader.Card(4, count))
        return 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t type = 0, length = 0;
        std::string_view name;
        if (!reader.Card(1, type) || !reader.Skip(1) || !reader.Card(2, length) ||
            !reader.Text(length, name) || !reader.Pad(length) || !reader.Card(4, ignored))
            return 0;
        switch (type) {
        case 0: {
            std::uint32_t value = 0;
            if (!reader.Card(4, value))
                return 0;
            if (name == "Xft/DPI") {
                const auto signedValue = static_cast<std::int32_t>(value);
                return signedValue > 0 ? signedValue / 1024 : 0;
            }
            break;
        }
        case 1: {
            std::uint32_t size = 0;
            std::string_view text;
            if (!reader.Card(4, size) || !reader.Text(size, text) || !reader.Pad(size))
                return 0;
            break;
        }
        case 2:
            if (!reader.Skip(8))
                return 0;
            break;
        default:
            return 0;
        }
    }
    return 0;
}

int ScaleOfDpi(int dpi)
{
    return std::max(1, dpi / 96);
}

namespace {

X11Desktop ReadX11Desktop(const std::string& display)
{
    X11Desktop desktop;
    int number = 0;
    xcb_connection_t* connection = xcb_connect(display.c_str(), &number);
    desktop.answer = X11Desktop::Answer::Refused;
    if (xcb_connection_has_error(connection) == 0) {
        if (xcb_screen_t* screen = ScreenOf(connection, number)) {
            desktop.answer = X11Desktop::Answer::Answered;
            int dpi =
                XftDpiOfResources(PropertyOf(connection, screen->root, XCB_ATOM_RESOURCE_MANAGER));
            if (const int settings = XftDpiOfXSettings(XSettingsOf(connection, number)))
                dpi = settings;
            if (dpi > 0)
                desktop.dpi = dpi;
        }
    }
    xcb_disconnect(connection);
    return desktop;
}

} // namespace

X11Desktop ProbeX11Desktop(const std::string& display, std::chrono::milliseconds deadline)
{
    if (display.empty())
        return {};
    // xcb blocks until the server answers: on a thread of its own, left behind should the server
    // not answer in time. Without a thread, no server is asked.
    try {
        std::packaged_task<X11Desktop()> probe([display] { return ReadX11Desktop(display); });
        std::future<X11Desktop> desktop = probe.get_future();
        std::thread asking(std::move(probe));
        if (desktop.wait_for(deadline) == std::future_status::ready) {
            asking.join();
            return desktop.get();
        }
        asking.detach();
        return {.answer = X11Desktop::Answer::Silent};
    } catch (const std::system_error&) {
        return {};
    }
}
