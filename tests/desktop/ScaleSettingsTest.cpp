// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

// Asks UnusableScaleSetting about a map in place of the process's environment, so that no row
// leaves a variable behind for the next. An empty result means that nothing was refused.
std::string RefusalIn(const Environment& environment)
{
    return UnusableScaleSetting([&environment](const char* name) {
               const auto found = environment.find(name);
               // Not set is a null QByteArray, while set to nothing would be an empty one that is
               // not null, as a lookup in the real environment can tell them apart.
               return found == environment.end() ? QByteArray() : QByteArray(found->second.c_str());
           })
        .toStdString();
}

// The lines that refuse `setting`, as the player made it.
std::string FactorRefused(const std::string& setting)
{
    // The setting is quoted just as it was made, name and spaces included: " 9 " is read as 9, yet
    // the line says "QT_SCALE_FACTOR= 9 ". Both bounds are allowed, so 0.5 passes and 0.49 does
    // not. They are written out here, and a change of the bounds has to change this text too.
    return "glorvane: the game cannot be drawn at " + setting +
           "; it takes a scale factor from 0.5 to 8.";
}
// The value is read with its prefix before it is held against the bounds: 010 is 8 and refused,
// 0x60 is 96 and accepted.
std::string DpiRefused(const std::string& setting)
{
    return "glorvane: the game cannot be drawn at " + setting +
           "; it takes a font DPI from 48 to 768.";
}

// What Qt reads of each setting is what counts: a value that it passes over leaves the game at
// its usual scale.
TEST(ScaleSettingsTest, refusesEverySettingThatQtTakesOutsideTheBounds)
{
    const struct {
        const char* name;
        // QT_SCREEN_SCALE_FACTORS holds a list parted by semicolons, each entry a factor or a
        // screen's name, an equals sign and a factor. One entry out of bounds refuses the whole
        // setting: in HDMI-1=2;DP-1=0.1 the 2 is fine and the 0.1 is below 0.5.
        Environment environment;
        // Zero and below are not treated alike everywhere: QT_SCALE_FACTOR refuses 0 and -1, while
        // the same kind of value in the screen factors or the DPI gives no refusal. Where two
        // settings are bad, only one line is expected.
        std::string refusal; // empty: none
    } cases[] = {
        {"nothing set", {}, ""},
        {"the usual settings",
         {{"QT_SCALE_FACTOR", "1.25"}, {"QT_SCREEN_SCALE_FACTORS", "2"}, {"QT_FONT_DPI", "144"}},
         ""},
        {"the bounds themselves",
         {{"QT_SCALE_FACTOR", "0.5"}, {"QT_SCREEN_SCALE_FACTORS", "8"}, {"QT_FONT_DPI", "768"}},
         ""},
        {"a factor of -1, which crashes Qt",
         {{"QT_SCALE_FACTOR", "-1"}},
         FactorRefused("QT_SCALE_FACTOR=-1")},
        {"a factor of 0", {{"QT_SCALE_FACTOR", "0"}}, FactorRefused("QT_SCALE_FACTOR=0")},
        {"not a number, which Qt reads",
         {{"QT_SCALE_FACTOR", "nan"}},
         FactorRefused("QT_SCALE_FACTOR=nan")},
        {"infinite", {{"QT_SCALE_FACTOR", "inf"}}, FactorRefused("QT_SCALE_FACTOR=inf")},
        {"huge", {{"QT_SCALE_FACTOR", "1e9"}}, FactorRefused("QT_SCALE_FACTOR=1e9")},
        {"just below the least",
         {{"QT_SCALE_FACTOR", "0.49"}},
         FactorRefused("QT_SCALE_FACTOR=0.49")},
        {"spaces around, which Qt passes over",
         {{"QT_SCALE_FACTOR", " 9 "}},
         FactorRefused("QT_SCALE_FACTOR= 9 ")},
        {"a word, which Qt cannot read", {{"QT_SCALE_FACTOR", "large"}}, ""},
        {"a huge screen factor, whole",
         {{"QT_SCREEN_SCALE_FACTORS", "1.5;1e308"}},
         FactorRefused("QT_SCREEN_SCALE_FACTORS=1.5;1e308")},
        {"a tiny screen factor by the screen's name",
         {{"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-1=0.1"}},
         FactorRefused("QT_SCREEN_SCALE_FACTORS=HDMI-1=2;DP-1=0.1")},
        {"screen factors that Qt passes over (0 or below, not a number, empty)",
         {{"QT_SCREEN_SCALE_FACTORS", "0;-3;nan;;DP-1=;x=large"}},
         ""},
        {"a huge DPI", {{"QT_FONT_DPI", "99999999"}}, DpiRefused("QT_FONT_DPI=99999999")},
        {"a DPI of 1", {{"QT_FONT_DPI", "1"}}, DpiRefused("QT_FONT_DPI=1")},
        {"a DPI in octal, as Qt reads it: 8",
         {{"QT_FONT_DPI", "010"}},
         DpiRefused("QT_FONT_DPI=010")},
        {"a DPI in hexadecimal: 96", {{"QT_FONT_DPI", "0x60"}}, ""},
        {"a DPI of 0 or below, which Qt passes over", {{"QT_FONT_DPI", "-5"}}, ""},
        {"a DPI beyond an int, which Qt cannot read", {{"QT_FONT_DPI", "99999999999"}}, ""},
        {"the global factor named before the others",
         {{"QT_SCALE_FACTOR", "-2"}, {"QT_FONT_DPI", "1"}},
         FactorRefused("QT_SCALE_FACTOR=-2")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalIn(c.environment), c.refusal) << c.name;
}

} // namespace
