#pragma once

#include <chrono>
#include <string>

// What a Wayland compositor offers, read from its registry over a connection of our own before
// the application starts: whether it draws the frames of its windows itself, and at what scale
// its outputs are.
struct WaylandDesktop {
    // Who draws a window's frame, as the compositor answers a window that asks it to.
    enum class Frames {
        Left,    // it has no word for frames (no zxdg_decoration_manager_v1): programs draw their
                 // own, and it frames only X windows (GNOME's mutter, weston)
        Drawn,   // it draws them when asked (sway, KWin with a decoration theme)
        Refused, // it has the word but answers that programs draw their own: it has no frame to
                 // draw, for X windows either (KWin without a decoration theme)
    };

    // Whether a compositor answered, and if not, why.
    enum class Answer {
        NoCompositor, // no socket where Qt's Wayland platform would look (or a handed-over one)
        Answered,     // it said what it offers
        Silent,       // it gave no answer by the deadline: it listens but never accepts, or is
                      // stopped, or floods the connection
        Broken,       // it refused the connection, closed it or sent a protocol error
    };

    Answer answer = Answer::NoCompositor;
    Frames frames = Frames::Left;
    int scale = 1; // the largest scale of its outputs, 1 where none says
    int error = 0; // Broken: the system's error (an errno value); for a
                   // compositor's own, the one that the client library makes of it

    bool reachable() const { return answer == Answer::Answered; }
};

// How long the compositor has to take the connection and answer two round trips. Those here do
// it in a fifth of a millisecond (weston and sway 0.1 to 0.4 ms, mutter 0.2 ms, and 19 ms while
// it was still starting); a quarter of a second leaves that more than ten times over, and no
// player waits for it.
inline constexpr std::chrono::milliseconds kWaylandDeadline{250};

// Connects to the compositor on `displayName` (a socket's name in XDG_RUNTIME_DIR, or its path),
// reads its globals and the scale of each output, asks a toplevel that is never shown for a frame
// where the compositor has a word for frames, and disconnects, all within `deadline`. Without a
// socket there, or where a launcher has handed the program a connection (WAYLAND_SOCKET, which
// is Qt's), it answers NoCompositor at once. What the client library says on standard error (a
// compositor's error) goes there as the game's own lines do (ErrorLine.h).
WaylandDesktop ProbeWaylandDesktop(const std::string& displayName,
                                   std::chrono::milliseconds deadline = kWaylandDeadline);
