#pragma once

#include "Frame.h"
#include "WaylandProbe.h"
#include "X11Probe.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// How the game gets the frame that its windows need on the desktop it starts on: a caption, a
// minimise button where the desktop shows one, a close box, and no maximise button; sharp, and
// at the desktop's scale; and nothing the compositor does to it may end the game.
//
// X11 window managers and the Wayland compositors that draw frames themselves (KWin, sway and
// the other wlroots compositors) give all of that to a window of fixed size. Where a Wayland
// compositor leaves the frame to the program (GNOME's mutter, weston), Qt would draw one with a
// maximise button that it cannot hide. There the game runs through XWayland, whose windows get
// the compositor's own frame, wherever the X server answers the game and draws at the Wayland
// desktop's scale (GNOME publishes its scale to X programs as their dots per inch, and does not
// enlarge their windows). Where it does not (weston at scale 2 enlarges and blurs them, an X
// server may refuse the game, or there is none), and where the compositor has no frame to draw
// at all (KWin without a decoration theme), the game runs natively and draws its own title bar.
struct DesktopFacts {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM as the player set it; empty when not set
    WaylandDesktop wayland;    // what the compositor offers; not reachable on X11
    X11Desktop x11;            // what the X server (XWayland, say) says; not answering without one
    // WAYLAND_DISPLAY, or wayland-0 where it is not set or empty: a socket's name in
    // XDG_RUNTIME_DIR, or its path.
    QByteArray waylandDisplay = "wayland-0";
};

struct FramePlan {
    // The platform plugins to ask Qt for, the first that starts; empty leaves the choice to
    // Qt (Wayland, then X11), or to the player.
    QByteArray platform;
    // Wherever the game ends up on Qt's Wayland platform, its windows draw their own title bar
    // and take any size from the compositor that is not smaller than their own.
    bool ownTitleBarOnWayland = false;
    // No platform can start: the player chose Wayland alone, and the compositor failed (as
    // WhyNotWayland says). Qt would wait for ever on a compositor that gives no answer, and end
    // the game in words of its own, or none, on one that breaks the connection.
    bool cannotStart = false;
};

// The player's QT_QPA_PLATFORM is always honoured, less its Wayland platforms where the compositor
// failed; no desktop is ever told by its name.
FramePlan PlanFrame(const DesktopFacts& facts);

// How the game's windows are framed on `platform`, the platform plugin that Qt started
// (QGuiApplication::platformName()) as the plan asked.
Frame FrameFor(const FramePlan& plan, const QByteArray& platform);

// The facts of the desktop that the process is started on: the environment, the Wayland
// compositor's registry and the X server's settings, each asked only when it may count.
DesktopFacts ReadDesktopFacts();

// How long the X server has to answer the game, beside the Wayland desktop it found. Beside a
// compositor that frames X windows only, at scale 1, any answer means XWayland, and the server
// may be one that the compositor starts for this very connection (weston and GNOME start XWayland
// for its first client): kX11StartDeadline. Elsewhere only a server that runs already counts, as
// only such a one can have told X programs the desktop's scale (a compositor that failed starts
// none): kX11Deadline.
std::chrono::milliseconds X11DeadlineBeside(const WaylandDesktop& wayland);

// The line for standard error, in the player's language, that says why a Wayland compositor
// that is there is not used (it gave no answer in time, or broke the connection) and what the
// game does instead; empty when there is nothing to say.
QString WhyNotWayland(const DesktopFacts& facts);
