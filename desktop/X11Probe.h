// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <string_view>

// What an X server says, read over a connection of our own before the application starts:
// whether it accepts the game, and its DPI, which is how a desktop gives X programs its scale
// (GNOME's settings daemon sets 96 times the scale, times the text scaling). Qt's X11 platform
// scales by DPI / 96.
struct X11Desktop {
    enum class Answer {
        NotAsked, // no display named, or no thread to ask on
        Answered,
        Refused, // it refused the game, or there is no server on the display
        Silent,  // no answer by the deadline: it is stopped, or starts too slowly
    };

    Answer answer = Answer::NotAsked;
    int dpi = 96; // its Xft/DPI setting, else its Xft.dpi resource, else 96

    bool answers() const { return answer == Answer::Answered; }
};

// How long an X server that runs already has to answer beside a Wayland compositor that the game
// can run on instead. Measured here (weston 10 and 14, mutter 43 and 48, idle and under load): 0.2
// to 0.5 ms, 13 ms at worst. An XWayland that starts for this connection takes longer, and is given
// up on: it cannot have been told the desktop's scale.
inline constexpr std::chrono::milliseconds kX11Deadline{250};

// How long an X server has to answer where it may be starting for this connection: an XWayland
// that the compositor starts on demand for its first X client (weston, mutter), and any server
// that is the one display to run on. Measured here: 35 to 256 ms for XWayland to start; 2.6 to
// 5.5 s on new systems under load; an Xvfb that runs, 0.1 ms, 4 ms at worst under load. A server
// that takes longer counts as not answering: one that is stopped never does.
inline constexpr std::chrono::milliseconds kX11StartDeadline{10000};

// Connects to the X server on `display` (DISPLAY's form, with XAUTHORITY's cookie), reads the root
// window's resources and the default screen's XSETTINGS, and disconnects. Nothing is said. A
// server that does not answer by `deadline` is left to answer a connection that nobody reads any
// more.
X11Desktop ProbeX11Desktop(const std::string& display,
                           std::chrono::milliseconds deadline = kX11Deadline);

// The Xft.dpi of a resource database (RESOURCE_MANAGER, one "name:\tvalue" a line), as Qt reads
// it: the last one's integer, or its fraction rounded; 0 where none is positive.
int XftDpiOfResources(std::string_view resources);

// The Xft/DPI of XSETTINGS (_XSETTINGS_SETTINGS, in either byte order), in DPI: the setting is in
// 1/1024 DPI. 0 where there is none, or the data is malformed.
int XftDpiOfXSettings(std::string_view settings);

// The scale that an X program draws at with `dpi`: dpi / 96 rounded down, at least 1, so that
// GNOME's text scaling (1.25) leaves the scale as it is.
int ScaleOfDpi(int dpi);
