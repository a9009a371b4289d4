// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The line for standard error, translated, where Qt cannot paint windows on the screen of the
// platform that started; empty where it can. Qt's X11 plugin has no image to paint into on a
// screen of 8-bit colour, and its widgets crash there. Call it once the game's identity is set
// (GameIdentity.h): the X11 plugin takes the window class of all windows from the first.
QString WhyWindowsCannotBePainted();
