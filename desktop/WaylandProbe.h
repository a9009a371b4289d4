// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>

// What a Wayland compositor offers, read from its registry over a connection of our own before
// the application starts: whether it draws server-side decorations, and its outputs' scale.
struct WaylandDesktop {
    // Who decorates a window, as the compositor answers one that asks for server-side decorations.
    enum class Frames {
        Left,  // no xdg-decoration: clients decorate themselves, and the compositor decorates only
               // X windows (mutter, weston)
        Drawn, // server-side decorations (sway, KWin with a decoration theme)
        Refused, // xdg-decoration, but client-side: the compositor decorates no window, X windows
                 // neither (KWin without a decoration theme)
    };

    enum class Answer {
        NoCompositor, // no socket, or a connection handed over in WAYLAND_SOCKET
        Answered,
        Silent, // no answer by the deadline: it accepts nothing (and its queue of connections may
                // be full), is stopped, or floods the connection
        Broken, // it refused or closed the connection, or sent a protocol error
    };

    Answer answer = Answer::NoCompositor;
    Frames frames = Frames::Left;
    int scale = 1; // the largest scale of its outputs, 1 where none says
    int error = 0; // Broken: an errno value; for a protocol error, the one that libwayland gives

    bool reachable() const { return answer == Answer::Answered; }
};

// How long the compositor has to accept the connection and answer two round trips. Those here
// take 0.1 to 0.4 ms (19 ms while starting); 250 ms leaves ten times that and more, and no player
// notices it.
inline constexpr std::chrono::milliseconds kWaylandDeadline{250};

// Connects to the compositor on `displayName` (a socket's name in XDG_RUNTIME_DIR, or its path),
// reads its globals and its outputs' scale, asks an unmapped toplevel for server-side
// decorations where it has xdg-decoration, and disconnects, all within `deadline`. Without a
// socket there, or with a connection handed over in WAYLAND_SOCKET (which is Qt's), it answers
// NoCompositor at once. What libwayland logs (a protocol error) goes to standard error as the
// game's own lines do (ErrorLine.h).
WaylandDesktop ProbeWaylandDesktop(const std::string& displayName,
                                   std::chrono::milliseconds deadline = kWaylandDeadline);
