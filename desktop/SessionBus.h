// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <string>

// The session bus, found as libdbus finds it and asked before the application starts. Qt asks it
// at start-up (for the desktop's global menu, and for accessibility) and would wait for ever on
// one that gives no answer; and where none is set, D-Bus would start one for the game through the
// X server (autolaunch), which outlives the game.
struct SessionBus {
    enum class Answer {
        None, // none set, and no bus of the user's in XDG_RUNTIME_DIR
        Answered,
        Silent, // no answer by the deadline: it never accepts, or it is stopped
        Broken, // no bus there, a refused or closed connection, or an address libdbus cannot read
    };

    Answer answer = Answer::None;
    std::string address; // as asked
};

// How long the bus has to accept the connection, authenticate it and answer Hello. Measured here
// (dbus-daemon 1.14, idle and under load): 0.2 ms, 7 ms at worst. A bus given up on costs the
// global menu and accessibility, so it gets more than a hundred times that.
inline constexpr std::chrono::milliseconds kSessionBusDeadline{1000};

// The session bus's address: `set` (DBUS_SESSION_BUS_ADDRESS) where it is not empty, less its
// autolaunch: entries; else the user's bus in `runtimeFolder` (XDG_RUNTIME_DIR), a socket named
// bus that the user owns; else none (empty). Either may be null.
std::string SessionBusAddress(const char* set, const char* runtimeFolder);

// Connects to the bus at `address` and says Hello, as every client of a bus does first, all
// within `deadline`, over a connection of its own that it closes; nothing is said.
SessionBus ProbeSessionBus(const std::string& address,
                           std::chrono::milliseconds deadline = kSessionBusDeadline);

// The session bus that the environment names, asked.
SessionBus FindSessionBus();

// DBUS_SESSION_BUS_ADDRESS for Qt and the libraries it loads: the bus's address where it
// answered, else "disabled:", the address that GLib's tests give for no bus, which libdbus and
// GLib refuse at once, as any of no known kind, and so neither asks a bus nor starts one.
QByteArray SessionBusForQt(const SessionBus& bus);

// The line for standard error, translated, that says that the bus gave no answer and what the
// game goes without; empty where there is nothing to say.
QString WhyNoSessionBus(const SessionBus& bus);
