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

// How long the X server has to answer. One that runs answers in half a millisecond; weston
// starts its XWayland for the first client that asks, which then waits 80 ms here; a second
// leaves that more than ten times over.
inline constexpr std::chrono::milliseconds kX11Deadline{1000};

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
