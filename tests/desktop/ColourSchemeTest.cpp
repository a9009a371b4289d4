// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourScheme.h"

#include <QColor>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// A theme's palette of that window colour, with text in the other.
QPalette Theme(const QColor& window, const QColor& text)
{
    QPalette palette(window, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

TEST(ColourSchemeTest, takesADarkPaletteOnlyWhereTheDesktopAsksForOneAndTheThemeIsLight)
{
    const QPalette light = Theme(QColor(0xef, 0xef, 0xef), Qt::black); // Fusion's
    const QPalette dark = Theme(QColor(0x31, 0x36, 0x3b), Qt::white);  // as Breeze Dark
    ASSERT_FALSE(IsDark(light));
    ASSERT_TRUE(IsDark(dark));
    ASSERT_TRUE(IsDark(DarkPalette()));
    const struct {
        const char* name;
        ColourScheme scheme;
        QPalette theme, palette;
    } cases[] = {
        {"no word from the desktop (Qt 6.4)", ColourScheme::Unknown, light, light},
        {"light asked, light theme", ColourScheme::Light, light, light},
        {"dark asked, light theme (GNOME's Dark Style under Qt's GTK theme)", ColourScheme::Dark,
         light, DarkPalette()},
        {"dark asked, dark theme: the theme's", ColourScheme::Dark, dark, dark},
        {"light asked, dark theme: the theme's", ColourScheme::Light, dark, dark},
        {"no word, dark theme (Adwaita-dark under Qt 6.4)", ColourScheme::Unknown, dark, dark},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(PaletteFor(c.scheme, c.theme) == c.palette) << c.name;
}

// The board's rows and line (window text on the window), the boxes (text on the base), the
// buttons, the own title bar and the menus (highlighted text), each at least as legible as
// WCAG asks of body text (4.5), whether the window is active or not; greyed text at least 3.
TEST(ColourSchemeTest, darkPaletteKeepsEveryTextLegible)
{
    const QPalette palette = DarkPalette();
    const struct {
        QPalette::ColorRole text, ground;
    } pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Text, QPalette::AlternateBase},
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& pair : pairs) {
            EXPECT_GE(Contrast(palette.color(group, pair.text), palette.color(group, pair.ground)),
                      4.5)
                << "group " << group << ", role " << pair.text << " on " << pair.ground;
        }
    }
    for (const auto& pair : pairs) {
        EXPECT_GE(Contrast(palette.color(QPalette::Disabled, pair.text),
                           palette.color(QPalette::Disabled, pair.ground)),
                  3.0)
            << "disabled, role " << pair.text << " on " << pair.ground;
    }
}

} // namespace
