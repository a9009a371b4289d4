// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Frame.h"
#include "WaylandProbe.h"
#include "X11Probe.h"

#include <QByteArray>
#include <QString>

#include <chrono>

// The platform and decorations that the game starts with. Its windows want a title, a minimise
// button where the desktop has one, a close button and no maximise button, drawn sharp at the
// desktop's scale, and nothing the compositor does to them may end the game.
//
// X11 window managers, and Wayland compositors with server-side decorations (KWin, sway), give
// that to a fixed-size window. A compositor without them (mutter, weston) leaves the decorations
// to Qt, whose have a maximise button that cannot be hidden. There the game runs through
// XWayland, whose windows the compositor decorates, where the X server accepts the game and its
// DPI matches the compositor's scale (mutter gives X programs 96 DPI times its scale, and does
// not upscale their windows). Where it does not (weston at scale 2 upscales X windows, an X
// server refuses the game, or there is none), and where the compositor decorates nothing (KWin
// without a decoration theme), the game runs on Wayland with a title bar of its own.
struct DesktopFacts {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM; empty where it is not set
    WaylandDesktop wayland;    // the Wayland compositor's answer
    X11Desktop x11;            // the X server's answer (XWayland's, say)
    // WAYLAND_DISPLAY, or wayland-0 where it is not set or empty: a socket's name in
    // XDG_RUNTIME_DIR, or its path.
    QByteArray waylandDisplay = "wayland-0";
    QByteArray x11Display = {}; // DISPLAY; empty where it is not set
};

struct FramePlan {
    // Qt's platform plugins to try, in order (-platform); empty leaves the choice to Qt and to
    // QT_QPA_PLATFORM.
    QByteArray platform;
    // On Wayland, the windows draw their own title bar and take any size that the compositor
    // gives that is not below their own.
    bool ownTitleBarOnWayland = false;
    // No platform can start: the player chose Wayland alone and the compositor failed
    // (WhyNotWayland), or the X server that the game would run on gave no answer (WhyNotX11). Qt
    // would hang on a compositor or an X server that does not answer, and abort on a broken
    // connection.
    bool cannotStart = false;
    // DISPLAY is not handed to Qt: its X server gave no answer, and Qt would wait for it for
    // ever. Qt tries the other platforms only.
    bool withoutX11Display = false;
};

// Keeps the player's QT_QPA_PLATFORM, less its Wayland plugins where the compositor failed and
// its X11 plugin where the X server gave no answer. No desktop is recognised by its name.
FramePlan PlanFrame(const DesktopFacts& facts);

// How the windows are framed on `platform`, the plugin that Qt started
// (QGuiApplication::platformName()).
Frame FrameFor(const FramePlan& plan, const QByteArray& platform);

// Reads the environment, the Wayland compositor's globals and the X server's settings, each only
// where it can matter: the X server wherever Qt may start on it, save beside a compositor that
// answers and frames windows itself (or frames none), where Qt's choice is left alone.
DesktopFacts ReadDesktopFacts();

// How long the X server has to answer. Where the game would start on it (no compositor answers,
// or the player chose X11 first), and beside a compositor that decorates only X windows, at scale
// 1, where any answer means XWayland, which the compositor may start for this very connection
// (weston and mutter start it on demand): kX11StartDeadline. Elsewhere only a server that runs
// already counts, as only such a one can have been told the desktop's scale: kX11Deadline.
std::chrono::milliseconds X11DeadlineFor(const DesktopFacts& facts);

// The line for standard error, translated, that says why a Wayland compositor that is there is
// not used (no answer in time, or a broken connection) and, unless the player chose the
// platform, what the game does instead; empty where there is nothing to say.
QString WhyNotWayland(const DesktopFacts& facts);

// The line for standard error, translated, that says that the X server that the game would start
// on gave no answer and, where no Wayland compositor is there either, that the game then cannot
// start; empty where there is nothing to say (an X server given up on beside a compositor that
// the game runs on says nothing).
QString WhyNotX11(const DesktopFacts& facts);
