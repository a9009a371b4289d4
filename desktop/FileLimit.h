// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The files that the game may have open at once (ulimit -n): its connections to the display and
// the session bus, the event loop's wake-ups, the files it reads. It opens about 12 on X11, 18 on
// Wayland with a session bus and accessibility; with fewer, Qt finds no platform plugin, GLib
// aborts, or windows stay unpainted.

// The least that the game starts with.
constexpr long kFilesNeeded = 64;

// Where the soft limit (ulimit -S -n) is below kFilesNeeded, raises it as far as the hard limit
// allows, to 1,024 at most (the usual default: select() takes no more). Returns the soft limit:
// more than any need where there is none or it cannot be read.
long MakeRoomForFiles();

// The line for standard error, translated, where the hard limit (ulimit -n) holds the files
// below kFilesNeeded.
QString TooFewFiles(long limit);
