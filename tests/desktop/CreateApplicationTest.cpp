// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreateApplication.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each case creates the application in a process of its own, where DISPLAY names no X server,
// and ends with status 0 once it exists; standard error is read whole.
struct StartCase {
    const char* name;
    const char* platform; // for CreateApplication
    const char* chosen;   // QT_QPA_PLATFORM, or "" for none
    int status;
    const char* said; // a regular expression
};

[[noreturn]] void Start(const StartCase& c)
{
    setenv("DISPLAY", ":9999", 1);
    unsetenv("WAYLAND_DISPLAY");
    if (*c.chosen)
        setenv("QT_QPA_PLATFORM", c.chosen, 1);
    else
        unsetenv("QT_QPA_PLATFORM");
    const auto app = CreateApplication(c.platform, c.chosen);
    std::_Exit(0);
}

TEST(CreateApplicationTest, saysWhyNoPlatformStartsOrWhatTheOnesBeforeItSaid)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const StartCase cases[] = {
        {"a platform that starts after one that does not", "xcb;offscreen", "", 0,
         "qt\\.qpa\\.xcb: could not connect to display :9999\n"},
        {"no display", "xcb", "", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found\\.\n$"},
        {"no display for the player's platform", "", "xcb", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found for "
         "QT_QPA_PLATFORM=xcb\\.\n$"},
        // Qt starts it, and says why it found no screen before the game's line.
        {"a platform without a screen", "linuxfb:fb=/nonexistent", "", 1,
         "\nGlorvane needs a graphical desktop: no X11 or Wayland display was found\\.\n$"},
    };
    for (const StartCase& c : cases)
        EXPECT_EXIT(Start(c), ::testing::ExitedWithCode(c.status), c.said) << c.name;
}

// Where XDG_RUNTIME_DIR is not set, Qt 6.4 makes a runtime folder of its own in the temporary
// folder as the application is created, and warns of it: the game writes no file, and needs none.
[[noreturn]] void StartWithoutRuntimeFolder(const std::string& temporary)
{
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", temporary.c_str(), 1);
    const auto app = CreateApplication("offscreen", "");
    std::_Exit(std::filesystem::is_empty(temporary) ? 0 : 3);
}

TEST(CreateApplicationTest, leavesNoRuntimeFolderWhereNoneIsSet)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolder temporary(TempFolder::Enter::No);
    EXPECT_EXIT(StartWithoutRuntimeFolder(temporary.path), ::testing::ExitedWithCode(0), "^$");
}

} // namespace
