#pragma once

#include <QString>

// The name that the desktop knows the game by: the desktop entry's file name (without
// ".desktop"), the window class on X11 (WM_CLASS, and StartupWMClass in the entry) and the app id
// on Wayland are all this one, so that a shell shows the running game under its own entry.
inline const QString kGameId = QStringLiteral("org.glorvane.glorvane");

// Gives the application the game's identity and its icon, from the bitmaps built into the
// program, so that every window of the game (its message boxes too) shows the icon, whether the
// game runs from the build folder or installed. Call it once the application exists and before
// the first window is made.
void SetGameIdentity();
