// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourScheme.h"

#include <QApplication>
#include <QColor>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

// Reads the desktop's colour scheme from Qt and swaps the application's palette to match, with
// helpers that build the dark palette and measure colours. FollowColourScheme runs
// FollowDesktopScheme once and again on each change that Qt signals. Each run first drops a
// palette set by an earlier run, then lets PaletteFor choose between the theme's palette and
// DarkPalette. The flag ownPalette carries between runs whether there is one to drop.
ColourScheme DesktopScheme()
{
    // QStyleHints::colorScheme came with Qt 6.5; Qt 6.4 (Debian 12) has none.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Light:
        return ColourScheme::Light;
    case Qt::ColorScheme::Dark:
        return ColourScheme::Dark;
    case Qt::ColorScheme::Unknown:
        break;
    }
#endif
    return ColourScheme::Unknown;
}

// Whether the application's palette is the game's dark one rather than the theme's.
bool ownPalette = false;

void FollowDesktopScheme()
{
    // The theme's palette must be back before it is read below. Otherwise, after a change from
    // dark to light, PaletteFor would be handed the game's dark palette as the theme, return it
    // unchanged, and the windows would stay dark.
    if (ownPalette) {
        // A palette that resolves no colour gives the application the theme's palette again.
        QPalette none(Qt::black);
        none.setResolveMask(0);
        QApplication::setPalette(none);
        ownPalette = false;
    }
    const QPalette theme = QApplication::palette();
    const QPalette wanted = PaletteFor(DesktopScheme(), theme);
    // Where the theme's palette will do, nothing is set and ownPalette stays false, so the next
    // run has nothing to undo.
    if (wanted != theme) {
        QApplication::setPalette(wanted);
        ownPalette = true;
    }
}

} // namespace

void FollowColourScheme()
{
    // The signal below tells only of later changes, so the present scheme is applied here.
    FollowDesktopScheme();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp,
                     &FollowDesktopScheme);
#endif
}

QPalette PaletteFor(ColourScheme scheme, const QPalette& theme)
{
    // Only a dark scheme over a light theme replaces the palette: Light and Unknown keep the
    // theme's, even a dark one.
    return scheme == ColourScheme::Dark && !IsDark(theme) ? DarkPalette() : theme;
}

QPalette DarkPalette()
{
    // GNOME's dark greys, the input boxes lighter than the window, and its blue for selections.
    const QColor text(0xff, 0xff, 0xff);
    const QColor window(0x24, 0x24, 0x24);
    const QColor base(0x3a, 0x3a, 0x3a);
    const QColor button(0x30, 0x30, 0x30);
    const QColor highlight(0x1c, 0x71, 0xd8);
    const QColor disabledText(0x9a, 0x9a, 0x9a);
    // This constructor works out the remaining roles, such as the bevel shades, from these two
    // colours; the calls below then override single roles.
    QPalette palette(button, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::HighlightedText, text);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, text);
    palette.setColor(QPalette::Disabled, QPalette::ToolTipText, text);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::All, QPalette::Base, base);
    palette.setColor(QPalette::All, QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::All, QPalette::ToolTipBase, QColor(0x38, 0x38, 0x38));
    palette.setColor(QPalette::All, QPalette::BrightText, QColor(0xff, 0x7b, 0x63));
    palette.setColor(QPalette::All, QPalette::Link, QColor(0x99, 0xc1, 0xf1));
    palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(0xdc, 0x8a, 0xdd));
    return palette;
}

bool IsDark(const QPalette& palette)
{
    // Equal lightness counts as not dark. DarkPalette itself passes: its window has lightness 36,
    // its text 255.
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter, and 0.05
    // keeps the divisor above zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
