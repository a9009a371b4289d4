// SPDX-FileCopyrightText: 2026 The Glorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreateApplication.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>

namespace {

// Each case creates the application in a process of its own, where DISPLAY names no X server and
// WAYLAND_DISPLAY no compositor, and ends with status 0 once it exists; standard error is read
// whole.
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
    setenv("WAYLAND_DISPLAY", "/nonexistent/wayland-0", 1);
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
        {"a message of no category, said as Qt says it", "wayland;offscreen", "", 0,
         "(^|\n)Failed to create wl_display \\(No such file or directory\\)\n"},
        {"no display", "xcb", "", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found\\.\n$"},
        {"no display for the player's platform", "", "xcb", 1,
         "^Glorvane needs a graphical desktop: no X11 or Wayland display was found for "
         "QT_QPA_PLATFORM=xcb\\.\n$"},
    };
    for (const StartCase& c : cases)
        EXPECT_EXIT(Start(c), ::testing::ExitedWithCode(c.status), c.said) << c.name;
}

} // namespace
