#pragma once

// What a Wayland compositor offers, read from its registry over a connection of our own before
// the application starts: whether it draws the frames of its windows itself, and at what scale
// its outputs are.
struct WaylandDesktop {
    bool reachable = false;    // a compositor answered on WAYLAND_DISPLAY (or wayland-0)
    bool serverFrames = false; // it offers zxdg_decoration_manager_v1: it draws frames itself
    int scale = 1;             // the largest scale of its outputs, 1 where none says
};

// Connects to the compositor that Qt's Wayland platform would use, reads its globals and the
// scale of each output, and disconnects. Takes a few milliseconds; without a compositor's socket
// it returns at once, not reachable, and says nothing; so too where a launcher has handed the
// program a connection of its own (WAYLAND_SOCKET), which is left to Qt.
WaylandDesktop ProbeWaylandDesktop();
