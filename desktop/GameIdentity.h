// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The desktop file's name (without ".desktop"), the X11 window class (WM_CLASS, and
// StartupWMClass in the desktop file) and the Wayland app id, so that a shell shows the running
// game under its own entry.
inline const QString kGameId = QStringLiteral("org.glorvane.glorvane");

// Sets the application's name, desktop file name and window icon, the icon from the bitmaps built
// into the program, so that every window shows it, installed or not. Call it once the application
// exists, before the first window is made.
void SetGameIdentity();
