// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

// The desktop's colour scheme: GNOME's Dark Style (color-scheme in the settings portal), KDE's
// colour scheme.
enum class ColourScheme { Unknown, Light, Dark };

// Makes the application's palette follow the desktop's colour scheme, now and whenever it
// changes: the platform theme's palette, or DarkPalette() where the scheme is dark and that
// palette is light (Qt's GTK theme keeps a light GTK theme's palette under GNOME's Dark Style).
// Qt reports the scheme from 6.5 on (QStyleHints::colorScheme); before, the theme's palette is
// used as it is. Call it once the application exists, before the first window is made.
void FollowColourScheme();

// `theme`, the platform theme's palette, or DarkPalette() where `scheme` is dark and `theme` is
// light.
QPalette PaletteFor(ColourScheme scheme, const QPalette& theme);

// Light text on dark backgrounds, in every role and colour group that the game's widgets and Qt's
// styles use.
QPalette DarkPalette();

// Whether the palette's window is darker than its window text.
bool IsDark(const QPalette& palette);

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white). Text needs
// 4.5, controls' edges and glyphs 3.
double Contrast(const QColor& a, const QColor& b);
