#pragma once

#include "WaylandProbe.h"

#include <QByteArray>

// How the game gets the frame that its windows need on the desktop it starts on: a caption, a
// minimise button where the desktop shows one, a close box, and no maximise button; crisp at the
// desktop's scale; and nothing the compositor does to it may end the game.
//
// X11 window managers and the Wayland compositors that draw frames themselves (KWin, sway and
// the other wlroots compositors) give all of that to a window of fixed size. Where a Wayland
// compositor leaves the frame to the program (weston, GNOME's mutter), Qt would draw one with a
// maximise button that it cannot hide, and such a compositor may impose a size (maximised,
// fullscreen) that a fixed window cannot take, which ends the connection. There the game runs
// through XWayland, whose windows get the compositor's own frame, when every output is at
// scale 1; at a larger scale XWayland would show an enlarged, blurred picture, so the game runs
// natively and draws its own title bar.
struct DesktopFacts {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM as the player set it; empty when not set
    WaylandDesktop wayland;    // what the compositor offers; not reachable on X11
    bool x11Reachable = false; // an X server (XWayland, say) is there to connect to
};

struct FramePlan {
    // The platform plugin to ask Qt for; empty leaves the choice to Qt, or to the player.
    QByteArray platform;
    // On Qt's Wayland platform, the game's windows draw their own title bar and take any size
    // from the compositor that is not smaller than their own.
    bool ownTitleBarOnWayland = false;

    bool operator==(const FramePlan&) const = default;
};

// The player's QT_QPA_PLATFORM is always honoured; no desktop is ever told by its name.
FramePlan PlanFrame(const DesktopFacts& facts);

// The facts of the desktop that the process is started on: the environment, the Wayland
// compositor's registry (asked only when Wayland may be used), and whether DISPLAY names an X
// server whose socket is there.
DesktopFacts ReadDesktopFacts();
