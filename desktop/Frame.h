// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the game's top-level windows are framed, and so which window system they are on. Chosen
// once at start-up (FrameFor, FramePlan.h), for every window of the game.
enum class Frame {
    Desktop,     // the desktop's frame, on Wayland or on a platform that is neither (offscreen)
    X11,         // the X window manager's frame, or none without one, on X11
    OwnTitleBar, // a title bar of the game's own (TitleBar.h), on Wayland
};
