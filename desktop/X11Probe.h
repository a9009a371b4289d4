// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string_view>

// What an X server says, read over a connection of our own before the application starts:
// whether it accepts the game, and its DPI, which is how a desktop gives X programs its scale
// (GNOME's settings daemon sets 96 times the scale, times the text scaling). Qt's X11 platform
// scales by DPI / 96.
struct X11Desktop {
    bool answers = false; // the server on DISPLAY accepted a connection
    int dpi = 96;         // its Xft/DPI setting, else its Xft.dpi resource, else 96
};

// How long an X server that runs already has to answer. Measured here (weston 10 and 14, mutter 43
// and 48, idle and under load): 0.2 to 0.5 ms, 13 ms at worst. An XWayland that starts for this
// connection takes longer, and is given up on: it cannot have been told the desktop's scale.
inline constexpr std::chrono::milliseconds kX11Deadline{250};

// How long an XWayland has to answer where the compositor starts it on demand for its first X
// client (weston, mutter), so that nothing else can have started it. Measured here: 35 to 256 ms;
// 2.6 to 5.5 s on new systems under load. A server that takes longer counts as not answering.
inline constexpr std::chrono::milliseconds kX11StartDeadline{10000};

// Connects to the X server on DISPLAY (with XAUTHORITY's cookie), reads the root window's
// resources and the default screen's XSETTINGS, and disconnects. Without DISPLAY, or where the
// server refuses the game or does not answer by `deadline`, it does not answer; nothing is said.
X11Desktop ProbeX11Desktop(std::chrono::milliseconds deadline = kX11Deadline);

// The Xft.dpi of a resource database (RESOURCE_MANAGER, one "name:\tvalue" a line), as Qt reads
// it: the last one's integer, or its fraction rounded; 0 where none is positive.
int XftDpiOfResources(std::string_view resources);

// The Xft/DPI of XSETTINGS (_XSETTINGS_SETTINGS, in either byte order), in DPI: the setting is in
// 1/1024 DPI. 0 where there is none, or the data is malformed.
int XftDpiOfXSettings(std::string_view settings);

// The scale that an X program draws at with `dpi`: dpi / 96 rounded down, at least 1, so that
// GNOME's text scaling (1.25) leaves the scale as it is.
int ScaleOfDpi(int dpi);
