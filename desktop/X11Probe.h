#pragma once

#include <chrono>
#include <string_view>

// What an X server (XWayland, say) says to the game, read over a connection of our own before the
// application starts: whether it takes the game as a client at all, and at how many dots per
// inch it asks programs to draw, which is how a desktop tells its X programs its scale (GNOME's
// settings daemon publishes 96 x its scale, times the text scaling). Qt's X11 platform draws at
// that many dots per inch over 96.
struct X11Desktop {
    bool answers = false; // the server that DISPLAY names accepted a connection
    int dpi = 96;         // its Xft/DPI setting, or else its Xft.dpi resource; 96 where neither is
};

// How long an X server that runs already has to answer. Measured here (weston 10 and 14, mutter 43
// and 48, idle, under stress --cpu 15 and beside three builds): 0.2 to 0.5 ms, 13 ms at worst; a
// quarter of a second leaves that almost twenty times over. An XWayland that starts for this very
// connection takes longer, and is given up on: it cannot have been told the desktop's scale.
inline constexpr std::chrono::milliseconds kX11Deadline{250};

// How long an XWayland has to answer where the compositor starts it for its first X client, as
// weston and GNOME's mutter (in a session of its own) do, so that nothing else may have started it
// yet. Measured here: 35 to 153 ms from the first connection to the answer with its files in the
// page cache (idle, under stress --cpu 15, beside three builds), 194 to 256 ms without; 2.6 to
// 5.5 s seen on brand-new systems, several of them building side by side. Ten seconds leaves the
// slowest almost twice over; a server that takes longer is given up on as one that does not
// answer.
inline constexpr std::chrono::milliseconds kX11StartDeadline{10000};

// Connects to the X server that Qt's X11 platform would use (DISPLAY, with XAUTHORITY's
// cookie), reads the root window's resources and the XSETTINGS of the default screen, and
// disconnects. Without DISPLAY, or when the server refuses the game or gives no answer by the
// deadline, it returns not answering, and says nothing.
X11Desktop ProbeX11Desktop(std::chrono::milliseconds deadline = kX11Deadline);

// The Xft.dpi of a resource database as the root window's RESOURCE_MANAGER holds it, one
// "name:\tvalue" a line, as Qt reads it: the last such line's whole number, or its fraction
// rounded; 0 where it names no positive number.
int XftDpiOfResources(std::string_view resources);

// The Xft/DPI of the XSETTINGS that a settings manager publishes (the _XSETTINGS_SETTINGS
// property, in either byte order), in dots per inch: the setting is in 1024ths of one. 0 where the
// settings hold none, or are not well formed.
int XftDpiOfXSettings(std::string_view settings);

// How many times larger than at 96 dots per inch an X program draws at `dpi`: its whole part,
// and never less than 1, so that GNOME's text scaling (1.25, say) leaves the scale as it is.
int ScaleOfDpi(int dpi);
