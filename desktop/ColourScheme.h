#pragma once

#include <QPalette>

// Whether the desktop asks programs for light or dark colours: GNOME's Dark Style (color-scheme
// in the settings portal), KDE's colour scheme.
enum class ColourScheme { Unknown, Light, Dark };

// The game's colours follow the desktop's scheme, at start and whenever it changes: the
// palette of Qt's platform theme, unless the desktop asks for dark colours and that palette is
// light (Qt's GTK theme keeps the light palette of a light GTK theme under GNOME's Dark Style),
// where the game takes a dark palette of its own. Qt tells the scheme from 6.5 on
// (QStyleHints::colorScheme); with an earlier Qt the game has the theme's palette alone, which is
// dark where the GTK theme is (Adwaita-dark) or KDE's colours are. Call it once the application
// exists, before the first window is made.
void FollowColourScheme();

// The palette for the scheme where the platform theme gives `theme`: `theme` itself, or
// DarkPalette() where the scheme is dark and `theme` is light.
QPalette PaletteFor(ColourScheme scheme, const QPalette& theme);

// Light text on dark grounds, in every role and colour group that the game's widgets and Qt's
// styles use.
QPalette DarkPalette();

// Whether a palette is dark: its window is darker than the text on it.
bool IsDark(const QPalette& palette);

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white). Text wants 4.5,
// the edges and glyphs of controls 3.
double Contrast(const QColor& a, const QColor& b);
